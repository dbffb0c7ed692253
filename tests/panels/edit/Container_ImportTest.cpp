/*
 * Tests the import colour panel on its own. SetUp creates fresh machine, project and text objects
 * and replaces the hooks in ImportPanels, PanelSeiten and PrjPanels with lambdas that record into
 * Aufrufe, so each test can check what the panel asked of the menus, the tool page and the
 * drawing. The Pfad helper adds an imported two-point path with a colour number, and
 * ImpFarbListeErstellen turns the pending colours into the list. The tests then press, hover, take
 * tools over and apply, and compare the list, the paths and the recorded calls. Tests clear a
 * between steps so that only the calls of the step under test are counted.
 */
#include "panels/edit/Container_Import.h"

#include "common/ClassStdButton.h"
#include "common/Sprache.h"
#include "app/PanelSeiten.h"
#include "drawing/Container_Zeich.h"
#include "import/FarbTab.h"
#include "import/ImportPanels.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/ZeichBild.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "storage/PrjDaten.h"
#include "support/MinMaxBox.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the panel asked of the menus, the tool panel and the drawing.
struct Aufrufe
{
    // Bearb and Menu map a button index to the last enabled state asked for, because a repeated
    // call overwrites the entry. The vectors keep every call in order.
    std::map<int32_t, bool> Bearb, Menu;
    std::vector<int32_t> Auswahl, Seiten, BearbSeiten, Modi;
    // Counts the redraw requests sent through PrjPanels.ZeichnungAktualisieren.
    int Neuzeichnen = 0;
};

class ImportPanelTest : public ::testing::Test
{
protected:
    Aufrufe a;
    std::unique_ptr<Container_Import> panel;

    void SetUp() override
    {
        AktMasch = std::make_shared<ClassMaschine>(0);
        AktPrj = std::make_shared<ClassPrj>();
        AktText = std::make_shared<ClassText>();
        // The hooks are set before the panel exists, so every call it makes through them, from
        // construction on, lands in a.
        ImportPanels.ButBearbMenuEnabled = [this](int32_t k, bool an) { a.Bearb[k] = an; };
        ImportPanels.ButMenuEnabled = [this](int32_t k, bool an) { a.Menu[k] = an; };
        ImportPanels.WkzAuswahl = [this](int32_t t) { a.Auswahl.push_back(t); };
        ImportPanels.IndexButMenu = [this](int32_t s) { a.Seiten.push_back(s); };
        PanelSeiten.SetIndexBearbMenu = [this](int32_t s) { a.BearbSeiten.push_back(s); };
        ImportPanels.WkzUebernehmenModus = [this](int32_t m) { a.Modi.push_back(m); };
        PrjPanels.ZeichnungAktualisieren = [this] { ++a.Neuzeichnen; };
        panel = std::make_unique<Container_Import>();
        // A fixed size keeps the row positions used by ZeilenMitte, and the saved picture, the
        // same from run to run.
        panel->resize(125, 440);
    }
    void TearDown() override { panel.reset(); }

    // Adds a horizontal path from x 10000 to 90000 at height y with import colour farbe. In these
    // tests -1 marks a path whose colour is already dealt with. The mill-path box is set to the
    // contour box, so the path has bounds for drawing.
    std::shared_ptr<ClassPfad> Pfad(int32_t farbe, int32_t y = 0)
    {
        auto p = AktPrj->AddPfad();
        p->ImpFarbNr = farbe;
        for (int32_t x : {10000, 90000}) {
            auto v = std::make_shared<ClassVector>();
            v->X = x;
            v->Y = y;
            p->CVec.push_back(v);
        }
        p->Init();
        p->MinMaxKonturErmitteln();
        p->CDimFrsBahn = p->CDimKontur;
        return p;
    }
    // Returns the texts of column c, with an empty string for a row that has no cell there.
    QStringList Spalte(int c) const
    {
        QStringList r;
        for (int i = 0; i < panel->ListImpFarbe->rowCount(); ++i)
            r << (panel->ListImpFarbe->item(i, c) ? panel->ListImpFarbe->item(i, c)->text() : "");
        return r;
    }
    std::vector<int> Unterstrichen() const
    {
        std::vector<int> r;
        for (int i = 0; i < panel->ListImpFarbe->rowCount(); ++i)
            if (panel->Unterstrichen(i))
                r.push_back(i);
        return r;
    }
    // Returns a y coordinate in the viewport 10 pixels below the top of the row, which the tests
    // treat as inside that row.
    int ZeilenMitte(int zeile) const
    {
        return panel->ListImpFarbe->rowViewportPosition(zeile) + 10;
    }
};

} // namespace

