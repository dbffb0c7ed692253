#pragma once
// The real main window, started headless on a program tree of its own in a
// temporary folder: settings, machine and project files go there, never into
// the build's program folder. Tests reach a page the way a user does, by
// clicking its main menu button, and write screenshots for people to look at.

#include "app/Norlu.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <vector>

class NorluFenster
{
public:
    struct Vorgaben
    {
        bool MitProjekt = true;       // the fixture project, entered in the recent list
        int32_t Sprache = 0;          // "Spr" of the settings file written
        QString Kommandozeile;        // empty: the program alone
        bool MitEinstellungen = true; // false: no settings file (first start)
        int32_t LMN = 0;              // "LMN" of the settings file
        std::vector<int32_t> Maschinen; // slots whose machine file exists beforehand
        bool Starten = true;          // false: the tree only; Starten() opens the window
    };

    NorluFenster();
    explicit NorluFenster(const Vorgaben &v);
    ~NorluFenster();

    // Creates the window and runs its start-up sequence.
    void Starten();
    // Closes the window as the user does, then starts the program again on
    // the same program folder with the globals of a new process.
    void Neustarten();
    Norlu &Fenster() { return *mFenster; }
    QString ProgOrdner() const; // ends with "/"
    QString PrjOrdner() const;  // ends with "/"
    QString ProjektDatei() const; // the fixture project's file

    // Press and release on main menu button i, as the mouse does.
    void MenuKlicken(int32_t i);
    // The window as it shows, written to build/tests/screens/<name>.png.
    QImage Bildschirmfoto(const QString &name);

private:
    QTemporaryDir mDir;
    QString mKommandozeile;
    std::unique_ptr<Norlu> mFenster;
};

// Writes the fixture project: 200 x 100 mm, an open path milled beside the
// line, a closed path with a pocket, a point path, an engraving text and a
// copies block of two copies. Leaves no project current.
void FixturProjektSchreiben(const QString &datei);
// Left click (press and release) in the middle of a control.
void KlickAuf(class QWidget *w);
