// The Text page in the real window, reached through Bearbeiten and its Text
// tab: the data page's content filter, new / delete / to group, the entries,
// menus, switches and anchor; the tools page's depths, mill position, sort
// modes and the arrows of the tool order.

#include "panels/edit/BearbFenster.h"

#include "common/ClassStdIcon.h"
#include "common/Sprache.h"
#include "model/text/ClassFont.h"
#include "model/text/ClassText.h"
#include "model/text/FontListe.h"
#include "model/tools/ClassWkz.h"
#include "model/project/AnzSchalter.h"
#include "panels/text/Container_Text.h"
#include "panels/text/Container_TextDaten.h"
#include "panels/text/Container_TextWkz.h"
#include "panels/tools/Container_Werkz.h"
#include "storage/EinstStruct.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

namespace {

// Fixture for the Text page. It runs the window fixture's SetUp first, then opens the Text tab,
// and adds helpers that read and drive the model behind the panels. Lengths in the model are in
// thousandths of a millimetre, so "4" typed as a height gives 4000.
class TextSeite : public BearbFenster
{
protected:
    void SetUp() override
    {
        BearbFenster::SetUp();
        // Edit-menu button 3 shows the Text panel, which sits on page 3 of the edit page stack, as
        // the first test checks.
        Klick(ContBearb->CButBearbMenu(3));
        ASSERT_TRUE(ContText);
        ASSERT_TRUE(ContTextDaten);
        ASSERT_TRUE(ContTextWkz);
        ASSERT_TRUE(ContTextDaten->isVisible());
        // The project starts with exactly one text at index 0. A project with no texts reports -1,
        // as the empty-content test shows.
        ASSERT_EQ(Prj().LastText(), 0);
        // The changed flag is cleared so that a later PrjGeaendert() check sees only what the test
        // itself did.
        PrjGeaendert(false);
    }
    // Dereferences AktText without a check, so it is only usable while a text is current.
    ClassText &T() { return *AktText; }
    // Leaves a field as a click elsewhere does.
    static void Verlassen()
    {
        FokusLoeschen();
        QCoreApplication::processEvents();
    }
    // Most entries are only taken into the model when the field is left, so the value checks that
    // follow rely on Verlassen.
    static void Eingeben(QLineEdit *t, const QString &text)
    {
        Tippen(t, text);
        Verlassen();
    }
    // Button 1 of the text menu switches the stack to the tools page, index 1.
    void WkzSeite() { Klick(ContText->CButTextMenu(1)); }
    // Linear search that returns the first font with that name, or -1 if there is none. The index
    // serves as the scripted answer to the font menu.
    int32_t FontNr(const QString &name) const
    {
        for (size_t i = 0; i < FontListe.size(); ++i)
            if (FontListe[i]->FontName == name)
                return static_cast<int32_t>(i);
        return -1;
    }
    // Gives one string per row of the tool list, the row's tool number, in display order. Equality
    // checks therefore test the order, e.g. {"3", "5", "7"}.
    QStringList Zeilen() const
    {
        QStringList z;
        for (int i = 0; i < ContTextWkz->ListWkz()->count(); ++i)
            z << QString::number(ContTextWkz->ZeilenWkz(i));
        return z;
    }
};

} // namespace

