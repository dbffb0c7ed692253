/*
 * Tests ClassPfad, a path made of shared ClassVector vertices in CVec with per-path tool
 * overrides. Init derives the line list CLin, the path type and the milling direction from the
 * vertices, so it must run again after the vertices change. DrehePfad and Verschieben rebuild CLin
 * themselves. DictErstellen writes the path as prefixed key=value entries, and DictAuslesen reads
 * them back, filling only settings and vertices. The tests rely on the globals WkzListe, AktZeich,
 * DictPrj and the change flag read by PrjGeaendert.
 */
#include "model/ClassPfad.h"

#include "common/Dict.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "drawing/ClassZeich.h"
#include "machine/ClassFrsCode.h"
#include "model/tools/ClassWkz.h"
#include "storage/DatenDicts.h"
#include "storage/Geaendert.h"

#include <functional>
#include "support/MinMaxBox.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

class PfadTest : public ::testing::Test
{
protected:
    // Each call makes a separate vertex object, so tests can check identity after reordering.
    static std::shared_ptr<ClassVector> Vec(int32_t x, int32_t y, int32_t perfor = 0)
    {
        auto v = std::make_shared<ClassVector>();
        v->X = x;
        v->Y = y;
        v->Perfor = perfor;
        return v;
    }
    static void Punkte(ClassPfad &p, std::initializer_list<PosStruct> punkte)
    {
        // Replaces the whole vertex list. The new vertices carry Perfor 0.
        p.CVec.clear();
        for (const auto &q : punkte)
            p.CVec.push_back(Vec(q.X, q.Y));
    }
    static std::vector<PosStruct> Koordinaten(const ClassPfad &p)
    {
        std::vector<PosStruct> r;
        for (const auto &v : p.CVec)
            r.push_back({v->X, v->Y});
        return r;
    }
};

} // namespace

TEST_F(PfadTest, ConstructorDefaults)
{
    ClassPfad p;
    EXPECT_EQ(p.WkzNr(), 0);
    EXPECT_EQ(p.CWkz, WkzListe[0]);
    EXPECT_EQ(p.GetWkzTyp(), 0);
    EXPECT_EQ(p.WkzVorschubProz, 100);
    EXPECT_EQ(p.ImpFarbNr, -1);
    // -1 marks an override as unset, so the getter falls back on the tool's preset.
    for (int32_t m : {p.mWkzTiefe, p.mWkzAbstechen, p.mWkzSchlichtXY, p.mWkzSchlichtZ,
                      p.mWkzEckeAbrunden, p.mWkzEckeInnen})
        EXPECT_EQ(m, -1);
    // These three start at 0 here, although reading an empty record sets mWkzBuendig and
    // mWkzNachBearb to -1.
    EXPECT_EQ(p.mWkzBuendig, 0);
    EXPECT_EQ(p.mWkzGanzSchlichtXY, 0);
    EXPECT_EQ(p.mWkzNachBearb, 0);
    EXPECT_EQ(p.WkzEilTiefe, 0);
    EXPECT_EQ(p.PfadTyp, 0);
    EXPECT_EQ(p.IstSpezFkt, 0);
    // LastVec is the index of the last vertex, so an empty list gives -1.
    EXPECT_EQ(p.LastVec(), -1);
    ClassMinMax leer;
    leer.Init();
    EXPECT_EQ(p.CDimKontur, leer);
    EXPECT_EQ(p.CDimFrsPfad, leer);
    EXPECT_EQ(p.CDimFrsBahn, leer);
    // Three separate, empty move lists.
    for (const auto &l : {p.ClsFrsBahnTasche, p.ClsFrsBahnSchrupp, p.ClsFrsBahnSchlicht}) {
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->FrsDat.empty());
    }
    EXPECT_NE(p.ClsFrsBahnTasche, p.ClsFrsBahnSchrupp);
    EXPECT_NE(p.ClsFrsBahnSchrupp, p.ClsFrsBahnSchlicht);
}

