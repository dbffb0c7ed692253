// The machine selection page: slots shown, switched, created, copied and
// deleted with their files; the name and the driver type.

#include "panels/machine/SeitenTestBasis.h"

#include "app/MenuPanels.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "machine/ClassCncNorlu.h"
#include "machine/MaschUI.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"
#include "storage/MaschDateien.h"
#include "support/PrintTo.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>

namespace {

// Fixture that writes two machines into slots 0 and 2 on disk and makes slot 0 current, with both
// change flags cleared.
class MaschWahlPanel : public SeitenTestBasis
{
protected:
    void SetUp() override
    {
        SeitenTestBasis::SetUp();
        // Slots 1 and 3 hold machines; the first is current.
        for (int32_t s : {0, 2}) {
            // Each slot gets a fresh TestMaschine, so the two saved machines differ only in Nr and
            // name. MaschSpeichern and WkzSpeichern write the machine file and the tool file for
            // that Nr, and setup stops if either fails.
            AktMasch = TestMaschine();
            AktMasch->Nr = s;
            AktMasch->Name(s == 0 ? "Fräse" : "Portal");
            ASSERT_TRUE(MaschSpeichern(true));
            ASSERT_TRUE(WkzSpeichern(true));
            MaschVorhanden[size_t(s)] = true;
        }
        // Slot 0 is loaded last so it is the current machine. LMN is set to match, and the cleared
        // flags make every test start unmodified.
        MaschLaden(0);
        Einst.LMN = 0;
        Seite().DatenAnzeigen();
        MaschGeaendert(false);
        EinstGeaendert(false);
    }

    Container_MaschWahl &Seite() { return *ContMaschWahl; }
    // Tells whether a file path exists on disk. It is used to check which slot files a command
    // created or removed.
    static bool Da(const QString &datei) { return QFile::exists(datei); }
};

TEST_F(MaschWahlPanel, SlotsShowNumberAndNameAndOnlyOccupiedOnesCanBeClicked)
{
    // Captions count slots from 1 while indices start at 0. An empty slot shows only its number,
    // as in "2) ".
    const QStringList erwartet{"1) Fräse", "2) ", "3) Portal", "4) ", "5) "};
    for (int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Seite().ButMaschWahl[size_t(i)]->Caption(), erwartet[i]);
        // Only occupied slots can be clicked. The current one, index 0, carries the selected
        // colour.
        EXPECT_EQ(Seite().ButMaschWahl[size_t(i)]->Enabled(), i == 0 || i == 2);
        EXPECT_EQ(Seite().ButMaschWahl[size_t(i)]->BackgroundColor(), i == 0 ? FarbeGewaehlt : FarbeNichtGewaehlt);
        // Slot buttons stack 30 pixels apart from y 45, so index 4 sits at (20, 165) in page
        // coordinates.
        EXPECT_EQ(Seite().CButMaschWahl(i)->mapTo(&Seite(), QPoint(0, 0)), QPoint(20, 45 + 30 * i));
    }
    EXPECT_EQ(Seite().TextMaschName()->text(), "Fräse");
    EXPECT_TRUE(Seite().ButTreiberLoesch->Enabled());
    EXPECT_EQ(Seite().ButTreiberNeu->MenuStyle(), 1);
    EXPECT_EQ(Seite().ButMaschWahl[0]->MenuStyle(), 0);
    // Lab has nothing at index 2.
    EXPECT_EQ(Seite().Lab(2), nullptr);

    // With the current slot as the only occupied one there is nothing else to delete, so the
    // delete button goes off.
    MaschVorhanden[2] = false;
    Seite().DatenAnzeigen();
    EXPECT_FALSE(Seite().ButTreiberLoesch->Enabled());
}

