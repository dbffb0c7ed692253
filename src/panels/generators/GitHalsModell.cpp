// The neck model: both profiles resampled to one number of samples, and the
// roughing lines blended into cross-sections along the neck.

#include "panels/generators/ClassGitarrenhals.h"

#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/UiRuf.h"
#include "common/Warten.h"
#include "common/Zahl.h"
#include "model/ClassLinie.h"
#include "model/ClassPfad.h"
#include "model/tools/ClassWkz.h"

#include <cmath>

namespace {

// Bounds of what one neck may take: beyond them the page and the milling
// preparation would stall, or the moves would not fit into memory.
constexpr int64_t MaxDichtePunkte = 8000000; // points of the four lines, one per 50 µm
constexpr int64_t MaxSamples = 100000;       // AnzPos
constexpr int64_t MaxQuerPunkte = 2000000;   // points of all cross-sections
constexpr int64_t MaxSchruppPunkte = 5000000; // roughing moves

void Abgeben()
{
    UiRuf(WartenThreadsPoll);
}

// Null lines count as zero length.
int64_t LinienLaenge(const std::vector<std::shared_ptr<ClassLinie>> &l)
{
    int64_t n = 0;
    for (const auto &e : l)
        if (e)
            n += e->Laenge;
    return n;
}

} // namespace

// Builds each profile's path and follows its two lines in steps of at most 50, keeping the
// distance covered so far in Z. It then picks AnzPos+1 samples at equal distances along each line,
// so all four lines get the same count whatever their lengths. It fails if a path yields an empty
// line or a null first or last piece.
bool ClassGitarrenhals::KonturBerechnen()
{
    std::array<std::array<int64_t, 2>, 2> laenge{};
    int64_t dicht = 0;
    for (size_t p = 0; p < 2; ++p) {
        ClassPfad &pfad = *CPO[p];
        pfad.BerechneFrsBahn();
        if (pfad.CFB1.empty() || pfad.CFB2.empty() || !pfad.CFB1.front() || !pfad.CFB2.front() ||
            !pfad.CFB1.back() || !pfad.CFB2.back())
            return false;
        laenge[0][p] = LinienLaenge(pfad.CFB1);
        laenge[1][p] = LinienLaenge(pfad.CFB2);
        for (const auto *f : {&pfad.CFB1, &pfad.CFB2})
            for (const auto &e : *f)
                if (e)
                    dicht += static_cast<int64_t>(std::ceil(std::abs(static_cast<double>(e->Laenge)) / 50.0));
        Abgeben();
    }
    // The count comes from the longer first line of the two profiles. For example, lengths 40000
    // and 42000 at Aufloesung 500 give 84 samples and 85 entries per line. A zero length gives 0
    // or NaN and fails without a message, while Aufloesung 0 gives infinity and the size message.
    const double anz = std::ceil(static_cast<double>(std::max(laenge[0][0], laenge[0][1])) / Aufloesung);
    if (!(anz >= 1) || anz > MaxSamples || dicht > MaxDichtePunkte) {
        if (!(anz >= 1))
            return false;
        // The message is shown once; only a successful QuerschnitteBerechnen clears mGemeldet.
        if (!mGemeldet)
            MeldungAnzeigen(SprachText(QString::fromUtf8("Gitarrenhals zu groß oder zu fein aufgelöst:"),
                                       "Guitar neck too large or too finely resolved:") +
                            ChrCR + SprachText("keine Berechnung !", "nothing computed !"));
        mGemeldet = true;
        return false;
    }
    AnzPos = static_cast<int32_t>(anz);
    for (auto &s : Pos)
        for (auto &p : s)
            p.assign(static_cast<size_t>(AnzPos) + 1, Pos3dStruct{});

    std::vector<Pos3dStruct> d;
    for (size_t s = 0; s < 2; ++s) {
        for (size_t p = 0; p < 2; ++p) {
            const auto &f = s == 0 ? CPO[p]->CFB1 : CPO[p]->CFB2;
            auto &ziel = Pos[s][p];
            d.clear();
            // The Z of each dense point holds its distance from the start of the line.
            d.push_back({f.front()->A.X, f.front()->A.Y, 0});
            double acc = 0;
            for (const auto &e : f) {
                if (!e)
                    continue;
                Pos3dStruct a, b;
                e->LinToPos3D(a, b);
                const int32_t len = e->Laenge;
                // A piece of length 120 gets 3 points, at a third, two thirds and the end; a piece
                // of length 0 adds none.
                const int32_t n = ZuInt32(std::ceil(len / 50.0));
                const int32_t dx = SubWrap(a.X, b.X);
                const int32_t dy = SubWrap(a.Y, b.Y);
                for (int32_t j = 1; j <= n; ++j) {
                    const double t = static_cast<float>(static_cast<double>(j) / n);
                    d.push_back({ZuInt32(a.X - t * dx), ZuInt32(a.Y - dy * t), ZuInt32(t * len + acc)});
                }
                acc += len;
                Abgeben();
            }
            // Each line uses its own step, its length divided by AnzPos. Sample k is the first
            // dense point past k steps, and the last sample is set to the line's end point.
            const float schritt = static_cast<float>(static_cast<double>(laenge[s][p]) / AnzPos);
            ziel[0] = {f.front()->A.X, f.front()->A.Y, 0};
            int32_t k = 1;
            double marke = schritt;
            for (size_t m = 1; m + 1 < d.size() && k < AnzPos; ++m) {
                if (d[m].Z > marke) {
                    ziel[static_cast<size_t>(k)] = {d[m].X, d[m].Y, 0};
                    ++k;
                    marke = static_cast<float>(static_cast<double>(k) * schritt);
                }
                Abgeben();
            }
            // A line much shorter than the longest runs out of points before
            // the last samples: they repeat the last one written.
            for (; k < AnzPos; ++k)
                ziel[static_cast<size_t>(k)] = ziel[static_cast<size_t>(k) - 1];
            ziel[static_cast<size_t>(AnzPos)] = {f.back()->E.X, f.back()->E.Y, 0};
        }
    }
    return true;
}

