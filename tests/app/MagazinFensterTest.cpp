// The magazine in the real main window against the controller simulator over
// a real pseudo-terminal, as a workshop meets it: a tool changed in by hand
// while the magazine was off, the magazine switched on and taught on its page,
// the job run from the milling page, the back button pressed while it runs,
// and the findings as texts and paths change their tools.

#include "app/Container_Menu.h"
#include "app/Norlu.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/Dict.h"
#include "common/Meldung.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschZustand.h"
#include "machine/PositionierSequenzen.h"
#include "machine/SimTestHilfe.h"
#include "machine/run/Container_Fraesen.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "panels/edit/Container_Bearb.h"
#include "panels/edit/Container_Daten.h"
#include "panels/edit/Container_PfadMenu.h"
#include "panels/machine/Container_MaschMagazin.h"
#include "panels/machine/Container_Maschine.h"
#include "panels/milling/Container_FrsAuswahl.h"
#include "panels/milling/Container_FrsMenu.h"
#include "panels/text/Container_Text.h"
#include "panels/text/Container_TextDaten.h"
#include "panels/text/Container_TextWkz.h"
#include "panels/tools/Container_Werkz.h"
#include "storage/DictDatei.h"
#include "support/ControllerSimulator.h"
#include "support/NorluFenster.h"
#include "support/PrintTo.h"
#include "support/Pumpen.h"
#include "support/ScriptDialoge.h"

#include <QLineEdit>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

// A run's pace, and a homing as quick, which the machine page asks for first.
ControllerSimulator::Optionen SimOptionen()
{
    ControllerSimulator::Optionen o = LaufSimOptionen();
    o.ReferenzMs = 50;
    return o;
}

bool MaxWegGemeldet()
{
    for (const QString &z : std::as_const(FehlerListe))
        if (z.contains(ClassWkzWechsler::TxtMaxWegFehlt()))
            return true;
    return false;
}

// The simulator's record of cuts: each feed move with its tool and the place
// where it began, one line each.
std::string SimSchnitte(const ControllerSimulator &sim)
{
    QStringList r;
    for (const ControllerSimulator::Ereignis &e : sim.Ereignisse())
        if (e.Typ == ControllerSimulator::Ereignis::Schnitt)
            r << QString("%1: %2 %3 %4").arg(e.Wkz).arg(e.Pos[0]).arg(e.Pos[1]).arg(e.Pos[2]);
    return r.join('\n').toStdString();
}

