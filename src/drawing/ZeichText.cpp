// Engraving texts on the drawing: picking and moving (35), their milling order
// within a tool block (36 to 38) and in free order (39); and the guide lines
// placed and removed with the mouse (10 horizontal, 11 vertical).

#include "drawing/Container_Zeich.h"

#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/Vorschau.h"
#include "drawing/ZeichHilfe.h"
#include "model/ClassVector.h"
#include "model/project/AnzSchalter.h"
#include "platform/Tastatur.h"
#include "storage/Geaendert.h"

#include <algorithm>
#include <cstdlib>

namespace {

// This gates all text functions. It is false with no project or when LastText() is below 0.
bool MitTexten()
{
    return AktPrj && AktPrj->LastText() >= 0;
}

// After the current text moved: regrouped by tool, shown, computed, checked,
// marked modified, redrawn.
void TexteNeuBerechnen()
{
    UiRuf(PrjPanels.TextSortieren);
    TextDatenZeigen(AktText);
    // A null current text skips only the computation; the check, the modified mark and the redraw
    // still run.
    if (AktText)
        AktText->BerechneFrsBahn();
    AktPrj->TesteProjekt();
    PrjGeaendert(true);
    ZeichnungAktualisieren();
}

void TextEntfernen(int32_t i)
{
    auto &l = AktPrj->ClsText;
    l.erase(l.begin() + i);
}

// An index past the end appends. For example, index 7 in a list of 5 inserts at 5.
void TextEinfuegen(int32_t i, const std::shared_ptr<ClassText> &t)
{
    auto &l = AktPrj->ClsText;
    l.insert(l.begin() + std::min<size_t>(static_cast<size_t>(i), l.size()), t);
}

} // namespace

// The hover of the three text functions: the text under the mouse, its data
// shown when another than last time, the current text's data over nothing.
// nurWkz: only a text of the current text's tool is highlighted.
void Container_Zeich::TextHover(int32_t &zuletzt, bool nurWkz)
{
    ClassZeich *z = AktZeich;
    z->Z_FangeNaechsterText(Anz.TextWahl);
    PosAnzeigen(*z);
    mText.Hover.reset();
    const auto t = z->TextNr >= 0 ? z->CText : nullptr;
    // With nurWkz set and no current text, every text is rejected.
    if (t && (!nurWkz || (AktText && t->WkzNr() == AktText->WkzNr()))) {
        mText.Hover = t;
        // Each caller passes its own counter, so each mode tracks what it last showed. Setting it
        // to -1 forces the next display.
        if (z->TextNr != zuletzt) {
            zuletzt = z->TextNr;
            TextDatenZeigen(t);
        }
    } else {
        // When nothing qualifies, the panel goes back to the current text.
        TextDatenZeigen(AktText);
    }
}

void Container_Zeich::TextHoverZeichnen(Grafik &g)
{
    if (!mText.Hover)
        return;
    g.SetDrawingColor(0);
    mText.Hover->NachZeichnen(g, 0, 0);
    mText.Hover->ZeichneRahmen(g);
}

void Container_Zeich::FktText(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !MitTexten())
        return;
    if (g) {
        if (code == enMaus::Move) {
            TextHoverZeichnen(*g);
        } else if (code == enMaus::Drag && Drag && AktText) {
            g->SetDrawingColor(0);
            z->Z_NachZeichnenText(*g, *AktText, OfsX, OfsY);
        }
        return;
    }
    Vorbereiten();
    switch (code) {
    case enMaus::Move:
        TextHover(mText.ZuletztGezeigt, false);
        break;
    case enMaus::Down:
        // A press over no text is dropped.
        if (z->TextNr < 0 || !z->CText) {
            z->MausKey = enMaus::Keine;
            break;
        }
        z->MausKey = enMaus::Drag;
        AktText = z->CText;
        TextDatenZeigen(AktText);
        // The text's tool number is passed so the panel can mark that tool.
        UiRuf(ZeichPanels.TextWkzMarkieren, AktText->WkzNr());
        ZeichnungAktualisieren();
        break;
    case enMaus::Drag:
        if (!Drag || !AktText)
            break;
        // The text's contour keeps it on the sheet. The panel shows Pos plus the offset.
        PosBegrenzen(AktText->CDimKontur);
        {
            const int32_t x = AddWrap(AktText->Pos.X, OfsX);
            const int32_t y = AddWrap(AktText->Pos.Y, OfsY);
            MausFangAnzeigen(x, y);
            UiRuf(ZeichPanels.TextPosAnzeigen, MmText2(x), MmText2(y));
        }
        break;
    case enMaus::Up:
        if (!Drag || !AktText)
            break;
        mText.ZuletztGezeigt = -1;
        PosBegrenzen(AktText->CDimKontur);
        // Bounds are recomputed before TexteNeuBerechnen runs its sorting and checking. The view's
        // pick is cleared, so the moved text is not still hovered.
        AktText->Verschieben(OfsX, OfsY);
        z->CText.reset();
        z->TextNr = -1;
        z->MausKey = enMaus::Keine;
        AktPrj->MinMaxErmitteln();
        TexteNeuBerechnen();
        break;
    // Cancelling puts the current text's data back in the panel.
    case enMaus::Abbruch:
        mText.ZuletztGezeigt = -1;
        TextDatenZeigen(AktText);
        ZeichnungAktualisieren();
        break;
    default:
        break;
    }
}

