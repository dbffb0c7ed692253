// Every drawing fixture, imported and milled with cutters from 0.2 to 6 mm on
// each side of its lines: the tool never leaves its path's extent by more than
// the cutter, and the drawn outline of the cut by no more than twice that.

#include "ImportFixture.h"
#include "toolpath/PfadFixture.h"

#include "import/DxfImport.h"
#include "import/HpglImport.h"
#include "import/ImportErgebnis.h"
#include "model/ClassBogen.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassMinMax.h"
#include "toolpath/PosGCodeStruct.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// Truncation toward zero, and a nearly straight outer corner joined at its
// crossing, may put a point a few units beyond the exact offset.
constexpr double Toleranz = 3;

// The farthest a point lies beyond a box grown by a margin, and where.
struct Aergster
{
    // The largest excess found so far; Wo describes the point where it occurred.
    double Ueber = 0;
    std::string Wo;
    // The number of points beyond the tolerance. The test requires it to be 0, and Ueber and Wo
    // only explain a failure.
    int Anzahl = 0;

    void Pruefen(const ClassMinMax &box, double rand, double x, double y, const std::string &was)
    {
        // The distance outside the grown box along X is 0 when x lies within it. For example, with
        // Links 0 and rand 500, x = -510 gives 10, which is above 3 and so is counted.
        const double dx = std::max({box.Links - rand - x, x - box.Rechts - rand, 0.0});
        const double dy = std::max({box.Unten - rand - y, y - box.Oben - rand, 0.0});
        const double ueber = std::max(dx, dy);
        if (ueber <= Toleranz)
            return;
        ++Anzahl;
        if (ueber > Ueber) {
            Ueber = ueber;
            std::ostringstream s;
            s << was << " at " << x << ", " << y;
            Wo = s.str();
        }
    }
};

// Both ends of every line are checked, and for an arc every point in Bog->Pos as well.
void Linien(Aergster &a, const ClassMinMax &box, double rand, const std::vector<std::shared_ptr<ClassLinie>> &l,
            const std::string &was)
{
    for (const auto &lp : l) {
        a.Pruefen(box, rand, lp->A.X, lp->A.Y, was);
        a.Pruefen(box, rand, lp->E.X, lp->E.Y, was);
        if (lp->Bog)
            for (const auto &q : lp->Bog->Pos)
                a.Pruefen(box, rand, q.X, q.Y, was + " arc");
    }
}

// All .dxf and .plt files below the data directory, sorted so that the files always run in the
// same order.
std::vector<QString> Fixtures()
{
    std::vector<QString> r;
    QDirIterator it(QStringLiteral(NORLU_TEST_DATA_DIR), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString e = QFileInfo(f).suffix().toLower();
        if (e == "dxf" || e == "plt")
            r.push_back(f);
    }
    std::sort(r.begin(), r.end());
    return r;
}

class ImportFrsBahnTest : public ImportTest
{
};

} // namespace

TEST_F(ImportFrsBahnTest, ToolAndOutlineStayNearEveryFixture)
{
    const std::vector<QString> dateien = Fixtures();
    ASSERT_GE(dateien.size(), 5u);
    bool schrift = false;
    for (const QString &datei : dateien) {
        const std::string name = QFileInfo(datei).fileName().toStdString();
        SCOPED_TRACE(name);
        // schrift.plt must be among the fixtures; this is checked once all files have run.
        schrift = schrift || name == "schrift.plt";
        // A fresh project per file keeps paths from earlier files out of the check.
        AktPrj = std::make_shared<ClassPrj>();
        const ImportErgebnis e = datei.endsWith(".plt", Qt::CaseInsensitive) ? HpglImport(datei) : DxfImport(datei);
        if (!e.Ok)
            continue; // a refused file (the binary DXF) has no paths
        ASSERT_FALSE(AktPrj->ClsPfad.empty());

        Aergster bahn, umriss;
        for (const int32_t r : {100, 250, 500, 1000, 1500, 2000, 3000}) {
            TestWkz(r);
            for (const int32_t seite : {-1, 0, 1}) {
                for (const int32_t xy : {0, 200}) {
                    for (const int32_t innen : {0, 1}) {
                        if (seite == 0 && (xy != 0 || innen != 0))
                            continue; // on the line neither changes anything
                        // The allowance xy widens the margin: for r 500 with allowance 200, tool
                        // points may lie up to 700 outside the box.
                        const double rand = r + xy;
                        std::ostringstream wie;
                        wie << "r " << r << " side " << seite << " allowance " << xy << " inner " << innen;
                        for (const auto &p : AktPrj->ClsPfad) {
                            // Every path gets tool 7 with the case's side, allowance and
                            // inner-corner value, and both other overrides are set to 0.
                            p->WkzNr(7);
                            p->WkzFrsPos = seite;
                            p->mWkzSchlichtXY = xy;
                            p->mWkzEckeInnen = innen;
                            p->mWkzEckeAbrunden = 0;
                            p->mWkzBuendig = 0;
                            // The milling path is recomputed for each combination, then checked
                            // against the path's own CDimKontur grown by rand.
                            p->BerechneFrsBahn();
                            const ClassMinMax &box = p->CDimKontur;
                            const std::string w1 = wie.str();
                            Linien(bahn, box, rand, p->CFB1, w1 + " CFB1");
                            Linien(bahn, box, rand, p->CFB2, w1 + " CFB2");
                            for (const auto &v : p->CVec)
                                if (v->InnenEckePos)
                                    bahn.Pruefen(box, rand, v->InnenEckePos->X, v->InnenEckePos->Y,
                                                 w1 + " corner move");
                            // Both conversion modes are checked, since each gives its own list of
                            // positions.
                            for (const int32_t modus : {1, 2}) {
                                std::vector<PosGCodeStruct> pos;
                                p->KonvFrsb2Pos(modus, pos, false, 0, 0);
                                for (const auto &q : pos)
                                    bahn.Pruefen(box, rand, q.X, q.Y, w1 + " positions");
                            }
                            // The drawn outline may reach twice as far, 2 × rand, as the tool path
                            // itself.
                            Linien(umriss, box, 2 * rand, p->CKont1, w1 + " CKont1");
                            Linien(umriss, box, 2 * rand, p->CKont2, w1 + " CKont2");
                            Linien(umriss, box, 2 * rand, p->ClsKontLinie, w1 + " outline line");
                            for (const auto &b : p->ClsKontBogen)
                                for (const auto &q : b->Pos)
                                    umriss.Pruefen(box, 2 * rand, q.X, q.Y, w1 + " outline arc");
                            // The centres of the tool circles are held to the tighter tool margin,
                            // not to the outline margin.
                            for (const auto &k : p->ClsKontKreis)
                                bahn.Pruefen(box, rand, k->X, k->Y, w1 + " tool circle");
                        }
                    }
                }
            }
        }
        EXPECT_EQ(bahn.Anzahl, 0) << "worst " << bahn.Ueber << " beyond: " << bahn.Wo;
        EXPECT_EQ(umriss.Anzahl, 0) << "worst " << umriss.Ueber << " beyond: " << umriss.Wo;
    }
    EXPECT_TRUE(schrift);
}
