/*
 * Tests start-up helpers that need no window. Fixed global lists are checked to follow a change of
 * language only where they are translated, the tool-measuring hook is installed, and the
 * no-desktop message is decided from arguments and environment. Finally the built program is run
 * with every display variable removed.
 */
#include "app/Start.h"
#include "common/Sprache.h"
#include "machine/MaschUI.h"
#include "storage/EinstStruct.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

TEST(Start, FixedGlobalsSurviveAChangeOfLanguage)
{
    StartGlobaleSetzen();
    EXPECT_EQ(AchsBuchstaben, (QStringList{"X", "Y", "Z"}));
    EXPECT_EQ(TreiberNamen, (QStringList{"Aus", "Norlu-Drive", "", ""}));
    Einst.Spr = 1;
    // Only the first driver name follows the language; the others stay as they were.
    SprachTexteSetzen();
    EXPECT_EQ(TreiberNamen, (QStringList{"Off", "Norlu-Drive", "", ""}));
    // Switching back to language 0 leaves German texts for the tests that follow.
    Einst.Spr = 0;
    SprachTexteSetzen();
}

TEST(Start, InstallsTheToolMeasuringApproach)
{
    // The hook stays empty until StartHakenSetzen installs it.
    ASSERT_FALSE(MaschUI.WkzKorPosAnfahren);
    StartHakenSetzen();
    ASSERT_TRUE(MaschUI.WkzKorPosAnfahren);
    // It is the positioning sequence: without a driver it refuses.
    EXPECT_FALSE(MaschUI.WkzKorPosAnfahren());
}

TEST(Start, WithoutADesktopTheProgramSaysSoInsteadOfAborting)
{
    const QStringList prog{"norlu"};
    struct Fall
    {
        const char *was;
        QStringList argumente;
        QString plattform, x11, wayland;
        bool meldung;
    } faelle[] = {
        {"nothing at all", prog, "", "", "", true},
        {"X11 display", prog, "", ":0", "", false},
        {"Wayland display", prog, "", "", "wayland-0", false},
        {"xcb asked for, no display", prog, "xcb", "", "", true},
        {"desktop platforms only, with options", prog, "wayland;xcb:nomitshm", "", "", true},
        {"offscreen needs no display", prog, "offscreen", "", "", false},
        {"a list ending in one that needs none", prog, "xcb;vnc", "", "", false},
        {"the platform argument decides itself", {"norlu", "-platform", "offscreen"}, "", "", "", false},
    };
    // The cases show no message for "offscreen", for a list whose last entry needs no display, or
    // when a "-platform" argument is given.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        const QString m = OhneDesktopMeldung(f.argumente, f.plattform, f.x11, f.wayland);
        EXPECT_EQ(!m.isEmpty(), f.meldung);
        if (f.meldung) {
            EXPECT_FALSE(m.contains('\n'));
            EXPECT_TRUE(m.contains("xvfb-run -a scripts/run"));
        }
    }
}

TEST(Start, TheProgramWithoutADisplayEndsWithOneLineAndAPlainErrorCode)
{
    const QString programm = QStringLiteral(NORLU_TEST_PROG_DIR) + "/norlu";
    ASSERT_TRUE(QFileInfo::exists(programm)) << qPrintable(programm);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // With all three variables gone, the program must take the no-display path: exit code 1 and a
    // single line on standard error.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        umgebung.remove(name);
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(programm, {});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit); // no abort, no core dump
    EXPECT_EQ(p.exitCode(), 1);
    const QString fehler = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_EQ(fehler.count('\n'), 1) << qPrintable(fehler);
    EXPECT_TRUE(fehler.contains("desktop session")) << qPrintable(fehler);
    EXPECT_TRUE(fehler.contains("xvfb-run -a scripts/run")) << qPrintable(fehler);
}
