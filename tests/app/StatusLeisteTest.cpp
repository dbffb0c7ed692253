// The status bar: progress, page change, path browser, back button, errors,
// machine button and the cursor position.

#include "app/Container_Menu.h"
#include "app/PanelSeiten.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/Meldung.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Vorschau.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschZustand.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/text/ClassText.h"
#include "panels/files/Container_Datei.h"
#include "storage/DatenDicts.h"
#include "storage/Zurueck.h"
#include "support/NorluFenster.h"
#include "support/ScriptDialoge.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

int32_t Seite(NorluFenster &f)
{
    return f.Fenster().PageMenu()->currentIndex();
}

// The page selectors of the edit panels that come later, recorded.
struct SeitenProtokoll
{
    int32_t bearb = 0;
    QStringList gesetzt;
    SeitenProtokoll()
    {
        PanelSeiten.IndexBearbMenu = [this] { return bearb; };
        PanelSeiten.BearbSeite = [this] { return bearb; };
        PanelSeiten.SetIndexBearbMenu = [this](int32_t n) {
            bearb = n;
            gesetzt << QString("B%1").arg(n);
        };
        PanelSeiten.SetIndexPfadMenu = [this](int32_t n) { gesetzt << QString("P%1").arg(n); };
        PanelSeiten.SetIndexButTextMenu = [this](int32_t n) { gesetzt << QString("T%1").arg(n); };
        PanelSeiten.SetIndexButNutzenMenu = [this](int32_t n) { gesetzt << QString("N%1").arg(n); };
        PanelSeiten.SetIndexButWkzMenu = [this](int32_t n) { gesetzt << QString("W%1").arg(n); };
        PanelSeiten.SetIndexButMaschMenu = [this](int32_t n) { gesetzt << QString("M%1").arg(n); };
    }
};

} // namespace

TEST(Fortschritt, RatioAndText)
{
    struct Fall
    {
        int32_t wert, max;
        QString text;
    } faelle[] = {{0, 1000, "0%"}, {500, 1000, "50%"}, {1000, 1000, "100%"}, {1500, 1000, "100%"},
                  {6, 1000, "1%"}, {1, 0, "0%"}, {7, -5, "0%"}};
    for (const Fall &f : faelle)
        EXPECT_EQ(BalkenProzent(f.wert, f.max), f.text) << f.wert << "/" << f.max;
}

TEST(Fortschritt, BarShowsTheShareGreenAndHidesOnMinusOne)
{
    NorluFenster f;
    Norlu &n = f.Fenster();
    EXPECT_FALSE(n.CanvBalken()->isVisible());
    struct Fall
    {
        int32_t max, wert, gruen;
    } faelle[] = {{1000, 500, 49}, {1000, 0, 0}, {1000, 1000, 99}, {1000, 2000, 99}, {0, 5, 0}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.wert << "/" << fall.max);
        n.BalkenInit(fall.max);
        EXPECT_EQ(n.mBalkenValue, 0);
        n.BalkenValue(fall.wert);
        EXPECT_TRUE(n.CanvBalken()->isVisible());
        const QImage b = n.CanvBalken()->grab().toImage();
        ASSERT_EQ(b.width(), 100);
        int gruen = 0;
        for (int x = 0; x < b.width(); ++x)
            gruen += (b.pixel(x, 1) & 0xFFFFFF) == 0x80FF80;
        EXPECT_EQ(gruen, fall.gruen);
        EXPECT_EQ(b.pixel(98, 1) & 0xFFFFFF, fall.gruen == 99 ? 0x80FF80u : 0xC0C0C0u);
    }
    n.BalkenInit(-1);
    EXPECT_FALSE(n.CanvBalken()->isVisible());
}

TEST(Seitenwechsel, ResetsTheEditFunctionAndFilesTheProject)
{
    NorluFenster f;
    QString o, n;
    // Three more rows below the fixture, the last of them chosen on the file page.
    for (const QString name : {"C", "B", "A"}) {
        QString ordner = f.PrjOrdner();
        QString nm = name;
        ContDatei->DateiEinsort(ordner, nm, false);
    }
    ContDatei->ZeileWaehlen(3);
    ContDatei->Zeile(3, o, n);
    ASSERT_EQ(n, "Fixtur");
    AktFkt = 17;
    f.MenuKlicken(1);
    EXPECT_EQ(AktFkt, 0);
    ContDatei->Zeile(0, o, n);
    EXPECT_EQ(n, "Fixtur");
    EXPECT_EQ(ContDatei->ZeilenAnzahl(), 4);
    // Entering the file page selects the first row.
    ContDatei->ZeileWaehlen(2);
    f.MenuKlicken(0);
    EXPECT_EQ(ContDatei->GewaehlteZeilenNr(), 0);
    EXPECT_EQ(f.Fenster().LetztMenu, 0);
}

