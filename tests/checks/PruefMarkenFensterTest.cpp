// The checks' field marks as the real window shows them: each run marks the
// fields whose values are at fault and gives the others their normal look.

#include "checks/PruefPanels.h"
#include "common/Meldung.h"
#include "drawing/Grafik.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "panels/copies/Container_NutzEinteil.h"
#include "panels/edit/Container_Kontur.h"
#include "panels/edit/Container_Projekt.h"
#include "panels/milling/Container_FrsMenu.h"
#include "support/NorluFenster.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The Base role is the edit field's background, where a mark shows.
QColor Hintergrund(QLineEdit *t)
{
    return t->palette().color(QPalette::Base);
}

} // namespace

TEST(PruefMarkenFenster, EachRunMarksTheFaultyFieldsAndClearsTheOthers)
{
    NorluFenster f;
    // Building the window must create the project and the containers whose fields are checked.
    ASSERT_TRUE(AktPrj);
    ASSERT_TRUE(ContProjekt && ContKontur && ContNutzEinteil && ContFrsMenu);
    ClassPrj &prj = *AktPrj;
    const QColor gelb = FarbeZuQColor(PruefGelb);
    const QColor normal = FarbeZuQColor(FarbeTransp);
    QLineEdit *groesse[3] = {ContProjekt->TextPrjGroesse(0), ContProjekt->TextPrjGroesse(1),
                             ContProjekt->TextPrjGroesse(2)};
    QLineEdit *perfor = ContKontur->TextPerforTiefe();

    struct Fall
    {
        const char *was;
        std::function<void()> aendern, zurueck;
        std::vector<QLineEdit *> gelb; // every other field of the list keeps its normal look
    };
    // The original values, so each case's zurueck can undo its change. All cases share one project
    // and path 0, so a change left in place would carry into the next case.
    const int32_t hoehe = prj.GroesseZ;
    const int32_t breite = prj.GroesseX();
    const int32_t matX = prj.GesMat[0];
    ClassPfad &pfad = *prj.ClsPfad[0];
    const int32_t tiefe = pfad.WkzTiefe();
    // Each case breaks one value. A height of 0 or a path as deep as the material marks the height
    // field. A sheet beyond the X travel marks the first size field and the sheet field. Paths
    // wider than the project mark the first two size fields.
    const std::vector<Fall> faelle{
        {"no material height", [&] { prj.GroesseZ = 0; }, [&] { prj.GroesseZ = hoehe; }, {groesse[2]}},
        {"perforation as deep as the material", [&] { prj.PerforTiefe = hoehe; }, [&] { prj.PerforTiefe = 0; },
         {perfor}},
        {"sheet beyond the X travel", [&] { prj.GesMat[0] = 700000; }, [&] { prj.GesMat[0] = matX; },
         {groesse[0], ContNutzEinteil->TextGesMat(0)}},
        {"a path as deep as the material", [&] { pfad.WkzTiefe(hoehe); }, [&] { pfad.WkzTiefe(tiefe); },
         {groesse[2]}},
        {"paths beyond the project's width", [&] { prj.GroesseX(50000); }, [&] { prj.GroesseX(breite); },
         {groesse[0], groesse[1]}},
    };
    // Every field looked at in each run; TextMatPos(0) is never expected yellow here, so it
    // catches a stray mark.
    const std::vector<QLineEdit *> alle{groesse[0], groesse[1], groesse[2], perfor, ContNutzEinteil->TextGesMat(0),
                                        ContFrsMenu->TextMatPos(0)};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.was);
        fall.aendern();
        prj.TesteProjekt();
        EXPECT_FALSE(FehlerListe.isEmpty());
        for (QLineEdit *t : alle) {
            SCOPED_TRACE(t->objectName().toStdString());
            const bool soll = std::find(fall.gelb.begin(), fall.gelb.end(), t) != fall.gelb.end();
            // Fields outside the case's list only need to be not yellow, whatever else their look.
            if (soll)
                EXPECT_EQ(Hintergrund(t), gelb);
            else
                EXPECT_NE(Hintergrund(t), gelb);
        }
        // Put right, the next run takes the marks back.
        fall.zurueck();
        prj.TesteProjekt();
        EXPECT_TRUE(FehlerListe.isEmpty());
        // Here the check is equality with the normal colour, not just the absence of yellow.
        for (QLineEdit *t : fall.gelb)
            EXPECT_EQ(Hintergrund(t), normal) << t->objectName().toStdString();
    }
    // For people to look at: the project tab with its height marked.
    f.MenuKlicken(1);
    // Height 0 again, left in place for the screenshot.
    prj.GroesseZ = 0;
    prj.TesteProjekt();
    EXPECT_EQ(Hintergrund(groesse[2]), gelb);
    f.Bildschirmfoto("Pruefung_Projekthoehe");
}
