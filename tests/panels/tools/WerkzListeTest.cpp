// The tool list: choosing a tool, its keys, the rows in both languages, the
// sub-pages and the scrolling of the colour list.

#include "WerkzFixture.h"

#include "model/tools/WkzPanels.h"
#include "model/tools/WwPanels.h"
#include "panels/tools/WkzUebernahme.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

namespace {

// Returns the row of the first selected row, or -1 when the selection is empty, so a test can tell
// "nothing selected" from row 0.
int32_t GewaehlteZeile(const ClassListe *l)
{
    const QModelIndexList r = l->selectionModel()->selectedRows();
    return r.isEmpty() ? -1 : r.front().row();
}

} // namespace

TEST_F(WerkzTest, ChoosingATool)
{
    // 60 lies past the last of the list's 51 rows, so the choice lands on entry 50 and row 50 is
    // selected.
    W().WkzAuswahl(60);
    EXPECT_EQ(WkzWahl, WkzListe[50]);
    EXPECT_EQ(GewaehlteZeile(W().ListWkz), 50);
    EXPECT_TRUE(W().TimerListWkz->isActive());

    W().WkzAuswahl(4);
    EXPECT_EQ(D().TextDatDurchm->text(), "8.00"); // the editor shows the tool
    // -1 takes entry 0. It switches off the list, its timer and the data group, but leaves the
    // selection on row 4 from the choice before.
    W().WkzAuswahl(-1);
    EXPECT_EQ(WkzWahl, WkzListe[0]);
    EXPECT_EQ(GewaehlteZeile(W().ListWkz), 4); // the row stays
    EXPECT_FALSE(W().ListWkz->isEnabled());
    EXPECT_FALSE(W().TimerListWkz->isActive());
    EXPECT_FALSE(D().GrpDaten->isEnabled());

    // A real tool moves the selection and restarts the timer, yet the list stays disabled.
    W().WkzAuswahl(3);
    EXPECT_EQ(GewaehlteZeile(W().ListWkz), 3);
    EXPECT_TRUE(W().TimerListWkz->isActive());
    EXPECT_FALSE(W().ListWkz->isEnabled()); // only a tool change enables it again
}

TEST_F(WerkzTest, ArrowKeysStopAtTheEnds)
{
    struct Fall
    {
        int32_t von;
        QString taste;
        int32_t nach;
    } faelle[] = {{5, ChrPfeilUnten, 6}, {5, ChrPfeilOben, 4}, {50, ChrPfeilUnten, 50}, {0, ChrPfeilOben, 0}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.von);
        W().WkzAuswahl(f.von);
        EXPECT_FALSE(W().ListWkz_KeyDown(f.taste)); // the list handles every key as well
        EXPECT_EQ(WkzWahl->WkzNr, f.nach);
    }
}

TEST_F(WerkzTest, ReturnAndDoubleClickNeedTheTakeOverButton)
{
    auto p = Pfad(1);
    AktPfad = p;
    W().Uebernehmen = UebernahmePfad;
    W().WkzAuswahl(3);
    // The button is still off, so neither Return nor the double press assigns tool 3 or marks the
    // project.
    W().ListWkz_KeyDown(ChrCR);
    W().ListWkz_DoublePressed();
    EXPECT_EQ(p->WkzNr(), 1);
    EXPECT_FALSE(PrjGeaendert());

    // Once the button is enabled, Return alone assigns the chosen tool 3 to the path.
    W().ButUebernehmenEnabled(true);
    W().ListWkz_KeyDown(ChrCR);
    EXPECT_EQ(p->WkzNr(), 3);
}

TEST_F(WerkzTest, RowsInBothLanguages)
{
    // Tool 6 becomes type 0, so its row shows the contour label and an empty diameter cell.
    Wkz(6).WkzTyp(0);
    Wkz(6).Radius = 2500;
    W().WkzListeAnzeigen();
    ClassListe &l = *W().ListWkz;
    EXPECT_EQ(l.Zelle(2, 0), "2");
    EXPECT_EQ(l.Zelle(2, 1), QString::fromUtf8(" 2 Frs 4.00"));
    EXPECT_EQ(l.Zelle(2, 2), QString::fromUtf8("Fräser"));
    EXPECT_EQ(l.Zelle(2, 3), "4.00");
    EXPECT_EQ(l.Zelle(6, 2), "Kontur");
    EXPECT_EQ(l.Zelle(6, 3), ""); // a contour tool has no diameter
    // The Stat cell is set by hand so the language switch can be shown to leave it untouched.
    l.SetZelle(2, 4, "S 1");

    // Language 1 needs both calls before the panel is read. Labels, headings and captions come
    // back in English, while the number column and the hand-set cell stay the same.
    Einst.Spr = 1;
    SprachTexteSetzen();
    W().SpracheEinstellen();
    EXPECT_EQ(l.Zelle(2, 0), "2");
    EXPECT_EQ(l.Zelle(2, 1), " 2 Cut 4.00");
    EXPECT_EQ(l.Zelle(2, 2), "Cutter");
    EXPECT_EQ(l.Zelle(6, 2), "Contour");
    EXPECT_EQ(l.Zelle(2, 4), "S 1");
    EXPECT_EQ(W().ListMenu->KopfText(1), "U");
    EXPECT_EQ(W().ListMenu->KopfText(2), "Fix");
    EXPECT_EQ(W().ListMenu->KopfText(7), "Stat");
    EXPECT_EQ(W().ButWkzKorMachen->Caption(), "Automaticly");

    Einst.Spr = 0;
    SprachTexteSetzen();
    W().SpracheEinstellen();
    EXPECT_EQ(W().ListMenu->KopfText(1), "V");
    EXPECT_EQ(W().ButWkzMenu[1]->Caption(), "Magazin");
}

