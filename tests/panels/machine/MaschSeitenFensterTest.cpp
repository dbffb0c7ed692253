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
#include "app/Container_Menu.h"
#include "panels/files/Container_Datei.h"
#include "panels/tools/Container_Werkz.h"
#include "support/NorluFenster.h"
#include "support/PrintTo.h"
#include "support/Pumpen.h"
#include "support/ScriptDialoge.h"

#include <QImage>
#include <QLineEdit>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

// The caption's ink in the picture the button's canvas shows: pixels darker
// than any face colour, inside the frame and left of the menu triangle.
int32_t Schriftpunkte(const ClassStdButton &k)
{
    const std::shared_ptr<QImage> bild = k.Canvas ? k.Canvas->Backdrop() : nullptr;
    if (!bild)
        return 0;
    int32_t n = 0;
    for (int y = 3; y < bild->height() - 3; ++y)
        for (int x = 3; x < bild->width() - 12; ++x)
            n += qGray(bild->pixel(x, y)) < 170 ? 1 : 0;
    return n;
}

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

// A first start has no machine file: the machine made from the defaults shows
// its magazine (none) as a loaded one does.
TEST(MaschSeitenFenster, FirstStartPaintsTheMagazineTypeAndStationCount)
{
    NorluFenster::Vorgaben v;
    v.MitEinstellungen = false;
    v.MitProjekt = false;
    NorluFenster f(v);
    // The machine page opens once a project exists.
    ASSERT_TRUE(Pumpen([] { return ContMenu->ButMenu[0]->Enabled(); }, 4000));
    ScriptDialoge::Aktiv()->SpeichernAntworten << f.PrjOrdner() + "Erstes.Norlu";
    KlickAuf(ContDatei->CButPrjNeu());
    f.MenuKlicken(5);
    ASSERT_TRUE(ContMaschine && ContMaschMagazin);
    KlickAuf(ContMaschine->CButMaschMenu(5));
    ASSERT_TRUE(ContMaschMagazin->isVisible());
    f.Bildschirmfoto("MaschMagazin_Erststart");
    ASSERT_EQ(WkzWechsler->Typ, 0);
    EXPECT_EQ(ContMaschMagazin->ButTyp->Caption(), "Aus");
    EXPECT_EQ(ContMaschMagazin->ButAnzStat->Caption(), "0");
    EXPECT_GT(Schriftpunkte(*ContMaschMagazin->ButTyp), 20);
    EXPECT_GT(Schriftpunkte(*ContMaschMagazin->ButAnzStat), 10);
    EXPECT_EQ(ContMaschMagazin->TextPosStatEcke(0)->text(), ".00");
}

} // namespace
