// The inputs and outputs page: input settings with their upload, the level
// cells, outputs switched by hand, the pulse polarity and the enable states.

#include "panels/machine/SeitenTestBasis.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "model/tools/ClassWkzWechsler.h"
#include "panels/machine/MaschTexte.h"
#include "storage/EinstStruct.h"
#include "support/PrintTo.h"

#include <QGroupBox>

namespace {

class MaschEAPanel : public SeitenTestBasis
{
protected:
    // Seite dereferences the inputs and outputs page that the fixture base creates.
    Container_MaschEA &Seite() { return *ContMaschEA; }

    // A click in the inputs list: press, then release over the same cell.
    void EingKlick(int32_t zeile, int32_t spalte)
    {
        const QPoint p = ZellPunkt(Seite().ListEing(), zeile, spalte);
        // The release follows only when ListEing_MouseDown returns true.
        if (Seite().ListEing_MouseDown())
            Seite().ListEing_MouseUp(p.x(), p.y());
    }

    void AusgKlick(int32_t zeile)
    {
        // Output clicks are a release in column 1 alone, with no press before it.
        const QPoint p = ZellPunkt(Seite().ListAusg(), zeile, 1);
        Seite().ListAusg_MouseUp(p.x(), p.y());
    }
};

TEST_F(MaschEAPanel, EachInputRowEditsItsGroupsSettingUploadsAndMarksTheMachine)
{
    struct Fall
    {
        int32_t Zeile;
        // A member pointer lets one loop reset and check each group's own setting field.
        int32_t ClassMaschine::*Fkt;
        // The reference switches and the inputs have 2 entries; the other groups have a third one
        // for an absent input.
        int32_t Eintraege;
        // The setting's text shows in the group's head row, which is not always the clicked row:
        // row 11 belongs to the group headed by row 10.
        int32_t KopfZeile;
    };
    const std::vector<Fall> faelle{
        {1, &ClassMaschine::FktRefSchalter, 2, 0},       {5, &ClassMaschine::FktBremsSchalter, 3, 3},
        {6, &ClassMaschine::FktWkzKorSchalter, 3, 6},    {7, &ClassMaschine::FktTuerStopSchalter, 3, 7},
        {8, &ClassMaschine::FktNotStopSchalter, 3, 8},   {9, &ClassMaschine::FktDrvAlarmSchalter, 3, 9},
        {11, &ClassMaschine::FktStartStopSchalter, 3, 10}, {14, &ClassMaschine::FktInpSchalter, 2, 12},
    };
    MitTreiber();
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "row " << f.Zeile);
        (*AktMasch).*f.Fkt = 0;
        MaschGeaendert(false);
        Treiber->Aufrufe.clear();
        Dialoge().Leeren();
        // Answer 1 moves the setting from 0 (normal) to 1 (inverted).
        Dialoge().MenuAntworten.enqueue(1);
        EingKlick(f.Zeile, 2);
        ASSERT_EQ(Dialoge().MenuBaeume.size(), 1);
        const auto &menu = Dialoge().MenuBaeume[0];
        ASSERT_EQ(int32_t(menu.size()), f.Eintraege);
        EXPECT_EQ(menu[0].Text, "Eingang normal");
        EXPECT_TRUE(menu[0].Haken);
        EXPECT_FALSE(menu[1].Haken);
        EXPECT_EQ((*AktMasch).*f.Fkt, 1);
        EXPECT_EQ(Seite().ListEing()->Zelle(f.KopfZeile, 2), "Eingang invertiert");
        // Each change sends ConfigUpload 0 through the driver.
        EXPECT_EQ(Treiber->Aufrufe, QStringList{"ConfigUpload 0"});
        EXPECT_TRUE(MaschGeaendert());
    }
    // Only the head of a group carries the text.
    EXPECT_EQ(Seite().ListEing()->Zelle(1, 2), QString());
    EXPECT_EQ(Seite().ListEing()->Zelle(11, 2), QString());
}

