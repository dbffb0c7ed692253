// Start points and the nearest-next order of imported paths.

#include "import/ImportSortieren.h"

#include "common/Arithmetik.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassPrj.h"
#include "model/project/ClassWkzBereich.h"
#include "storage/EinstStruct.h"

namespace {

// The point of the box that the start position names: 0 bottom left, then
// anticlockwise; any other value the centre.
PosStruct ZielPunkt(int32_t spo, int32_t links, int32_t unten, int32_t rechts, int32_t oben, int32_t mx,
                    int32_t my)
{
    // Example: 3 gives the right edge at half height, 5 the middle of the top edge.
    switch (spo) {
    case 0: return {links, unten};
    case 1: return {mx, unten};
    case 2: return {rechts, unten};
    case 3: return {rechts, my};
    case 4: return {rechts, oben};
    case 5: return {mx, oben};
    case 6: return {links, oben};
    case 7: return {links, my};
    default: return {mx, my};
    }
}

int32_t AbstandZu(const PosStruct &t, const ClassVector &v)
{
    return Abstand(t.X, t.Y, v.X, v.Y);
}

} // namespace

void SortPfadStartPos()
{
    if (!AktPrj)
        return;
    for (const auto &p : AktPrj->ClsPfad) {
        if (!p || p->CVec.empty())
            continue;
        // The path's own box must be current; the clean-up sets it with MinMaxKonturErmitteln
        // before this runs.
        const ClassMinMax &b = p->CDimKontur;
        const PosStruct t = ZielPunkt(Einst.SPo, b.Links, b.Unten, b.Rechts, b.Oben, b.MitteX(), b.MitteY());
        // Closed paths start at the vertex nearest the target; the loop leaves out the last
        // vertex, and ties keep the earlier one.
        if (p->PfadTyp == 1) {
            int32_t best = AbstandZu(t, *p->CVec[0]);
            int32_t k = 0;
            for (int32_t i = 1; i <= p->LastVec() - 1; ++i) {
                const int32_t d = AbstandZu(t, *p->CVec[static_cast<size_t>(i)]);
                if (d < best) {
                    best = d;
                    k = i;
                }
            }
            // k 0 means the present start is already nearest, so nothing is moved.
            if (k >= 1)
                p->StartPosVerschieben(k);
        } else if (p->PfadTyp == 0) {
            // Open paths only compare their two ends and are turned when the last vertex is
            // strictly nearer.
            if (AbstandZu(t, *p->CVec.back()) < AbstandZu(t, *p->CVec.front()))
                p->DrehePfad();
        }
    }
}

void ErmittleErsteSortPos()
{
    // Without a project the box is 0 by 0 and every target is the origin.
    const int32_t gx = AktPrj ? AktPrj->GroesseX() : 0;
    const int32_t gy = AktPrj ? AktPrj->GroesseY() : 0;
    // Outside 0..7 the table has no entry: the start stays bottom left.
    const int32_t spo = Einst.SPo >= 0 && Einst.SPo <= 7 ? Einst.SPo : 0;
    // The project box runs from the origin to its size, so the target uses 0 as left and bottom
    // edge.
    const PosStruct p = ZielPunkt(spo, 0, 0, gx, gy, gx / 2, gy / 2);
    SortPosX = p.X;
    SortPosY = p.Y;
}

void SortiereReihenfolge()
{
    if (!AktPrj)
        return;
    ClassPrj &prj = *AktPrj;
    // Tool areas are rebuilt first, and their Von and Bis are clipped to the path list below.
    prj.WkzBereichErmitteln();
    auto &liste = prj.ClsPfad;
    const auto letzter = static_cast<int32_t>(liste.size()) - 1;
    for (const auto &b : prj.ClsWkzBereich) {
        if (!b)
            continue;
        // Each tool area starts again from the project's start position, not from where the
        // previous area ended.
        ErmittleErsteSortPos();
        PosStruct r{SortPosX, SortPosY};
        const int32_t von = std::max(b->Von, 0), bis = std::min(b->Bis, letzter);
        for (int32_t i = von; i <= bis; ++i) {
            // A selection sort: for each slot i the path nearest to r among those still unplaced
            // is moved to i, so the work grows with the square of the area's size.
            int32_t best = 2147483647, k = -1;
            bool drehen = false;
            // Strict comparisons make ties keep the first path, and its front end before its back
            // end.
            for (int32_t l = i; l <= bis; ++l) {
                const ClassPfad &p = *liste[static_cast<size_t>(l)];
                if (p.CVec.empty())
                    continue;
                int32_t d = AbstandZu(r, *p.CVec.front());
                if (d < best) {
                    best = d;
                    k = l;
                    drehen = false;
                }
                // With DrE, open paths also compete with their back end; winning that way turns
                // the path.
                if (Einst.DrE && p.PfadTyp == 0) {
                    d = AbstandZu(r, *p.CVec.back());
                    if (d < best) {
                        best = d;
                        k = l;
                        drehen = true;
                    }
                }
            }
            // k stays -1 only when every remaining path of the area has no vertices; those keep
            // their order.
            if (k < 0)
                break;
            const auto p = liste[static_cast<size_t>(k)];
            if (drehen)
                p->DrehePfad();
            if (k != i) {
                // Erasing and reinserting shifts the paths from i to k-1 one place back, keeping
                // their order.
                liste.erase(liste.begin() + k);
                liste.insert(liste.begin() + i, p);
            }
            const ClassVector &v = Einst.DrE ? *p->CVec.back() : *p->CVec.front();
            r = {v.X, v.Y};
            SortPosX = r.X;
            SortPosY = r.Y;
        }
    }
    // Paths moved within the list, so their numbers are renewed.
    prj.NummerierePfade();
}
