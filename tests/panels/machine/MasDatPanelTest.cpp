// The machine data page: the axis table's values, edits, menus, key moves and
// delayed upload; the port choice; the group enabling and the texts.

#include "panels/machine/SeitenTestBasis.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ZahlText.h"
#include "machine/MaschUI.h"
#include "model/tools/ClassWkz.h"
#include "platform/SerielleGeraete.h"
#include "storage/EinstStruct.h"
#include "support/PrintTo.h"
#include "support/Pumpen.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Seite dereferences the page the fixture base creates, and Liste is that page's axis table.
class MasDatPanel : public SeitenTestBasis
{
protected:
    Container_MasDat &Seite() { return *ContMasDat; }
    ClassListe &Liste() { return *Seite().ListDat(); }

    // Typing a text into a cell: pressed, typed, the editor closed.
    void Tippen(int32_t zeile, int32_t spalte, const QString &text)
    {
        // Pressing first makes this row and axis the page's current cell, which the closing action
        // then stores into.
        Seite().ListDat_CellPressed(zeile, spalte);
        Liste().SetZelle(zeile, spalte, text);
        Seite().ListDat_CellAction(zeile, spalte);
    }
};

TEST_F(MasDatPanel, TableShowsTheMachineInItsRowsWithTheUnitsAndCaptions)
{
    // Travel 600.0 stands for VerfahrWegMax 600000, in thousandths of a mm. The Z start feed shows
    // as ".5" with no leading zero. The reference position shows two decimals where the travel
    // shows one.
    const std::vector<std::pair<int32_t, QStringList>> zeilen{
        {0, {"Achse", "X", "Y", "Z", ""}},
        {1, {"Verfahrweg", "600.0", "400.0", "100.5", "mm"}},
        {2, {"Steigung", "5.000", "5.000", "4.000", "mm/Umdr"}},
        {3, {"Schritte/Umdr.", "400", "400", "800", ""}},
        {5, {"Start-Vorschub", "1.0", "1.0", ".5", "mm/Sek"}},
        {9, {"Referenz-Vorschub", "10.0", "10.0", "5.0", "mm/Sek"}},
        {11, {"Drehrichtung", "Normal", "Gedreht", "Normal", ""}},
        {12, {"Referenz-Position", ".00", ".00", "100.50", "mm"}},
    };
    // Row 0's axis captions come from AchsBuchstaben, so it is set before the page opens.
    AchsBuchstaben = QStringList{"X", "Y", "Z"};
    Seite().Event_Opening();
    Seite().SpracheEinstellen();
    for (const auto &[r, erwartet] : zeilen)
        for (int32_t c = 0; c < 5; ++c)
            EXPECT_EQ(Liste().Zelle(r, c), erwartet[c]) << "row " << r << " column " << c;
    EXPECT_EQ(Liste().ZeilenAnzahl(), 13);
    // Row 7 takes typed text, while rows 6 and 11 do not; row 11, the direction, is chosen by
    // menu.
    EXPECT_TRUE(Liste().ZelleEditierbar(7, 2));
    EXPECT_FALSE(Liste().ZelleEditierbar(6, 2));
    EXPECT_FALSE(Liste().ZelleEditierbar(11, 2));
}

TEST_F(MasDatPanel, TypedValuesAreReadLocaleFreeAndClampedByTheMachine)
{
    struct Fall
    {
        int32_t Zeile, Spalte;
        QString Text;
        // The lambda reads the machine field after the edit, through AktMasch at call time.
        std::function<int32_t()> Wert;
        int32_t Erwartet;
    };
    // Both "1,5" and "1.5" give 1500. A 25 mm lead is cut to 20000 and a negative travel to 0.
    // "abc" leaves 100 rather than the 1600 typed just before. "12x" keeps its leading 12.
    const std::vector<Fall> faelle{
        {2, 1, "1,5", [] { return AktMasch->Steigung[0]; }, 1500},
        {2, 2, "1.5", [] { return AktMasch->Steigung[1]; }, 1500},
        {2, 1, "25", [] { return AktMasch->Steigung[0]; }, 20000},
        {1, 2, "-5", [] { return AktMasch->VerfahrWegMax[1]; }, 0},
        {3, 1, "1600", [] { return AktMasch->StepsUmdr[0]; }, 1600},
        {3, 1, "abc", [] { return AktMasch->StepsUmdr[0]; }, 100},
        {4, 2, "12x", [] { return AktMasch->Beschleunig[1]; }, 12},
        {7, 1, "80", [] { return AktMasch->VorschEil[0]; }, 80000},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Text.toStdString());
        // The changed flag is cleared per case, so each case proves that its own edit sets it.
        MaschGeaendert(false);
        Tippen(f.Zeile, f.Spalte, f.Text);
        EXPECT_EQ(f.Wert(), f.Erwartet);
        EXPECT_TRUE(MaschGeaendert());
    }
    // The lead limited to 20 mm shows as such.
    Tippen(2, 3, "99");
    EXPECT_EQ(Liste().Zelle(2, 3), "20.000");
}