// Modes 36 to 39 act on the press, on the text the hover picked: hover and
// overlay here; the pressed text is returned, null for none.
std::shared_ptr<ClassText> Container_Zeich::TextSortDruck(int32_t code, Grafik *g, int32_t &zuletzt)
{
    ClassZeich *z = AktZeich;
    if (!z || !MitTexten())
        return nullptr;
    if (g) {
        if (code == enMaus::Move)
            TextHoverZeichnen(*g);
        return nullptr;
    }
    // After a Move updates the hover, the Down test below returns null.
    if (code == enMaus::Move)
        TextHover(zuletzt, true);
    if (code != enMaus::Down)
        return nullptr;
    const auto c = z->TextNr >= 0 ? z->CText : nullptr;
    // A text whose number no longer leads back to itself is a stale pick, so the press is dropped.
    if (!c || TextAn(c->TextNr()) != c) {
        z->MausKey = enMaus::Keine;
        return nullptr;
    }
    z->MausKey = enMaus::Drag;
    return c;
}

void Container_Zeich::FktTextSort(int32_t code, Grafik *g)
{
    const auto c = TextSortDruck(code, g, mText.ZuletztGezeigtSort);
    if (!c)
        return;
    const int32_t n = c->TextNr();
    const int32_t w = c->WkzNr();
    const int32_t erster = AktPrj->ErsterTextVonWkz(w);
    const int32_t letzter = AktPrj->LetzterTextVonWkz(w);
    auto &l = AktPrj->ClsText;
    // Removing first is harmless here, because erster < n leaves index erster unchanged. For
    // example, with n = 5 and erster = 2, texts 2 to 4 move up to 3 to 5.
    if (AktFkt == enFkt::TextSortAnfang && erster >= 0 && erster < n) {
        TextEntfernen(n);
        TextEinfuegen(erster, c);
    } else if (AktFkt == enFkt::TextSortVor && erster >= 0 && erster < n) {
        // erster < n makes n - 1 a text of the same tool, so the swap stays within the block.
        std::swap(l[static_cast<size_t>(n)], l[static_cast<size_t>(n - 1)]);
    } else if (AktFkt == enFkt::TextSortWeiter && n < letzter && letzter <= AktPrj->LastText()) {
        std::swap(l[static_cast<size_t>(n)], l[static_cast<size_t>(n + 1)]);
    }
    // Texts are renumbered even when nothing moved.
    AktPrj->NummeriereTexte();
    AktZeich->MausKey = enMaus::Keine;
    PrjGeaendert(true);
    AktText = c;
    ZeichnungAktualisieren();
}

