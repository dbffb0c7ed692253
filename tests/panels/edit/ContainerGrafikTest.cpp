// The graphics page in the real window: tool icons and the edit function,
// the guide-line lists, and the mark cleared by a click on the tab.

#include "BearbFenster.h"

#include "common/ClassStdIcon.h"
#include "common/Sprache.h"
#include "common/ZahlText.h"
#include "panels/edit/Container_Grafik.h"
#include "storage/EinstStruct.h"

#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>

namespace {

class GrafikSeite : public BearbFenster
{
protected:
    void SetUp() override
    {
        BearbFenster::SetUp();
        Klick(ContBearb->CButBearbMenu(1));
        Klick(ContPfadMenu->CButPfadMenu(2));
        ASSERT_TRUE(ContGrafik);
        ASSERT_TRUE(ContGrafik->isVisible());
        PrjGeaendert(false);
    }
    std::vector<int32_t> Marken() const
    {
        std::vector<int32_t> m;
        for (const auto &i : ContGrafik->IcoGrafik)
            m.push_back(i->Mark());
        return m;
    }
};

} // namespace

TEST_F(GrafikSeite, ShowsTheGuideLinesThroughThePathMenu)
{
    EXPECT_EQ(ContGrafik->parentWidget(), ContBearb->PagePfad()->widget(2));
    // The fixture project has one line of each kind.
    EXPECT_EQ(ContGrafik->ListHilfLin(0)->item(0, 0)->text(), "50.00");
    EXPECT_EQ(ContGrafik->ListHilfLin(1)->item(0, 0)->text(), "150.00");
    EXPECT_TRUE(ContGrafik->ListHilfLin(0)->item(1, 0)->text().isEmpty());
    EXPECT_EQ(ContGrafik->ListHilfLin(1)->mapTo(ContGrafik, QPoint(0, 0)), QPoint(65, 306));
    f->Bildschirmfoto("Bearbeiten_Grafik");

    Einst.Spr = 1;
    SprachTexteSetzen();
    f->Fenster().SpracheEinstellen();
    EXPECT_EQ(ContGrafik->GrpHilfsLinie()->title(), "Guidelines");
    EXPECT_EQ(ContGrafik->LabCap(3)->text(), "Move   path");
    EXPECT_EQ(ContGrafik->ListHilfLin(0)->horizontalHeaderItem(0)->text(), "Hor. Y");
}

TEST_F(GrafikSeite, IconsChooseAndDropTheTool)
{
    Klick(ContGrafik->CIcoGrafik(2));
    EXPECT_EQ(AktFkt, 4);
    EXPECT_EQ(Marken(), (std::vector<int32_t>{0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(ContZeich->CanvZeich()->hasFocus());
    Klick(ContGrafik->CIcoGrafik(5));
    EXPECT_EQ(AktFkt, 7);
    EXPECT_EQ(Marken(), (std::vector<int32_t>{0, 0, 0, 0, 0, 1, 0, 0}));
    Klick(ContGrafik->CIcoGrafik(5)); // the marked tool again puts it down
    EXPECT_EQ(AktFkt, 0);
    EXPECT_EQ(ContGrafik->IdxGrafik(), -1);
    Klick(ContGrafik->CIcoGrafik(6));
    EXPECT_EQ(AktFkt, 10);
    Klick(ContGrafik->CIcoGrafik(7));
    EXPECT_EQ(AktFkt, 11);

    // Only a click on the tab clears the mark.
    ContPfadMenu->SetIndexPfadMenu(2);
    EXPECT_EQ(ContGrafik->IdxGrafik(), 7);
    Klick(ContPfadMenu->CButPfadMenu(2));
    EXPECT_EQ(ContGrafik->IdxGrafik(), -1);
    EXPECT_EQ(AktFkt, 0);
}

TEST_F(GrafikSeite, TypedGuideLinesAreHeldInTheProject)
{
    ClassPrj &p = Prj();
    QTableWidget *hor = ContGrafik->ListHilfLin(0);
    // Typed into the cell's editor and left with Return, as a user does.
    QTest::mouseClick(hor->viewport(), Qt::LeftButton, Qt::NoModifier, hor->visualItemRect(hor->item(1, 0)).center());
    QWidget *editor = QApplication::focusWidget();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, "30");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(p.HilfLin[0][1], 30000);
    EXPECT_EQ(hor->item(1, 0)->text(), "30.00");
    EXPECT_TRUE(PrjGeaendert());

    // Beyond the height: held at it; cleared: no line; beyond the range: kept.
    struct Fall
    {
        QString Text;
        int32_t Erwartet;
        QString Zeigt;
    } faelle[] = {{"500", p.GroesseY(), MmText2(p.GroesseY())}, {"", -1, ""}, {"12", 12000, "12.00"},
                  {"99999999999", 12000, "12.00"}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Text.toStdString());
        hor->item(1, 0)->setText(fall.Text);
        ContGrafik->ListHilfLin_CellAction(0, 1);
        EXPECT_EQ(p.HilfLin[0][1], fall.Erwartet);
        EXPECT_EQ(hor->item(1, 0)->text(), fall.Zeigt);
    }
}
