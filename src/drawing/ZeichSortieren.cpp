// The milling order of the paths, edited by pointing at them: to the start or
// end of the tool range (22, 23), one place back or forward (20, 21), before or
// behind another path (14, 15), and free sorting (28, then 1).

#include "drawing/Container_Zeich.h"

#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/Vorschau.h"
#include "drawing/ZeichHilfe.h"
#include "model/ClassVector.h"
#include "model/project/AnzSchalter.h"
#include "model/project/ClassWkzBereich.h"
#include "storage/Geaendert.h"

#include <algorithm>

namespace {

void Einfuegen(int32_t i, const std::shared_ptr<ClassPfad> &p)
{
    auto &l = AktPrj->ClsPfad;
    l.insert(l.begin() + std::min<size_t>(static_cast<size_t>(i), l.size()), p);
}

void Entfernen(int32_t i)
{
    auto &l = AktPrj->ClsPfad;
    l.erase(l.begin() + i);
}

// The current tool range's first and last index, within the list.
bool Bereich(int32_t &von, int32_t &bis)
{
    const auto &b = AktPrj->CAktWB;
    if (!b || b->Von < 0 || b->Bis > AktPrj->LastPfad() || b->Von > b->Bis)
        return false;
    von = b->Von;
    bis = b->Bis;
    return true;
}

} // namespace

// The path under the mouse for every sorting mode: the nearest visible vertex
// of the current group under the tool filter. Null when none qualifies.
std::shared_ptr<ClassPfad> Container_Zeich::SortFinden()
{
    ClassZeich *z = AktZeich;
    z->Z_FangeNaechsterSort(true);
    PosAnzeigen(*z);
    return z->PfadNr >= 0 ? z->CPfad : nullptr;
}

void Container_Zeich::SortZeichnen(Grafik &g, int32_t stift)
{
    SortZustand &s = mSort;
    if (!s.Hover)
        return;
    g.SetDrawingColor(0);
    g.SetPenSize(stift);
    AktZeich->Z_NachZeichnenPfad(g, *s.Hover, 0, 0);
    if (s.Verbindung && AktPfad && !AktPfad->CVec.empty() && !s.Hover->CVec.empty()) {
        AktZeich->Z_NachZeichnenPfad(g, *AktPfad, 0, 0);
        const auto &a = s.Hover->CVec.front();
        const auto &b = AktPfad->CVec.front();
        g.SetPenSize(1);
        g.SetDrawingColor(0x808080);
        if (a && b)
            g.DrawLine(AktZeich->mm2PixX(a->X), AktZeich->mm2PixY(a->Y), AktZeich->mm2PixX(b->X),
                       AktZeich->mm2PixY(b->Y));
    }
    g.SetPenSize(1);
}

// Modes 20 to 23 act on the press, on the path the hover before it picked
// (pick), which the press forgets. Hover and overlay here; the path pressed,
// now current, and its place in the list are returned, null for none.
std::shared_ptr<ClassPfad> Container_Zeich::SortDruck(int32_t code, Grafik *g, int32_t &pick)
{
    ClassZeich *z = AktZeich;
    SortZustand &s = mSort;
    if (g) {
        if (code == enMaus::Move)
            SortZeichnen(*g, 1);
        return nullptr;
    }
    if (code == enMaus::Move) {
        s.Hover = SortFinden();
        s.Verbindung = false;
        // Paths of a special function, text strokes too, are never picked.
        if (s.Hover && s.Hover->IstSpezFkt > 0)
            s.Hover.reset();
        pick = s.Hover ? z->PfadNr : -1;
        return nullptr;
    }
    if (code != enMaus::Down || pick == -1)
        return nullptr;
    const auto p = PfadAn(pick);
    if (p)
        AktPfad = p;
    return p;
}

// After a press of modes 20 to 23, moved or not.
void Container_Zeich::SortDruckFertig(int32_t &pick)
{
    PrjGeaendert(true);
    ZeichnungAktualisieren();
    AktZeich->MausKey = enMaus::Keine;
    pick = -1;
    mSort.Hover.reset();
}

void Container_Zeich::FktSortAnfangEnde(int32_t code, Grafik *g)
{
    if (!AktZeich || !AktPrj)
        return;
    const int32_t i = mSort.AnfangEndePfadNr;
    const auto p = SortDruck(code, g, mSort.AnfangEndePfadNr);
    if (!p)
        return;
    int32_t von = 0, bis = 0;
    if (Bereich(von, bis)) {
        if (AktFkt == enFkt::SortAnfang && von < i && i <= bis) {
            Entfernen(i);
            Einfuegen(von, p);
        } else if (AktFkt == enFkt::SortEnde && von <= i && i < bis) {
            Entfernen(i);
            Einfuegen(bis, p);
        }
    }
    AktPrj->NummerierePfade();
    SortDruckFertig(mSort.AnfangEndePfadNr);
}

