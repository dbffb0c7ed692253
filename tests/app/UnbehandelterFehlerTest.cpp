#include "app/Pfade.h"
#include "app/UnbehandelterFehler.h"
#include "common/Protokoll.h"
#include "machine/MaschStatus.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

// The handler works once per process; so this is one test with its stages.
TEST(UnbehandelterFehler, SwitchesOffWritesTheProtocolAndIsNeverReentered)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString altEltern = PfadEltern;
    PfadEltern = dir.path() + "/";
    ProtokollListe = {"Start"};
    MaschStatusText = "I";

    QStringList reihe;
    int innen = -2;
    FehlerMaschAllesAus = [&] {
        reihe << "aus:" + QString::number(ProtokollListe.size());
        // the switch-off fails and its error lands in the handler again
        innen = UnbehandelterFehler(2, "innen", {"x"}) ? 1 : 0;
        throw std::runtime_error("port closed");
    };
    EXPECT_TRUE(UnbehandelterFehler(11, "Out of bounds", {"A.b", "C.d", "E.f"}));
    EXPECT_EQ(reihe, QStringList{"aus:1"}); // machine off before anything is written
    EXPECT_EQ(innen, 0);

    QFile f(dir.path() + "/Protokoll.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Start\r\nRuntimeErr 11 Out of bounds\r\nStack A.b\r\nStack C.d\r\n"
                                      "Stack E.f\r\nMasStat I\r\nClose\r\n"));
    EXPECT_FALSE(UnbehandelterFehler(3, "later", {}));
    EXPECT_EQ(ProtokollListe.size(), 7);

    FehlerMaschAllesAus = nullptr;
    PfadEltern = altEltern;
    ProtokollListe.clear();
    MaschStatusText.clear();
}