TEST_F(PfadTest, InitBuildsTheLineListAndTheTurnDirection)
{
    ClassPfad quadrat;
    // The first vertex is repeated at the end, which closes the path. The four sides give LastLin
    // 3, each corner is a quarter turn held as a float, and this counter-clockwise order gives
    // FrsRichtung -1.
    Punkte(quadrat, {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}});
    quadrat.Init();
    EXPECT_EQ(quadrat.PfadTyp, 1);
    EXPECT_EQ(quadrat.LastLin, 3);
    ASSERT_EQ(quadrat.CLin.size(), 4u);
    for (const auto &l : quadrat.CLin) {
        EXPECT_EQ(l->EckTyp, 1);
        EXPECT_NEAR(l->WinkelEcke, 1.5707964f, 1e-6f);
    }
    EXPECT_EQ(quadrat.CLin[1]->A, (PosStruct{10000, 0}));
    EXPECT_EQ(quadrat.CLin[1]->E, (PosStruct{10000, 10000}));
    EXPECT_EQ(quadrat.FrsRichtung, -1);

    // Reversing flips the turn of every corner and the milling direction.
    quadrat.DrehePfad();
    for (const auto &l : quadrat.CLin)
        EXPECT_EQ(l->EckTyp, -1);
    EXPECT_EQ(quadrat.FrsRichtung, 1);

    ClassPfad offen;
    Punkte(offen, {{0, 0}, {10000, 0}, {0, 0}}); // along +X and back
    offen.Init();
    EXPECT_EQ(offen.PfadTyp, 1);
    // Going out and back still ends on the start, so the path counts as closed, with a half-turn
    // corner of -pi in float.
    EXPECT_EQ(offen.CLin[0]->WinkelEcke, -3.1415925f);

    ClassPfad strecke;
    Punkte(strecke, {{0, 0}, {5000, 0}});
    // A two-point open path has one line with no corner. Init resets FrsRichtung to 1 whatever it
    // held before.
    strecke.FrsRichtung = 7;
    strecke.Init();
    EXPECT_EQ(strecke.PfadTyp, 0);
    EXPECT_EQ(strecke.LastLin, 0);
    EXPECT_EQ(strecke.CLin[0]->EckTyp, 0);
    EXPECT_EQ(strecke.FrsRichtung, 1);
}

TEST_F(PfadTest, InitMakesPointsOfSingleAndDoubledVertices)
{
    ClassPfad eins;
    Punkte(eins, {{5000, 3000}});
    eins.Init();
    // A single vertex is a point path with no lines, and it leaves the project unchanged.
    EXPECT_EQ(eins.PfadTyp, 2);
    EXPECT_EQ(eins.LastLin, -1);
    EXPECT_TRUE(eins.CLin.empty());
    EXPECT_FALSE(PrjGeaendert());

    ClassPfad doppelt;
    Punkte(doppelt, {{0, 0}, {0, 0}});
    // Two equal vertices collapse into one (LastVec 0), and the removal marks the project changed.
    doppelt.Init();
    EXPECT_EQ(doppelt.PfadTyp, 2);
    EXPECT_EQ(doppelt.LastVec(), 0);
    EXPECT_TRUE(PrjGeaendert());

    ClassPfad leer;
    leer.PfadTyp = 1;
    // With no vertices, Init builds no lines and leaves a preset PfadTyp as it was.
    leer.Init();
    EXPECT_EQ(leer.LastLin, -1);
    EXPECT_EQ(leer.PfadTyp, 1);
}