TEST_F(WerkzTest, HeadingBeforeTheFirstCaptions)
{
    // A container built fresh, before any language pass, has a heading with a leading space, 51
    // tool rows, and twice as many colour rows, 102.
    Container_Werkz frisch;
    EXPECT_EQ(frisch.ListMenu->KopfText(1), " V");
    EXPECT_EQ(frisch.ListMenu->y(), 8); // the strip ends where the lists begin
    EXPECT_EQ(frisch.CanvFarbTab->y(), -140);
    EXPECT_EQ(frisch.ListWkz->ZeilenAnzahl(), 51);
    EXPECT_EQ(frisch.ListFarbe->ZeilenAnzahl(), 102);
}

TEST_F(WerkzTest, ListWithoutAChoiceTakesTheNoToolEntryButShowsNothing)
{
    int gezeigt = 0;
    // The display hook is replaced by a counter, so the test can prove the editor is never shown.
    WkzPanels.Anzeigen = [&](const WkzAnzeigeWerte &) { ++gezeigt; };
    WkzWahl.reset();
    W().ListWkz->clearSelection();
    W().WkzListeAnzeigen();
    EXPECT_EQ(WkzWahl, WkzListe[0]);
    EXPECT_EQ(GewaehlteZeile(W().ListWkz), -1);
    EXPECT_EQ(gezeigt, 0);
}

TEST_F(WerkzTest, SubPages)
{
    for (int i = 0; i < 2; ++i)
        W().SetIndexButWkzMenu(1);
    EXPECT_EQ(W().ButWkzMenu[1]->BackgroundColor(), 0x40E0D0u);
    EXPECT_EQ(W().ButWkzMenu[0]->BackgroundColor(), 0xE0E0E0u);
    EXPECT_EQ(W().PageWkz->currentIndex(), 1);
    KlickAuf(W().CButWkzMenu[0]);
    EXPECT_EQ(W().PageWkz->currentIndex(), 0);
    EXPECT_EQ(W().ButWkzMenu[0]->BackgroundColor(), 0x40E0D0u);
}

TEST_F(WerkzTest, ChangeNoticeMarksTheProjectOnlyForAToolInUse)
{
    // Tool 2 is not yet used, so the notice marks only the tool. After Verwendet is set, the same
    // notice marks the project too.
    W().WkzAuswahl(2);
    W().Geaendert();
    EXPECT_TRUE(WkzGeaendert());
    EXPECT_FALSE(PrjGeaendert());
    Wkz(2).Verwendet = true;
    W().Geaendert();
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(WerkzTest, ColourListFollowsTheToolListWithinATick)
{
    W().WkzAuswahl(1);
    // Scrolling the tool list alone leaves the colour list behind. One timer tick then copies the
    // position across.
    W().ListWkz->verticalScrollBar()->setValue(10);
    EXPECT_NE(W().ListFarbe->verticalScrollBar()->value(), 10);
    W().TimerListWkz_Action();
    EXPECT_EQ(W().ListFarbe->verticalScrollBar()->value(), 10);

    // Stopped, the colour list stays where it is.
    W().ListWkz_FocusLost();
    // Losing the focus stops the timer and clears FokusAktiv.
    EXPECT_FALSE(W().TimerListWkz->isActive());
    EXPECT_FALSE(FokusAktiv);
}

TEST_F(WerkzTest, StatColumnFollowsTheMagazineCheck)
{
    TestMagazin(*WkzWechsler);
    M().InitListe();
    Wkz(4).Verwendet = true;
    WkzWechsler->WkzImMotor = 2;
    W().WkzAuswahl(1);
    EXPECT_EQ(W().ListWkz->Zelle(1, 4), "S 1");
    EXPECT_EQ(W().ListWkz->Zelle(2, 4), "M 2");
    EXPECT_EQ(W().ListWkz->Zelle(4, 4), "???");
    EXPECT_EQ(W().ListWkz->ZellenTag(4, 4), 2);
    EXPECT_EQ(M().AktStation(), 1);

    // Without a changer every cell empties.
    WkzWechsler->Typ = 0;
    // A new choice rewrites the column. With changer type 0, every text and every tag is emptied.
    W().WkzAuswahl(1);
    EXPECT_EQ(W().ListWkz->Zelle(1, 4), "");
    EXPECT_EQ(W().ListWkz->ZellenTag(4, 4), 0);
}
