// A drawing imported through the file page of the real main window: the edit
// page shows the colour panel, the copies page stays locked until the colours
// are applied, and applying them gives the paths their tools.

#include "support/NorluFenster.h"

#include "app/Container_Menu.h"
#include "app/PanelSeiten.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "drawing/Container_Zeich.h"
#include "import/FarbTab.h"
#include "machine/MaschZustand.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/ClassVector.h"
#include "model/tools/ClassWkz.h"
#include "model/project/ClassPrj.h"
#include "panels/edit/Container_Import.h"
#include "panels/files/Container_Datei.h"
#include "support/Pumpen.h"
#include "support/ScriptDialoge.h"
#include "support/TestDateien.h"

#include <QFile>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Two squares side by side, red (1) and blue (5), drawn as lines.
QByteArray ZweiQuadrate()
{
    QByteArray d;
    auto linie = [&](int farbe, int x1, int y1, int x2, int y2) {
        d += "0\nLINE\n62\n" + QByteArray::number(farbe) + "\n10\n" + QByteArray::number(x1) + "\n20\n"
             + QByteArray::number(y1) + "\n11\n" + QByteArray::number(x2) + "\n21\n" + QByteArray::number(y2) + "\n";
    };
    for (int k = 0; k < 2; ++k) {
        const int f = k == 0 ? 1 : 5, x = k * 40;
        linie(f, x, 0, x + 30, 0);
        linie(f, x + 30, 0, x + 30, 30);
        linie(f, x + 30, 30, x, 30);
        linie(f, x, 30, x, 0);
    }
    return d + "0\nEOF\n";
}

} // namespace

TEST(ImportFenster, TheEditPageShowsTheColoursUntilTheyAreApplied)
{
    NorluFenster f;
    ASSERT_NE(ContImport, nullptr);
    SetFarbWkz(5, 2); // blue was given tool 2 in an earlier import
    ImpFarbTab.front().ITy = 1;
    const QString quelle = f.ProgOrdner() + "../Zeichnung.dxf";
    DateiSchreiben(quelle, ZweiQuadrate());
    ScriptDialoge::Aktiv()->DateiAntworten.enqueue({quelle});
    KlickAuf(ContDatei->CButImportieren());
    ASSERT_EQ(AktPrj->LastPfad(), 1);
    EXPECT_EQ(AktPrj->ImportFormat, 1);
    EXPECT_EQ(AktPrj->ClsGrp.front()->GrpName, "Zeichnung");
    EXPECT_TRUE(QFile::exists(f.PrjOrdner() + "Zeichnung.Norlu"));

    f.MenuKlicken(1);
    EXPECT_TRUE(ContImport->isVisible());
    EXPECT_EQ(SeiteLesen(PanelSeiten.IndexBearbMenu), 4);
    EXPECT_EQ(AktFkt, 26);
    ASSERT_EQ(ContImport->ListImpFarbe->rowCount(), 2);
    EXPECT_EQ(ContImport->ListImpFarbe->item(0, 0)->text(), "1");
    EXPECT_EQ(ContImport->ListImpFarbe->item(1, 1)->text(), WkzListe[2]->Name());
    EXPECT_FALSE(ContMenu->ButMenu[2]->Enabled());
    // The connection attempt after start ends by freeing the main menu: the
    // Part page stays locked all the same.
    ASSERT_TRUE(Pumpen([] { return Simulation; }, 5000));
    EXPECT_TRUE(ContMenu->ButMenu[4]->Enabled());
    EXPECT_FALSE(ContMenu->ButMenu[2]->Enabled());
    f.Bildschirmfoto("Import");

    ContImport->CButUebernehmen_MouseUp();
    EXPECT_EQ(AktPrj->ImportFormat, 0);
    EXPECT_TRUE(ContMenu->ButMenu[2]->Enabled());
    EXPECT_FALSE(ContImport->isVisible());
    for (const auto &p : AktPrj->ClsPfad) {
        EXPECT_EQ(p->ImpFarbNr, -1);
        EXPECT_EQ(p->WkzNr(), p->CVec.front()->X > 40000 ? 2 : 0);
    }
}