// Colours 7, 1, 7, 12 and -1 give three rows. Duplicates are merged, -1 is left out and the order
// is by number. Only colour 7 has a tool set (3); the others show tool 0. With colours still
// pending, OK, menu button 2 and edit buttons 0 to 3 are disabled.
TEST_F(ImportPanelTest, PendingColoursLockTheMenus)
{
    AktPrj->ImportFormat = 1;
    SetFarbWkz(7, 3);
    for (int32_t f : {7, 1, 7, 12, -1})
        Pfad(f);
    panel->ImpFarbListeErstellen();
    EXPECT_EQ(Spalte(0), (QStringList{"1", "7", "12"}));
    EXPECT_EQ(Spalte(1), (QStringList{WkzListe[0]->Name(), WkzListe[3]->Name(), WkzListe[0]->Name()}));
    EXPECT_EQ(panel->ListImpFarbe->currentRow(), 0);
    EXPECT_EQ(Unterstrichen(), (std::vector<int>{0}));
    EXPECT_EQ(panel->AktFarbNr, 1);
    EXPECT_FALSE(panel->ButOk->Enabled());
    EXPECT_EQ(a.Menu, (std::map<int32_t, bool>{{2, false}}));
    EXPECT_EQ(a.Bearb, (std::map<int32_t, bool>{{0, false}, {1, false}, {2, false}, {3, false}}));
}

TEST_F(ImportPanelTest, WithoutPendingColoursEverythingIsFree)
{
    // An old project: the list stays as it is, Project and Group open.
    panel->ImpFarbListeErstellen();
    EXPECT_EQ(panel->ListImpFarbe->rowCount(), 1); // the empty row of the captions
    EXPECT_EQ(a.Bearb, (std::map<int32_t, bool>{{0, true}, {2, true}}));
    EXPECT_TRUE(a.Menu.empty());

    // An import whose paths have all been given tools ends the import.
    a = {};
    AktPrj->ImportFormat = 1;
    Pfad(-1);
    // Set beforehand to show that building an empty list leaves the current colour alone.
    panel->AktFarbNr = 5;
    panel->ImpFarbListeErstellen();
    // Nothing pending: the list is emptied, ImportFormat drops to 0 and every button that was
    // locked is enabled again.
    EXPECT_EQ(panel->ListImpFarbe->rowCount(), 0);
    EXPECT_EQ(AktPrj->ImportFormat, 0);
    EXPECT_EQ(panel->AktFarbNr, 5);
    EXPECT_TRUE(panel->ButOk->Enabled());
    EXPECT_EQ(a.Menu, (std::map<int32_t, bool>{{2, true}}));
    EXPECT_EQ(a.Bearb, (std::map<int32_t, bool>{{0, true}, {1, true}, {2, true}, {3, true}}));
}

TEST_F(ImportPanelTest, ACurrentColourWithoutRowRemovesEveryUnderline)
{
    AktPrj->ImportFormat = 2;
    Pfad(2);
    Pfad(10);
    panel->ImpFarbListeErstellen();
    EXPECT_EQ(Spalte(0), (QStringList{"2", "10"})); // by value, not as text
    // 99 matches no row, so the underline disappears while the current row stays on 0.
    panel->ZeigeAktFarbNr(99);
    EXPECT_TRUE(Unterstrichen().empty());
    EXPECT_EQ(panel->ListImpFarbe->currentRow(), 0);
    EXPECT_EQ(panel->AktFarbNr, 99);
}

// Row 1 is colour 4, mapped to tool 6. A real press on its tool cell makes 4 the current and last
// colour, chooses tool 6 twice, shows tool page 4 once and selects mode 2. It underlines row 1 and
// asks for no redraw.
TEST_F(ImportPanelTest, PressingTheToolCellLeadsToTheToolPageInColourMode)
{
    AktPrj->ImportFormat = 1;
    SetFarbWkz(4, 6);
    Pfad(3);
    Pfad(4);
    panel->ImpFarbListeErstellen();
    a = {};
    panel->show();
    const QRect zelle = panel->ListImpFarbe->visualItemRect(panel->ListImpFarbe->item(1, 1));
    QTest::mousePress(panel->ListImpFarbe->viewport(), Qt::LeftButton, {}, zelle.center());
    EXPECT_EQ(panel->AktFarbNr, 4);
    EXPECT_EQ(panel->LetztFarbNr, 4);
    EXPECT_EQ(a.Auswahl, (std::vector<int32_t>{6, 6}));
    EXPECT_EQ(a.Seiten, (std::vector<int32_t>{4}));
    EXPECT_EQ(a.Modi, (std::vector<int32_t>{2}));
    EXPECT_EQ(Unterstrichen(), (std::vector<int>{1}));
    EXPECT_EQ(a.Neuzeichnen, 0);

    // Pressing the colour cell of row 0 switches the colour and redraws without opening the tool
    // page.
    panel->ListImpFarbe_CellPressed(0, 0);
    EXPECT_EQ(panel->AktFarbNr, 3);
    EXPECT_EQ(a.Neuzeichnen, 1);
    EXPECT_EQ(a.Seiten.size(), 1u);
    EXPECT_EQ(Unterstrichen(), (std::vector<int>{0}));
}

