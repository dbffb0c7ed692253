/*
 * Lets a test rerun itself in a child process of its own. The parent starts the same test binary
 * with a gtest filter for the current test and an environment variable naming the kind of process,
 * then judges the child by its exit and output. The child finds that variable, gets a matching
 * application object from TestAnwendungErzeugen, and runs the test body. That variable is the only
 * state the two sides share.
 */
#include "support/EigenerProzess.h"

#include "app/NorluApplication.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

const char *const Variable = "NORLU_TEST_PROZESS";

// TestAnwendungErzeugen compares against these same values, so the two must stay in step.
QByteArray Name(Prozess art)
{
    return art == Prozess::XDisplay ? "x" : "norlu";
}

} // namespace

bool TestInEigenemProzess(Prozess art)
{
    if (qgetenv(Variable) == Name(art))
        return true;
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The filter runs exactly this one test in the child, which is why the parent looks for the
    // summary "1 test." below.
    QStringList argumente{QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())};
    QString programm = QCoreApplication::applicationFilePath();
    if (art == Prozess::XDisplay) {
        // xvfb-run's own options come first, then the test binary, then the filter.
        argumente = QStringList{"-a", "-s", "-screen 0 1280x1024x24", programm} + argumente;
        programm = QStringLiteral("xvfb-run");
    }
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(Variable, QString::fromLatin1(Name(art)));
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm, argumente);
    if (!p.waitForStarted(10000)) {
        ADD_FAILURE() << qPrintable(programm) << " does not start: " << qPrintable(p.errorString())
                      << " (scripts/install-deps installs xvfb and xauth)";
        return false;
    }
    // After 90 s the child is killed so a hung child cannot stall the suite, and whatever it
    // printed goes into the failure.
    if (!p.waitForFinished(90000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "the test's own process did not end within 90 s:\n" << p.readAll().toStdString();
        return false;
    }
    const QByteArray ausgabe = p.readAll();
    // The one test ran there, and passed.
    EXPECT_TRUE(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
                && ausgabe.contains("[  PASSED  ] 1 test."))
        << "in its own process:\n" << ausgabe.toStdString();
    // The result is false even on success, so the parent's test body does not run a second time.
    return false;
}

std::unique_ptr<QApplication> TestAnwendungErzeugen(int &argc, char **argv)
{
    const QByteArray art = qgetenv(Variable);
    // The platform is set before the application object is constructed, because Qt reads it then.
    qputenv("QT_QPA_PLATFORM", art == Name(Prozess::XDisplay) ? "xcb" : "offscreen");
    if (art == Name(Prozess::NorluAnwendung))
        return std::make_unique<NorluApplication>(argc, argv);
    return std::make_unique<QApplication>(argc, argv);
}

// Read by LeakSanitizer in the checked build. On the X display Qt opens the
// session bus, whose library keeps a buffer for the life of the process.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
