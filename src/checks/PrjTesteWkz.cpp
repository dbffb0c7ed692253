// The checks of the paths' and texts' tools and depths.

#include "checks/PruefHilfe.h"
#include "common/Sprache.h"
#include "model/ClassPfad.h"
#include "model/text/ClassText.h"

#include <array>

namespace {

// Values of WkzArt that the checks treat apart; any other kind passes the tool check.
constexpr int32_t ArtKontur = 0;
constexpr int32_t ArtBohrer = 4;
constexpr int32_t ArtSaege = 5;
constexpr int32_t ArtLaser = 6;

// Fret rows, slot grid, guitar neck and text strokes are made by their
// generators and are not checked as paths of their own.
bool IstGeneriert(const ClassPfad &p)
{
    return p.IstSpezFkt >= 1 && p.IstSpezFkt <= 4;
}

// One line per path, "<group> : Pfad <n><anhang>", whose codes lead to the edit page's path tab,
// with the group and path as objects.
void PfadEintrag(const ClassPrj &prj, const ClassPfad &p, const QString &anhang)
{
    FehlerMerken("H1 B1 P0", PfadExtra(p.GrpNr, p.PfadNr),
                 GruppenName(prj, p.GrpNr) + " : Pfad " + QString::number(p.PfadNr) + anhang);
}

} // namespace

// Lists paths and texts whose tool kind does not suit them. Paths of PfadTyp 2 reject only a saw.
// Other paths reject a drill, and a saw only when SaegeTest gives a reason. Texts reject both
// drill and saw. Generated paths and contour tools are never listed.
bool ClassPrj::Teste_PfadWkz()
{
    PruefKopf kopf(SprachText("--- Ungeeignetes Werkzeug ---", "--- Unsuitable tool  ---"));
    // An empty name for a kind past the list TxtWkzTyp holds.
    auto artName = [](int32_t art) { return " >> " + TxtWkzTyp.value(art); };

    for (const auto &p : ClsPfad) {
        if (!p || IstGeneriert(*p))
            continue;
        const int32_t art = WkzArt(p->CWkz);
        if (art == ArtKontur)
            continue;
        if (p->PfadTyp == 2) {
            if (art == ArtSaege) {
                kopf.Schreiben();
                PfadEintrag(*this, *p, artName(art));
            }
        } else if (art == ArtBohrer) {
            kopf.Schreiben();
            PfadEintrag(*this, *p, artName(art));
        } else if (art == ArtSaege) {
            const QString grund = p->SaegeTest();
            if (!grund.isEmpty()) {
                kopf.Schreiben();
                PfadEintrag(*this, *p, artName(art) + " " + grund);
            }
        }
    }
    for (const auto &t : ClsText) {
        if (!t)
            continue;
        const int32_t art = WkzArt(t->CWkz);
        if (art == ArtBohrer || art == ArtSaege) {
            kopf.Schreiben();
            FehlerMerken("H1 B3 T1", "T" + QString::number(t->TextNr()), "Text : " + t->Txt + artName(art));
        }
    }
    return !kopf.Geschrieben();
}

