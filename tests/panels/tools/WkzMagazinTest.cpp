// The magazine page: its rows, what a station click does to the records, the
// choice of a station's tool, and the lid buttons by the lid inputs.

#include "WerkzFixture.h"

#include "machine/MaschZustand.h"
#include "model/tools/ClassEing.h"
#include "model/tools/WwPanels.h"

#include <QGroupBox>

namespace {

class MagazinTest : public WerkzTest
{
protected:
    void SetUp() override
    {
        WerkzTest::SetUp();
        TestMagazin(*WkzWechsler);
        M().InitListe();
        WkzWechsler->DatenAnzeigen();
        WwPanels.TesteProjekt = [this] { ++geprueft; };
    }
    int geprueft = 0;
};

} // namespace

TEST_F(MagazinTest, RowsForTheStationCount)
{
    struct Fall
    {
        int32_t stationen, hoehe, deckelY;
    } faelle[] = {{12, 315, 365}, {3, 99, 149}, {0, 27, 77}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.stationen);
        WkzWechsler->StationenSetzen(f.stationen);
        M().InitListe();
        EXPECT_EQ(M().ListStatDat->ZeilenAnzahl(), f.stationen + 1);
        EXPECT_EQ(M().ListStatBut->ZeilenAnzahl(), f.stationen + 1);
        EXPECT_EQ(M().ListStatDat->height(), f.hoehe);
        EXPECT_EQ(M().ListStatBut->height(), f.hoehe);
        EXPECT_EQ(M().GrpDeckel->y(), f.deckelY);
        EXPECT_EQ(M().ListStatDat->Zelle(0, 2), "WkzTyp"); // the titles come back
    }
    EXPECT_EQ(W().ButWkzKorMachen->MenuStyle(), 1);
    WkzWechsler->Typ = 0;
    M().InitListe();
    EXPECT_EQ(W().ButWkzKorMachen->MenuStyle(), 0);
}

TEST_F(MagazinTest, StationRows)
{
    Wkz(3).WkzTyp(1);
    Wkz(3).Radius = 3000;
    WkzWechsler->WkzEintragen(2, 3);
    EXPECT_EQ(M().ListStatDat->Zelle(2, 0), "3");
    EXPECT_EQ(M().ListStatDat->Zelle(2, 1), " 3 Frs 6.00");
    EXPECT_EQ(M().ListStatDat->Zelle(2, 2), QString::fromUtf8("Fräser"));
    EXPECT_EQ(M().ListStatDat->Zelle(2, 3), "6.00");
    EXPECT_EQ(M().ListStatBut->Zelle(2, 0), "2");
    // A station whose kind is 0 shows nothing, whatever number it holds.
    WkzWechsler->Station[1]->WkzTyp = 0;
    M().DatenAnzeigen();
    EXPECT_EQ(M().ListStatDat->Zelle(1, 0), "");
    EXPECT_EQ(M().ListStatDat->Zelle(1, 1), "");
}

TEST_F(MagazinTest, LoadAndUnloadCells)
{
    WkzWechsler->WkzEntfernen(3);
    W().WkzAuswahl(5);
    EXPECT_EQ(WkzWechsler->Status[3].Laden, 1);
    EXPECT_EQ(WkzWechsler->Status[1].Laden, 2);

    M().ListStatBut_CellPressed(3, 1);
    EXPECT_EQ(WkzWechsler->Station[3]->WkzNr, 5);
    EXPECT_EQ(WkzWechsler->Status[3].Laden, 2);
    EXPECT_EQ(WkzWechsler->Status[3].Motor, 2);
    EXPECT_EQ(M().ListStatDat->Zelle(3, 0), "5");

    M().ListStatBut_CellPressed(3, 1);
    EXPECT_EQ(WkzWechsler->Station[3]->WkzNr, 0);
    EXPECT_EQ(WkzWechsler->Status[3].Laden, 1);

    // The tool in the spindle cannot be taken out of its station.
    WkzWechsler->WkzImMotor = 1;
    WkzWechsler->MagazinTesten();
    EXPECT_EQ(WkzWechsler->Status[1].Laden, 0);
    EXPECT_EQ(WkzWechsler->Status[1].Motor, 1);
    M().ListStatBut_CellPressed(1, 1);
    EXPECT_EQ(WkzWechsler->Station[1]->WkzNr, 1);
}

TEST_F(MagazinTest, ClicksOutsideTheActionCells)
{
    geprueft = 0;
    M().ListStatBut_CellPressed(0, 1); // the title row: nothing at all
    EXPECT_EQ(geprueft, 0);
    M().ListStatBut_CellPressed(1, 0); // the station number: the marks again
    EXPECT_EQ(geprueft, 1);
    // The spindle cell without a homed machine changes no tool.
    M().ListStatBut_CellPressed(2, 2);
    EXPECT_EQ(WkzWechsler->WkzImMotor, 0);
    EXPECT_EQ(geprueft, 2);
    EXPECT_TRUE(M().ListStatDat->isEnabled());
}

