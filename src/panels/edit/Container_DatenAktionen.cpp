// What the path data panel's fields, switches, menus and buttons do to the
// current path; each change is reported to the copy panel.

#include "panels/edit/Container_Daten.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/EingabeFeld.h"
#include "common/Sprache.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/ZeichPanels.h"
#include "import/ImportPanels.h"
#include "model/ClassPfad.h"
#include "model/PfadAnzeige.h"
#include "model/PfadDatenEingabe.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/tools/ClassWkz.h"
#include "panels/edit/BearbPanels.h"
#include "panels/edit/Container_Bearb.h"
#include "platform/Dialoge.h"
#include "storage/Geaendert.h"

#include <QCheckBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The menus' entry "as the tool": the seam answers -1 for a dismissed menu.
constexpr int32_t WkzEintrag = 100;

// Shows the current path again, then marks the project modified.
void Zeigen()
{
    // Runs even without a current path, so the project is marked modified in every case.
    if (AktPfad)
        AktPfad->DatenAnzeigen(true, true);
    PrjGeaendert(true);
}

// Depth and finishing XY change the milling path: recomputed and shown by the project.
void Neuberechnen()
{
    // Expects AktPfad to be set, and each caller checks that first. The milling path is recomputed
    // before the project is told, so the project shows the new path.
    AktPfad->BerechneFrsBahn();
    if (AktPrj)
        AktPrj->DatenAenderungMitWkz(true);
}

} // namespace

// Reports to the copy panel through KopAendern: values 1 to 5 are the fields, 6 the feed, 11
// post-processing and 12 full finishing.
void Container_Daten::Melden(int32_t nr, int32_t alt, int32_t neu)
{
    UiRuf(ZeichPanels.KopAendern, nr, alt, neu);
}

// Answers true only for a key that TextDat_KeyDown takes. Every other event is passed on to its
// control. Focus on the island box only sets FokusAktiv, and objects that are not fields pass
// through untouched.
bool Container_Daten::eventFilter(QObject *o, QEvent *e)
{
    if (o == mChkIstKeineInsel) {
        if (e->type() == QEvent::FocusIn)
            FokusAktiv = true;
        else if (e->type() == QEvent::FocusOut)
            FokusAktiv = false;
        return false;
    }
    int32_t nr = 0;
    for (int32_t i = 1; i <= 5; ++i)
        if (o == TextDat(i))
            nr = i;
    if (nr == 0)
        return false;
    switch (e->type()) {
    case QEvent::FocusIn:
        FokusAktiv = true;
        // A warning clears while the value is edited.
        if (nr == 1 || nr == 4 || nr == 5)
            FeldHintergrund(TextDat(nr), FarbeTransp);
        return false;
    case QEvent::FocusOut:
        TextDat_FocusLost(nr);
        return false;
    case QEvent::KeyPress:
        return TextDat_KeyDown(nr, static_cast<QKeyEvent *>(e));
    default:
        return false;
    }
}

// An empty field is passed on as leer with the value 0. Any other text is read by ZahlEingabe,
// with the value now in force as one of its arguments. PfadDatEingabe decides whether the input is
// taken. AltDat holds the own value from before the write so it can be reported. Values 1 and 4
// recompute the milling path. The other values are shown again, and value 3 also redraws the
// drawing.
void Container_Daten::TextDat_FocusLost(int32_t nr)
{
    QLineEdit *t = TextDat(nr);
    t->deselect();
    FokusAktiv = false;
    if (!AktPfad)
        return;
    ClassPfad &p = *AktPfad;
    const bool leer = t->text().trimmed().isEmpty();
    const int32_t v = leer ? 0 : ZahlEingabe(PfadDatInKraft(p, nr), t, 2);
    const std::optional<int32_t> neu = PfadDatEingabe(p, nr, leer, v);
    if (!neu) {
        // Nothing taken: the field shows what the path uses, not a text that
        // would be added again or a number out of range.
        p.DatenAnzeigen(true, true);
        return;
    }
    AltDat = PfadDatEigen(p, nr);
    PfadDatEigen(p, nr, *neu);
    if (nr == 1 || nr == 4) {
        Neuberechnen();
    } else {
        Zeigen();
        if (nr == 3)
            ZeichnungAktualisieren();
    }
    Melden(nr, AltDat, *neu);
}

