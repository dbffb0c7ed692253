// The tool data page: the tool's own data, typed and chosen, with their
// limits, and what a change sets off.

#include "WerkzFixture.h"

#include "common/ClassSlider.h"
#include "checks/PruefPanels.h"
#include "common/ClassStdIcon.h"
#include "model/project/PrjPanels.h"

#include <QCheckBox>
#include <QGroupBox>

namespace {

// Each test starts with tool 1 chosen and both change flags cleared, so every check sees only its
// own effects.
class WkzDatenTest : public WerkzTest
{
protected:
    void SetUp() override
    {
        WerkzTest::SetUp();
        W().WkzAuswahl(1);
        WkzGeaendert(false);
        PrjGeaendert(false);
    }
};

} // namespace

TEST_F(WkzDatenTest, DiameterEntries)
{
    // Fixed spot values for the laser case at the end of the table. There, typing 1 leaves radius
    // 100 yet counts as a change.
    AktMasch->CMotLaser->LaserPoint = {300, 100};
    struct Fall
    {
        int32_t typ, radius;
        QString text;
        int32_t radiusDanach;
        bool geaendert;
    } faelle[] = {
        {1, 1500, "3", 1500, false},      // the value it shows: nothing happens
        {1, 1500, "+1", 2000, true},      // relative
        {1, 1500, "3.001", 1500, true},   // an odd thousandth is lost in the radius
        {1, 1500, "0.01", 50, true},      // 0.1 mm at least
        {1, 1500, "25", 10000, true},     // 20 mm at most
        {1, 1500, "abc", 1500, false},    // no number: the tool keeps its size
        {1, 1500, "1e30", 1500, false},   // beyond any length: the same
        {6, 100, "1", 100, true},         // a laser's radius comes from its spot values
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        // Each case rebuilds tool 1 and reselects it, so the field shows the current diameter
        // before typing. For example, radius 1500 shows 3 mm; "+1" makes 4 mm, stored as radius
        // 2000. "0.01" is raised to 0.1 mm, radius 50, and "25" is cut to 20 mm, radius 10000.
        Werkzeug(1, f.typ, f.radius);
        W().WkzAuswahl(1);
        WkzGeaendert(false);
        Tippen(D().TextDatDurchm, f.text);
        EXPECT_EQ(Wkz(1).Radius, f.radiusDanach);
        EXPECT_EQ(WkzGeaendert(), f.geaendert);
    }
    // Unchanged, the field keeps what was typed until the next display.
    Werkzeug(1, 1, 1500);
    W().WkzAuswahl(1);
    Tippen(D().TextDatDurchm, "3");
    EXPECT_EQ(D().TextDatDurchm->text(), "3");
}

TEST_F(WkzDatenTest, FeedAndTipAngleEntries)
{
    // "-1" leaves a feed of 9000. "0" is raised to 100 rather than stored as zero.
    Tippen(D().TextDatVorschXY, "-1");
    EXPECT_EQ(Wkz(1).VorschXY, 9000);
    Tippen(D().TextDatVorschXY, "0");
    EXPECT_EQ(Wkz(1).VorschXY, 100);
    // The entry also rewrites tool 1's list row, which still reads diameter 2.00.
    EXPECT_EQ(W().ListWkz->Zelle(1, 1), " 1 Frs 2.00");

    Werkzeug(1, 2, 1000);
    W().WkzAuswahl(1);
    struct Fall
    {
        int32_t vorher;
        QString text;
        int32_t danach;
    } faelle[] = {{45, "10", 15}, {45, "95", 90}, {45, "+10", 55}, {90, "120", 90}};
    // Tip angles are kept between 15 and 90. So 10 rises to 15, 95 falls to 90, and "+10" on 45
    // gives 55.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        Wkz(1).SpitzenWinkel = f.vorher;
        WkzGeaendert(false);
        Tippen(D().TextDatSpitzenWinkel, f.text);
        EXPECT_EQ(Wkz(1).SpitzenWinkel, f.danach);
        EXPECT_TRUE(WkzGeaendert()); // 120 on 90 still counts as an entry
    }
}