bool ClassGitarrenhals::QuerschnitteBerechnen()
{
    FrsWkz = WkzAusListe(mWkzNr);
    // Cross-sections stand at most 1.7·Rad apart. For example, neck 100000 and Rad 3000 give
    // ceil(19.6) = 20 intervals, so 21 cross-sections.
    const double quer = std::ceil(HalsLaenge / (Rad * 1.7));
    // The number of depth levels is Rad plus neck height divided by VorgAbstechen, rounded up; Rad
    // 3000, height 20000 and step 5000 give 5. Without a tool or a step, it is 0.
    const double abstech =
        FrsWkz && FrsWkz->VorgAbstechen > 0 ? std::ceil((static_cast<double>(Rad) + HalsHoehe) / FrsWkz->VorgAbstechen) : 0;
    const double punkte = (quer + 1) * (static_cast<double>(AnzPos) + 3);
    // A Rad of 0 makes quer infinite, so the size check fails here with the message.
    if (!(quer >= 1) || !(abstech >= 0) || punkte > MaxQuerPunkte || abstech * punkte > MaxSchruppPunkte) {
        if (!mGemeldet)
            MeldungAnzeigen(SprachText(QString::fromUtf8("Gitarrenhals zu groß oder zu fein aufgelöst:"),
                                       "Guitar neck too large or too finely resolved:") +
                            ChrCR + SprachText("keine Berechnung !", "nothing computed !"));
        mGemeldet = true;
        return false;
    }
    // Success re-arms the size message for a later failure.
    mGemeldet = false;
    AnzQuer = static_cast<int32_t>(quer);
    AnzQuerPos = AnzPos + 2;
    QPos.assign(static_cast<size_t>(AnzQuer) + 1, std::vector<Pos3dStruct>(static_cast<size_t>(AnzQuerPos) + 1));
    QPosX.assign(static_cast<size_t>(AnzQuer) + 1, 0);
    // Each cross-section blends the second lines of both profiles linearly by its position t along
    // the neck, and writes them into entries 1 to AnzPos+1.
    for (int32_t q = 0; q <= AnzQuer; ++q) {
        const double t = static_cast<float>(static_cast<double>(q) / AnzQuer);
        QPosX[size_t(q)] = ZuInt32(HalsLaenge * t + RandLinks);
        auto &qs = QPos[size_t(q)];
        for (int32_t j = 0; j <= AnzPos; ++j) {
            const Pos3dStruct &a = Pos[1][0][size_t(j)];
            const Pos3dStruct &b = Pos[1][1][size_t(j)];
            qs[size_t(j) + 1] = {ZuInt32(a.X - SubWrap(a.X, b.X) * t), ZuInt32(a.Y - SubWrap(a.Y, b.Y) * t), 0};
            Abgeben();
        }
    }
    // Entries 0 and AnzQuerPos repeat the outermost heights MindRandY minus Rad further out, so
    // the roughing runs past the profile edges.
    const int32_t seite = SubWrap(MindRandY, Rad);
    for (auto &qs : QPos) {
        qs[0] = {SubWrap(qs[1].X, seite), qs[1].Y, 0};
        qs[size_t(AnzQuerPos)] = {AddWrap(qs[size_t(AnzQuerPos) - 1].X, seite), qs[size_t(AnzQuerPos) - 1].Y, 0};
        Abgeben();
    }
    AnzAbstech = static_cast<int32_t>(abstech);
    return true;
}