// When FeldVorzeichen takes the key, true keeps it from reaching the field.
bool Container_Daten::TextDat_KeyDown(int32_t nr, QKeyEvent *e)
{
    QLineEdit *t = TextDat(nr);
    if (FeldVorzeichen(t, e->text()))
        return true;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Clearing the focus ends the edit through FocusOut, and the focus is then put back on the
        // same field.
        FokusLoeschen();
        t->setFocus(Qt::OtherFocusReason);
        return false;
    case Qt::Key_Down:
        // The arrows cycle through fields 1 to 5 and wrap: Down on 5 goes to 1, Up on 1 goes to 5.
        // Returning false lets the field receive the key as well.
        TextDat(nr == 5 ? 1 : nr + 1)->setFocus(Qt::OtherFocusReason);
        return false;
    case Qt::Key_Up:
        TextDat(nr == 1 ? 5 : nr - 1)->setFocus(Qt::OtherFocusReason);
        return false;
    case Qt::Key_Escape:
        FokusLoeschen();
        if (AktPfad)
            AktPfad->DatenAnzeigen(true, true);
        return true;
    default:
        return false;
    }
}

// PfadDatUmschalten flips the own/preset state and returns the own value from before the flip.
// Values 1 and 4 report first and then recompute. The others are shown first and then reported.
void Container_Daten::CanvDat_MouseUp(int32_t nr)
{
    if (!AktPfad)
        return;
    AltDat = PfadDatUmschalten(*AktPfad, nr);
    const int32_t neu = PfadDatEigen(*AktPfad, nr);
    if (nr == 1 || nr == 4) {
        Melden(nr, AltDat, neu);
        Neuberechnen();
    } else {
        Zeigen();
        Melden(nr, AltDat, neu);
    }
}

void Container_Daten::ChkIstKeineInsel_ValueChanged()
{
    // Filling the panel sets the box too: only the user's click is taken.
    if (!FokusAktiv)
        return;
    FokusLoeschen();
    if (!AktPfad)
        return;
    // Marking the path as no island also resets its CMatrix. The project's pockets are then
    // refreshed in both cases.
    if (mChkIstKeineInsel->isChecked()) {
        AktPfad->IstKeineInsel = 1;
        AktPfad->CMatrix.reset();
    } else {
        AktPfad->IstKeineInsel = 0;
    }
    if (AktPrj)
        AktPrj->RefreshTaschen();
    PrjGeaendert(true);
    ZeichnungAktualisieren();
}

// Menu entry 0 stands for the tool's preset and is stored as -1. Entries 1 to 5 store the codes 0
// to 4. The check mark goes on entry stored + 1, so -1 marks entry 0 and 2 marks entry 3. A
// dismissed menu answers -1, which changes nothing.
void Container_Daten::CButNachBearb_MouseUp()
{
    ButAendern->SetEnabled(false);
    if (!AktPfad)
        return;
    ClassPfad &p = *AktPfad;
    AltDat = p.mWkzNachBearb;
    const int32_t vorg = p.CWkz ? p.CWkz->VorgNachBearb : 0;
    std::vector<MenuEintrag> menu;
    menu.push_back({SprachText("Wkz.: ", "Tool :") + TxtFertigAbstech.value(vorg), WkzEintrag, false, false, {}});
    for (int32_t i = 0; i < 5; ++i)
        menu.push_back({TxtFertigAbstech.value(i), i, false, false, {}});
    // A code from a file outside the list marks nothing.
    if (p.mWkzNachBearb >= -1 && p.mWkzNachBearb <= 4)
        menu[static_cast<size_t>(p.mWkzNachBearb + 1)].Haken = true;
    int32_t wahl = Dialoge().MenuWahl(menu, QCursor::pos());
    if (wahl == WkzEintrag)
        wahl = -1;
    else if (wahl < 0 || wahl > 4)
        return;
    p.mWkzNachBearb = wahl;
    p.DatenAnzeigen(true, true);
    PrjGeaendert(true);
    Melden(11, AltDat, wahl);
}

