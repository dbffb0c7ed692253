// Homing, enabling and disabling the machine with what that switches on the
// machine pages, and the menu of the six machine pages.

#include "panels/machine/Container_Maschine.h"

#include "common/ClassListe.h"
#include "common/ClassStdButton.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschZustand.h"
#include "machine/PositionierSequenzen.h"
#include "model/tools/MaschPanels.h"
#include "panels/machine/Container_MasDat.h"
#include "panels/machine/Container_MaschEA.h"
#include "panels/machine/Container_MaschFrsMot.h"
#include "panels/machine/Container_MaschMagazin.h"
#include "panels/machine/Container_MaschPosit.h"
#include "panels/machine/Container_MaschWahl.h"
#include "storage/AllesSpeichern.h"
#include "storage/MaschDateien.h"

#include <QGroupBox>
#include <QStackedWidget>

void Container_Maschine::SetIndexButFreigabe(int32_t wert)
{
    for (int32_t i = 0; i < 2; ++i)
        ButFreigabe[size_t(i)]->SetBackgroundColor(i == wert ? FarbeGewaehlt : FarbeNichtGewaehlt);
    Freigabe = wert != 0;
    // Homed and connected is asked only of an enabled machine.
    const FreigabeZustand z = FreigabeBerechnen(wert, Freigabe && MaschFreigabe());
    Bereit = z.R;
    FreigabeAnwenden(z.E, z.R);
    if (Verbunden && !z.E)
        AusgaengeAus();
}

void Container_Maschine::FreigabeAnwenden(bool e, bool r)
{
    for (int32_t i : {0, 1, 2, 4})
        ButRefFahren[size_t(i)]->SetEnabled(e);

    // Positions page: the teach buttons follow r, the sensor fields and the tool-retract group not e.
    if (ContMaschPosit)
        ContMaschPosit->FreigabeSetzen(e, r);

    // Magazine page: the corner-station, approach and motor buttons follow r.
    if (ContMaschMagazin)
        ContMaschMagazin->FreigabeSetzen(r);

    // Spindle page: the test group, test buttons and slider follow e, the drive groups not e; disabled: test off.
    if (ContMaschFrsMot)
        ContMaschFrsMot->FreigabeSetzen(e);

    // Machine data page: its groups follow not e.
    if (ContMasDat)
        ContMasDat->SetGrpMaschDatEna(!e);
    // Machine selection page: its group follows not e.
    if (ContMaschWahl)
        ContMaschWahl->SetGrpMaschWahlEna(!e);
    // Inputs and outputs page: the inputs follow not e, the outputs e.
    if (ContMaschEA) {
        ContMaschEA->SetGrpEna(!e);
        ContMaschEA->GrpEA(1)->setEnabled(e);
        ContMaschEA->ListAusg()->setEnabled(e);
    }
}

void Container_Maschine::AusgaengeAus()
{
    if (!Drv)
        return;
    for (int32_t i = 0; i < 4; ++i) {
        if (AusgZustand[size_t(i)] < 1)
            continue;
        const bool ok = i == 0 ? Drv->Kuehlung(0) : Drv->Ausgaenge(i, 0);
        // What the controller took is off; a refused switch-off stays shown as on.
        if (ok)
            AusgZustand[size_t(i)] = 0;
    }
    // Inputs and outputs page: shows the outputs off.
    if (ContMaschEA)
        ContMaschEA->DatenAnzeigen();
}

void Container_Maschine::CButRefFahren_MouseUp(int32_t i)
{
    if (!ReferenzfahrtStarten(i)) {
        MeldungAnzeigen(TxtRefFehler, QString(), 1);
        return;
    }
    if (Freigabe)
        SetIndexButFreigabe(1);
}

void Container_Maschine::CButFreigabe_MouseUp(int32_t i)
{
    AllesSpeichern(false);
    if (i == 1 && MaschBereitPruefen()) {
        SetIndexButFreigabe(0);
        return;
    }
    SetIndexButFreigabe(i);
    SetRiegelEingabe(false);
}

int32_t Container_Maschine::IndexButMaschMenu() const
{
    return mPageMasch->currentIndex();
}

void Container_Maschine::SetIndexButMaschMenu(int32_t seite)
{
    if (seite < 0 || seite > 5)
        return;
    for (int32_t i = 0; i < 6; ++i)
        ButMaschMenu[size_t(i)]->SetBackgroundColor(i == seite ? FarbeGewaehlt : FarbeNichtGewaehlt);
    mPageMasch->setCurrentIndex(seite);
}

void Container_Maschine::CButMaschMenu_MouseUp(int32_t i)
{
    SetIndexButMaschMenu(i);
    UiRuf(MaschPanels.MotorWaehlen, 0);
    MaschSpeichern(false);
}