TEST_F(MasDatPanel, TheStoredValueAgainMarksNothingButRefillsTheTable)
{
    // "600" equals the stored 600000, so the machine is not marked as changed.
    Tippen(1, 1, "600");
    EXPECT_FALSE(MaschGeaendert());
    Liste().SetZelle(1, 1, "Unsinn");
    // DatenAnzeigen rewrites the cell from the machine and replaces the stray text.
    AktMasch->DatenAnzeigen();
    EXPECT_EQ(Liste().Zelle(1, 1), "600.0");
}

TEST_F(MasDatPanel, OnlyZsTravelLeadAndStepsClearTheToolCorrections)
{
    struct Fall
    {
        int32_t Zeile, Spalte;
        QString Text;
        bool Geloescht;
    };
    // Only Z's travel, lead and steps (rows 1 to 3, column 3) clear the corrections. Z's
    // acceleration and start feed do not, nor do the X travel or the Y lead.
    const std::vector<Fall> faelle{{1, 3, "90", true},  {2, 3, "3", true},   {3, 3, "1000", true},
                                   {4, 3, "60", false}, {5, 3, "2", false},  {1, 1, "500", false},
                                   {2, 2, "4", false}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Zeile << "," << f.Spalte);
        // Tool 3 gets a nonzero correction before each case, so a clear shows as 0.
        WkzListe[3]->Korrektur(250);
        Tippen(f.Zeile, f.Spalte, f.Text);
        EXPECT_EQ(WkzListe[3]->Korrektur() == 0, f.Geloescht);
    }
}

TEST_F(MasDatPanel, EscapeRestoresTheTextAndStoresNothing)
{
    Seite().ListDat_CellPressed(1, 1);
    ASSERT_EQ(Seite().ListRow(), 1);
    // The text at focus time is what Escape restores: "600.0" here, not "777".
    Liste().CellFocusReceived(1, 1);
    Liste().SetZelle(1, 1, "777");
    Seite().ListDat_CellKeyDown(ChrEsc);
    // After Escape the closing action stores nothing, and the current row falls back to 0.
    Seite().ListDat_CellAction(1, 1);
    EXPECT_EQ(AktMasch->VerfahrWegMax[0], 600000);
    EXPECT_EQ(Liste().Zelle(1, 1), "600.0");
    EXPECT_FALSE(MaschGeaendert());
    EXPECT_EQ(Seite().ListRow(), 0);
}

TEST_F(MasDatPanel, KeysWalkTheTypedRowsAndReturnWalksTheAxes)
{
    // Typed rows run 1 to 5, 7 and 9, skipping 6 and 8. Row 9 wraps forward to 1 and row 1 wraps
    // back to 9. Rows 6 and 11 are not in the walk and stay where they are.
    const std::vector<std::array<int32_t, 3>> faelle{
        {1, 1, 2}, {4, 1, 5}, {5, 1, 7}, {7, 1, 9}, {9, 1, 1},
        {1, -1, 9}, {9, -1, 7}, {7, -1, 5}, {2, -1, 1}, {11, 1, 11}, {6, -1, 6},
    };
    for (const auto &[von, richtung, nach] : faelle)
        EXPECT_EQ(Container_MasDat::NaechsteZeile(von, richtung), nach) << von << " " << richtung;

    Seite().ListDat_CellPressed(5, 3);
    // Return in the last axis column wraps to axis 0 (X).
    Seite().ListDat_CellKeyDown(ChrCR);
    EXPECT_EQ(Seite().ListAchse(), 0);
    // Arrow down from row 5 lands on 7, the same step NaechsteZeile(5, 1) gives.
    Seite().ListDat_CellKeyDown(ChrPfeilUnten);
    EXPECT_EQ(Seite().ListRow(), 7);
}

