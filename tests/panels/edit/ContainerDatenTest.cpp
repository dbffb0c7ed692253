// The path data page in the real window: the values of the current path,
// typed entries, the own/preset switches, the menus, the preview of another
// path and the island box.

#include "BearbFenster.h"

#include "common/ClassStdIcon.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/Grafik.h"
#include "drawing/ZeichPanels.h"
#include "import/ImportPanels.h"
#include "model/PfadDatenEingabe.h"
#include "model/tools/ClassWkz.h"
#include "panels/edit/Container_Daten.h"
#include "panels/edit/Container_Kontur.h"
#include "storage/EinstStruct.h"

#include <QCheckBox>
#include <QGroupBox>

namespace {

// One report passed to ZeichPanels.KopAendern: the field number, its value before and its value
// after. The defaulted equality lets a whole list of reports be checked in one expectation.
struct Meldung
{
    int32_t Nr, Alt, Neu;
    bool operator==(const Meldung &) const = default;
};

// Fixture on the path data page. It reaches the page by clicks, as a user does, and records every
// KopAendern report in meldungen.
class DatenSeite : public BearbFenster
{
protected:
    std::vector<Meldung> meldungen;

    void SetUp() override
    {
        BearbFenster::SetUp();
        // The path tab of the edit column is clicked first. The data page is then chosen in the
        // path menu, and ContDaten must exist and be visible afterwards.
        Klick(ContBearb->CButBearbMenu(1));
        Klick(ContPfadMenu->CButPfadMenu(0));
        ASSERT_TRUE(ContDaten);
        ASSERT_TRUE(ContDaten->isVisible());
        // The recorder is set after the clicks, so meldungen holds only reports made by the test
        // body.
        ZeichPanels.KopAendern = [this](int32_t nr, int32_t alt, int32_t neu) { meldungen.push_back({nr, alt, neu}); };
        // The open path, milled beside the line with the 3 mm cutter.
        AktPfad = Prj().ClsPfad[0];
        // DatenAnzeigen fills the page from the chosen path. PrjGeaendert(false) then lets every
        // test start from an unmodified project.
        AktPfad->DatenAnzeigen(true, true);
        PrjGeaendert(false);
    }
    ClassPfad &P() { return *AktPfad; }
    // Types text as a user does and then takes the focus away, which ends the entry.
    void Eingeben(QLineEdit *t, const QString &text)
    {
        Tippen(t, text);
        // keyClicks with an empty string types nothing and would leave the selected old text, so
        // an empty entry clears the field itself.
        if (text.isEmpty())
            t->clear();
        FokusLoeschen();
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(DatenSeite, ShowsTheCurrentPathThroughThePathMenu)
{
    EXPECT_EQ(ContDaten->parentWidget(), ContBearb->PagePfad()->widget(0));
    EXPECT_EQ(ContDaten->TextDatTiefe()->text(), P().DatTiefe());
    EXPECT_FALSE(ContDaten->TextDatTiefe()->font().italic()); // the path's own depth
    EXPECT_EQ(ContDaten->ButVorschub->Caption(), QString::number(P().WkzVorschubProz) + " %");
    EXPECT_FALSE(ContDaten->ChkIstKeineInsel()->isEnabled()); // an open path
    EXPECT_TRUE(ContDaten->ChkIstKeineInsel()->isChecked());
    // The depth field's place inside the page, and the group button's geometry, are checked in
    // pixels.
    EXPECT_EQ(ContDaten->TextDatTiefe()->mapTo(ContDaten, QPoint(0, 0)), QPoint(69, 78));
    EXPECT_EQ(ContDaten->CButGruppeWahl()->geometry(), QRect(1, 0, 124, 20));
    f->Bildschirmfoto("Bearbeiten_PfadDaten");

    // The closed pocket path opens the pocket choice and the island box.
    AktPfad = Prj().ClsPfad[1];
    // Changing AktPfad alone does not refill the page; DatenAnzeigen shows the new path.
    AktPfad->DatenAnzeigen(true, true);
    EXPECT_TRUE(ContDaten->ButTascheAuswahl->Enabled());
    EXPECT_TRUE(ContDaten->ChkIstKeineInsel()->isEnabled());
    // The box is checked exactly when IstKeineInsel is 1.
    EXPECT_EQ(ContDaten->ChkIstKeineInsel()->isChecked(), AktPfad->IstKeineInsel == 1);

    // Spr 1 selects the English texts. SprachTexteSetzen and SpracheEinstellen both run before the
    // captions are read.
    Einst.Spr = 1;
    SprachTexteSetzen();
    f->Fenster().SpracheEinstellen();
    EXPECT_EQ(ContDaten->GrpDat()->title(), "Tool data");
    EXPECT_EQ(ContDaten->ChkIstKeineInsel()->text(), "Is no Isle");
    EXPECT_EQ(ContDaten->ButAendern->Caption(), "Change data");
}

TEST_F(DatenSeite, DepthWarningsAreYellow)
{
    // Deeper than the material.
    P().mWkzTiefe = Prj().GroesseZ + 1000;
    // Values are in thousandths of a millimetre ("4.5" stores 4500), so this depth lies 1 mm below
    // the material and the field turns yellow. At 2000 the yellow goes away.
    P().DatenAnzeigen(true, true);
    EXPECT_EQ(ContDaten->TextDatTiefe()->palette().color(QPalette::Base), QColor(255, 255, 0));
    P().mWkzTiefe = 2000;
    P().DatenAnzeigen(true, true);
    EXPECT_NE(ContDaten->TextDatTiefe()->palette().color(QPalette::Base), QColor(255, 255, 0));
}

TEST_F(DatenSeite, TypedEntriesChangeOnlyOnARealChangeAndStoreNoMarker)
{
    // Nr is the field row, Text is what is typed, Eigen is the path's own field afterwards, and
    // Gemeldet says whether the project is marked and one report is made.
    struct Fall
    {
        int32_t Nr;
        QString Text;
        int32_t Eigen; // own field afterwards
        bool Gemeldet;
    } faelle[] = {
        {1, "4.5", 4500, true},
        {1, "4.5", 4500, false},        // the same value
        {1, "+", 4500, false},          // a sign alone
        {1, "99999999999", 4500, false}, // beyond the range
        {1, "abc", -1, true},           // reads 0: follows the tool
        {2, "", -1, false},             // follows the tool already
        {3, "1.2", 1200, true},
        {3, "-5", 0, true},
        {4, "9", SchlichtXYGrenze(AktPfad->CWkz->Radius), true}, // held below 1.9 x radius
        {4, "", -1, true},
        {5, "0.3", 300, true},
        {5, "-1", 0, true},             // 0.3 - 1: no "preset" out of a negative result
        {5, "99999999999", 0, false},
    };
    // The cases run in order on the same path, so each one starts from the result of the one
    // before. The second "4.5" finds 4500 already stored and reports nothing.
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Text.toStdString() + " in row " + std::to_string(fall.Nr));
        meldungen.clear();
        PrjGeaendert(false);
        // The old value is read before typing, so the one report can be checked as old to new.
        const int32_t alt = PfadDatEigen(P(), fall.Nr);
        Eingeben(ContDaten->TextDat(fall.Nr), fall.Text);
        EXPECT_EQ(PfadDatEigen(P(), fall.Nr), fall.Eigen);
        // Whatever is typed, the KeinWert marker must never end up in the field.
        EXPECT_NE(PfadDatEigen(P(), fall.Nr), KeinWert);
        // The project becomes modified exactly in the cases that also make one report.
        EXPECT_EQ(PrjGeaendert(), fall.Gemeldet);
        if (fall.Gemeldet) {
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0], (Meldung{fall.Nr, alt, fall.Eigen}));
        } else {
            EXPECT_TRUE(meldungen.empty());
        }
    }
}

