// The presets new paths take from the tool, and the recalculation of what the
// project mills with a tool whose geometry changed.

#include "WerkzFixture.h"

#include "common/ClassStdIcon.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/text/FontListe.h"
#include "panels/tools/WkzAendern.h"
#include "storage/FontLaden.h"

#include <QGroupBox>

namespace {

class VorgabenTest : public WerkzTest
{
protected:
    void SetUp() override
    {
        WerkzTest::SetUp();
        W().WkzAuswahl(1);
        WkzGeaendert(false);
        PrjGeaendert(false);
    }
    // Makes the tool used by the project, as the tool page's entry does.
    static void Verwenden(int32_t nr) { Wkz(nr).Verwendet = true; }
};

} // namespace

TEST_F(VorgabenTest, LengthEntries)
{
    struct Fall
    {
        QLineEdit *feld;
        int32_t ClassWkz::*wert;
        int32_t vorher;
        QStringList tippen;
        int32_t danach;
        bool geaendert;
        QString zeigt;
    } faelle[] = {
        {D().TextVorgTiefe, &ClassWkz::VorgTiefe, 2000, {"+", "0.25"}, 2250, true, MmText2(2250)},
        {D().TextVorgTiefe, &ClassWkz::VorgTiefe, 2000, {"-", "3"}, 0, true, MmText2(0)},
        {D().TextVorgSchlichtZ, &ClassWkz::VorgSchlichtZ, 500, {"-", "1"}, 0, true, MmText2(0)},
        // The value it holds: nothing stored, nothing shown again.
        {D().TextVorgAbstech, &ClassWkz::VorgAbstechen, 1000, {"1"}, 1000, false, "1"},
        // No number, or none that fits: the preset stays and is shown again.
        {D().TextVorgAussenRad, &ClassWkz::VorgEckeAbrunden, 1000, {"x"}, 1000, false, MmText2(1000)},
        {D().TextVorgSchlichtXY, &ClassWkz::VorgSchlichtXY, 100, {"99999999"}, 100, false, MmText2(100)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.feld->objectName().toStdString() + " " + f.tippen.join("").toStdString());
        Wkz(1).*f.wert = f.vorher;
        W().WkzAuswahl(1);
        WkzGeaendert(false);
        f.feld->setFocus();
        f.feld->selectAll();
        for (const QString &t : f.tippen)
            QTest::keyClicks(f.feld, t);
        f.feld->clearFocus();
        EXPECT_EQ(Wkz(1).*f.wert, f.danach);
        EXPECT_EQ(WkzGeaendert(), f.geaendert);
        EXPECT_FALSE(PrjGeaendert()); // the project does not use the tool
        EXPECT_EQ(f.feld->text(), f.zeigt);
    }
}

TEST_F(VorgabenTest, MenusOfFinishingAndPostProcessing)
{
    Skript().MenuAntworten.enqueue(1);
    KlickAuf(D().CButGanzSchlichtXY);
    EXPECT_EQ(Wkz(1).VorgGanzSchlichtXY, 1);
    EXPECT_EQ(D().ButGanzSchlichtXY->Caption(), "Ganze Tiefe");
    Skript().MenuAntworten.enqueue(-1);
    KlickAuf(D().CButNachBearb);
    ASSERT_EQ(Skript().MenuBaeume.back().size(), 5u);
    EXPECT_TRUE(Skript().MenuBaeume.back()[0].Haken);
    EXPECT_EQ(Wkz(1).VorgNachBearb, 0);
    Skript().MenuAntworten.enqueue(4);
    KlickAuf(D().CButNachBearb);
    EXPECT_EQ(Wkz(1).VorgNachBearb, 4);
    EXPECT_EQ(D().ButNachBearb->Caption(), QString::fromUtf8("Abstech-Vorwärts"));
}

TEST_F(VorgabenTest, PlungeIconStoresItsIndex)
{
    KlickAuf(D().CIcoVorgEintauch[2]);
    EXPECT_EQ(Wkz(1).Eintauchen, 2);
    EXPECT_EQ(D().IcoVorgEintauch[2]->Mark(), 1);
    EXPECT_TRUE(WkzGeaendert());
}