class MagazinFenster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!Sim.Starten())
            GTEST_SKIP() << "no pseudo-terminal";
        // The machine as its pages left it: the simulator's port, a spindle
        // of 24,000 1/min started by the run, the magazine still off.
        NorluFenster::Vorgaben v;
        v.Starten = false;
        m_Fenster = std::make_unique<NorluFenster>(v);
        ClassMaschine m(0);
        m.VerfahrWegMax = {600000, 400000, 100000};
        m.DrvNr = 1;
        m.ComName = Sim.PtyPfad();
        m.CMotFrs->DrehzMaxUpm = 24000;
        m.StartFrsMit = 2;
        Dict d;
        d.Set("Norlu_Maschine", "---");
        m.DictErstellen(d);
        d.Set("END----", "---");
        ASSERT_TRUE(DictSchreiben(d, m_Fenster->ProgOrdner() + "Dat/Maschine_1.dat"));
        m_Fenster->Starten();
        // The program connects on its own shortly after its start.
        ASSERT_TRUE(Pumpen([] { return Verbunden; }, 10000));
        Sim.Eingang('1', 1); // lid closed
        Sim.Eingang('3', 0);
        ASSERT_TRUE(Pumpen([] { return MaschEing && MaschEing->Input(1) == 1; }, 2000));
        // The fixture's tools, measured and with their speeds; the engraver
        // with an angle its page accepts.
        for (int32_t t = 1; t <= 3; ++t) {
            WkzListe[size_t(t)]->DrehzUpm = 12000;
            WkzListe[size_t(t)]->mKorrektur = 40000;
        }
        WkzListe[2]->SpitzenWinkel = 30;
    }

    void TearDown() override
    {
        m_Fenster.reset();
        Sim.Stoppen();
    }

    static ScriptDialoge &Skript() { return *ScriptDialoge::Aktiv(); }

    // The machine page's magazine page, the machine enabled and homed.
    void ZurMagazinSeite()
    {
        m_Fenster->MenuKlicken(5);
        ASSERT_TRUE(ContMaschine && ContMaschMagazin);
        KlickAuf(ContMaschine->CButMaschMenu(5));
        KlickAuf(ContMaschine->CButFreigabe(1));
        KlickAuf(ContMaschine->CButRefFahren(4));
        ASSERT_TRUE(ReferenzOk);
        ASSERT_TRUE(ContMaschMagazin->isVisible());
    }

    // The machine driven to the position, which the controller then reports.
    static void Dorthin(int32_t x, int32_t y, int32_t z)
    {
        ASSERT_TRUE(Drv->Pos(x, y, z, 1, false));
        ASSERT_TRUE(MaschWarteBisSteht());
        ASSERT_TRUE(Pumpen([&] { return PosMasch == std::array<int32_t, 3>{x, y, z}; }, 2000));
    }

    // A teach button pressed, its question answered yes.
    static void Lehren(ClassCanvas *knopf)
    {
        Skript().MeldungAntworten.enqueue(true);
        KlickAuf(knopf);
        Skript().MeldungAntworten.clear();
    }

    // Magazine on, three stations 60 mm apart holding tools 1 to 3, the corner
    // station and the approach taught on the magazine page; the farthest X not yet.
    void MagazinAnlegen()
    {
        ASSERT_NO_FATAL_FAILURE(ZurMagazinSeite());
        Container_MaschMagazin &seite = *ContMaschMagazin;
        Skript().MenuAntworten.enqueue(1);
        KlickAuf(seite.CanvButTyp());
        Skript().MenuAntworten.enqueue(3);
        KlickAuf(seite.CButAnzStat());
        seite.TextStatAbstand()->setText("60");
        seite.TextStatAbstand_FocusLost();
        KlickAuf(seite.CBut_Richt(8));
        ClassWkzWechsler &ww = *WkzWechsler;
        ASSERT_EQ(ww.Typ, 1);
        ASSERT_EQ(ww.AnzStationen, 3);
        ASSERT_EQ(ww.StatAbstand, 60000);
        for (int32_t s = 1; s <= 3; ++s)
            ww.WkzEintragen(s, s);
        ASSERT_NO_FATAL_FAILURE(Dorthin(590000, 80000, 40000));
        Lehren(seite.CButPosStatEcke(0));
        ASSERT_NO_FATAL_FAILURE(Dorthin(590000, 80000, 20000));
        Lehren(seite.CButPosAnfahr(0));
    }

    // The farthest X taught: the magazine is complete.
    void MaxWegLehren()
    {
        ASSERT_NO_FATAL_FAILURE(Dorthin(520000, 80000, 20000));
        Lehren(ContMaschMagazin->CButPosMotor(0));
        ASSERT_EQ(WkzWechsler->PosMaxWegXY, 520000);
        MagazinInsSim(Sim, *WkzWechsler);
    }

    // Tool nr taken over on the tool page that the tool button opened; back
    // on the edit page.
    static void WkzUebernehmen(ClassCanvas *wkzKnopf, int32_t nr)
    {
        KlickAuf(wkzKnopf);
        ASSERT_EQ(ContMenu->IndexButMenu(), 4);
        ContWerkz->ListWkz_CellPressed(nr, 1);
        KlickAuf(ContWerkz->CButUebernehmen);
        ASSERT_EQ(ContMenu->IndexButMenu(), 1);
    }

    // The first text given tool nr, from its tool page.
    void TextWkz(int32_t nr)
    {
        m_Fenster->MenuKlicken(1);
        KlickAuf(ContBearb->CButBearbMenu(3));
        KlickAuf(ContText->CButTextMenu(1));
        ASSERT_TRUE(ContTextWkz->isVisible());
        ASSERT_NO_FATAL_FAILURE(WkzUebernehmen(ContTextWkz->CButWkzAuswahl(), nr));
        ASSERT_TRUE(ContTextWkz->isVisible());
        EXPECT_EQ(AktPrj->ClsText[0]->WkzNr(), nr);
    }

    // The current path given tool nr, from its data page.
    static void PfadWkz(int32_t nr)
    {
        KlickAuf(ContBearb->CButBearbMenu(1));
        KlickAuf(ContPfadMenu->CButPfadMenu(0));
        ASSERT_TRUE(ContDaten->isVisible());
        ASSERT_NO_FATAL_FAILURE(WkzUebernehmen(ContDaten->CButWkzAuswahl(), nr));
        EXPECT_EQ(AktPfad->WkzNr(), nr);
    }

    // The whole job started on the milling page, the dialogs answered in turn;
    // waits for its end.
    void AllesFraesen(const QList<bool> &antworten, const std::function<void()> &waehrend = {})
    {
        m_Fenster->MenuKlicken(3);
        ASSERT_NO_FATAL_FAILURE(AllesAufDerSeite(antworten, waehrend));
    }

    // The same from the milling page as it shows, doing waehrend() at every
    // turn the job leaves to the event loop.
    void AllesAufDerSeite(const QList<bool> &antworten, const std::function<void()> &waehrend = {})
    {
        ASSERT_TRUE(ContFrsMenu && ContFrsAuswahl && ContFraesen);
        KlickAuf(ContFrsMenu->CButFrsMenu(2));
        for (bool a : antworten)
            Skript().MeldungAntworten.enqueue(a);
        KlickAuf(ContFrsAuswahl->CButFraesenStart());
        ASSERT_TRUE(Pumpen(
            [&] {
                if (!ContFraesen->LaufAktiv())
                    return true;
                if (waehrend)
                    waehrend();
                return false;
            },
            60000));
        Skript().MeldungAntworten.clear();
    }

    ControllerSimulator Sim{SimOptionen()};
    std::unique_ptr<NorluFenster> m_Fenster;
};

