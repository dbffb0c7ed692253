// The copies page in the real window: reached by the main menu, its three
// sub-pages, the sheet picture, the error list's codes and the language.

#include "NutzenFenster.h"

#include "app/Norlu.h"
#include "common/Sprache.h"
#include "storage/EinstStruct.h"
#include "common/Meldung.h"
#include "help/HilfeZiele.h"
#include "model/ClassVector.h"
#include "model/tools/ClassMaschine.h"
#include "storage/PrjDatei.h"

#include <QEnterEvent>
#include <QImage>

namespace {

constexpr uint32_t Gewaehlt = 0x40E0D0;
constexpr uint32_t NichtGewaehlt = 0xE0E0E0;

// Pixels of one colour in the picture.
int32_t Anzahl(const QImage &bild, QColor farbe)
{
    int32_t n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixelColor(x, y) == farbe;
    return n;
}

} // namespace

TEST_F(NutzenFenster, HauptmenuZeigtDieSeiteMitIhrenDreiUnterseiten)
{
    EXPECT_EQ(f->Fenster().PageMenu()->currentIndex(), 2);
    EXPECT_EQ(AktZeich, ZeichNutzen);
    EXPECT_EQ(ContNutzen->PageNutzen()->currentIndex(), 0);
    EXPECT_EQ(NutzEinteil.AnzColRow, (std::array<int32_t, 2>{3, 2}));
    EXPECT_EQ(ContNutzEinteil->TextAnzColRow(0)->text(), "3");
    EXPECT_EQ(ContNutzEinteil->TextRestRand(0)->text(), "10.00");

    const struct
    {
        int32_t Knopf;
        const char *Bild;
    } seiten[] = {{1, "Nutzen_Reihenfolge"}, {2, "Nutzen_Nullpunkt"}, {0, "Nutzen_Einteilung"}};
    for (const auto &s : seiten) {
        SCOPED_TRACE(s.Knopf);
        PrjGeaendert(true);
        Unterseite(s.Knopf);
        EXPECT_EQ(ContNutzen->Seite(), s.Knopf);
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(ContNutzen->ButNutzenMenu[static_cast<size_t>(i)]->BackgroundColor(),
                      i == s.Knopf ? Gewaehlt : NichtGewaehlt);
        // The modified project is written when a menu button is let go.
        EXPECT_FALSE(PrjGeaendert());
        const QImage bild = f->Bildschirmfoto(s.Bild);
        ASSERT_FALSE(bild.isNull());
        // Free copies show their content in orange.
        EXPECT_GT(Anzahl(bild, QColor(0xFF, 0x80, 0x00)), 100);
    }
}

TEST_F(NutzenFenster, DasBlattZeigtSpotsReihenfolgeUndSperren)
{
    const QImage &bild = *Z().PicZeich;
    // Division: a free copy's spot is green, and the handles' arrows are black.
    const QPoint m = Mitte(0);
    EXPECT_EQ(bild.pixelColor(m), QColor(0x00, 0x99, 0x00));
    EXPECT_EQ(bild.pixelColor(m + QPoint(-9, 13)), QColor(Qt::black));
    N(0).Gesperrt = 1;
    ContNutzen->GesMatAnzeigen();
    EXPECT_EQ(Z().PicZeich->pixelColor(m), QColor(0xF8, 0x18, 0x18));

    // Order: the path from copy to copy in green, no handle arrows.
    Unterseite(1);
    const QImage &reihe = *Z().PicZeich;
    const QPoint a = Mitte(1), b = Mitte(2);
    EXPECT_EQ(reihe.pixelColor((a + b) / 2), QColor(0x00, 0x99, 0x00));
    EXPECT_NE(reihe.pixelColor(Mitte(1) + QPoint(-9, 13)), QColor(Qt::black));

    // Zero point: no spots; a locked copy shows nothing.
    Unterseite(2);
    EXPECT_NE(Z().PicZeich->pixelColor(Mitte(1)), QColor(0x00, 0x99, 0x00));
}

TEST_F(NutzenFenster, FehlerlisteWaehltNurUnterseitenNullBisZwei)
{
    f->Fenster().FehlerNavigieren("H2 N1");
    EXPECT_EQ(ContNutzen->Seite(), 1);
    f->Fenster().FehlerNavigieren("H2 N5");
    EXPECT_EQ(ContNutzen->Seite(), 1);
    f->Fenster().FehlerNavigieren("H2 N0");
    EXPECT_EQ(ContNutzen->Seite(), 0);
}

