// The tool's own data on the tool data page: kind, diameter, feeds, edges,
// speed, coolant and the graver's angle and option.

#include "panels/tools/Container_WkzDaten.h"

#include "common/Arithmetik.h"
#include "common/ClassCanvas.h"
#include "common/ClassListe.h"
#include "common/ClassSlider.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "panels/tools/Container_Werkz.h"
#include "panels/tools/WkzAendern.h"
#include "platform/Dialoge.h"

#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>

namespace {

// The menu at the pointer; the chosen tag, -1 when it was dismissed.
int32_t Menu(const std::vector<MenuEintrag> &eintraege)
{
    // The tags used on this page are the values themselves, so callers can store the result
    // directly after a range check.
    return Dialoge().MenuWahl(eintraege, QCursor::pos());
}

} // namespace

// Offers the seven kinds 0..6 with the current one checked. A choice is stored, shown and written
// to the list row, and the geometry change is then announced.
void Container_WkzDaten::CButWkzTyp_MouseUp()
{
    if (!WkzWahl)
        return;
    // The magazine takes neither saws nor lasers.
    const bool magazin = WkzWechsler && WkzWechsler->Typ >= 1;
    std::vector<MenuEintrag> m;
    for (int32_t i = 0; i < 7; ++i)
        m.push_back({TxtWkzTyp.value(i), i, i == WkzWahl->WkzTyp(), magazin && i >= 5, {}});
    const int32_t tag = Menu(m);
    // A dismissed menu (-1) or a tag outside 0..6 changes nothing.
    if (tag < 0 || tag > 6)
        return;
    WkzWahl->WkzTyp(tag);
    WkzWahl->DatenAnzeigen();
    Geaendert();
    WkzListeZeile();
    if (ContWerkz)
        ContWerkz->ListFarbe->viewport()->update();
    GeometrieGeaendert();
}

void Container_WkzDaten::CButVorsZProz_MouseUp()
{
    if (!WkzWahl)
        return;
    std::vector<MenuEintrag> m;
    // Each table percentage becomes an entry tagged with its index; the check mark comes from
    // equality, so a value missing from the table checks no entry.
    for (size_t i = 0; i < VorsZProzTab.size(); ++i)
        m.push_back({QString::number(VorsZProzTab[i]) + " %", static_cast<int32_t>(i),
                     VorsZProzTab[i] == WkzWahl->VorschZProz, false, {}});
    const int32_t tag = Menu(m);
    if (tag < 0 || tag >= static_cast<int32_t>(VorsZProzTab.size()))
        return;
    // The tag indexes the table; the percentage itself is what gets stored.
    WkzWahl->VorschZProz = VorsZProzTab[static_cast<size_t>(tag)];
    WkzWahl->DatenAnzeigen();
    WkzListeZeile();
    Geaendert();
}

void Container_WkzDaten::CButAnzSchneiden_MouseUp()
{
    if (!WkzWahl)
        return;
    std::vector<MenuEintrag> m;
    // Edge counts 1 to 4; the tag is the count itself.
    for (int32_t i = 1; i <= 4; ++i)
        m.push_back({QString::number(i), i, i == WkzWahl->AnzSchneiden, false, {}});
    const int32_t tag = Menu(m);
    if (tag < 1 || tag > 4)
        return;
    WkzWahl->AnzSchneiden = tag;
    WkzWahl->DatenAnzeigen();
    Geaendert();
}

void Container_WkzDaten::CButKuehlmittel_MouseUp()
{
    if (!WkzWahl)
        return;
    std::vector<MenuEintrag> m;
    for (int32_t i = 0; i < 2; ++i)
        m.push_back({TxtAusEin.value(i), i, i == WkzWahl->Kuehlmittel, false, {}});
    const int32_t tag = Menu(m);
    if (tag < 0 || tag > 1)
        return;
    WkzWahl->Kuehlmittel = tag;
    WkzWahl->DatenAnzeigen();
    Geaendert();
}