TEST_F(MagazinFenster, AHandToolTakenOutAndATaughtBorderLetTheMagazineJobRun)
{
    // Tool 4 changed in by hand while the magazine is off.
    LetztesWkz = 4;
    // Corner station and approach taught; the farthest X not yet.
    ASSERT_NO_FATAL_FAILURE(MagazinAnlegen());
    Container_MaschMagazin &seite = *ContMaschMagazin;
    ASSERT_EQ(WkzInSpindel(), 4);
    EXPECT_TRUE(MaxWegGemeldet()) << FehlerListe.join('\n').toStdString();
    EXPECT_TRUE(m_Fenster->Fenster().ButFehler->Enabled());
    EXPECT_FALSE(ContMenu->ButMenu[3]->Enabled());

    // Taught: the line, the error button and the milling button follow at once.
    ASSERT_NO_FATAL_FAILURE(MaxWegLehren());
    EXPECT_TRUE(seite.isVisible());
    EXPECT_TRUE(FehlerListe.isEmpty()) << FehlerListe.join('\n').toStdString();
    EXPECT_FALSE(m_Fenster->Fenster().ButFehler->Enabled());
    EXPECT_TRUE(ContMenu->ButMenu[3]->Enabled());

    // Tool 4 has no station: the job asks for it by hand. Cancel ends the run.
    Skript().Meldungen.clear();
    Sim.ProtokollLeeren();
    ASSERT_NO_FATAL_FAILURE(AllesFraesen({false}));
    ASSERT_EQ(Skript().Meldungen.size(), 1);
    EXPECT_TRUE(Skript().Meldungen[0].Text.endsWith("Bitte von Hand entnehmen !"));
    EXPECT_TRUE(SimVerlauf(Sim).isEmpty()) << SimVerlauf(Sim).join(' ').toStdString();
    EXPECT_EQ(WkzInSpindel(), 4);

    // Taken out: the job fetches and cuts with each of its tools.
    Skript().Meldungen.clear();
    Sim.ProtokollLeeren();
    ASSERT_NO_FATAL_FAILURE(AllesFraesen({true}));
    ASSERT_FALSE(Skript().Meldungen.isEmpty());
    EXPECT_TRUE(Skript().Meldungen[0].Text.endsWith("Bitte von Hand entnehmen !"));
    for (const auto &m : Skript().Meldungen.mid(1))
        if (!m.Text.endsWith("abspeichern ?"))
            ADD_FAILURE() << m.Text.toStdString();
    // The job's tool ranges: tool 1, the drill 3, the engraver 2.
    EXPECT_EQ(SimVerlauf(Sim),
              (QStringList{"DeckelAuf 0", "Geholt 1", "SpindelAn 1", "Schnitt 1", "SpindelAus 1", "Abgelegt 1",
                           "Geholt 3", "SpindelAn 3", "Schnitt 3", "SpindelAus 3", "Abgelegt 3", "Geholt 2",
                           "SpindelAn 2", "Schnitt 2", "SpindelAus 2", "Abgelegt 2"}));
    EXPECT_EQ(WkzInSpindel(), 0);
}