TEST_F(TextSeite, ReachedThroughTheEditMenuWithBothPages)
{
    EXPECT_EQ(ContText->parentWidget(), ContBearb->PageBearb()->widget(3));
    EXPECT_EQ(ContTextDaten->parentWidget(), ContText->PageText()->widget(0));
    EXPECT_EQ(ContText->PageText()->currentIndex(), 0);
    EXPECT_EQ(ContTextDaten->TextTxt()->text(), "Norlu");
    // The height of 10000 is shown with one decimal. The positions 60000 and 70000 are shown with
    // two.
    EXPECT_EQ(ContTextDaten->TextHoehe()->text(), "10.0");
    EXPECT_EQ(ContTextDaten->TextPosX()->text(), "60.00");
    EXPECT_EQ(ContTextDaten->TextPosY()->text(), "70.00");
    EXPECT_EQ(ContTextDaten->ButBreite->Caption(), "100% ");
    EXPECT_EQ(ContTextDaten->ButFont->Caption(), "Standard");
    EXPECT_TRUE(ContTextDaten->TextTxt()->isEnabled());
    // Pins the anchor canvas's top left corner to (54, 381) within the data panel.
    EXPECT_EQ(ContTextDaten->CanvHotSpot()->mapTo(ContTextDaten, QPoint(0, 0)), QPoint(54, 381));
    // A single-stroke font: no fill.
    EXPECT_FALSE(ContTextDaten->Ico[Container_TextDaten::Gefuellt][1]->Enabled());
    EXPECT_FALSE(ContTextDaten->Ico[Container_TextDaten::Fett][0]->Enabled());
    EXPECT_EQ(Anz.TextWahl, -1);
    f->Bildschirmfoto("Bearbeiten_TextDaten");

    WkzSeite();
    EXPECT_EQ(ContText->PageText()->currentIndex(), 1);
    EXPECT_TRUE(ContTextWkz->isVisible());
    EXPECT_EQ(ContText->ButTextMenu[1]->BackgroundColor(), FarbeGewaehlt);
    EXPECT_EQ(ContText->ButTextMenu[0]->BackgroundColor(), FarbeNichtGewaehlt);
    // There is only one row, because the fixture's only text uses tool 2. Its depth of 300 is
    // shown as ".30", with no leading zero.
    EXPECT_EQ(Zeilen(), QStringList{"2"});
    EXPECT_EQ(ContTextWkz->ListWkz()->currentRow(), 0);
    EXPECT_EQ(ContTextWkz->TextTiefe()->text(), ".30");
    // The mill position group stays disabled while the text has the single-stroke standard font.
    EXPECT_FALSE(ContTextWkz->GrpFrsPos()->isEnabled());

    // An outline font opens the fill and the mill position.
    const int32_t umriss = FontNr("Outline");
    ASSERT_GE(umriss, 0);
    Klick(ContText->CButTextMenu(0));
    // The answer has to be queued before the click, because the font menu opens and is answered
    // during the click.
    D().MenuAntworten.enqueue(umriss);
    Klick(ContTextDaten->CButFont());
    EXPECT_EQ(T().FontName(), "Outline");
    EXPECT_TRUE(ContTextDaten->Ico[Container_TextDaten::Gefuellt][1]->Enabled());
    WkzSeite();
    EXPECT_TRUE(ContTextWkz->GrpFrsPos()->isEnabled());
    f->Bildschirmfoto("Bearbeiten_TextWkz");

    // Switching to language 1 takes three steps: choose it, load its texts, then have the window
    // apply them to every caption.
    Einst.Spr = 1;
    SprachTexteSetzen();
    f->Fenster().SpracheEinstellen();
    EXPECT_EQ(ContText->ButTextMenu[1]->Caption(), "Tool/Sort");
    EXPECT_EQ(ContTextDaten->Grp(1)->title(), "Font");
    EXPECT_EQ(ContTextDaten->LabCap(2)->text(), "Distance");
    EXPECT_EQ(ContTextWkz->GrpFrsPos()->title(), "Mill position");
    // A page number from a file that the panel does not have changes nothing.
    ContText->SetIndexButTextMenu(5);
    EXPECT_EQ(ContText->PageText()->currentIndex(), 1);
}