TEST_F(MaschEAPanel, LevelAndNameColumnsAndTheEmptyRowOpenNoMenuButADismissStillUploads)
{
    MitTreiber();
    // The level and name columns open no menu, send nothing and leave the changed flag clear.
    EingKlick(8, 0);
    EingKlick(8, 1);
    EXPECT_TRUE(Dialoge().MenuBaeume.isEmpty());
    EXPECT_TRUE(Treiber->Aufrufe.isEmpty());
    EXPECT_FALSE(MaschGeaendert());

    AktMasch->FktNotStopSchalter = 2;
    // A menu closed without a choice keeps the setting but still uploads and marks the machine.
    EingKlick(8, 2); // dismissed
    EXPECT_EQ(Dialoge().MenuBaeume.size(), 1);
    EXPECT_EQ(AktMasch->FktNotStopSchalter, 2);
    EXPECT_EQ(Treiber->Aufrufe, QStringList{"ConfigUpload 0"});
    EXPECT_TRUE(MaschGeaendert());

    // Row 15 has no setting: no menu, the rest all the same.
    Treiber->Aufrufe.clear();
    // The menu count stays at 1 from the click before, so row 15 opened none.
    EingKlick(15, 2);
    EXPECT_EQ(Dialoge().MenuBaeume.size(), 1);
    EXPECT_EQ(Treiber->Aufrufe, QStringList{"ConfigUpload 0"});
}

TEST_F(MaschEAPanel, WithoutADriverTheSettingIsStoredAndNothingSent)
{
    // With no driver attached, answer 2 is stored and shows as "Nicht vorhanden " with its
    // trailing space.
    Dialoge().MenuAntworten.enqueue(2);
    EingKlick(7, 2);
    EXPECT_EQ(AktMasch->FktTuerStopSchalter, 2);
    EXPECT_EQ(Seite().ListEing()->Zelle(7, 2), "Nicht vorhanden ");
    EXPECT_TRUE(MaschGeaendert());
}

TEST_F(MaschEAPanel, AHandEditedSettingOutsideTheMenuShowsNoTextAndNoCheckMark)
{
    // 7 and -3 match no menu entry, so the head cells stay empty and no entry is checked.
    AktMasch->FktNotStopSchalter = 7;
    AktMasch->FktRefSchalter = -3;
    Seite().DatenAnzeigen();
    EXPECT_EQ(Seite().ListEing()->Zelle(8, 2), QString());
    EXPECT_EQ(Seite().ListEing()->Zelle(0, 2), QString());
    EingKlick(8, 2);
    ASSERT_EQ(Dialoge().MenuBaeume.size(), 1);
    for (const MenuEintrag &e : Dialoge().MenuBaeume[0])
        EXPECT_FALSE(e.Haken) << e.Text.toStdString();
    // The dismissed menu leaves the odd value as it was.
    EXPECT_EQ(AktMasch->FktNotStopSchalter, 7);
}

TEST_F(MaschEAPanel, LevelCellShowsTheStateOrACrossForAnAbsentInputOrAnUnknownState)
{
    struct Fall
    {
        int32_t Zeile;
        std::function<void()> Setzen;
        int32_t Pegel;
    };
    // The level is 1 or 0, or -1 for the cross. Ref state 2 gives -1. An emergency stop set to
    // absent (2) gives -1 even when its state is 1. A reference setting of 2 does not hide the
    // reference rows. Row 13 shows input 2, and row 15 gives 0.
    const std::vector<Fall> faelle{
        {0, [] { MaschEing->Ref(0, 1); }, 1},
        {2, [] { AktMasch->FktRefSchalter = 2; MaschEing->Ref(2, 1); }, 1}, // reference switches are always fitted
        {1, [] { MaschEing->Ref(1, 2); }, -1},
        {8, [] { AktMasch->FktNotStopSchalter = 2; MaschEing->NotStop(1); }, -1},
        {8, [] { AktMasch->FktNotStopSchalter = 1; MaschEing->NotStop(1); }, 1},
        {4, [] { AktMasch->FktBremsSchalter = 2; }, -1},
        {11, [] { MaschEing->FeedHold(1); }, 1},
        {13, [] { MaschEing->Input(2, 1); }, 1},
        {14, [] { MaschEing->Input(3, 0); }, 0},
        {15, [] {}, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "row " << f.Zeile);
        // A fresh machine and inputs per case keep one case's settings out of the next.
        AktMasch = TestMaschine();
        MaschEing = std::make_shared<ClassEing>();
        f.Setzen();
        EXPECT_EQ(Container_MaschEA::EingPegel(f.Zeile), f.Pegel);
    }
}

