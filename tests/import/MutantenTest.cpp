// Good drawings with bytes changed, cut or repeated at random: every reader
// ends quickly, either with a project or with a message, and never with half
// of one.

#include "ImportFixture.h"
#include "import/DxfImport.h"
#include "import/HpglImport.h"
#include "import/ImportErgebnis.h"
#include "import/NU4Import.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

namespace {

// Each mutant runs between its own SetUp and TearDown, so nothing a reader leaves behind reaches
// the next mutant.
class MutantenTest : public ImportTest
{
protected:
    // Runs the reader over n mutants of the good file; returns how many it refused.
    int Pruefen(const QByteArray &gut, ImportErgebnis (*leser)(const QByteArray &), int n, quint32 saat)
    {
        // The fixed seed makes every run produce the same mutants, so the index k in a failure
        // message reproduces it.
        QRandomGenerator zufall(saat);
        int abgelehnt = 0;
        QElapsedTimer uhr;
        uhr.start();
        for (int k = 0; k < n; ++k) {
            QByteArray m = gut;
            // There are three kinds of damage. Kind 0 overwrites four random bytes. Kind 1 cuts
            // the file at a random length, possibly 0. Kind 2 copies up to 63 bytes starting at a
            // and inserts them at a random place.
            switch (zufall.bounded(3)) {
            case 0:
                for (int j = 0; j < 4; ++j)
                    m[zufall.bounded(m.size())] = static_cast<char>(zufall.bounded(256));
                break;
            case 1:
                m.truncate(zufall.bounded(m.size()));
                break;
            default: {
                // Since a lies below the size, the bound for l is at least 1.
                const int a = zufall.bounded(m.size()), l = zufall.bounded(std::min<int>(64, m.size() - a));
                m.insert(zufall.bounded(m.size()), m.mid(a, l));
                break;
            }
            }
            SetUp();
            const ImportErgebnis e = leser(m);
            if (!e.Ok) {
                ++abgelehnt;
                // A refused mutant must carry a message. The streamed k names which mutant failed.
                EXPECT_FALSE(e.Fehler.isEmpty()) << k;
            }
            TearDown();
        }
        // All n mutants together must finish in 20 s, which catches a reader that loops on damaged
        // input.
        EXPECT_LT(uhr.elapsed(), 20000);
        return abgelehnt;
    }
};

} // namespace

TEST_F(MutantenTest, Dxf)
{
    // Many mutants must be refused, not merely survive; the 300 mutants use seed 1.
    const int n = Pruefen(DateiLesen(Daten("r12.dxf")), [](const QByteArray &d) { return DxfImportDaten(d); }, 300, 1);
    EXPECT_GT(n, 30); // a cut file has no EOF
}

TEST_F(MutantenTest, Hpgl)
{
    // Only the time limit and the messages are checked here; there is no count of refusals.
    Pruefen(DateiLesen(Daten("plotutils.plt")), [](const QByteArray &d) { return HpglImportDaten(d); }, 300, 2);
}

TEST_F(MutantenTest, Nu4)
{
    // A small stream is built by hand from little-endian 16- and 32-bit values. It holds a size
    // record, a tool record, a four-vertex path (count minus one is 3), path and text records, and
    // the end tag 999.
    QByteArray gut;
    auto i16 = [&](int v) { gut += static_cast<char>(v & 0xFF); gut += static_cast<char>((v >> 8) & 0xFF); };
    auto i32 = [&](int v) { i16(v & 0xFFFF); i16((v >> 16) & 0xFFFF); };
    i16(10); i32(300000); i32(200000); i32(20000);
    i16(101); for (int v : {3, 2, 2, 500, 12, 3, 305, 50, 0, 0}) i16(v);
    i16(2); i32(0); i32(0); i32(3);
    for (int v : {0, 0, 10000, 0, 10000, 10000, 0, 0}) i32(v);
    i16(8); i16(3); i16(1); i32(2000);
    i16(9); i16(1); i16(1); i16(2);
    i16(300); i16(6); gut += "Schild";
    i16(302); for (int v : {1000, 2000, 2000, 5000, 3, 900}) i32(v);
    for (int v : {0, 0, 0, 0, 3}) i16(v);
    i32(0);
    i16(999);
    const int n = Pruefen(gut, [](const QByteArray &d) { return NU4ImportDaten(d); }, 300, 3);
    // As with DXF, a good share of these mutants must be refused.
    EXPECT_GT(n, 30);
}