void Container_Zeich::FktTextSortBeliebig(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    const auto c = TextSortDruck(code, g, mText.ZuletztGezeigtBeliebig);
    if (!c)
        return;
    // At -1 this is the first click: the pressed text becomes the anchor, and its number goes into
    // Anz.TextWahl, which the hover also passes to Z_FangeNaechsterText.
    if (Anz.TextWahl == -1) {
        Anz.TextWahl = c->TextNr();
        UiRuf(ZeichPanels.TextSortHinweis, SprachText(QString::fromUtf8("Nächsten Text"), "Click on"),
              SprachText("anklicken", "next text"));
    } else {
        auto &l = AktPrj->ClsText;
        // The text is removed first and the current text is found afterwards, so the insert uses
        // current indices. If the current text is not found, c goes to the end.
        if (c != AktText && AktText) {
            TextEntfernen(c->TextNr());
            const auto nach = std::find(l.begin(), l.end(), AktText);
            l.insert(nach == l.end() ? l.end() : nach + 1, c);
        }
        AktPrj->NummeriereTexte();
        Anz.TextWahl = c->TextNr();
        const auto folgt = TextAn(int64_t{c->TextNr()} + 1);
        // The sequence ends when c is the last or next-to-last text, or when the text after it has
        // another tool.
        if (AktPrj->LastText() <= c->TextNr() + 1 || !folgt || folgt->WkzNr() != c->WkzNr()) {
            UiRuf(ZeichPanels.TextIndexButSort, -1);
            Anz.TextWahl = -1;
            UiRuf(ZeichPanels.TextSortHinweis, SprachText("Ersten Text", "Click on"),
                  SprachText("anklicken", "first text"));
        }
        PrjGeaendert(true);
    }
    // The pressed text becomes current, so the next click places a text right after it.
    AktText = c;
    TextDatenZeigen(AktText);
    UiRuf(ZeichPanels.TextWkzMarkieren, c->WkzNr());
    ZeichnungAktualisieren();
    z->MausKey = enMaus::Keine;
}

void Container_Zeich::FktHilfsLinie(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj)
        return;
    HilfsLinieZustand &s = mHilfsLinie;
    if (g) {
        if (code != enMaus::Move)
            return;
        g->SetDrawingColor(0);
        g->SetPenSize(1);
        g->SetLineDash({});
        // A horizontal line spans the widget's full width at the line's Y. A vertical line spans
        // its full height.
        if (AktFkt == enFkt::HilfsLinieH) {
            const int32_t py = z->mm2PixY(s.Y);
            g->DrawLine(0, py, width(), py);
        } else if (AktFkt == enFkt::HilfsLinieV) {
            const int32_t px = z->mm2PixX(s.X);
            g->DrawLine(px, height(), px, 0);
        }
        return;
    }
    if (code == enMaus::Move) {
        s.X = z->MausMmX;
        s.Y = z->MausMmY;
        // With Ctrl held, the line snaps to the nearest vertex unless that path is one for which
        // SpezFkt13 holds.
        if (CtrlUnten()) {
            z->Z_FangeNaechsterVec(false, true, true);
            if (z->PfadNr >= 0 && z->CPfad && z->CVec && !SpezFkt13(z->CPfad->IstSpezFkt)) {
                s.X = z->CVec->X;
                s.Y = z->CVec->Y;
            }
        }
        PosAnzeigen(*z);
        return;
    }
    if (code != enMaus::Up)
        return;
    // Whole hundredths of a millimetre, toward zero.
    s.X -= s.X % 10;
    // For example, 1237 becomes 1230 and -37 becomes -30, since % keeps the sign.
    s.Y -= s.Y % 10;
    z->MausKey = enMaus::Keine;
    // Rounding and the MausKey reset happen before this test, for any function.
    if (AktFkt != enFkt::HilfsLinieH && AktFkt != enFkt::HilfsLinieV)
        return;
    // Row 0 holds horizontal lines as Y values, and row 1 holds vertical lines as X values.
    const size_t zeile = AktFkt == enFkt::HilfsLinieH ? 0 : 1;
    // A line off the sheet would be neither drawn, listed nor snapped to, yet
    // hold one of the five slots: the mouse places lines on the sheet.
    const int32_t groesse = zeile == 0 ? AktPrj->GroesseY() : AktPrj->GroesseX();
    // std::max keeps the upper bound from going below the lower one when the size is negative.
    const int32_t pos = std::clamp(zeile == 0 ? s.Y : s.X, 0, std::max(groesse, 0));
    auto &reihe = AktPrj->HilfLin[zeile];
    bool geaendert = false;
    // A click within SnapRadius of a used slot removes the first such line instead of adding one.
    // For example, with a radius of 50, a line at 1000 is removed by a click at 1030.
    for (int32_t &wert : reihe) {
        if (wert != -1 && std::llabs(int64_t{wert} - pos) <= z->SnapRadius) {
            wert = -1;
            geaendert = true;
            break;
        }
    }
    // Otherwise the first free slot (-1) takes the position. When all slots are full nothing
    // changes and nothing is redrawn.
    if (!geaendert) {
        const auto frei = std::find(reihe.begin(), reihe.end(), -1);
        if (frei != reihe.end()) {
            *frei = pos;
            geaendert = true;
        }
    }
    if (geaendert) {
        UiRuf(PrjPanels.GrafikDatenAnzeigen);
        ZeichnungAktualisieren();
        PrjGeaendert(true);
    }
}