TEST_F(MasDatPanel, PressesOutsideTheAxisColumnsOrWithTheLockClosedDoNothing)
{
    // Row 6 cannot be typed into, yet the press still makes it the current row.
    Seite().ListDat_CellPressed(6, 1);
    EXPECT_EQ(Seite().ListAchse(), 0);
    EXPECT_EQ(Seite().ListRow(), 6);
    // Column 0 holds captions and column 4 units; presses there leave the row at 6.
    Seite().ListDat_CellPressed(3, 0);
    Seite().ListDat_CellPressed(3, 4);
    EXPECT_EQ(Seite().ListRow(), 6);
    Verriegeln();
    // Row 12 would open the homing menu, but with the lock closed none appears.
    Seite().ListDat_CellPressed(12, 2);
    EXPECT_EQ(Seite().ListRow(), 6);
    EXPECT_TRUE(Dialoge().MenuBaeume.isEmpty());
}

TEST_F(MasDatPanel, HomingMenuGreysTheEndZCannotHomeAtForItsDriverType)
{
    struct Fall
    {
        int32_t Spalte, DrvNr;
        bool NullGesperrt, EndeGesperrt;
    };
    // Driver type 1 greys Z's end entry and type 2 greys its zero entry. Type 0 greys neither, and
    // X with type 1 keeps both.
    const std::vector<Fall> faelle{{3, 1, false, true}, {3, 2, true, false}, {3, 0, false, false},
                                   {1, 1, false, false}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Spalte << " " << f.DrvNr);
        AktMasch->DrvNr = f.DrvNr;
        Dialoge().Leeren();
        Seite().ListDat_CellPressed(12, f.Spalte);
        ASSERT_EQ(Dialoge().MenuBaeume.size(), 1);
        const auto &m = Dialoge().MenuBaeume[0];
        EXPECT_EQ(m[0].Text, ".00");
        // Column f.Spalte - 1 is the axis index behind the table column.
        EXPECT_EQ(m[1].Text, MmText2(AktMasch->VerfahrWeg(f.Spalte - 1)));
        EXPECT_EQ(m[0].Gesperrt, f.NullGesperrt);
        EXPECT_EQ(m[1].Gesperrt, f.EndeGesperrt);
    }
    // X homing at its travel end.
    AktMasch->DrvNr = 1;
    MaschGeaendert(false);
    // The queued answer 1 picks the end entry, so RefPosEcke[0] becomes 1 and the cell shows X's
    // 600 mm travel.
    Dialoge().MenuAntworten.enqueue(1);
    Seite().ListDat_CellPressed(12, 1);
    EXPECT_EQ(AktMasch->RefPosEcke[0], 1);
    EXPECT_EQ(Liste().Zelle(12, 1), "600.00");
    EXPECT_TRUE(MaschGeaendert());
    // Direction: the checked entry again changes nothing.
    MaschGeaendert(false);
    // Row 11 already shows Y as reversed, so picking entry 1 again leaves the changed flag clear.
    Dialoge().MenuAntworten.enqueue(1);
    Seite().ListDat_CellPressed(11, 2);
    EXPECT_EQ(AktMasch->DrehRichtung[1], 1);
    EXPECT_FALSE(MaschGeaendert());
}

