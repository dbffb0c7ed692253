// The sorting page in the real window: the sort icons and their hint, and the
// tool runs moved up and down.

#include "BearbFenster.h"

#include "common/ClassStdIcon.h"
#include "common/Sprache.h"
#include "model/project/AnzSchalter.h"
#include "model/project/ClassWkzBereich.h"
#include "panels/edit/Container_Sortieren.h"
#include "storage/EinstStruct.h"

#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>

namespace {

// Fixture that opens the real window and clicks button 1 of the edit menu, then button 3 of the
// path menu, to reach the sorting page. It then clears the project-changed flag, so each test sees
// only the changes its own clicks make.
class SortierSeite : public BearbFenster
{
protected:
    void SetUp() override
    {
        BearbFenster::SetUp();
        // The edit menu must be opened first, because the path menu's buttons act on the page it
        // shows.
        Klick(ContBearb->CButBearbMenu(1));
        Klick(ContPfadMenu->CButPfadMenu(3));
        ASSERT_TRUE(ContSortieren);
        ASSERT_TRUE(ContSortieren->isVisible());
        // Cleared here so that the Up test can expect the flag set and the empty-project test can
        // expect it still clear.
        PrjGeaendert(false);
    }
    // Returns the texts of the three hint labels, LabBeliebig(0) to (2), which together make up
    // the current hint.
    QStringList Hinweis() const
    {
        QStringList h;
        for (int32_t k = 0; k < 3; ++k)
            h << ContSortieren->LabBeliebig(k)->text();
        return h;
    }
    // Returns the index of the first of the seven sort icons whose Mark() is 1, or -1 when none is
    // marked.
    int32_t Markiert() const
    {
        for (int32_t i = 0; i < 7; ++i)
            if (ContSortieren->IcoSort[static_cast<size_t>(i)]->Mark() == 1)
                return i;
        return -1;
    }
    // Clicks with the real mouse at the centre of the column-0 cell of row r, then runs pending
    // events so the page's handlers have finished before the test checks anything.
    void ZeileWaehlen(int r)
    {
        QTableWidget *l = ContSortieren->ListWkzBereich();
        const QPoint p = l->visualItemRect(l->item(r, 0)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QCoreApplication::processEvents();
    }
};

} // namespace

// Checks that the page is page 3 of the path pages, that no icon is marked and that the German
// hint shows. It expects one row per tool range (LastBereich() + 1 rows), whose first text line is
// "TEXT" for a text range and the group name otherwise.
TEST_F(SortierSeite, ShowsTheRunsThroughThePathMenu)
{
    EXPECT_EQ(ContSortieren->parentWidget(), ContBearb->PagePfad()->widget(3));
    EXPECT_EQ(Markiert(), -1);
    EXPECT_EQ(Hinweis(), (QStringList{"Ersten", "Pfad", "anklicken"}));
    QTableWidget *l = ContSortieren->ListWkzBereich();
    ASSERT_EQ(l->rowCount(), Prj().LastBereich() + 1);
    for (int r = 0; r < l->rowCount(); ++r) {
        const auto &b = Prj().ClsWkzBereich[static_cast<size_t>(r)];
        // section('\n', 0, 0) keeps only the first line of a cell that may hold several lines.
        const QString erste = l->item(r, 0)->text().section('\n', 0, 0);
        EXPECT_EQ(erste, b->IstText ? QString("TEXT") : Prj().ClsGrp[static_cast<size_t>(b->GrpNr)]->GrpName);
    }
    // Pins the list's position in the page's fixed layout before the screenshot is taken.
    EXPECT_EQ(l->mapTo(ContSortieren, QPoint(0, 0)), QPoint(2, 265));
    f->Bildschirmfoto("Bearbeiten_Sortieren");

    // Switching to language 1 means resetting the texts and then having the window apply them
    // again, in that order.
    Einst.Spr = 1;
    SprachTexteSetzen();
    f->Fenster().SpracheEinstellen();
    EXPECT_EQ(ContSortieren->GrpWkzSort()->title(), "Sort by Tool");
    EXPECT_EQ(ContSortieren->ButAufAb[1]->Caption(), "Down");
    EXPECT_EQ(Hinweis(), (QStringList{"Click on", "first", "path"}));
}

TEST_F(SortierSeite, IconsSwitchTheSortFunctions)
{
    // In the checked cases the chosen function is 20 plus the icon index: icon 2 gives 22, icon 6
    // gives 28 and icon 0 gives 20.
    Klick(ContSortieren->CIcoSort(2));
    EXPECT_EQ(AktFkt, 22);
    EXPECT_EQ(Markiert(), 2);
    Klick(ContSortieren->CIcoSort(2)); // the marked icon switches it off
    EXPECT_EQ(AktFkt, 0);
    EXPECT_EQ(Markiert(), -1);

    Klick(ContSortieren->CIcoSort(6));
    EXPECT_EQ(AktFkt, 28);
    EXPECT_EQ(Hinweis()[0], "Ersten");
    // The drawing places the start path: any order goes on with the next.
    AktFkt = 1;
    ContSortieren->SetIndexButSort(6);
    EXPECT_EQ(Hinweis()[0], QString::fromUtf8("Nächsten"));
    Anz.SortNr = 3;
    Klick(ContSortieren->CIcoSort(0)); // only ends the free order
    EXPECT_EQ(AktFkt, 0);
    EXPECT_EQ(Anz.SortNr, 0);
    EXPECT_EQ(Markiert(), -1);
    // With the free order ended, a second click on icon 0 now selects its function.
    Klick(ContSortieren->CIcoSort(0));
    EXPECT_EQ(AktFkt, 20);

    // Marks cleared from outside: the icon marked before chooses again.
    ContSortieren->SetIndexButSort(-1);
    Klick(ContSortieren->CIcoSort(0));
    EXPECT_EQ(AktFkt, 20);
}

// Selecting row 1 makes its range current, sets AktPfad to that range's first path and sets
// SortWkzNr to its tool. Up then has to move the whole run of paths ahead of row 0's run.
TEST_F(SortierSeite, UpMovesTheRunBeforeItsPredecessorInItsOrder)
{
    ASSERT_GE(Prj().LastBereich(), 1);
    // The vector of shared pointers is copied, so the comparison after the move checks which path
    // objects now sit in which place.
    const auto vorher = Prj().ClsPfad;
    // The ranges are copied by value, so Von and Bis keep their values from before the move.
    const auto b0 = *Prj().ClsWkzBereich[0];
    const auto b1 = *Prj().ClsWkzBereich[1];
    ZeileWaehlen(1);
    EXPECT_EQ(Prj().CAktWB, Prj().ClsWkzBereich[1]);
    EXPECT_EQ(AktPfad, vorher[static_cast<size_t>(b1.Von)]);
    EXPECT_EQ(Anz.SortWkzNr, b1.WkzNr);
    EXPECT_TRUE(ContSortieren->ButAufAb[0]->Enabled());

    Klick(ContSortieren->CButAufAb(0));
    // The expected list is row 1's paths, then row 0's, then everything after row 1's last path.
    std::vector<std::shared_ptr<ClassPfad>> erwartet;
    for (int32_t i = b1.Von; i <= b1.Bis; ++i)
        erwartet.push_back(vorher[static_cast<size_t>(i)]);
    for (int32_t i = b0.Von; i <= b0.Bis; ++i)
        erwartet.push_back(vorher[static_cast<size_t>(i)]);
    for (size_t i = static_cast<size_t>(b1.Bis) + 1; i < vorher.size(); ++i)
        erwartet.push_back(vorher[i]);
    EXPECT_EQ(Prj().ClsPfad, erwartet);
    // After the move every path's PfadNr equals its new index.
    for (size_t i = 0; i < Prj().ClsPfad.size(); ++i)
        EXPECT_EQ(Prj().ClsPfad[i]->PfadNr, static_cast<int32_t>(i));
    // The selection follows the moved run to row 0, where Up is disabled.
    EXPECT_EQ(ContSortieren->ListWkzBereich()->currentRow(), 0);
    EXPECT_EQ(Prj().CAktWB, Prj().ClsWkzBereich[0]);
    EXPECT_FALSE(ContSortieren->ButAufAb[0]->Enabled());
    EXPECT_TRUE(PrjGeaendert());
}

// With no paths, recomputing the ranges leaves the list empty and both buttons disabled. Pressing
// Down or selecting a range then must not mark the project as changed.
TEST_F(SortierSeite, AProjectWithoutPathsHasNoRows)
{
    Prj().ClsPfad.clear();
    Prj().WkzBereichErmitteln();
    EXPECT_EQ(ContSortieren->ListWkzBereich()->rowCount(), 0);
    EXPECT_FALSE(ContSortieren->ButAufAb[0]->Enabled());
    EXPECT_FALSE(ContSortieren->ButAufAb[1]->Enabled());
    ContSortieren->CButAufAb_MouseUp(1);
    ContSortieren->BereichAuswaehlen();
    EXPECT_FALSE(PrjGeaendert());
}