TEST_F(NutzenFenster, LadenZeigtDieEinteilungUndEinSeitenwechselBehaeltSie)
{
    Unterseite(2);
    f->MenuKlicken(1);
    f->MenuKlicken(2);
    EXPECT_EQ(ContNutzen->Seite(), 2);
    ASSERT_TRUE(PrjLaden());
    EXPECT_EQ(ContNutzen->Seite(), 0);
}

TEST_F(NutzenFenster, BeschriftungenInBeidenSprachen)
{
    EXPECT_EQ(ContNutzen->ButNutzenMenu[0]->Caption(), "Einteilen");
    EXPECT_EQ(ContNutzEinteil->ButZentrieren->Caption(), "Zentrieren");
    EXPECT_EQ(ContNutzNullp->ButNullpNutzNr->Caption(), QString::fromUtf8("Nutzen wählen"));
    Einst.Spr = 1;
    SprachTexteSetzen();
    f->Fenster().SpracheEinstellen();
    EXPECT_EQ(ContNutzen->ButNutzenMenu[1]->Caption(), "Sequence");
    EXPECT_EQ(ContNutzen->ButNutzenMenu[2]->Caption(), "Origin");
    EXPECT_EQ(ContNutzEinteil->LabCap(9)->text(), "Produced");
    EXPECT_EQ(ContNutzEinteil->Grp(2)->title(), "Material");
    EXPECT_EQ(ContNutzReihenf->Grp(0)->title(), "Sequence");
    EXPECT_EQ(ContNutzNullp->LabFang()->text(), "Catch [Ctrl]");
    EXPECT_EQ(ContNutzNullp->ButNullpMatNutz->Caption(), "On all material");
}

TEST_F(NutzenFenster, GesichertesProjektBehaeltEinteilungUndSperren)
{
    N(2).Gesperrt = 1;
    NutzReihenfolgeWaehlen(ReihenfSpaltenSchlange);
    ASSERT_TRUE(PrjSpeichern(true));
    EXPECT_TRUE(QString::fromUtf8(DateiLesen(f->ProjektDatei())).contains("N_Spe:2"));
    ASSERT_TRUE(PrjLaden());
    EXPECT_EQ(NutzEinteil.AnzColRow, (std::array<int32_t, 2>{3, 2}));
    EXPECT_EQ(N(2).Gesperrt, 1);
    EXPECT_EQ(NutzReihenfolge, ReihenfSpaltenSchlange);
    EXPECT_EQ(ContNutzEinteil->TextAnzProduz()->text(), "5");
}

TEST_F(NutzenFenster, MaterialpruefungMarkiertDieFelderDerAchse)
{
    auto grund = [](QLineEdit *t) { return t->palette().color(QPalette::Base); };
    const QColor gelb(0xFF, 0xFF, 0x00);
    // A sheet of 5 m reaches beyond the machine's travel in X only.
    AktMasch->VerfahrWegMax = {1000000, 1000000, 100000};
    AktPrj->GesMat[0] = 5000000;
    NutzenDatenAnzeigen();
    ASSERT_FALSE(FehlerListe.isEmpty());
    EXPECT_EQ(grund(ContNutzEinteil->TextGesMat(0)), gelb);
    EXPECT_EQ(grund(ContNutzEinteil->TextRand(0)), gelb);      // margin 10 mm
    EXPECT_EQ(grund(ContNutzEinteil->TextAnzColRow(0)), gelb); // many columns
    EXPECT_NE(grund(ContNutzEinteil->TextGesMat(1)), gelb);

    // Back on a sheet that fits, the marks are gone.
    AktPrj->GesMat[0] = 200000;
    AktPrj->EckePos[0] = 0;
    NutzenDatenAnzeigen();
    for (QLineEdit *t : {ContNutzEinteil->TextGesMat(0), ContNutzEinteil->TextRand(0),
                         ContNutzEinteil->TextAnzColRow(0), ContNutzEinteil->TextRestRand(0)})
        EXPECT_NE(grund(t), gelb) << t->objectName().toStdString();
}

TEST_F(NutzenFenster, HilfeSymbolAufDenFeldernDerEinteilung)
{
    EXPECT_EQ(HilfeCode(ContNutzEinteil->TextGesMat(1)), 48);
    EXPECT_EQ(HilfeCode(ContNutzEinteil->TextRand(0)), 48);
    EXPECT_EQ(HilfeCode(ContNutzEinteil->CanvPaarGedreht(1)), 49);
    EXPECT_EQ(HilfeCode(ContNutzEinteil->CButEckeDrehen()), 49);
    EXPECT_EQ(HilfeCode(ContNutzEinteil->TextMessen()), 50);
    EXPECT_EQ(HilfeCode(ContNutzEinteil->TextAbstand(0)), -1);
}