// The fixture's text, cut with the engraver 2, given tool 4, which has no
// station, and then tool 1 on the tool page as the text page opens it: the
// groups of tools 2 and 4 go with their last text, so the checks and the
// milling button follow at once, and the job needs tools 1 and 3 alone.
TEST_F(MagazinFenster, ATextRetooledLeavesAJobOfItsNewToolOnly)
{
    ASSERT_NO_FATAL_FAILURE(MagazinAnlegen());
    ASSERT_NO_FATAL_FAILURE(MaxWegLehren());
    ASSERT_TRUE(FehlerListe.isEmpty()) << FehlerListe.join('\n').toStdString();
    ASSERT_EQ(AktPrj->LastText(), 0);
    ASSERT_EQ(AktPrj->ClsText[0]->WkzNr(), 2);
    // The text's tool as a workshop keeps it: a depth of its own.
    WkzListe[1]->VorgTiefe = 2000;

    const auto gruppenWkz = [] {
        QList<int32_t> r;
        for (const auto &g : AktPrj->ClsGrp)
            if (g->IstSpezFkt == 4)
                r << g->WkzNr;
        return r;
    };
    const QString fehlt4 = "Werkzeug 4 nicht im Magazin";

    ASSERT_NO_FATAL_FAILURE(TextWkz(4));
    EXPECT_EQ(gruppenWkz(), QList<int32_t>{4});
    EXPECT_FALSE(WkzListe[2]->Verwendet);
    EXPECT_FALSE(FehlerListe.filter(fehlt4).isEmpty()) << FehlerListe.join('\n').toStdString();
    EXPECT_TRUE(m_Fenster->Fenster().ButFehler->Enabled());
    EXPECT_FALSE(ContMenu->ButMenu[3]->Enabled());

    // On the page the take-over comes back to.
    ASSERT_NO_FATAL_FAILURE(TextWkz(1));
    EXPECT_EQ(gruppenWkz(), QList<int32_t>{1});
    EXPECT_FALSE(WkzListe[4]->Verwendet);
    EXPECT_TRUE(FehlerListe.isEmpty()) << FehlerListe.join('\n').toStdString();
    EXPECT_FALSE(m_Fenster->Fenster().ButFehler->Enabled());
    EXPECT_TRUE(ContMenu->ButMenu[3]->Enabled());

    // The saved file holds no group of the tools the text left.
    KlickAuf(ContBearb->CButBearbMenu(0));
    Dict datei;
    ASSERT_EQ(DatenDateiLaden(m_Fenster->ProjektDatei(), "Projekt", datei), LadeErgebnis::Gelesen);
    for (int32_t g = 0; g <= datei.Int("G_Anz", -1); ++g)
        if (datei.Int("G" + QString::number(g) + "_SpF", 0) == 4) {
            EXPECT_EQ(datei.Int("G" + QString::number(g) + "_WNr", -1), 1) << g;
        }

    Skript().Meldungen.clear();
    Sim.ProtokollLeeren();
    ASSERT_NO_FATAL_FAILURE(AllesFraesen({}));
    for (const auto &m : std::as_const(Skript().Meldungen))
        if (!m.Text.endsWith("abspeichern ?"))
            ADD_FAILURE() << m.Text.toStdString();
    EXPECT_EQ(SimVerlauf(Sim),
              (QStringList{"DeckelAuf 0", "Geholt 1", "SpindelAn 1", "Schnitt 1", "SpindelAus 1", "Abgelegt 1",
                           "Geholt 3", "SpindelAn 3", "Schnitt 3", "SpindelAus 3", "Abgelegt 3", "Geholt 1",
                           "SpindelAn 1", "Schnitt 1", "SpindelAus 1", "Abgelegt 1"}))
        << SimVerlauf(Sim).join(' ').toStdString();
    EXPECT_EQ(WkzInSpindel(), 0);
}

