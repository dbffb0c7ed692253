// The check runner, the outcome on the error button, and the model's triggers.

#include "checks/PruefPanels.h"
#include "common/Meldung.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/tools/WwPanels.h"

void ClassPrj::TesteProjekt()
{
    // A panel refreshed by a run may ask for the checks again.
    static bool laeuft = false;
    if (laeuft)
        return;
    laeuft = true;
    FehlerListe.clear();
    (void)(Teste_Material() && Teste_PfadWkz() && Teste_PfadTiefe() && Teste_PasstAufMat() &&
           Teste_PasstAufMaschine() && Teste_Magazin());
    FehlerButtonSetzen();
    laeuft = false;
}

void FehlerButtonSetzen()
{
    if (FehlerListe.isEmpty()) {
        // The milling menu reads the error button's state, so it comes first.
        UiRuf(PruefPanels.ButFehler, false, FehlerButGrau);
        UiRuf(PruefPanels.ButMenuFraesen, Verbunden);
        UiRuf(MaschUI.FrsMenuEnable, true);
    } else {
        UiRuf(PruefPanels.ButFehler, true, FehlerButOrange);
        UiRuf(PruefPanels.ButMenuFraesen, false);
    }
}

void PruefungAnmelden()
{
    auto pruefen = [] {
        if (AktPrj)
            AktPrj->TesteProjekt();
    };
    PrjPanels.TesteProjekt = pruefen;
    WwPanels.TesteProjekt = pruefen;
    // The milling page button follows the connection.
    MaschUI.VerbindungGeaendert = pruefen;
}
