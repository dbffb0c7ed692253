// The objects that live for the whole run: tools, the empty project, the
// dictionaries, the drawing views and every panel in its page; and the
// passes over all panels (captions, centring, sizing).
//
// Adding a panel: each panel has a marked place below, in the order of
// creation. There it is created on its page (Seite(n), or a page panel of its
// owner), placed, and its HakenInstallieren() is called; its include goes to
// its marked line at the top. Its captions are set in SpracheEinstellen's
// marked place, its centring in PanelsZentrieren's. Code elsewhere tests the
// panel's global before it reaches the panel.

#include "app/Norlu.h"

#include "app/Container_Menu.h"
#include "app/PageMenu.h"
#include "app/PanelSeiten.h"
#include "common/ClassCanvas.h"
#include "common/ClassSkizze.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "common/ContainerZentrieren.h"
#include "common/Sprache.h"
#include "common/UiRuf.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/ProjektZeichnung.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "storage/DatenDicts.h"

// Panels, one include line each (later panels: replace your marker line).
#include "panels/files/Container_Datei.h"

#include "panels/edit/Container_Bearb.h"
#include "panels/edit/Container_Daten.h"
#include "panels/edit/Container_Grafik.h"
#include "panels/edit/Container_PfadMenu.h"
#include "panels/edit/Container_Projekt.h"

// include: contour, copy, sorting, group panels
#include "panels/edit/Container_Gruppe.h"
#include "panels/edit/Container_Kontur.h"
#include "panels/edit/Container_Kopieren.h"
#include "panels/edit/Container_Sortieren.h"

#include "panels/text/Container_Text.h"
#include "panels/text/Container_TextDaten.h"
#include "panels/text/Container_TextWkz.h"

#include "panels/edit/Container_Import.h"

#include "panels/copies/Container_NutzEinteil.h"
#include "panels/copies/Container_NutzNullp.h"
#include "panels/copies/Container_NutzReihenf.h"
#include "panels/copies/Container_Nutzen.h"

#include "machine/run/Container_Fraesen.h"

#include "panels/milling/Container_FrsAuswahl.h"
#include "panels/milling/Container_FrsMenu.h"
#include "panels/milling/Container_FrsNullp.h"
#include "panels/milling/Container_FrsPosit.h"
#include "panels/milling/Container_FrsWkz.h"

#include "panels/tools/Container_Werkz.h"
#include "panels/tools/Container_WkzDaten.h"
#include "panels/tools/Container_WkzMagazin.h"

// include: machine panel and teach-in panel, machine pages
#include "panels/machine/Container_MasDat.h"
#include "panels/machine/Container_MaschEA.h"
#include "panels/machine/Container_MaschFrsMot.h"
#include "panels/machine/Container_MaschPosit.h"
#include "panels/machine/Container_MaschWahl.h"
#include "panels/machine/Container_Maschine.h"
#include "panels/machine/Container_TeachIn.h"

// include: fret-scale and guitar-neck panels
#include "panels/generators/Container_Gitarrenhals.h"
#include "panels/generators/Container_Mensur.h"

#include "help/HilfeZiele.h"
#include "help/MsgHelp.h"

#include <QStackedWidget>

QWidget *Norlu::Seite(int32_t n) const
{
    return mPageMenu->widget(n);
}

