// The copy page in the real window, opened by the copy buttons of the path
// data and contour pages: its rows, switches, selection mode, settings block
// and the change report that switches the change buttons.

#include "BearbFenster.h"

#include "common/Dict.h"
#include "common/Sprache.h"
#include "drawing/ZeichPanels.h"
#include "model/tools/ClassWkz.h"
#include "panels/edit/Container_Daten.h"
#include "panels/edit/Container_Kontur.h"
#include "panels/edit/Container_Kopieren.h"
#include "storage/DatenDicts.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// Fixture that opens the path data page through path menu entry 0, makes the project's first path
// current, shows its data and clears the settings flag.
class KopierSeite : public BearbFenster
{
protected:
    void SetUp() override
    {
        BearbFenster::SetUp();
        Klick(ContBearb->CButBearbMenu(1));
        Klick(ContPfadMenu->CButPfadMenu(0));
        ASSERT_TRUE(ContDaten);
        ASSERT_TRUE(ContKopieren);
        AktPfad = Prj().ClsPfad[0];
        AktPfad->DatenAnzeigen(true, true);
        EinstGeaendert(false);
    }
    // Clicks a copy button on the data or contour page and requires the copy page to show.
    void Oeffnen(ClassCanvas *knopf)
    {
        Klick(knopf);
        ASSERT_TRUE(ContKopieren->isVisible());
    }
    Container_KopierFeld &Zeile(int32_t i) { return *ContKopieren->ContFeld[static_cast<size_t>(i)]; }
};

} // namespace

TEST_F(KopierSeite, OpensFromTheDataPageAndReturnsThere)
{
    // Rows 0 and 1 are switched on and row 2 is off. Row 0 shows the tool name with code -2, and
    // row 1 carries the path's own depth.
    ContKopieren->KopChk = {1, 1, 0};
    Oeffnen(ContDaten->CButKopieren());
    EXPECT_EQ(ContKopieren->parentWidget(), ContBearb->PageBearb()->widget(6));
    EXPECT_EQ(AktFkt, enFkt::Kopieren);
    EXPECT_EQ(Zeile(0).LabQuelle()->text(), WkzListe[static_cast<size_t>(AktPfad->WkzNr())]->Name());
    EXPECT_FALSE(Zeile(1).LabQuelle()->text().isEmpty());
    // A row that is off shows nothing and no symbol.
    EXPECT_TRUE(Zeile(2).LabQuelle()->text().isEmpty());
    EXPECT_EQ(Zeile(2).WkzQuelleCode(), -2);
    EXPECT_EQ(Zeile(0).WkzQuelleCode(), -2);
    EXPECT_EQ(Zeile(1).WkzQuelleCode(), AktPfad->mWkzTiefe);
    EXPECT_EQ(Zeile(12).mapTo(ContKopieren, QPoint(0, 0)), QPoint(0, 376));
    f->Bildschirmfoto("Bearbeiten_Kopieren");

    // Fertig goes back to the page that opened the copy page: first the data page, then the
    // contour page.
    Klick(ContKopieren->CButFertig());
    EXPECT_FALSE(ContKopieren->isVisible());
    EXPECT_TRUE(ContDaten->isVisible());
    EXPECT_NE(AktFkt, enFkt::Kopieren);

    Klick(ContPfadMenu->CButPfadMenu(1));
    Oeffnen(ContKontur->CButKopieren());
    Klick(ContKopieren->CButFertig());
    EXPECT_TRUE(ContKontur->isVisible());
}

TEST_F(KopierSeite, SwitchFlipsOnReleaseAnywhereAndMarksSettings)
{
    // Row 3 starts at 2, and one click takes it to 3 and empties its label.
    ContKopieren->KopChk = {};
    ContKopieren->KopChk[3] = 2;
    Oeffnen(ContDaten->CButKopieren());
    // Released far outside the button, the switch still flips and marks the settings changed.
    Klick(Zeile(1).CanvBut(), QPoint(300, 300));
    EXPECT_EQ(ContKopieren->KopChk[1], 1);
    EXPECT_FALSE(Zeile(1).LabQuelle()->text().isEmpty());
    EXPECT_TRUE(EinstGeaendert());
    Klick(Zeile(3).CanvBut());
    EXPECT_EQ(ContKopieren->KopChk[3], 3);
    EXPECT_TRUE(Zeile(3).LabQuelle()->text().isEmpty());
    // The tool switch names the window entry.
    EXPECT_EQ(ContKopieren->ZielMsgText[1], "Fenster,dieses Wkz");
    Klick(Zeile(0).CanvBut());
    EXPECT_EQ(ContKopieren->ZielMsgText[1], "Fenster, mit Wkz");
}

