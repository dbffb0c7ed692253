/*
 * Fills the MaschDaten and WkzDaten hooks with lambdas over AktMasch, WkzListe and WkzWechsler.
 * Each lambda first checks that its object exists, so a call made before any machine or tool is
 * loaded does nothing or returns 0.
 */
#include "model/tools/WkzDatenAnbinden.h"

#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "storage/DatenDicts.h"
#include "storage/EinstStruct.h"
#include "storage/MaschDaten.h"
#include "storage/WkzDaten.h"

void WkzDatenAnbinden()
{
    // With no machine loaded, the number comes from the settings' LMN.
    MaschDaten.Nr = [] { return AktMasch ? AktMasch->Nr : Einst.LMN; };
    // Replaces AktMasch with a new machine for the slot; the previous machine's shared pointer is
    // released.
    MaschDaten.Erzeugen = [](int32_t slot) { AktMasch = std::make_shared<ClassMaschine>(slot); };
    MaschDaten.DictErstellen = [] {
        if (AktMasch)
            AktMasch->DictErstellen(DictMasch);
    };
    MaschDaten.DictAuslesen = [] {
        if (AktMasch)
            AktMasch->DictAuslesen(DictMasch);
    };
    MaschDaten.MotorenStandard = [] {
        if (!AktMasch)
            return;
        // Reading an empty dictionary gives each of the three motors whatever its DictAuslesen
        // sets when no key is found.
        const Dict leer;
        AktMasch->CMotFrs->DictAuslesen(leer);
        AktMasch->CMotSaege->DictAuslesen(leer);
        AktMasch->CMotLaser->DictAuslesen(leer);
    };
    MaschDaten.MagazinZeigen = [] {
        if (WkzWechsler)
            WkzWechsler->DatenAnzeigen();
    };

    WkzDaten.DictErstellen = [](int32_t nr, Dict &d) {
        if (auto w = WkzAusListe(nr))
            w->DictErstellen(d);
    };
    WkzDaten.DictAuslesen = [](int32_t nr, const Dict &d) {
        if (auto w = WkzAusListe(nr))
            w->DictAuslesen(d, -1);
    };
    WkzDaten.Wkz0Setzen = [] {
        // Sets tool 0 to kind 0.
        if (auto w = WkzAusListe(0))
            w->WkzTyp(0);
    };
    WkzDaten.Korrektur = [](int32_t nr) {
        auto w = WkzAusListe(nr);
        return w ? w->Korrektur() : 0;
    };
    WkzDaten.KorrekturSetzen = [](int32_t nr, int32_t wert) {
        if (auto w = WkzAusListe(nr))
            w->Korrektur(wert);
    };
    WkzDaten.KorrekturLaden = [](int32_t nr, int32_t wert) {
        // Unlike KorrekturSetzen, this writes the field mKorrektur directly and does not go
        // through the Korrektur setter.
        if (auto w = WkzAusListe(nr))
            w->mKorrektur = wert;
    };
    // A motor whose correction is "always required" takes a new length after
    // every change by hand. Where a magazine changes the tools, none is put in
    // by hand: each keeps the length measured in its holder.
    WkzDaten.KorBleibt = [](int32_t nr) {
        auto w = WkzAusListe(nr);
        // The magazine test comes first, so with a magazine present the answer is true even for a
        // number with no tool in the list.
        if (WkzWechsler && WkzWechsler->Vorhanden())
            return true;
        return w && w->CMot && w->CMot->KorTyp != 0;
    };
}
