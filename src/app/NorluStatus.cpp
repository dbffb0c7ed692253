// The status bar's buttons: back (undo), errors with their navigation, the
// path browser and the machine button; the page change; and the hooks through
// which the rest of the program reaches the main window.

#include "app/Norlu.h"

#include "app/Container_Menu.h"
#include "app/MenuPanels.h"
#include "app/PanelSeiten.h"
#include "app/Start.h"
#include "app/UnbehandelterFehler.h"
#include "checks/PruefPanels.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/ProjektZeichnung.h"
#include "import/FarbTab.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/run/Container_Fraesen.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzenBogen.h"
#include "model/project/PrjDatenAnbinden.h"
#include "model/project/PrjPanels.h"
#include "model/tools/WkzDatenAnbinden.h"
#include "panels/files/Container_Datei.h"
#include "panels/generators/ClassGitarrenhals.h"
#include "panels/generators/ClassMensur.h"
#include "platform/Dialoge.h"
#include "storage/PrjDaten.h"
#include "storage/Einstellungen.h"
#include "storage/Geaendert.h"
#include "storage/PrjDatei.h"
#include "storage/Zurueck.h"

#include <QCursor>
#include <QLabel>
#include <QStackedWidget>

namespace {

// A job is running, from its start to its end, tool changes and the wait for
// the operator's start included: a page change now would stop its thread
// mid-job, and a restore would replace the project it mills.
bool JobLaeuft()
{
    // Either condition alone counts as a running job; while the milling container does not exist,
    // only MaschBeschaeftigt decides.
    return MaschBeschaeftigt || (ContFraesen && ContFraesen->LaufAktiv());
}

} // namespace

// Fills the hook globals through which model, checks and machine code reach the menu and this
// window. Hooks that go through ContMenu test it on every call, so they can be installed before
// the menu exists and do nothing while it is absent.
void Norlu::HakenInstallieren()
{
    StartHakenSetzen();
    WkzDatenAnbinden();
    PrjDatenAnbinden();
    NutzenAnbinden();
    MensurAnbinden();
    GitHalsAnbinden();
    FarbTabAnbinden();
    PfadZeichnenAnmelden();
    PrjPanels.ZeichnungAktualisieren = ZeichnungAktualisieren;
    PrjPanels.ZoomProjekt = ZoomProjekt;
    PrjPanels.SpezFktButAnzeigen = [](bool e) {
        if (ContMenu)
            ContMenu->SpezFktButAnzeigen(e);
    };
    ButSpeichernEnabled = [](bool an) {
        if (ContMenu)
            ContMenu->ButSpeichern->SetEnabled(an);
    };
    MaschUI.HauptMenuEnable = [](bool an) {
        if (ContMenu)
            ContMenu->SetHauptMenuEnable(an);
    };
    // -1 while the menu is absent, the same value SeiteLesen gives for a missing panel.
    MaschUI.IndexButMenu = [] { return ContMenu ? ContMenu->IndexButMenu() : -1; };
    FehlerMaschAllesAus = MaschAllesAus;
    PruefungAnmelden();
    PruefPanels.ButMenuFraesen = [](bool an) {
        if (ContMenu)
            ContMenu->ButMenu[3]->SetEnabled(an);
    };

    // The window's own: each does nothing once the window is gone.
    QPointer<Norlu> ich(this);
    PrjPanels.PfadNrAnzeigen = [ich](int32_t nr, bool aktuell) {
        if (ich)
            ich->PfadNrAnzeigen(nr, aktuell);
    };
    PrjPanels.PrjWerteAnzeigen = PrjWerteAnzeigen;
    // The run asks again at its start and its end.
    ButZurueckEnabled = [ich](bool an) {
        // A request to enable is turned into disabled while a job runs, so the call made at the
        // job's end is what turns the button back on.
        if (ich)
            ich->ButZurueck->SetEnabled(an && !JobLaeuft());
    };
    // An empty rectangle once the window is gone.
    HauptFensterGrenzen = [ich] { return ich ? ich->geometry() : QRect(); };
    MaschUI.ButMaschOkFarbe = [ich](uint32_t farbe) {
        if (!ich)
            return;
        ich->ButMaschOk->SetBackgroundColor(farbe);
        ich->CButMaschOk()->Refresh();
    };
    MaschUI.ButMaschOkEnabled = [ich](bool an) {
        if (!ich)
            return;
        ich->ButMaschOk->SetEnabled(an);
        ich->CButMaschOk()->Refresh();
    };
    PruefPanels.ButFehler = [ich](bool an, uint32_t farbe) {
        if (!ich)
            return;
        ich->ButFehler->SetEnabled(an);
        ich->ButFehler->SetBackgroundColor(farbe);
    };
    MaschUI.BalkenInit = [ich](int32_t m) {
        if (ich)
            ich->BalkenInit(m);
    };
    MaschUI.BalkenValue = [ich](int32_t v) {
        if (ich)
            ich->BalkenValue(v);
    };
    // 0 once the window is gone.
    MaschUI.StatusLeisteTop = [ich] { return ich ? ich->CanvStatusLeiste()->y() : 0; };
}