TEST_F(MaschWahlPanel, ReleaseOnTheCurrentSlotDoesNothingAndANoStillSaves)
{
    // Releasing on the already current slot asks nothing, and the modified flag stays set.
    MaschGeaendert(true);
    Seite().CButMaschWahl_MouseUp(0);
    EXPECT_TRUE(Dialoge().Meldungen.isEmpty());
    EXPECT_TRUE(MaschGeaendert());

    AktMasch->VerfahrWegMax[0] = 123000;
    // No answer is queued, so the switch prompt gets No. The flag is still cleared, and reloading
    // slot 0 finds the 123000, so declining still saved the change.
    Seite().CButMaschWahl_MouseUp(2); // answered No
    ASSERT_EQ(Dialoge().Meldungen.size(), 1);
    EXPECT_EQ(Dialoge().Meldungen[0].Text, "Auf andere Maschine umschalten ?");
    EXPECT_FALSE(MaschGeaendert());
    EXPECT_EQ(AktMasch->Nr, 0);
    MaschLaden(0);
    EXPECT_EQ(AktMasch->VerfahrWegMax[0], 123000);
}

TEST_F(MaschWahlPanel, SwitchLoadsTheOtherSlotsMachineAndConnectsTheDriverThere)
{
    MitTreiber();
    // One queued Yes answers the switch prompt.
    Dialoge().MeldungAntworten.enqueue(true);
    Seite().CButMaschWahl_MouseUp(2);
    EXPECT_EQ(AktMasch->Nr, 2);
    EXPECT_EQ(AktMasch->Name(), "Portal");
    // LMN follows the current slot number.
    EXPECT_EQ(Einst.LMN, 2);
    EXPECT_EQ(Seite().ButMaschWahl[2]->BackgroundColor(), FarbeGewaehlt);
    EXPECT_EQ(Seite().ButMaschWahl[0]->BackgroundColor(), FarbeNichtGewaehlt);
    EXPECT_EQ(Seite().TextMaschName()->text(), "Portal");
    // With a driver present, the switch ends with a connection test on the new machine.
    EXPECT_TRUE(Treiber->Aufrufe.contains("VerbindungTesten"));
}

TEST_F(MaschWahlPanel, NewMachineWritesItsFilesAndDropsTheDriver)
{
    MitTreiber();
    Dialoge().MeldungAntworten.enqueue(true);
    // NeueMasch(1) fills the empty slot 1 and makes it current. The new machine has no name and
    // DrvNr 0, so the driver is dropped and the connection reads false.
    Seite().NeueMasch(1);
    EXPECT_TRUE(Da(MaschDateiName(1)));
    EXPECT_TRUE(Da(WkzDateiName(1)));
    EXPECT_EQ(AktMasch->Nr, 1);
    EXPECT_EQ(AktMasch->Name(), QString());
    EXPECT_EQ(AktMasch->DrvNr, 0);
    EXPECT_EQ(Einst.LMN, 1);
    EXPECT_TRUE(MaschVorhanden[1]);
    EXPECT_EQ(Seite().ButMaschWahl[1]->BackgroundColor(), FarbeGewaehlt);
    // The driver button shows TreiberNamen[0], the entry for DrvNr 0.
    EXPECT_EQ(Seite().ButTreiberWahl->Caption(), TreiberNamen[0]);
    EXPECT_FALSE(Drv);
    EXPECT_FALSE(Verbunden);
}

TEST_F(MaschWahlPanel, CopyMovesTheCurrentMachineToTheNewSlotAndKeepsTheOldOne)
{
    Dialoge().MeldungAntworten.enqueue(true);
    // Copying to slot 4 makes slot 4 current with the copied data. Slot 0's file stays, so both
    // slots carry the name "Fräse".
    Seite().KopiereMasch(4);
    EXPECT_EQ(AktMasch->Nr, 4);
    EXPECT_EQ(Einst.LMN, 4);
    EXPECT_TRUE(Da(MaschDateiName(4)));
    EXPECT_TRUE(Da(WkzDateiName(4)));
    EXPECT_TRUE(Da(MaschDateiName(0)));
    EXPECT_EQ(MaschNamen[4], "Fräse");
    EXPECT_EQ(MaschNamen[0], "Fräse");
    EXPECT_TRUE(MaschVorhanden[4]);
    // Index 4 shows as "5)".
    EXPECT_EQ(Seite().ButMaschWahl[4]->Caption(), "5) Fräse");
}

