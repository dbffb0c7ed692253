// The three sub-pages of the copies page in the real window: the division
// fields and menus, the order pictures and the zero-point page.

#include "NutzenFenster.h"

#include "common/ZahlText.h"
#include "drawing/Grafik.h"

#include <QImage>

namespace {

// Replaces the field's whole text with the typed keys but commits nothing; the value is only taken
// by a later FokusLoeschen, Return or Escape, and callers give the field focus first.
void Tippen(QLineEdit *t, const QString &text)
{
    t->selectAll();
    QTest::keyClicks(t, text);
}

} // namespace

TEST_F(NutzenFenster, AnzahlFeldPasstDasMaterialAn)
{
    QLineEdit *t = ContNutzEinteil->TextAnzColRow(0);
    Fokus(t);
    EXPECT_TRUE(FokusAktiv);
    Tippen(t, "2");
    // Taking the focus away commits the typed count; until then NutzEinteil still holds 3 columns.
    FokusLoeschen();
    EXPECT_FALSE(FokusAktiv);
    EXPECT_EQ(NutzEinteil.AnzColRow[0], 2);
    // Two copies edge to edge from the 10 mm margin: 10 + 200 + 200.
    EXPECT_EQ(AktPrj->GesMat[0], 410000);
    EXPECT_EQ(ContNutzEinteil->TextGesMat(0)->text(), "410.00");
    // With the material cut exactly to two copies, the remaining right margin is zero, shown as
    // ".00".
    EXPECT_EQ(ContNutzEinteil->TextRestRand(0)->text(), ".00");
    EXPECT_TRUE(PrjGeaendert());

    // A count whose material leaves the number range is refused, and the field shows the count again.
    PrjGeaendert(false);
    // 99999999 columns of 210 mm each would need a width beyond the int32 µm range, so the count
    // stays 2 and the field is reset.
    Fokus(t);
    Tippen(t, "99999999");
    FokusLoeschen();
    EXPECT_EQ(NutzEinteil.AnzColRow[0], 2);
    EXPECT_EQ(t->text(), "2");
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(NutzenFenster, LaengenfelderLesenMillimeterUndVorzeichen)
{
    // Each case names the field to type into, the project value it must change and the expected
    // result in µm, for example "700" mm becoming 700000.
    struct Fall
    {
        const char *Name;
        QLineEdit *Feld;
        QString Text;
        int32_t *Wert;
        int32_t Erwartet;
    };
    ClassPrj &p = *AktPrj;
    const Fall faelle[] = {
        {"material", ContNutzEinteil->TextGesMat(0), "700", &p.GesMat[0], 700000},
        {"material plus", ContNutzEinteil->TextGesMat(0), "+5", &p.GesMat[0], 705000},
        {"material beyond Int32 refused", ContNutzEinteil->TextGesMat(1), "9999999", &p.GesMat[1], 300000},
        {"margin minus", ContNutzEinteil->TextRand(1), "-2", &p.EckePos[1], 3000},
        {"negative margin is 0", ContNutzEinteil->TextRand(0), "-40.5", &p.EckePos[0], 0},
        {"row step", ContNutzEinteil->TextAbstand(1), "120", &NutzEinteil.NutzAbstand[1], 120000},
        {"row step below 1 mm", ContNutzEinteil->TextAbstand(1), "0.2", &NutzEinteil.NutzAbstand[1], 1000},
    };
    // The cases share one project and run in order, so each builds on the one before: "+5" adds to
    // the 700 just typed (705000), "-2" takes the 5 mm bottom margin to 3000, and "-40.5" would
    // take the 10 mm left margin to -30500, which is clamped to 0.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        Fokus(f.Feld);
        // A sign replaces the whole text and stays in front of the amount typed next.
        if (f.Text.startsWith(u'+') || f.Text.startsWith(u'-')) {
            QTest::keyClicks(f.Feld, f.Text.left(1));
            EXPECT_EQ(f.Feld->text(), f.Text.left(1));
            QTest::keyClicks(f.Feld, f.Text.mid(1));
        } else {
            Tippen(f.Feld, f.Text);
        }
        FokusLoeschen();
        EXPECT_EQ(*f.Wert, f.Erwartet);
    }
}

