// Entering a project on top of the recent-project list.

#include "app/Pfade.h"
#include "model/project/ClassPrj.h"
#include "panels/files/Container_Datei.h"
#include "storage/Geaendert.h"

#include <gtest/gtest.h>

namespace {

// Names of all rows, top to bottom, as Zeile returns them.
QStringList Namen(const Container_Datei &d)
{
    QStringList n;
    for (int32_t i = 0; i < d.ZeilenAnzahl(); ++i) {
        QString o, name;
        d.Zeile(i, o, name);
        n << name;
    }
    return n;
}

// Takes copies, because DateiEinsort rewrites its folder and name arguments.
void Einsort(Container_Datei &d, QString ordner, QString name)
{
    d.DateiEinsort(ordner, name, false);
}

} // namespace

TEST(DateiEinsort, OnlyTheProjectExtensionIsCut)
{
    struct Fall
    {
        QString name, gespeichert;
    } faelle[] = {{"Teil.v2", "Teil.v2"}, {"Teil.Norlu", "Teil"}, {"alt.NU5", "alt"}, {"Gross.NORLU", "Gross"},
                  {"Teil.v2.Norlu", "Teil.v2"}};
    for (const Fall &f : faelle) {
        Container_Datei d;
        QString ordner = "/x/", name = f.name;
        // The name is cut to its stored form in the caller's own variable as well.
        d.DateiEinsort(ordner, name, false);
        EXPECT_EQ(name, f.gespeichert);
        EXPECT_EQ(Namen(d), QStringList{f.gespeichert});
        EXPECT_EQ(d.GewaehlteZeilenNr(), 0);
    }
}

TEST(DateiEinsort, NewestOnTopWithoutDoublesAndAtMostThirtyOneRows)
{
    Container_Datei d;
    // Cleared so the test sees that entering a row marks the settings as changed.
    EinstGeaendert(false);
    Einsort(d, "/x/", "A");
    EXPECT_TRUE(EinstGeaendert());
    Einsort(d, "/x/", "B");
    Einsort(d, "/X/", "a"); // the same row, letter case aside: moves to the top
    EXPECT_EQ(Namen(d), (QStringList{"a", "B"}));
    Einsort(d, "/y/", "a"); // another folder: a row of its own
    EXPECT_EQ(Namen(d), (QStringList{"a", "a", "B"}));

    // Forty more rows: the list is capped at 31, newest on top and row 0 selected.
    for (int i = 0; i < 40; ++i)
        Einsort(d, "/z/", QString::number(i));
    EXPECT_EQ(d.ZeilenAnzahl(), 31);
    EXPECT_EQ(Namen(d).first(), "39");
    EXPECT_EQ(d.GewaehlteZeilenNr(), 0);
}

TEST(DateiEinsort, FoldersOfTheProgramTreeLoseWhatStandsBeforeIt)
{
    // PfadProg's part before Norlu, "/opt/werk/", is the prefix that gets cut.
    PfadProg = "/opt/werk/Norlu/Prog/";
    Container_Datei d;
    QString ordner = "/opt/werk/Norlu/PRJ/", name = "Rahmen";
    d.DateiEinsort(ordner, name, false);
    EXPECT_EQ(ordner, "/Norlu/PRJ/");
    ordner = "/home/a/Norlu/PRJ/"; // another tree of that name: kept whole
    d.DateiEinsort(ordner, name, false);
    EXPECT_EQ(ordner, "/home/a/Norlu/PRJ/");
}

TEST(DateiEinsort, AnEmptyNameEntersNothingAndAnEmptyListGivesAnEmptyProject)
{
    Container_Datei d;
    // With no project and an empty name, nothing is entered, yet a new empty project is created,
    // with LastPfad -1.
    AktPrj.reset();
    Einsort(d, "/x/", "");
    EXPECT_EQ(d.ZeilenAnzahl(), 0);
    ASSERT_TRUE(AktPrj);
    EXPECT_EQ(AktPrj->LastPfad(), -1);
}