TEST_F(TextSeite, ContentTakesOnlyGlyphsOfTheFont)
{
    QLineEdit *t = ContTextDaten->TextTxt();
    Fokus(t);
    t->end(false);
    // "X" is accepted because it is a glyph of the font.
    QTest::keyClicks(t, "X");
    for (const QString &zeichen : {QString::fromUtf8("€"), QString::fromUtf8("Ω")}) {
        // Above 255: refused.
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, zeichen);
        QCoreApplication::sendEvent(t, &druck);
    }
    EXPECT_EQ(t->text(), "NorluX");
    // Backspace removes the X. Left puts the cursor before "u", so "a" lands between "l" and "u".
    QTest::keyClick(t, Qt::Key_Backspace);
    QTest::keyClick(t, Qt::Key_Left);
    QTest::keyClicks(t, "a");
    EXPECT_EQ(t->text(), "Norlau");
    // Typing alone leaves the model untouched until the entry is taken.
    EXPECT_EQ(T().Txt, "Norlu");
    // Return takes the content and keeps the focus.
    QTest::keyClick(t, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(T().Txt, "Norlau");
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_TRUE(t->hasFocus());
    // Taking the content has produced the text's stroke paths.
    EXPECT_FALSE(T().ClsPfad.empty());

    // Only the case changed: still a change.
    PrjGeaendert(false);
    Eingeben(t, "NORLAU");
    EXPECT_EQ(T().Txt, "NORLAU");
    EXPECT_TRUE(PrjGeaendert());
    // The same content again changes nothing.
    PrjGeaendert(false);
    Eingeben(t, "NORLAU");
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(TextSeite, KeysWithoutAFontAreRefusedButControlKeysPass)
{
    // With the font reset, every printable key is refused and only editing keys still act.
    T().CFont.reset();
    QLineEdit *t = ContTextDaten->TextTxt();
    Fokus(t);
    t->end(false);
    QTest::keyClicks(t, "ab");
    EXPECT_EQ(t->text(), "Norlu");
    QTest::keyClick(t, Qt::Key_Backspace);
    EXPECT_EQ(t->text(), "Norl");
}

TEST_F(TextSeite, EmptyContentDeletesTheTextWithoutAQuestion)
{
    Tippen(ContTextDaten->TextTxt(), "");
    // Backspace on the emptied field, then leaving it, takes an empty content.
    QTest::keyClick(ContTextDaten->TextTxt(), Qt::Key_Backspace);
    Verlassen();
    // No message was shown, so there was no confirmation question.
    EXPECT_TRUE(D().Meldungen.isEmpty());
    EXPECT_EQ(Prj().LastText(), -1);
    // The default text is shown, and only the new-text button stays.
    EXPECT_TRUE(ContTextDaten->TextTxt()->text().isEmpty());
    EXPECT_FALSE(ContTextDaten->TextTxt()->isEnabled());
    EXPECT_FALSE(ContTextDaten->Grp(1)->isEnabled());
    EXPECT_FALSE(ContTextDaten->ButLoeschen->Enabled());
    EXPECT_TRUE(ContTextDaten->ButNeu->Enabled());
    // The tools page's group 3 is disabled as well while there is no text.
    EXPECT_FALSE(ContTextWkz->Grp(3)->isEnabled());

    // The first text of a project goes to its middle.
    Klick(ContTextDaten->CButNeu());
    ASSERT_EQ(Prj().LastText(), 0);
    // The project is 200 x 100 mm, so its middle is (200000 / 2, 100000 / 2) = (100000, 50000).
    EXPECT_EQ(T().Pos, (PosStruct{100000, 50000}));
    EXPECT_TRUE(ContTextDaten->TextTxt()->isEnabled());
    EXPECT_TRUE(ContTextDaten->ButLoeschen->Enabled());
}

// The model text is at (60000, 70000) with a height of 10000. The new one lands at Y 56000, 14000
// below it, with the same X.
TEST_F(TextSeite, NewTextCopiesTheModelOneLineBelow)
{
    T().Kursiv = 1;
    T().Gespiegelt = 1;
    T().FaktBreite = 12;
    T().HotSpot = {-1, 1};
    Klick(ContTextDaten->CButNeu());
    ASSERT_EQ(Prj().LastText(), 1);
    ClassText &neu = T();
    EXPECT_EQ(Prj().ClsText[1].get(), &neu);
    // The new text's content is always "TEXT", whatever the model's content was.
    EXPECT_EQ(neu.Txt, "TEXT");
    EXPECT_EQ(neu.Pos, (PosStruct{60000, 56000}));
    EXPECT_EQ(neu.WkzNr(), 2);
    EXPECT_EQ(neu.mWkzTiefe, 300);
    EXPECT_EQ(neu.Kursiv, 1);
    // Kursiv, FaktBreite and HotSpot are carried over, but Gespiegelt is not.
    EXPECT_EQ(neu.Gespiegelt, 0);
    EXPECT_EQ(neu.FaktBreite, 12);
    EXPECT_EQ(neu.HotSpot, (PosStruct{-1, 1}));
    EXPECT_EQ(neu.GrpNr, Prj().ClsText[0]->GrpNr);
    EXPECT_TRUE(PrjGeaendert());
    // Typing replaces the whole content.
    QLineEdit *t = ContTextDaten->TextTxt();
    // After New the content field has the focus and its text selected, so the keys replace "TEXT".
    EXPECT_TRUE(t->hasFocus());
    QTest::keyClicks(t, "Hi");
    Verlassen();
    EXPECT_EQ(neu.Txt, "Hi");
}

TEST_F(TextSeite, DeleteAndConvertAskFirst)
{
    const std::shared_ptr<ClassText> alt = AktText;
    // A false answer declines the question. The text stays at index 0.
    D().MeldungAntworten.enqueue(false);
    Klick(ContTextDaten->CButLoeschen());
    ASSERT_EQ(D().Meldungen.size(), 1);
    EXPECT_EQ(D().Meldungen[0].Text, QString::fromUtf8("Text Löschen ?"));
    EXPECT_EQ(Prj().LastText(), 0);

    const auto pfade = Prj().ClsPfad.size();
    const size_t striche = alt->ClsPfad.size();
    // The text needs at least one stroke, or the group count check below proves nothing.
    ASSERT_GT(striche, 0u);
    D().MeldungAntworten.enqueue(false);
    // Converting asks first. The first answer declines, and the second accepts and removes the
    // text.
    Klick(ContTextDaten->CButTextUmwandeln());
    EXPECT_EQ(Prj().LastText(), 0);
    D().MeldungAntworten.enqueue(true);
    Klick(ContTextDaten->CButTextUmwandeln());
    EXPECT_EQ(Prj().LastText(), -1);
    // The strokes stay as plain paths of the new group (the text group went with the text).
    int32_t grp = -1;
    for (const auto &g : Prj().ClsGrp)
        if (g && g->GrpName == "Txt_Norlu")
            grp = g->GrpNr;
    ASSERT_GE(grp, 0);
    size_t inGruppe = 0;
    for (const auto &p : Prj().ClsPfad)
        if (p && p->GrpNr == grp)
            ++inGruppe;
    EXPECT_EQ(inGruppe, striche);
    EXPECT_GE(Prj().ClsPfad.size() + 1, pfade + striche);
}

TEST_F(TextSeite, HeightAndPositionEntries)
{
    // The 200 x 100 mm project: the height stops at its larger side.
    struct Fall
    {
        const char *eingabe;
        int32_t soll;
    };
    // The cases chain, each starting from the result of the one before. "+2" on 4000 gives 6000.
    // "-10" on 6000 gives -4000, which is raised to the minimum of 100. "abc", "" and the
    // overflowing number all end at 100, the value the height already had.
    const Fall faelle[] = {
        {"250", 200000}, {"0", 100}, {"4", 4000}, {"+2", 6000}, {"-10", 100},
        {"abc", 100},    {"", 100},  {"99999999999", 100},
    };
    for (const Fall &f : faelle) {
        Eingeben(ContTextDaten->TextHoehe(), f.eingabe);
        EXPECT_EQ(T().Hoehe, f.soll) << f.eingabe;
    }
    // A height of 100 is shown as ".1".
    EXPECT_EQ(ContTextDaten->TextHoehe()->text(), ".1");

    // "+5" on 25000 gives 30000. "-50" on 30000 gives -20000, raised to 0. "250" stops at the 200
    // mm width, and "x" leaves 200000 in place.
    const Fall posX[] = {{"25", 25000}, {"+5", 30000}, {"-50", 0}, {"250", 200000}, {"x", 200000}};
    for (const Fall &f : posX) {
        Eingeben(ContTextDaten->TextPosX(), f.eingabe);
        EXPECT_EQ(T().Pos.X, f.soll) << f.eingabe;
    }
    // Return moves on through the ring; Escape takes the entry and shows the text again.
    Tippen(ContTextDaten->TextPosX(), "20");
    QTest::keyClick(ContTextDaten->TextPosX(), Qt::Key_Return);
    EXPECT_TRUE(ContTextDaten->TextPosY()->hasFocus());
    EXPECT_EQ(T().Pos.X, 20000);
    // Down also moves on through the ring, here from Y to the height.
    QTest::keyClick(ContTextDaten->TextPosY(), Qt::Key_Down);
    EXPECT_TRUE(ContTextDaten->TextHoehe()->hasFocus());
    Tippen(ContTextDaten->TextHoehe(), "7");
    QTest::keyClick(ContTextDaten->TextHoehe(), Qt::Key_Escape);
    EXPECT_EQ(T().Hoehe, 7000);
    EXPECT_EQ(ContTextDaten->TextHoehe()->text(), "7.0");
}

TEST_F(TextSeite, MenusSetWidthSpacingAngle)
{
    // An answer of -1 closes the menu without a choice. Nothing changes and the project is not
    // flagged as changed.
    D().MenuAntworten.enqueue(-1);
    Klick(ContTextDaten->CButAbstand());
    ASSERT_EQ(D().MenuBaeume.size(), 1);
    const auto &menu = D().MenuBaeume[0];
    ASSERT_EQ(menu.size(), 11u);
    // The spacing menu has 11 entries. Tag n stands for n times 10 percent, so FaktAbstand 3 ticks
    // "30%".
    EXPECT_EQ(menu[3].Text, "30%");
    EXPECT_TRUE(menu[3].Haken);
    EXPECT_EQ(T().FaktAbstand, 3);
    EXPECT_FALSE(PrjGeaendert());

    D().MenuAntworten.enqueue(10);
    Klick(ContTextDaten->CButAbstand());
    EXPECT_EQ(T().FaktAbstand, 10);
    // Tag 10 gives "100% ", with a trailing space in the caption.
    EXPECT_EQ(ContTextDaten->ButAbstand->Caption(), "100% ");
    D().MenuAntworten.enqueue(15);
    Klick(ContTextDaten->CButBreite());
    EXPECT_EQ(T().FaktBreite, 15);
    // The width menu also begins with "30%" as its first entry.
    EXPECT_EQ(D().MenuBaeume.back().front().Text, "30%");
    D().MenuAntworten.enqueue(3);
    Klick(ContTextDaten->CButWinkel());
    EXPECT_EQ(T().Winkel, 3);
    // Angle tags are steps of 90 degrees. Tag 3 gives 270°, and entry 2 reads "180 °".
    EXPECT_EQ(ContTextDaten->ButWinkel->Caption(), QString::fromUtf8("270°"));
    EXPECT_EQ(D().MenuBaeume.back()[2].Text, QString::fromUtf8("180 °"));
    // A tag the menu never offered changes nothing.
    D().MenuAntworten.enqueue(99);
    Klick(ContTextDaten->CButWinkel());
    EXPECT_EQ(T().Winkel, 3);
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(TextSeite, StyleSwitchesAndTheFillFollowTheFont)
{
    Klick(ContTextDaten->CIco(Container_TextDaten::Kursiv, 1));
    EXPECT_EQ(T().Kursiv, 1);
    // The two icons of a switch work as a pair: marking "on" unmarks "off".
    EXPECT_EQ(ContTextDaten->Ico[Container_TextDaten::Kursiv][1]->Mark(), 1);
    EXPECT_EQ(ContTextDaten->Ico[Container_TextDaten::Kursiv][0]->Mark(), 0);
    Klick(ContTextDaten->CIco(Container_TextDaten::Gespiegelt, 1));
    EXPECT_EQ(T().Gespiegelt, 1);
    // Bold never switches.
    Klick(ContTextDaten->CIco(Container_TextDaten::Fett, 1));
    EXPECT_EQ(T().Fett, 0);

    // A filled outline text loses its fill when the font has no outlines.
    D().MenuAntworten.enqueue(FontNr("Outline"));
    Klick(ContTextDaten->CButFont());
    // The fill can be switched on only while the outline font makes it enabled.
    Klick(ContTextDaten->CIco(Container_TextDaten::Gefuellt, 1));
    EXPECT_EQ(T().Gefuellt, 1);
    D().MenuAntworten.enqueue(FontNr("Standard"));
    Klick(ContTextDaten->CButFont());
    EXPECT_EQ(T().Gefuellt, 0);
    EXPECT_EQ(ContTextDaten->Ico[Container_TextDaten::Gefuellt][0]->Mark(), 1);
    EXPECT_FALSE(ContTextDaten->Ico[Container_TextDaten::Gefuellt][1]->Enabled());
}

TEST_F(TextSeite, AnchorTakesOnlyAZone)
{
    // Coordinates are in canvas pixels. x = 5 lies in the zone that stands for -1 horizontally,
    // and x = 20 lies between zones.
    ClassCanvas *c = ContTextDaten->CanvHotSpot();
    // A press before any move, or between the zones, keeps the anchor.
    QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, QPoint(5, 30));
    QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, QPoint(5, 30));
    EXPECT_EQ(T().HotSpot, (PosStruct{0, 0}));
    ContTextDaten->CanvHotSpot_MouseMove(20, 30);
    // The press is reported as handled even though it sets nothing.
    EXPECT_TRUE(ContTextDaten->CanvHotSpot_MouseDown());
    EXPECT_EQ(T().HotSpot, (PosStruct{0, 0}));
    EXPECT_FALSE(PrjGeaendert());
    ContTextDaten->CanvHotSpot_MouseMove(5, 30);
    EXPECT_EQ(ContTextDaten->HotspotMaus, (PosStruct{-1, -1}));
    ContTextDaten->CanvHotSpot_MouseDown();
    EXPECT_EQ(T().HotSpot, (PosStruct{-1, -1}));
    // Moving the anchor keeps the text's position.
    EXPECT_EQ(T().Pos, (PosStruct{60000, 70000}));
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(TextSeite, DepthOwnOrTheTools)
{
    WkzSeite();
    QLineEdit *tiefe = ContTextWkz->TextTiefe();
    EXPECT_FALSE(tiefe->font().italic());
    // The switch: back to the tool, then the tool's preset as own value.
    Klick(ContTextWkz->CanvDatTiefe());
    EXPECT_EQ(T().mWkzTiefe, -1);
    EXPECT_TRUE(tiefe->font().italic());
    EXPECT_EQ(tiefe->text(), ".30");
    // Typing the tool's depth keeps following the tool.
    Eingeben(tiefe, "0.3");
    EXPECT_EQ(T().mWkzTiefe, -1);
    // Relative to the shown 300, "+0.5" gives 800, an own value, shown upright.
    Eingeben(tiefe, "+0.5");
    EXPECT_EQ(T().mWkzTiefe, 800);
    EXPECT_FALSE(tiefe->font().italic());
    // Never below 0, and no typed value makes it follow the tool.
    Eingeben(tiefe, "-1.8");
    EXPECT_EQ(T().mWkzTiefe, 0);
    for (const char *schlecht : {"abc", "", "99999999999"}) {
        Eingeben(tiefe, schlecht);
        EXPECT_EQ(T().mWkzTiefe, 0) << schlecht;
    }
    // An own depth of 0 is shown as ".00".
    EXPECT_EQ(tiefe->text(), ".00");
    Klick(ContTextWkz->CanvDatTiefe());
    EXPECT_EQ(T().mWkzTiefe, -1);
    Klick(ContTextWkz->CanvDatTiefe());
    EXPECT_EQ(T().mWkzTiefe, 300);

    QLineEdit *eil = ContTextWkz->TextEiltiefe();
    Eingeben(eil, "2");
    EXPECT_EQ(T().WkzEilTiefe, 2000);
    // -5000 is raised to 0, as the depth is.
    Eingeben(eil, "-5");
    EXPECT_EQ(T().WkzEilTiefe, 0);
    Tippen(eil, "1");
    // Return takes the rapid depth and moves the focus back to the depth field.
    QTest::keyClick(eil, Qt::Key_Return);
    EXPECT_TRUE(tiefe->hasFocus());
    EXPECT_EQ(T().WkzEilTiefe, 1000);
}

TEST_F(TextSeite, OutsideMillsOutsideTheOutline)
{
    D().MenuAntworten.enqueue(FontNr("Outline"));
    Klick(ContTextDaten->CButFont());
    Eingeben(ContTextDaten->TextTxt(), "O");
    WkzSeite();
    // The outer ring of "O": its milling lines beside the outline, on every side.
    auto erster = [this]() -> const ClassPfad & { return *T().ClsPfad.at(0); };
    // Icon 2 sets the mill position to 1, outside, on the text and on its paths. Icon 0 sets it to
    // -1.
    Klick(ContTextWkz->CIcoFrsPos(2));
    EXPECT_EQ(T().WkzFrsPos, 1);
    EXPECT_EQ(ContTextWkz->IcoFrsPos[2]->Mark(), 1);
    EXPECT_EQ(erster().WkzFrsPos, 1);
    EXPECT_LT(erster().CDimFrsPfad.Links, erster().CDimKontur.Links);
    EXPECT_GT(erster().CDimFrsPfad.Rechts, erster().CDimKontur.Rechts);
    EXPECT_GT(erster().CDimFrsPfad.Oben, erster().CDimKontur.Oben);
    Klick(ContTextWkz->CIcoFrsPos(0));
    EXPECT_EQ(T().WkzFrsPos, -1);
    // Inside, the milling box lies within the outline's box on every side checked.
    EXPECT_GT(erster().CDimFrsPfad.Links, erster().CDimKontur.Links);
    EXPECT_LT(erster().CDimFrsPfad.Rechts, erster().CDimKontur.Rechts);
    EXPECT_LT(erster().CDimFrsPfad.Oben, erster().CDimKontur.Oben);
}

TEST_F(TextSeite, ArrowsSwapToolGroupsAndLeavePlainPathsAlone)
{
    // Texts of tools 3, 5 and 7 (rows 3, 5, 7), the fixture's text moved to tool 3.
    for (int32_t wkz : {5, 7}) {
        // Each new text is given its tool in code, and TextGruppeNeu regroups it under that tool.
        Klick(ContTextDaten->CButNeu());
        T().WkzNr(wkz);
        Prj().TextGruppeNeu(T());
    }
    Prj().ClsText[0]->WkzNr(3);
    // The tool list is rebuilt only by NeuBerechnen, after the changes made in code.
    ContText->NeuBerechnen();
    WkzSeite();
    ASSERT_EQ(Zeilen(), (QStringList{"3", "5", "7"}));
    // The tools of the plain paths are saved here, to show that the arrows leave them alone.
    std::vector<int32_t> pfadWkz;
    for (const auto &p : Prj().ClsPfad)
        pfadWkz.push_back(p ? p->WkzNr() : -1);

    ContTextWkz->ListWkzMarkieren(5);
    EXPECT_EQ(ContTextWkz->ListWkz()->currentRow(), 1);
    Klick(ContTextWkz->CanvAb());
    EXPECT_EQ(Zeilen(), (QStringList{"3", "7", "5"}));
    // T() is still the text made last, the one with tool 7. Marking a row in code did not change
    // it, and its row now sits where the marked row was.
    EXPECT_EQ(T().WkzNr(), 7);
    EXPECT_EQ(ContTextWkz->ListWkz()->currentRow(), 1);
    // After the swap the texts are numbered 0 to LastText in order.
    for (int32_t i = 0; i <= Prj().LastText(); ++i)
        EXPECT_EQ(Prj().ClsText[static_cast<size_t>(i)]->TextNr(), i);
    std::vector<int32_t> nachher;
    for (const auto &p : Prj().ClsPfad)
        nachher.push_back(p ? p->WkzNr() : -1);
    EXPECT_EQ(nachher, pfadWkz);
    // The last row has no down arrow; up on row 1 moves the two back.
    ContTextWkz->ListWkzMarkieren(5);
    // After the swap tool 5 is the last row, so its down arrow is disabled.
    EXPECT_FALSE(ContTextWkz->CanvAb()->isEnabled());
    ContTextWkz->ListWkzMarkieren(7);
    Klick(ContTextWkz->CanvAuf());
    EXPECT_EQ(Zeilen(), (QStringList{"7", "3", "5"}));
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(TextSeite, ChoosingAToolRowMakesItsLastTextCurrent)
{
    for (const char *name : {"A", "B"}) {
        Klick(ContTextDaten->CButNeu());
        // The new text's content field is left before its Txt is set in code.
        Verlassen();
        T().Txt = name;
        T().WkzNr(1);
        Prj().TextGruppeNeu(T());
    }
    ContText->NeuBerechnen();
    WkzSeite();
    // The fixture's tool-2 text comes first, then the row for tool 1.
    ASSERT_EQ(Zeilen(), (QStringList{"2", "1"}));
    // A selection by code never acts as a click.
    AktText = Prj().ClsText[0];
    ContTextWkz->ListWkzMarkieren(1);
    EXPECT_EQ(AktText, Prj().ClsText[0]);
    ContTextWkz->ListWkzMarkieren(2);
    QListWidget *l = ContTextWkz->ListWkz();
    const QRect zeile = l->visualItemRect(l->item(1));
    // A real click on row 1, tool 1, makes "B", the later text of that tool, current and shows it
    // in the field.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, zeile.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(AktText->Txt, "B");
    EXPECT_EQ(ContTextDaten->TextTxt()->text(), "B");
}

TEST_F(TextSeite, SortModesEndInTheTextFunction)
{
    WkzSeite();
    // Each sort icon starts its own text function, and Anz.TextSort is on while a sort mode runs.
    Klick(ContTextWkz->CIcoSort(0));
    EXPECT_EQ(AktFkt, enFkt::TextSortVor);
    EXPECT_TRUE(Anz.TextSort);
    Klick(ContTextWkz->CIcoSort(6));
    EXPECT_EQ(AktFkt, enFkt::TextSortBeliebig);
    EXPECT_EQ(ContTextWkz->IcoSort[6]->Mark(), 1);
    EXPECT_EQ(ContTextWkz->IcoSort[0]->Mark(), 0);
    // Clicking the marked icon again ends the mode. The function goes back to Text and
    // LetztButSort returns to -1.
    Klick(ContTextWkz->CIcoSort(6));
    EXPECT_EQ(AktFkt, enFkt::Text);
    EXPECT_FALSE(Anz.TextSort);
    EXPECT_EQ(ContTextWkz->LetztButSort, -1);
    // A mode put down from elsewhere ends it too.
    Klick(ContTextWkz->CIcoSort(2));
    EXPECT_EQ(AktFkt, enFkt::TextSortAnfang);
    // Giving the focus to a field on the page ends a running sort mode as well.
    Fokus(ContTextWkz->TextTiefe());
    EXPECT_EQ(AktFkt, enFkt::Text);
    EXPECT_EQ(ContTextWkz->LetztButSort, -1);
}

TEST_F(TextSeite, ToolButtonHandsOverToTheToolPageAndBack)
{
    ASSERT_TRUE(ContWerkz);
    Klick(ContTextDaten->CButNeu());
    Verlassen();
    // After New, ClsText[0] is the fixture's text and is no longer current.
    const std::shared_ptr<ClassText> anderer = Prj().ClsText[0];
    WkzSeite();
    // The tool button opens the tool panel for choosing. Taking over tool 1 returns to the text
    // tools page.
    Klick(ContTextWkz->CButWkzAuswahl());
    EXPECT_TRUE(ContWerkz->isVisible());
    ContWerkz->WkzAuswahl(1);
    Klick(ContWerkz->CButUebernehmen);
    // Only the current text takes the tool; the page comes back on the tools tab.
    EXPECT_EQ(T().WkzNr(), 1);
    EXPECT_EQ(anderer->WkzNr(), 2);
    EXPECT_TRUE(ContTextWkz->isVisible());
    EXPECT_EQ(ContText->PageText()->currentIndex(), 1);
    EXPECT_EQ(Zeilen(), (QStringList{"2", "1"}));
    // Row 1 is tool 1, the current text's new tool, and it is marked.
    EXPECT_EQ(ContTextWkz->ListWkz()->currentRow(), 1);
    EXPECT_EQ(ContTextWkz->ButWkzAuswahl->Caption(), WkzAusListe(1)->Name());
    EXPECT_EQ(AktFkt, enFkt::Text);
}
