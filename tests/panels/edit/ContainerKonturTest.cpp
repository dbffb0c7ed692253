// The contour page in the real window: the contour icons, flush ends,
// perforation, corners, line dividing and the change reports they make.

#include "BearbFenster.h"

#include "common/ClassStdIcon.h"
#include "common/Dict.h"
#include "common/Sprache.h"
#include "common/ZahlText.h"
#include "drawing/ZeichPanels.h"
#include "model/ClassVector.h"
#include "model/tools/ClassWkz.h"
#include "panels/edit/Container_Kontur.h"
#include "storage/DictDatei.h"
#include "storage/EinstStruct.h"

#include <QGroupBox>
#include <QLabel>

#include <array>

namespace {

// Fixture that opens edit menu entry 1 and then path menu entry 1, so each test starts on the
// visible contour page with a current path. It sends change reports into Berichte, empties the
// dialog recorder and clears both change flags, so that assertions see only the test's own
// actions.
class KonturSeite : public BearbFenster
{
protected:
    // Each report that reaches ZeichPanels.KopAendern, stored as {nr, alt, neu} in the order it
    // arrived.
    std::vector<std::array<int32_t, 3>> Berichte;

    void SetUp() override
    {
        BearbFenster::SetUp();
        Klick(ContBearb->CButBearbMenu(1));
        Klick(ContPfadMenu->CButPfadMenu(1));
        ASSERT_TRUE(ContKontur);
        ASSERT_TRUE(ContKontur->isVisible());
        ASSERT_TRUE(AktPfad);
        // Replaces the report handler for the test, so reports are recorded here instead of
        // switching the copy page's buttons.
        ZeichPanels.KopAendern = [this](int32_t nr, int32_t alt, int32_t neu) { Berichte.push_back({nr, alt, neu}); };
        // Drops menus, messages and queued answers left by the clicks that opened the page, so the
        // checks on D().Menus and D().MenuBaeume count only this test's menus.
        D().Leeren();
        PrjGeaendert(false);
        EinstGeaendert(false);
    }
    // Marks of icons 0, 1, 3, 4, 7 and 8, in that order, which is the order the expected vectors
    // use.
    std::vector<int32_t> Marken() const
    {
        std::vector<int32_t> m;
        for (int32_t i : {0, 1, 3, 4, 7, 8})
            m.push_back(ContKontur->IcoKontur[static_cast<size_t>(i)]->Mark());
        return m;
    }
    // Commits the entry by taking the focus away, not by Return, so it runs the leave-field path;
    // processEvents lets the queued handling finish before the checks.
    void Eingeben(QLineEdit *t, const QString &text)
    {
        Fokus(t);
        t->clear();
        QTest::keyClicks(t, text);
        FokusLoeschen();
        QCoreApplication::processEvents();
    }
    // Precondition: AktPfad is set and its WkzNr() is a valid index into WkzListe.
    ClassWkz &PfadWkz() { return *WkzListe[static_cast<size_t>(AktPfad->WkzNr())]; }
};

} // namespace