TEST(PfadBlaettern, StepsThroughPathsIntoTheirGroupsAndPages)
{
    NorluFenster f;
    SeitenProtokoll s;
    Norlu &n = f.Fenster();
    // Paths: 0, 1 in group 0; 2 in group 1; 3 a text stroke in group 2; 4 a fret slot in group 3.
    AktPrj = std::make_shared<ClassPrj>();
    for (int i = 0; i < 3; ++i)
        AktPrj->AddGruppe();
    const int32_t grp[] = {0, 0, 1, 2, 3};
    const int32_t spf[] = {0, 0, 0, 4, 1};
    for (int i = 0; i < 5; ++i) {
        auto p = AktPrj->AddPfad();
        p->GrpNr = grp[i];
        p->IstSpezFkt = spf[i];
    }
    AktGrp = AktPrj->ClsGrp[0];
    AktPfad = AktPrj->ClsPfad[0];
    f.MenuKlicken(1);
    n.PfadNrAnzeigen(0, true);
    EXPECT_FALSE(n.ButPfadBlaettern[0]->Enabled());
    EXPECT_TRUE(n.ButPfadBlaettern[1]->Enabled());
    EXPECT_EQ(n.LabPfadNr()->text(), QString("Pfad    1 / 5"));

    struct Schritt
    {
        int32_t knopf, pfad, grp, seite;
        QStringList gesetzt;
    } schritte[] = {
        {1, 1, 0, 1, {}},     // within the current group only the path changes
        {1, 2, 1, 1, {"B1"}}, // into group 1: the path tab
        {0, 1, 0, 1, {}},     // back into group 0: the tab is the path tab already
        {1, 2, 1, 1, {}},
        {1, 3, 2, 1, {"B3"}}, // a text stroke: the text tab
        {1, 4, 3, 8, {}},     // a fret slot: the fret-scale page
    };
    for (const Schritt &st : schritte) {
        SCOPED_TRACE(st.pfad);
        s.gesetzt.clear();
        n.CButPfadBlaettern_MouseUp(st.knopf);
        EXPECT_EQ(AktPfad, AktPrj->ClsPfad[static_cast<size_t>(st.pfad)]);
        EXPECT_EQ(AktGrp, AktPrj->ClsGrp[static_cast<size_t>(st.grp)]);
        EXPECT_EQ(Seite(f), st.seite);
        EXPECT_EQ(s.gesetzt, st.gesetzt);
    }
    // A group made current elsewhere counts: stepping back into it changes nothing more.
    AktGrp = AktPrj->ClsGrp[2];
    f.MenuKlicken(1);
    AktPfad = AktPrj->ClsPfad[4];
    s.gesetzt.clear();
    n.CButPfadBlaettern_MouseUp(0);
    EXPECT_EQ(AktPfad, AktPrj->ClsPfad[3]);
    EXPECT_TRUE(s.gesetzt.isEmpty());
    EXPECT_EQ(Seite(f), 1);
    n.CButPfadBlaettern_MouseUp(1);
    EXPECT_EQ(Seite(f), 8);
    // Off the edit page both buttons are grey.
    EXPECT_FALSE(n.ButPfadBlaettern[0]->Enabled());
    EXPECT_FALSE(n.ButPfadBlaettern[1]->Enabled());
    // Beyond the last path nothing happens, and a running job refuses the step.
    n.CButPfadBlaettern_MouseUp(1);
    EXPECT_EQ(AktPfad, AktPrj->ClsPfad[4]);
    MaschBeschaeftigt = true;
    n.CButPfadBlaettern_MouseUp(0);
    EXPECT_EQ(AktPfad, AktPrj->ClsPfad[4]);
    EXPECT_EQ(Seite(f), 8);
}

