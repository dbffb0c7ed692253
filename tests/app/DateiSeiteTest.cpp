// The file page and the project checks in the real window.

#include "app/Container_Menu.h"
#include "common/ClassStdButton.h"
#include "common/Meldung.h"
#include "machine/MaschZustand.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassWkz.h"
#include "panels/files/Container_Datei.h"
#include "storage/PrjDatei.h"
#include "support/NorluFenster.h"
#include "support/ScriptDialoge.h"

#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Six open paths in three groups; path 5 of group 2 drilled along a line.
void ProjektMitBohrerAufLinie()
{
    // Path 5 takes tool slot 4 below, so the type set here is what the project check later reports
    // for that path as "Bohrer".
    WkzListe[4]->WkzTyp(4);
    AktPrj = std::make_shared<ClassPrj>();
    ClassPrj &p = *AktPrj;
    p.GroesseZ = 10000;
    p.GesMat = {50000, 50000};
    // Two named groups are added; the paths of group 2, whose name the error text quotes, get
    // "Gruppe 2".
    for (int32_t g = 1; g <= 2; ++g)
        p.AddGruppe()->GrpName = "Gruppe " + QString::number(g);
    for (int32_t i = 0; i < 6; ++i) {
        auto pfad = p.AddPfad();
        // Integer division pairs the paths: 0 and 1 go to group 0, 2 and 3 to group 1, 4 and 5 to
        // group 2.
        pfad->GrpNr = i / 2;
        pfad->WkzNr(i == 5 ? 4 : 0);
        // Two points at x 0 and 1000 make each path a single straight line.
        for (int32_t x : {0, 1000}) {
            auto v = std::make_shared<ClassVector>();
            v->X = x;
            pfad->CVec.push_back(v);
        }
        // Init runs only after both points are in CVec.
        pfad->Init();
    }
}

} // namespace

TEST(DateiSeite, DateiKnopfZeigtDieSeite)
{
    NorluFenster f;
    // Leaving for page 1 first shows that the file button brings the file page back, not just the
    // start-up page.
    f.MenuKlicken(1);
    f.MenuKlicken(0);
    EXPECT_EQ(f.Fenster().PageMenu()->currentIndex(), 0);
    ASSERT_TRUE(ContDatei);
    EXPECT_TRUE(ContDatei->isVisible());
    // The fixture's recent list holds exactly one project, and it is the chosen one.
    EXPECT_EQ(ContDatei->ListLtzDatei()->topLevelItemCount(), 1);
    EXPECT_EQ(PrjNameGewaehlt(), "Fixtur");
    // The title is "Norlu", two spaces, then the full project path.
    EXPECT_EQ(f.Fenster().windowTitle(), "Norlu  " + f.PrjOrdner() + "Fixtur.Norlu");
    EXPECT_FALSE(f.Bildschirmfoto("Datei").isNull());
}

TEST(DateiSeite, FehlerKnopfFuehrtZumPfad)
{
    NorluFenster f;
    ProjektMitBohrerAufLinie();
    // The check fills FehlerListe and sets the error button and the milling button from its
    // result.
    AktPrj->TesteProjekt();
    Norlu &w = f.Fenster();
    EXPECT_TRUE(w.ButFehler->Enabled());
    EXPECT_EQ(w.ButFehler->BackgroundColor(), 0xFF8040u);
    EXPECT_FALSE(ContMenu->ButMenu[3]->Enabled());
    ASSERT_EQ(FehlerListe.size(), 2);
    // Entry 1 is the line for path 5: a location part, a tab, then "group : path >> tool".
    EXPECT_EQ(FehlerListe[1], "H1 B1 P0,G2 P5\tGruppe 2 : Pfad 5 >> Bohrer");

    // The scripted answer 1 is taken by the error menu opened next; the test then expects the edit
    // page with group 2, path 5 current.
    ScriptDialoge::Aktiv()->MenuAntworten << 1;
    w.CButFehler_MouseUp();
    EXPECT_EQ(ScriptDialoge::Aktiv()->Menus.last(),
              (QStringList{"--- Ungeeignetes Werkzeug ---", "Gruppe 2 : Pfad 5 >> Bohrer"}));
    // Index 1 is the edit page.
    EXPECT_EQ(ContMenu->IndexButMenu(), 1);
    ASSERT_TRUE(AktGrp && AktPfad);
    EXPECT_EQ(AktGrp->GrpNr, 2);
    EXPECT_EQ(AktPfad->PfadNr, 5);

    // Mended: the error button greys, the milling page follows the connection.
    AktPrj->ClsPfad[5]->WkzNr(0);
    // With tool 0 like the other five paths, the recheck lists no error.
    AktPrj->TesteProjekt();
    EXPECT_FALSE(w.ButFehler->Enabled());
    EXPECT_EQ(w.ButFehler->BackgroundColor(), 0xE0E0E0u);
    // The milling button then follows only the connection state.
    EXPECT_EQ(ContMenu->ButMenu[3]->Enabled(), Verbunden);
}

TEST(DateiSeite, TitelUndLeereListe)
{
    NorluFenster f;
    ScriptDialoge &s = *ScriptDialoge::Aktiv();
    // The queued save answer is the file name the new-project dialog returns.
    s.SpeichernAntworten << f.PrjOrdner() + "Neu1.Norlu";
    ContDatei->CButPrjNeu_MouseUp();
    EXPECT_EQ(f.Fenster().windowTitle(), f.PrjOrdner() + "Neu1.Norlu");

    // Each deletion is confirmed; two deletions remove the fixture project and Neu1, the only two
    // entries.
    for (int i = 0; i < 2; ++i) {
        s.MeldungAntworten << true;
        ContDatei->CButPrjLoeschen_MouseUp();
    }
    EXPECT_EQ(ContDatei->ListLtzDatei()->topLevelItemCount(), 0);
    EXPECT_EQ(f.Fenster().windowTitle(), "Kein Projekt geladen");
    // With no project, buttons 1, 2 and 4 are off while the file button stays on.
    for (size_t i : {1, 2, 4})
        EXPECT_FALSE(ContMenu->ButMenu[i]->Enabled()) << i;
    EXPECT_TRUE(ContMenu->ButMenu[0]->Enabled());
}

TEST(DateiSeite, DoppelklickOeffnetDieBearbeitung)
{
    NorluFenster f;
    QTreeWidget *l = ContDatei->ListLtzDatei();
    // The row rectangle is in viewport coordinates, which is where the mouse events go.
    const QRect r = l->visualItemRect(l->topLevelItem(0));
    // A double click is a click and then the double-click event.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(ContMenu->IndexButMenu(), 1);
    EXPECT_EQ(PrjNameGewaehlt(), "Fixtur");
    // The project opened by the double click has an empty description.
    EXPECT_EQ(AktPrj->Beschreibung, QString());
}