TEST_F(MaschEAPanel, AnOutputIsSwitchedOnlyWhileConnectedAndTheCellKeepsTheStoredStateOtherwise)
{
    MitTreiber();
    // The outputs list takes clicks only while the machine is enabled.
    Panel->SetIndexButFreigabe(1);
    // Not connected: nothing stored, sent or shown.
    Dialoge().MenuAntworten.enqueue(1);
    AusgKlick(2);
    ASSERT_EQ(Dialoge().MenuBaeume.size(), 1);
    EXPECT_EQ(Dialoge().MenuBaeume[0][0].Text, "Aus");
    EXPECT_TRUE(Dialoge().MenuBaeume[0][0].Haken);
    EXPECT_EQ(AusgZustand[2], 0);
    EXPECT_EQ(Seite().ListAusg()->Zelle(2, 0), "AUS");
    EXPECT_TRUE(Treiber->Aufrufe.isEmpty());

    Verbunden = true;
    Dialoge().MenuAntworten.enqueue(1);
    AusgKlick(2);
    Dialoge().MenuAntworten.enqueue(1);
    AusgKlick(0);
    EXPECT_EQ(AusgZustand[2], 1);
    EXPECT_EQ(AusgZustand[0], 1);
    EXPECT_EQ(Seite().ListAusg()->Zelle(2, 0), "EIN");
    EXPECT_EQ(Seite().ListAusg()->Zelle(0, 0), "EIN");
    // Row 0 is the cooling, sent as Kuehlung, and the other rows go out as Ausgaenge with their
    // number and state.
    EXPECT_EQ(Treiber->Aufrufe, QStringList({"Ausgaenge 2 1", "Kuehlung 1"}));

    // Disabling while connected switches both off, and the page shows it.
    Treiber->Aufrufe.clear();
    Panel->SetIndexButFreigabe(0);
    // Cooling is switched off before output 2.
    EXPECT_EQ(Treiber->Aufrufe, QStringList({"Kuehlung 0", "Ausgaenge 2 0"}));
    EXPECT_EQ(Seite().ListAusg()->Zelle(0, 0), "AUS");
    EXPECT_EQ(Seite().ListAusg()->Zelle(2, 0), "AUS");
    // Verbunden is reset so the connected state does not carry into later tests.
    Verbunden = false;
}

TEST_F(MaschEAPanel, EnablingTheMachineSwapsInputsAndPolarityForTheOutputs)
{
    // The loop ends at 0, which leaves the outputs list disabled for the click below.
    for (const int32_t f : {1, 0}) {
        SCOPED_TRACE(f);
        Panel->SetIndexButFreigabe(f);
        EXPECT_EQ(Seite().GrpEA(0)->isEnabled(), f == 0);
        EXPECT_EQ(Seite().ButInvPls->Enabled(), f == 0);
        EXPECT_EQ(Seite().GrpEA(1)->isEnabled(), f == 1);
        EXPECT_EQ(Seite().ListAusg()->isEnabled(), f == 1);
    }
    // A disabled outputs list opens no menu.
    AusgKlick(1);
    EXPECT_TRUE(Dialoge().MenuBaeume.isEmpty());
}

