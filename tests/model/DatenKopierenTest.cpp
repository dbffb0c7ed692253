// Copying ticked rows of machining data from one path onto another.

#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/DatenKopieren.h"
#include "model/tools/ClassWkz.h"
#include "support/TestGeometrie.h"

#include <gtest/gtest.h>

namespace {

// Init sets PfadTyp from the points, which decides the rows DatenKopieren may copy.
std::shared_ptr<ClassPfad> Pfad(std::vector<PosStruct> punkte)
{
    auto p = std::make_shared<ClassPfad>();
    p->CVec = VecListe(punkte);
    p->Init();
    return p;
}

// Every row's field, in row order.
std::vector<int32_t> Zeilen(const ClassPfad &p)
{
    // The order matches KopierZeilen, so index z here is tick z. Row 0 is the tool number and row
    // 7 is the pocket.
    return {p.WkzNr(),          p.mWkzTiefe,        p.mWkzAbstechen,   p.WkzEilTiefe,    p.mWkzSchlichtXY,
            p.mWkzSchlichtZ,    p.WkzVorschubProz,  p.Tasche,          p.WkzFrsPos,      p.mWkzEckeAbrunden,
            p.mWkzEckeInnen,    p.mWkzNachBearb,    p.mWkzGanzSchlichtXY};
}

} // namespace

TEST(DatenKopieren, TickedRowsByKindOfTarget)
{
    WkzListe[2]->WkzTyp(1);
    auto von = Pfad({{0, 0}, {1000, 0}});
    von->WkzNr(2);
    von->mWkzTiefe = 1500;
    von->mWkzAbstechen = 700;
    von->WkzEilTiefe = 300;
    von->mWkzSchlichtXY = 100;
    von->mWkzSchlichtZ = -1; // the tool's preset travels as -1
    von->WkzVorschubProz = 80;
    von->Tasche = 1;
    von->WkzFrsPos = -1;
    von->mWkzEckeAbrunden = 2000;
    von->mWkzEckeInnen = 1;
    von->mWkzNachBearb = 3;
    von->mWkzGanzSchlichtXY = 1;
    KopierZeilen alle;
    alle.fill(1);

    struct Fall
    {
        const char *name;
        std::vector<PosStruct> punkte;
        KopierZeilen zeilen;
        // Rows that are unticked, or barred for the target's kind, keep the target's earlier
        // value. A point target takes none of rows 4 or 7 to 12.
        std::vector<bool> kopiert; // per row
    } faelle[] = {
        {"closed, every row", {{0, 0}, {5000, 0}, {5000, 5000}, {0, 0}}, alle, std::vector<bool>(13, true)},
        {"open: no pocket", {{0, 0}, {5000, 0}}, alle,
         {true, true, true, true, true, true, true, false, true, true, true, true, true}},
        {"a point: no contour rows, no pocket", {{0, 0}}, alle,
         {true, true, true, true, false, true, true, false, false, false, false, false, false}},
        {"closed, only the depth and the side", {{0, 0}, {5000, 0}, {5000, 5000}, {0, 0}},
         {0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
         {false, true, false, false, false, false, false, false, true, false, false, false, false}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        auto nach = Pfad(f.punkte);
        const std::vector<int32_t> vorher = Zeilen(*nach);
        DatenKopieren(*von, *nach, f.zeilen);
        const std::vector<int32_t> quelle = Zeilen(*von);
        const std::vector<int32_t> ist = Zeilen(*nach);
        for (size_t z = 0; z < 13; ++z)
            EXPECT_EQ(ist[z], f.kopiert[z] ? quelle[z] : vorher[z]) << "row " << z;
        // Copying never touches the target's vertices.
        EXPECT_EQ(nach->CVec.size(), f.punkte.size());
        if (f.kopiert[0]) {
            // Copying row 0 also points CWkz at the new tool's list entry.
            EXPECT_EQ(nach->CWkz, WkzListe[2]);
        }
    }
}