TEST_F(MaschWahlPanel, DeleteRemovesOnlyThatSlotsThreeFiles)
{
    // A correction file of slot 3 and the files of slot 1 beside it.
    QFile kor(WkzKorDateiName(2));
    // An empty correction file is enough, because the delete must remove it regardless of its
    // content.
    ASSERT_TRUE(kor.open(QIODevice::WriteOnly));
    kor.close();
    Dialoge().MeldungAntworten.enqueue(true);
    Seite().LoescheMasch(2);
    ASSERT_EQ(Dialoge().Meldungen.size(), 1);
    // The prompt names the slot by its caption "3) Portal".
    EXPECT_EQ(Dialoge().Meldungen[0].Text, "Maschine LÖSCHEN ?\n3) Portal");
    EXPECT_FALSE(Da(MaschDateiName(2)));
    EXPECT_FALSE(Da(WkzDateiName(2)));
    EXPECT_FALSE(Da(WkzKorDateiName(2)));
    EXPECT_TRUE(Da(MaschDateiName(0)));
    EXPECT_TRUE(Da(WkzDateiName(0)));
    EXPECT_FALSE(MaschVorhanden[2]);
    EXPECT_EQ(MaschNamen[2], QString());
    EXPECT_EQ(AktMasch->Nr, 0);
    EXPECT_EQ(Einst.LMN, 0);
    // The current machine is never deleted.
    Seite().LoescheMasch(0);
    EXPECT_TRUE(Da(MaschDateiName(0)));
}

TEST_F(MaschWahlPanel, AFailedDeleteSaysWhichFileStayedAndTheSlotFollowsItsMachineFile)
{
    // Each case puts a folder at one of slot 3's file paths, so removing that path as a file
    // fails.
    struct Fall
    {
        // The function is called each time so the path is built fresh for slot 2.
        std::function<QString()> Sperre; // a folder of that name cannot be removed as a file
        bool SlotBleibt;
    };
    // A failure on the machine file keeps the slot occupied and named. A failure on only the
    // correction file still frees the slot.
    const std::vector<Fall> faelle{{[] { return MaschDateiName(2); }, true},
                                   {[] { return WkzKorDateiName(2); }, false}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Sperre().toStdString());
        QFile::remove(f.Sperre());
        // The folder gets a subfolder "drin" so it is not empty and cannot be removed.
        ASSERT_TRUE(QDir().mkpath(f.Sperre() + "/drin"));
        // The slot is restored each round, because the previous case may have freed it.
        MaschVorhanden[2] = true;
        MaschNamen[2] = "Portal";
        Dialoge().Leeren();
        Dialoge().MeldungAntworten.enqueue(true);
        Seite().LoescheMasch(2);
        // Two messages appear: the confirmation first, then the failure naming the path that
        // stayed.
        ASSERT_EQ(Dialoge().Meldungen.size(), 2);
        EXPECT_TRUE(Dialoge().Meldungen[1].Text.contains(f.Sperre()));
        EXPECT_EQ(MaschVorhanden[2], f.SlotBleibt);
        EXPECT_EQ(MaschNamen[2], f.SlotBleibt ? "Portal" : "");
        // The blocking folder is removed so the next case and later tests start clean.
        QDir(f.Sperre()).removeRecursively();
    }
}

TEST_F(MaschWahlPanel, SlotMenusOfferOnlyFittingSlots)
{
    struct Fall
    {
        int32_t Knopf;
        QStringList Texte;
    };
    // Button 0 opens the new menu, 1 the copy menu and 2 the delete menu. With indices 0 and 2
    // occupied, new and copy offer slots 2, 4 and 5. Delete offers only slot 3, because slot 1 is
    // current.
    const std::vector<Fall> faelle{
        {0, {"Neu : 2)", "Neu : 4)", "Neu : 5)"}},
        {1, {"Kopiere Nach : 2)", "Kopiere Nach : 4)", "Kopiere Nach : 5)"}},
        {2, {"Lösche : 3) Portal"}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Knopf);
        Dialoge().Leeren();
        Seite().CButTreiber_MouseUp(f.Knopf);
        ASSERT_EQ(Dialoge().Menus.size(), 1);
        EXPECT_EQ(Dialoge().Menus[0], f.Texte);
        // Opening a menu shows no message. No menu answer is queued here.
        EXPECT_TRUE(Dialoge().Meldungen.isEmpty());
    }
    // All five occupied: the new and copy menus stay shut.
    MaschVorhanden = {true, true, true, true, true};
    Dialoge().Leeren();
    Seite().CButTreiber_MouseUp(0);
    Seite().CButTreiber_MouseUp(1);
    EXPECT_TRUE(Dialoge().Menus.isEmpty());
}