TEST_F(MaschEAPanel, PolarityChangesCaptionAndMachineButSendsNothing)
{
    MitTreiber();
    // Entry 0 is checked at first, and answer 1 sets InvPls to 1.
    Dialoge().MenuAntworten.enqueue(1);
    Seite().CButInvPls_MouseUp();
    ASSERT_EQ(Dialoge().MenuBaeume.size(), 1);
    EXPECT_TRUE(Dialoge().MenuBaeume[0][0].Haken);
    EXPECT_EQ(AktMasch->InvPls, 1);
    EXPECT_EQ(Seite().ButInvPls->Caption(), "Schritt PLS Negativ");
    EXPECT_TRUE(MaschGeaendert());
    EXPECT_TRUE(Treiber->Aufrufe.isEmpty());
    // Dismissed: nothing.
    MaschGeaendert(false);
    // No answer is queued, so the menu closes without a choice and the polarity stays.
    Seite().CButInvPls_MouseUp();
    EXPECT_EQ(AktMasch->InvPls, 1);
    EXPECT_FALSE(MaschGeaendert());
}

TEST_F(MaschEAPanel, AClosedLockRefusesInputsAndPolarityButNotTheOutputs)
{
    MitTreiber();
    // With the lock closed, the inputs and the polarity open no menu and send nothing.
    Verriegeln();
    EingKlick(8, 2);
    Seite().CButInvPls_MouseUp();
    EXPECT_TRUE(Dialoge().MenuBaeume.isEmpty());
    EXPECT_TRUE(Treiber->Aufrufe.isEmpty());
    Panel->SetIndexButFreigabe(1);
    Verbunden = true;
    Dialoge().MenuAntworten.enqueue(1);
    // Outputs still switch under the lock once enabled and connected.
    AusgKlick(3);
    EXPECT_EQ(Treiber->Aufrufe, QStringList{"Ausgaenge 3 1"});
    Verbunden = false;
}

TEST_F(MaschEAPanel, NamesFollowTheMagazineAndTheLanguage)
{
    Einst.Spr = 1;
    // The texts are set first; then the panel and the page take them up.
    SprachTexteSetzen();
    Panel->SpracheEinstellen();
    Seite().SpracheEinstellen();
    EXPECT_EQ(Seite().GrpEA(0)->title(), "Inputs");
    EXPECT_EQ(Seite().GrpEA(1)->title(), "Outputs");
    EXPECT_EQ(Seite().ListEing()->KopfText(0), "Level");
    EXPECT_EQ(Seite().ListEing()->KopfText(2), "Function");
    EXPECT_EQ(Seite().ListAusg()->KopfText(1), QString());
    EXPECT_EQ(Seite().ListEing()->Zelle(7, 1), "Door/Stop");
    EXPECT_EQ(Seite().ListEing()->Zelle(10, 1), "Cycle-Start");
    EXPECT_EQ(Seite().ListEing()->Zelle(13, 1), TxtEingang + " 2");
    EXPECT_EQ(Seite().ListAusg()->Zelle(0, 1), "Cooling");
    EXPECT_EQ(Seite().ListAusg()->Zelle(3, 1), TxtAusgang + " 3");
    EXPECT_EQ(Seite().ListAusg()->Zelle(0, 0), "OFF");

    // Magazine type 1 renames inputs 12 and 14 and outputs 1 and 3, and empties output 4's name.
    WkzWechsler->Typ = 1;
    Seite().DatenAnzeigen();
    EXPECT_EQ(Seite().ListEing()->Zelle(12, 1), "Mag.lid Ok");
    EXPECT_EQ(Seite().ListEing()->Zelle(14, 1), "Posit.in mag.");
    EXPECT_EQ(Seite().ListAusg()->Zelle(1, 1), "Magazine lid");
    EXPECT_EQ(Seite().ListAusg()->Zelle(3, 1), "Motor on");
    EXPECT_EQ(Seite().ListAusg()->Zelle(4, 1), QString());
}

} // namespace