TEST_F(DatenSeite, SwitchesToggleOwnAndPreset)
{
    // -1 means the field follows the tool, shown in italics.
    P().mWkzTiefe = -1;
    P().DatenAnzeigen(true, true);
    EXPECT_TRUE(ContDaten->TextDatTiefe()->font().italic());
    const int32_t vorg = P().CWkz->VorgTiefe;
    // A click on the switch copies the tool's preset into the path's own field and shows icon 1. A
    // second click returns the field to -1 with icon 0. Each click makes one report.
    Klick(ContDaten->CanvDat(1));
    EXPECT_EQ(P().mWkzTiefe, vorg);
    EXPECT_FALSE(ContDaten->TextDatTiefe()->font().italic());
    EXPECT_EQ(ContDaten->CanvDat(1)->Backdrop(), DatIcons[1]);
    Klick(ContDaten->CanvDat(1));
    EXPECT_EQ(P().mWkzTiefe, -1);
    EXPECT_EQ(ContDaten->CanvDat(1)->Backdrop(), DatIcons[0]);
    EXPECT_EQ(meldungen, (std::vector<Meldung>{{1, -1, vorg}, {1, vorg, -1}}));
}

TEST_F(DatenSeite, MenusSetTheCodedValues)
{
    // Feed: ten entries, 100 marked.
    P().WkzVorschubProz = 100;
    // Answers are queued before the click that opens the menu. 100 % is entry 4 and 160 % is entry
    // 7.
    D().MenuAntworten.enqueue(160);
    Klick(ContDaten->CButVorschub());
    const auto &vorschub = D().MenuBaeume.back();
    ASSERT_EQ(vorschub.size(), 10u);
    EXPECT_TRUE(vorschub[4].Haken);
    EXPECT_EQ(vorschub[7].Text, "160 %");
    EXPECT_EQ(P().WkzVorschubProz, 160);
    EXPECT_EQ(ContDaten->ButVorschub->Caption(), "160 %");

    // Post-processing following the tool: the first entry names the preset and is marked.
    P().CWkz->VorgNachBearb = 3;
    P().mWkzNachBearb = -1;
    D().MenuAntworten.enqueue(2);
    Klick(ContDaten->CButNachBearb());
    const auto &nach = D().MenuBaeume.back();
    ASSERT_EQ(nach.size(), 6u);
    EXPECT_EQ(nach[0].Text, "Wkz.: " + TxtFertigAbstech.value(3));
    EXPECT_TRUE(nach[0].Haken);
    EXPECT_EQ(P().mWkzNachBearb, 2);

    // Full finishing reports the stored fields, -1 included.
    P().mWkzSchlichtXY = 500;
    P().mWkzGanzSchlichtXY = 1;
    P().CWkz->VorgGanzSchlichtXY = 0;
    P().DatenAnzeigen(true, true);
    ASSERT_TRUE(ContDaten->ButGanzSchlichtXY->Enabled());
    meldungen.clear();
    // No answer is queued, so the menu is dismissed, and neither the field nor the reports change.
    Klick(ContDaten->CButGanzSchlichtXY()); // dismissed
    EXPECT_EQ(P().mWkzGanzSchlichtXY, 1);
    EXPECT_TRUE(meldungen.empty());
    const auto &ganz = D().MenuBaeume.back();
    ASSERT_EQ(ganz.size(), 3u);
    EXPECT_TRUE(ganz[2].Haken);
    // Entry 0 is chosen by its Tag, not by a fixed number. It stores -1 and reports field 12 going
    // from 1 to -1.
    D().MenuAntworten.enqueue(ganz[0].Tag); // "as the tool"
    Klick(ContDaten->CButGanzSchlichtXY());
    EXPECT_EQ(P().mWkzGanzSchlichtXY, -1);
    EXPECT_EQ(meldungen.back(), (Meldung{12, 1, -1}));

    // A code from a file outside the list marks no entry.
    P().mWkzNachBearb = 9;
    Klick(ContDaten->CButNachBearb());
    for (const MenuEintrag &e : D().MenuBaeume.back())
        EXPECT_FALSE(e.Haken);
    EXPECT_EQ(P().mWkzNachBearb, 9);

    // Pocket kind on the closed path: raised stamp, nothing reported.
    AktPfad = Prj().ClsPfad[1];
    AktPfad->DatenAnzeigen(true, true);
    meldungen.clear();
    // Answer 3 is stored in Tasche. Entry 1 was marked before, but the pocket kind makes no report
    // and leaves the change button off.
    D().MenuAntworten.enqueue(3);
    Klick(ContDaten->CButTascheAuswahl());
    EXPECT_EQ(AktPfad->Tasche, 3);
    EXPECT_TRUE(D().MenuBaeume.back()[1].Haken); // it was a complete pocket
    EXPECT_TRUE(meldungen.empty());
    EXPECT_FALSE(ContDaten->ButAendern->Enabled());
}