TEST_F(MaschWahlPanel, TheNameIsCleanedStoredAndSentOnlyForTypesTwoAndThree)
{
    struct Fall
    {
        int32_t DrvNr;
        QString Getippt;
        QString Name;
        QStringList Gesendet;
    };
    // Surrounding blanks are trimmed, the tab and the control character are dropped, and blanks
    // alone give an empty name. Only types 2 and 3 send the name, first with "$I=" and then "$I";
    // type 1 sends nothing.
    const std::vector<Fall> faelle{
        {1, "  Haupt  ", "Haupt", {}},
        {2, "Zwei\tte\x01", "Zweite", {"SendenWarte $I=Zweite 50", "SendenWarte $I 100"}},
        {3, "   ", "", {"SendenWarte $I= 50", "SendenWarte $I 100"}},
    };
    MitTreiber();
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.DrvNr);
        // Only DrvNr changes between cases; all cases rename the same current machine.
        AktMasch->DrvNr = f.DrvNr;
        Treiber->Aufrufe.clear();
        MaschGeaendert(false);
        EinstGeaendert(false);
        Seite().TextMaschName()->setText(f.Getippt);
        Seite().TextMaschName_FocusLost();
        EXPECT_EQ(AktMasch->Name(), f.Name);
        EXPECT_EQ(MaschNamen[0], f.Name);
        EXPECT_EQ(Seite().TextMaschName()->text(), f.Name);
        EXPECT_EQ(Treiber->Aufrufe, f.Gesendet);
        // Both flags are set in each case, including the last one, which empties the name.
        EXPECT_TRUE(MaschGeaendert());
        EXPECT_TRUE(EinstGeaendert());
    }
    // Changed only by blanks: unchanged.
    MaschGeaendert(false);
    // After the loop the name is empty, so the typed text is two blanks. That cleans to "", equal
    // to the stored name, so nothing counts as changed.
    Seite().TextMaschName()->setText(" " + AktMasch->Name() + " ");
    Seite().TextMaschName_FocusLost();
    EXPECT_FALSE(MaschGeaendert());
}

TEST_F(MaschWahlPanel, DriverChoiceOfAnotherTypeWritesTheMachineAtOnce)
{
    // Only types 0 and 1 have names.
    TreiberNamen = QStringList{"Aus", "Norlu-Drive", "", ""};
    AktMasch->DrvNr = 1;
    Seite().DatenAnzeigen();
    EXPECT_EQ(Seite().ButTreiberWahl->Caption(), "Norlu-Drive");
    // Type 1 is already in memory but the file holds 0. Choosing the same type writes nothing, so
    // the reload reads 0. That reload makes the next choice of 1 a different type, which is
    // written at once.
    Dialoge().MenuAntworten.enqueue(1);
    Seite().CButTreiberWahl_MouseUp();
    ASSERT_EQ(Dialoge().MenuBaeume.size(), 1);
    // The current type carries the check mark.
    EXPECT_TRUE(Dialoge().MenuBaeume[0][1].Haken);
    MaschLaden(0);
    EXPECT_EQ(AktMasch->DrvNr, 0); // the same type: nothing written

    Dialoge().MenuAntworten.enqueue(1);
    Seite().CButTreiberWahl_MouseUp();
    MaschLaden(0);
    EXPECT_EQ(AktMasch->DrvNr, 1);
}

