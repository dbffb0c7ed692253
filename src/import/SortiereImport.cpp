// Joining imported pieces into paths and closing paths whose ends meet.

#include "import/ImportSortieren.h"

#include "common/Arithmetik.h"
#include "common/Zahl.h"
#include "import/EndenIndex.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassPrj.h"
#include "storage/EinstStruct.h"

#include <cstdlib>
#include <deque>

namespace {

using VecPtr = std::shared_ptr<ClassVector>;

// A path during the joining. A reversal only flips the reading direction, so a
// chain that grows at its start is not copied over and over; the type is
// settled as the path's own initialisation would after a reversal.
struct Stueck
{
    std::shared_ptr<ClassPfad> Pfad;
    std::deque<VecPtr> V;
    bool Umgekehrt = false;
    int32_t Drehungen = 0;
    int32_t Typ = 0;
    int32_t Farbe = 0;

    const ClassVector &Erster() const { return *(Umgekehrt ? V.back() : V.front()); }
    const ClassVector &Letzter() const { return *(Umgekehrt ? V.front() : V.back()); }
    const VecPtr &Logisch(size_t k) const { return Umgekehrt ? V[V.size() - 1 - k] : V[k]; }

    void Drehen()
    {
        Umgekehrt = !Umgekehrt;
        ++Drehungen;
        const size_t n = V.size();
        if (n == 0)
            return;
        if (n == 1) {
            Typ = 2;
            return;
        }
        const bool gleich = Erster().X == Letzter().X && Erster().Y == Letzter().Y;
        if (n == 2) {
            Typ = gleich ? 2 : 0;
            if (gleich) {
                // the second vertex in reading order goes
                if (Umgekehrt)
                    V.pop_front();
                else
                    V.pop_back();
            }
            return;
        }
        Typ = gleich ? 1 : 0;
    }
    void Anhaengen(const VecPtr &v)
    {
        if (Umgekehrt)
            V.push_front(v);
        else
            V.push_back(v);
    }
};

void Verbinden()
{
    const int32_t fang = Einst.FRa;
    auto &liste = AktPrj->ClsPfad;
    const auto n = static_cast<int32_t>(liste.size());
    if (n < 2 || fang <= 0)
        return; // nothing can come nearer than a radius of 0

    std::vector<Stueck> s(static_cast<size_t>(n));
    EndenIndex index(fang);
    for (int32_t k = 0; k < n; ++k) {
        Stueck &t = s[static_cast<size_t>(k)];
        t.Pfad = liste[static_cast<size_t>(k)];
        t.V.assign(t.Pfad->CVec.begin(), t.Pfad->CVec.end());
        t.Typ = t.Pfad->PfadTyp;
        t.Farbe = t.Pfad->ImpFarbNr;
        if (!t.V.empty() && t.Typ == 0)
            index.Setzen(k, t.Farbe, t.Erster().X, t.Erster().Y, t.Letzter().X, t.Letzter().Y);
    }
    // The remaining paths as a linked list over their first places, whose order
    // is the list order whatever is removed.
    constexpr int32_t Ende = -1;
    std::vector<int32_t> nach(static_cast<size_t>(n)), vor(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        nach[static_cast<size_t>(k)] = k + 1 < n ? k + 1 : Ende;
        vor[static_cast<size_t>(k)] = k - 1;
    }
    std::vector<char> weg(static_cast<size_t>(n), 0);

    auto paarung = [](const Stueck &p1, const Stueck &p2, int32_t &best) {
        const int32_t d[4] = {AbstandPos(p1.Letzter(), p2.Erster()), AbstandPos(p1.Letzter(), p2.Letzter()),
                              AbstandPos(p1.Erster(), p2.Letzter()), AbstandPos(p1.Erster(), p2.Erster())};
        int32_t k = 0;
        for (int32_t i = 1; i < 4; ++i)
            if (d[i] < d[k])
                k = i;
        best = d[k];
        return k;
    };
    // The first path after i in list order that i may be joined with: the
    // index names only paths with an end nearer than the snap radius to one of i's.
    auto partner = [&](int32_t i) {
        int32_t gefunden = Ende;
        auto pruefen = [&](const std::vector<int32_t> &pfade) {
            for (auto it = std::upper_bound(pfade.begin(), pfade.end(), i); it != pfade.end() && (gefunden == Ende || *it < gefunden); ++it) {
                if (s[static_cast<size_t>(*it)].Typ == 0) {
                    gefunden = *it;
                    return;
                }
            }
        };
        const Stueck &p1 = s[static_cast<size_t>(i)];
        index.Umgebung(p1.Farbe, p1.Erster().X, p1.Erster().Y, pruefen);
        index.Umgebung(p1.Farbe, p1.Letzter().X, p1.Letzter().Y, pruefen);
        return gefunden;
    };

    int32_t neustart = 0;
    for (;;) {
        int32_t i = neustart, j = Ende;
        while (i != Ende && nach[static_cast<size_t>(i)] != Ende) {
            const Stueck &p1 = s[static_cast<size_t>(i)];
            if (p1.Typ == 0 && !p1.V.empty()) {
                j = partner(i);
                if (j != Ende)
                    break;
            }
            neustart = i;
            i = nach[static_cast<size_t>(i)];
        }
        if (j == Ende)
            break;
        Stueck &p1 = s[static_cast<size_t>(i)];
        Stueck &p2 = s[static_cast<size_t>(j)];
        int32_t best = 0;
        switch (paarung(p1, p2, best)) {
        case 1: p2.Drehen(); break;
        case 2: p2.Drehen(); p1.Drehen(); break;
        case 3: p1.Drehen(); break;
        default: break;
        }
        for (size_t k = 1; k < p2.V.size(); ++k)
            p1.Anhaengen(p2.Logisch(k));
        // A reversal may have closed path i or made it a point: then it joins no more.
        if (p1.Typ == 0)
            index.Setzen(i, p1.Farbe, p1.Erster().X, p1.Erster().Y, p1.Letzter().X, p1.Letzter().Y);
        else
            index.Entfernen(i);
        index.Entfernen(j);
        weg[static_cast<size_t>(j)] = 1;
        const int32_t a = vor[static_cast<size_t>(j)], b = nach[static_cast<size_t>(j)];
        if (a != Ende)
            nach[static_cast<size_t>(a)] = b;
        if (b != Ende)
            vor[static_cast<size_t>(b)] = a;
    }

    std::vector<std::shared_ptr<ClassPfad>> neu;
    for (int32_t k = 0; k < n; ++k) {
        const Stueck &t = s[static_cast<size_t>(k)];
        if (weg[static_cast<size_t>(k)])
            continue;
        if (t.Drehungen > 0) {
            t.Pfad->CVec.clear();
            for (size_t m = 0; m < t.V.size(); ++m)
                t.Pfad->CVec.push_back(t.Logisch(m));
            t.Pfad->PfadTyp = t.Typ;
            if (t.Drehungen % 2)
                t.Pfad->WkzFrsPos = -t.Pfad->WkzFrsPos;
        } else if (t.V.size() != t.Pfad->CVec.size()) {
            t.Pfad->CVec.assign(t.V.begin(), t.V.end());
        }
        neu.push_back(t.Pfad);
    }
    liste = std::move(neu);
}

// Closes a path whose ends meet: exactly when they are a thousandth apart or
// less, else at the corner of its first and last segments.
void Schliessen(ClassPfad &p)
{
    const int32_t n = p.LastVec();
    if (n < 3)
        return;
    ClassVector &erster = *p.CVec.front();
    ClassVector &letzter = *p.CVec.back();
    if (AbstandPos(erster, letzter) <= 1) {
        letzter.X = erster.X;
        letzter.Y = erster.Y;
        p.PfadTyp = 1;
        return;
    }
    if (!SortFang(erster, letzter))
        return;
    // The corner of the first and last segments; parallel ones give the second vertex.
    const ClassVector &zweiter = *p.CVec[1];
    const ClassVector &vorletzter = *p.CVec[static_cast<size_t>(n - 1)];
    const PosStruct zw{zweiter.X, zweiter.Y};
    PosStruct q = zw;
    const bool schnitt = SchnittpunktBerechnen({erster.X, erster.Y}, zw, {vorletzter.X, vorletzter.Y},
                                               {letzter.X, letzter.Y}, q);
    ClassVector ecke;
    ecke.X = q.X;
    ecke.Y = q.Y;
    // Nearly parallel segments meet far away, or beyond the number range: the
    // path then closes on its first vertex instead.
    const int64_t weit = 2 * static_cast<int64_t>(Einst.FRa);
    if (schnitt && (q.X == KeinWert || q.Y == KeinWert || AbstandPos(ecke, erster) > weit
                    || AbstandPos(ecke, letzter) > weit)) {
        ecke.X = erster.X;
        ecke.Y = erster.Y;
    }
    erster.X = letzter.X = ecke.X;
    erster.Y = letzter.Y = ecke.Y;
    p.PfadTyp = 1;
}

} // namespace

bool SortFang(const ClassVector &a, const ClassVector &b)
{
    const int64_t f = Einst.FRa;
    return std::llabs(static_cast<int64_t>(a.X) - b.X) <= f && std::llabs(static_cast<int64_t>(a.Y) - b.Y) <= f;
}

void SortiereImport()
{
    if (!AktPrj)
        return;
    Verbinden();
    for (const auto &p : AktPrj->ClsPfad)
        if (p)
            Schliessen(*p);
}
