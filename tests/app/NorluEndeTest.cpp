// Closing, the autosave timer, Ctrl+S and the window's moves and resizes.

#include "app/Container_Menu.h"
#include "app/Start.h"
#include "common/Dict.h"
#include "common/ClassCanvas.h"
#include "common/Protokoll.h"
#include "common/Warten.h"
#include "machine/ClassCncNorlu.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschStatus.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassMaschine.h"
#include "platform/SerialLink.h"
#include "platform/SerialLinkQt.h"
#include "platform/Tastatur.h"
#include "storage/DictDatei.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "support/ControllerSimulator.h"
#include "support/NorluFenster.h"

#include <QFile>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Reads the whole file, or gives an empty array when it cannot be opened, so a settings file that
// was never written simply fails the "contains" checks below.
QByteArray Lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The settings file of the test's program folder; the tests look in it for entries written as key
// and value, such as "FPA:2".
QString EinstDatei(NorluFenster &f)
{
    return f.ProgOrdner() + "Dat/Einstellungen.dat";
}

} // namespace

TEST(AutoSave, SavesAt1201TicksAfterTheLastChange)
{
    NorluFenster f;
    Norlu &n = f.Fenster();
    EinstGeaendert(false);
    Einst.FPA = 2;
    EinstGeaendert(true);
    ASSERT_TRUE(n.TimerAutoSave()->isActive());
    // The first change is followed by 600 ticks and then a second change; 1200 ticks after that
    // still leave the settings unsaved, and tick 1201 writes them. The count therefore starts
    // again at each change rather than running from the first one.
    for (int i = 0; i < 600; ++i)
        n.TimerAutoSave_Action();
    EinstGeaendert(true); // a second change half-way restarts the count
    for (int i = 0; i < 1200; ++i)
        n.TimerAutoSave_Action();
    EXPECT_TRUE(EinstGeaendert());
    EXPECT_FALSE(Lesen(EinstDatei(f)).contains("FPA:2"));
    n.TimerAutoSave_Action(); // tick 1201
    EXPECT_FALSE(EinstGeaendert());
    EXPECT_TRUE(Lesen(EinstDatei(f)).contains("FPA:2"));
    // Once nothing is left to save, the timer stops itself.
    EXPECT_FALSE(n.TimerAutoSave()->isActive());
}

TEST(AutoSave, ControlAndSHeldSaveAtTheNextTick)
{
    NorluFenster f;
    Norlu &n = f.Fenster();
    Einst.FPA = 1;
    EinstGeaendert(true);
    n.TimerAutoSave_Action();
    EXPECT_TRUE(EinstGeaendert());
    // One tick alone left the change unsaved; with Ctrl and S both held, the very next tick writes
    // it without waiting out the count.
    TasteSetzen(TasteCtrl, true);
    TasteSetzen(TasteS, true);
    n.TimerAutoSave_Action();
    EXPECT_FALSE(EinstGeaendert());
    EXPECT_TRUE(Lesen(EinstDatei(f)).contains("FPA:1"));
    EXPECT_FALSE(n.TimerAutoSave()->isActive());
}

TEST(TastenDruck, CtrlSSavesOnlyWhatIsModifiedAndEveryKeyIsHandled)
{
    NorluFenster f;
    Norlu &n = f.Fenster();
    EinstGeaendert(false);
    QFile::remove(EinstDatei(f));
    // Event_KeyDown reports every key as handled, whether it acts or not. Ctrl+S writes only when
    // the settings are marked modified, and a plain S never writes.
    EXPECT_TRUE(n.Event_KeyDown(Qt::Key_S, Qt::ControlModifier));
    EXPECT_FALSE(QFile::exists(EinstDatei(f))); // nothing was modified: nothing written
    EXPECT_TRUE(n.Event_KeyDown(Qt::Key_A, Qt::NoModifier));
    EinstGeaendert(true);
    EXPECT_TRUE(n.Event_KeyDown(Qt::Key_S, Qt::NoModifier));
    EXPECT_FALSE(QFile::exists(EinstDatei(f)));
    EXPECT_TRUE(n.Event_KeyDown(Qt::Key_S, Qt::ControlModifier));
    EXPECT_TRUE(QFile::exists(EinstDatei(f)));
}