TEST_F(MaschWahlPanel, DriverMenuOffersOnlyTheTypesThatHaveAName)
{
    TreiberNamen = QStringList{"Aus", "Norlu-Drive", "", ""};
    for (const int32_t typ : {0, 2}) {
        SCOPED_TRACE(typ);
        AktMasch->DrvNr = typ;
        Dialoge().Leeren();
        // Answer 3 points at a type without a name, and DrvNr stays as it was.
        Dialoge().MenuAntworten.enqueue(3); // a blank type is no answer either
        Seite().CButTreiberWahl_MouseUp();
        ASSERT_EQ(Dialoge().MenuBaeume.size(), 1);
        const auto &m = Dialoge().MenuBaeume[0];
        // The menu lists only named types, and Tag carries the type number.
        ASSERT_EQ(m.size(), 2u);
        EXPECT_EQ(m[0].Text, "Aus");
        EXPECT_EQ(m[1].Text, "Norlu-Drive");
        EXPECT_EQ(m[1].Tag, 1);
        // Type 2 has no entry, so nothing is checked for it.
        EXPECT_EQ(m[0].Haken, typ == 0); // a type of no name marks nothing
        EXPECT_FALSE(m[1].Haken);
        EXPECT_EQ(AktMasch->DrvNr, typ);
    }
}

TEST_F(MaschWahlPanel, ChoosingTheDriverOfAMachineWithoutOneConnectsWithoutARestart)
{
    TreiberNamen = QStringList{"Aus", "Norlu-Drive", "", ""};
    AktMasch->DrvNr = 0;
    ASSERT_FALSE(Drv);
    Dialoge().MenuAntworten.enqueue(1);
    // Choosing type 1 for a machine without a driver creates the serial driver immediately and
    // runs its connection test.
    Seite().CButTreiberWahl_MouseUp();
    EXPECT_EQ(AktMasch->DrvNr, 1);
    // The serial driver, with its connection test run (no port here: not connected).
    EXPECT_TRUE(std::dynamic_pointer_cast<ClassCncNorlu>(Drv));
    EXPECT_FALSE(Verbunden);
}

TEST_F(MaschWahlPanel, AClosedLockOrAnEnabledMachineRefusesEveryCommand)
{
    // With the lock closed, each release handler returns before any prompt or menu.
    Verriegeln();
    Seite().CButMaschWahl_MouseUp(2);
    Seite().CButTreiber_MouseUp(0);
    Seite().CButTreiberWahl_MouseUp();
    EXPECT_TRUE(Dialoge().Meldungen.isEmpty());
    EXPECT_TRUE(Dialoge().Menus.isEmpty());

    // An enabled machine greys the whole group, every slot button and the driver button. Disabling
    // it again restores only the occupied slots.
    Panel->SetIndexButFreigabe(1);
    EXPECT_FALSE(Seite().GrpMaschWahl()->isEnabled());
    for (auto &b : Seite().ButMaschWahl)
        EXPECT_FALSE(b->Enabled());
    EXPECT_FALSE(Seite().ButTreiberWahl->Enabled());
    Panel->SetIndexButFreigabe(0);
    EXPECT_TRUE(Seite().GrpMaschWahl()->isEnabled());
    EXPECT_TRUE(Seite().ButMaschWahl[2]->Enabled());
    EXPECT_FALSE(Seite().ButMaschWahl[1]->Enabled());
}

TEST_F(MaschWahlPanel, TheDelayedStartConnectsTheDriverThereIsAndNothingWithout)
{
    // TreiberInit is a hook that must already be set, or the calls below have nothing to run.
    ASSERT_TRUE(MenuPanels.TreiberInit);
    // Without a driver no connection test runs, yet the main menu is freed as one would.
    int32_t menuFrei = 0;
    // Only calls that pass true are counted.
    MaschUI.HauptMenuEnable = [&](bool an) { menuFrei += an ? 1 : 0; };
    MenuPanels.TreiberInit();
    EXPECT_FALSE(Verbunden);
    EXPECT_EQ(menuFrei, 1);
    // Simulation is on afterwards, since nothing was connected.
    EXPECT_TRUE(Simulation);
    MitTreiber();
    MenuPanels.TreiberInit();
    // With a driver present, exactly one connection test runs.
    EXPECT_EQ(Treiber->Aufrufe, QStringList{"VerbindungTesten"});
}

} // namespace