TEST_F(MagazinTest, ChoosingAStationChoosesItsTool)
{
    W().WkzAuswahl(5);
    EXPECT_EQ(M().AktStation(), -1);
    M().ListStatDat->selectRow(2);
    EXPECT_EQ(WkzWahl->WkzNr, 2);
    EXPECT_EQ(M().AktStation(), 2);
    EXPECT_EQ(WkzWechsler->AktWkz(), 2);

    // A station whose data no longer match its tool: the number is chosen, the station not.
    Wkz(3).Radius = 4444;
    WkzWechsler->MagazinTesten();
    EXPECT_EQ(WkzWechsler->Status[3].Abweichung, 1);
    M().ListStatDat->selectRow(3);
    EXPECT_EQ(WkzWahl->WkzNr, 3);
    EXPECT_EQ(M().AktStation(), -1);

    // An empty station keeps the chosen tool and its station.
    WkzWechsler->WkzEntfernen(2);
    W().WkzAuswahl(1);
    M().ListStatDat->selectRow(2);
    EXPECT_EQ(WkzWahl->WkzNr, 1);
    EXPECT_EQ(M().AktStation(), 1);
}

TEST_F(MagazinTest, ListsLockedTogether)
{
    M().ListenEnable(false);
    EXPECT_FALSE(M().ListStatDat->isEnabled());
    EXPECT_FALSE(M().ListStatBut->isEnabled());
    EXPECT_FALSE(W().ListWkz->isEnabled());
    M().ListenEnable(true);
    EXPECT_TRUE(W().ListWkz->isEnabled());
}

TEST_F(MagazinTest, LidButtonsByTheInputs)
{
    MaschEing = std::make_shared<ClassEing>();
    struct Fall
    {
        bool verbunden;
        int32_t zu, auf;
        bool schliessen, oeffnen;
    } faelle[] = {
        {true, 1, 0, false, true},  // closed
        {true, 0, 1, true, false},  // open
        {true, 0, 0, true, true},   // half-way
        {true, 1, 1, false, false}, // both inputs at once
        {false, 0, 0, false, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.verbunden << f.zu << f.auf);
        Verbunden = f.verbunden;
        MaschEing->Input(1, f.zu);
        MaschEing->Input(2, f.auf);
        M().ButDeckel[0]->SetBackgroundColor(0x40E0D0);
        M().DeckelBut();
        EXPECT_EQ(M().ButDeckel[0]->Enabled(), f.schliessen);
        EXPECT_EQ(M().ButDeckel[1]->Enabled(), f.oeffnen);
        EXPECT_EQ(M().CButDeckel[1]->isEnabled(), f.oeffnen);
        EXPECT_EQ(M().ButDeckel[0]->BackgroundColor(), 0xE0E0E0u);
    }
}

TEST_F(MagazinTest, LidButtonsStartDisabled)
{
    Container_WkzMagazin frisch;
    EXPECT_FALSE(frisch.ButDeckel[0]->Enabled());
    EXPECT_FALSE(frisch.ButDeckel[1]->Enabled());
}

TEST_F(MagazinTest, TextsInBothLanguages)
{
    Einst.Spr = 1;
    SprachTexteSetzen();
    M().SpracheEinstellen();
    EXPECT_EQ(M().GrpDeckel->title(), "Tool magazine lid");
    EXPECT_EQ(M().ButDeckel[0]->Caption(), "Close");
    EXPECT_EQ(M().ButDeckel[1]->Caption(), "Open");
    EXPECT_EQ(M().ListStatHeader->KopfText(0), "Magazine");
    EXPECT_EQ(M().ListStatBut->Zelle(0, 1), "Load.");
    EXPECT_EQ(M().ListStatBut->Zelle(0, 2), "Motor");
    EXPECT_EQ(M().ListStatDat->Zelle(0, 0), "No");
    EXPECT_EQ(M().ListStatDat->Zelle(0, 3), "Dia");
    Einst.Spr = 0;
    SprachTexteSetzen();
    M().SpracheEinstellen();
    EXPECT_EQ(M().ButDeckel[0]->Caption(), QString::fromUtf8("Schließen"));
    EXPECT_EQ(M().ListStatHeader->KopfText(1), "Werkzeug");
}

TEST_F(MagazinTest, ActionCellsAsPainted)
{
    WkzWechsler->WkzEntfernen(3);
    W().WkzAuswahl(5);
    W().SetIndexButWkzMenu(1);
    const QImage b = M().ListStatBut->viewport()->grab().toImage();
    auto zelle = [&](int32_t zeile, int32_t spalte) {
        return b.copy(M().ListStatBut->visualRect(M().ListStatBut->model()->index(zeile, spalte)));
    };
    auto hat = [](const QImage &bild, uint32_t farbe) {
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if ((bild.pixel(x, y) & 0xFFFFFF) == farbe)
                    return true;
        return false;
    };
    EXPECT_TRUE(hat(zelle(1, 1), 0xF81818));  // the red X of an occupied station
    EXPECT_TRUE(hat(zelle(3, 1), 0x009900));  // the green arrow of an empty one
    EXPECT_TRUE(hat(zelle(1, 2), 0x808080));  // a grey arrow: the machine is not homed
    EXPECT_FALSE(hat(zelle(3, 2), 0x808080)); // an empty station has no spindle action
}