TEST_F(KopierSeite, SelectionModeAndAllGroups)
{
    // Answer 1 sets KpT to 1, switches AktFkt to window selection and makes the caption
    // ZielMsgText[1]. A dismissed menu (-1) leaves all three unchanged.
    Einst.KpT = 0;
    Oeffnen(ContDaten->CButKopieren());
    D().MenuAntworten.enqueue(1);
    Klick(ContKopieren->CButAuswahl());
    EXPECT_EQ(Einst.KpT, 1);
    EXPECT_TRUE(EinstGeaendert());
    EXPECT_EQ(AktFkt, enFkt::KopiereFenster);
    EXPECT_EQ(ContKopieren->ButAuswahl->Caption(), ContKopieren->ZielMsgText[1]);
    // Dismissed: nothing changes.
    D().MenuAntworten.enqueue(-1);
    Klick(ContKopieren->CButAuswahl());
    EXPECT_EQ(Einst.KpT, 1);
    EXPECT_EQ(ContKopieren->ButAuswahl->Caption(), ContKopieren->ZielMsgText[1]);

    // The program writing the box stores nothing; the user's click does.
    EinstGeaendert(false);
    // Setting the box from code stores nothing; only the mouse click sets KpG and the settings
    // flag.
    ContKopieren->ChkAlleGruppen()->setChecked(true);
    EXPECT_FALSE(Einst.KpG);
    EXPECT_FALSE(EinstGeaendert());
    ContKopieren->ChkAlleGruppen()->setChecked(false);
    QTest::mouseClick(ContKopieren->ChkAlleGruppen(), Qt::LeftButton);
    EXPECT_TRUE(Einst.KpG);
    EXPECT_TRUE(EinstGeaendert());
    EXPECT_TRUE(UiRuf(ZeichPanels.KopAlleGruppen));
}

TEST_F(KopierSeite, ChangeReportSwitchesBothChangeButtons)
{
    ASSERT_TRUE(ZeichPanels.KopAendern);
    // Differing old and new values enable both pages' change buttons and keep the report number; a
    // report with equal values turns them off.
    UiRuf(ZeichPanels.KopAendern, 9, -1, 2000);
    EXPECT_TRUE(ContDaten->ButAendern->Enabled());
    EXPECT_TRUE(ContKontur->ButAendern->Enabled());
    EXPECT_EQ(ContKopieren->Aenderung.Nr, 9);
    UiRuf(ZeichPanels.KopAendern, 8, 1, 1);
    EXPECT_FALSE(ContDaten->ButAendern->Enabled());
    EXPECT_FALSE(ContKontur->ButAendern->Enabled());

    // A real change made on the data page reaches it.
    UiRuf(ZeichPanels.KopAendern, 1, 0, 5);
    Oeffnen(ContDaten->CButKopieren());
    EXPECT_FALSE(ContDaten->ButAendern->Enabled());
}

