// The tool page in the real main window: reached through the main menu, its
// two sub-pages, and the picker that other pages open.

#include "support/NorluFenster.h"

#include "app/Container_Menu.h"
#include "common/ClassCanvas.h"
#include "common/ClassListe.h"
#include "common/ClassStdButton.h"
#include "common/Sprache.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "import/DateiImportieren.h"
#include "import/FarbTab.h"
#include "import/ImportPanels.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassWkz.h"
#include "panels/edit/Container_Import.h"
#include "panels/files/Container_Datei.h"
#include "panels/tools/Container_Werkz.h"
#include "panels/tools/Container_WkzDaten.h"
#include "panels/tools/Container_WkzMagazin.h"
#include "panels/tools/WkzUebernahme.h"
#include "model/tools/ClassWkzWechsler.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "support/ScriptDialoge.h"
#include "support/TestDateien.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

// Menu index 4 opens the tool page on its data sub-page. The magazine sub-page is reached only
// through the page's own sub-menu buttons.
TEST(WerkzeugSeite, DataAndMagazineThroughTheMainMenu)
{
    NorluFenster f;
    ASSERT_NE(ContWerkz, nullptr);
    f.MenuKlicken(4);
    EXPECT_TRUE(ContWerkz->isVisible());
    EXPECT_TRUE(ContWkzDaten->isVisible());
    // The page opens on the current path's tool, ready to edit.
    ASSERT_TRUE(AktPfad && WkzWahl);
    EXPECT_EQ(WkzWahl->WkzNr, AktPfad->WkzNr());
    // When the page is opened from the menu there is no caller waiting for a tool, so the
    // take-over button stays off.
    EXPECT_FALSE(ContWerkz->ButUebernehmen->Enabled());
    // The data page shows the diameter, so the expected text is twice the stored radius in the
    // same millimetre format.
    EXPECT_EQ(ContWkzDaten->TextDatDurchm->text(), MmText2(2 * WkzWahl->Radius));
    // The list row of a tool is its tool number, and column 1 holds its name.
    EXPECT_EQ(ContWerkz->ListWkz->Zelle(WkzWahl->WkzNr, 1), WkzWahl->Name());
    f.Bildschirmfoto("Werkzeug");

    // The magazine page button is on only while the machine has a magazine.
    EXPECT_FALSE(ContWerkz->ButWkzMenu[1]->Enabled());
    // Setting a changer type and then redrawing its data is what enables the magazine button.
    WkzWechsler->Typ = 1;
    WkzWechsler->DatenAnzeigen();
    KlickAuf(ContWerkz->CButWkzMenu[1]);
    EXPECT_TRUE(ContWkzMagazin->isVisible());
    EXPECT_FALSE(ContWkzDaten->isVisible());
    // Row 0 of the station list reads "Name", which makes it the header row.
    EXPECT_EQ(ContWkzMagazin->ListStatDat->Zelle(0, 1), "Name");
    f.Bildschirmfoto("WkzMagazin");

    KlickAuf(ContWerkz->CButWkzMenu[0]);
    EXPECT_TRUE(ContWkzDaten->isVisible());
}

TEST(WerkzeugSeite, APathPicksItsToolAndTheEditPageComesBack)
{
    NorluFenster f;
    f.MenuKlicken(1);
    ASSERT_TRUE(AktPfad);
    const int32_t alt = AktPfad->WkzNr();
    // The test picks a tool other than the current one: 3, or 4 when the current tool is already
    // 3.
    const int32_t neu = alt == 3 ? 4 : 3;
    // Opened as a picker for a path, the tool page switches the menu to index 4 and enables
    // take-over.
    WkzAuswahlOeffnen(UebernahmePfad, alt);
    EXPECT_EQ(ContMenu->IndexButMenu(), 4);
    EXPECT_TRUE(ContWerkz->ButUebernehmen->Enabled());
    ContWerkz->ListWkz_CellPressed(neu, 1);
    PrjGeaendert(false);
    KlickAuf(ContWerkz->CButUebernehmen);
    // Take-over returns to the page that opened the picker and writes the picked tool into the
    // path.
    EXPECT_EQ(ContMenu->IndexButMenu(), 1);
    EXPECT_EQ(AktPfad->WkzNr(), neu);
    EXPECT_EQ(AktFkt, 19);
    EXPECT_TRUE(PrjGeaendert());

    // Back to the tool page through the menu: the pick is over.
    f.MenuKlicken(4);
    // Reaching the page through the menu ends picker mode, while the picked tool stays selected.
    EXPECT_EQ(ContWerkz->Uebernehmen, UebernahmeKeine);
    EXPECT_FALSE(ContWerkz->ButUebernehmen->Enabled());
    EXPECT_EQ(WkzWahl->WkzNr, neu);
}

TEST(WerkzeugSeite, AnImportColourTakesItsToolWithoutTheWarning)
{
    NorluFenster f;
    const QString quelle = f.ProgOrdner() + "../Linie.dxf";
    // The file holds a single DXF LINE on colour 1 from (0,0) to (30,0), which is why the import
    // list has one colour.
    DateiSchreiben(quelle, "0\nLINE\n62\n1\n10\n0\n20\n0\n11\n30\n21\n0\n0\nEOF\n");
    // Importing sorts the file into the file page through this callback. It is set only when
    // nothing has set it yet.
    if (!ImportPanels.DateiEinsort)
        ImportPanels.DateiEinsort = [](QString o, QString n, bool a) { ContDatei->DateiEinsort(o, n, a); };
    ASSERT_TRUE(DateiImportieren(quelle));
    f.MenuKlicken(1);
    ASSERT_EQ(ContImport->ListImpFarbe->rowCount(), 1);
    ScriptDialoge::Aktiv()->Meldungen.clear();

    // The tool cell of the colour opens the tool page as the picker.
    ContImport->ListImpFarbe_CellPressed(0, 1);
    EXPECT_EQ(ContMenu->IndexButMenu(), 4);
    EXPECT_EQ(ContWerkz->Uebernehmen, UebernahmeImpFarbe);
    ContWerkz->ListWkz_CellPressed(2, 1);
    KlickAuf(ContWerkz->CButUebernehmen);
    EXPECT_EQ(ContMenu->IndexButMenu(), 1);
    // The pick goes to the colour table, to the colour's list cell and to the project's first
    // path, the imported line.
    EXPECT_EQ(GetFarbWkz(1), 2);
    EXPECT_EQ(ContImport->ListImpFarbe->item(0, 1)->text(), WkzListe[2]->Name());
    EXPECT_EQ(AktPrj->ClsPfad.front()->WkzNr(), 2);
    EXPECT_EQ(AktFkt, 26);
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen.isEmpty()); // no "colours not applied" warning
}

TEST(WerkzeugSeite, CaptionsFollowTheLanguage)
{
    // Sprache 1 gives English captions, as the expected texts show.
    NorluFenster::Vorgaben v;
    v.Sprache = 1;
    NorluFenster f(v);
    f.MenuKlicken(4);
    EXPECT_EQ(ContWerkz->ButWkzMenu[0]->Caption(), "Data");
    EXPECT_EQ(ContWerkz->GrpKor->title(), "Tool change / Tool length");
    EXPECT_EQ(ContWkzDaten->GrpTyp->title(), "Tool type");
    EXPECT_EQ(ContWkzMagazin->ButDeckel[1]->Caption(), "Open");
    f.Bildschirmfoto("Werkzeug_en");
}
