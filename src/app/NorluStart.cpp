// The start-up sequence of the main window: folders, fonts, panels, settings,
// machine, driver, tools, the command line and the last project.

#include "app/Norlu.h"

#include "app/Container_Menu.h"
#include "app/MenuPanels.h"
#include "app/PanelSeiten.h"
#include "app/Pfade.h"
#include "app/Start.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlSchrift.h"
#include "common/Protokoll.h"
#include "common/Sprache.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Vorschau.h"
#include "machine/MaschZustand.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjDatenAnbinden.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/WkzDatenAnbinden.h"
#include "panels/copies/Container_Nutzen.h"
#include "panels/files/Container_Datei.h"
#include "platform/KoopThread.h"
#include "storage/DatenDicts.h"
#include "storage/DictDatei.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"
#include "storage/FontLaden.h"
#include "storage/Geaendert.h"
#include "storage/MaschDateien.h"
#include "storage/PrjDatei.h"
#include "storage/VersionDatei.h"
#include "toolpath/EckPunkt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

// Builds the version label from the three version numbers, with a trailing space before the
// platform tag: version 2, 1, 0 on Windows gives "V 2.1.0 Win".
QString VersionText()
{
#if defined(Q_OS_WIN)
    const QString plattform = "Win";
#elif defined(Q_OS_MACOS)
    const QString plattform = "Mac";
#else
    const QString plattform = "Linux";
#endif
    return QString("V %1.%2.%3 ").arg(VersionMajor).arg(VersionMinor).arg(VersionBug) + plattform;
}

// Only states 1 (minimized) and 2 (maximized) are kept; anything else becomes 0. Width is clamped
// to the minimum up to 4000 and height to the minimum up to 2500, so the minimum must not exceed
// those bounds.
FensterPlatz FensterPlatzieren(EinstStruct &einst, int32_t bildschirme, QSize bildschirm, QSize minimum)
{
    FensterPlatz p;
    p.Zustand = einst.Win == 1 || einst.Win == 2 ? einst.Win : 0;
    p.Rechteck = QRect(einst.WiL, einst.WiT, std::clamp(einst.WiW, minimum.width(), 4000),
                       std::clamp(einst.WiH, minimum.height(), 2500));
    // With several screens a stored corner may well lie beyond the first one.
    if (bildschirme == 1
        && (einst.WiL > bildschirm.width() - 50 || einst.WiT > bildschirm.height() - 300)) {
        einst.Win = 0;
        einst.WiL = 50;
        einst.WiT = 50;
        einst.WiW = minimum.width();
        einst.WiH = minimum.height();
        p.Zustand = 0;
        p.Rechteck = QRect(50, 50, minimum.width(), minimum.height());
        p.Korrigiert = true;
    }
    return p;
}

// Only the text after the first "VonNorlu" is read, matched in any case. It is split at quote
// marks, and the path is the second quoted string.
bool KommandozeilenProjekt(const QString &zeile, QString &ordner, QString &name)
{
    static const QString Marke = QStringLiteral("VonNorlu");
    QString text = zeile;
    const qsizetype m = text.indexOf(Marke, 0, Qt::CaseInsensitive);
    if (m >= 0)
        text = text.mid(m + Marke.size());
    const QStringList teile = text.split(u'"');
    // At least four quote marks are needed: x "a" "C:\P\teil.prj" splits into five pieces, giving
    // the name teil.prj and the folder C:\P\.
    if (teile.size() < 5)
        return false;
    const QString pfad = teile[3];
    // With no separator, p is -1: the whole path becomes the name and the folder stays empty. A
    // path ending in a separator leaves the name empty and returns false.
    const qsizetype p = std::max(pfad.lastIndexOf(u'\\'), pfad.lastIndexOf(u'/'));
    name = pfad.mid(p + 1);
    ordner = pfad.left(p + 1);
    return !name.isEmpty();
}

// Logs the line, and on success hands the folder and name to the file panel. The closing "---" is
// written in every case.
void Norlu::KommandozeileLesen(const QString &zeile)
{
    ProtokollZeile("Command : " + zeile);
    QString ordner, name;
    if (KommandozeilenProjekt(zeile, ordner, name)) {
        ProtokollZeile(ordner);
        ProtokollZeile(name);
        if (ContDatei)
            ContDatei->DateiEinsort(ordner, name, false);
    }
    ProtokollZeile("---");
}

