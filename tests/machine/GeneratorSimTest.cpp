// The generators' move lists, filled as the milling page fills them, sent
// through the move list's driver step to the controller simulator over a real
// pseudo-terminal: the controller reaches every position in order, in
// machine coordinates.

#include "SimTestHilfe.h"

#include "common/ZahlText.h"
#include "machine/ClassFrsCode.h"
#include "machine/run/GeneratorPanels.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "panels/generators/ClassGitarrenhals.h"
#include "panels/generators/ClassMensur.h"

#include <QRegularExpression>

#include <array>
#include <vector>

namespace {

using Pos3 = std::array<int32_t, 3>;

class GeneratorSimTest : public SimTestBasis
{
protected:
    GeneratorSimTest() : SimTestBasis(Schnell()) {}

    static ControllerSimulator::Optionen Schnell()
    {
        ControllerSimulator::Optionen o;
        o.ZeitFaktor = 0;
        o.PositionMelden = false;
        return o;
    }

    void SetUp() override
    {
        AktMasch = TestMaschine();
        AktMasch->VerfahrWegMax = {600000, 400000, 80000};
        AktMasch->RefPosEcke = {0, 0, 0};
        AktMasch->WkzRueckzug = 5000;
        ASSERT_TRUE(SimStarten());
        ASSERT_TRUE(Anschliessen());
        AktPrj = std::make_shared<ClassPrj>();
        // One copy at (5, 7) mm on material placed at (20, 30) mm.
        FrsNutzen = std::make_shared<ClassNutzen>();
        FrsNutzen->XP = 5000;
        FrsNutzen->YP = 7000;
        DrehOffsetX = {0, 0, 0, 0};
        DrehOffsetY = {0, 0, 0, 0};
        AktPrj->MatPos = {20000, 30000};
        MensurAnbinden();
        GitHalsAnbinden();
        Sim.ProtokollLeeren();
    }

    // A coordinate as the line carries it: in hundredths of a millimetre.
    static int32_t AufDemDraht(int32_t v) { return v == KeinWert ? v : qRound(MmText2Kurz(v).toDouble() * 1000); }

    // The positions the list asks for, in machine coordinates, one per
    // change of position, from where the controller stood.
    static std::vector<Pos3> Erwartet(const ClassFrsCode &l, Pos3 p)
    {
        std::vector<Pos3> r;
        ClassFrsCode umrechnen;
        for (PosGCodeStruct e : l.FrsDat) {
            if (e.X != KeinWert) {
                EXPECT_TRUE(umrechnen.PosPrjToMasch(e));
            }
            e.X = AufDemDraht(e.X);
            e.Y = AufDemDraht(e.Y);
            e.Z = AufDemDraht(e.Z);
            const Pos3 neu{e.X != KeinWert ? e.X : p[0], e.Y != KeinWert ? e.Y : p[1], e.Z != KeinWert ? e.Z : p[2]};
            if (neu != p)
                r.push_back(neu);
            p = neu;
        }
        return r;
    }

    // The positions the controller was sent, read from its move lines.
    std::vector<Pos3> Empfangen(Pos3 p) const
    {
        static const QRegularExpression achse("([XYZ])(-?[0-9]*\\.?[0-9]*)");
        std::vector<Pos3> r;
        for (const QString &z : Sim.Zeilen()) {
            if (!z.startsWith('%'))
                continue;
            const QString achsen = z.mid(z.startsWith("%T") ? 2 : 1).section(QRegularExpression("[EF]"), 0, 0);
            Pos3 neu = p;
            for (const auto &m : achse.globalMatch(achsen))
                neu[size_t(m.captured(1)[0].unicode() - 'X')] = qRound(m.captured(2).toDouble() * 1000);
            if (neu != p)
                r.push_back(neu);
            p = neu;
        }
        return r;
    }

    // Sends the list as the milling run does: at most two moves while
    // nothing is outstanding.
    bool Senden(ClassFrsCode &l)
    {
        l.PosIdx = 0;
        for (;;) {
            if (!WartenBis([] { return OffeneAntworten < 1; }, 2000))
                return false;
            for (int k = 0; k < 2; ++k) {
                const int32_t r = l.DrvPos();
                if (r == 0)
                    return WartenBis([] { return OffeneAntworten == 0; }, 2000) && Angekommen() &&
                           Treiber->WarteBisMaschSteht();
                if (r != 1)
                    return false;
            }
        }
    }

    static ClassWkz &Werkzeug(int32_t nr, int32_t typ, int32_t radius)
    {
        ClassWkz &w = *WkzListe[size_t(nr)];
        w.WkzTyp(typ);
        w.Radius = radius;
        w.VorgTiefe = 2000;
        w.VorgAbstechen = 1000;
        return w;
    }
};

} // namespace

TEST_F(GeneratorSimTest, FretScaleSawPassesReachTheController)
{
    Werkzeug(4, 5, 300);
    ClassMensur &m = *GenMensur;
    m.WkzNr(4);
    m.Mensur = 650000;
    m.AnzBuende = 3;
    m.RandLinks = 10000;
    m.RandUntenOben = 5000;
    AktPrj->GroesseY(50000);
    m.Init(1);
    GeneratorPanels.MensurFrsBahnBerechnen();
    ClassFrsCode &l = *m.CPMen->ClsFrsBahnSchlicht;
    // Four slots of two passes, each pass four moves, and the two opening moves.
    ASSERT_EQ(l.FrsDat.size(), 2u + 4 * 2 * 4);
    const Pos3 start = Sim.Position();
    ASSERT_TRUE(Senden(l));
    const std::vector<Pos3> soll = Erwartet(l, start);
    EXPECT_EQ(Empfangen(start), soll);
    // The first slot at 10 mm of the project lies at 35 mm on the machine.
    ASSERT_FALSE(soll.empty());
    EXPECT_EQ(soll.front()[0], 10000 + 5000 + 20000);
    EXPECT_EQ(Sim.Position(), soll.back());
}

TEST_F(GeneratorSimTest, NeckRoughingAndFinishingReachTheController)
{
    Werkzeug(3, 3, 3000);
    for (const std::vector<std::pair<int32_t, int32_t>> &punkte :
         {std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {5000, 3000}, {10000, 4000}, {15000, 3000}, {20000, 0}},
          std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {6000, 4000}, {12000, 5000}, {18000, 4000}, {24000, 0}}}) {
        auto p = AktPrj->AddPfad();
        p->WkzNr(3);
        for (const auto &[x, y] : punkte) {
            auto v = std::make_shared<ClassVector>();
            v->X = x;
            v->Y = y;
            p->CVec.push_back(v);
        }
        p->Init();
    }
    ClassGitarrenhals &h = *GenGitHals;
    ASSERT_TRUE(h.PrjUmwandeln());
    h.HalsLaenge = 30000;
    h.Aufloesung = 3000;
    h.DatenAnzeigen(false);
    ASSERT_TRUE(h.Gueltig);
    GeneratorPanels.GitHalsFrsBahnBerechnen();
    for (const auto &l : {h.CPGH->ClsFrsBahnSchrupp, h.CPGH->ClsFrsBahnSchlicht}) {
        ASSERT_FALSE(l->FrsDat.empty());
        Sim.ProtokollLeeren();
        // The second list starts where the first one left the controller.
        const Pos3 start = Sim.Position();
        ASSERT_TRUE(Senden(*l));
        const std::vector<Pos3> soll = Erwartet(*l, start);
        ASSERT_FALSE(soll.empty());
        EXPECT_EQ(Empfangen(start), soll);
        EXPECT_EQ(Sim.Position(), soll.back());
    }
}