// On opening, only icon 7 is marked (the fifth value of Marken) and AktFkt is 19; the second half
// sets Einst.Spr to 1 and checks that the captions change language.
TEST_F(KonturSeite, OpensWithTheShowDataIconThroughThePathMenu)
{
    EXPECT_EQ(ContKontur->parentWidget(), ContBearb->PagePfad()->widget(1));
    EXPECT_EQ(AktFkt, 19);
    EXPECT_EQ(Marken(), (std::vector<int32_t>{0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(ContKontur->TextMaxLaenge()->text(), "10");
    EXPECT_EQ(ContKontur->ButPerfBreite->Caption(), PerfBreiteText(Prj().PerforBreite));
    EXPECT_EQ(ContKontur->TextMaxLaenge()->mapTo(ContKontur, QPoint(0, 0)), QPoint(77, 336));
    EXPECT_EQ(TxtPerfBreite.value(2), "100 %");
    f->Bildschirmfoto("Bearbeiten_Kontur");

    Einst.Spr = 1;
    SprachTexteSetzen();
    f->Fenster().SpracheEinstellen();
    EXPECT_EQ(ContKontur->Lab(10)->text(), "Depht");
    EXPECT_EQ(ContKontur->GrpLinTeilen()->title(), "Lines divide");
    EXPECT_EQ(ContKontur->ButKopieren->Caption(), "Copie data");
    EXPECT_EQ(ContKontur->GrpPerfor()->title(), "Perforation");
}

TEST_F(KonturSeite, IconsMarkTheirPairAndChooseTheEditFunction)
{
    // One click case: the icon clicked, the marks expected afterwards and the edit function
    // expected in AktFkt.
    struct Fall
    {
        int32_t Icon;
        std::vector<int32_t> Marken; // icons 0, 1, 3, 4, 7, 8
        int32_t Fkt;
    } faelle[] = {
        {1, {1, 1, 0, 0, 0, 0}, 19}, {8, {0, 0, 1, 0, 0, 1}, 13}, {4, {0, 0, 0, 1, 0, 0}, 12},
        {7, {0, 0, 0, 0, 1, 0}, 19}, {0, {1, 1, 0, 0, 0, 0}, 19}, {3, {0, 0, 1, 0, 0, 1}, 13},
    };
    for (const Fall &f : faelle) {
        // Enabled before each click so that the check below shows that the click itself turns the
        // change button off.
        ContKontur->ButAendern->SetEnabled(true);
        Klick(ContKontur->CIcoKontur(f.Icon));
        EXPECT_EQ(Marken(), f.Marken) << f.Icon;
        EXPECT_EQ(AktFkt, f.Fkt) << f.Icon;
        EXPECT_FALSE(ContKontur->ButAendern->Enabled());
    }
    // Index -1 clears every mark and sets AktFkt back to 0.
    ContKontur->SetIndexButKontur(-1);
    EXPECT_EQ(Marken(), (std::vector<int32_t>(6, 0)));
    EXPECT_EQ(AktFkt, 0);
}

TEST_F(KonturSeite, FlushEndsIconsAndTheToolSwitch)
{
    ClassPfad &p = *AktPfad;
    ASSERT_EQ(p.PfadTyp, 0);
    // -1 makes the path follow its tool, so the value in force is the tool's preset 1.
    p.mWkzBuendig = -1;
    PfadWkz().VorgBuendig = 1;

    // The value in force: nothing changes but the edit function.
    Klick(ContKontur->CIcoBuendig(1));
    EXPECT_EQ(p.mWkzBuendig, -1);
    EXPECT_EQ(AktFkt, 18);
    // Choosing a flush-end function clears every contour icon mark.
    EXPECT_EQ(Marken(), (std::vector<int32_t>(6, 0)));
    EXPECT_FALSE(PrjGeaendert());

    Klick(ContKontur->CIcoBuendig(0));
    EXPECT_EQ(p.mWkzBuendig, 0);
    EXPECT_EQ(ContKontur->IcoBuendig[0]->Mark(), 1);
    EXPECT_EQ(ContKontur->IcoBuendig[1]->Mark(), 0);
    EXPECT_TRUE(PrjGeaendert());

    // The switch first drops the path's own 0 back to -1, and icon 1 is marked again because the
    // preset 1 shows through.
    Klick(ContKontur->CanvBuendigWkz());
    EXPECT_EQ(p.mWkzBuendig, -1);
    EXPECT_EQ(ContKontur->IcoBuendig[1]->Mark(), 1);
    Klick(ContKontur->CanvBuendigWkz()); // the preset becomes the path's own
    EXPECT_EQ(p.mWkzBuendig, 1);
}

TEST_F(KonturSeite, PerforationWidthMenuAndDepthEntry)
{
    // Answer 3 stores 3 in both the project and the settings, and the caption is the entry after
    // the "-" separator, so the separator sets no value.
    D().MenuAntworten.enqueue(3);
    Klick(ContKontur->CButPerfBreite());
    ASSERT_EQ(D().Menus.size(), 1);
    EXPECT_EQ(D().Menus[0], (QStringList{"50 %", "75 %", "100 %", "-", "0.5 mm", "1.0 mm", "1.5 mm", "2.0 mm"}));
    EXPECT_EQ(Prj().PerforBreite, 3);
    EXPECT_EQ(Einst.PBr, 3);
    EXPECT_EQ(ContKontur->ButPerfBreite->Caption(), "0.5 mm");
    EXPECT_TRUE(EinstGeaendert());
    EXPECT_TRUE(PrjGeaendert());

    // Depth in thousandths of a millimetre: 1.00 mm. A leading sign adds to the current value
    // (1000 + 500 = 1500, 1500 - 250 = 1250), a result below 0 is held at 0, and an entry outside
    // the range leaves 2000 in place.
    Prj().PerforTiefe = 1000;
    struct Fall
    {
        const char *Eingabe;
        int32_t Tiefe;
    } faelle[] = {
        {"+0.5", 1500}, {"-0.25", 1250}, {"-5", 0}, // never below 0
        {"2", 2000},    {"99999999", 2000},          // beyond the range: kept
    };
    for (const Fall &f : faelle) {
        QLineEdit *t = ContKontur->TextPerforTiefe();
        Fokus(t);
        t->clear();
        QTest::keyClicks(t, QString::fromUtf8(f.Eingabe));
        QTest::keyClick(t, Qt::Key_Return);
        EXPECT_EQ(Prj().PerforTiefe, f.Tiefe) << f.Eingabe;
        EXPECT_EQ(t->text(), MmText2(f.Tiefe)) << f.Eingabe;
        // Return commits the entry but leaves the focus in the field.
        EXPECT_TRUE(t->hasFocus());
    }
}

TEST_F(KonturSeite, CornersReportEveryChangeForTheCopyPanel)
{
    ClassPfad &p = *AktPfad;
    ASSERT_TRUE(ContKontur->GrpEcken()->isEnabled());
    // With -1 the tool preset 2000 is in force, and the text shows it in italics. The first canvas
    // click takes 2000 as the path's own value, and the second click returns to -1.
    p.mWkzEckeAbrunden = -1;
    PfadWkz().VorgEckeAbrunden = 2000;
    Klick(ContKontur->CanvEckeAbrunden());
    EXPECT_EQ(p.mWkzEckeAbrunden, 2000);
    EXPECT_FALSE(ContKontur->TextEckeAbrunden()->font().italic());
    Klick(ContKontur->CanvEckeAbrunden());
    EXPECT_EQ(p.mWkzEckeAbrunden, -1);
    EXPECT_TRUE(ContKontur->TextEckeAbrunden()->font().italic());

    Eingeben(ContKontur->TextEckeAbrunden(), "1.5");
    EXPECT_EQ(p.mWkzEckeAbrunden, 1500);
    // A typed sign makes the entry relative: 1500 - 3000 = -1500.
    Tippen(ContKontur->TextEckeAbrunden(), "-");
    QTest::keyClicks(ContKontur->TextEckeAbrunden(), "3");
    FokusLoeschen();
    EXPECT_EQ(p.mWkzEckeAbrunden, 0); // 1.5 - 3 is held at 0, not "preset"
    Eingeben(ContKontur->TextEckeAbrunden(), "0");
    EXPECT_EQ(ContKontur->IcoKontur[0]->IcoNr1, 23);

    // Current value 0 is checked at menu entry 1 and answer 2 stores 1, so each entry sits one
    // above the value it sets.
    p.mWkzEckeInnen = 0;
    D().MenuAntworten.enqueue(2);
    Klick(ContKontur->CButEckeInnen());
    ASSERT_EQ(D().MenuBaeume.size(), 1);
    EXPECT_TRUE(D().MenuBaeume[0][1].Haken);
    EXPECT_EQ(D().MenuBaeume[0][2].Text, "Immer Ein");
    EXPECT_EQ(p.mWkzEckeInnen, 1);
    EXPECT_EQ(ContKontur->ButEckeInnen->Caption(), "Immer Ein ");
    // No answer is queued, yet a report {10, 1, 1} still follows.
    Klick(ContKontur->CButEckeInnen()); // dismissed

    // Code 9 is the corner rounding and 10 the inner corners. Every store is reported, including
    // those where old and new are equal, such as {9, 0, 0}.
    const std::vector<std::array<int32_t, 3>> erwartet = {
        {9, -1, 2000}, {9, 2000, -1}, {9, -1, 1500}, {9, 1500, 0}, {9, 0, 0}, {10, 0, 1}, {10, 1, 1},
    };
    EXPECT_EQ(Berichte, erwartet);
}

// "12.5" is cut to 12, values are bounded to 1..1000, and an empty or negative entry gives 1, so a
// sign here is not relative. The field always shows the stored number afterwards.
TEST_F(KonturSeite, MaxLengthAndDividing)
{
    struct Fall
    {
        const char *Eingabe;
        int32_t MxL;
    } faelle[] = {{"12.5", 12}, {"5000", 1000}, {"", 1}, {"-4", 1}, {"10", 10}};
    for (const Fall &f : faelle) {
        Eingeben(ContKontur->TextMaxLaenge(), QString::fromUtf8(f.Eingabe));
        EXPECT_EQ(Einst.MxL, f.MxL) << f.Eingabe;
        EXPECT_EQ(ContKontur->TextMaxLaenge()->text(), QString::number(f.MxL));
    }
    EXPECT_TRUE(EinstGeaendert());

    // The tool entries list the tools in use; tool 3 divides only its point.
    const size_t vorher = AktPfad->CVec.size();
    // Answer 3 picks the entry tagged with tool 3. Entry 4 is locked and the tool entries follow
    // it. The current path keeps its size and AktFkt returns to 0.
    D().MenuAntworten.enqueue(3);
    Klick(ContKontur->CButLinienTeilen());
    ASSERT_EQ(D().MenuBaeume.size(), 1);
    const auto &menu = D().MenuBaeume[0];
    EXPECT_TRUE(menu[4].Gesperrt);
    EXPECT_TRUE(std::any_of(menu.begin() + 5, menu.end(), [](const MenuEintrag &e) { return e.Tag == 3; }));
    EXPECT_EQ(AktPfad->CVec.size(), vorher);
    EXPECT_EQ(AktFkt, 0);

    PrjGeaendert(false);
    // The first entry's tag stands for the current path, and dividing it adds vectors.
    D().MenuAntworten.enqueue(D().MenuBaeume[0][0].Tag); // the current path
    Klick(ContKontur->CButLinienTeilen());
    EXPECT_GT(AktPfad->CVec.size(), vorher);
    EXPECT_TRUE(PrjGeaendert());
}

// The page is made before the settings are read: what the user stored must
// reach the field, or leaving the field would overwrite it with the default.
TEST(KonturEinstellung, StoredMaxLengthSurvivesStartShowingAndLeavingTheField)
{
    // The window is built without starting, so the settings file can be rewritten before Starten
    // reads it.
    NorluFenster::Vorgaben v;
    v.Starten = false;
    NorluFenster f(v);
    const QString datei = f.ProgOrdner() + "Dat/Einstellungen.dat";
    Dict alt;
    ASSERT_EQ(DatenDateiLesen(datei, "Einstellungen", alt), DateiStatus::Gelesen);
    Dict neu;
    neu.Set("Norlu_Einstellungen", "---"); // the reader keeps no first line
    // Copies every entry and puts MxL = 25 just before the END---- entry, so the value lands
    // inside the block.
    for (const Dict::Eintrag &e : alt.Eintraege()) {
        if (e.Key == "END----")
            neu.Set("MxL", 25);
        neu.Set(e.Key, e.Value);
    }
    ASSERT_TRUE(DictSchreiben(neu, datei));
    f.Starten();
    ASSERT_EQ(Einst.MxL, 25);
    f.Fenster().activateWindow();
    f.MenuKlicken(1);
    KlickAuf(ContBearb->CButBearbMenu(1));
    KlickAuf(ContPfadMenu->CButPfadMenu(1));
    QCoreApplication::processEvents();
    ASSERT_TRUE(ContKontur && ContKontur->isVisible());
    QLineEdit *t = ContKontur->TextMaxLaenge();
    EXPECT_EQ(t->text(), "25");
    // Cleared so that the check at the end shows that entering and leaving the field stored
    // nothing.
    EinstGeaendert(false);
    t->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(t->hasFocus());
    FokusLoeschen();
    QCoreApplication::processEvents();
    EXPECT_EQ(Einst.MxL, 25);
    EXPECT_EQ(t->text(), "25");
    EXPECT_FALSE(EinstGeaendert());
}

// With no current path, each handler returns early: no report, no menu and no change mark.
TEST_F(KonturSeite, WithoutACurrentPathTheHandlersDoNothing)
{
    AktPfad.reset();
    Klick(ContKontur->CIcoBuendig(0));
    Klick(ContKontur->CanvBuendigWkz());
    Klick(ContKontur->CanvEckeAbrunden());
    Klick(ContKontur->CButEckeInnen());
    Eingeben(ContKontur->TextEckeAbrunden(), "3");
    EXPECT_TRUE(Berichte.empty());
    EXPECT_TRUE(D().Menus.isEmpty());
    EXPECT_FALSE(PrjGeaendert());
}