TEST_F(WkzDatenTest, FeedStaysOpenForAContourTool)
{
    // A type 0 tool disables the data group. The feed field still stays enabled and visible, and
    // "20" stores 20000.
    Werkzeug(1, 0, 1000);
    W().WkzAuswahl(1);
    EXPECT_FALSE(D().GrpDaten->isEnabled());
    EXPECT_TRUE(D().TextDatVorschXY->isEnabled());
    EXPECT_TRUE(D().TextDatVorschXY->isVisibleTo(&D()));
    Tippen(D().TextDatVorschXY, "20");
    EXPECT_EQ(Wkz(1).VorschXY, 20000);
}

TEST_F(WkzDatenTest, TypeMenu)
{
    // Answer -1 dismisses the scripted menu. The recorded tree has seven entries: entry 1, the
    // current type, is ticked, and entries 5 and 6 are open.
    Skript().MenuAntworten.enqueue(-1);
    KlickAuf(D().CButWkzTyp);
    ASSERT_EQ(Skript().MenuBaeume.size(), 1);
    const auto &m = Skript().MenuBaeume[0];
    ASSERT_EQ(m.size(), 7u);
    EXPECT_TRUE(m[1].Haken);
    EXPECT_FALSE(m[5].Gesperrt || m[6].Gesperrt);
    EXPECT_FALSE(WkzGeaendert()); // dismissed

    // The type it has already: the whole sequence runs.
    Skript().MenuAntworten.enqueue(1);
    KlickAuf(D().CButWkzTyp);
    EXPECT_TRUE(WkzGeaendert());

    // Choosing 5 gives the tool the saw motor, relabels the diameter caption as width, and
    // rewrites the list row.
    Skript().MenuAntworten.enqueue(5);
    KlickAuf(D().CButWkzTyp);
    EXPECT_EQ(Wkz(1).WkzTyp(), 5);
    EXPECT_EQ(Wkz(1).CMot, AktMasch->CMotSaege);
    EXPECT_EQ(D().LabDurchmBreite->text(), "Breite");
    EXPECT_EQ(W().ListWkz->Zelle(1, 2), QString::fromUtf8("Säge"));

    // A machine with a magazine takes neither saws nor lasers.
    WkzWechsler->Typ = 1;
    // With changer type 1, entries 5 and 6 come back locked while entry 4 stays open.
    Skript().MenuAntworten.enqueue(-1);
    KlickAuf(D().CButWkzTyp);
    const auto &m2 = Skript().MenuBaeume.back();
    EXPECT_TRUE(m2[5].Gesperrt && m2[6].Gesperrt);
    EXPECT_FALSE(m2[4].Gesperrt);
}

TEST_F(WkzDatenTest, ZFeedEdgeAndCoolantMenus)
{
    // 170 falls between the 160 % and 180 % entries, so the 18-entry menu ticks nothing.
    Wkz(1).VorschZProz = 170;
    W().WkzAuswahl(1);
    Skript().MenuAntworten.enqueue(-1);
    KlickAuf(D().CButVorsZProz);
    const auto &m = Skript().MenuBaeume[0];
    ASSERT_EQ(m.size(), 18u);
    EXPECT_EQ(m[15].Text, "160 %");
    EXPECT_EQ(m[16].Text, "180 %");
    for (const MenuEintrag &e : m)
        EXPECT_FALSE(e.Haken); // 170 is no entry

    // Answer 16 is the 180 % entry; it is stored and written on the button.
    Skript().MenuAntworten.enqueue(16);
    KlickAuf(D().CButVorsZProz);
    EXPECT_EQ(Wkz(1).VorschZProz, 180);
    EXPECT_EQ(D().ButVorsZProz->Caption(), "180 %");

    // The edge menu has four entries. Answer 4 stores four edges and shows 4 on the button.
    Skript().MenuAntworten.enqueue(4);
    KlickAuf(D().CButAnzSchneiden);
    EXPECT_EQ(Skript().MenuBaeume.back().size(), 4u);
    EXPECT_EQ(Wkz(1).AnzSchneiden, 4);
    EXPECT_EQ(D().ButAnzSchneiden->Caption(), "4");

    // Answer 1 switches coolant on, captioned "Ein".
    Skript().MenuAntworten.enqueue(1);
    KlickAuf(D().CButKuehlmittel);
    EXPECT_EQ(Wkz(1).Kuehlmittel, 1);
    EXPECT_EQ(D().ButKuehlmittel->Caption(), "Ein");
}

