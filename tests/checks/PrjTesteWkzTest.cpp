/*
 * Checks two project tests. Teste_PfadWkz reports paths and texts whose tool kind does not suit
 * their shape, and Teste_PfadTiefe checks each object's depth against the material height, its
 * rapid depth and its finishing Z. Each check returns false when it wrote entries. The entries are
 * a header line followed by one line per object, with paths in list order before texts. The depth
 * test stops at the first of its phases that finds a fault.
 */
#include "PruefFixture.h"

class PfadWkzTest : public PruefTest
{
protected:
    void SetUp() override
    {
        PruefTest::SetUp();
        P().ClsGrp[0]->GrpName = "Haupt";
        Werkzeug(1, 1); // cutter
        Werkzeug(2, 2); // graver
        Werkzeug(3, 3); // radius cutter
        Werkzeug(4, 4); // drill
        Werkzeug(5, 5); // saw
        Werkzeug(6, 6); // laser
    }
    // A single point, an open line along X and a closed triangle whose last point repeats the
    // first.
    const std::vector<PosStruct> punkt{{500, 500}};
    const std::vector<PosStruct> offen{{0, 0}, {1000, 0}};
    const std::vector<PosStruct> zu{{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}};
};

TEST_F(PfadWkzTest, PassendeWerkzeugeSchreibenNichts)
{
    // Tool 0, never given a kind here, and kinds 1, 2, 3 and 6 accept every shape, and a text with
    // any of them passes too.
    for (int32_t w : {0, 1, 2, 3, 6}) {
        Pfad(0, w, offen);
        Pfad(0, w, zu);
        Pfad(0, w, punkt);
        Text(w, "t");
    }
    Pfad(0, 4, punkt); // a drill suits a point
    Pfad(0, 5, offen); // a saw cuts a straight open line
    EXPECT_TRUE(P().Teste_PfadWkz());
    EXPECT_TRUE(FehlerListe.isEmpty());
}

