// The generators in the real window, reached as a user does: the group page's
// special-function button offers the choice, the main menu's special button
// leads back to the chosen generator, the pages take typed values, and the saw
// is chosen on the tool page.

#include "app/Container_Menu.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ZahlText.h"
#include "drawing/ClassZeich.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "common/Meldung.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzEinteil.h"
#include "model/tools/ClassWkz.h"
#include "panels/edit/Container_Bearb.h"
#include "panels/edit/Container_Gruppe.h"
#include "panels/edit/Container_Projekt.h"
#include "panels/edit/ProjektAnzeige.h"
#include "panels/generators/ClassGitarrenhals.h"
#include "panels/generators/ClassMensur.h"
#include "panels/generators/Container_Gitarrenhals.h"
#include "panels/generators/Container_Mensur.h"
#include "panels/generators/SpezFkt.h"
#include "panels/tools/WkzUebernahme.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "support/NorluFenster.h"
#include "support/PrintTo.h"
#include "support/ScriptDialoge.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class GeneratorFenster : public ::testing::Test
{
protected:
    std::unique_ptr<NorluFenster> f;

    void SetUp() override
    {
        f = std::make_unique<NorluFenster>();
        f->Fenster().activateWindow();
    }
    void TearDown() override { f.reset(); }

    int32_t Seite() { return f->Fenster().PageMenu()->currentIndex(); }
    ScriptDialoge &Dialog() { return *ScriptDialoge::Aktiv(); }

    // The group page's special-function button with the choice answered by its tag.
    void Waehlen(int32_t tag)
    {
        f->MenuKlicken(1);
        KlickAuf(ContBearb->CButBearbMenu(2));
        QCoreApplication::processEvents();
        ASSERT_TRUE(ContGruppe && ContGruppe->isVisible());
        Dialog().MenuAntworten.enqueue(tag);
        KlickAuf(ContGruppe->CButSpezWahl());
        QCoreApplication::processEvents();
    }

    // Types a value into a field and leaves it with Return.
    static void Eingeben(QLineEdit *t, const QString &text)
    {
        t->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        t->selectAll();
        QTest::keyClicks(t, text);
        QTest::keyClick(t, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // The project panel's width and borders and the edit view's window hold
    // the width and the drawing in force.
    static void BreiteGezeigt(int32_t breite)
    {
        EXPECT_EQ(AktPrj->GroesseX(), breite);
        EXPECT_EQ(ContProjekt->TextPrjGroesse(0)->text(), MmText2(breite));
        const QString rechts = ContProjekt->TextRandRechts()->text();
        const QString links = ContProjekt->TextRandLinks()->text();
        AktPrj->MinMaxErmitteln();
        const ProjektAnzeigeWerte w = ProjektAnzeigeWerteBerechnen(*AktPrj);
        EXPECT_EQ(rechts, w.TextRandRechts);
        EXPECT_EQ(links, w.TextRandLinks);
        const ClassMinMax &fenster = ZeichBearb->CDimFenster;
        EXPECT_GT(fenster.Rechts, breite);
        EXPECT_LT(fenster.Rechts, breite + breite / 10);
    }

    static QStringList Spalte(const QTableWidget &l, int32_t s)
    {
        QStringList t;
        for (int32_t r = 0; r < l.rowCount(); ++r)
            t << (l.item(r, s) ? l.item(r, s)->text() : QString());
        return t;
    }

    // Replaces the project's paths by two neck profiles on a radius cutter.
    static void ZweiProfile()
    {
        ClassWkz &w = *WkzListe[3];
        w.WkzTyp(3);
        w.Radius = 3000;
        AktPrj->ClsPfad.clear();
        const std::vector<std::vector<std::pair<int32_t, int32_t>>> profile{
            {{0, 0}, {10000, 6000}, {20000, 8000}, {30000, 6000}, {40000, 0}},
            {{0, 30000}, {14000, 38000}, {28000, 40000}, {42000, 38000}, {56000, 30000}}};
        for (const auto &punkte : profile) {
            auto p = AktPrj->AddPfad();
            p->WkzNr(3);
            for (const auto &[x, y] : punkte) {
                auto v = std::make_shared<ClassVector>();
                v->X = x;
                v->Y = y;
                p->CVec.push_back(v);
            }
            p->Init();
        }
    }
};

} // namespace

TEST_F(GeneratorFenster, FretScaleFromTheGroupPage)
{
    ASSERT_TRUE(ContMensur);
    ASSERT_EQ(AktPrj->HatSpezFkt, 0);
    // No generator yet: the main menu's special button has nothing to show.
    EXPECT_FALSE(ContMenu->ButMenu[6]->Enabled());
    Waehlen(1);
    ASSERT_EQ(Dialog().MenuBaeume.size(), 1);
    const auto &menu = Dialog().MenuBaeume[0];
    ASSERT_EQ(menu.size(), 4u);
    EXPECT_EQ(menu[1].Text, "Mensur");
    EXPECT_EQ(menu[2].Text, "Raster");
    EXPECT_EQ(menu[3].Text, "Gitarrenhals");
    EXPECT_TRUE(menu[3].Gesperrt); // the fixture has more than two paths

    EXPECT_EQ(Seite(), 8);
    EXPECT_TRUE(ContMensur->isVisible());
    EXPECT_EQ(AktPrj->HatSpezFkt, 1);
    EXPECT_EQ(AktPrj->LastPfad(), 0); // the special path alone
    EXPECT_EQ(ContMenu->ButMenu[6]->Caption(), "Mensur");
    EXPECT_EQ(ContMensur->PageMensurTyp()->currentIndex(), 0);

    using F = Container_Mensur::Feld;
    Eingeben(ContMensur->Text(F::Mensur), "650");
    Eingeben(ContMensur->Text(F::AnzBuende), "3");
    Eingeben(ContMensur->Text(F::Versatz), "0");
    Eingeben(ContMensur->Text(F::RandLinks), "10");
    EXPECT_EQ(GenMensur->Mensur, 650000);
    EXPECT_EQ(GenMensur->AnzBuende, 3);
    EXPECT_EQ(GenMensur->RandLinks, 10000);
    const QTableWidget &l = *ContMensur->ListMensur();
    EXPECT_EQ(Spalte(l, 1), (QStringList{"10.00", "46.48", "80.92", "113.42"}));
    EXPECT_EQ(Spalte(l, 2), (QStringList{"650.00", "613.52", "579.08", "546.58"}));
    EXPECT_TRUE(PrjGeaendert());
    f->Bildschirmfoto("Mensur");

    // Once a fret scale, the button leads straight back to its page.
    f->MenuKlicken(0);
    ASSERT_EQ(Seite(), 0);
    f->MenuKlicken(6);
    EXPECT_EQ(Seite(), 8);
    EXPECT_EQ(Dialog().MenuBaeume.size(), 1);
}

TEST_F(GeneratorFenster, EvenGridShowsItsOwnFields)
{
    Waehlen(2);
    EXPECT_EQ(Seite(), 8);
    EXPECT_EQ(AktPrj->HatSpezFkt, 2);
    EXPECT_EQ(ContMenu->ButMenu[6]->Caption(), "Raster");
    EXPECT_EQ(ContMensur->PageMensurTyp()->currentIndex(), 1);
    using F = Container_Mensur::Feld;
    Eingeben(ContMensur->Text(F::RandLinks), "0");
    Eingeben(ContMensur->Text(F::Raster), "16");
    Eingeben(ContMensur->Text(F::RasterLaenge), "100");
    EXPECT_EQ(GenMensur->Raster, 16000);
    EXPECT_EQ(GenMensur->RasterLaenge, 100000);
    const QStringList pos = Spalte(*ContMensur->ListMensur(), 1);
    ASSERT_FALSE(pos.isEmpty());
    EXPECT_EQ(pos.front(), MmText2(0));
    EXPECT_EQ(pos.back(), "100.00");
}

TEST_F(GeneratorFenster, ChoosingTheSawOnTheToolPageAndBack)
{
    Waehlen(1);
    ASSERT_EQ(Seite(), 8);
    KlickAuf(ContMensur->CButWkzAuswahl(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(Seite(), 4);
    // The tool page gives the chosen tool back and returns to the generator.
    WkzZuweisen(UebernahmeMensur, 5);
    EXPECT_EQ(Seite(), 8);
    EXPECT_EQ(GenMensur->WkzNr(), 5);
    EXPECT_EQ(AktPrj->CGrpMens->WkzNr, 5);
}

TEST_F(GeneratorFenster, GuitarNeckFromTwoProfiles)
{
    ASSERT_TRUE(ContGitarrenhals);
    ZweiProfile();
    Waehlen(3);
    ASSERT_EQ(Dialog().MenuBaeume.size(), 1);
    EXPECT_FALSE(Dialog().MenuBaeume[0][3].Gesperrt);
    EXPECT_EQ(Seite(), 9);
    EXPECT_EQ(AktPrj->HatSpezFkt, 3);
    EXPECT_EQ(AktPrj->LastPfad(), 0);
    EXPECT_EQ(GenGitHals->WkzNr(), 3);
    EXPECT_EQ(ContMenu->ButMenu[6]->Caption(), "Git-Hals");
    EXPECT_TRUE(ContGitarrenhals->isVisible());
    using F = Container_Gitarrenhals::Feld;
    EXPECT_EQ(ContGitarrenhals->Text(F::HalsLaenge)->text(), "168.00");
    Eingeben(ContGitarrenhals->Text(F::HalsLaenge), "400");
    EXPECT_EQ(GenGitHals->HalsLaenge, 400000);
    BreiteGezeigt(440000);
    f->Bildschirmfoto("Gitarrenhals");
}

// The copies sheet of a neck cannot be edited: it follows the neck, so a neck
// made too long for the machine and then shorter can be milled again.
TEST_F(GeneratorFenster, TheSheetFollowsALongerAndAShorterNeck)
{
    ASSERT_TRUE(ContGitarrenhals);
    ZweiProfile();
    Waehlen(3);
    ASSERT_EQ(AktPrj->HatSpezFkt, 3);
    using F = Container_Gitarrenhals::Feld;
    const auto zuLang = [] {
        for (const QString &z : std::as_const(FehlerListe))
            if (z.contains("Material außerhalb Verfahrweg"))
                return true;
        return false;
    };
    // The machine travels 600 mm in X.
    Eingeben(ContGitarrenhals->Text(F::HalsLaenge), "700");
    EXPECT_EQ(AktPrj->GroesseX(), 740000);
    EXPECT_EQ(AktPrj->GesMat[0], 740000);
    EXPECT_TRUE(zuLang());
    Eingeben(ContGitarrenhals->Text(F::HalsLaenge), "300");
    EXPECT_EQ(AktPrj->GroesseX(), 340000);
    EXPECT_EQ(AktPrj->GesMat, (std::array<int32_t, 2>{340000, AktPrj->GroesseY()}));
    EXPECT_FALSE(zuLang()) << FehlerListe.join('\n').toStdString();
    // The copies page shows the sheet the neck has now.
    f->MenuKlicken(2);
    EXPECT_EQ(NutzEinteil.AnzColRow, (std::array<int32_t, 2>{1, 1}));
    EXPECT_EQ(AktPrj->GesMat[0], 340000);
}

TEST_F(GeneratorFenster, BothPagesSpeakEnglish)
{
    ZweiProfile();
    Waehlen(3);
    ASSERT_EQ(Seite(), 9);
    Einst.Spr = 1;
    f->Fenster().SpracheEinstellen();
    EXPECT_EQ(ContMensur->LabCap(0)->text(), "Tool");
    EXPECT_EQ(ContGitarrenhals->LabCap(1)->text(), "Tool");
    // The view switches take their captions at the next refresh.
    GenGitHals->DatenAnzeigen(false);
    EXPECT_EQ(ContGitarrenhals->ButSchlichtSchrupp->Caption(), "Finish");
    EXPECT_EQ(ContGitarrenhals->ButLinksRechts->Caption(), "Left");
    // The copies page refreshes them on entry.
    Einst.Spr = 0;
    GenGitHals->SpracheEinstellen();
    f->MenuKlicken(2);
    EXPECT_EQ(ContGitarrenhals->ButSchlichtSchrupp->Caption(), "Schlichten");
}

// A fret scale longer than the 200 mm project and the machine's 600 mm of X
// travel: on the generator's own page the project panel, the checks and the
// edit view's fit already hold the board's length.
TEST_F(GeneratorFenster, AFretScaleWiderThanTheProjectShowsItsWidthAtOnce)
{
    Waehlen(1);
    ASSERT_EQ(Seite(), 8);
    ASSERT_EQ(AktPrj->GroesseX(), 200000);
    using F = Container_Mensur::Feld;
    Eingeben(ContMensur->Text(F::Mensur), "650");
    Eingeben(ContMensur->Text(F::Versatz), "0");
    Eingeben(ContMensur->Text(F::RandLinks), "150");
    Eingeben(ContMensur->Text(F::AnzBuende), "22");
    ASSERT_EQ(Seite(), 8);
    ASSERT_EQ(GenMensur->GesLaenge, 617650);
    BreiteGezeigt(617650);
    // The sheet grew with the board, beyond the travel.
    EXPECT_TRUE(FehlerListe.join('\n').contains(QString::fromUtf8("Material außerhalb Verfahrweg  X")))
        << FehlerListe.join('\n').toStdString();
    EXPECT_EQ(ContProjekt->TextPrjGroesse(0)->palette().color(QPalette::Base), QColor(255, 255, 0));
    // The slot list marks the slots beyond the travel, not those beyond the old width.
    std::vector<int32_t> gelb;
    for (int32_t z = 0; z < static_cast<int32_t>(GenMensur->MensPos.size()); ++z)
        if (GenMensur->ZeileGelb(z))
            gelb.push_back(z);
    EXPECT_EQ(gelb, (std::vector<int32_t>{21, 22}));
    f->Bildschirmfoto("MensurBreiterAlsProjekt");
    f->MenuKlicken(1);
    KlickAuf(ContBearb->CButBearbMenu(0));
    f->Bildschirmfoto("MensurBreiterAlsProjekt_Bearbeiten");
}

// The even grid widens the project when its slot paths are made.
TEST_F(GeneratorFenster, AGridWiderThanTheProjectShowsItsWidthAtOnce)
{
    Waehlen(2);
    ASSERT_EQ(Seite(), 8);
    using F = Container_Mensur::Feld;
    Eingeben(ContMensur->Text(F::RandLinks), "10");
    Eingeben(ContMensur->Text(F::Raster), "20");
    Eingeben(ContMensur->Text(F::RasterLaenge), "400");
    // The board ends a tool radius (0.05 mm) beyond the last slot.
    BreiteGezeigt(410050);
}