TEST_F(WkzDatenTest, SpeedSlider)
{
    ClassSlider &s = *D().SlideDrehz;
    // The knob at the middle: 50 on 5000..24000 is 14500.
    const int32_t mitte = s.KnopfPix();
    D().CSliderDrehz_MouseMove(10, mitte);
    ASSERT_TRUE(D().CSliderDrehz_MouseDown(10, mitte));
    D().CSliderDrehz_MouseDrag(10, 5); // the top: the motor's top speed
    EXPECT_EQ(Wkz(1).DrehzUpm, 24000);
    EXPECT_EQ(D().TextDatDrehz[0]->text(), "24000");
    EXPECT_EQ(D().TextDatDrehz[3]->text(), "100");
    EXPECT_TRUE(WkzGeaendert());
    WkzGeaendert(false);
    D().CSliderDrehz_MouseDrag(10, 5); // the same height acts once
    EXPECT_FALSE(WkzGeaendert());
    // Height maps linearly onto 5000..24000 with the top at y 5. So y 50 gives 5000 + (24000 −
    // 5000) / 2 = 14500, and y 95 gives the lowest speed, 5000.
    D().CSliderDrehz_MouseDrag(10, 50);
    EXPECT_EQ(Wkz(1).DrehzUpm, 14500);
    D().CSliderDrehz_MouseDrag(10, 95);
    EXPECT_EQ(Wkz(1).DrehzUpm, 5000);
    D().CSliderDrehz_MouseUp(10, 95);
    // 10 mm/s is 600 mm/min, and 600 / (5000 × 2) = 0.060 mm per edge.
    EXPECT_EQ(D().TextDatAnzSchneiden->text(), ".060"); // 10 mm/s at 5000/min over two edges

    // A press beside the knob starts no drag.
    D().CSliderDrehz_MouseMove(10, 20);
    // A press at y 20 misses the knob, so MouseDown reports false.
    EXPECT_FALSE(D().CSliderDrehz_MouseDown(10, 20));
}

TEST_F(WkzDatenTest, SpikingTakesOnlyAClick)
{
    int geprueft = 0;
    PruefPanels.ButFehler = [&](bool, uint32_t) { ++geprueft; };
    Werkzeug(1, 2, 1000);
    W().WkzAuswahl(1);
    EXPECT_TRUE(D().ChkAusspitzen->isEnabled());
    // With FokusAktiv false, ticking the box in code stores nothing and marks nothing. The first
    // click then unticks it, storing 0; the second stores 1 and runs the check.
    FokusAktiv = false;
    D().ChkAusspitzen->setChecked(true);
    EXPECT_EQ(Wkz(1).Ausspitzen, 0);
    EXPECT_FALSE(WkzGeaendert());

    KlickAuf(D().ChkAusspitzen);
    EXPECT_EQ(Wkz(1).Ausspitzen, 0); // the click unticked it
    KlickAuf(D().ChkAusspitzen);
    EXPECT_EQ(Wkz(1).Ausspitzen, 1);
    EXPECT_TRUE(WkzGeaendert());
    EXPECT_GE(geprueft, 1); // checked although the project does not use the tool
}

TEST_F(WkzDatenTest, EditorSwitchReachesTheCorrectionGroup)
{
    // Switched off, the editor disables the correction group. Types 0, 4 and 6 keep the
    // post-processing and finishing buttons off even when switched on; type 3 enables
    // post-processing and the correction group.
    D().SetCanvWkzDat(false);
    EXPECT_FALSE(W().GrpKor->isEnabled());
    EXPECT_FALSE(D().CanvWkzDat());
    for (int32_t typ : {0, 4, 6}) {
        Wkz(1).WkzTyp(typ);
        D().SetCanvWkzDat(true);
        EXPECT_FALSE(D().ButNachBearb->Enabled());
        EXPECT_FALSE(D().ButGanzSchlichtXY->Enabled());
    }
    Wkz(1).WkzTyp(3);
    D().SetCanvWkzDat(true);
    EXPECT_TRUE(D().ButNachBearb->Enabled());
    EXPECT_TRUE(W().GrpKor->isEnabled());
}