TEST(Zurueck, RestoresTheNewestCheckpointIntoANewProject)
{
    NorluFenster f;
    Norlu &n = f.Fenster();
    EXPECT_FALSE(n.ButZurueck->Enabled());
    PrjDictErstellen();
    ASSERT_TRUE(n.ButZurueck->Enabled());
    const auto alt = AktPrj;
    alt->GroesseX(50000);
    KlickAuf(n.CButZurueck());
    ASSERT_NE(AktPrj, alt);
    EXPECT_EQ(AktPrj->GroesseX(), 200000);
    EXPECT_FALSE(n.ButZurueck->Enabled());
    // The current objects belong to the restored project.
    auto enthalten = [](const auto &liste, const auto &obj) {
        return std::find(liste.begin(), liste.end(), obj) != liste.end();
    };
    EXPECT_TRUE(enthalten(AktPrj->ClsGrp, AktGrp));
    EXPECT_TRUE(enthalten(AktPrj->ClsPfad, AktPfad));
    EXPECT_TRUE(enthalten(AktPrj->ClsText, AktText));
    // A disabled button takes no click.
    const auto jetzt = AktPrj;
    KlickAuf(n.CButZurueck());
    EXPECT_EQ(AktPrj, jetzt);
}

TEST(FehlerKnopf, PopUpLeadsToPageGroupAndPath)
{
    NorluFenster f;
    SeitenProtokoll s;
    Norlu &n = f.Fenster();
    FehlerListe = {",\t--- Tiefe fehlt ---", "H1 B1 P0,G2 P7\tPfad 8 ohne Tiefe", ",\t",
                   "H1 B1 P0,G2 P70\tPfad 71", "H5 M5,\tMagazin"};
    while (AktPrj->LastGrp() < 2)
        AktPrj->AddGruppe();
    while (AktPrj->LastPfad() < 7)
        AktPrj->AddPfad();
    n.ButFehler->SetEnabled(true);
    ScriptDialoge &sk = *ScriptDialoge::Aktiv();
    sk.MenuAntworten.enqueue(1);
    KlickAuf(n.CButFehler());
    ASSERT_EQ(sk.MenuBaeume.size(), 1);
    EXPECT_EQ(sk.Menus[0], (QStringList{"--- Tiefe fehlt ---", "Pfad 8 ohne Tiefe", "-", "Pfad 71", "Magazin"}));
    EXPECT_EQ(Seite(f), 1);
    // Entering the edit page shows the project tab it was left on, then the jump's pages.
    EXPECT_EQ(s.gesetzt, (QStringList{"B0", "B1", "P0"}));
    EXPECT_EQ(AktGrp, AktPrj->ClsGrp[2]);
    EXPECT_EQ(AktPfad, AktPrj->ClsPfad[7]);

    // A path beyond the list leaves the current path; the pages still switch.
    s.gesetzt.clear();
    n.FehlerNavigieren("H1 B1 P0,G2 P70");
    EXPECT_EQ(AktPfad, AktPrj->ClsPfad[7]);
    EXPECT_EQ(s.gesetzt, (QStringList{"B1", "P0"}));
    n.FehlerNavigieren("H5 M5,");
    EXPECT_EQ(Seite(f), 5);
    EXPECT_EQ(s.gesetzt.last(), "M5");
    // A heading, a dismissed menu and a running job change nothing.
    const QStringList liste = FehlerListe = {",\t--- Tiefe fehlt ---", "H1 B1 P0,G2 P7\tPfad 8 ohne Tiefe"};
    for (const int antwort : {0, -1, 1}) {
        FehlerListe = liste;
        n.ButFehler->SetEnabled(true);
        MaschBeschaeftigt = antwort == 1;
        s.gesetzt.clear();
        sk.MenuAntworten.enqueue(antwort);
        KlickAuf(n.CButFehler());
        EXPECT_TRUE(s.gesetzt.isEmpty()) << antwort;
        EXPECT_EQ(Seite(f), 5) << antwort;
    }
}

TEST(MaschKnopf, WithoutADriverNothingHappens)
{
    NorluFenster f;
    Norlu &n = f.Fenster();
    EXPECT_FALSE(n.ButMaschOk->Enabled());
    EXPECT_EQ(n.ButMaschOk->BackgroundColor(), 0xFF8040u);
    Drv.reset();
    n.CButMaschOk_MouseUp();
    EXPECT_EQ(n.ButMaschOk->BackgroundColor(), 0xFF8040u);
}

TEST(PosAnzeigen, MillimetresWithTwoDecimals)
{
    NorluFenster f;
    ClassZeich z;
    z.MausMmX = 12340;
    z.MausMmY = -3000;
    PosAnzeigen(z);
    EXPECT_EQ(f.Fenster().BLabPos(0)->text(), "X 12.34");
    EXPECT_EQ(f.Fenster().BLabPos(1)->text(), "Y -3.00");
}

