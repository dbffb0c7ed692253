// Test main shared by every test executable: a QApplication on the offscreen
// platform with the program's font substitutions, and Qt's dialogs replaced by
// the scripted seam so nothing can block on a modal dialog.

#include "platform/Schriften.h"
#include "support/ScriptDialoge.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SchriftenErsetzen();
    ScriptDialoge skript;
    DialogeSetzen(&skript);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    DialogeSetzen(nullptr);
    return rc;
}
