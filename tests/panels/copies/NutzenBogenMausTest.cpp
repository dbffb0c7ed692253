// Gestures on the copies sheet as QTest mouse events: hover, press, drag and
// release on each sub-page, the wheel and the right click.

#include "NutzenFenster.h"

#include "app/Norlu.h"
#include "common/Arithmetik.h"
#include "common/ZahlText.h"
#include "support/RadDrehen.h"

TEST_F(NutzenFenster, HoverMarkiertUndKlickSperrt)
{
    Bewegen(Mitte(4));
    EXPECT_EQ(Z().MausKey, enMaus::Nutzen);
    EXPECT_EQ(Z().NutzNr, 4);
    EXPECT_EQ(Z().NutzenSpot, SpotNutzen);
    EXPECT_EQ(f->Fenster().BLabPos(0)->text().toStdString(), ("X " + MmText2(N(4).XS)).toStdString());
    Druecken(Mitte(4));
    Loslassen(Mitte(4));
    EXPECT_EQ(N(4).Gesperrt, 1);
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_EQ(ContNutzEinteil->TextAnzProduz()->text(), "5");
    EXPECT_EQ(Z().MausKey, enMaus::Keine);

    // Far outside the sheet the nearest element is still marked.
    Bewegen(Mitte(4));
    Bewegen(QPoint(Canv()->width() - 2, Canv()->height() - 2));
    EXPECT_TRUE(Z().NutzNr >= 0 || Z().MausKey == enMaus::MatX || Z().MausKey == enMaus::MatY);
    Druecken(Mitte(4));
    Loslassen(Mitte(4));
    EXPECT_EQ(N(4).Gesperrt, 1); // the release acts on what the hover marked, not where it lands
}