TEST_F(MasDatPanel, LeavingTheTableUploadsOnce200msAfterTheLastEditorClosed)
{
    MitTreiber();
    Seite().SetMasDatFokus(true);
    Seite().SetMasDatFokus(false);
    // The next cell's editor opens before the upload is due and cancels it.
    Seite().SetMasDatFokus(true);
    EXPECT_FALSE(Seite().UploadAnstehend());
    Seite().SetMasDatFokus(false);
    // Pumpen runs the event loop until the call shows up or 2000 ms pass. The one call is
    // ConfigUpload with -1.
    ASSERT_TRUE(Pumpen([&] { return !Treiber->Aufrufe.isEmpty(); }, 2000));
    EXPECT_EQ(Treiber->Aufrufe, QStringList{"ConfigUpload -1"});
    // A menu closed without a choice uploads as well.
    Treiber->Aufrufe.clear();
    // No answer is queued, so the direction menu closes without a choice and still uploads.
    Seite().ListDat_CellPressed(11, 1);
    ASSERT_TRUE(Pumpen([&] { return !Treiber->Aufrufe.isEmpty(); }, 2000));
    EXPECT_EQ(Treiber->Aufrufe, QStringList{"ConfigUpload -1"});
}

TEST_F(MasDatPanel, ATypicalEditByMouseAndKeysStoresMovesOnAndUploadsOnlyAfterLeaving)
{
    MitTreiber();
    Panel->show();
    Panel->activateWindow();
    // The window is made active so the cell editor gets keyboard focus from the clicks.
    QApplication::setActiveWindow(Panel.get());
    ClassListe &l = Liste();
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualRect(l.model()->index(1, 1)).center());
    ASSERT_TRUE(l.OffenerEditor());
    EXPECT_TRUE(Seite().MasDatFokus());
    QTest::keyClicks(l.OffenerEditor(), "350");
    // Return stores 350 mm as 350000 and refreshes the cell.
    QTest::keyClick(l.OffenerEditor(), Qt::Key_Return);
    EXPECT_EQ(AktMasch->VerfahrWegMax[0], 350000);
    EXPECT_EQ(l.Zelle(1, 1), "350.0");
    // 50 ms later the editor stands in the Y cell; no upload in between.
    ASSERT_TRUE(Pumpen([&] { return l.OffenerEditor() != nullptr; }, 2000));
    EXPECT_EQ(l.currentColumn(), 2);
    EXPECT_EQ(l.currentRow(), 1);
    // Arrow down keeps the Y column and moves to row 2.
    QTest::keyClick(l.OffenerEditor(), Qt::Key_Down);
    ASSERT_TRUE(Pumpen([&] { return l.OffenerEditor() != nullptr && l.currentRow() == 2; }, 2000));
    EXPECT_TRUE(Treiber->Aufrufe.isEmpty());
    // Escape leaves the table: nothing stored, the upload follows.
    QTest::keyClicks(l.OffenerEditor(), "9");
    // The typed "9" is dropped, so the Y lead keeps 5000 and the cell keeps "5.000".
    QTest::keyClick(l.OffenerEditor(), Qt::Key_Escape);
    EXPECT_EQ(AktMasch->Steigung[1], 5000);
    EXPECT_EQ(l.Zelle(2, 2), "5.000");
    ASSERT_TRUE(Pumpen([&] { return !Treiber->Aufrufe.isEmpty(); }, 2000));
    EXPECT_EQ(Treiber->Aufrufe, QStringList{"ConfigUpload -1"});
    EXPECT_FALSE(l.OffenerEditor());
}

TEST_F(MasDatPanel, PortChoiceStoresTheDeviceReconnectsAndMarksTheMachine)
{
    // The page lists the devices this function returns, in place of the real ports.
    SerielleGeraeteSetzen([] { return QStringList{"/dev/ttyUSB0", "/dev/ttyACM1"}; });
    // The upper-case name still checks the "/dev/ttyACM1" entry, so the match ignores case.
    AktMasch->ComName = "/DEV/TTYACM1";
    MitTreiber();
    // No answer is queued, so the menu closes without a choice: no name, no reconnect and no
    // changed flag.
    Seite().CButComWahl_MouseUp(); // dismissed
    ASSERT_EQ(Dialoge().MenuBaeume.size(), 1);
    const auto &m = Dialoge().MenuBaeume[0];
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].Text, "/dev/ttyUSB0");
    EXPECT_FALSE(m[0].Haken);
    EXPECT_TRUE(m[1].Haken);
    EXPECT_FALSE(MaschGeaendert());
    EXPECT_TRUE(Treiber->Aufrufe.isEmpty());

    Dialoge().MenuAntworten.enqueue(0);
    Seite().CButComWahl_MouseUp();
    EXPECT_EQ(AktMasch->ComName, "/dev/ttyUSB0");
    // Picking a port tests the connection again right away.
    EXPECT_EQ(Treiber->Aufrufe, QStringList{"VerbindungTesten"});
    EXPECT_TRUE(MaschGeaendert());
    EXPECT_EQ(Seite().ButComWahl->Caption(), "/dev/ttyUSB0");
    EXPECT_TRUE(Seite().ButComWahl->Enabled());

    // No device: no menu, nothing changes.
    SerielleGeraeteSetzen([] { return QStringList{}; });
    Dialoge().Leeren();
    // With no device there is no menu, and the stored port stays.
    Seite().CButComWahl_MouseUp();
    EXPECT_TRUE(Dialoge().MenuBaeume.isEmpty());
    EXPECT_EQ(AktMasch->ComName, "/dev/ttyUSB0");
}

