// The checks of where the project lies: material against the machine's
// travel, objects against the material sheet, milling paths against the travel.

#include "checks/PruefHilfe.h"
#include "common/Sprache.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkzWechsler.h"

namespace {

// 0 without a current machine, so any positive extent counts as outside.
int64_t Verfahrweg(int32_t achse)
{
    return AktMasch ? AktMasch->VerfahrWeg(achse) : 0;
}

QString Achse(int32_t a)
{
    // An empty text for an axis past the list.
    return AchsBuchstaben.value(a);
}

} // namespace

// First moves a material position back to 0 on each of X and Y where the sheet ends past the
// travel. Then it reports each axis still outside, a missing height and a perforation that is too
// deep. Any finding makes the result false, while fields that pass are unmarked.
bool ClassPrj::Teste_Material()
{
    bool ok = true;

    // Sums in 64 bits: a sheet near the Int32 limit must not wrap into range.
    auto rest = [&](int32_t a) {
        const auto i = static_cast<size_t>(a);
        // Travel 1000, MatPos 300, GesMat 800 leaves -100, which is outside. With MatPos reset to
        // 0 the rest is 200, and the second loop finds the axis inside.
        return Verfahrweg(a) - (static_cast<int64_t>(MatPos[i]) + GesMat[i]);
    };
    // Until the magazine's farthest X is taught X has no travel to compare
    // with: the check says so, and the material keeps its X position.
    const bool ohneX = WkzWechsler && WkzWechsler->MaxWegFehlt();
    auto aussen = [&](int32_t a) { return !(a == 0 && ohneX) && rest(a) < 0; };
    bool begrenzt = false;
    for (int32_t a = 0; a <= 1; ++a) {
        const auto i = static_cast<size_t>(a);
        // A position of 0 cannot be pulled back further, so such an axis is only reported below.
        if (aussen(a) && MatPos[i] >= 1) {
            MatPos[i] = 0;
            begrenzt = true;
            UiRuf(PruefPanels.MatPosAnzeigen, a, 0);
        }
    }
    if (begrenzt)
        FehlerMerken(QString(), QString(),
                     SprachText("Material-Position wurde begrenzt", "Material position was limited"));

    for (int32_t a = 0; a <= 1; ++a) {
        const auto i = static_cast<size_t>(a);
        if (a == 0 && ohneX) {
            ok = false;
            FehlerMerken("H5 M5", QString(), ClassWkzWechsler::TxtMaxWegFehlt());
        }
        if (aussen(a)) {
            ok = false;
            UiRuf(PruefPanels.TesteNutzen, a);
            FeldMarkieren(PruefFeld::GesMat, a, true);
            FeldMarkieren(PruefFeld::MatPos, a, MatPos[i] >= 1);
            FeldMarkieren(PruefFeld::PrjGroesse, a, true);
            FehlerMerken("H5 M0", QString(),
                         SprachText("Material außerhalb Verfahrweg  ", "Material outside travel range  ") + Achse(a));
            FehlerMerken("H1 B0", QString(),
                         SprachText("   > [Bearbeiten][Projekt] : Prj-Größe", "   > [Edit][Project] : Project size"));
            FehlerMerken("H2 N0", QString(),
                         SprachText("   > [Nutzen][Einteilen] : Mat-Größe / Ränder / Nutzen",
                                    "   > [Part][Define] : Material size / Borders / Part"));
            // An entry with empty text shows as a separator in the error menu and closes this
            // axis's block.
            FehlerMerken(QString(), QString(), QString());
        } else {
            // A fitting axis clears every mark on it, including marks set by other checks.
            for (PruefFeld f : {PruefFeld::PrjGroesse, PruefFeld::MatPos, PruefFeld::GesMat, PruefFeld::Rand,
                                PruefFeld::AnzColRow, PruefFeld::RestRand})
                FeldMarkieren(f, a, false);
        }
    }

    if (GroesseZ == 0) {
        FehlerMerken("H1 B0", QString(), SprachText("Keine Projekt-Höhe !", "No project height !"));
        FeldMarkieren(PruefFeld::PrjGroesse, 2, true);
        ok = false;
    } else {
        FeldMarkieren(PruefFeld::PrjGroesse, 2, false);
    }

    // Checked only when there is a height; a height of 0 is reported above.
    if (GroesseZ >= 1 && PerforTiefe >= GroesseZ) {
        FehlerMerken("H1 B1 P1", QString(), SprachText("Perforation zu tief !", "Perforation too deep !"));
        FeldMarkieren(PruefFeld::PerforTiefe, 0, true);
        ok = false;
    } else {
        FeldMarkieren(PruefFeld::PerforTiefe, 0, false);
    }
    return ok;
}