// Four phases, each with its own header: depth missing, depth at or beyond the sheet height, rapid
// depth not below depth, and finishing Z too large. Each phase checks paths and then texts. The
// first phase with a finding ends the check, so later phases show only once it passes.
bool ClassPrj::Teste_PfadTiefe()
{
    struct Phase
    {
        QString De, En;
        bool (*PfadGeprueft)(const ClassPfad &, int32_t art);
        bool (*TextGeprueft)(int32_t art);
        bool (*PfadFehler)(const ClassPfad &, int32_t groesseZ);
        bool (*TextFehler)(const ClassText &, int32_t groesseZ);
    };
    // Static and capture-free, so the phase table's lambdas can use it and still convert to plain
    // function pointers.
    static const auto ohneKonturLaser = [](int32_t art) { return art != ArtKontur && art != ArtLaser; };
    static const std::array<Phase, 4> phasen{{
        {"--- Tiefe fehlt ---", "--- Depth missing ---",
         [](const ClassPfad &p, int32_t art) { return !IstGeneriert(p) && ohneKonturLaser(art); },
         [](int32_t art) { return ohneKonturLaser(art); },
         [](const ClassPfad &p, int32_t) { return p.WkzTiefe() == 0; },
         [](const ClassText &t, int32_t) { return t.WkzTiefe() == 0; }},
        // A laser burns no deeper than the sheet either.
        {"--- Tiefe größer als Materialhöhe ---", "--- Depth greater than material height ---",
         [](const ClassPfad &, int32_t art) { return art != ArtKontur; },
         [](int32_t art) { return art != ArtKontur; },
         [](const ClassPfad &p, int32_t z) { return p.WkzTiefe() >= z; },
         [](const ClassText &t, int32_t z) { return t.WkzTiefe() >= z; }},
        {"--- Eiltiefe größer Tiefe ---", "--- Rapid depth greater than depth ---",
         [](const ClassPfad &, int32_t art) { return ohneKonturLaser(art); },
         [](int32_t art) { return ohneKonturLaser(art); },
         [](const ClassPfad &p, int32_t) { return p.WkzEilTiefe >= p.WkzTiefe(); },
         [](const ClassText &t, int32_t) { return t.WkzEilTiefe >= t.WkzTiefe(); }},
        // A text has no finishing allowance of its own: its tool's preset counts.
        {"--- Schlichten-Z  zu groß ---", "--- Finish-Z to big ---",
         [](const ClassPfad &, int32_t art) { return ohneKonturLaser(art); },
         [](int32_t art) { return ohneKonturLaser(art); },
         [](const ClassPfad &p, int32_t) { return p.WkzSchlichtZ() >= p.WkzTiefe() - p.WkzEilTiefe; },
         [](const ClassText &t, int32_t) {
             // A text without a tool passes this phase.
             return t.CWkz && t.CWkz->VorgSchlichtZ >= t.WkzTiefe() - t.WkzEilTiefe;
         }},
    }};

    for (size_t n = 0; n < phasen.size(); ++n) {
        const Phase &ph = phasen[n];
        // The height phase also adds a "Material height" entry and marks the project height field,
        // and clears that mark when the phase passes.
        const bool materialPhase = n == 1;
        PruefKopf kopf(SprachText(ph.De, ph.En));
        // Header and extra entry are written once, at the phase's first finding.
        auto fehlerGefunden = [&] {
            if (kopf.Geschrieben())
                return;
            kopf.Schreiben();
            if (materialPhase) {
                FehlerMerken("H1 B0", QString(), SprachText("Materialhöhe", "Material height"));
                FeldMarkieren(PruefFeld::PrjGroesse, 2, true);
            }
        };
        for (const auto &p : ClsPfad) {
            if (!p)
                continue;
            const int32_t art = WkzArt(p->CWkz);
            if (!ph.PfadGeprueft(*p, art) || !ph.PfadFehler(*p, GroesseZ))
                continue;
            fehlerGefunden();
            PfadEintrag(*this, *p, QString());
        }
        for (const auto &t : ClsText) {
            if (!t)
                continue;
            const int32_t art = WkzArt(t->CWkz);
            if (!ph.TextGeprueft(art) || !ph.TextFehler(*t, GroesseZ))
                continue;
            fehlerGefunden();
            // In the finishing phase a text's value comes from its tool's preset, so its entry
            // leads to the tool (W) rather than to the text.
            if (n == 3)
                FehlerMerken("H4", "W" + QString::number(t->WkzNr()), "Text : " + t->Txt);
            else
                FehlerMerken("H1 B3 T1", "T" + QString::number(t->TextNr()), "Text : " + t->Txt);
        }
        if (kopf.Geschrieben())
            return false;
        if (materialPhase)
            FeldMarkieren(PruefFeld::PrjGroesse, 2, false);
    }
    return true;
}
