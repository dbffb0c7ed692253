#include "model/project/PrjDatenAnbinden.h"

#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/text/ClassText.h"
#include "storage/PrjDaten.h"

namespace {

void NachLaden()
{
    if (!AktPrj)
        return;
    // A loaded or restored project opens on its first path, group and text.
    AktPfad = AktPrj->ClsPfad.empty() ? std::make_shared<ClassPfad>() : AktPrj->ClsPfad.front();
    AktGrp = AktPrj->ClsGrp.empty() ? nullptr : AktPrj->ClsGrp.front();
    if (AktGrp && AktGrp->IstSpezFkt >= 1)
        AktGruppeSuchen();
    AktText = AktPrj->ClsText.empty() ? std::make_shared<ClassText>() : AktPrj->ClsText.front();
    AktPrj->BerechneFraesBahnen(true);
    AktPrj->RefreshTaschen();
}

void Anzeigen()
{
    if (!AktPrj)
        return;
    AktPrj->WkzVerwendet();
    AktPrj->WkzBereichErmitteln();
    AktPrj->DatenAnzeigen();
    // The text pages: enabled by whether there is a text, then filled from the current one.
    AktPrj->TextVorhanden();
}

} // namespace

void NeuesPrj()
{
    AktPrj = std::make_shared<ClassPrj>();
    AktText = std::make_shared<ClassText>();
}

void PrjDatenAnbinden()
{
    PrjDaten.Vorhanden = [] { return AktPrj != nullptr; };
    PrjDaten.DictErstellen = [] {
        if (AktPrj)
            AktPrj->DictErstellen();
    };
    PrjDaten.AusDictLesen = [] {
        // The reader refers to AktPrj, so the new project becomes current first.
        NeuesPrj();
        AktPrj->DictAuslesen();
    };
    PrjDaten.Berechnen = NachLaden;
    PrjDaten.Anzeigen = Anzeigen;
    PrjDaten.NachZurueck = [] {
        NachLaden();
        Anzeigen();
    };
}