TEST_F(PfadTest, DrehePfadReversesVerticesAndMilledSide)
{
    ClassPfad p;
    Punkte(p, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    const auto mitte = p.CVec[2];
    p.CVec[4]->Perfor = 1;
    p.WkzFrsPos = 1;
    p.Init();
    const int32_t richtung = p.FrsRichtung;
    // The same vertex objects are moved into reverse order, so Perfor travels with its vertex.
    // WkzFrsPos is negated and CLin is rebuilt from the new order. Reversing twice restores
    // everything, including FrsRichtung.
    p.DrehePfad();
    EXPECT_EQ(Koordinaten(p), (std::vector<PosStruct>{{4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(p.CVec[2], mitte);
    EXPECT_EQ(p.CVec[0]->Perfor, 1);
    EXPECT_EQ(p.WkzFrsPos, -1);
    EXPECT_EQ(p.CLin[0]->A, (PosStruct{4, 0}));
    p.DrehePfad();
    EXPECT_EQ(Koordinaten(p), (std::vector<PosStruct>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    EXPECT_EQ(p.WkzFrsPos, 1);
    EXPECT_EQ(p.FrsRichtung, richtung);
}

TEST_F(PfadTest, DrehePfadWithoutLinesStillNegatesTheMarks)
{
    for (int anzahl : {0, 1}) {
        ClassPfad p;
        if (anzahl == 1)
            Punkte(p, {{7, 8}});
        p.WkzFrsPos = -1;
        p.FrsRichtung = 1;
        // With fewer than two vertices the stale line list is emptied, but both direction marks
        // are still negated.
        p.CLin.push_back(std::make_shared<ClassLinie>()); // stale, must be rebuilt
        p.DrehePfad();
        EXPECT_EQ(p.LastVec(), anzahl - 1);
        EXPECT_EQ(p.WkzFrsPos, 1);
        EXPECT_EQ(p.FrsRichtung, -1);
        EXPECT_TRUE(p.CLin.empty());
    }
    ClassPfad aufKontur;
    // Negating 0 leaves a path that is milled on the contour unchanged.
    aufKontur.DrehePfad();
    EXPECT_EQ(aufKontur.WkzFrsPos, 0);
}

TEST_F(PfadTest, VerschiebenMovesVerticesAndBoxesAndDropsThePocket)
{
    ClassPfad p;
    Punkte(p, {{0, 0}, {10000, 0}, {10000, 5000}});
    p.CDimKontur = Box(0, 10000, 0, 5000);
    p.CDimFrsPfad = Box(-100, 10100, -100, 5100);
    p.CDimFrsBahn = Box(-1600, 11600, -1600, 6600);
    // The pocket classes are opaque here: any non-null reference shows the drop.
    static int platzhalter;
    const auto halter = std::make_shared<int>(0);
    // The aliasing shared_ptr constructor shares ownership of halter's int. Releasing the pointer
    // never deletes the static it points at.
    p.CTasche = std::shared_ptr<ClassTasche>(halter, reinterpret_cast<ClassTasche *>(&platzhalter));
    p.CMatrix = std::shared_ptr<ClassMatrix>(halter, reinterpret_cast<ClassMatrix *>(&platzhalter));
    // Vertices and all three boxes move by the same offset, CLin is rebuilt (three open vertices
    // give two lines), and the pocket and matrix references are dropped.
    p.Verschieben(1000, -2000);
    EXPECT_EQ(Koordinaten(p), (std::vector<PosStruct>{{1000, -2000}, {11000, -2000}, {11000, 3000}}));
    EXPECT_EQ(p.CLin.size(), 2u);
    EXPECT_EQ(p.CLin[0]->A, (PosStruct{1000, -2000}));
    EXPECT_EQ(p.CDimKontur, Box(1000, 11000, -2000, 3000));
    EXPECT_EQ(p.CDimFrsPfad, Box(900, 11100, -2100, 3100));
    EXPECT_EQ(p.CDimFrsBahn, Box(-600, 12600, -3600, 4600));
    EXPECT_EQ(p.CTasche, nullptr);
    EXPECT_EQ(p.CMatrix, nullptr);

    // A zero shift keeps the coordinates and still leaves a rebuilt line list of two.
    p.Verschieben(0, 0);
    EXPECT_EQ(Koordinaten(p), (std::vector<PosStruct>{{1000, -2000}, {11000, -2000}, {11000, 3000}}));
    EXPECT_EQ(p.CLin.size(), 2u);
}

TEST_F(PfadTest, WkzUebernehmenHandsAllOverridesToTheTool)
{
    ClassPfad p;
    p.WkzTiefe(2000);
    p.mWkzBuendig = 1;
    p.mWkzGanzSchlichtXY = 0;
    p.mWkzNachBearb = 3;
    // Taking over tool 5 resets all nine overrides to -1, including the depth and the flags set
    // just above.
    p.WkzUebernehmen(5);
    EXPECT_EQ(p.WkzNr(), 5);
    EXPECT_EQ(p.CWkz, WkzListe[5]);
    for (int32_t m : {p.mWkzTiefe, p.mWkzAbstechen, p.mWkzSchlichtXY, p.mWkzSchlichtZ,
                      p.mWkzEckeAbrunden, p.mWkzEckeInnen, p.mWkzBuendig, p.mWkzGanzSchlichtXY,
                      p.mWkzNachBearb})
        EXPECT_EQ(m, -1);
}

TEST_F(PfadTest, AddedCirclesAndLinesKeepTheirOrder)
{
    ClassPfad p;
    // Each Add call appends to its own list in call order. AddLinieZus takes its end point from
    // the last two arguments.
    p.AddKreis(1, 2, 3);
    p.AddKreis(4, 5, 6);
    p.AddKreisZus(7, 8, 9);
    p.AddLinieZus(1, 2, 3, 4);
    ASSERT_EQ(p.ClsKontKreis.size(), 2u);
    EXPECT_EQ(p.ClsKontKreis[1]->X, 4);
    EXPECT_EQ(p.ClsKontKreis[1]->Rad, 6);
    ASSERT_EQ(p.ClsKontKreisZus.size(), 1u);
    EXPECT_EQ(p.ClsKontKreisZus[0]->Y, 8);
    ASSERT_EQ(p.ClsKontLinieZus.size(), 1u);
    EXPECT_EQ(p.ClsKontLinieZus[0]->E, (PosStruct{3, 4}));
}

// ---- record ----

TEST_F(PfadTest, RecordOfThePlainExample)
{
    ClassPfad p;
    p.PfadNr = 3;
    p.GrpNr = 1;
    p.WkzNr(5);
    p.WkzTiefe(2000);
    p.PfadTyp = 1;
    // Set to -1 so their keys stay out of the record.
    p.mWkzBuendig = -1;
    p.mWkzGanzSchlichtXY = -1;
    p.mWkzNachBearb = -1;
    Punkte(p, {{0, 0}, {10000, 0}, {10000, 5000}});
    Dict d;
    // With true, the record is framed by Pfad_Anf_ and Pfad_End_ keys named after PfadNr. VAn
    // holds the last vertex index (2 for three vertices), and each vertex is written as
    // X,Y,Perfor.
    p.DictErstellen(d, "P3", true);
    QStringList zeilen;
    for (const auto &e : d.Eintraege())
        zeilen << e.Key + "=" + e.Value;
    EXPECT_EQ(zeilen, (QStringList{"Pfad_Anf_3=---", "P3_GNr=1", "P3_SpF=0", "P3_WNr=5", "P3_Typ=1",
                                   "P3_WTi=2000", "P3_VAn=2", "P3V0=0,0,0", "P3V1=10000,0,0",
                                   "P3V2=10000,5000,0", "P3V_End=-", "Pfad_End_3=---"}));
}

TEST_F(PfadTest, ConditionalKeysAreLeftOutExactlyAtTheReadersDefault)
{
    struct Fall { const char *key; std::function<void(ClassPfad &)> setzen; bool geschrieben; QString wert; };
    // A key is left out only when its value equals what the reader assumes for a missing key.
    // Reading and writing again must then reproduce the same dictionary, for example WTi omitted
    // at -1 but written at 0.
    const Fall faelle[] = {
        {"P_WTi", [](ClassPfad &p) { p.mWkzTiefe = -1; }, false, ""},
        {"P_WTi", [](ClassPfad &p) { p.mWkzTiefe = 0; }, true, "0"},
        {"P_WVP", [](ClassPfad &p) { p.WkzVorschubProz = 100; }, false, ""},
        {"P_WVP", [](ClassPfad &p) { p.WkzVorschubProz = 0; }, true, "0"},
        {"P_WFP", [](ClassPfad &p) { p.WkzFrsPos = 0; }, false, ""},
        {"P_WFP", [](ClassPfad &p) { p.WkzFrsPos = -1; }, true, "-1"},
        {"P_WET", [](ClassPfad &p) { p.WkzEilTiefe = 0; }, false, ""},
        {"P_WET", [](ClassPfad &p) { p.WkzEilTiefe = 500; }, true, "500"},
        {"P_Tas", [](ClassPfad &p) { p.Tasche = 2; }, true, "2"},
        {"P_IKI", [](ClassPfad &p) { p.IstKeineInsel = 1; }, true, "1"},
        {"P_IFN", [](ClassPfad &p) { p.ImpFarbNr = -1; }, false, ""},
        {"P_IFN", [](ClassPfad &p) { p.ImpFarbNr = 0; }, true, "0"},
        {"P_WNB", [](ClassPfad &p) { p.mWkzNachBearb = 0; }, true, "0"},
        {"P_WNB", [](ClassPfad &p) { p.mWkzNachBearb = -1; }, false, ""},
    };
    for (const auto &f : faelle) {
        ClassPfad p;
        f.setzen(p);
        Dict d;
        p.DictErstellen(d, "P", false);
        EXPECT_EQ(d.HasKey(f.key), f.geschrieben) << f.key << " " << f.wert.toStdString();
        EXPECT_EQ(d.Value(f.key), f.wert) << f.key;
        ClassPfad q;
        q.DictAuslesen(d, "P");
        Dict d2;
        q.DictErstellen(d2, "P", false);
        EXPECT_EQ(d2, d) << f.key;
    }
}

TEST_F(PfadTest, RecordRoundTripIsEqualFieldByField)
{
    ClassPfad p;
    p.PfadNr = 12;
    p.GrpNr = 4;
    p.IstSpezFkt = 0;
    p.WkzNr(50);
    p.PfadTyp = 1;
    p.mWkzTiefe = 2500;
    p.mWkzAbstechen = 0;
    p.mWkzSchlichtXY = 300;
    p.mWkzSchlichtZ = 100;
    p.mWkzEckeAbrunden = 2000;
    p.mWkzEckeInnen = 1;
    p.mWkzNachBearb = 4;
    p.mWkzGanzSchlichtXY = 1;
    p.mWkzBuendig = 0;
    p.WkzFrsPos = -1;
    p.WkzEilTiefe = 700;
    p.WkzVorschubProz = 80;
    p.Tasche = 3;
    p.IstKeineInsel = 1;
    p.ImpFarbNr = 7;
    // The 32-bit extremes must survive the text round trip. Tool 50 is the highest number the list
    // accepts.
    Punkte(p, {{-1500, 250}, {2147483647, -2147483647 - 1}, {0, 0}});
    p.CVec[1]->Perfor = 1;

    Dict d;
    p.DictErstellen(d, "P12", true);
    EXPECT_TRUE(d.HasKey("Pfad_Anf_12"));
    EXPECT_TRUE(d.HasKey("P12V_End"));
    EXPECT_TRUE(d.HasKey("Pfad_End_12"));

    ClassPfad q;
    q.PfadNr = 12;
    q.DictAuslesen(d, "P12");
    EXPECT_EQ(q.GrpNr, 4);
    EXPECT_EQ(q.WkzNr(), 50);
    EXPECT_EQ(q.CWkz, WkzListe[50]);
    EXPECT_EQ(q.PfadTyp, 1);
    EXPECT_EQ(q.mWkzTiefe, 2500);
    EXPECT_EQ(q.mWkzAbstechen, 0);
    EXPECT_EQ(q.mWkzSchlichtXY, 300);
    EXPECT_EQ(q.mWkzSchlichtZ, 100);
    EXPECT_EQ(q.mWkzEckeAbrunden, 2000);
    EXPECT_EQ(q.mWkzEckeInnen, 1);
    EXPECT_EQ(q.mWkzNachBearb, 4);
    EXPECT_EQ(q.mWkzGanzSchlichtXY, 1);
    EXPECT_EQ(q.mWkzBuendig, 0);
    EXPECT_EQ(q.WkzFrsPos, -1);
    EXPECT_EQ(q.WkzEilTiefe, 700);
    EXPECT_EQ(q.WkzVorschubProz, 80);
    EXPECT_EQ(q.Tasche, 3);
    EXPECT_EQ(q.IstKeineInsel, 1);
    EXPECT_EQ(q.ImpFarbNr, 7);
    ASSERT_EQ(q.LastVec(), 2);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(q.CVec[i]->X, p.CVec[i]->X) << i;
        EXPECT_EQ(q.CVec[i]->Y, p.CVec[i]->Y) << i;
        EXPECT_EQ(q.CVec[i]->Perfor, p.CVec[i]->Perfor) << i;
        // AuflSperre is not part of the record, so it reads back as 0.
        EXPECT_EQ(q.CVec[i]->AuflSperre, 0);
    }
    Dict d2;
    q.DictErstellen(d2, "P12", true);
    EXPECT_EQ(d2, d);
    // Reading computes nothing.
    EXPECT_TRUE(q.CLin.empty());
    ClassMinMax leer;
    leer.Init();
    EXPECT_EQ(q.CDimKontur, leer);
}

TEST_F(PfadTest, RecordWithoutVertices)
{
    ClassPfad spezial;
    spezial.IstSpezFkt = 4;
    Punkte(spezial, {{1, 2}, {3, 4}});
    Dict d;
    // A path with IstSpezFkt set writes VAn -1 and no vertex keys. Reading that record empties the
    // existing CVec, so the (9, 9) vertex is gone.
    spezial.DictErstellen(d, "P0", false);
    EXPECT_EQ(d.Value("P0_VAn"), "-1");
    EXPECT_FALSE(d.HasKey("P0V0"));
    EXPECT_FALSE(d.HasKey("P0V_End"));
    ClassPfad q;
    q.CVec.push_back(Vec(9, 9));
    q.DictAuslesen(d, "P0");
    EXPECT_EQ(q.IstSpezFkt, 4);
    EXPECT_EQ(q.LastVec(), -1);

    ClassPfad ohne;
    Dict e;
    // A path without vertices also writes VAn -1, but with the frame flag it still writes the
    // V_End marker.
    ohne.DictErstellen(e, "P1", true);
    EXPECT_EQ(e.Value("P1_VAn"), "-1");
    EXPECT_FALSE(e.HasKey("P1V0"));
    EXPECT_EQ(e.Value("P1V_End"), "-");
}

TEST_F(PfadTest, RecordKeysIgnoreLetterCase)
{
    Dict d;
    // Both the prefix and the key suffix are matched without regard to letter case.
    d.Set("p3_gnr", "6");
    d.Set("p3_wti", "1500");
    d.Set("P3_van", "0");
    d.Set("p3v0", "-1500,250,0");
    ClassPfad q;
    q.DictAuslesen(d, "P3");
    EXPECT_EQ(q.GrpNr, 6);
    EXPECT_EQ(q.mWkzTiefe, 1500);
    ASSERT_EQ(q.LastVec(), 0);
    EXPECT_EQ(q.CVec[0]->X, -1500);
    EXPECT_EQ(q.CVec[0]->Y, 250);
}

TEST_F(PfadTest, DamagedRecordsLoadWithDefaults)
{
    struct Fall
    {
        const char *name;
        std::vector<std::pair<QString, QString>> eintraege;
        std::vector<Pos3dStruct> vertices; // X, Y, Perfor
        int32_t wkzNr;
    };
    // Vertices are read by index from 0 up to VAn. A missing count reads entry 0 only, a negative
    // count reads nothing, and gaps are skipped. Missing fields read 0, and digits are read up to
    // the first other character. Values outside 32 bits clamp to the limits, and the third field
    // is Perfor. "PV01" never matches index 1, and tool numbers outside 0..50 fall back to 0.
    const Fall faelle[] = {
        {"empty record", {}, {}, 0},
        {"missing count reads entry 0", {{"P_WNr", "3"}, {"PV0", "5,6,1"}}, {{5, 6, 1}}, 3},
        {"huge count", {{"P_VAn", "2147483647"}, {"PV0", "1,2,0"}, {"PV1", "3,4,0"}},
         {{1, 2, 0}, {3, 4, 0}}, 0},
        {"negative count", {{"P_VAn", "-5"}, {"PV0", "1,2,0"}}, {}, 0},
        {"missing entry skipped", {{"P_VAn", "2"}, {"PV0", "1,2,0"}, {"PV2", "5,6,0"}},
         {{1, 2, 0}, {5, 6, 0}}, 0},
        {"short fields read 0", {{"P_VAn", "2"}, {"PV0", "7"}, {"PV1", ""}, {"PV2", "8,9"}},
         {{7, 0, 0}, {0, 0, 0}, {8, 9, 0}}, 0},
        {"bad numbers", {{"P_VAn", "1"}, {"PV0", "abc,12x,-"}, {"PV1", "99999999999,-99999999999,1"}},
         {{0, 12, 0}, {2147483647, -2147483647 - 1, 1}}, 0},
        {"extra fields ignored", {{"P_VAn", "0"}, {"PV0", "1,2,3,4,5"}}, {{1, 2, 3}}, 0},
        {"entries beyond the count ignored", {{"P_VAn", "1"}, {"PV0", "1,2,0"}, {"PV1", "3,4,0"}, {"PV2", "5,6,0"}},
         {{1, 2, 0}, {3, 4, 0}}, 0},
        {"a leading zero names no vertex", {{"P_VAn", "3"}, {"PV01", "1,2,0"}, {"PV3", "3,4,0"}}, {{3, 4, 0}}, 0},
        {"keys in any case", {{"p_van", "1"}, {"pv1", "3,4,0"}, {"Pv0", "1,2,0"}}, {{1, 2, 0}, {3, 4, 0}}, 0},
        {"tool beyond the list", {{"P_WNr", "51"}}, {}, 0},
        {"negative tool", {{"P_WNr", "-1"}}, {}, 0},
        {"tool not a number", {{"P_WNr", "x"}, {"P_WTi", "zwei"}}, {}, 0},
    };
    for (const auto &f : faelle) {
        Dict d;
        for (const auto &[k, v] : f.eintraege)
            d.Set(k, v);
        ClassPfad q;
        q.DictAuslesen(d, "P");
        EXPECT_EQ(q.WkzNr(), f.wkzNr) << f.name;
        EXPECT_EQ(q.CWkz, WkzListe[static_cast<size_t>(f.wkzNr)]) << f.name;
        ASSERT_EQ(q.CVec.size(), f.vertices.size()) << f.name;
        for (size_t i = 0; i < f.vertices.size(); ++i) {
            EXPECT_EQ(q.CVec[i]->X, f.vertices[i].X) << f.name << " " << i;
            EXPECT_EQ(q.CVec[i]->Y, f.vertices[i].Y) << f.name << " " << i;
            EXPECT_EQ(q.CVec[i]->Perfor, f.vertices[i].Z) << f.name << " " << i;
        }
    }
    Dict leer;
    ClassPfad q;
    // An empty record gives -1 for every override and 100 for the feed percentage.
    q.DictAuslesen(leer, "P");
    EXPECT_EQ(q.mWkzTiefe, -1);
    EXPECT_EQ(q.mWkzBuendig, -1);
    EXPECT_EQ(q.mWkzNachBearb, -1);
    EXPECT_EQ(q.WkzVorschubProz, 100);
    EXPECT_EQ(q.ImpFarbNr, -1);
}

TEST_F(PfadTest, ManyPathsClaimingHugeCountsReadInTheirSizesTime)
{
    // 20,000 paths of one vertex, each claiming two billion: walking every
    // claimed number up to the size of the dictionary took minutes.
    Dict d;
    constexpr int32_t Pfade = 20000;
    for (int32_t i = 0; i < Pfade; ++i) {
        const QString p = "P" + QString::number(i);
        // Each count claims two billion, but only vertex 0 exists.
        d.Set(p + "_VAn", "2000000000");
        d.Set(p + "V0", QString::number(i) + ",1,0");
    }
    QElapsedTimer uhr;
    uhr.start();
    int64_t summe = 0;
    for (int32_t i = 0; i < Pfade; ++i) {
        ClassPfad q;
        q.DictAuslesen(d, "P" + QString::number(i));
        ASSERT_EQ(q.CVec.size(), 1u);
        summe += q.CVec[0]->X;
    }
    // Each path must read its own V0: the sum of 0..19999 is 19999 × 20000 / 2 = 199,990,000.
    EXPECT_EQ(summe, int64_t{Pfade} * (Pfade - 1) / 2);
    EXPECT_LT(uhr.elapsed(), 10000);
}

TEST_F(PfadTest, ImFensterTestsTheContourOrTheMillingPathBox)
{
    ClassZeich zeich;
    // ImFenster compares against the current view's CDimZoom, with the edges counting as inside.
    zeich.CDimZoom = Box(0, 100000, 0, 100000);
    ClassZeich *alt = AktZeich;
    AktZeich = &zeich;

    struct Fall { int32_t wkzTyp; ClassMinMax kontur, bahn; bool erwartet; };
    const Fall faelle[] = {
        {0, Box(-5000, -1000, 0, 10), Box(-5000, 500, 0, 10), false}, // no tool: contour box
        {1, Box(-5000, -1000, 0, 10), Box(-5000, 500, 0, 10), true},  // milling path reaches in
        {1, Box(10, 20, 10, 20), Box(-5000, -1, 0, 10), false},
        {0, Box(-5000, 0, 0, 10), ClassMinMax(), true},                      // touching the left edge
        {0, Box(100000, 200000, 5, 6), ClassMinMax(), true},                 // touching the right edge
        {0, Box(5, 6, 100001, 200000), ClassMinMax(), false},
        {0, Box(5, 6, -20, -1), ClassMinMax(), false},
    };
    for (const auto &f : faelle) {
        // Tool type 0 tests the contour box, and any other type tests CDimFrsBahn. This changes
        // the shared tool list entry.
        WkzListe[1]->mWkzTyp = f.wkzTyp;
        ClassPfad p;
        p.WkzNr(1);
        p.CDimKontur = f.kontur;
        p.CDimFrsBahn = f.bahn;
        EXPECT_EQ(p.ImFenster(), f.erwartet) << f.wkzTyp << " " << f.kontur.Links << ".." << f.kontur.Rechts;
    }
    AktZeich = nullptr;
    ClassPfad p;
    // Without a current view, nothing is in the window.
    EXPECT_FALSE(p.ImFenster());
    AktZeich = alt;
}

TEST_F(PfadTest, RecordGoesIntoTheProjectDictionary)
{
    const Dict alt = DictPrj;
    DictPrj.Clear();
    DictPrj.Set("P_Anz", int32_t{0});
    ClassPfad p;
    p.GrpNr = 2;
    Punkte(p, {{1, 2}});
    // The overloads without a Dict use the global DictPrj. New keys go behind the entries already
    // there.
    p.DictErstellen("P0", true);
    EXPECT_EQ(DictPrj.Keys().first(), "P_Anz"); // behind what was there
    EXPECT_EQ(DictPrj.Value("P0V0"), "1,2,0");
    ClassPfad q;
    q.DictAuslesen("P0");
    EXPECT_EQ(q.GrpNr, 2);
    EXPECT_EQ(q.LastVec(), 0);
    DictPrj = alt;
}