void Container_Zeich::FktSortVorWeiter(int32_t code, Grafik *g)
{
    if (!AktZeich || !AktPrj)
        return;
    const int32_t i = mSort.VorWeiterPfadNr;
    const auto p = SortDruck(code, g, mSort.VorWeiterPfadNr);
    if (!p)
        return;
    int32_t von = 0, bis = 0;
    if (Bereich(von, bis)) {
        // The two paths swap their numbers directly; the list is not renumbered.
        if (AktFkt == enFkt::SortVor && von < i && i <= bis) {
            Einfuegen(i - 1, p);
            Entfernen(i + 1);
            PfadAn(i)->PfadNr += 1;
            p->PfadNr -= 1;
        } else if (AktFkt == enFkt::SortWeiter && von <= i && i < bis) {
            Einfuegen(i + 2, p);
            Entfernen(i);
            PfadAn(i)->PfadNr -= 1;
            p->PfadNr += 1;
        }
    }
    SortDruckFertig(mSort.VorWeiterPfadNr);
}

// Modes 14, 15, 28 and 1 act on the release. Their overlay (thick) and their
// hover here; true when that was all the call had to do.
bool Container_Zeich::SortHover(int32_t code, Grafik *g)
{
    SortZustand &s = mSort;
    if (g) {
        if (code == enMaus::Move)
            SortZeichnen(*g, 3);
        return true;
    }
    if (code != enMaus::Move)
        return code != enMaus::Up;
    s.Hover = SortFinden();
    s.Verbindung = false;
    if (s.Hover && SpezFkt13(s.Hover->IstSpezFkt))
        s.Hover.reset();
    return true;
}

void Container_Zeich::FktSortVorNachPfad(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj)
        return;
    SortZustand &s = mSort;
    if (SortHover(code, g)) {
        if (!g && s.Hover) {
            PfadDatenZeigen(s.Hover, true);
            s.Verbindung = s.VorNachGewaehlt;
        }
        return;
    }
    const auto c = GefundenerPfad(*z);
    if (!AktGrp || SpezFkt14(AktGrp->IstSpezFkt) || !c) {
        z->MausKey = enMaus::Keine;
        return;
    }
    if (!s.VorNachGewaehlt) {
        AktPfad = c;
        s.VorNachGewaehlt = true;
    } else {
        const int32_t r = z->PfadNr;
        const int32_t a = AktPfad ? AktPfad->PfadNr : -1;
        s.VorNachGewaehlt = false;
        // The chosen path left the list, or the numbers are stale: nothing moves.
        if (PfadAn(a) == AktPfad && r != a) {
            const auto p = AktPfad;
            if (AktFkt == enFkt::SortVorPfad) {
                Einfuegen(r, p);
                if (a < r) {
                    Entfernen(a);
                    AktPfad = PfadAn(r - 1);
                } else {
                    Entfernen(a + 1);
                    AktPfad = PfadAn(r);
                }
            } else {
                Einfuegen(r + 1, p);
                if (r < a) {
                    Entfernen(a + 1);
                    AktPfad = PfadAn(r + 1);
                } else {
                    Entfernen(a);
                    AktPfad = PfadAn(r);
                }
            }
        }
        AktPrj->NummerierePfade();
        AktPrj->DatenAenderungMitWkz(true);
    }
    s.Hover.reset();
    PfadDatenZeigen(AktPfad, true);
    ZeichnungAktualisieren();
    z->MausKey = enMaus::Keine;
}

void Container_Zeich::FktSortBeliebig(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj)
        return;
    SortZustand &s = mSort;
    if (SortHover(code, g)) {
        // Placing: only the paths not yet placed light up.
        if (!g && AktFkt == enFkt::SortBeliebigWeiter && (!AktPfad || z->PfadNr < AktPfad->PfadNr))
            s.Hover.reset();
        return;
    }
    if (!AktGrp || SpezFkt14(AktGrp->IstSpezFkt)) {
        z->MausKey = enMaus::Keine;
        return;
    }
    auto beenden = [] {
        if (!AktPrj->ClsPfad.empty())
            AktPfad = AktPrj->ClsPfad.back();
        AktFkt = 0;
        Anz.SortNr = 0;
        UiRuf(ZeichPanels.SortIndexButSort, -1);
    };
    if (AktFkt == enFkt::SortBeliebig) {
        AktFkt = enFkt::SortBeliebigWeiter;
        UiRuf(ZeichPanels.SortIndexButSort, 6);
        // No path found starts the sequence before the first path.
        Anz.SortNr = PfadAn(z->PfadNr) ? z->PfadNr : -1;
        if (auto n = PfadAn(int64_t{Anz.SortNr} + 1))
            AktPfad = n;
        else
            beenden();
    } else {
        const int32_t p = z->PfadNr;
        const auto c = GefundenerPfad(*z);
        if (c && p > Anz.SortNr) {
            ++Anz.SortNr;
            if (p != Anz.SortNr) {
                Einfuegen(Anz.SortNr, c);
                Entfernen(p + 1);
            }
            z->PfadNr = -1;
            const int32_t bis = AktPrj->CAktWB ? AktPrj->CAktWB->Bis : 0;
            if (Anz.SortNr < bis - 1)
                AktPfad = PfadAn(int64_t{Anz.SortNr} + 1);
            else
                beenden();
            z->MausKey = enMaus::Keine;
            PrjGeaendert(true);
        }
    }
    s.Hover.reset();
    AktPrj->NummerierePfade();
    AktPrj->DatenAenderungMitWkz(true);
    z->MausKey = enMaus::Keine;
}
