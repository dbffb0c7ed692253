// Test main shared by every test executable: a QApplication on the offscreen
// platform (another for a test run in a process of its own, EigenerProzess.h)
// with the program's font substitutions, Qt's dialogs replaced by the
// scripted seam so nothing can block on a modal dialog, and every global reset
// before the first test and after each one.

#include "platform/Schriften.h"
#include "support/EigenerProzess.h"
#include "support/GlobaleZuruecksetzen.h"
#include "support/ScriptDialoge.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Zuruecksetzer : public ::testing::EmptyTestEventListener
{
    // Runs after the fixture's TearDown and destructor.
    void OnTestEnd(const ::testing::TestInfo &) override { GlobaleZuruecksetzen(); }
};

} // namespace

int main(int argc, char **argv)
{
    // Test processes run side by side: each works in a folder of its own, so a
    // relative path a test leaves behind never meets another's files, and the
    // simulators it starts are announced only to itself, also where the
    // session has a runtime folder of its own.
    QTemporaryDir eigenerOrdner;
    if (eigenerOrdner.isValid()) {
        QDir::setCurrent(eigenerOrdner.path());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(eigenerOrdner.path()));
    }
    const std::unique_ptr<QApplication> app = TestAnwendungErzeugen(argc, argv);
    SchriftenErsetzen();
    ScriptDialoge skript;
    DialogeSetzen(&skript);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Zuruecksetzer);
    GlobaleZuruecksetzen();
    const int rc = RUN_ALL_TESTS();
    GlobaleZuruecksetzen();
    DialogeSetzen(nullptr);
    return rc;
}