TEST_F(VorgabenTest, FlushEndsRecomputeThePathsThatTakeThePreset)
{
    auto eigen = Pfad(1);
    auto vorgabe = Pfad(1);
    auto fremd = Pfad(2);
    eigen->WkzBuendig(0);
    vorgabe->WkzBuendig(-1);
    fremd->WkzBuendig(-1);
    Verwenden(1);
    // The radius changes behind the paths' back: a recomputed path shows it.
    Wkz(1).Radius = 2500;
    Wkz(2).Radius = 2500;
    KlickAuf(D().CIcoVorgBuendig[1]);
    EXPECT_EQ(Wkz(1).VorgBuendig, 1);
    EXPECT_EQ(Versatz(*vorgabe), 2500);
    EXPECT_EQ(Versatz(*eigen), 1000);
    EXPECT_EQ(Versatz(*fremd), 2000);
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(VorgabenTest, InnerCornersSkipSpecialPaths)
{
    auto eben = Pfad(1);
    auto spezial = Pfad(1, 3);
    eben->WkzEckeInnen(-1);
    spezial->WkzEckeInnen(-1);
    Verwenden(1);
    Wkz(1).Radius = 2500;
    KlickAuf(D().CIcoVorgEckeInnen[1]);
    EXPECT_EQ(Wkz(1).VorgEckeInnen, 1);
    EXPECT_EQ(Versatz(*eben), 2500);
    EXPECT_EQ(Versatz(*spezial), 1000);

    // The option already marked: stored again, no redraw of the icons.
    const int32_t n = D().IcoVorgEckeInnen[1]->Zeichnungen();
    WkzGeaendert(false);
    KlickAuf(D().CIcoVorgEckeInnen[1]);
    EXPECT_TRUE(WkzGeaendert());
    EXPECT_EQ(D().IcoVorgEckeInnen[1]->Zeichnungen(), n);
}

TEST_F(VorgabenTest, OuterRadiusRecomputesEveryPathOfTheTool)
{
    auto eigen = Pfad(1);
    eigen->WkzEckeAbrunden(3000);
    Verwenden(1);
    Wkz(1).Radius = 2500;
    Tippen(D().TextVorgAussenRad, "2");
    EXPECT_EQ(Wkz(1).VorgEckeAbrunden, 2000);
    EXPECT_EQ(Versatz(*eigen), 2500); // also a path with a rounding of its own
}

TEST_F(VorgabenTest, UnusedToolRecomputesNothing)
{
    auto p = Pfad(1);
    Wkz(1).Radius = 2500;
    Tippen(D().TextVorgTiefe, "5");
    EXPECT_EQ(Wkz(1).VorgTiefe, 5000);
    EXPECT_EQ(Versatz(*p), 1000);
    EXPECT_FALSE(PrjGeaendert());
    WkzWahl = WkzListe[1];
    PfadeNeuberechnen();
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(VorgabenTest, RecalculationOrder)
{
    PfadFont = QStringLiteral(NORLU_TEST_PROG_DIR "/Font/");
    StartFontsLaden();
    ASSERT_FALSE(FontListe.empty());
    auto eben = Pfad(1);
    auto schlitz = Pfad(1, 1);
    auto anderer = Pfad(2);
    auto t = AktPrj->AddText();
    t->Txt = "A";
    t->FontNr = 0;
    t->WkzNr(1);
    t->BerechneFrsBahn();
    AktPrj->HatSpezFkt = 1;
    auto wkz = WkzListe[1];
    PrjPanels.MensurWkz = [wkz] { return wkz; };
    // The text's box for the cutter, before the radius changes.
    const int32_t textRechts = t->CDimFrsBahn.Rechts;

    int mensur = 0;
    PrjPanels.MensurDatenAnzeigen = [&] {
        ++mensur;
        // Paths and texts come first, the marking of the project last.
        EXPECT_EQ(Versatz(*eben), 2500);
        EXPECT_GT(t->CDimFrsBahn.Rechts, textRechts);
        EXPECT_FALSE(PrjGeaendert());
    };
    Verwenden(1);
    Wkz(1).Radius = 2500;
    Wkz(2).Radius = 2500;
    WkzWahl = WkzListe[1];
    PfadeNeuberechnen();
    EXPECT_EQ(mensur, 1);
    EXPECT_EQ(Versatz(*schlitz), 1000); // the generator's own paths are its business
    EXPECT_EQ(Versatz(*anderer), 2000);
    EXPECT_TRUE(PrjGeaendert());

    // A plain project does not ask the generator, whatever it holds.
    AktPrj->HatSpezFkt = 0;
    PfadeNeuberechnen();
    EXPECT_EQ(mensur, 1);
}

TEST_F(VorgabenTest, AGeneratorResettingPresetsIsShownAtOnce)
{
    AktPrj->HatSpezFkt = 1;
    auto wkz = WkzListe[1];
    PrjPanels.MensurWkz = [wkz] { return wkz; };
    // The fret scale sets its tool's finishing allowance to 0 when it recomputes.
    PrjPanels.MensurDatenAnzeigen = [wkz] { wkz->VorgSchlichtXY = 0; };
    Verwenden(1);
    Tippen(D().TextVorgSchlichtXY, "0.5");
    EXPECT_EQ(Wkz(1).VorgSchlichtXY, 0);
    EXPECT_EQ(D().TextVorgSchlichtXY->text(), ".00");
}

TEST_F(VorgabenTest, GroupsByKind)
{
    Werkzeug(1, 6, 1000);
    W().WkzAuswahl(1);
    EXPECT_TRUE(D().GrpSchlTyp->isEnabled());
    EXPECT_TRUE(D().GrpAbrund->isEnabled());
    EXPECT_FALSE(D().GrpEintauch->isEnabled());
    EXPECT_FALSE(D().GrpNachbearb->isEnabled());
    EXPECT_EQ(D().IcoVorgEintauch[0]->Mark(), 1); // the plunge row marks 0 when it does not apply
    Werkzeug(1, 4, 1000);
    W().WkzAuswahl(1);
    EXPECT_FALSE(D().GrpFreifrs->isEnabled());
    EXPECT_EQ(D().IcoVorgBuendig[0]->Mark() + D().IcoVorgBuendig[1]->Mark(), 0);
    EXPECT_EQ(D().TextVorgSchlichtXY->text(), "");
    EXPECT_NE(D().TextVorgTiefe->text(), "");
}