// Offers ten entries from 20 % to 200 % in steps of 20. A stored value that is not on this grid
// gets no check mark. Any answer off the grid, including -1 for a dismissed menu, is ignored.
void Container_Daten::CButVorschub_MouseUp()
{
    ButAendern->SetEnabled(false);
    if (!AktPfad)
        return;
    ClassPfad &p = *AktPfad;
    AltDat = p.WkzVorschubProz;
    std::vector<MenuEintrag> menu;
    for (int32_t v = 20; v <= 200; v += 20)
        menu.push_back({QString::number(v) + " %", v, v == p.WkzVorschubProz, false, {}});
    const int32_t wahl = Dialoge().MenuWahl(menu, QCursor::pos());
    if (wahl < 20 || wahl > 200 || wahl % 20 != 0)
        return;
    p.WkzVorschubProz = wahl;
    PrjGeaendert(true);
    p.DatenAnzeigen(true, true);
    Melden(6, AltDat, wahl);
}

void Container_Daten::CButGanzSchlichtXY_MouseUp()
{
    ButAendern->SetEnabled(false);
    if (!AktPfad)
        return;
    ClassPfad &p = *AktPfad;
    // The stored field is reported, so that the change offered for other
    // paths is the one made here (-1 included), not the value it gave.
    AltDat = p.mWkzGanzSchlichtXY;
    const int32_t vorg = p.CWkz ? p.CWkz->VorgGanzSchlichtXY : 0;
    std::vector<MenuEintrag> menu;
    // When the tool's preset is not in the list, the first entry shows the text of entry 0.
    menu.push_back({"Wkz.: " + TxtAbstechTiefe.value(vorg, TxtAbstechTiefe.value(0)), WkzEintrag, false, false, {}});
    for (int32_t i = 0; i < 2; ++i)
        menu.push_back({TxtAbstechTiefe.value(i), i, false, false, {}});
    if (p.mWkzGanzSchlichtXY >= -1 && p.mWkzGanzSchlichtXY <= 1)
        menu[static_cast<size_t>(p.mWkzGanzSchlichtXY + 1)].Haken = true;
    int32_t wahl = Dialoge().MenuWahl(menu, QCursor::pos());
    if (wahl == WkzEintrag)
        wahl = -1;
    else if (wahl < 0 || wahl > 1)
        return;
    p.mWkzGanzSchlichtXY = wahl;
    PrjGeaendert(true);
    p.DatenAnzeigen(true, true);
    Melden(12, AltDat, wahl);
}

// Entries 3 and 4 get the stamp prefix. This choice keeps no AltDat and is not reported to the
// copy panel. The project's DatenAenderungMitWkz follows it.
void Container_Daten::CButTascheAuswahl_MouseUp()
{
    ButAendern->SetEnabled(false);
    if (!AktPfad)
        return;
    ClassPfad &p = *AktPfad;
    std::vector<MenuEintrag> menu;
    for (int32_t i = 0; i < 5; ++i) {
        QString text = TxtTaschenArt.value(i);
        if (i >= 3)
            text.prepend(SprachText("Stempel ", "Stamp "));
        menu.push_back({text, i, i == p.Tasche, false, {}});
    }
    const int32_t wahl = Dialoge().MenuWahl(menu, QCursor::pos());
    if (wahl < 0 || wahl > 4)
        return;
    p.Tasche = wahl;
    if (AktPrj)
        AktPrj->DatenAenderungMitWkz(true);
}

// The order matters: the import column opens its tool menu, marks the tools in use, switches to
// mode 1 and then preselects the current path's tool. AltDat keeps the path's previous tool number
// for the take-over.
void Container_Daten::CButWkzAuswahl_MouseUp()
{
    if (!AktPfad)
        return;
    AltDat = AktPfad->WkzNr();
    UiRuf(ImportPanels.IndexButMenu, 4);
    if (AktPrj)
        AktPrj->WkzVerwendet();
    // Mode 1: the tool chosen there goes to the current path.
    UiRuf(ImportPanels.WkzUebernehmenModus, 1);
    UiRuf(ImportPanels.WkzAuswahl, AktPfad->WkzNr());
}

void Container_Daten::CButKopieren_MouseUp()
{
    ButAendern->SetEnabled(false);
    // BearbSeite only shows page 6, the copy panel. Tabs, the edit function and the page's
    // preparation stay as they are.
    BearbSeite(6);
    UiRuf(BearbPanels.KopOeffnen);
}

void Container_Daten::CButAendern_MouseUp()
{
    // After applying the offered change to other paths, the button goes dark again until the next
    // change.
    UiRuf(BearbPanels.KopAendernAutom);
    ButAendern->SetEnabled(false);
}