void Norlu::InitContClassCol()
{
    WkzListe = WkzListeNeu();
    AktPrj = std::make_shared<ClassPrj>();
    AktPfad = std::make_shared<ClassPfad>();
    AktGrp = std::make_shared<ClassGruppe>();
    AktText = std::make_shared<ClassText>();
    WkzWechsler = std::make_shared<ClassWkzWechsler>();
    SkizzeErzeugen();
    DictMasch.Clear();
    DictWkzKor.Clear();
    DictWkz.Clear();
    DictPrj.Clear();
    for (Dict &d : UndoDicts)
        d.Clear();
    IconsZeichnen();
    HakenInstallieren();

    // The views first, so that each panel binds its canvas to its view as it
    // is created; the first current view belongs to no canvas.
    for (auto &z : mZeich)
        z = std::make_unique<ClassZeich>();
    AktZeich = mZeich[0].get();
    ZeichBearb = mZeich[1].get();
    ZeichNutzen = mZeich[2].get();
    ZeichVorschau = mZeich[3].get();
    ZeichFrsTeil = mZeich[4].get();
    ZeichFrsNutzen = mZeich[5].get();
    ZeichFrsTeach = mZeich[6].get();
    ZeichGhQuer = mZeich[7].get();
    ZeichGhNormal = mZeich[8].get();
    ZeichMensur = mZeich[9].get();

    // Teach-in panel (Container_TeachIn): created here, placed by the page switch.
    ContTeachIn = new Container_TeachIn(this);
    ContTeachIn->hide();
    ContTeachIn->Event_Opening();
    Container_TeachIn::HakenInstallieren();

    ContMenu = new Container_Menu(this);
    ContMenu->move(0, 0);
    ContMenu->resize(width(), ContMenu->height());

    // Page 0: file panel (Container_Datei) at 0, 0.
    ContDatei = new Container_Datei(Seite(0));
    ContDatei->move(0, 0);
    ContDatei->HakenInstallieren();

    // Page 1: drawing panel (Container_Zeich) at 128, 0, beside the edit menu.
    ContZeich = new Container_Zeich(Seite(1));
    ContZeich->move(128, 0);
    CanvZeichRef = ContZeich->CanvZeich();
    ZeichBearb->Canvas = ContZeich->CanvZeich();

    // Page 1: edit menu (Container_Bearb) at 0, 0, with its page panels PageBearb and PagePfad.
    ContBearb = new Container_Bearb(Seite(1));
    ContBearb->move(0, 0);
    ContBearb->HakenInstallieren();

    // Page 8: fret-scale panel (Container_Mensur) at 0, 0; CanvBrett -> ZeichMensur.
    ContMensur = new Container_Mensur(Seite(8));
    ContMensur->move(0, 0);
    ZeichMensur->Canvas = ContMensur->CanvBrett();
    ContMensur->HakenInstallieren();
    ContMensur->Event_Opening();

    // Page 9: guitar-neck panel (Container_Gitarrenhals) at 0, 0; CanvQuerschnitt -> ZeichGhQuer, CanvNormal -> ZeichGhNormal.
    ContGitarrenhals = new Container_Gitarrenhals(Seite(9));
    ContGitarrenhals->move(0, 0);
    ZeichGhQuer->Canvas = ContGitarrenhals->CanvQuerschnitt();
    ZeichGhNormal->Canvas = ContGitarrenhals->CanvNormal();
    ContGitarrenhals->HakenInstallieren();
    ContGitarrenhals->Event_Opening();

    // Page 4: tool panel (Container_Werkz) at 0, 0, with its page panel PageWkz.
    ContWerkz = new Container_Werkz(Seite(4));
    ContWerkz->move(0, 0);
    ContWerkz->HakenInstallieren();

    // PageWkz 0: tool data (Container_WkzDaten) at 0, 0.
    ContWkzDaten = new Container_WkzDaten(ContWerkz->PageWkz->widget(0));
    ContWkzDaten->move(0, 0);
    ContWkzDaten->HakenInstallieren();

    // PageWkz 1: tool magazine (Container_WkzMagazin) at 0, 0.
    ContWkzMagazin = new Container_WkzMagazin(ContWerkz->PageWkz->widget(1));
    ContWkzMagazin->move(0, 0);
    ContWkzMagazin->HakenInstallieren();

    // Page 5: machine panel (Container_Maschine) at 0, 0; it places its machine pages itself.
    ContMaschine = new Container_Maschine(Seite(5));
    ContMaschine->move(0, 0);
    ContMaschine->HakenInstallieren();
    ContMaschine->Event_Opening();

    // Page 3: milling panel (Container_Fraesen) at 0, 0, with PageFrsMenu; CanvTeil, CanvNutz, CanvTeach -> ZeichFrsTeil, ZeichFrsNutzen, ZeichFrsTeach.
    ContFraesen = new Container_Fraesen(Seite(3));
    ContFraesen->move(0, 0);
    ZeichFrsTeil->Canvas = ContFraesen->CanvTeil;
    ZeichFrsNutzen->Canvas = ContFraesen->CanvNutz;
    ZeichFrsTeach->Canvas = ContFraesen->CanvTeach;
    ContFraesen->HakenInstallieren();
    ContFraesen->Event_Opening();

    // PageFrsMenu 0..4: Container_FrsMenu, Container_FrsWkz, Container_FrsNullp, Container_FrsPosit, Container_FrsAuswahl at 0, 0.
    ContFrsMenu = new Container_FrsMenu(ContFraesen->FrsMenuSeite(0));
    ContFrsMenu->move(0, 0);
    ContFrsMenu->HakenInstallieren();
    ContFrsMenu->Event_Opening();
    ContFrsWkz = new Container_FrsWkz(ContFraesen->FrsMenuSeite(1));
    ContFrsWkz->move(0, 0);
    ContFrsWkz->HakenInstallieren();
    ContFrsWkz->Event_Opening();
    ContFrsNullp = new Container_FrsNullp(ContFraesen->FrsMenuSeite(2));
    ContFrsNullp->move(0, 0);
    ContFrsNullp->HakenInstallieren();
    ContFrsNullp->Event_Opening();
    ContFrsPosit = new Container_FrsPosit(ContFraesen->FrsMenuSeite(3));
    ContFrsPosit->move(0, 0);
    ContFrsPosit->HakenInstallieren();
    ContFrsPosit->Event_Opening();
    ContFrsAuswahl = new Container_FrsAuswahl(ContFraesen->FrsMenuSeite(4));
    ContFrsAuswahl->move(0, 0);
    ContFrsAuswahl->HakenInstallieren();
    ContFrsAuswahl->Event_Opening();

    // Page 2: copies panel (Container_Nutzen) at 0, 0, with PageNutzen; CanvGesMat -> ZeichNutzen.
    ContNutzen = new Container_Nutzen(Seite(2));
    ContNutzen->move(0, 0);
    ZeichNutzen->Canvas = ContNutzen->CanvGesMat();

    // PageNutzen 0..2: Container_NutzEinteil, Container_NutzReihenf, Container_NutzNullp at 0, 0.
    ContNutzEinteil = new Container_NutzEinteil(ContNutzen->PageNutzen()->widget(0));
    ContNutzReihenf = new Container_NutzReihenf(ContNutzen->PageNutzen()->widget(1));
    ContNutzNullp = new Container_NutzNullp(ContNutzen->PageNutzen()->widget(2));
    ContNutzen->HakenInstallieren();

    // PageBearb 0: project panel (Container_Projekt) at 0, 3.
    ContProjekt = new Container_Projekt(ContBearb->PageBearb()->widget(0));
    ContProjekt->move(0, 3);
    ContProjekt->HakenInstallieren();

    // PageBearb 2: group panel (Container_Gruppe) at 0, 0.
    ContGruppe = new Container_Gruppe(ContBearb->PageBearb()->widget(2));
    ContGruppe->move(0, 0);
    ContGruppe->HakenInstallieren();

    // PageBearb 3: text panel (Container_Text) at 0, 0, with PageText.
    ContText = new Container_Text(ContBearb->PageBearb()->widget(3));
    ContText->move(0, 0);

    // PageText 0 and 1: Container_TextDaten, Container_TextWkz at 0, 0.
    ContTextDaten = new Container_TextDaten(ContText->PageText()->widget(0));
    ContTextDaten->move(0, 0);
    ContTextWkz = new Container_TextWkz(ContText->PageText()->widget(1));
    ContTextWkz->move(0, 0);
    ContText->HakenInstallieren();
    ContTextWkz->HakenInstallieren();

    // PageBearb 6: copy panel (Container_Kopieren) at 0, 0.
    ContKopieren = new Container_Kopieren(ContBearb->PageBearb()->widget(6));
    ContKopieren->move(0, 0);
    ContKopieren->HakenInstallieren();

    // PageBearb 4: import colour panel (Container_Import) at 0, 0.
    ContImport = new Container_Import(ContBearb->PageBearb()->widget(4));
    ContImport->move(0, 0);
    ContImport->HakenInstallieren();

    // PagePfad 0: path data panel (Container_Daten) at 0, 0.
    ContDaten = new Container_Daten(ContBearb->PagePfad()->widget(0));
    ContDaten->move(0, 0);

    // PagePfad 1: contour panel (Container_Kontur) at 0, 0.
    ContKontur = new Container_Kontur(ContBearb->PagePfad()->widget(1));
    ContKontur->move(0, 0);
    ContKontur->HakenInstallieren();
    ContKontur->DatenAnzeigen();

    // PagePfad 2: graphics panel (Container_Grafik) at 0, 0.
    ContGrafik = new Container_Grafik(ContBearb->PagePfad()->widget(2));
    ContGrafik->move(0, 0);
    ContGrafik->HakenInstallieren();

    // PagePfad 3: sorting panel (Container_Sortieren) at 0, 0.
    ContSortieren = new Container_Sortieren(ContBearb->PagePfad()->widget(3));
    ContSortieren->move(0, 0);
    ContSortieren->HakenInstallieren();

    // PageBearb 1: path menu (Container_PfadMenu) at 0, 0.
    ContPfadMenu = new Container_PfadMenu(ContBearb->PageBearb()->widget(1));
    ContPfadMenu->move(0, 0);
    ContPfadMenu->HakenInstallieren();

    ZeichVorschau->Canvas = ContDatei->CanvVorschau();
    // The help icon can be dropped on every control of the panels made above.
    HilfeAnmelden(this);
}

