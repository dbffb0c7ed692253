// The project tab in the real window: size, material height and border
// fields, the mirror, centring and border-type menus, and the zero point.

#include "BearbFenster.h"

#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/Grafik.h"
#include "model/project/NutzenBogen.h"
#include "panels/edit/Container_Projekt.h"
#include "storage/EinstStruct.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

namespace {

class ProjektSeite : public BearbFenster
{
protected:
    void SetUp() override
    {
        BearbFenster::SetUp();
        Klick(ContBearb->CButBearbMenu(0));
        ASSERT_TRUE(ContProjekt);
        ASSERT_TRUE(ContProjekt->isVisible());
        PrjGeaendert(false);
    }
    // Types text into the field and leaves it, as a click elsewhere does.
    void Eingeben(QLineEdit *t, const QString &text)
    {
        Tippen(t, text);
        if (text.isEmpty())
            t->clear();
        FokusLoeschen();
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(ProjektSeite, ShowsTheProjectThroughTheEditMenu)
{
    EXPECT_EQ(ContProjekt->parentWidget(), ContBearb->PageBearb()->widget(0));
    EXPECT_EQ(ContProjekt->geometry(), QRect(0, 3, 125, 500));
    const ClassPrj &p = Prj();
    EXPECT_EQ(ContProjekt->TextPrjGroesse(0)->text(), "200.00");
    EXPECT_EQ(ContProjekt->TextPrjGroesse(1)->text(), "100.00");
    EXPECT_EQ(ContProjekt->TextPrjGroesse(2)->text(), MmText2(p.GroesseZ));
    EXPECT_EQ(ContProjekt->TextRandLinks()->text(), MmText2(p.CDimKontur.Links));
    EXPECT_EQ(ContProjekt->TextRandRechts()->text(), MmText2(p.GroesseX() - p.CDimKontur.Rechts));
    EXPECT_EQ(ContProjekt->TextRandOben()->text(), MmText2(p.GroesseY() - p.CDimKontur.Oben));
    EXPECT_TRUE(ContProjekt->TextRandOben()->isReadOnly());
    EXPECT_FALSE(ContProjekt->TextRandUnten()->isReadOnly());
    EXPECT_EQ(ContProjekt->ButDrehen->Caption(), "Drehen/Spiegeln");
    EXPECT_EQ(ContProjekt->GrpPrj(1)->title(), QString::fromUtf8("Ränder"));
    // Design places in panel coordinates: the zero-point field inside its selector.
    EXPECT_EQ(ContProjekt->TextNullpPos(0)->mapTo(ContProjekt, QPoint(0, 0)), QPoint(65, 420));
    EXPECT_EQ(ContProjekt->CButRandTyp()->mapTo(ContProjekt, QPoint(0, 0)), QPoint(5, 266));
    f->Bildschirmfoto("Bearbeiten_Projekt");

    Einst.Spr = 1;
    SprachTexteSetzen();
    f->Fenster().SpracheEinstellen();
    EXPECT_EQ(ContProjekt->GrpPrj(0)->title(), "Project size");
    EXPECT_EQ(ContProjekt->Lab(5)->text(), "Bottom");
    EXPECT_EQ(ContProjekt->Lab(9)->text(), "X");
    EXPECT_EQ(ContProjekt->ButRandTyp->Caption(), Prj().RandTyp == 0 ? "To milling path" : "To the contour");
}

TEST_F(ProjektSeite, SizeEntriesAreBoundedAndChangeOnlyOnARealChange)
{
    ClassPrj &p = Prj();
    const int32_t rechts = p.CDimKontur.Rechts;
    const int32_t oben = p.CDimKontur.Oben;
    ASSERT_GT(rechts, 0);
    struct Fall
    {
        int32_t Feld;
        QString Text;
        int32_t Erwartet;
        bool Geaendert;
        QString Danach; // the field's text afterwards; empty: not checked
    } faelle[] = {
        {0, "250", 250000, true, "250.00"},
        {0, "+10", 260000, true, "260.00"},
        {0, "260", 260000, false, "260"},          // same value: kept as typed
        {0, "+", 260000, false, ""},               // a sign alone changes nothing
        {0, "99999999999", 260000, false, "260.00"}, // beyond the range: shown again
        {0, "abc", rechts, true, MmText2(rechts)}, // no number reads 0: the contours' edge
        {1, "", oben, true, MmText2(oben)},
        {1, "-1", oben, false, MmText2(oben)},     // already at its bound
        {2, "12,5", 12500, true, "12.50"},
        {2, "-20", 0, true, ".00"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Text.toStdString() + " in field " + std::to_string(fall.Feld));
        PrjGeaendert(false);
        QLineEdit *t = ContProjekt->TextPrjGroesse(fall.Feld);
        Eingeben(t, fall.Text);
        EXPECT_EQ(p.PrjGroesse(fall.Feld), fall.Erwartet);
        EXPECT_EQ(PrjGeaendert(), fall.Geaendert);
        if (!fall.Danach.isEmpty()) {
            EXPECT_EQ(t->text(), fall.Danach);
        }
    }
}

TEST_F(ProjektSeite, BorderEntriesMoveTheDrawing)
{
    ClassPrj &p = Prj();
    const ClassMinMax vorher = p.CDimKontur;
    ASSERT_GT(vorher.Unten, 2000);
    const int32_t hoehe = p.GroesseY();

    // Up by 2 mm: the drawing moves, the top border shrinks.
    Eingeben(ContProjekt->TextRandUnten(), "+2");
    EXPECT_EQ(p.CDimKontur.Unten, vorher.Unten + 2000);
    EXPECT_EQ(p.CDimKontur.Oben, vorher.Oben + 2000);
    EXPECT_EQ(ContProjekt->TextRandUnten()->text(), MmText2(vorher.Unten + 2000));
    EXPECT_TRUE(PrjGeaendert());

    // Down past the edge stops at it.
    Eingeben(ContProjekt->TextRandUnten(), "-999");
    EXPECT_EQ(p.CDimKontur.Unten, 0);
    EXPECT_EQ(p.GroesseY(), hoehe);

    // Beyond the range, or without a number change: nothing, and the border shows again.
    PrjGeaendert(false);
    for (const char *text : {"0", "+", "99999999999"}) {
        SCOPED_TRACE(text);
        Eingeben(ContProjekt->TextRandUnten(), text);
        EXPECT_EQ(p.CDimKontur.Unten, 0);
        EXPECT_FALSE(PrjGeaendert());
    }
    EXPECT_EQ(ContProjekt->TextRandUnten()->text(), ".00");

    // Left border so far that the width has to follow.
    Eingeben(ContProjekt->TextRandLinks(), "150");
    EXPECT_EQ(p.CDimKontur.Links, 150000);
    EXPECT_EQ(p.GroesseX(), p.CDimKontur.Rechts);
    EXPECT_EQ(ContProjekt->TextRandRechts()->text(), ".00");
}

TEST_F(ProjektSeite, KeysMoveBetweenTheFields)
{
    QLineEdit *x = ContProjekt->TextPrjGroesse(0);
    QLineEdit *z = ContProjekt->TextPrjGroesse(2);
    QLineEdit *links = ContProjekt->TextRandLinks();
    QLineEdit *unten = ContProjekt->TextRandUnten();
    struct Fall
    {
        QLineEdit *Von;
        Qt::Key Taste;
        QLineEdit *Nach;
    } faelle[] = {
        {z, Qt::Key_Return, links},
        {links, Qt::Key_Return, unten},
        {unten, Qt::Key_Down, x},
        {x, Qt::Key_Up, unten},
        {links, Qt::Key_Up, z},
        {unten, Qt::Key_Up, links},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Von->objectName().toStdString());
        Fokus(fall.Von);
        QTest::keyClick(fall.Von, fall.Taste);
        QCoreApplication::processEvents();
        EXPECT_TRUE(fall.Nach->hasFocus());
    }
    // Escape leaves the field and shows the stored value.
    Fokus(x);
    QTest::keyClicks(x, "7");
    QTest::keyClick(x, Qt::Key_Escape);
    EXPECT_FALSE(x->hasFocus());
    EXPECT_EQ(x->text(), MmText2(Prj().GroesseX()));
    // A typed sign replaces the text and makes the next entry relative.
    Fokus(z);
    QTest::keyClicks(z, "+");
    EXPECT_EQ(z->text(), "+");
}

TEST_F(ProjektSeite, TabGoesDownThroughTheFieldsThatTakeInput)
{
    // Size and borders; the zero-point fields follow while their group takes input.
    const std::vector<QLineEdit *> folge{ContProjekt->TextPrjGroesse(0), ContProjekt->TextPrjGroesse(1),
                                         ContProjekt->TextPrjGroesse(2), ContProjekt->TextRandLinks(),
                                         ContProjekt->TextRandUnten()};
    Fokus(folge[0]);
    for (size_t i = 1; i < folge.size(); ++i) {
        SCOPED_TRACE(folge[i - 1]->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), folge[i]);
    }
}

TEST_F(ProjektSeite, LeftBorderTakesFromTheRightOneAndWidensOnlyBeyondIt)
{
    ClassPrj &p = Prj();
    // Room on the right: the width stays and the right border gives what the left takes.
    p.GroesseX(p.CDimKontur.Rechts + 10000);
    p.DatenAnzeigen();
    struct Fall
    {
        const char *Eingabe;
        int32_t Breite; // the width afterwards, beyond the contours' old right edge
        const char *Rechts;
    } faelle[] = {
        {"+4", 10000, "6.00"},  // fits: right border 10 -> 6
        {"+6", 10000, ".00"},   // uses up exactly what was left
        {"+5", 15000, ".00"},   // beyond: the width follows, right stays 0
        {"-15", 15000, "15.00"}, // back: the width stays, the right border grows
    };
    const int32_t rechts = p.CDimKontur.Rechts;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Eingabe);
        Eingeben(ContProjekt->TextRandLinks(), f.Eingabe);
        EXPECT_EQ(p.GroesseX(), rechts + f.Breite);
        EXPECT_EQ(ContProjekt->TextRandRechts()->text(), f.Rechts);
    }
}

