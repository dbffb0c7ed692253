/*
 * Fills the machine, tool and data hooks with lambdas over AktMasch, WkzWechsler and the tool
 * list. Each lambda checks for null, so a hook called before the machine, the changer or a tool
 * exists does nothing or gives 0. DatenHaken sends the models' change reports on to the modified
 * flags and the savers.
 */
#include "storage/WkzMaschVerbinden.h"

#include "common/Dict.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "model/tools/DatenMelden.h"
#include "storage/DatenDicts.h"
#include "storage/DatenSeiten.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"
#include "storage/Geaendert.h"
#include "storage/MaschDateien.h"

namespace {

ClassWkz *Wkz(int32_t nr)
{
    // The raw pointer outlives the local shared_ptr, so it stays valid only while the tool list
    // owns that tool. Every caller here uses it at once.
    auto w = WkzAusListe(nr);
    return w.get();
}

} // namespace

void WkzMaschDatenVerbinden()
{
    DatenHaken.WkzGeaendert = [] { WkzGeaendert(true); };
    DatenHaken.WkzKorGeaendert = [] { WkzKorGeaendert(true); };
    DatenHaken.MaschGeaendert = [] { MaschGeaendert(true); };
    // The models' save requests differ: the corrections are written only when flagged, while the
    // machine file is always forced.
    DatenHaken.WkzKorSpeichern = [] { WkzKorSpeichern(); };
    DatenHaken.MaschSpeichern = [] { MaschSpeichern(true); };
    MaschPanels.NameMelden = [](int32_t nr, const QString &name) {
        // Names for numbers outside the five slots are ignored.
        if (nr >= 0 && nr < static_cast<int32_t>(MaschNamen.size()))
            MaschNamen[static_cast<size_t>(nr)] = name;
    };

    // Before any machine exists, the slot comes from Einst.LMN.
    MaschDaten.Nr = [] { return AktMasch ? AktMasch->Nr : Einst.LMN; };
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
        // Only the motors that exist read DictMasch again; a missing motor is skipped.
        for (const auto &m : {AktMasch->CMotFrs, AktMasch->CMotSaege, AktMasch->CMotLaser})
            if (m)
                m->DictAuslesen(DictMasch);
    };
    MaschDaten.MagazinZeigen = [] {
        if (WkzWechsler)
            WkzWechsler->DatenAnzeigen();
    };

    WkzDaten.DictErstellen = [](int32_t nr, Dict &d) {
        if (auto *w = Wkz(nr))
            w->DictErstellen(d);
    };
    WkzDaten.DictAuslesen = [](int32_t nr, const Dict &d) {
        if (auto *w = Wkz(nr))
            w->DictAuslesen(d, -1);
    };
    WkzDaten.Wkz0Setzen = [] {
        if (auto *w = Wkz(0))
            w->WkzTyp(0);
    };
    WkzDaten.Korrektur = [](int32_t nr) {
        auto *w = Wkz(nr);
        return w ? w->Korrektur() : 0;
    };
    // KorrekturSetzen goes through the tool's setter, while KorrekturLaden writes mKorrektur
    // directly. This is what separates a marked change from a plain load.
    WkzDaten.KorrekturSetzen = [](int32_t nr, int32_t v) {
        if (auto *w = Wkz(nr))
            w->Korrektur(v);
    };
    WkzDaten.KorrekturLaden = [](int32_t nr, int32_t v) {
        if (auto *w = Wkz(nr))
            w->mKorrektur = v;
    };
    WkzDaten.KorTyp = [](int32_t nr) {
        auto *w = Wkz(nr);
        // 0 when the tool or its motor is missing.
        return w && w->CMot ? w->CMot->KorTyp : 0;
    };
}