// The order matters: paths before logging, and panels before settings. Settings come before
// MaschErmitteln and the window placement, both of which read Einst. DatenInit runs once the
// window is shown.
void Norlu::Event_Opening(const NorluStart &start)
{
    mLabVersion->setText(VersionText());
    HauptFensterRect = QRect();
    StartGlobaleSetzen();
    AktFkt = 0;
    EckeInnenZugabe = 100;
    StdSchrift = StdSchrift2 = "Arial";
    StdSchriftGroesse = StdSchriftGroesse2 = 12;
    PfadeSetzen(start.ProgOrdner);
    PfadImport = PfadPrj;
    PfadProjekt = PfadPrj;
    ProtokollZeile("Start");
    ProtokollZeile(Laufwerk);
    ProtokollZeile(PfadEltern);
    StartFontsLaden();
    InitContClassCol();
    DictEinst.Clear();
    EinstellungenLaden();
    SprachTexteSetzen();
    MaschErmitteln();

    // With no screens, the count of 0 skips the off-screen check, so the invalid size is never
    // used.
    const QList<QScreen *> schirme = QGuiApplication::screens();
    const QSize erster = schirme.isEmpty() ? QSize() : schirme.first()->size();
    const FensterPlatz platz = FensterPlatzieren(Einst, static_cast<int32_t>(schirme.size()), erster,
                                                 minimumSize());
    setGeometry(platz.Rechteck);
    if (platz.Korrigiert)
        EinstGeaendert(true);
    ContMenu->Button1()->setVisible(false);
    ContMenu->Button2()->setVisible(false);
    if (platz.Zustand == 1)
        showMinimized();
    else if (platz.Zustand == 2)
        showMaximized();
    else
        show();
    ContainerSchriftSetzen(this);
    KoopThreadsPoll();
    DatenInit();
    SpracheEinstellen();

    // The two delayed calls, bound to this window: they die with it.
    QTimer::singleShot(2000, this, [] {
        if (MenuPanels.TreiberInit) {
            MenuPanels.TreiberInit();
            return;
        }
        TreiberVerbinden();
        if (AktPrj)
            AktPrj->TesteProjekt();
    });
    QTimer::singleShot(4000, this, [] { VersionPruefen(VersionMajor, VersionMinor, VersionBug); });

    KommandozeileLesen(start.Kommandozeile);
    // A project filed from the command line is in the list before PrjLaden runs.
    PrjLaden();
    ZeichnenFrei = true;
    VorschauZeichnen();
    ContMenu->SetIndexButMenu(0);
    FokusLoeschen();
}

void Norlu::DatenInit()
{
    // The first row is selected only if the file list has rows, and the main menu is enabled only
    // then.
    const bool zeilen = ContDatei && ContDatei->ZeilenAnzahl() > 0;
    if (zeilen)
        ContDatei->ZeileWaehlen(0);
    ContMenu->SetHauptMenuEnable(zeilen);
    ButZurueck->SetEnabled(false);
    if (ContZeich)
        ContZeich->Resized();
    if (ContNutzen)
        ContNutzen->Resized();
    PanelsZentrieren();
    // The machine is loaded before its driver is created, and the driver before the tools are
    // loaded.
    MaschLaden(Einst.LMN);
    DrvErstellen();
    WkzLaden();
    WkzKorLaden();
    if (AktMasch)
        AktMasch->DatenAnzeigen();
    UiRuf(MenuPanels.MaschWahlDatenAnzeigen);
    ContMenu->SpezFktButAnzeigen(true);
    if (ContDatei)
        ContDatei->DatenAnzeigen();
    UiRuf(PanelSeiten.SetIndexBearbMenu, 0);
    // Set last, so Event_Resized stores nothing while start-up is incomplete.
    DatenInitFertig = true;
}

void Norlu::MaschErmitteln()
{
    for (int32_t i = 0; i < 5; ++i) {
        MaschVorhanden[static_cast<size_t>(i)] = DateiVorhanden(MaschDateiName(i));
        KoopThreadsPoll();
    }
    // A stored LMN of 7 clamps to 4 and differs from the stored value, so a new choice is made.
    // The first existing machine file is taken, or 0 if none exists, and the settings are marked
    // changed.
    const int32_t lmn = std::clamp(Einst.LMN, 0, 4);
    if (MaschVorhanden[static_cast<size_t>(lmn)] && lmn == Einst.LMN)
        return;
    Einst.LMN = 0;
    EinstGeaendert(true);
    for (int32_t i = 0; i < 5; ++i) {
        if (MaschVorhanden[static_cast<size_t>(i)]) {
            Einst.LMN = i;
            break;
        }
    }
}
