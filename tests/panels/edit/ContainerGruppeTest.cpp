// The group page in the real window: the list and the current group, rename,
// typed positions, scale, turn and mirror, delete, the import of project
// files as groups and the special-function menu.

#include "BearbFenster.h"

#include "common/ClassStdButton.h"
#include "common/Sprache.h"
#include "common/ZahlText.h"
#include "model/ClassVector.h"
#include "panels/edit/Container_Gruppe.h"
#include "storage/EinstStruct.h"
#include "support/TestDateien.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>

namespace {

// Fixture on the group page. SetUp opens it with a click on edit tab 2 and empties the records of
// the script dialogs, so each test reads only its own messages, menus and file dialogs.
class GruppeSeite : public BearbFenster
{
protected:
    void SetUp() override
    {
        BearbFenster::SetUp();
        Klick(ContBearb->CButBearbMenu(2));
        ASSERT_TRUE(ContGruppe);
        ASSERT_TRUE(ContGruppe->isVisible());
        D().Leeren();
    }
    // Imports copies of the fixture project's file, each as a group named after it.
    void Importieren(const QStringList &namen, QList<bool> antworten = {})
    {
        QStringList dateien;
        for (const QString &n : namen) {
            const QString pfad = f->PrjOrdner() + n;
            // A name starting with "Kaputt" becomes a file the import refuses. A name starting
            // with "Fehlt" is left missing. Every other name is a copy of the fixture project.
            if (n.startsWith("Kaputt"))
                DateiSchreiben(pfad, "Norlu_projekt:---\r\nEND----\r\n");
            else if (!n.startsWith("Fehlt"))
                QFile::copy(f->ProjektDatei(), pfad);
            dateien << pfad;
        }
        // The whole file list and the answers to refusal messages are queued before the click that
        // opens the dialog.
        D().DateiAntworten.enqueue(dateien);
        for (bool a : antworten)
            D().MeldungAntworten.enqueue(a);
        Klick(ContGruppe->CButGrpNeu());
    }
    QStringList Zeilen() const
    {
        QStringList z;
        for (int r = 0; r < ContGruppe->ListGruppe()->rowCount(); ++r)
            z << ContGruppe->ListGruppe()->item(r, 0)->text();
        return z;
    }
    // Presses and releases at the centre of row r, as a mouse does, then lets the events run.
    void ZeileDruecken(int r)
    {
        QTableWidget *l = ContGruppe->ListGruppe();
        QTest::mousePress(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(l->item(r, 0)).center());
        QTest::mouseRelease(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(l->item(r, 0)).center());
        QCoreApplication::processEvents();
    }
    // Collects the points of every path of group grp in path order, so two calls can be compared
    // point by point.
    std::vector<PosStruct> Punkte(int32_t grp) const
    {
        std::vector<PosStruct> v;
        for (const auto &p : AktPrj->ClsPfad)
            if (p->GrpNr == grp)
                for (const auto &q : p->CVec)
                    v.push_back({q->X, q->Y});
        return v;
    }
    // Compares only X and Y, pair by pair, and fails on any difference in count.
    static bool Gleich(const std::vector<PosStruct> &a, const std::vector<PosStruct> &b)
    {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].X != b[i].X || a[i].Y != b[i].Y)
                return false;
        return true;
    }
};

} // namespace