// Moving over another row shows that row's colour and selects it, while the underline stays on the
// pressed row. Leaving the list goes back to the pressed colour 1 and row 0, with a second redraw.
TEST_F(ImportPanelTest, HoveringShowsARowsColourAndLeavingGoesBack)
{
    AktPrj->ImportFormat = 1;
    for (int32_t f : {1, 2, 3})
        Pfad(f);
    panel->ImpFarbListeErstellen();
    panel->ListImpFarbe_CellPressed(0, 0);
    a = {};
    panel->ListImpFarbe_MouseMove(5, ZeilenMitte(2));
    EXPECT_EQ(panel->AktFarbNr, 3);
    EXPECT_EQ(panel->ListImpFarbe->currentRow(), 2);
    EXPECT_EQ(Unterstrichen(), (std::vector<int>{0})); // the underline stays
    EXPECT_EQ(a.Neuzeichnen, 1);
    panel->ListImpFarbe_MouseMove(6, ZeilenMitte(2) + 3);
    EXPECT_EQ(a.Neuzeichnen, 1); // within the selected row nothing is redrawn
    panel->ListImpFarbe_MouseExit();
    EXPECT_EQ(panel->AktFarbNr, 1);
    EXPECT_EQ(panel->ListImpFarbe->currentRow(), 0);
    EXPECT_EQ(a.Neuzeichnen, 2);
}

TEST_F(ImportPanelTest, KeysDoNothingInTheList)
{
    AktPrj->ImportFormat = 1;
    for (int32_t f : {1, 2, 3})
        Pfad(f);
    panel->ImpFarbListeErstellen();
    panel->show();
    panel->ListImpFarbe->setFocus();
    // Neither Down nor End moves the current row away from 0.
    QTest::keyClick(panel->ListImpFarbe, Qt::Key_Down);
    QTest::keyClick(panel->ListImpFarbe, Qt::Key_End);
    EXPECT_EQ(panel->ListImpFarbe->currentRow(), 0);
}

// The current colour is 5, the first row. Taking over tool 9 maps 5 to 9, updates the cell and
// gives p tool 9. The depth of p is reset from 1234 to -1, while q (colour 6) keeps tool 0. Only
// edit buttons 0 and 2 are enabled, function 26 is chosen and the drawing is redrawn once.
TEST_F(ImportPanelTest, AToolFromTheToolPageGoesToTheCurrentColour)
{
    AktPrj->ImportFormat = 1;
    auto p = Pfad(5);
    p->WkzTiefe(1234);
    auto q = Pfad(6);
    panel->ImpFarbListeErstellen();
    a = {};
    panel->WkzUebernehmen(9);
    EXPECT_EQ(GetFarbWkz(5), 9);
    EXPECT_EQ(Spalte(1)[0], WkzListe[9]->Name());
    EXPECT_EQ(p->WkzNr(), 9);
    EXPECT_EQ(p->mWkzTiefe, -1);
    EXPECT_EQ(p->ImpFarbNr, 5); // listed until applied
    EXPECT_EQ(q->WkzNr(), 0);
    EXPECT_EQ(a.Bearb, (std::map<int32_t, bool>{{0, true}, {2, true}}));
    EXPECT_EQ(AktFkt, 26);
    EXPECT_EQ(a.Neuzeichnen, 1);
}

// Apply gives each listed path the tool of its colour and sets its ImpFarbNr to -1. q, already
// applied, keeps tool 7. ImportFormat drops to 0, edit page 0 is shown and the project is marked
// changed.
TEST_F(ImportPanelTest, ApplyGivesTheToolsAndEndsTheImport)
{
    AktPrj->ImportFormat = 1;
    SetFarbWkz(1, 2);
    auto p = Pfad(1);
    auto q = Pfad(-1);
    q->WkzNr(7);
    panel->ImpFarbListeErstellen();
    a = {};
    PrjGeaendert(false);
    panel->CButUebernehmen_MouseUp();
    EXPECT_EQ(p->WkzNr(), 2);
    EXPECT_EQ(p->ImpFarbNr, -1);
    EXPECT_EQ(q->WkzNr(), 7);
    EXPECT_EQ(AktPrj->ImportFormat, 0);
    EXPECT_EQ(panel->AktFarbNr, 1);
    EXPECT_EQ(a.BearbSeiten, (std::vector<int32_t>{0}));
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_TRUE(panel->ButOk->Enabled());

    // Pressed again with nothing listed: no path changes, the rest happens.
    a = {};
    PrjGeaendert(false);
    p->ImpFarbNr = 0; // an old mark that the empty list does not name
    panel->CButUebernehmen_MouseUp();
    EXPECT_EQ(p->ImpFarbNr, 0);
    EXPECT_EQ(a.Neuzeichnen, 1);
    EXPECT_EQ(a.BearbSeiten, (std::vector<int32_t>{0}));
    EXPECT_TRUE(PrjGeaendert());
}