TEST_F(NutzenFenster, EintretenZeichnetNurEinVeraltetesBlatt)
{
    auto eintreten = [this] {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), Canv()->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(Canv(), &e);
    };
    const auto bild = Z().PicZeich;
    eintreten();
    EXPECT_EQ(Z().PicZeich, bild);

    // The copy pick draws into the picture; entering again draws it anew.
    Unterseite(2);
    ScriptDialoge::Aktiv()->MenuAntworten.enqueue(1);
    KlickAuf(ContNutzNullp->CButNullpMatNutz());
    KlickAuf(ContNutzNullp->CButNullpNutzNr());
    const auto gewaehlt = Z().PicZeich;
    Bewegen(Mitte(0));
    ASSERT_EQ(Z().MausKey, enMaus::NullpNutzen);
    eintreten();
    EXPECT_NE(Z().PicZeich, gewaehlt);
}

TEST_F(NutzenFenster, OhneFreieNutzenKeinReihenfolgePfad)
{
    for (auto &k : NutzBogen.ClsNutzen)
        k->Gesperrt = 1;
    NutzenDatenAnzeigen();
    Unterseite(1);
    ASSERT_TRUE(AktPrj->ClsNutz.empty());
    const QImage &bild = *Z().PicZeich;
    const QPoint a = Mitte(0), b = Mitte(1);
    EXPECT_NE(bild.pixelColor((a + b) / 2), QColor(0x00, 0x99, 0x00));
}

TEST_F(NutzenFenster, ProjektpunktImNutzenAlsPixel)
{
    // A copy at (10, 5) mm turned a quarter: the project's lower-right corner
    // (100, 0) mm lies at (60, 105) mm on the sheet.
    AktPrj->GroesseX(100000);
    AktPrj->GroesseY(50000);
    AktPrj->DatenAnzeigen();
    ClassNutzen n;
    n.XP = 10000;
    n.YP = 5000;
    n.Dreh = 1;
    ClassVector v;
    v.X = 100000;
    int32_t x = 0, y = 0;
    Container_Nutzen::PosPrjToMasch(Z(), v, n, x, y);
    EXPECT_EQ(x, Z().mm2PixX(60000));
    EXPECT_EQ(y, Z().mm2PixY(105000));
}

// A division typed on a single copy: every copy of it shows on the sheet at
// once, not only those inside the old material's window.
TEST_F(NutzenFenster, EingetippteEinteilungZeigtAlleNutzen)
{
    NutzenLoeschen();
    ContNutzen->Init();
    ASSERT_EQ(NutzBogen.ClsNutzen.size(), 1u);
    auto tippen = [this](QLineEdit *t, const QString &text) {
        Fokus(t);
        t->selectAll();
        QTest::keyClicks(t, text);
        QTest::keyClick(t, Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    // Copies whose green spot the picture on the canvas holds.
    auto sichtbar = [this] {
        const std::shared_ptr<QImage> bild = Canv()->Backdrop();
        int32_t n = 0;
        for (size_t i = 0; bild && i < NutzBogen.ClsNutzen.size(); ++i)
            n += bild->rect().contains(Mitte(i)) && bild->pixelColor(Mitte(i)) == QColor(0x00, 0x99, 0x00);
        return n;
    };
    EXPECT_EQ(sichtbar(), 1);

    tippen(ContNutzEinteil->TextAnzColRow(0), "2");
    tippen(ContNutzEinteil->TextAnzColRow(1), "2");
    ASSERT_EQ(NutzBogen.ClsNutzen.size(), 4u);
    EXPECT_EQ(sichtbar(), 4);
    f->Bildschirmfoto("Nutzen_2x2");

    // A wider column step pushes the right column beyond the last window.
    tippen(ContNutzEinteil->TextAbstand(0), "350");
    ASSERT_EQ(AktPrj->GesMat[0], 550000);
    EXPECT_EQ(sichtbar(), 4);

    // A window the user zoomed to is his: a new division keeps it.
    ContNutzen->CanvGesMat_MouseWheel(Canv()->width() / 2, Canv()->height() / 2, 0, -1);
    const ClassMinMax gezoomt = Z().CDimFenster;
    tippen(ContNutzEinteil->TextAbstand(0), "400");
    ASSERT_EQ(AktPrj->GesMat[0], 600000);
    EXPECT_EQ(Z().CDimFenster.Links, gezoomt.Links);
    EXPECT_EQ(Z().CDimFenster.Rechts, gezoomt.Rechts);
    EXPECT_EQ(Z().CDimFenster.Oben, gezoomt.Oben);
    EXPECT_EQ(Z().CDimFenster.Unten, gezoomt.Unten);
}