TEST_F(MasDatPanel, AnEnabledMachineLocksGroupsPortAndTableButNotTheStatusLine)
{
    // Enabling the machine (1) disables all three groups, the port button and the table. The
    // status line stays enabled.
    Panel->SetIndexButFreigabe(1);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_FALSE(Seite().GrpMaschDat(i)->isEnabled());
    EXPECT_FALSE(Seite().ButComWahl->Enabled());
    EXPECT_FALSE(Seite().ListDat()->isEnabled());
    EXPECT_TRUE(Seite().TextConfFehler()->isEnabled());
    Panel->SetIndexButFreigabe(0);
    EXPECT_TRUE(Seite().GrpMaschDat(1)->isEnabled());
    EXPECT_TRUE(Seite().ButComWahl->Enabled());
    EXPECT_TRUE(Seite().ListDat()->isEnabled());
}

TEST_F(MasDatPanel, DriverTextsReachTheirFieldsAndTheAccessoryStaysHidden)
{
    MaschUI.TextConfFehler("Ok");
    MaschUI.ChkHostboardCaption("Hostboard V2");
    MaschUI.ButComWahlCaption("? ? ? ?");
    EXPECT_EQ(Seite().TextConfFehler()->text(), "Ok");
    EXPECT_EQ(Seite().ChkHostboard()->text(), "Hostboard V2");
    // The accessory check box takes the text but stays hidden within the page.
    EXPECT_FALSE(Seite().ChkHostboard()->isVisibleTo(&Seite()));
    EXPECT_EQ(Seite().ButComWahl->Caption(), "? ? ? ?");
    // The controller fields are read-only and have no context menu, while the serial number keeps
    // its own.
    EXPECT_TRUE(Seite().TextStrg(0)->isReadOnly());
    EXPECT_EQ(Seite().TextStrg(0)->contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_NE(Seite().TextSerienNr()->contextMenuPolicy(), Qt::PreventContextMenu);
}

TEST_F(MasDatPanel, TextsFollowTheLanguageBothWays)
{
    // English first and German last, so the page is left in German.
    for (const int32_t spr : {1, 0}) {
        SCOPED_TRACE(spr);
        Einst.Spr = spr;
        Seite().SpracheEinstellen();
        const bool en = spr == 1;
        EXPECT_EQ(Seite().GrpMaschDat(0)->title(), en ? "Port to Machine" : "Schnittstelle");
        EXPECT_EQ(Seite().GrpMaschDat(1)->title(), en ? "Controller info" : "Steuerung-Info");
        // The accessory title and the "Typ :" label are the same in both languages.
        EXPECT_EQ(Seite().GrpMaschDat(2)->title(), "Zubehör");
        EXPECT_EQ(Seite().LabStrg(0)->text(), "Typ :");
        EXPECT_EQ(Seite().LabStrg(2)->text(), en ? "Date :" : "Datum :");
        EXPECT_EQ(Seite().LabSerienNr()->text(), en ? "SerialNo:" : "SerienNr:");
        EXPECT_EQ(Liste().Zelle(7, 0), en ? "Feedrate Quickly" : "Eil-Vorschub");
        for (int32_t r : {5, 7, 9})
            EXPECT_EQ(Liste().Zelle(r, 4), en ? "mm/sec" : "mm/Sek");
    }
}

} // namespace