TEST_F(GruppeSeite, ShowsGroupZeroThroughTheEditMenu)
{
    EXPECT_EQ(ContGruppe->parentWidget(), ContBearb->PageBearb()->widget(2));
    // Opening the group tab sets edit function 27.
    EXPECT_EQ(AktFkt, 27);
    ASSERT_GE(Zeilen().size(), 1);
    // There is one row for each group, numbered 0 to LastGrp.
    EXPECT_EQ(Zeilen().size(), Prj().LastGrp() + 1);
    EXPECT_EQ(AktGrp->GrpNr, 0);
    // Group 0 cannot be renamed or deleted; it can be moved and scaled.
    EXPECT_FALSE(ContGruppe->TextGrpName()->isEnabled());
    EXPECT_FALSE(ContGruppe->ButGrpLoeschen->Enabled());
    EXPECT_TRUE(ContGruppe->TextGrpPos(0)->isEnabled());
    // 100 % is no scaling, so the scale button starts off. "Aus" means no special function.
    EXPECT_EQ(ContGruppe->TextSkalieren()->text(), "100.0 %");
    EXPECT_FALSE(ContGruppe->ButSkalieren->Enabled());
    EXPECT_EQ(ContGruppe->ButSpezWahl->Caption(), "Aus");
    EXPECT_EQ(ContGruppe->TextGrpPos(1)->mapTo(ContGruppe, QPoint(0, 0)), QPoint(65, 195));
    f->Bildschirmfoto("Bearbeiten_Gruppe");

    Einst.Spr = 1;
    SprachTexteSetzen();
    f->Fenster().SpracheEinstellen();
    EXPECT_EQ(ContGruppe->Grp(1)->title(), "Groups");
    EXPECT_EQ(ContGruppe->ButDrehen->Caption(), "Rotate/Mirroring");
    EXPECT_EQ(ContGruppe->LabCap(2)->text(), "Pos. X");
}