TEST_F(WkzDatenTest, IconRowsMarkTheirChoice)
{
    // Index 3 marks only icon 3. The same index again does not redraw it, and 7, past the four
    // icons, clears every mark.
    D().SetIndexButEintauch(3);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(D().IcoVorgEintauch[size_t(i)]->Mark(), i == 3 ? 1 : 0);
    const int32_t vorher = D().IcoVorgEintauch[3]->Zeichnungen();
    D().SetIndexButEintauch(3);
    EXPECT_EQ(D().IcoVorgEintauch[3]->Zeichnungen(), vorher);
    D().SetIndexButEintauch(7);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(D().IcoVorgEintauch[size_t(i)]->Mark(), 0);
}

TEST_F(WkzDatenTest, KeysMoveBetweenFields)
{
    struct Fall
    {
        QLineEdit *von;
        QString taste;
        QLineEdit *nach;
    } faelle[] = {
        {D().TextVorgAussenRad, ChrCR, D().TextVorgTiefe},
        {D().TextVorgTiefe, ChrPfeilOben, D().TextVorgAussenRad},
        {D().TextVorgAbstech, ChrPfeilUnten, D().TextVorgSchlichtXY},
        {D().TextDatVorschXY, ChrPfeilOben, D().TextDatDurchm},
        {D().TextDatDurchm, ChrCR, D().TextDatVorschXY},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.von->objectName().toStdString() + " " + std::to_string(f.taste[0].unicode()));
        f.von->setFocus();
        // Return and the down arrow move forward and the up arrow moves back, each reported as not
        // handled.
        EXPECT_FALSE(D().Feld_KeyDown(f.von, f.taste));
        EXPECT_TRUE(f.nach->hasFocus());
    }
    D().TextDatDurchm->setFocus();
    // "+" is handled and kept with the cursor after it. Escape is handled too: it drops the focus
    // and shows "2.00" again, with the radius still 1000.
    EXPECT_TRUE(D().Feld_KeyDown(D().TextDatDurchm, "+"));
    EXPECT_EQ(D().TextDatDurchm->text(), "+");
    EXPECT_EQ(D().TextDatDurchm->cursorPosition(), 1);
    EXPECT_TRUE(D().Feld_KeyDown(D().TextDatDurchm, ChrEsc));
    EXPECT_FALSE(D().TextDatDurchm->hasFocus());
    EXPECT_EQ(D().TextDatDurchm->text(), "2.00");
    EXPECT_EQ(Wkz(1).Radius, 1000);
}

TEST_F(WkzDatenTest, CaptionsInEnglish)
{
    Einst.Spr = 1;
    SprachTexteSetzen();
    W().SpracheEinstellen();
    EXPECT_EQ(D().LabCap[6]->text(), "mm/ Sec.");
    EXPECT_EQ(D().LabCap[7]->text(), "mm/ Sec.");
    EXPECT_EQ(D().GrpVoreinst->title(), "Default");
    EXPECT_EQ(D().ChkAusspitzen->text(), "Spiking");
    EXPECT_EQ(D().LabCap[10]->text(), "Anzahl\nSchneiden");
    EXPECT_EQ(D().LabCap[4]->text(), "Radius\nmm");
    // The language pass ends by showing the chosen tool again.
    EXPECT_EQ(D().LabDurchmBreite->text(), "Diameter");
    EXPECT_EQ(D().GrpDrehz->title(), "Speed RPM");
    // After a further language pass, type 5 relabels the caption as "Width".
    Wkz(1).WkzTyp(5);
    W().SpracheEinstellen();
    EXPECT_EQ(D().LabDurchmBreite->text(), "Width");
}