// The back button while a job runs, pressed at every turn the job leaves to
// the event loop and clicked in each tool change's wait for the spindle: it is
// grey and neither way touches the project the job mills. After the job it
// restores again, on the milling page, and the next job cuts every path.
TEST_F(MagazinFenster, TheBackButtonWaitsForTheJobToEnd)
{
    ASSERT_NO_FATAL_FAILURE(MagazinAnlegen());
    ASSERT_NO_FATAL_FAILURE(MaxWegLehren());
    Norlu &n = m_Fenster->Fenster();
    // A tab of the edit menu takes a checkpoint.
    m_Fenster->MenuKlicken(1);
    KlickAuf(ContBearb->CButBearbMenu(1));
    ASSERT_TRUE(n.ButZurueck->Enabled());

    // Two whole jobs: shorter moves.
    ControllerSimulator::Optionen o = SimOptionen();
    o.MaxFahrtMs = 10;
    Sim.SetOptionen(o);

    const auto prj = AktPrj;
    const auto pfade = AktPrj->ClsPfad;
    int32_t hellWaehrendJob = 0;
    int32_t imWechselGeklickt = 0;
    Skript().Meldungen.clear();
    Sim.ProtokollLeeren();
    ASSERT_NO_FATAL_FAILURE(AllesFraesen({}, [&] {
        if (n.ButZurueck->Enabled() || n.CButZurueck()->isEnabled())
            ++hellWaehrendJob;
        if (ContFraesen->FrsModus() == enFrsMod::WkzWechsel) {
            KlickAuf(n.CButZurueck());
            // An error entry's way to the edit page waits too.
            n.FehlerNavigieren("H1 B1,");
            if (++imWechselGeklickt == 1)
                m_Fenster->Bildschirmfoto("ZurueckImWerkzeugwechsel");
        }
        n.CButZurueck_MouseUp();
    }));
    EXPECT_EQ(ContMenu->IndexButMenu(), 3);
    const std::string schnitte = SimSchnitte(Sim);
    EXPECT_EQ(hellWaehrendJob, 0);
    EXPECT_GE(imWechselGeklickt, 1);
    EXPECT_EQ(AktPrj, prj);
    EXPECT_EQ(AktPrj->ClsPfad, pfade);
    for (const auto &m : std::as_const(Skript().Meldungen))
        if (!m.Text.endsWith("abspeichern ?"))
            ADD_FAILURE() << m.Text.toStdString();
    // The lid opens once, for the first job.
    const std::string jederPfad = "Geholt 1 SpindelAn 1 Schnitt 1 SpindelAus 1 Abgelegt 1 "
                              "Geholt 3 SpindelAn 3 Schnitt 3 SpindelAus 3 Abgelegt 3 "
                              "Geholt 2 SpindelAn 2 Schnitt 2 SpindelAus 2 Abgelegt 2";
    EXPECT_EQ(SimVerlauf(Sim).join(' ').toStdString(), "DeckelAuf 0 " + jederPfad);

    // The job over: the checkpoint is there to restore, on the page the job ran from.
    ASSERT_TRUE(n.ButZurueck->Enabled());
    KlickAuf(n.CButZurueck());
    EXPECT_NE(AktPrj, prj);
    EXPECT_EQ(ContMenu->IndexButMenu(), 3);
    EXPECT_EQ(AktPrj->LastPfad(), static_cast<int32_t>(pfade.size()) - 1);

    // The restored project mills as the project before it did.
    Sim.ProtokollLeeren();
    ASSERT_NO_FATAL_FAILURE(AllesAufDerSeite({}));
    EXPECT_EQ(SimVerlauf(Sim).join(' ').toStdString(), jederPfad);
    EXPECT_EQ(SimSchnitte(Sim), schnitte);
}