// Runs on a page change. LetztMenu still holds the page being left: leaving the file page (0) with
// a row below the first selected sorts the chosen project into the list, selects row 0 and
// redraws. Entering the file page selects row 0 and gives the list the focus.
void Norlu::PageMenu_PanelChanged()
{
    AktFkt = 0;
    if (LetztMenu == 0 && ContDatei) {
        if (ContDatei->GewaehlteZeilenNr() >= 1) {
            QString ordner = PrjOrdnerGewaehlt();
            QString name = PrjNameGewaehlt();
            ContDatei->DateiEinsort(ordner, name, false);
            ContDatei->ZeileWaehlen(0);
        }
        ZeichnungAktualisieren();
    }
    // Updated only after the leave step, because that step reads the old value.
    LetztMenu = mPageMenu->currentIndex();
    if (LetztMenu == 0 && ContDatei) {
        ContDatei->ZeileWaehlen(0);
        ContDatei->ListeFokus();
    }
}

// The browse buttons work only on menu page 1 while the number is shown. The first is off at path
// 0, the second at the last path. The label turns red when the number is not the current one.
void Norlu::PfadNrAnzeigen(int32_t nr, bool zeigen)
{
    if (!AktPrj)
        return;
    const bool bearb = ContMenu && ContMenu->IndexButMenu() == 1;
    ButPfadBlaettern[0]->SetEnabled(zeigen && bearb && nr != 0);
    ButPfadBlaettern[1]->SetEnabled(zeigen && bearb && nr != AktPrj->LastPfad());
    // Four blanks before the 1-based number, cut to at most six characters from the right: nr 0
    // gives "    1", nr 122 gives "   123". The 64-bit sum cannot overflow at the Int32 limit.
    const QString nummer = (QString(4, u' ') + QString::number(static_cast<int64_t>(nr) + 1)).right(6);
    mLabPfadNr->setText(SprachText("Pfad", "Path") + nummer + " / " + QString::number(AktPrj->LastPfad() + 1));
    mLabPfadNr->setStyleSheet(zeigen ? "color: black;" : "color: #F81818;");
    mLabPfadNr->setVisible(true);
}

void Norlu::PfadBlaetternSperren()
{
    ButPfadBlaettern[0]->SetEnabled(false);
    ButPfadBlaettern[1]->SetEnabled(false);
}

// Steps to the previous path (index 0) or the next one. If that path lies in a group other than
// the current one, the group is picked and the menu page and edit tab are switched to suit its
// kind. Then the project is tested and its data and the drawing are shown.
void Norlu::CButPfadBlaettern_MouseUp(int32_t index)
{
    if (!AktPrj || !AktPfad || !ContMenu || JobLaeuft())
        return;
    const int32_t schritt = index == 0 ? -1 : 1;
    int32_t seite = ContMenu->IndexButMenu();
    int32_t reiter = SeiteLesen(PanelSeiten.IndexBearbMenu);
    const int64_t ziel = static_cast<int64_t>(AktPfad->PfadNr) + schritt;
    // The buttons' enabled states keep the step inside the list; a list
    // changed since then must not be read beyond its ends.
    if (ziel < 0 || ziel > AktPrj->LastPfad() || !AktPrj->ClsPfad[static_cast<size_t>(ziel)])
        return;
    AktPfad = AktPrj->ClsPfad[static_cast<size_t>(ziel)];
    // Compared with the current group, not with the group this browser went
    // into last: that one outlives a project load or a group picked elsewhere.
    const int32_t grp = AktPfad->GrpNr;
    if (!AktGrp || grp != AktGrp->GrpNr) {
        if (grp >= 0 && grp <= AktPrj->LastGrp() && AktPrj->ClsGrp[static_cast<size_t>(grp)]) {
            AktGrp = AktPrj->ClsGrp[static_cast<size_t>(grp)];
            AktGrp->DatenAnzeigen(true);
        }
        // IstSpezFkt picks the page. 0 gives page 1 with tab 1; 1 and 2 give page 8; 3 gives page
        // 9; 4 gives page 1 with tab 3. Any other value keeps the page and tab read above.
        switch (AktPfad->IstSpezFkt) {
        case 0:
            seite = 1;
            reiter = 1;
            break;
        case 1:
        case 2:
            seite = 8;
            break;
        case 3:
            seite = 9;
            break;
        case 4:
            seite = 1;
            reiter = 3;
            break;
        default:
            break;
        }
        // Each one is set only when it differs, so a page already shown is not set again.
        if (seite != ContMenu->IndexButMenu())
            ContMenu->SetIndexButMenu(seite);
        if (reiter != SeiteLesen(PanelSeiten.IndexBearbMenu))
            UiRuf(PanelSeiten.SetIndexBearbMenu, reiter);
    }
    AktPrj->TesteProjekt();
    AktPfadDatenAnzeigen(true);
    ZeichnungAktualisieren();
    FokusLoeschen();
}