TEST_F(GruppeSeite, ImportsFilesAsGroupsAndGoesOnAfterARefusal)
{
    const int32_t vorher = Prj().LastGrp();
    AktFkt = 0;
    // "Zwei.Teil.Norlu" gives a group named Zwei, cut at the first dot. Kaputt and Fehlt each
    // raise one message, answered true to go on. Drei is still imported after them, so LastGrp
    // grows by 2.
    Importieren({"Zwei.Teil.Norlu", "Kaputt.Norlu", "Fehlt.Norlu", "Drei.Norlu"}, {true, true});
    EXPECT_EQ(Prj().LastGrp(), vorher + 2);
    EXPECT_EQ(Prj().ClsGrp[static_cast<size_t>(vorher + 1)]->GrpName, "Zwei");
    EXPECT_EQ(Prj().ClsGrp[static_cast<size_t>(vorher + 2)]->GrpName, "Drei");
    ASSERT_EQ(D().Meldungen.size(), 2);
    // A first line in other letter case is no project file.
    EXPECT_EQ(D().Meldungen[0].Text, "Projekt (Neu Gruppe) : Kaputt\rProbleme beim einlesen !");
    // Only the start of this message is checked.
    EXPECT_TRUE(D().Meldungen[1].Text.startsWith("Projekt (Neu Gruppe) : Fehlt\rDatei kann nicht gelesen werden !"));
    EXPECT_EQ(D().DateiDialoge[0][1], "Importiere Norlu-Projekt zu Gruppe");
    EXPECT_EQ(Zeilen().size(), Prj().LastGrp() + 1);
    // The import ends with edit function 27 and a modified project.
    EXPECT_EQ(AktFkt, 27);
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(GruppeSeite, CancelOnARefusalEndsTheImport)
{
    const int32_t vorher = Prj().LastGrp();
    // Answering false to the first refusal stops the import before Zwei, so no group is added and
    // only one message appears.
    Importieren({"Kaputt.Norlu", "Zwei.Norlu"}, {false});
    EXPECT_EQ(Prj().LastGrp(), vorher);
    EXPECT_EQ(D().Meldungen.size(), 1);
    // A cancelled dialog still ends with the group-moving function.
    AktFkt = 0;
    Klick(ContGruppe->CButGrpNeu());
    EXPECT_EQ(AktFkt, 27);
}

TEST_F(GruppeSeite, ListPressRenameAndTypedPosition)
{
    Importieren({"Zwei.Norlu"});
    const int32_t g = Prj().LastGrp();
    // Rows follow group numbers, so row g is the imported group. Choosing it also makes one of its
    // paths current.
    ZeileDruecken(g);
    ASSERT_EQ(AktGrp->GrpNr, g);
    ASSERT_TRUE(AktPfad);
    EXPECT_EQ(AktPfad->GrpNr, g);
    EXPECT_TRUE(ContGruppe->TextGrpName()->isEnabled());
    EXPECT_TRUE(ContGruppe->ButGrpLoeschen->Enabled());

    PrjGeaendert(false);
    Tippen(ContGruppe->TextGrpName(), "zwei");
    QTest::keyClick(ContGruppe->TextGrpName(), Qt::Key_Return);
    // A case-only change is a change; the list follows; the focus stays.
    EXPECT_EQ(AktGrp->GrpName, "zwei");
    EXPECT_EQ(Zeilen()[g], "zwei");
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_TRUE(ContGruppe->TextGrpName()->hasFocus());

    const auto alt = Punkte(g);
    const PosStruct pos = AktGrp->GrpPos;
    // "+" and then "5" make a relative entry: 5 mm, or 5000 stored, is added to the group position
    // and to the X of each of its points. Return moves the focus on to the Y field.
    Tippen(ContGruppe->TextGrpPos(0), "+");
    QTest::keyClicks(ContGruppe->TextGrpPos(0), "5");
    QTest::keyClick(ContGruppe->TextGrpPos(0), Qt::Key_Return);
    EXPECT_TRUE(ContGruppe->TextGrpPos(1)->hasFocus());
    EXPECT_EQ(AktGrp->GrpPos.X, pos.X + 5000);
    auto neu = Punkte(g);
    ASSERT_EQ(neu.size(), alt.size());
    for (size_t i = 0; i < neu.size(); ++i)
        EXPECT_EQ(neu[i].X, alt[i].X + 5000);

    // Beyond the range of numbers and unchanged: nothing moves, nothing is marked.
    PrjGeaendert(false);
    // Two entries are tried: a number out of range, and the field's own text. Escape after either
    // leaves Y unchanged, marks nothing, and shows MmText2(pos.Y) again.
    for (const QString &eingabe : {QString("99999999"), ContGruppe->TextGrpPos(1)->text()}) {
        Tippen(ContGruppe->TextGrpPos(1), eingabe);
        QTest::keyClick(ContGruppe->TextGrpPos(1), Qt::Key_Escape);
        EXPECT_EQ(AktGrp->GrpPos.Y, pos.Y) << eingabe.toStdString();
        EXPECT_FALSE(PrjGeaendert());
        EXPECT_EQ(ContGruppe->TextGrpPos(1)->text(), MmText2(pos.Y));
    }
}

TEST_F(GruppeSeite, ScaleAsksAndRefusesBadFactors)
{
    Importieren({"Zwei.Norlu"});
    ZeileDruecken(Prj().LastGrp());
    const int32_t g = AktGrp->GrpNr;
    const auto alt = Punkte(g);
    QLineEdit *t = ContGruppe->TextSkalieren();

    Tippen(t, "100");
    EXPECT_FALSE(ContGruppe->ButSkalieren->Enabled());
    // 0 and -150 both enable the button. Even when the question is answered yes, the click refuses
    // them with a message and moves no point.
    for (const QString &eingabe : {QString("0"), QString("-150")}) {
        Tippen(t, eingabe);
        ASSERT_TRUE(ContGruppe->ButSkalieren->Enabled());
        D().MeldungAntworten.enqueue(true);
        Klick(ContGruppe->CButSkalieren());
        EXPECT_TRUE(Gleich(Punkte(g), alt)) << eingabe.toStdString();
        EXPECT_EQ(D().Meldungen.back().Text, "Der Faktor muss größer als 0 sein !");
    }
    Tippen(t, "+10");
    // "+10" asked and answered no leaves the points alone. Answered yes, it scales the group,
    // marks the project, sets the field back to 100.0 % and switches the button off.
    D().MeldungAntworten.enqueue(false); // "Nein"
    Klick(ContGruppe->CButSkalieren());
    EXPECT_TRUE(Gleich(Punkte(g), alt));

    PrjGeaendert(false);
    D().MeldungAntworten.enqueue(true);
    Klick(ContGruppe->CButSkalieren());
    EXPECT_EQ(D().Meldungen.back().Text, "Gruppe Skalieren ?");
    EXPECT_FALSE(Gleich(Punkte(g), alt));
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_EQ(t->text(), "100.0 %");
    EXPECT_FALSE(ContGruppe->ButSkalieren->Enabled());
}

TEST_F(GruppeSeite, TurnsAndMirrorsOnlyWithMoreThanOneGroup)
{
    // The fixture's text group makes two groups; drop it to leave group 0 alone.
    while (Prj().LastGrp() > 0)
        Prj().LoescheGruppe(Prj().LastGrp());
    // With group 0 alone, the button opens no menu.
    Klick(ContGruppe->CButDrehen());
    EXPECT_TRUE(D().Menus.isEmpty());

    Importieren({"Zwei.Norlu"});
    ZeileDruecken(Zeilen().indexOf("Zwei"));
    ASSERT_EQ(AktGrp->GrpName, "Zwei");
    const auto alt = Punkte(AktGrp->GrpNr);
    ASSERT_FALSE(alt.empty());
    // Answer 2 turns the group and changes its points. Answer 3, turning it back, restores exactly
    // the starting points.
    D().MenuAntworten.enqueue(2); // left
    Klick(ContGruppe->CButDrehen());
    ASSERT_EQ(D().Menus.size(), 1);
    EXPECT_EQ(D().Menus[0][0], "Spiegeln Horizontal");
    EXPECT_FALSE(Gleich(Punkte(AktGrp->GrpNr), alt));
    D().MenuAntworten.enqueue(3); // right
    Klick(ContGruppe->CButDrehen());
    EXPECT_TRUE(Gleich(Punkte(AktGrp->GrpNr), alt));
}

TEST_F(GruppeSeite, DeletingTheGroupWithEveryPathLeavesNoCurrentPath)
{
    Importieren({"Zwei.Norlu"});
    const int32_t g = Prj().LastGrp();
    // Removing every path outside group g, then renumbering and finding the tool range again,
    // leaves g holding all paths.
    std::erase_if(Prj().ClsPfad, [g](const auto &p) { return p->GrpNr != g; });
    Prj().NummerierePfade();
    Prj().WkzBereichErmitteln();
    ZeileDruecken(g);
    ASSERT_EQ(AktGrp->GrpNr, g);

    // Answered no, the question leaves the group in place.
    D().MeldungAntworten.enqueue(false);
    Klick(ContGruppe->CButGrpLoeschen());
    EXPECT_EQ(Prj().LastGrp(), g);
    EXPECT_EQ(D().Meldungen.back().Text, "Gruppe Löschen ?");

    // Answered yes, group g is deleted, group 0 becomes current, and AktPfad is left empty since
    // no path remains. The list has g rows.
    D().MeldungAntworten.enqueue(true);
    Klick(ContGruppe->CButGrpLoeschen());
    EXPECT_EQ(Prj().LastGrp(), g - 1);
    EXPECT_EQ(AktGrp->GrpNr, 0);
    EXPECT_FALSE(AktPfad);
    EXPECT_EQ(Zeilen().size(), g);
    // The path pages cope with no current path.
    Klick(ContBearb->CButBearbMenu(1));
    Klick(ContBearb->CButBearbMenu(2));
    EXPECT_TRUE(ContGruppe->isVisible());
    EXPECT_EQ(ContGruppe->TextGrpName()->text(), AktGrp->GrpName);
}

TEST_F(GruppeSeite, SpecialFunctionButtonOffersTheGenerators)
{
    PrjGeaendert(false);
    // Answer 0 keeps HatSpezFkt at 0. Entries 1 and 2 are open.
    D().MenuAntworten.enqueue(0);
    Klick(ContGruppe->CButSpezWahl());
    ASSERT_EQ(D().MenuBaeume.size(), 1);
    const auto &m = D().MenuBaeume[0];
    ASSERT_EQ(m.size(), 4u);
    EXPECT_FALSE(m[1].Gesperrt || m[2].Gesperrt);
    // A neck needs exactly two paths; the fixture has more.
    EXPECT_TRUE(m[3].Gesperrt);
    EXPECT_TRUE(PrjGeaendert()); // "Aus" only marks the project
    EXPECT_EQ(Prj().HatSpezFkt, 0);

    // Answer 1 sets HatSpezFkt to 1 and the button's caption to "Mensur".
    D().MenuAntworten.enqueue(1);
    Klick(ContGruppe->CButSpezWahl());
    EXPECT_EQ(Prj().HatSpezFkt, 1);
    EXPECT_EQ(ContGruppe->ButSpezWahl->Caption(), "Mensur");
}