void Norlu::SpracheEinstellen()
{
    ContMenu->SpracheEinstellen();

    if (ContBearb)
        ContBearb->SpracheEinstellen();

    if (ContDatei)
        ContDatei->SpracheEinstellen();

    // Captions: Container_Fraesen.
    if (ContFraesen)
        ContFraesen->SpracheEinstellen();

    // Captions: Container_Gitarrenhals.
    if (ContGitarrenhals)
        ContGitarrenhals->SpracheEinstellen();

    // Captions: Container_Maschine.
    if (ContMaschine)
        ContMaschine->SpracheEinstellen();

    // Captions: Container_MasDat.
    if (ContMasDat)
        ContMasDat->SpracheEinstellen();

    // Captions: Container_MaschEA.
    if (ContMaschEA)
        ContMaschEA->SpracheEinstellen();

    // Captions: Container_MaschPosit.
    if (ContMaschPosit)
        ContMaschPosit->SpracheEinstellen();

    // Captions: Container_MaschFrsMot.
    if (ContMaschFrsMot)
        ContMaschFrsMot->SpracheEinstellen();

    // Captions: Container_Mensur.
    if (ContMensur)
        ContMensur->SpracheEinstellen();

    if (ContNutzen)
        ContNutzen->SpracheEinstellen();

    if (ContProjekt)
        ContProjekt->SpracheEinstellen();

    // Captions: Container_Werkz.
    if (ContWerkz)
        ContWerkz->SpracheEinstellen();

    // Captions: Container_TeachIn.
    if (ContTeachIn)
        ContTeachIn->SpracheEinstellen();

    ButZurueck->SetCaption(SprachText(QString::fromUtf8("Zurück"), "Back"));
    ButFehler->SetCaption(SprachText("Fehler", "Error"));
    ButMaschOk->SetCaption(SprachText("Verbunden", "Connect"));

    MsgHelpFenster()->SpracheEinstellen();
}

void Norlu::PanelsZentrieren()
{
    if (ContDatei)
        ContainerZentrieren(ContDatei);

    // Centred: Container_Werkz.
    if (ContWerkz)
        ContainerZentrieren(ContWerkz);

    // Centred: Container_Maschine.
    if (ContMaschine)
        ContainerZentrieren(ContMaschine);

    // Centred: Container_Mensur.
    if (ContMensur)
        ContainerZentrieren(ContMensur);

    // Centred: Container_Gitarrenhals.
    if (ContGitarrenhals)
        ContainerZentrieren(ContGitarrenhals);
}

// After a resize, with a project: the copies panel, the drawing and the milling panel follow.
void Norlu::PanelsAnpassen()
{
    UiRuf(PrjPanels.NutzenDatenAnzeigen);
    ZeichnungAktualisieren();

    // Sized: Container_Fraesen (height: the status bar's top less 40), then its Resized().
    if (ContFraesen) {
        ContFraesen->resize(width() - ContFraesen->mapTo(this, QPoint(0, 0)).x() - 5,
                            mCanvStatusLeiste->y() - 40);
        ContFraesen->Resized();
    }
}
