// The milling panel's frame: the view arrangement, opening defaults, captions,
// the milling mode's pages and views, and the settings block.

#include "FrsTestProjekt.h"

#include "common/ClassCanvas.h"
#include "common/ClassOval.h"
#include "common/Sprache.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/run/FrsPanels.h"
#include "machine/run/TeachInPanels.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "storage/DatenDicts.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"

#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

// Each row gives a panel size, whether there is one unturned copy, and the chosen view, split and
// mode, then the rectangles expected for the part view, the copy view and the divider between
// them. The values show 126 pixels kept on the left and 1000 left over. For example, side by side
// at a quarter gives part 245, a 3-pixel gap, a 3-pixel divider, a 4-pixel gap, and copy 745,
// which adds up to 1000. Halved gives 495 + 3 + 3 + 4 + 495.
TEST(FrsFenster, ArrangementTable)
{
    struct Fall
    {
        const char *Name;
        int32_t W, H;
        bool EineKopie;
        int32_t Ansicht, Auft, Modus;
        QRect Teil, Nutz, Trenner;
        bool NutzSichtbar;
    } faelle[] = {
        {"side by side, quarter", 1126, 600, false, 2, 1, 0, {126, 0, 245, 600}, {381, 0, 745, 600}, {374, 0, 3, 600}, true},
        {"one above the other, three quarters", 1126, 600, false, 3, 3, 0, {126, 0, 1000, 445}, {126, 455, 1000, 145},
         {126, 449, 1000, 3}, true},
        // No choice yet, or an unknown one: side by side, halved.
        {"no choice", 1126, 600, false, 0, 3, 0, {126, 0, 495, 600}, {631, 0, 495, 600}, {624, 0, 3, 600}, true},
        {"unknown choice", 1126, 600, false, 7, 1, 0, {126, 0, 495, 600}, {631, 0, 495, 600}, {624, 0, 3, 600}, true},
        // A split from a damaged settings file acts as the middle.
        {"bad split", 1126, 600, false, 2, 9, 0, {126, 0, 495, 600}, {631, 0, 495, 600}, {624, 0, 3, 600}, true},
        {"bad split below", 1126, 600, false, 3, 0, 0, {126, 0, 1000, 295}, {126, 305, 1000, 295}, {126, 299, 1000, 3},
         true},
        // One unturned copy: the part view alone, whatever was chosen.
        {"one copy", 1126, 600, true, 3, 1, 3, {126, 0, 1000, 600}, {}, {}, false},
    };
    // The rows check only the non-teach arrangement, so TeachAllein must stay false for each of
    // them.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        const FrsFensterLage l = FrsFensterBerechnen(f.W, f.H, f.EineKopie, f.Ansicht, f.Auft, f.Modus);
        EXPECT_FALSE(l.TeachAllein);
        EXPECT_EQ(l.Teil, f.Teil);
        EXPECT_EQ(l.NutzSichtbar, f.NutzSichtbar);
        EXPECT_EQ(l.TrennerSichtbar, f.NutzSichtbar);
        // With the copy view hidden, its rectangle and the divider's are not compared, which is
        // why the one-copy row leaves them empty.
        if (f.NutzSichtbar) {
            EXPECT_EQ(l.Nutz, f.Nutz);
            EXPECT_EQ(l.Trenner, f.Trenner);
        }
    }
    // The teach-in mode overrides the view and split of a normal row, here side by side at a
    // quarter, and gives the teach view the whole 1000 × 600 area.
    const FrsFensterLage teach = FrsFensterBerechnen(1126, 600, false, 2, 1, enFrsMod::Nullpunkt);
    EXPECT_TRUE(teach.TeachAllein);
    EXPECT_EQ(teach.Teach, QRect(126, 0, 1000, 600));
}

class RahmenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AktPrj = std::make_shared<ClassPrj>();
        // Two copies keep the fixture out of the single-copy case, which would hide the copy view.
        KopienSetzen(2);
        // This size matches the table, so the rectangles from FrsFensterBerechnen carry over
        // directly to the canvases.
        F.resize(1126, 600);
    }

    Container_Fraesen F;
};

TEST_F(RahmenTest, FensterAnordnenPlacesTheCanvases)
{
    F.FrsAnsicht = 2;
    F.FrsAnsAuft = 1;
    F.FensterAnordnen(F.FrsAnsicht, F.FrsAnsAuft);
    EXPECT_EQ(F.CanvTeil->geometry(), QRect(126, 0, 245, 600));
    EXPECT_EQ(F.CanvTrenner->geometry(), QRect(374, 0, 3, 600));
    EXPECT_EQ(F.CanvNutz->geometry(), QRect(381, 0, 745, 600));
    EXPECT_FALSE(F.CanvNutz->isHidden());
    // A turned single copy keeps the chosen arrangement, an unturned one does not.
    KopienSetzen(1);
    AktPrj->ClsNutz[0]->Dreh = 1;
    // With arguments 0, 0, the halved default applies, but the point here is only whether the copy
    // view stays shown.
    F.FensterAnordnen(0, 0);
    EXPECT_FALSE(F.CanvNutz->isHidden());
    AktPrj->ClsNutz[0]->Dreh = 0;
    F.FensterAnordnen(0, 0);
    EXPECT_TRUE(F.CanvNutz->isHidden());
    EXPECT_TRUE(F.CanvTrenner->isHidden());
    EXPECT_EQ(F.CanvTeil->geometry(), QRect(126, 0, 1000, 600));
}