// Nothing happens while a job runs or when ZurueckHolen reports that it restored nothing.
void Norlu::CButZurueck_MouseUp()
{
    if (JobLaeuft() || !ZurueckHolen())
        return;
    // The milling page's tool ranges and move lists were made for the project
    // object it was entered with: a job started from them would mill nothing.
    if (ContMenu && ContMenu->IndexButMenu() == 3)
        UiRuf(MenuPanels.FraesenVorbereiten);
    ZeichnungAktualisieren();
}

// Each FehlerListe entry is "codes<TAB>text". The menu shows the text and returns the entry's
// index. An entry without a tab, or with empty text, becomes a separator "-" with id -1, which
// cannot be chosen.
void Norlu::CButFehler_MouseUp()
{
    std::vector<MenuEintrag> eintraege;
    for (int32_t i = 0; i < FehlerListe.size(); ++i) {
        const QString &e = FehlerListe[i];
        const qsizetype tab = e.indexOf(u'\t');
        const QString text = tab >= 0 ? e.mid(tab + 1) : QString();
        eintraege.push_back(text.isEmpty() ? MenuEintrag{"-", -1, false, false, {}} : MenuEintrag{text, i, false, false, {}});
    }
    const int32_t wahl = Dialoge().MenuWahl(eintraege, QCursor::pos());
    // -1 (nothing chosen) is ignored, and so is an index past a list that has shrunk since the
    // menu opened.
    if (wahl < 0 || wahl >= FehlerListe.size())
        return;
    const QString &e = FehlerListe[wahl];
    // The codes are the text before the tab. Without a tab, indexOf gives -1, which is clamped to
    // 0, so the codes are empty and nothing moves.
    FehlerNavigieren(e.left(std::max<qsizetype>(e.indexOf(u'\t'), 0)));
}

// The codes take the form "pages,objects", each a blank-separated list of a letter plus a number.
// "H1 B1 P0,G2 P7" sets main menu 1, edit tab 1 and path menu 0, then picks group 2 and path 7.
// Letters are case-insensitive, and tokens are applied in the order written.
void Norlu::FehlerNavigieren(const QString &codes)
{
    if (JobLaeuft() || !ContMenu)
        return;
    const qsizetype komma = codes.indexOf(u',');
    const QString seiten = komma >= 0 ? codes.left(komma) : codes;
    const QString objekte = komma >= 0 ? codes.mid(komma + 1) : QString();
    auto zerlegen = [](const QString &teil, auto &&tun) {
        for (const QString &t : teil.split(u' ', Qt::SkipEmptyParts)) {
            bool ok = false;
            // A bare letter such as "H3 M" or a non-numeric rest fails toInt, and that token is
            // skipped.
            const int32_t n = t.mid(1).toInt(&ok);
            if (ok)
                tun(t.at(0).toUpper().toLatin1(), n);
        }
    };
    zerlegen(seiten, [](char c, int32_t n) {
        switch (c) {
        case 'H':
            // ContMenu was checked above; the lambda cannot run without it.
            ContMenu->SetIndexButMenu(n);
            break;
        case 'B':
            UiRuf(PanelSeiten.SetIndexBearbMenu, n);
            break;
        case 'P':
            UiRuf(PanelSeiten.SetIndexPfadMenu, n);
            break;
        case 'T':
            UiRuf(PanelSeiten.SetIndexButTextMenu, n);
            break;
        case 'N':
            UiRuf(PanelSeiten.SetIndexButNutzenMenu, n);
            break;
        case 'W':
            UiRuf(PanelSeiten.SetIndexButWkzMenu, n);
            break;
        case 'M':
            UiRuf(PanelSeiten.SetIndexButMaschMenu, n);
            break;
        default:
            break;
        }
    });
    bool gewaehlt = false;
    zerlegen(objekte, [&gewaehlt](char c, int32_t n) {
        if (!AktPrj)
            return;
        // Indices outside the project's lists, or with empty slots, are skipped quietly.
        if (c == 'G' && n >= 0 && n <= AktPrj->LastGrp() && AktPrj->ClsGrp[static_cast<size_t>(n)]) {
            AktGrp = AktPrj->ClsGrp[static_cast<size_t>(n)];
            AktGrp->DatenAnzeigen(true);
            gewaehlt = true;
        } else if (c == 'P' && n >= 0 && n <= AktPrj->LastPfad() && AktPrj->ClsPfad[static_cast<size_t>(n)]) {
            AktPfad = AktPrj->ClsPfad[static_cast<size_t>(n)];
            AktPrj->TesteProjekt();
            AktPfadDatenAnzeigen(true);
            gewaehlt = true;
        }
    });
    // Redrawn once after all picks, and only if one of them took effect.
    if (gewaehlt)
        ZeichnungAktualisieren();
}

// Does nothing without a driver object. After connecting, the project is checked again.
void Norlu::CButMaschOk_MouseUp()
{
    if (!Drv)
        return;
    TreiberVerbinden();
    if (AktPrj)
        AktPrj->TesteProjekt();
}