TEST_F(NutzenFenster, ReturnUndPfeileGehenImKreisUndUeberspringenGesperrteSchritte)
{
    // One column and one row: both step fields show "---" and are passed over.
    AktPrj->GesMat = {210000, 105000};
    // 210 mm is exactly the 10 mm margin plus one 200 mm copy, and 105 mm the 5 mm margin plus one
    // 100 mm copy, so there is one column and one row and no step to edit.
    NutzenDatenAnzeigen();
    ASSERT_FALSE(ContNutzEinteil->TextAbstand(0)->isEnabled());
    ASSERT_FALSE(ContNutzEinteil->TextAbstand(1)->isEnabled());
    QLineEdit *rand1 = ContNutzEinteil->TextRand(1);
    Fokus(rand1);
    // Return and the arrows move past the two disabled step fields, so from the bottom margin the
    // next field is the column count.
    QTest::keyClick(rand1, Qt::Key_Return);
    EXPECT_TRUE(ContNutzEinteil->TextAnzColRow(0)->hasFocus());
    QTest::keyClick(ContNutzEinteil->TextAnzColRow(0), Qt::Key_Up);
    EXPECT_TRUE(rand1->hasFocus());
    QTest::keyClick(rand1, Qt::Key_Up);
    EXPECT_TRUE(ContNutzEinteil->TextRand(0)->hasFocus());
    // The last field leads back to the first.
    Fokus(ContNutzEinteil->TextAnzColRow(1));
    QTest::keyClick(ContNutzEinteil->TextAnzColRow(1), Qt::Key_Down);
    EXPECT_TRUE(ContNutzEinteil->TextGesMat(0)->hasFocus());
    // Tab keeps the focus in the field.
    QTest::keyClick(ContNutzEinteil->TextGesMat(0), Qt::Key_Tab);
    EXPECT_TRUE(ContNutzEinteil->TextGesMat(0)->hasFocus());

    // Escape takes the typed value and leaves the field.
    QLineEdit *mat = ContNutzEinteil->TextGesMat(0);
    // The field still has the focus after Tab. At the 210 mm column step, 420 mm holds 10 + 210 +
    // 200, so the count drops from 3 to 2.
    Tippen(mat, "420");
    QTest::keyClick(mat, Qt::Key_Escape);
    EXPECT_FALSE(mat->hasFocus());
    EXPECT_FALSE(FokusAktiv);
    EXPECT_EQ(AktPrj->GesMat[0], 420000);
    EXPECT_EQ(NutzEinteil.AnzColRow[0], 2);
}

TEST_F(NutzenFenster, MessfeldNimmtKeinenFokus)
{
    QLineEdit *rand = ContNutzEinteil->TextRand(0);
    Fokus(rand);
    // Clicking the measuring field clears the focus of the margin field without the measuring
    // field taking it.
    KlickAuf(ContNutzEinteil->TextMessen());
    QCoreApplication::processEvents();
    EXPECT_FALSE(ContNutzEinteil->TextMessen()->hasFocus());
    EXPECT_FALSE(rand->hasFocus());
    EXPECT_FALSE(FokusAktiv);
}