TEST_F(RahmenTest, OpeningSetsItsDefaults)
{
    // This starts true, so false afterwards proves that opening switched the key timer off.
    bool timerFrs = true;
    TeachInPanels.TimerKeyFrsEnabled = [&](bool an) { timerFrs = an; };
    // A feed other than 100 and a split of 0 show that opening resets both of them.
    VorschubProz = 37;
    F.FrsAnsAuft = 0;
    F.Event_Opening();
    EXPECT_EQ(VorschubProz, 100);
    EXPECT_EQ(F.FrsAnsAuft, 2);
    EXPECT_EQ(F.FrsAnsicht, 0);
    EXPECT_FALSE(timerFrs);
    for (const ClassOval *o : {F.OvalTeil, F.OvalNutz, F.OvalTeach})
        EXPECT_EQ(o->size(), QSize(7, 7));
    // The ovals are markers over their canvases.
    EXPECT_EQ(F.OvalTeil->parentWidget(), F.CanvTeil);
    EXPECT_EQ(F.OvalTeach->parentWidget(), F.CanvTeach);
    // The mode's page stack holds five pages; the mode test selects pages 0 to 4 from it.
    EXPECT_EQ(F.PageFrsMenu->count(), 5);
}

TEST_F(RahmenTest, CaptionsInBothLanguages)
{
    struct Fall
    {
        int32_t Spr;
        const char *Spindel, *Laser;
    } faelle[] = {{0, "Spindel Eingeschaltet ?", "Laser Eingeschaltet ?"},
                  {1, "Spindle switched on ?", "Laser switched on ?"}};
    for (const Fall &f : faelle) {
        Einst.Spr = f.Spr;
        SprachTexteSetzen();
        // The counter is reset for each language, so exactly 2 means each sub-panel's caption hook
        // ran once in this pass.
        int sub = 0;
        FrsPanels.FrsMenuSpracheEinstellen = [&] { ++sub; };
        FrsPanels.FrsNullpSpracheEinstellen = [&] { ++sub; };
        F.SpracheEinstellen();
        EXPECT_EQ(TxtSpindelEingeschaltet, f.Spindel);
        EXPECT_EQ(TxtLaserEingeschaltet, f.Laser);
        EXPECT_EQ(sub, 2);
    }
}

TEST_F(RahmenTest, ModeSwitchesPageViewsAndKeyTimers)
{
    bool timerFrs = false, timerTeach = false;
    TeachInPanels.TimerKeyFrsEnabled = [&](bool an) { timerFrs = an; };
    TeachInPanels.TimerKeyTeachEnabled = [&](bool an) { timerTeach = an; };
    int32_t bereich = -1;
    FrsPanels.FrsBereich = [&](int32_t m) { bereich = m; };
    struct Fall
    {
        int32_t Modus, Seite;
        bool Frs, Teach;
    } faelle[] = {
        {0, 0, false, false}, {1, 4, true, false}, {2, 2, false, true}, {3, 3, true, false},
        {4, 4, true, false},  {5, 4, true, false}, {6, 4, true, false}, {9, 1, true, false},
        {10, 0, false, false}, {11, 0, false, false},
        // Parked keeps the page it was on.
        {3, 3, true, false},  {8, 3, true, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Modus);
        // Freigabe and PosSollOderMasch are set before every call, so the checks below prove that
        // FrsModus itself sets them. Freigabe stays true only in mode 2, and the position source
        // always returns to 0.
        Freigabe = true;
        F.PosSollOderMasch = 1;
        F.FrsModus(f.Modus);
        EXPECT_EQ(F.FrsModus(), f.Modus);
        EXPECT_EQ(F.PageFrsMenu->currentIndex(), f.Seite);
        EXPECT_EQ(timerFrs, f.Frs);
        EXPECT_EQ(timerTeach, f.Teach);
        EXPECT_EQ(Freigabe, f.Modus == 2);
        EXPECT_EQ(F.PosSollOderMasch, 0);
        EXPECT_EQ(F.CanvTeach->isHidden(), f.Modus != 2);
        EXPECT_EQ(F.CanvTeil->isHidden(), f.Modus == 2);
        // The area hook is compared only for modes 1, 4, 5 and 6. For the other modes, bereich can
        // still hold the value from an earlier row.
        if (f.Modus >= 1 && f.Modus <= 6 && f.Modus != 2 && f.Modus != 3) {
            EXPECT_EQ(bereich, f.Modus);
        }
    }
}

