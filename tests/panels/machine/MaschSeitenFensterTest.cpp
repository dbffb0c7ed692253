// The positions, spindle and magazine pages in the real window, reached
// through the main menu and the machine panel's page buttons.

#include "panels/machine/Container_MaschFrsMot.h"
#include "panels/machine/Container_MaschMagazin.h"
#include "panels/machine/Container_MaschPosit.h"
#include "panels/machine/Container_Maschine.h"

#include "app/Norlu.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkzWechsler.h"
#include "panels/tools/Container_Werkz.h"
#include "support/NorluFenster.h"

#include <QLineEdit>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

TEST(MaschSeitenFenster, PageButtonsShowThePositionsSpindleAndMagazinePages)
{
    NorluFenster f;
    f.MenuKlicken(5);
    ASSERT_TRUE(ContMaschine && ContMaschPosit && ContMaschFrsMot && ContMaschMagazin);
    struct Fall
    {
        int32_t knopf;
        QWidget *seite;
        const char *foto;
    };
    const Fall faelle[] = {{2, ContMaschPosit, "MaschPosit"},
                           {3, ContMaschFrsMot, "MaschFrsMot"},
                           {5, ContMaschMagazin, "MaschMagazin"}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.foto);
        KlickAuf(ContMaschine->CButMaschMenu(fall.knopf));
        EXPECT_EQ(ContMaschine->PageMasch()->currentIndex(), fall.knopf);
        EXPECT_TRUE(fall.seite->isVisible());
        EXPECT_FALSE(f.Bildschirmfoto(fall.foto).isNull());
    }
    EXPECT_EQ(ContMaschine->ButMaschMenu[3]->Caption(), "Antriebe");
    // The pages show the loaded machine; picking a page shows the spindle.
    EXPECT_EQ(ContMaschPosit->TextWkzRueckzug()->text(),
              QString::number(qRound(AktMasch->WkzRueckzug / 1000.0)));
    ASSERT_TRUE(ContMaschFrsMot->CAktMot);
    EXPECT_EQ(ContMaschFrsMot->CAktMot->MotNr, 0);
    EXPECT_EQ(ContMaschFrsMot->ButMotorTyp[0]->Caption(), "Spindel");
    EXPECT_EQ(ContMaschFrsMot->TextDrehzMaxUpm()->text(), QString::number(AktMasch->CMotFrs->DrehzMaxUpm));

    // The magazine type switches the tool panel's magazine page button.
    ASSERT_TRUE(ContWerkz);
    WkzWechsler->Typ = 1;
    WkzWechsler->DatenAnzeigen();
    EXPECT_TRUE(ContWerkz->ButWkzMenu[1]->Enabled());
    WkzWechsler->Typ = 0;
    WkzWechsler->DatenAnzeigen();
    EXPECT_FALSE(ContWerkz->ButWkzMenu[1]->Enabled());
    EXPECT_EQ(ContWerkz->ButWkzMenu[0]->BackgroundColor(), FarbeGewaehlt);
}

} // namespace
