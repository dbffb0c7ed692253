#pragma once
// Scripted answers for the dialog seam. Tests queue answers; every dialog shown
// is recorded. A dialog with no queued answer takes the second (cancel) button,
// an empty file name or -1, so an unexpected dialog never blocks.

#include "platform/Dialoge.h"

#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QWidget>

class QMimeData;

// Hands a dragged item's enter and drop to a control, as Qt does for the
// widget under the pointer (a list's viewport, a spin box's line edit).
// True when the control took the drop.
bool ZiehenAblegen(QWidget *control, const QMimeData &daten);

struct GezeigteMeldung
{
    QString Titel, Text, Aktion, Zweiter;
};

class ScriptDialoge : public DialogSeam
{
public:
    ScriptDialoge();
    ~ScriptDialoge() override;
    static ScriptDialoge *Aktiv(); // the instance installed by the test main

    QQueue<bool> MeldungAntworten;
    QQueue<QStringList> DateiAntworten; // open dialogs
    QQueue<QString> SpeichernAntworten;
    QQueue<QString> OrdnerAntworten;
    QQueue<int> MenuAntworten; // PopupMenu: the index; MenuWahl: the tag

    QList<GezeigteMeldung> Meldungen;
    // Every file and folder dialog: kind ("Oeffnen", "Speichern", "Ordner"),
    // title, folder or suggested file, filter.
    QList<QStringList> DateiDialoge;
    QList<QStringList> Menus; // every menu's entry texts, submenus flattened in order
    QList<std::vector<MenuEintrag>> MenuBaeume; // the menus of MenuWahl as built
    QStringList Dokumente; // documents opened
    bool DokumentOeffnenGelingt = true;
    QStringList Gezogen; // texts dragged
    QQueue<QPointer<QWidget>> ZiehZiele; // where each drag is let go; none queued: nowhere
    QQueue<int32_t> AltWkzAntworten; // none queued keeps the import's first tool
    QStringList AltWkzListen;

    void Leeren();

    bool Meldung(const QString &titel, const QString &text, const QString &aktion,
                 const QString &zweiter) override;
    QStringList DateienOeffnen(const QString &titel, const QString &ordner, const QString &filter,
                               bool mehrere) override;
    QString DateiSpeichern(const QString &titel, const QString &vorschlag, const QString &filter) override;
    QString OrdnerWaehlen(const QString &titel, const QString &ordner) override;
    int PopupMenu(const QStringList &eintraege, const QPoint &pos) override;
    int32_t MenuWahl(const std::vector<MenuEintrag> &eintraege, const QPoint &pos) override;
    bool DokumentOeffnen(const QString &pfad) override;
    void TextZiehen(QWidget *quelle, const QString &text) override;
    int32_t AltWkz(const QString &liste) override;
};