TEST_F(NutzenFenster, DrehungUndZentrierenUeberIhreMenus)
{
    // The scripted dialogs answer each popup menu from the MenuAntworten queue, in order, and
    // record every menu shown in MenuBaeume.
    ScriptDialoge &s = *ScriptDialoge::Aktiv();
    s.MenuAntworten.enqueue(1);
    KlickAuf(ContNutzEinteil->CButEckeDrehen());
    ASSERT_EQ(s.MenuBaeume.size(), 1);
    const auto &drehen = s.MenuBaeume[0];
    ASSERT_EQ(drehen.size(), 4u);
    EXPECT_EQ(drehen[1].Text, QString::fromUtf8("90 °"));
    EXPECT_TRUE(drehen[0].Haken);
    EXPECT_EQ(NutzEinteil.EckeDrehen, 1);
    // Turning the copies a quarter swaps their size to 100 x 200 mm, and the steps become that
    // size.
    EXPECT_EQ(NutzEinteil.NutzAbstand, (std::array<int32_t, 2>{100000, 200000}));
    EXPECT_EQ(ContNutzEinteil->ButEckeDrehen->Caption(), QString::fromUtf8("90°"));
    EXPECT_EQ(N(1).Dreh, 1);

    // Dismissed: nothing changes.
    PrjGeaendert(false);
    // Nothing is queued this time, so the menu closes without a choice.
    KlickAuf(ContNutzEinteil->CButEckeDrehen());
    EXPECT_EQ(NutzEinteil.EckeDrehen, 1);
    EXPECT_FALSE(PrjGeaendert());

    // Centring: the headings cannot be chosen; "X und Y" centres both axes.
    Beispiel();
    // An answer of -1 picks no entry, so the layout and the changed flag stay as they were.
    s.MenuAntworten.enqueue(-1);
    KlickAuf(ContNutzEinteil->CButZentrieren());
    EXPECT_FALSE(PrjGeaendert());
    const auto &zentrieren = s.MenuBaeume.back();
    ASSERT_EQ(zentrieren.size(), 9u);
    EXPECT_TRUE(zentrieren[0].Gesperrt);
    EXPECT_TRUE(zentrieren[5].Gesperrt);
    EXPECT_EQ(zentrieren[4].Text, "-");
    s.MenuAntworten.enqueue(3);
    // The right rest is 640 - 10 - (2 x 210 + 200) = 10 mm and the top rest 300 - 5 - (110 + 100)
    // = 85 mm.
    KlickAuf(ContNutzEinteil->CButZentrieren());
    // X: (10 + 10) / 2; Y: (5 + 85) / 2.
    EXPECT_EQ(AktPrj->EckePos, (std::array<int32_t, 2>{10000, 45000}));
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(NutzenFenster, PaarBilderSchaltenDiePaare)
{
    // Steps wider than the 200 mm copy make the reset to edge-to-edge values visible below.
    NutzEinteil.NutzAbstand[0] = 230000;
    NutzEinteil.PaarOfs[0] = 220000;
    KlickAuf(ContNutzEinteil->CanvPaarGedreht(1));
    EXPECT_EQ(NutzEinteil.PaarGedreht, 1);
    // The second copy of a turned pair is rotated by half a turn, and the pair offset that was set
    // is kept.
    EXPECT_EQ(N(1).Dreh, 2);
    EXPECT_EQ(NutzEinteil.PaarOfs[0], 220000);
    const QImage an = ContNutzEinteil->CanvPaarGedreht(1)->grab().toImage();
    // The chosen picture is painted in the same turquoise as a selected menu button.
    EXPECT_EQ(an.pixelColor(3, 30), QColor(0x40, 0xE0, 0xD0));
    KlickAuf(ContNutzEinteil->CanvPaarGedreht(0));
    EXPECT_EQ(NutzEinteil.PaarGedreht, 0);
    EXPECT_EQ(NutzEinteil.NutzAbstand[0], 200000);
    EXPECT_EQ(NutzEinteil.PaarOfs, (std::array<int32_t, 2>{200000, 0}));
    EXPECT_TRUE(PrjGeaendert());

    // A project with a special function takes neither rotation nor pairs.
    AktPrj->HatSpezFkt = 1;
    // Init applies the special-function lock to rotation and pairs. For value 3,
    // NutzenDatenAnzeigen also locks the counts, the material and group 1.
    ContNutzen->Init();
    EXPECT_FALSE(ContNutzEinteil->ButEckeDrehen->Enabled());
    EXPECT_FALSE(ContNutzEinteil->CanvPaarGedreht(1)->isEnabled());
    AktPrj->HatSpezFkt = 3;
    NutzenDatenAnzeigen();
    EXPECT_FALSE(ContNutzEinteil->TextAnzColRow(0)->isEnabled());
    EXPECT_TRUE(ContNutzEinteil->TextGesMat(0)->isReadOnly());
    EXPECT_FALSE(ContNutzEinteil->Grp(1)->isEnabled());
}

TEST_F(NutzenFenster, ReihenfolgeBilderWaehlenDasMuster)
{
    Unterseite(1);
    // Choosing an order resets the zero-point copy to the first one in the milling list.
    AktPrj->NullpNutzNr = 4;
    KlickAuf(ContNutzReihenf->CanvReihenfolge(2));
    EXPECT_EQ(NutzReihenfolge, 2);
    EXPECT_EQ(AktPrj->NullpNutzNr, 0);
    EXPECT_TRUE(PrjGeaendert());
    std::vector<int32_t> nr;
    for (const auto &k : AktPrj->ClsNutz)
        nr.push_back(k->Spalte * 10 + k->Reihe);
    EXPECT_EQ(nr, (std::vector<int32_t>{0, 1, 11, 10, 20, 21}));
    for (int32_t i = 0; i < 4; ++i) {
        const QImage bild = ContNutzReihenf->CanvReihenfolge(i)->grab().toImage();
        EXPECT_EQ(bild.pixelColor(3, 30), i == 2 ? QColor(0x40, 0xE0, 0xD0) : QColor(0xE0, 0xE0, 0xE0)) << i;
    }
    // An order outside 0..3 marks no picture.
    NutzReihenfolge = 9;
    const QImage keins = ContNutzReihenf->CanvReihenfolge(0)->grab().toImage();
    EXPECT_EQ(keins.pixelColor(3, 30), QColor(0xE0, 0xE0, 0xE0));
}

TEST_F(NutzenFenster, ReihenfolgePfeile)
{
    struct Fall
    {
        const char *Richtung;
        QPoint Spitze, Strich, Frei;
    };
    // Spitze is the tip, Strich a point on a stroke of the head, and Frei a point on the axis four
    // or five pixels behind the tip that must stay unpainted.
    const Fall faelle[] = {
        {"L", {10, 10}, {14, 6}, {15, 10}},
        {"R", {30, 10}, {27, 7}, {26, 10}},
        {"O", {20, 20}, {16, 24}, {20, 25}},
        {"U", {20, 20}, {24, 16}, {20, 15}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Richtung);
        auto bild = NeuesBild(40, 40);
        {
            // The inner scope ends the Grafik before the picture's pixels are checked.
            Grafik g(bild);
            g.SetDrawingColor(0);
            Container_NutzReihenf::ZeichnePfeil(g, f.Spitze.x(), f.Spitze.y(), f.Richtung);
        }
        EXPECT_EQ(bild->pixelColor(f.Strich), QColor(Qt::black));
        EXPECT_NE(bild->pixelColor(f.Frei), QColor(Qt::black));
    }
}

TEST_F(NutzenFenster, NullpunktWahlUndPositionsfelder)
{
    Unterseite(2);
    // The top-right cell: the material's corner.
    QTest::mouseClick(ContNutzNullp->CanvNullpunkt(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    EXPECT_EQ(AktPrj->NullpunktTyp, 8);
    EXPECT_EQ(ContNutzNullp->TextNullpPos(0)->text(), "640.00");
    EXPECT_EQ(ContNutzNullp->TextNullpPos(1)->text(), "300.00");
    EXPECT_TRUE(PrjGeaendert());

    // "+", then 2 and Return: X grows by 2 mm, the point becomes free, Y is next.
    AktPrj->NullpunktTyp = 4;
    // Type 4 puts the point at the material's centre, (320, 150) mm, which the relative "+2" entry
    // below starts from.
    ContNutzNullp->NullpDatenAnzeigen();
    QLineEdit *x = ContNutzNullp->TextNullpPos(0);
    Fokus(x);
    // Giving a position field the focus starts no canvas function.
    EXPECT_EQ(AktFkt, 0);
    QTest::keyClicks(x, "+");
    EXPECT_EQ(x->text(), "+");
    EXPECT_EQ(x->cursorPosition(), 1);
    QTest::keyClicks(x, "2");
    // Return commits 320 + 2 = 322 mm. Any typed position makes the zero point free (type 9) and
    // moves the focus to Y with the cursor at its start.
    QTest::keyClick(x, Qt::Key_Return);
    EXPECT_EQ(AktPrj->NullpunktTyp, 9);
    EXPECT_EQ(AktPrj->NullpunktPos(), (PosStruct{322000, 150000}));
    EXPECT_TRUE(ContNutzNullp->TextNullpPos(1)->hasFocus());
    EXPECT_EQ(ContNutzNullp->TextNullpPos(1)->cursorPosition(), 0);
    EXPECT_EQ(x->text(), "322.00");

    // Leaving a field unchanged, or with a number beyond the range, changes nothing.
    PrjGeaendert(false);
    QTest::keyClick(ContNutzNullp->TextNullpPos(1), Qt::Key_Escape);
    EXPECT_FALSE(PrjGeaendert());
    Fokus(x);
    // setText bypasses typing. The out-of-range value is refused on focus loss and the field shows
    // the kept 322.00 again.
    x->setText("99999999");
    FokusLoeschen();
    EXPECT_EQ(AktPrj->NullpunktPos().X, 322000);
    EXPECT_EQ(x->text(), "322.00");
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(NutzenFenster, BezugsmenuSchaltetZwischenMaterialUndNutzen)
{
    Unterseite(2);
    ScriptDialoge &s = *ScriptDialoge::Aktiv();
    // Type 5 is a material-based zero point, so the menu's first entry, which refers to the
    // material, carries the check mark.
    AktPrj->NullpunktTyp = 5;
    // The entry with the check mark changes nothing.
    s.MenuAntworten.enqueue(0);
    KlickAuf(ContNutzNullp->CButNullpMatNutz());
    EXPECT_TRUE(s.MenuBaeume.back()[0].Haken);
    EXPECT_EQ(AktPrj->NullpunktTyp, 5);
    EXPECT_FALSE(PrjGeaendert());
    EXPECT_FALSE(ContNutzNullp->ButNullpNutzNr->Enabled());

    s.MenuAntworten.enqueue(1);
    KlickAuf(ContNutzNullp->CButNullpMatNutz());
    EXPECT_EQ(AktPrj->NullpMatNutz, 1);
    // Switching to a copy reference resets the type to 0, disables the cell picture, empties the
    // position fields and enables copy selection instead.
    EXPECT_EQ(AktPrj->NullpunktTyp, 0);
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_FALSE(ContNutzNullp->CanvNullpunkt()->isEnabled());
    EXPECT_TRUE(ContNutzNullp->TextNullpPos(0)->text().isEmpty());
    EXPECT_FALSE(ContNutzNullp->LabFang()->isEnabled());
    EXPECT_TRUE(ContNutzNullp->ButNullpNutzNr->Enabled());
    EXPECT_EQ(ContNutzNullp->ButNullpMatNutz->Caption(), "Innerhalb Nutzen");

    // "Select part" twice: on and off again.
    KlickAuf(ContNutzNullp->CButNullpNutzNr());
    EXPECT_EQ(AktFkt, 40);
    KlickAuf(ContNutzNullp->CButNullpNutzNr());
    EXPECT_EQ(AktFkt, 0);
    EXPECT_EQ(ContNutzNullp->ButNullpNutzNr->BackgroundColor(), 0xE0E0E0u);
}
