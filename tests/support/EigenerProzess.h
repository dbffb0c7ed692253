#pragma once
// Runs the current test again in a process of its own, for what the test
// process cannot give it: the X display's own drag and drop (the offscreen
// platform's drag ends at once), or the program's own application object
// (the test main holds a plain one).

#include <QApplication>

#include <memory>

enum class Prozess
{
    XDisplay,       // the xcb platform on a virtual X display (xvfb-run)
    NorluAnwendung, // NorluApplication, on the offscreen platform
};

// In the process started for the test: true, and the test goes on there. In
// the calling process: starts that process, makes its failures this test's
// and returns false.
bool TestInEigenemProzess(Prozess art);

// The test main's application object: plain and offscreen, unless this is a
// process that TestInEigenemProzess started.
std::unique_ptr<QApplication> TestAnwendungErzeugen(int &argc, char **argv);