TEST_F(NutzenFenster, GriffeZiehen)
{
    struct Fall
    {
        const char *Name;
        size_t Nutzen;
        int32_t Spot;
        QPoint Weg;
    };
    const Fall faelle[] = {
        {"first copy X: left margin", 0, SpotX, {12, 0}},
        {"second column X: both steps", 1, SpotX, {-9, 0}},
        {"first copy Y: bottom margin", 0, SpotY, {0, -8}},
        {"second row Y: row step", 3, SpotY, {0, -15}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        Beispiel();
        const QPoint griff = Mitte(fall.Nutzen) + (fall.Spot == SpotX ? QPoint(0, 13) : QPoint(-13, 0));
        const QPoint ziel = griff + fall.Weg;
        const auto rand = AktPrj->EckePos;
        const auto abstand = NutzEinteil.NutzAbstand;
        Bewegen(griff);
        ASSERT_EQ(Z().NutzNr, static_cast<int32_t>(fall.Nutzen));
        ASSERT_EQ(Z().NutzenSpot, fall.Spot);
        Druecken(griff);
        // Up to 6 pixels nothing is dragged yet.
        QTest::mouseMove(Canv(), griff + (fall.Spot == SpotX ? QPoint(6, 0) : QPoint(0, 6)));
        EXPECT_EQ(Z().MausKey, enMaus::Nutzen);
        QTest::mouseMove(Canv(), ziel);
        EXPECT_EQ(Z().MausKey, enMaus::SpotZiehen);
        const int32_t ofs = fall.Spot == SpotX ? OfsX(griff, ziel) : OfsY(griff, ziel);
        Loslassen(ziel);
        EXPECT_TRUE(PrjGeaendert());
        const auto a = static_cast<size_t>(fall.Spot == SpotX ? 0 : 1);
        if (fall.Nutzen == 0) {
            EXPECT_EQ(AktPrj->EckePos[a], rand[a] + ofs);
        } else {
            EXPECT_EQ(NutzEinteil.NutzAbstand[a], abstand[a] + ofs);
        }
        if (fall.Nutzen == 1) {
            EXPECT_EQ(NutzEinteil.PaarOfs[0], NutzEinteil.NutzAbstand[0]);
        }
    }
}

TEST_F(NutzenFenster, MaterialkanteZiehenZeigtDieBreiteUndSchreibtSieBeimLoslassen)
{
    const QPoint kante = Pix(AktPrj->GesMat[0], AktPrj->GesMat[1] / 2);
    Bewegen(kante + QPoint(-3, 0));
    ASSERT_EQ(Z().MausKey, enMaus::MatX);
    Druecken(kante);
    EXPECT_EQ(Z().MausKey, enMaus::MatXZiehen);
    // Dragged far to the left it stops at the first column's far edge.
    QTest::mouseMove(Canv(), QPoint(2, kante.y()));
    EXPECT_EQ(ContNutzEinteil->TextGesMat(0)->text(), "210.00");
    EXPECT_EQ(AktPrj->GesMat[0], 640000); // only the release writes it
    Loslassen(QPoint(2, kante.y()));
    EXPECT_EQ(AktPrj->GesMat[0], 210000);
    EXPECT_EQ(NutzEinteil.AnzColRow[0], 1);

    // Pressed and let go without moving: the width stays, the project counts as changed.
    const QPoint oben = Pix(AktPrj->GesMat[0] / 2, AktPrj->GesMat[1]);
    Bewegen(oben);
    ASSERT_EQ(Z().MausKey, enMaus::MatY);
    PrjGeaendert(false);
    Druecken(oben);
    Loslassen(oben);
    EXPECT_EQ(AktPrj->GesMat[1], 300000);
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(NutzenFenster, MessenMitShift)
{
    const QPoint von = Mitte(0);
    const QPoint nach = von + QPoint(30, -40);
    TasteSetzen(TasteShift, true);
    Bewegen(von);
    EXPECT_EQ(Z().MausKey, enMaus::Keine);
    Druecken(von);
    QLineEdit *t = ContNutzEinteil->TextMessen();
    EXPECT_EQ(t->text(), "0.00");
    EXPECT_FALSE(t->isReadOnly());
    QTest::mouseMove(Canv(), nach);
    EXPECT_EQ(t->text(), MmText2(Abstand(0, 0, OfsX(von, nach), OfsY(von, nach))));
    TasteSetzen(TasteShift, false);
    const auto material = AktPrj->GesMat;
    Loslassen(nach);
    EXPECT_TRUE(t->isReadOnly());
    EXPECT_NE(t->text(), "0.00");
    EXPECT_EQ(AktPrj->GesMat, material);
}

TEST_F(NutzenFenster, RadUndRechtsklickZoomen)
{
    const ClassMinMax voll = Z().CDimFenster;
    RadDrehen(Canv(), QPoint(100, 100), RadWeg);
    EXPECT_LT(Z().CDimFenster.Breite(), voll.Breite());
    RadDrehen(Canv(), QPoint(100, 100), RadHin);
    RadDrehen(Canv(), QPoint(100, 100), RadHin);
    EXPECT_GT(Z().CDimFenster.Breite(), voll.Breite());

    // However far it is turned, the view stays within its bounds.
    for (int i = 0; i < 300; ++i)
        ContNutzen->CanvGesMat_MouseWheel(100, 100, 0, -1);
    EXPECT_GE(Z().CDimFenster.Breite(), NutzZoomMin);
    EXPECT_GT(Z().mmProPix, 0.0f);
    for (int i = 0; i < 600; ++i)
        ContNutzen->CanvGesMat_MouseWheel(100, 100, 0, 1);
    EXPECT_LE(Z().CDimFenster.Rechts, NutzZoomMax);
    EXPECT_GE(Z().CDimFenster.Links, -NutzZoomMax);
    EXPECT_GT(Z().mmProPix, 0.0f);
    // A wheel event without a vertical step does nothing.
    const ClassMinMax vorher = Z().CDimFenster;
    ContNutzen->CanvGesMat_MouseWheel(100, 100, 3, 0);
    EXPECT_EQ(Z().CDimFenster.Links, vorher.Links);

    Druecken(QPoint(50, 50), Qt::RightButton);
    Loslassen(QPoint(50, 50), Qt::RightButton);
    EXPECT_EQ(Z().CDimFenster.Links, -2000);
    EXPECT_EQ(Z().CDimFenster.Rechts, 642000);
    EXPECT_EQ(Z().CDimFenster.Oben, 302000);
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(NutzenFenster, EinFeldMitFokusNimmtNurDenFokus)
{
    QLineEdit *t = ContNutzEinteil->TextRand(0);
    Fokus(t);
    ASSERT_TRUE(FokusAktiv);
    t->setText("20");
    Bewegen(Mitte(1));
    EXPECT_EQ(Z().NutzNr, -1); // the hover did nothing
    Druecken(Mitte(1));
    Loslassen(Mitte(1));
    EXPECT_FALSE(FokusAktiv);
    // The field took its entry; the copy was not locked.
    EXPECT_EQ(AktPrj->EckePos[0], 20000);
    EXPECT_EQ(N(1).Gesperrt, 0);
}

TEST_F(NutzenFenster, ReihenfolgeseiteSperrtOhneGriffe)
{
    Unterseite(1);
    const QPoint griff = Mitte(1) + QPoint(0, 13);
    Bewegen(griff);
    EXPECT_EQ(Z().NutzenSpot, SpotNutzen);
    EXPECT_EQ(Z().NutzNr, 1);
    Druecken(griff);
    QTest::mouseMove(Canv(), griff + QPoint(40, 0));
    Loslassen(griff + QPoint(40, 0));
    EXPECT_EQ(N(1).Gesperrt, 1);
    EXPECT_EQ(NutzEinteil.NutzAbstand[0], 210000);

    // Near the material's edge handle nothing is marked on this page.
    Bewegen(Pix(AktPrj->GesMat[0], AktPrj->GesMat[1] / 2));
    EXPECT_EQ(Z().NutzNr, -1);
    EXPECT_NE(Z().MausKey, enMaus::MatX);
}

TEST_F(NutzenFenster, NullpunktAufEinemNutzenWaehlen)
{
    Unterseite(2);
    ScriptDialoge::Aktiv()->MenuAntworten.enqueue(1);
    KlickAuf(ContNutzNullp->CButNullpMatNutz());
    ASSERT_EQ(AktPrj->NullpMatNutz, 1);
    ASSERT_TRUE(ContNutzNullp->ButNullpNutzNr->Enabled());
    N(0).Gesperrt = 1;
    NutzenDatenAnzeigen();

    KlickAuf(ContNutzNullp->CButNullpNutzNr());
    EXPECT_EQ(AktFkt, 40);
    EXPECT_EQ(ContNutzNullp->ButNullpNutzNr->BackgroundColor(), 0x40E0D0u);
    Bewegen(Mitte(4));
    EXPECT_EQ(Z().MausKey, enMaus::NullpNutzen);
    // The index in the milling list: copy 4 is the fourth free one in order 0 (1 2 5 4 3).
    EXPECT_EQ(Z().NutzNr, 3);
    PrjGeaendert(false);
    Druecken(Mitte(4));
    Loslassen(Mitte(4));
    EXPECT_EQ(AktPrj->NullpNutzNr, 3);
    EXPECT_EQ(AktFkt, 0);
    EXPECT_EQ(ContNutzNullp->ButNullpNutzNr->BackgroundColor(), 0xE0E0E0u);
    EXPECT_TRUE(PrjGeaendert());

    // Every copy locked: nothing to pick, and a release changes nothing.
    for (auto &k : NutzBogen.ClsNutzen)
        k->Gesperrt = 1;
    NutzenDatenAnzeigen();
    KlickAuf(ContNutzNullp->CButNullpNutzNr());
    Bewegen(Mitte(4) + QPoint(1, 1));
    EXPECT_EQ(Z().NutzNr, -1);
    PrjGeaendert(false);
    Druecken(Mitte(4));
    Loslassen(Mitte(4));
    EXPECT_FALSE(PrjGeaendert());
    EXPECT_EQ(AktFkt, 40);
}

TEST_F(NutzenFenster, FreierNullpunktFolgtDerMausUndWirdBeimLoslassenGesetzt)
{
    Unterseite(2);
    QTest::mouseClick(ContNutzNullp->CanvNullpunkt(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 10));
    ASSERT_EQ(AktFkt, 17);
    ASSERT_EQ(AktPrj->NullpunktTyp, 9);

    // Left of the material the point stays on its edge.
    const QPoint links = Pix(-1500, 100000);
    Bewegen(links);
    EXPECT_EQ(Z().MausKey, enMaus::NullpSetzen);
    EXPECT_EQ(ContNutzen->NeueNullpPos.X, 0);
    EXPECT_EQ(ContNutzNullp->TextNullpPos(0)->text(), MmText2(0));

    // With Control a guide line near the mouse takes the point's X.
    const int32_t linie = AktPrj->HilfLin[1][0];
    ASSERT_GE(linie, 0);
    TasteSetzen(TasteCtrl, true);
    Bewegen(Pix(linie, 200000) + QPoint(1, 0));
    TasteSetzen(TasteCtrl, false);
    EXPECT_EQ(ContNutzen->NeueNullpPos.X, linie);
    const PosStruct neu = ContNutzen->NeueNullpPos;

    PrjGeaendert(false);
    Druecken(Pix(linie, 200000) + QPoint(1, 0));
    Loslassen(Pix(linie, 200000) + QPoint(1, 0));
    EXPECT_EQ(AktPrj->NullpunktTyp, 9);
    EXPECT_EQ(AktPrj->NullpunktPos(), neu);
    EXPECT_EQ(AktFkt, 0);
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_EQ(ContNutzNullp->TextNullpPos(0)->text(), MmText2(neu.X));
}

TEST_F(NutzenFenster, DieUeberlagerungZeichnetDenGezogenenNutzenVerschoben)
{
    const QPoint griff = Mitte(1) + QPoint(0, 13);
    Bewegen(griff);
    Druecken(griff);
    QTest::mouseMove(Canv(), griff + QPoint(40, 0));
    ASSERT_EQ(Z().MausKey, enMaus::SpotZiehen);
    const QImage bild = Canv()->grab().toImage();
    // The moved copy's content appears 40 pixels right of where the sheet shows it.
    const QImage &blatt = *Z().PicZeich;
    int32_t verschoben = 0;
    for (int y = 0; y < blatt.height(); ++y)
        for (int x = 0; x + 40 < blatt.width(); ++x)
            if (blatt.pixelColor(x, y) == QColor(0xFF, 0x80, 0x00) && N(1).XP <= Z().Pix2mmX(x)
                && Z().Pix2mmX(x) <= N(1).XP + N(1).Breite && bild.pixelColor(x + 40, y) == QColor(0xFF, 0x80, 0x00))
                ++verschoben;
    EXPECT_GT(verschoben, 50);
    Loslassen(griff + QPoint(40, 0));
}