TEST_F(ProjektSeite, MirrorMenuOffersTurnsOnlyWithoutSpecialFunction)
{
    ClassPrj &p = Prj();
    D().MenuAntworten.enqueue(-1);
    Klick(ContProjekt->CButDrehen());
    ASSERT_EQ(D().MenuBaeume.size(), 1);
    EXPECT_EQ(D().MenuBaeume.back().size(), 5u);
    EXPECT_FALSE(PrjGeaendert()); // dismissed

    // A quarter turn swaps the size.
    D().MenuAntworten.enqueue(3);
    Klick(ContProjekt->CButDrehen());
    EXPECT_EQ(p.GroesseX(), 100000);
    EXPECT_EQ(p.GroesseY(), 200000);
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_EQ(ContProjekt->TextPrjGroesse(0)->text(), "100.00");

    p.HatSpezFkt = 1;
    D().MenuAntworten.enqueue(3); // not offered: ignored
    Klick(ContProjekt->CButDrehen());
    EXPECT_EQ(D().MenuBaeume.back().size(), 2u);
    EXPECT_EQ(p.GroesseX(), 100000);
}

TEST_F(ProjektSeite, CentringMenuCentresAndAdjustsBorders)
{
    ClassPrj &p = Prj();
    p.RandTyp = 1;
    D().MenuAntworten.enqueue(1);
    Klick(ContProjekt->CButZentrieren());
    const auto &menu = D().MenuBaeume.back();
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_FALSE(menu[1].Gesperrt);
    const ClassMinMax &k = p.CDimKontur;
    EXPECT_LE(std::abs((k.Links + k.Rechts) / 2 - p.GroesseX() / 2), 1);
    EXPECT_LE(std::abs((k.Unten + k.Oben) / 2 - p.GroesseY() / 2), 1);
    EXPECT_TRUE(PrjGeaendert());

    // Right and top borders made equal to left and bottom; two copies keep their sheet.
    ASSERT_FALSE(EinfacherNutzen());
    const auto gesMat = p.GesMat;
    D().MenuAntworten.enqueue(2);
    Klick(ContProjekt->CButZentrieren());
    EXPECT_EQ(p.GroesseX() - k.Rechts, k.Links);
    EXPECT_EQ(p.GroesseY() - k.Oben, k.Unten);
    EXPECT_EQ(p.GesMat, gesMat);
    EXPECT_EQ(ContProjekt->TextRandRechts()->text(), ContProjekt->TextRandLinks()->text());

    // A guitar neck: the second entry is shown locked and does nothing.
    p.HatSpezFkt = 3;
    const int32_t breite = p.GroesseX();
    p.GroesseX(breite + 5000);
    D().MenuAntworten.enqueue(2);
    Klick(ContProjekt->CButZentrieren());
    EXPECT_TRUE(D().MenuBaeume.back()[1].Gesperrt);
    EXPECT_EQ(p.GroesseX(), breite + 5000);
}

