/*
 * Tests the autosave. Each change-flag setter arms the countdown AutoSaveZaehler at 1200 and
 * starts the timer. AutoSaveTick counts it down and then calls AllesSpeichern, which writes the
 * files whose flags are set into the data folder PfadDat and the project folder PfadPrj. Only the
 * project flag drives the save button, through ButSpeichernEnabled. The fixture points both
 * folders into a temporary directory and hands its own timer, and a callback that records the
 * button state, to the globals.
 */
#include "storage/AllesSpeichern.h"

#include "PrjTestSupport.h"
#include "app/Pfade.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"
#include "storage/Geaendert.h"
#include "support/ScriptDialoge.h"

#include <QTemporaryDir>
#include <QTimer>
#include <optional>
#include <gtest/gtest.h>

namespace {

class AllesSpeichernTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    PrjAttrappe prj;
    QTimer timer;
    std::optional<bool> speichernAn;

    void SetUp() override
    {
        PfadDat = dir.path() + "/Dat/";
        PfadPrj = dir.path() + "/PRJ/";
        prj.Verbinden();
        prj.Zeilen.push_back({PfadPrj, "S"});
        prj.Gewaehlt = 0;
        timer.setInterval(100);
        TimerAutoSave = &timer;
        // speichernAn stays empty until the code touches the save button, so a test can tell
        // "never called" from "disabled".
        ButSpeichernEnabled = [this](bool an) { speichernAn = an; };
    }
    // Files of both the data and the project folder, so one comparison covers every written file.
    QStringList Dateien()
    {
        QStringList l = QDir(PfadDat).entryList(QDir::Files);
        l += QDir(PfadPrj).entryList(QDir::Files);
        return l;
    }
};

} // namespace

TEST_F(AllesSpeichernTest, SettingAFlagArmsTheCountdownAndOnlyPrjTouchesSave)
{
    using Setter = void (*)(bool);
    // Each of the four non-project setters lifts the counter from 5 to 1200 and starts the stopped
    // timer without touching the save button.
    const Setter andere[] = {&EinstGeaendert, &WkzGeaendert, &WkzKorGeaendert, &MaschGeaendert};
    for (Setter s : andere) {
        timer.stop();
        AutoSaveZaehler = 5;
        s(true);
        EXPECT_EQ(AutoSaveZaehler, 1200);
        EXPECT_TRUE(timer.isActive());
        EXPECT_FALSE(speichernAn.has_value());
    }
    PrjGeaendert(true);
    EXPECT_EQ(speichernAn, true);
    AutoSaveZaehler = 7;
    PrjGeaendert(false);
    EXPECT_EQ(speichernAn, false);
    EXPECT_EQ(AutoSaveZaehler, 7); // false neither stops nor restarts the countdown
    EXPECT_TRUE(timer.isActive());
}

TEST_F(AllesSpeichernTest, TheAutosaveSavesAtTheTickAfterTheCountdown)
{
    PrjGeaendert(true);
    // After 600 ticks a further change resets the counter to 1200; 1200 more ticks still write
    // nothing, and only the 1201st tick saves, clears the flag, stops the timer and disables the
    // button.
    for (int i = 0; i < 600; ++i)
        AutoSaveTick(false);
    PrjGeaendert(true); // a further change restarts the full delay
    for (int i = 0; i < 1200; ++i)
        AutoSaveTick(false);
    EXPECT_TRUE(Dateien().isEmpty());
    EXPECT_TRUE(timer.isActive());
    AutoSaveTick(false);
    EXPECT_EQ(Dateien(), QStringList{"S.Norlu"});
    EXPECT_FALSE(PrjGeaendert());
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(speichernAn, false);
}

TEST_F(AllesSpeichernTest, ControlSSavesAtOnce)
{
    EinstGeaendert(true);
    // A plain tick only counts down; AutoSaveTick(true) saves at once and stops the timer. Only
    // Einstellungen.dat appears, because only its flag is set.
    AutoSaveTick(false);
    AutoSaveTick(true);
    EXPECT_EQ(Dateien(), QStringList{"Einstellungen.dat"});
    EXPECT_FALSE(timer.isActive());
}

TEST_F(AllesSpeichernTest, AForcedSaveWritesAllButUnmarkedCorrections)
{
    // A forced save writes the settings, machine, tool and project files, but Wkz_Kor_1.dat only
    // once its own flag is set.
    EXPECT_TRUE(AllesSpeichern(true));
    EXPECT_EQ(Dateien(), (QStringList{"Einstellungen.dat", "Maschine_1.dat", "Werkzeug_1.dat", "S.Norlu"}));
    WkzKorGeaendert(true);
    EXPECT_TRUE(AllesSpeichern(false));
    EXPECT_TRUE(Dateien().contains("Wkz_Kor_1.dat"));
}

TEST_F(AllesSpeichernTest, WithoutAProjectTheOtherFilesAreStillWritten)
{
    // Resetting prj.Akt leaves no open project: the three data files are still written, no S.Norlu
    // appears, and the save button is disabled.
    prj.Akt.reset();
    PrjGeaendert(true);
    EXPECT_TRUE(AllesSpeichern(true));
    EXPECT_EQ(Dateien().size(), 3);
    EXPECT_FALSE(Dateien().contains("S.Norlu"));
    EXPECT_EQ(speichernAn, false);
}

TEST_F(AllesSpeichernTest, AFullFolderLeavesTheFlagsSetAndSaveEnabled)
{
    // A regular file named voll stands where the folders must be created, so every write fails.
    // After 1201 ticks both flags stay set, the button stays enabled, two messages are shown, and
    // the timer stays stopped until the next change arms it again.
    DateiSchreiben(dir.path() + "/voll", "x");
    PfadDat = dir.path() + "/voll/Dat/";
    PfadPrj = dir.path() + "/voll/PRJ/";
    prj.Zeilen[0].first = PfadPrj;
    MaschGeaendert(true);
    PrjGeaendert(true);
    for (int i = 0; i <= 1200; ++i)
        AutoSaveTick(false);
    EXPECT_TRUE(MaschGeaendert());
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_EQ(speichernAn, true);
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 2);
    // A later change arms the autosave again.
    EXPECT_FALSE(timer.isActive());
    MaschGeaendert(true);
    EXPECT_TRUE(timer.isActive());
}
