#pragma once
// The one seam for every modal dialog of the program: message boxes, file and
// folder dialogs and pop-up menus. The product uses Qt's dialogs; tests install
// a scripted implementation so no test ever blocks on a real modal dialog.

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QWidget;

// An entry of a pop-up menu built at run time. A text "-" is a separator; an
// entry with children is a submenu and cannot be chosen itself.
struct MenuEintrag
{
    QString Text;
    int32_t Tag = -1;
    bool Haken = false;   // shown with a check mark
    bool Gesperrt = false; // shown, cannot be chosen
    std::vector<MenuEintrag> Unter;
};

class DialogSeam
{
public:
    virtual ~DialogSeam() = default;
    // A modal message with one or two buttons; true when the action button was chosen.
    virtual bool Meldung(const QString &titel, const QString &text, const QString &aktion,
                         const QString &zweiter) = 0;
    // Open dialog; filter in Qt form ("Norlu-Projekt (*.Norlu)"). Empty list when cancelled.
    virtual QStringList DateienOeffnen(const QString &titel, const QString &ordner,
                                       const QString &filter, bool mehrere) = 0;
    // Save dialog; empty when cancelled.
    virtual QString DateiSpeichern(const QString &titel, const QString &vorschlag,
                                   const QString &filter) = 0;
    // Folder dialog; empty when cancelled.
    virtual QString OrdnerWaehlen(const QString &titel, const QString &ordner) = 0;
    // Pop-up menu at a screen position; the chosen entry's index, or -1. An entry
    // "-" is a separator.
    virtual int PopupMenu(const QStringList &eintraege, const QPoint &pos) = 0;
    // The same with check marks, disabled entries and submenus; the chosen
    // entry's tag, or -1 when the menu was dismissed.
    virtual int32_t MenuWahl(const std::vector<MenuEintrag> &eintraege, const QPoint &pos) = 0;
    // Opens a document with the application the desktop associates with it;
    // false when that failed. Does not wait for the application.
    virtual bool DokumentOeffnen(const QString &pfad) = 0;
    // Drags a text from the control until the mouse button is let go; the
    // control under the pointer receives the drop if it takes text.
    virtual void TextZiehen(QWidget *quelle, const QString &text) = 0;
    // The alternative-tool question of an import: liste holds tool numbers
    // separated by ";", the first the tool the import chose. 0 keeps it; any
    // other answer is the number of the alternative chosen.
    virtual int32_t AltWkz(const QString &liste) = 0;
};

// The dialogs in use; never null (Qt's dialogs until someone installs another).
DialogSeam &Dialoge();
// Installs a replacement (tests); null restores Qt's dialogs. Returns the previous one.
DialogSeam *DialogeSetzen(DialogSeam *seam);

// The parent window of modal dialogs (the main window once it exists).
inline QWidget *DialogEltern = nullptr;

// A closed dialog or menu off the screen and the window under it painted
// afresh, before what follows: often a wait that runs no event loop.
void DialogWegraeumen(QWidget *dialog);