void Container_WkzDaten::TextDatDurchm_FocusLost()
{
    if (!WkzWahl)
        return;
    // The diameter is twice the radius, so a radius of 1500 gives 3000.
    const int32_t d0 = MulWrap(2, WkzWahl->Radius);
    // Text without any digit only redisplays the tool; nothing is marked modified.
    if (KeineZahl(TextDatDurchm->text())) {
        WkzWahl->DatenAnzeigen();
        return;
    }
    int32_t d = ZahlEingabe(d0, TextDatDurchm, 2);
    // An unchanged entry returns before anything is marked modified, even when it lies outside the
    // clamp range.
    if (d == d0)
        return;
    // A number beyond any length is no entry either: the tool keeps its size.
    if (d == KeinWert) {
        WkzWahl->DatenAnzeigen();
        return;
    }
    d = DurchmesserBegrenzt(*WkzWahl, d);
    Geaendert();
    // The radius is half the clamped diameter by integer division: 3001 gives radius 1500, and the
    // field then shows 3000.
    WkzWahl->Radius = d / 2;
    WkzWahl->DatenAnzeigen();
    WkzListeZeile();
    // The geometry change is announced last, after the list row shows the new size.
    GeometrieGeaendert();
}

void Container_WkzDaten::TextDatVorschXY_FocusLost()
{
    if (!WkzWahl)
        return;
    // Text without digits maps to KeinWert, which the second test turns into a plain redisplay.
    const int32_t v = KeineZahl(TextDatVorschXY->text()) ? KeinWert
                                                          : ZahlEingabe(WkzWahl->VorschXY, TextDatVorschXY, 2);
    if (v == WkzWahl->VorschXY)
        return;
    if (v == KeinWert) {
        WkzWahl->DatenAnzeigen();
        return;
    }
    Geaendert();
    // Feeds below 100 are raised to 100; a typed 50 is stored as 100.
    WkzWahl->VorschXY = std::max(v, 100);
    WkzWahl->DatenAnzeigen();
    WkzListeZeile();
}

void Container_WkzDaten::TextDatSpitzenWinkel_FocusLost()
{
    if (!WkzWahl)
        return;
    if (KeineZahl(TextDatSpitzenWinkel->text())) {
        WkzWahl->DatenAnzeigen();
        return;
    }
    int32_t w = ZahlEingabe(WkzWahl->SpitzenWinkel, TextDatSpitzenWinkel, 0);
    // Compared before the clamp: 120 on a tool of 90 still counts as an entry.
    if (w == WkzWahl->SpitzenWinkel)
        return;
    // Kept within 15..90; a typed 10 becomes 15.
    Begrenzen(w, 15, 90);
    WkzWahl->SpitzenWinkel = w;
    WkzWahl->DatenAnzeigen();
    Geaendert();
    GeometrieGeaendert();
}

void Container_WkzDaten::ChkAusspitzen_ValueChanged()
{
    // Only a click counts, not a value the display writes.
    if (!FokusAktiv || !WkzWahl)
        return;
    // Stored as 1 or 0, then the whole project is tested again.
    WkzWahl->Ausspitzen = ChkAusspitzen->isChecked() ? 1 : 0;
    Geaendert();
    if (AktPrj)
        AktPrj->TesteProjekt();
}

bool Container_WkzDaten::CSliderDrehz_MouseDown(int32_t, int32_t y)
{
    FokusLoeschen();
    return SlideDrehz->MausDown(y);
}

void Container_WkzDaten::CSliderDrehz_MouseMove(int32_t, int32_t y)
{
    SlideDrehz->MausMove(y);
}

void Container_WkzDaten::CSliderDrehz_MouseDrag(int32_t, int32_t y)
{
    // Drag events with an unchanged y are ignored, so the speed is not recomputed and the modified
    // mark is not set again for each one.
    if (y == mLetztDragY)
        return;
    mLetztDragY = y;
    SlideDrehz->MausMove(y);
    if (!WkzWahl)
        return;
    // Without a motor both bounds are 0, and the speed becomes 0.
    const int32_t lo = WkzWahl->CMot ? WkzWahl->CMot->DrehzMinUpm : 0;
    const int32_t hi = WkzWahl->CMot ? WkzWahl->CMot->DrehzMaxUpm : 0;
    WkzWahl->DrehzUpm = Umrechnen(SlideDrehz->Value(), 100, 0, lo, hi);
    // Only fields 0 and 3 are updated during the drag, not the whole display through
    // DatenAnzeigen.
    TextDatDrehz[0]->setText(QString::number(WkzWahl->DrehzUpm));
    TextDatDrehz[3]->setText(ZahlOderStrich(WkzWahl->GetDrehzProz()));
    Geaendert();
}

void Container_WkzDaten::CSliderDrehz_MouseUp(int32_t, int32_t)
{
    SlideDrehz->MausUp();
    // The tool refreshes this display once on release, not on every drag step.
    if (WkzWahl)
        WkzWahl->AnzeigeVorsSchneide();
}