// Tool 4 has no station. The check line, the error button and the milling
// button follow at once, on the page the action leaves open, when the only
// text of tool 4 is deleted with the button or emptied in its field, and when
// the current path is given tool 4 and then its own tool back on the tool page.
TEST_F(MagazinFenster, TheFindingsFollowADeletedTextAndARetooledPath)
{
    ASSERT_NO_FATAL_FAILURE(MagazinAnlegen());
    ASSERT_NO_FATAL_FAILURE(MaxWegLehren());
    Norlu &n = m_Fenster->Fenster();
    const QString fehlt4 = "Werkzeug 4 nicht im Magazin";
    ASSERT_NO_FATAL_FAILURE(TextWkz(4));
    ASSERT_FALSE(FehlerListe.filter(fehlt4).isEmpty());
    ASSERT_EQ(AktPrj->LastText(), 0);
    ASSERT_TRUE(AktPfad);
    const int32_t eigenes = AktPfad->WkzNr();
    ASSERT_TRUE(eigenes >= 1 && eigenes <= 3) << eigenes;

    struct Fall
    {
        const char *was;
        std::function<void()> tun;
        bool fehlt; // the finding for tool 4
    };
    const Fall faelle[] = {
        {"the only text of tool 4 deleted",
         [&] {
             KlickAuf(ContText->CButTextMenu(0));
             ASSERT_TRUE(ContTextDaten->isVisible());
             Skript().MeldungAntworten.enqueue(true);
             KlickAuf(ContTextDaten->CButLoeschen());
             ASSERT_EQ(AktPrj->LastText(), -1);
         },
         false},
        {"a new text given tool 4",
         [&] {
             KlickAuf(ContText->CButTextMenu(0));
             KlickAuf(ContTextDaten->CButNeu());
             ASSERT_EQ(AktPrj->LastText(), 0);
             ASSERT_NO_FATAL_FAILURE(TextWkz(4));
         },
         true},
        {"the only text of tool 4 emptied in its field",
         [&] {
             KlickAuf(ContText->CButTextMenu(0));
             ContTextDaten->TextTxt()->clear();
             ContTextDaten->TextTxt_FocusLost();
             ASSERT_EQ(AktPrj->LastText(), -1);
         },
         false},
        {"the path given tool 4", [&] { PfadWkz(4); }, true},
        {"the path given its own tool back", [&] { PfadWkz(eigenes); }, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_NO_FATAL_FAILURE(f.tun());
        EXPECT_EQ(ContMenu->IndexButMenu(), 1);
        EXPECT_EQ(!FehlerListe.filter(fehlt4).isEmpty(), f.fehlt) << FehlerListe.join('\n').toStdString();
        EXPECT_EQ(FehlerListe.isEmpty(), !f.fehlt) << FehlerListe.join('\n').toStdString();
        EXPECT_EQ(n.ButFehler->Enabled(), f.fehlt);
        EXPECT_EQ(ContMenu->ButMenu[3]->Enabled(), !f.fehlt);
    }
}

} // namespace