TEST(Schliessen, SavesAndWritesTheProtocolEndingWithClose)
{
    NorluFenster f;
    Einst.TaA = 2;
    EinstGeaendert(true);
    f.Fenster().close();
    EXPECT_TRUE(Beenden);
    EXPECT_FALSE(EinstGeaendert());
    // The protocol lies one folder above the program folder, with lines separated by "\r\n"; empty
    // lines are dropped before the last two are checked.
    const QStringList zeilen = QString::fromUtf8(Lesen(f.ProgOrdner() + "../Protokoll.txt")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_GE(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[zeilen.size() - 2].startsWith("MasStat"));
    EXPECT_EQ(zeilen.last(), "Close");
}

// Over a real terminal: closing while a job runs parks the machine and
// switches spindle and coolant off before the protocol records the end.
TEST(Schliessen, DuringARunParksThenSwitchesOffBeforeTheProtocol)
{
    ControllerSimulator sim;
    // Without a pseudo-terminal there is no line to the simulator, so the test is skipped rather
    // than failed.
    if (!sim.Starten())
        GTEST_SKIP() << "no pseudo-terminal";
    NorluFenster f;
    AktMasch->DrvNr = 1;
    AktMasch->ComName = sim.PtyPfad();
    Seriell = std::make_shared<SerialLinkQt>();
    Drv = std::make_shared<ClassCncNorlu>();
    Drv->VerbindungTesten();
    ASSERT_TRUE(Verbunden);
    ASSERT_TRUE(Drv->Kuehlung(1));
    ASSERT_TRUE(Drv->SendenWarte(">P80", 1000, false));
    ASSERT_EQ(sim.Kuehlung(), 1);
    ASSERT_EQ(sim.Spindel(), 80);
    sim.ProtokollLeeren();
    // Marking the machine busy makes the close take the running-job path.
    MaschBeschaeftigt = true;
    f.Fenster().close();
    // Code 133 is waited for as the end of the close sequence; the code taken as parking, 128,
    // must come before it.
    ASSERT_TRUE(sim.WarteAufCode(133, 2000));
    const QList<int> codes = sim.Codes();
    const auto park = codes.indexOf(128);
    ASSERT_GE(park, 0);
    EXPECT_LT(park, codes.indexOf(133));
    EXPECT_EQ(sim.ParkStatus(), 0); // reached the park position, then reset
    EXPECT_EQ(sim.Spindel(), 0);
    EXPECT_EQ(sim.Kuehlung(), 0);
    // The protocol was written after the machine reported its park position.
    ASSERT_GE(ProtokollListe.size(), 2);
    EXPECT_EQ(ProtokollListe[ProtokollListe.size() - 2], "MasStat P:3");
    EXPECT_EQ(ProtokollListe.last(), "Close");
    Drv.reset();
    Seriell.reset();
    sim.Stoppen();
}

// The bare window, without start-up data, leaves the settings alone; the prepared window writes
// size, place and a normal state (Win 0) and marks them modified.
TEST(FensterEreignisse, PlacementReachesTheSettings)
{
    // Before the start-up data are loaded a resize does not touch them.
    {
        Norlu roh;
        Einst.WiW = 1;
        roh.resize(900, 700);
        EXPECT_EQ(Einst.WiW, 1);
    }
    NorluFenster f;
    Norlu &n = f.Fenster();
    EinstGeaendert(false);
    n.resize(1000, 800);
    EXPECT_EQ(Einst.WiW, 1000);
    EXPECT_EQ(Einst.WiH, 800);
    EXPECT_EQ(Einst.Win, 0);
    EXPECT_TRUE(EinstGeaendert());
    EXPECT_EQ(ContMenu->width(), 1000);
    // With a 1000 by 800 window, the page stack keeps 5 pixels at each side (1000 - 2 * 5 = 990)
    // and starts at 35; the 25-pixel status bar takes rows 775 to 799, leaving a 2-pixel gap below
    // the page's end at 773.
    EXPECT_EQ(n.PageMenu()->geometry(), QRect(5, 35, 990, 738));
    EXPECT_EQ(n.CanvStatusLeiste()->geometry(), QRect(0, 775, 1000, 25));
    EinstGeaendert(false);
    n.move(120, 90);
    EXPECT_EQ(Einst.WiL, n.x());
    EXPECT_EQ(Einst.WiT, n.y());
    EXPECT_TRUE(EinstGeaendert());
}

// Saving the project loses no block of its file, those of panels still to
// come included.
TEST(AutoSave, SavingTheProjectKeepsEveryBlock)
{
    NorluFenster f;
    Dict vorher, nachher;
    ASSERT_EQ(DatenDateiLesen(f.ProjektDatei(), "Projekt", vorher), DateiStatus::Gelesen);
    ASSERT_TRUE(vorher.HasKey("Nutz_Anf"));
    PrjGeaendert(true);
    // With the counter at zero, a single tick saves the project, as the assertion after it
    // requires.
    AutoSaveZaehler = 0;
    f.Fenster().TimerAutoSave_Action();
    ASSERT_FALSE(PrjGeaendert());
    ASSERT_EQ(DatenDateiLesen(f.ProjektDatei(), "Projekt", nachher), DateiStatus::Gelesen);
    // Each key read before must still be there afterwards; keys beginning with "N_" must also keep
    // their exact value.
    for (const Dict::Eintrag &e : vorher.Eintraege()) {
        EXPECT_TRUE(nachher.HasKey(e.Key)) << e.Key.toStdString();
        if (e.Key.startsWith("N_")) {
            EXPECT_EQ(nachher.Value(e.Key), e.Value) << e.Key.toStdString();
        }
    }
}