// Groups first, then texts. The first object outside writes the header, a general entry and the
// size marks; each further group of number 1 or more adds its own line. A group block ends the
// check before any text is looked at.
bool ClassPrj::Teste_PasstAufMat()
{
    auto ausserhalb = [&](const ClassMinMax &kontur, const ClassMinMax &frsBahn) {
        // A nonzero RandTyp compares the contour's extent; 0 compares the milling path's extent.
        const ClassMinMax &b = RandTyp != 0 ? kontur : frsBahn;
        return GroesseX() < b.Rechts || b.Links < 0 || GroesseY() < b.Oben || b.Unten < 0;
    };
    auto groesseMarkieren = [](bool fehler) {
        FeldMarkieren(PruefFeld::PrjGroesse, 0, fehler);
        FeldMarkieren(PruefFeld::PrjGroesse, 1, fehler);
    };

    PruefKopf gruppen(SprachText("--- Projekt/Gruppe außerhalb Material ---",
                                 "--- Project/Group outside of material ---"));
    for (const auto &g : ClsGrp) {
        // Groups made by a special function are not checked here.
        if (!g || g->IstSpezFkt != 0 || !ausserhalb(g->CDimKontur, g->CDimFrsBahn))
            continue;
        if (!gruppen.Geschrieben()) {
            gruppen.Schreiben();
            // Group 0 has no line of its own, so the general entry carries its jump code G0.
            FehlerMerken("H1 B0", g->GrpNr == 0 ? QStringLiteral("G0") : QString(),
                         SprachText("Materialgröße oder Rand", "Material size or border"));
            groesseMarkieren(true);
        }
        if (g->GrpNr >= 1)
            FehlerMerken("H1 B2", "G" + QString::number(g->GrpNr), g->GrpName);
    }
    if (gruppen.Geschrieben())
        return false;

    PruefKopf texte(SprachText("--- Text außerhalb Material ---", "--- Text outside of material ---"));
    for (const auto &t : ClsText) {
        if (!t || !ausserhalb(t->CDimKontur, t->CDimFrsBahn))
            continue;
        if (!texte.Geschrieben()) {
            texte.Schreiben();
            FehlerMerken("H1 B0", QString(), SprachText("Materialgröße", "Material size"));
            groesseMarkieren(true);
        }
        FehlerMerken("H1 B3 T0", "T" + QString::number(t->TextNr()), "Text : " + t->Txt);
    }
    if (texte.Geschrieben())
        return false;
    // The size fields are unmarked only when neither block found anything.
    groesseMarkieren(false);
    return true;
}

// Reports X and/or Y under one header when the milling paths, shifted by the material position,
// reach below 0 or past the travel.
bool ClassPrj::Teste_PasstAufMaschine()
{
    PruefKopf kopf(SprachText("--- Fräspfad außerhalb Verfahrweg ---", "--- Milling path outside the travel path ---"));
    const QString label = SprachText("Materialposition ", "Material position ");
    FeldMarkieren(PruefFeld::MatPos, 0, false);
    FeldMarkieren(PruefFeld::MatPos, 1, false);

    const std::array<int32_t, 2> nah{CDimFrsPfad.Links, CDimFrsPfad.Unten};
    const std::array<int32_t, 2> fern{CDimFrsPfad.Rechts, CDimFrsPfad.Oben};
    for (int32_t a = 0; a <= 1; ++a) {
        const auto i = static_cast<size_t>(a);
        // MatPos 50 and Links -80 give n = -30, which is below 0, so X is reported.
        const int64_t n = static_cast<int64_t>(MatPos[i]) + nah[i];
        const int64_t f = static_cast<int64_t>(MatPos[i]) + fern[i];
        if (n < 0 || Verfahrweg(a) < f) {
            kopf.Schreiben();
            FehlerMerken("H3", QString(), label + (a == 0 ? "X" : "Y"));
            FeldMarkieren(PruefFeld::MatPos, a, true);
        }
    }
    return !kopf.Geschrieben();
}