TEST_F(KopierSeite, SettingsBlockKeepsKpTKpGAndTheSwitches)
{
    ASSERT_TRUE(EinstBlockKopieren.Erstellen);
    ContKopieren->KopChk = {1, 1, 1};
    Einst.KpT = 0;
    Einst.KpG = true;
    DictEinst.Clear();
    // Writes the block in key order. Kop holds 14 comma-separated switches, so the three set here
    // are followed by zeros.
    EinstBlockKopieren.Erstellen();
    EXPECT_EQ(DictEinst.Keys(), (QStringList{"Kopie_Anf", "Kop", "KpT", "KpG", "Kopie_End"}));
    EXPECT_EQ(DictEinst.Value("Kop"), "1,1,1,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(DictEinst.Value("KpT"), "0");
    EXPECT_EQ(DictEinst.Value("KpG"), "1");

    ContKopieren->KopChk = {};
    DictEinst.Clear();
    // The lowercase key "kop" is still read, and KpG "5" reads as true.
    DictEinst.Set("kop", "1,0,1,0,0,0,0,0,0,0,0,0,0,1");
    DictEinst.Set("KpT", "1");
    DictEinst.Set("KpG", "5");
    EinstBlockKopieren.Auslesen();
    EXPECT_EQ(ContKopieren->KopChk, (KopChkListe{1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Einst.KpT, 1);
    EXPECT_TRUE(Einst.KpG);

    // A file without the block gives the defaults.
    DictEinst.Clear();
    // Missing keys give KpT 0, KpG false and all switches at 0.
    ContKopieren->KopChk = {};
    EinstBlockKopieren.Auslesen();
    EXPECT_EQ(Einst.KpT, 0);
    EXPECT_FALSE(Einst.KpG);
    EXPECT_EQ(ContKopieren->KopChk, KopChkListe{});
}

TEST_F(KopierSeite, CaptionsFollowTheLanguage)
{
    Einst.Spr = 1;
    SprachTexteSetzen();
    f->Fenster().SpracheEinstellen();
    EXPECT_EQ(ContKopieren->LabCap()->text(), "Copying");
    EXPECT_EQ(ContKopieren->ButFertig->Caption(), "Ready");
    EXPECT_EQ(ContKopieren->ChkAlleGruppen()->text(), "On all groups");
    EXPECT_EQ(ContKopieren->ZielMsgText[0], "Click");
    EXPECT_EQ(Zeile(12).Name, "When finish XY");
    EXPECT_EQ(Zeile(1).Name, "Depht");
}

TEST_F(KopierSeite, ChangeButtonOffersTheDepthForTheGroupsPathsOfTheTool)
{
    auto &pf = Prj().ClsPfad;
    ClassPfad &offen = *pf[0], &zu = *pf[1], &punkt = *pf[2];
    // All three paths get the first path's tool. The third keeps -1, so it follows the tool
    // instead of carrying its own depth.
    const int32_t wkz = offen.WkzNr();
    for (ClassPfad *p : {&zu, &punkt})
        p->WkzNr(wkz);
    offen.mWkzTiefe = 6000;
    zu.mWkzTiefe = 5000;
    punkt.mWkzTiefe = -1;
    UiRuf(ZeichPanels.KopAendern, 1, 5000, 6000);
    ASSERT_TRUE(ContDaten->ButAendern->Enabled());

    D().Leeren();
    // Answering no applies nothing, yet the button still turns off. Answering yes through the
    // contour page's button sets 6000 only on the path with its own depth.
    D().MeldungAntworten.enqueue(false);
    Klick(ContDaten->CButAendern());
    ASSERT_EQ(D().Meldungen.size(), 1);
    EXPECT_EQ(D().Meldungen[0].Text, QString::fromUtf8("Daten Ändern : Tiefe\r Von 5.00 nach 6.00\r\r"
                                                       "Datenänderung bei allen Pfaden mit gleichem Werkzeug vornehmen ?"));
    EXPECT_EQ(zu.mWkzTiefe, 5000);
    EXPECT_FALSE(ContDaten->ButAendern->Enabled());

    UiRuf(ZeichPanels.KopAendern, 1, 5000, 6000);
    D().MeldungAntworten.enqueue(true);
    Klick(ContKontur->CButAendern());
    EXPECT_EQ(zu.mWkzTiefe, 6000);
    EXPECT_EQ(punkt.mWkzTiefe, -1);
    EXPECT_FALSE(ContKontur->ButAendern->Enabled());
}

TEST_F(KopierSeite, ChangeQuestionTexts)
{
    struct Fall
    {
        int32_t nr, alt, neu;
        const char *werte;
    };
    const Fall faelle[] = {
        {1, 5000, -1, " Von 5.00 nach 'Wie Wkz'"},
        {6, 100, 120, " Von 100% nach 120%"},
        {8, 0, 1, " Von Auf nach Aussen"},
        {10, 0, 1, " Von Immer Aus nach Immer Ein"},
        {11, -1, 0, " Von 'Wie Wkz' nach "},
        {12, -1, 1, " Von 'Wie Wkz' nach "},
    };
    // Each report number formats its old and new values in its own way in the question; -1 shows
    // the tool preset text.
    for (const Fall &f : faelle) {
        ContKopieren->Aendern(f.nr, f.alt, f.neu);
        const QString t = ContKopieren->AendernFrage();
        EXPECT_TRUE(t.contains(QString::fromUtf8(f.werte))) << qPrintable(t);
    }
}
