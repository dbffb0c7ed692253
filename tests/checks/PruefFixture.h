/*
 * Derives the checks' fixture from PrjTest with German texts, axis letters X/Y/Z, machine travel
 * 600000 x 400000 x 100000, material height 10000 and a sheet of 100000 x 50000. The field-colour
 * hook fills farben, keyed by field and index. The other panel and menu hooks append PanelRuf
 * entries to rufe, so tests compare both against expected values after a run.
 */
#pragma once
// A fresh project, tool list, machine and magazine for every check, with the
// panels' hooks recorded instead of shown.

#include "checks/PruefPanels.h"
#include "common/Meldung.h"
#include "drawing/Grafik.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "model/project/PrjFixture.h"
#include "model/tools/ClassWkzWechsler.h"
#include "model/tools/WwPanels.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

// One recorded call of a panel hook, in call order.
struct PanelRuf
{
    QString Was;
    int32_t A = 0;
    int32_t B = 0;
    // The defaulted comparison lets a whole vector of calls be checked with one EXPECT_EQ;
    // one-argument calls keep B at 0.
    bool operator==(const PanelRuf &) const = default;
};

class PruefTest : public PrjTest
{
protected:
    void SetUp() override
    {
        PrjTest::SetUp();
        Sprache(0);
        AchsBuchstaben = {"X", "Y", "Z"};
        AktMasch->VerfahrWegMax = {600000, 400000, 100000};
        WkzWechsler = std::make_shared<ClassWkzWechsler>();
        P().GroesseZ = 10000;
        P().GesMat = {100000, 50000};
        PruefPanels.FeldFarbe = [this](PruefFeld f, int32_t i, uint32_t farbe) { farben[{f, i}] = farbe; };
        PruefPanels.TesteNutzen = [this](int32_t a) { rufe.push_back({"TesteNutzen", a}); };
        PruefPanels.MatPosAnzeigen = [this](int32_t a, int32_t w) { rufe.push_back({"MatPos", a, w}); };
        PruefPanels.ButFehler = [this](bool e, uint32_t farbe) {
            // The flag becomes A as 0 or 1, and the colour is cast into B.
            rufe.push_back({"ButFehler", e, static_cast<int32_t>(farbe)});
        };
        PruefPanels.ButMenuFraesen = [this](bool e) { rufe.push_back({"ButMenu3", e}); };
        MaschUI.FrsMenuEnable = [this](bool e) { rufe.push_back({"FrsMenuEnable", e}); };
    }
    // The language is global state; SetUp calls this with 0 so each test starts in German.
    static void Sprache(int32_t spr)
    {
        Einst.Spr = spr;
        SprachTexteSetzen();
    }

    // A tool of the given kind with a depth preset.
    void Werkzeug(int32_t nr, int32_t art, int32_t tiefe = 1000)
    {
        Wkz(nr).WkzTyp(art);
        Wkz(nr).VorgTiefe = tiefe;
    }

    std::shared_ptr<ClassText> Text(int32_t wkz, const QString &inhalt)
    {
        auto t = PrjTest::Text(wkz);
        t->Txt = inhalt;
        return t;
    }

    std::shared_ptr<ClassGruppe> Gruppe(const QString &name)
    {
        auto g = P().AddGruppe();
        g->GrpName = name;
        return g;
    }

    uint32_t Farbe(PruefFeld f, int32_t i) const
    {
        // A field the run never coloured reads 0, which tests keep apart from FarbeTransp, the
        // cleared look.
        auto it = farben.find({f, i});
        return it == farben.end() ? 0 : it->second;
    }

    std::map<std::pair<PruefFeld, int32_t>, uint32_t> farben;
    std::vector<PanelRuf> rufe;
};

// Lets gtest print QStrings and recorded calls readably when an expectation fails.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const PanelRuf &r, std::ostream *os)
{
    *os << r.Was.toStdString() << "(" << r.A << ", " << r.B << ")";
}