TEST_F(DatenSeite, APreviewIsRedAndEntriesStillChangeTheCurrentPath)
{
    auto anderer = Prj().ClsPfad[1];
    // Previewing another path turns the texts red. Typing still writes to AktPfad (7 becomes 7000)
    // and leaves the previewed path alone, and the text turns black again.
    ZeichPanels.PfadVorschau(*anderer, true);
    EXPECT_EQ(ContDaten->TextDatTiefe()->palette().color(QPalette::Text), QColor(0xF8, 0x18, 0x18));
    const int32_t andereTiefe = anderer->mWkzTiefe;
    Eingeben(ContDaten->TextDatTiefe(), "7");
    EXPECT_EQ(P().mWkzTiefe, 7000);
    EXPECT_EQ(anderer->mWkzTiefe, andereTiefe);
    EXPECT_EQ(ContDaten->TextDatTiefe()->palette().color(QPalette::Text), QColor(Qt::black));
}

TEST_F(DatenSeite, TheIslandBoxTakesOnlyTheUsersClick)
{
    AktPfad = Prj().ClsPfad[1];
    AktPfad->IstKeineInsel = 0;
    AktPfad->DatenAnzeigen(true, true);
    EXPECT_FALSE(PrjGeaendert()); // showing the box took nothing
    QCheckBox *c = ContDaten->ChkIstKeineInsel();
    // The box is clicked at x 5, halfway down. Only this click changes IstKeineInsel to 1 and
    // marks the project.
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(5, c->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(AktPfad->IstKeineInsel, 1);
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(DatenSeite, KeysRingThroughTheFields)
{
    Fokus(ContDaten->TextDat(5));
    // Down from field 5 wraps round to field 1, and Up from field 1 back to 5.
    QTest::keyClick(ContDaten->TextDat(5), Qt::Key_Down);
    EXPECT_TRUE(ContDaten->TextDat(1)->hasFocus());
    QTest::keyClick(ContDaten->TextDat(1), Qt::Key_Up);
    EXPECT_TRUE(ContDaten->TextDat(5)->hasFocus());
    // Return takes the entry and keeps the focus.
    QTest::keyClicks(ContDaten->TextDat(5), "+");
    QTest::keyClicks(ContDaten->TextDat(5), ".2");
    const int32_t vorher = P().WkzSchlichtZ();
    QTest::keyClick(ContDaten->TextDat(5), Qt::Key_Return);
    EXPECT_EQ(P().mWkzSchlichtZ, vorher + 200);
    EXPECT_TRUE(ContDaten->TextDat(5)->hasFocus());
}

TEST_F(DatenSeite, ToolCopyAndChangeButtonsHandOver)
{
    // The tool page is another panel's: its entries are recorded here.
    std::vector<std::pair<const char *, int32_t>> rufe;
    // The tool button hands over to the import panel in this order: page 4, mode 1, then the
    // path's tool number. AltDat keeps the tool number.
    ImportPanels.IndexButMenu = [&](int32_t s) { rufe.push_back({"Seite", s}); };
    ImportPanels.WkzUebernehmenModus = [&](int32_t m) { rufe.push_back({"Modus", m}); };
    ImportPanels.WkzAuswahl = [&](int32_t w) { rufe.push_back({"Wkz", w}); };
    const int32_t wkz = P().WkzNr();
    Klick(ContDaten->CButWkzAuswahl());
    EXPECT_EQ(ContDaten->AltDat, wkz);
    ASSERT_EQ(rufe.size(), 3u);
    EXPECT_EQ(rufe[0].second, 4);
    EXPECT_EQ(rufe[1].second, 1);
    EXPECT_EQ(rufe[2].second, wkz);

    int32_t geoeffnet = 0, autom = 0;
    BearbPanels.KopOeffnen = [&] { ++geoeffnet; };
    BearbPanels.KopAendernAutom = [&] { ++autom; };
    // The change button is enabled by hand so its click can run. The click calls KopAendernAutom
    // once and switches the button off.
    ContDaten->ButAendern->SetEnabled(true);
    Klick(ContDaten->CButAendern());
    EXPECT_EQ(autom, 1);
    EXPECT_FALSE(ContDaten->ButAendern->Enabled());
    // The copy button calls KopOeffnen and leaves the column on page 6.
    Klick(ContDaten->CButKopieren());
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(BearbSeite(), 6);
}

TEST_F(DatenSeite, EveryPathTabTakesBackTheOfferedChangeOfBothPages)
{
    ASSERT_TRUE(ContKontur);
    // Every path tab, including the data tab already shown, switches off the change buttons of
    // both the data page and the contour page.
    for (const int32_t tab : {0, 1, 2, 3}) {
        SCOPED_TRACE(tab);
        ContDaten->ButAendern->SetEnabled(true);
        ContKontur->ButAendern->SetEnabled(true);
        Klick(ContPfadMenu->CButPfadMenu(tab));
        EXPECT_FALSE(ContDaten->ButAendern->Enabled());
        EXPECT_FALSE(ContKontur->ButAendern->Enabled());
    }
}