TEST_F(RahmenTest, TeachModeMarksAMissingCorrection)
{
    for (int32_t kor : {0, 1}) {
        SCOPED_TRACE(kor);
        // A new tool for each pass, so the correction value under test is the only one set.
        FrsWkz = std::make_shared<ClassWkz>(4);
        FrsWkz->mKorrektur = kor;
        // Starting at 1 rather than 0 means a black result proves the colour hook was actually
        // called.
        uint32_t farbe = 1;
        QString name;
        FrsPanels.LabTeachPosZFarbe = [&](uint32_t c) { farbe = c; };
        FrsPanels.LabTeachWkz = [&](const QString &n) { name = n; };
        F.FrsModus(enFrsMod::Nullpunkt);
        // A correction below 1 marks the Z position in red, 0xF81818; otherwise it is black.
        EXPECT_EQ(farbe, kor < 1 ? 0xF81818u : 0x000000u);
        EXPECT_EQ(name, FrsWkz->Name());
    }
}

TEST_F(RahmenTest, SettingsBlockRoundTrip)
{
    F.FrsAnsicht = 3;
    F.FrsAnsAuft = 1;
    F.PosMaschNutz = 7;
    FrsDME = 12;
    DictEinst.Clear();
    // The expected list fixes both the order of the keys and the start and end markers around the
    // block.
    F.DictErstellen();
    QStringList keys;
    for (const auto &e : DictEinst.Eintraege())
        keys << e.Key + "=" + e.Value;
    EXPECT_EQ(keys, (QStringList{"Frs_Anf=---", "F_DME=12", "F_PMN=7", "F_Ans=3", "F_AAt=1", "Frs_End=---"}));
    // A fresh panel, with FrsDME cleared, can only get the values back from the dictionary.
    Container_Fraesen neu;
    FrsDME = 0;
    neu.DictAuslesen();
    EXPECT_EQ(neu.FrsAnsicht, 3);
    EXPECT_EQ(neu.FrsAnsAuft, 1);
    EXPECT_EQ(neu.PosMaschNutz, 7);
    EXPECT_EQ(FrsDME, 12);
}

TEST_F(RahmenTest, SettingsWithoutTheBlockOrWithABadSplitGiveDefaults)
{
    struct Fall
    {
        const char *Wert; // of "F_AAt"; null: no block at all
        int32_t Auft;
    } faelle[] = {{nullptr, 2}, {"abc", 2}, {"0", 2}, {"4", 2}, {"-1", 2}, {"3", 3}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Wert ? f.Wert : "none");
        DictEinst.Clear();
        if (f.Wert)
            DictEinst.Set("F_AAt", f.Wert);
        // Presetting 5 proves that reading the settings resets the view and the machine position
        // to 0 when their keys are absent.
        F.FrsAnsicht = 5;
        F.PosMaschNutz = 5;
        F.FrsAnsAuft = 5;
        F.DictAuslesen();
        EXPECT_EQ(F.FrsAnsAuft, f.Auft);
        EXPECT_EQ(F.FrsAnsicht, 0);
        EXPECT_EQ(F.PosMaschNutz, 0);
    }
}

TEST_F(RahmenTest, HooksReachThePanelAndLetGoOfIt)
{
    // The panel is created on the heap so that it can be deleted while its hooks stay installed.
    auto *p = new Container_Fraesen;
    p->HakenInstallieren();
    UiRuf(MaschUI.FrsModus, enFrsMod::Alles);
    EXPECT_EQ(p->FrsModus(), enFrsMod::Alles);
    // This is an assert and not an expect, so the call below never runs an empty hook.
    ASSERT_TRUE(EinstBlockFraesen.Erstellen);
    DictEinst.Clear();
    EinstBlockFraesen.Erstellen();
    EXPECT_TRUE(DictEinst.HasKey("F_AAt"));
    // The machine display brings the run's start controls up to date.
    int startPause = 0;
    FrsPanels.StartPauseWeiter = [&](const StartPauseWeiterWerte &) { ++startPause; };
    AktMasch = std::make_shared<ClassMaschine>(0);
    FrsWkz = std::make_shared<ClassWkz>(1);
    // Showing the machine data is expected to update the start, pause and continue controls
    // exactly once.
    AktMasch->DatenAnzeigen();
    EXPECT_EQ(startPause, 1);
    delete p;
    // A hook outliving its panel does nothing.
    UiRuf(MaschUI.FrsModus, 3);
    UiRuf(MaschUI.PosAnzeigen);
    UiRuf(MaschUI.ThreadFraesenStoppen);
}

} // namespace