TEST_F(PfadWkzTest, UngeeigneteWerkzeuge)
{
    struct Fall
    {
        const char *was;
        int32_t wkz;
        std::vector<PosStruct> punkte;
        QString de, en;
    };
    const Fall faelle[] = {
        {"saw on a point", 5, punkt, "Haupt : Pfad 0 >> Säge", "Haupt : Pfad 0 >> Saw"},
        {"drill on a line", 4, offen, "Haupt : Pfad 0 >> Bohrer", "Haupt : Pfad 0 >> Drill"},
        // The saw's reason is German in both languages.
        {"saw on a closed path", 5, zu, "Haupt : Pfad 0 >> Säge Pfad ist geschlossen !",
         "Haupt : Pfad 0 >> Saw Pfad ist geschlossen !"},
        {"saw across its axis", 5, {{0, 0}, {0, 1000}}, "Haupt : Pfad 0 >> Säge Pfad ist schräg !",
         "Haupt : Pfad 0 >> Saw Pfad ist schräg !"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        // Both languages run, each on a fresh project, so paths from the earlier pass cannot show
        // up in the list.
        for (int32_t spr : {0, 1}) {
            Sprache(spr);
            AktPrj = std::make_shared<ClassPrj>();
            P().ClsGrp[0]->GrpName = "Haupt";
            Pfad(0, f.wkz, f.punkte);
            FehlerListe.clear();
            EXPECT_FALSE(P().Teste_PfadWkz());
            // Only the header and the tool's name change with the language; the location prefix
            // stays the same.
            EXPECT_EQ(FehlerListe,
                      (QStringList{spr == 0 ? ",\t--- Ungeeignetes Werkzeug ---" : ",\t--- Unsuitable tool  ---",
                                   "H1 B1 P0,G0 P0\t" + (spr == 0 ? f.de : f.en)}));
        }
    }
}

TEST_F(PfadWkzTest, PfadeVorTextenGeneratorenNie)
{
    Gruppe("Zwei");
    Gruppe("Drei");
    auto gen = Pfad(0, 4, offen);
    gen->IstSpezFkt = 3; // guitar neck: never tested as a path
    Pfad(2, 4, offen);
    Text(5, "Kante");
    Pfad(1, 4, zu);
    Pfad(7, 4, offen); // a group number outside the list names no group
    // The generator at index 0 is skipped but keeps its index, so the paths report as P1 to P3,
    // each with its own group number. The text comes last and carries no reason.
    EXPECT_FALSE(P().Teste_PfadWkz());
    EXPECT_EQ(FehlerListe, (QStringList{",\t--- Ungeeignetes Werkzeug ---", "H1 B1 P0,G2 P1\tDrei : Pfad 1 >> Bohrer",
                                        "H1 B1 P0,G1 P2\tZwei : Pfad 2 >> Bohrer",
                                        "H1 B1 P0,G7 P3\t : Pfad 3 >> Bohrer", "H1 B3 T1,T0\tText : Kante >> Säge"}));
}

class PfadTiefeTest : public PruefTest
{
protected:
    void SetUp() override
    {
        PruefTest::SetUp();
        P().ClsGrp[0]->GrpName = "G";
        // Material height is 10000; tool 1 presets depth 3000 with finishing Z 0, and the laser
        // presets no depth.
        P().GroesseZ = 10000;
        Werkzeug(1, 1, 3000);
        Wkz(1).VorgSchlichtZ = 0;
        Werkzeug(6, 6, 0); // laser
    }
    // Headers of the depth phases, indexed by the phase number used in the cases.
    static QString Kopf(int32_t phase)
    {
        static const char *k[] = {",\t--- Tiefe fehlt ---", ",\t--- Tiefe größer als Materialhöhe ---",
                                  ",\t--- Eiltiefe größer Tiefe ---", ",\t--- Schlichten-Z  zu groß ---"};
        return k[phase];
    }
};

TEST_F(PfadTiefeTest, GleichheitIstSchonEinFehler)
{
    struct Fall
    {
        const char *was;
        int32_t wkz, tiefe, eil, schlichtZ, spez;
        int32_t phase; // -1 none
    };
    // Each limit is already reported on equality: depth 10000 against height 10000, rapid depth
    // 2000 against depth 2000, and finishing Z 2000 against 3000 - 1000. One unit less passes.
    // Negative depths pass. Generated paths and the laser are spared only the missing-depth phase,
    // and tool 0 passes even through the sheet.
    const Fall faelle[] = {
        {"depth 0", 1, 0, 0, 0, 0, 0},
        {"depth below 0", 1, -5, -10, -20, 0, -1},
        {"override -1 takes the preset 3000", 1, -1, 0, 0, 0, -1},
        {"depth as the sheet", 1, 10000, 0, 0, 0, 1},
        {"depth one less", 1, 9999, 0, 0, 0, -1},
        {"rapid depth as the depth", 1, 2000, 2000, 0, 0, 2},
        {"rapid depth 0", 1, 2000, 0, 0, 0, -1},
        {"finish Z = depth - rapid", 1, 3000, 1000, 2000, 0, 3},
        {"finish Z one less", 1, 3000, 1000, 1999, 0, -1},
        {"generated path without depth", 1, 0, -1, -2, 4, -1},
        {"generated path too deep", 1, 12000, 0, 0, 2, 1},
        {"laser without depth", 6, 0, 0, 0, 0, -1},
        {"laser through the sheet", 6, 10000, 0, 0, 0, 1},
        {"contour tool through the sheet", 0, 10000, 20000, 0, 0, -1},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        AktPrj = std::make_shared<ClassPrj>();
        P().GroesseZ = 10000;
        P().ClsGrp[0]->GrpName = "G";
        auto p = Pfad(0, f.wkz);
        p->WkzTiefe(f.tiefe);
        p->WkzEilTiefe = f.eil;
        p->WkzSchlichtZ(f.schlichtZ);
        p->IstSpezFkt = f.spez;
        FehlerListe.clear();
        // Cleared so that a field the run never touches reads 0 rather than a colour from the last
        // case.
        farben.clear();
        EXPECT_EQ(P().Teste_PfadTiefe(), f.phase < 0);
        QStringList erwartet;
        if (f.phase >= 0) {
            erwartet << Kopf(f.phase);
            if (f.phase == 1)
                erwartet << "H1 B0,\tMaterialhöhe";
            erwartet << "H1 B1 P0,G0 P0\tG : Pfad 0";
        }
        EXPECT_EQ(FehlerListe, erwartet);
        // Only the material phase marks or clears the height field.
        const uint32_t farbe = f.phase == 1 ? PruefGelb : f.phase == 0 ? 0u : FarbeTransp;
        EXPECT_EQ(Farbe(PruefFeld::PrjGroesse, 2), farbe);
    }
}

TEST_F(PfadTiefeTest, VorgabeDesWerkzeugs)
{
    // Tool 2 is of kind 1 with no preset depth. The path taking the preset (-1) is therefore
    // missing its depth, while the one with 500 passes.
    Werkzeug(2, 1, 0);
    Pfad(0, 2)->WkzTiefe(-1); // the preset 0 applies
    auto eigen = Pfad(0, 2);
    eigen->WkzTiefe(500);
    EXPECT_FALSE(P().Teste_PfadTiefe());
    EXPECT_EQ(FehlerListe, (QStringList{Kopf(0), "H1 B1 P0,G0 P0\tG : Pfad 0"}));
}

TEST_F(PfadTiefeTest, ErstePhaseVerdecktDieAnderen)
{
    Pfad(0, 1)->WkzTiefe(0);
    // Path 1 lies deeper than the sheet, but the run ends after the missing-depth phase. It
    // reports only path 0 and leaves the height field unmarked.
    Pfad(0, 1)->WkzTiefe(20000);
    EXPECT_FALSE(P().Teste_PfadTiefe());
    EXPECT_EQ(FehlerListe, (QStringList{Kopf(0), "H1 B1 P0,G0 P0\tG : Pfad 0"}));
    EXPECT_EQ(Farbe(PruefFeld::PrjGroesse, 2), 0u);
}

TEST_F(PfadTiefeTest, ZweiPfadeUndEinTextZuTief)
{
    Sprache(1);
    Pfad(0, 1)->WkzTiefe(10000);
    Pfad(0, 1)->WkzTiefe(2000);
    Pfad(0, 1)->WkzTiefe(10001);
    auto t = Text(1, "Abc");
    t->WkzTiefe(15000);
    EXPECT_FALSE(P().Teste_PfadTiefe());
    // The material phase adds a line pointing at the height field. Path 1 at 2000 is not listed,
    // and the text follows the paths.
    EXPECT_EQ(FehlerListe, (QStringList{",\t--- Depth greater than material height ---", "H1 B0,\tMaterial height",
                                        "H1 B1 P0,G0 P0\tG : Pfad 0", "H1 B1 P0,G0 P2\tG : Pfad 2",
                                        "H1 B3 T1,T0\tText : Abc"}));
    EXPECT_EQ(Farbe(PruefFeld::PrjGroesse, 2), PruefGelb);

    // Mended, a later run takes the mark back.
    FehlerListe.clear();
    for (const auto &p : P().ClsPfad)
        p->WkzTiefe(1000);
    t->WkzTiefe(1000);
    EXPECT_TRUE(P().Teste_PfadTiefe());
    EXPECT_EQ(Farbe(PruefFeld::PrjGroesse, 2), FarbeTransp);
}

TEST_F(PfadTiefeTest, TexteImSchlichtenMitDemWerkzeug)
{
    // Texts take their finishing Z from the tool preset. Here 3000 - 1000 = 2000 equals it, and
    // the entry points at the tool (H4,W1) rather than at the text. With 1999 the check passes.
    Wkz(1).VorgSchlichtZ = 2000;
    auto t = Text(1, "Tx");
    t->WkzTiefe(3000);
    t->WkzEilTiefe = 1000;
    EXPECT_FALSE(P().Teste_PfadTiefe());
    EXPECT_EQ(FehlerListe, (QStringList{Kopf(3), "H4,W1\tText : Tx"}));
    FehlerListe.clear();
    Wkz(1).VorgSchlichtZ = 1999;
    EXPECT_TRUE(P().Teste_PfadTiefe());
}

TEST_F(PfadTiefeTest, AlleObjekteAuchUeberDieGrenzeDerListe)
{
    for (int i = 0; i < 14; ++i)
        Pfad(0, 1)->WkzTiefe(0);
    EXPECT_FALSE(P().Teste_PfadTiefe());
    // A header, then paths 0 to 10 at indices 1 to 11, then a closing notice; paths 11 to 13 get
    // no line of their own.
    ASSERT_EQ(FehlerListe.size(), 13);
    EXPECT_EQ(FehlerListe[10], "H1 B1 P0,G0 P9\tG : Pfad 9");
    EXPECT_EQ(FehlerListe[12], ",\tSehr viele dieser Fehler !");
}