// OK only leads to edit page 0.
TEST_F(ImportPanelTest, OkLeadsToTheProjectPage)
{
    panel->CButOK_MouseUp();
    EXPECT_EQ(a.BearbSeiten, (std::vector<int32_t>{0}));
}

// Expects German captions before the language is switched, then English after language 1 is set
// and applied.
TEST_F(ImportPanelTest, CaptionsFollowTheLanguage)
{
    EXPECT_EQ(panel->ButUebernehmen->Caption(), "Übernehmen");
    EXPECT_EQ(panel->ButOk->Caption(), "OK");
    EXPECT_TRUE(panel->LabImpCap->text().startsWith("Importierte Farben wurden noch nicht"));
    EXPECT_EQ(panel->ListImpFarbe->horizontalHeaderItem(0)->text(), "Farb");
    Einst.Spr = 1;
    SprachTexteSetzen();
    panel->SpracheEinstellen();
    EXPECT_EQ(panel->ButUebernehmen->Caption(), "Apply");
    EXPECT_TRUE(panel->LabImpCap->text().endsWith("Do this first !"));
    EXPECT_EQ(panel->ListImpFarbe->horizontalHeaderItem(0)->text(), "Col.");
    EXPECT_EQ(panel->ListImpFarbe->horizontalHeaderItem(1)->text(), "Tool");
}

TEST_F(ImportPanelTest, EveryProjectLoadRebuildsTheList)
{
    int geladen = 0;
    PrjDaten.Anzeigen = [&] { ++geladen; };
    // The installed hook still calls the previous PrjDaten.Anzeigen (the counter) and also
    // rebuilds the list, so loading shows colour 8.
    panel->HakenInstallieren();
    AktPrj->ImportFormat = 1;
    Pfad(8);
    UiRuf(PrjDaten.Anzeigen);
    EXPECT_EQ(geladen, 1);
    EXPECT_EQ(Spalte(0), (QStringList{"8"}));
    // Once the panel is gone the hook does nothing of its own.
    panel.reset();
    UiRuf(PrjDaten.Anzeigen);
    EXPECT_EQ(geladen, 2);
}

// Four lines run across a zoom box of 0 to 100000. In the checked pixels y 80000 lands on row 20
// and y 20000 on row 80. Thick lines cover two pixel rows; grey and thin lines cover one, and
// Pixel gives -1 for the row below them.
TEST_F(ImportPanelTest, PathsAreDrawnThickInTheCurrentColour)
{
    WkzListe[3]->Farbe = 2; // green
    AktPrj->ImportFormat = 1;
    Pfad(4, 80000)->WkzNr(3); // current colour, a tool: thick in the tool's colour
    Pfad(4, 60000);           // current colour, no tool: thick black
    Pfad(5, 40000);           // another colour: grey
    Pfad(-1, 20000)->WkzNr(3); // applied: thin in the tool's colour
    // bild supplies the drawing area whose zoom box is set here and whose pixels the checks read.
    ZeichBild bild;
    bild.zeich.CDimZoom = Box(0, 100000, 0, 100000);
    panel->AktFarbNr = 4;
    panel->ImpAnzeigen();
    const int64_t gruen = WkzListe[3]->Col();
    EXPECT_EQ(bild.Pixel(50, 20), gruen);
    EXPECT_EQ(bild.Pixel(50, 21), gruen);
    EXPECT_EQ(bild.Pixel(50, 40), 0x000000);
    EXPECT_EQ(bild.Pixel(50, 41), 0x000000);
    EXPECT_EQ(bild.Pixel(50, 60), 0x808080);
    EXPECT_EQ(bild.Pixel(50, 61), -1);
    EXPECT_EQ(bild.Pixel(50, 80), gruen);
    EXPECT_EQ(bild.Pixel(50, 81), -1);
}

// Saves a picture of the panel with three pending colours to the screens folder of the test output
// directory.
TEST_F(ImportPanelTest, PictureOfThePanel)
{
    AktPrj->ImportFormat = 1;
    SetFarbWkz(3, 2);
    for (int32_t f : {1, 3, 7})
        Pfad(f);
    panel->ImpFarbListeErstellen();
    const QImage bild = panel->grab().toImage();
    ASSERT_FALSE(bild.isNull());
    const QString ordner = QStringLiteral(NORLU_TEST_OUT_DIR) + "/screens";
    ASSERT_TRUE(QDir().mkpath(ordner));
    EXPECT_TRUE(bild.save(ordner + "/ImportPanel.png"));
}