TEST_F(ProjektSeite, BorderTypeMenuMarksTheProjectEvenWhenUnchanged)
{
    ClassPrj &p = Prj();
    p.RandTyp = 1;
    D().MenuAntworten.enqueue(1);
    Klick(ContProjekt->CButRandTyp());
    EXPECT_TRUE(D().MenuBaeume.back()[1].Haken);
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_EQ(ContProjekt->ButRandTyp->Caption(), "Zur Kontur");
    D().MenuAntworten.enqueue(0);
    Klick(ContProjekt->CButRandTyp());
    EXPECT_EQ(p.RandTyp, 0);
    EXPECT_EQ(ContProjekt->ButRandTyp->Caption(), QString::fromUtf8("Zur Fräsbahn"));
}

TEST_F(ProjektSeite, ZeroPointOnThePart)
{
    ClassPrj &p = Prj();
    // On the whole sheet the group shows only its reference and takes no entry.
    p.NullpMatNutz = 0;
    ContProjekt->DatenAnzeigen();
    EXPECT_FALSE(ContProjekt->CanvNullpunkt()->isEnabled());
    EXPECT_FALSE(ContProjekt->TextNullpPos(0)->isEnabled());
    EXPECT_TRUE(ContProjekt->TextNullpPos(0)->text().isEmpty());
    EXPECT_EQ(ContProjekt->ButNullpMatNutz->Caption(), "Auf Gesamt-Mat.");

    D().MenuAntworten.enqueue(1);
    Klick(ContProjekt->CButNullpMatNutz());
    EXPECT_EQ(p.NullpMatNutz, 1);
    EXPECT_EQ(p.NullpunktTyp, 0);
    EXPECT_TRUE(ContProjekt->TextNullpPos(0)->isEnabled());
    EXPECT_EQ(ContProjekt->ButNullpMatNutz->Caption(), "Innerhalb Nutzen");

    // Middle row, right column: type 5, the fields follow.
    Klick(ContProjekt->CanvNullpunkt(), QPoint(50, 30));
    EXPECT_EQ(p.NullpunktTyp, 5);
    EXPECT_EQ(ContProjekt->TextNullpPos(0)->text(), "200.00");
    EXPECT_EQ(ContProjekt->TextNullpPos(1)->text(), "50.00");

    // A relative entry is taken once: the field shows the point taken.
    Eingeben(ContProjekt->TextNullpPos(1), "+5");
    EXPECT_EQ(p.NullpunktTyp, 9);
    EXPECT_EQ(p.NullpunktPos().Y, 55000);
    EXPECT_EQ(ContProjekt->TextNullpPos(1)->text(), "55.00");
    EXPECT_TRUE(ContProjekt->LabFang()->isEnabled());
    Fokus(ContProjekt->TextNullpPos(1));
    FokusLoeschen();
    EXPECT_EQ(p.NullpunktPos().Y, 55000);

    // Beyond the range: the point stays.
    PrjGeaendert(false);
    Eingeben(ContProjekt->TextNullpPos(0), "99999999999");
    EXPECT_EQ(p.NullpunktPos().X, 200000);
    EXPECT_FALSE(PrjGeaendert());

    // A reference read from a file other than 0 or 1 counts as the part.
    p.NullpMatNutz = 7;
    ContProjekt->NullpDatenAnzeigen();
    EXPECT_EQ(ContProjekt->ButNullpMatNutz->Caption(), "Innerhalb Nutzen");
}
