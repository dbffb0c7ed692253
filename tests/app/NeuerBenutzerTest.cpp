// A new user's whole way in the real main window, by its controls: first
// start on an empty program folder, a new project, a drawing imported, a
// cutter assigned, the controller simulator (the program the README names)
// chosen from the port menu, connected, enabled and homed, a zero point
// taught, the job milled to the end, and the project back after a restart.
// The pages of the run are written to build/tests/screens.

#include "support/NorluFenster.h"

#include "app/Container_Menu.h"
#include "common/ClassCanvas.h"
#include "common/ClassListe.h"
#include "common/ClassSlider.h"
#include "common/ClassStdButton.h"
#include "common/Meldung.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschStatus.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/run/Container_Fraesen.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "panels/edit/Container_Bearb.h"
#include "panels/edit/Container_Import.h"
#include "panels/edit/Container_Projekt.h"
#include "panels/files/Container_Datei.h"
#include "panels/machine/Container_MasDat.h"
#include "panels/machine/Container_MaschFrsMot.h"
#include "panels/machine/Container_MaschWahl.h"
#include "panels/machine/Container_Maschine.h"
#include "panels/machine/Container_TeachIn.h"
#include "panels/milling/Container_FrsAuswahl.h"
#include "panels/milling/Container_FrsMenu.h"
#include "panels/milling/Container_FrsNullp.h"
#include "panels/milling/Container_FrsWkz.h"
#include "panels/tools/Container_WkzDaten.h"
#include "panels/tools/Container_Werkz.h"
#include "storage/Geaendert.h"
#include "storage/PrjDatei.h"
#include "support/Pumpen.h"
#include "support/ScriptDialoge.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The simulator program, started as the README says; it prints the device
// name it announced first, then every line it receives behind "> ".
class SimulatorProgramm
{
public:
    bool Starten()
    {
        mProzess.setProgram(QStringLiteral(NORLU_SIMULATOR_PROGRAMM));
        mProzess.start();
        if (!mProzess.waitForStarted(5000))
            return false;
        while (!mAusgabe.contains('\n')) {
            if (!mProzess.waitForReadyRead(5000))
                return false;
            mAusgabe += mProzess.readAllStandardOutput();
        }
        return !Geraet().isEmpty();
    }
    ~SimulatorProgramm()
    {
        mProzess.terminate();
        if (!mProzess.waitForFinished(3000))
            mProzess.kill();
        mProzess.waitForFinished(3000);
    }
    // The name it announced to the port menu: "ttyNorluSim0 -> /dev/pts/3".
    QString Geraet() const
    {
        const QString zeile = QString::fromLocal8Bit(mAusgabe.left(mAusgabe.indexOf('\n')));
        return zeile.contains(" -> ") ? zeile.section(" -> ", 0, 0).trimmed() : QString();
    }
    // The command lines received so far, in order.
    QStringList Empfangen()
    {
        mAusgabe += mProzess.readAllStandardOutput();
        QStringList z;
        for (const QByteArray &zeile : mAusgabe.split('\n'))
            if (zeile.startsWith("> "))
                z << QString::fromLatin1(zeile.mid(2)).trimmed();
        return z;
    }

private:
    QProcess mProzess;
    QByteArray mAusgabe;
};

void ZelleKlicken(QTableWidget *l, int zeile, int spalte)
{
    const QRect r = l->visualRect(l->model()->index(zeile, spalte));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QCoreApplication::processEvents();
}

// Types into a field and leaves it with Return, as a user does.
void Eintippen(QLineEdit *t, const QString &text)
{
    t->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    t->selectAll();
    QTest::keyClicks(t, text);
    QTest::keyClick(t, Qt::Key_Return);
    FokusLoeschen();
    QCoreApplication::processEvents();
}

void Klick(ClassCanvas *c)
{
    ASSERT_NE(c, nullptr);
    KlickAuf(c);
    QCoreApplication::processEvents();
}

// The last line of a kind the controller got ("" when none).
QString Letzte(const QStringList &zeilen, const QString &praefix)
{
    for (qsizetype i = zeilen.size() - 1; i >= 0; --i)
        if (zeilen[i].startsWith(praefix))
            return zeilen[i];
    return {};
}

} // namespace

TEST(NeuerBenutzer, FromTheFirstStartToAFinishedJobOnTheSimulatorAndBack)
{
    SimulatorProgramm sim;
    ASSERT_TRUE(sim.Starten()) << "the simulator did not start: " << NORLU_SIMULATOR_PROGRAMM;

    NorluFenster::Vorgaben v;
    v.MitEinstellungen = false;
    v.MitProjekt = false;
    NorluFenster f(v);
    Norlu &n = f.Fenster();
    ScriptDialoge &s = *ScriptDialoge::Aktiv();
    auto seite = [&n] { return n.PageMenu()->currentIndex(); };

    // First start: the delayed connection attempt finds no driver and frees the menu.
    ASSERT_TRUE(Pumpen([] { return ContMenu->ButMenu[0]->Enabled(); }, 4000));

    // A new project on the file page.
    s.SpeichernAntworten << f.PrjOrdner() + "Erstes.Norlu";
    Klick(ContDatei->CButPrjNeu());
    ASSERT_EQ(PrjNameGewaehlt(), "Erstes");

    // The drawing through the file page's import and its dialog.
    const QString zeichnung = QStringLiteral(NORLU_TEST_DATA_DIR) + "/Schild.dxf";
    s.DateiAntworten.enqueue({zeichnung});
    Klick(ContDatei->CButImportieren());
    ASSERT_EQ(PrjNameGewaehlt(), "Schild");
    ASSERT_TRUE(AktPrj);
    ASSERT_GE(AktPrj->LastPfad(), 0);

    // Its colour gets a cutter: the tool cell opens the tool page as the picker.
    f.MenuKlicken(1);
    ASSERT_TRUE(ContImport->isVisible());
    ASSERT_EQ(ContImport->ListImpFarbe->rowCount(), 1);
    ZelleKlicken(ContImport->ListImpFarbe, 0, 1);
    ASSERT_EQ(seite(), 4);
    ZelleKlicken(ContWerkz->ListWkz, 1, 1);
    ASSERT_TRUE(WkzWahl);
    ASSERT_EQ(WkzWahl->WkzNr, 1);
    s.MenuAntworten.enqueue(1); // "Fräser"
    Klick(ContWkzDaten->CButWkzTyp);
    Eintippen(ContWkzDaten->TextDatDurchm, "3");
    Eintippen(ContWkzDaten->TextVorgTiefe, "2");
    Eintippen(ContWkzDaten->TextDatVorschXY, "10");
    EXPECT_EQ(WkzListe[1]->WkzTyp(), 1);
    EXPECT_EQ(WkzListe[1]->Radius, 1500);
    Klick(ContWerkz->CButUebernehmen);
    ASSERT_EQ(seite(), 1);
    Klick(ContImport->CButUebernehmen);
    for (const auto &p : AktPrj->ClsPfad)
        EXPECT_EQ(p->WkzNr(), 1);
    // The material is 10 mm thick.
    Klick(ContBearb->CButBearbMenu(0));
    ASSERT_TRUE(ContProjekt->isVisible());
    Eintippen(ContProjekt->TextPrjGroesse(2), "10");
    EXPECT_EQ(AktPrj->GroesseZ, 10000);

    // The machine: driver, the simulator from the port menu, connect.
    f.MenuKlicken(5);
    ASSERT_EQ(seite(), 5);
    Klick(ContMaschine->CIcoRiegel()); // open the configuration lock
    Klick(ContMaschine->CButMaschMenu(3)); // the spindle: its top speed
    Eintippen(ContMaschFrsMot->TextDrehzMaxUpm(), "24000");
    EXPECT_EQ(AktMasch->CMotFrs->DrehzMaxUpm, 24000);
    Klick(ContMaschine->CButMaschMenu(4));
    s.MenuAntworten.enqueue(1); // "Norlu-Drive"
    Klick(ContMaschWahl->CButTreiberWahl());
    ASSERT_EQ(AktMasch->DrvNr, 1);
    ASSERT_TRUE(Drv);
    Klick(ContMaschine->CButMaschMenu(0));
    AktMasch->ComErmitteln();
    const qsizetype port = AktMasch->ComListe.indexOf(sim.Geraet());
    ASSERT_GE(port, 0) << "the port menu does not offer " << qPrintable(sim.Geraet()) << ": "
                       << qPrintable(AktMasch->ComListe.join(", "));
    s.MenuAntworten.enqueue(static_cast<int>(port));
    Klick(ContMasDat->CButComWahl());
    ASSERT_TRUE(Verbunden);
    EXPECT_TRUE(n.ButMaschOk->Enabled());
    Klick(n.CButMaschOk()); // "Connect" once more, as a user checking the line
    ASSERT_TRUE(Verbunden);

    // The cutter's speed, now that the spindle has a range.
    f.MenuKlicken(4);
    ZelleKlicken(ContWerkz->ListWkz, 1, 1);
    // The speed slider: the pointer onto the knob, then dragged to the middle.
    ASSERT_TRUE(ContWkzDaten);
    ClassCanvas *schieber = ContWkzDaten->CSliderDrehz;
    const int knopf = ContWkzDaten->SlideDrehz->KnopfPix();
    const int mitte = (ContWkzDaten->SlideDrehz->MinPix + ContWkzDaten->SlideDrehz->MaxPix) / 2;
    QTest::mouseMove(schieber, QPoint(12, knopf));
    QTest::mousePress(schieber, Qt::LeftButton, Qt::NoModifier, QPoint(12, knopf));
    QTest::mouseMove(schieber, QPoint(12, mitte));
    QTest::mouseRelease(schieber, Qt::LeftButton, Qt::NoModifier, QPoint(12, mitte));
    EXPECT_EQ(WkzListe[1]->DrehzUpm, 12000);
    EXPECT_EQ(WkzListe[1]->GetDrehzProz(), 50);
    f.MenuKlicken(5);

    // Enable and home.
    Klick(ContMaschine->CButFreigabe(1));
    ASSERT_TRUE(Freigabe);
    Klick(ContMaschine->CButRefFahren(4));
    ASSERT_TRUE(ReferenzOk);
    f.Bildschirmfoto("NeuerBenutzer_Maschine");

    // Milling: teach the zero point 5 mm right and 5 mm up of where the machine stands.
    ASSERT_TRUE(ContMenu->ButMenu[3]->Enabled()) << qPrintable(FehlerListe.join(" | "));
    f.MenuKlicken(3);
    ASSERT_EQ(seite(), 3);
    Klick(ContFrsMenu->CButFrsMenu(1));
    ASSERT_EQ(ContFraesen->FrsModus(), enFrsMod::Nullpunkt);
    ASSERT_TRUE(ContTeachIn);
    const auto vorher = AktPrj->MatPos;
    for (const int32_t richtung : {1, 3}) { // X+, Y+
        Klick(ContTeachIn->CanvTeachPos(richtung));
        ASSERT_TRUE(Pumpen([] { return MaschStatus() == MaschStatusRuht; }, 5000));
    }
    Klick(ContFrsNullp->CButNullpPosOk());
    EXPECT_NE(AktPrj->MatPos, vorher);
    const auto nullpunkt = AktPrj->MatPos;

    // "Mill all", through the tool step, to the end.
    int32_t balkenMax = 0, balkenWert = -1;
    const auto balkenInit = MaschUI.BalkenInit;
    const auto balkenValue = MaschUI.BalkenValue;
    MaschUI.BalkenInit = [&](int32_t m) {
        if (m >= 0)
            balkenMax = m;
        balkenInit(m);
    };
    MaschUI.BalkenValue = [&](int32_t w) {
        balkenWert = w;
        balkenValue(w);
    };
    Klick(ContFrsMenu->CButFrsMenu(2));
    ASSERT_TRUE(ContFrsAuswahl->ButFraesenStart->Enabled());
    Klick(ContFrsAuswahl->CButFraesenStart());
    ASSERT_TRUE(Pumpen([] { return FrsPhase == FrsPhaseWarteStart && ContFraesen->FrsModus() == enFrsMod::WkzWechsel; },
                       10000));
    f.Bildschirmfoto("NeuerBenutzer_Wartet");
    // The new cutter's length is measured first, on the tool step itself.
    const qsizetype vorMessen = s.Meldungen.size();
    s.MeldungAntworten.enqueue(true); // "... ausführen ?"
    Klick(ContFrsWkz->CButWkzKorMachen());
    ASSERT_EQ(s.Meldungen.size(), vorMessen + 1) << qPrintable(s.Meldungen.last().Text); // no trouble reported
    const qsizetype fragenVorher = s.Meldungen.size();
    s.MeldungAntworten.enqueue(true); // "Spindel Eingeschaltet ?"
    Klick(ContFrsWkz->CButWkzStart());
    ASSERT_TRUE(Pumpen([] { return ContFraesen->FrsModus() == enFrsMod::Laeuft; }, 15000))
        << "speed " << WkzListe[1]->GetDrehzProz() << " %, feed " << WkzListe[1]->VorschXY << ", phase " << FrsPhase << ", mode " << int(ContFraesen->FrsModus()) << ", last message: "
        << qPrintable(s.Meldungen.isEmpty() ? QString() : s.Meldungen.last().Text);
    f.Bildschirmfoto("NeuerBenutzer_Laeuft");
    ASSERT_TRUE(Pumpen([] { return !ContFraesen->LaufAktiv(); }, 60000)) << "the job did not end";
    f.Bildschirmfoto("NeuerBenutzer_Fertig");
    MaschUI.BalkenInit = balkenInit;
    MaschUI.BalkenValue = balkenValue;

    EXPECT_GT(balkenMax, 0);
    EXPECT_EQ(balkenWert, balkenMax) << "the progress ended short of 100 %";
    EXPECT_EQ(ContFraesen->FrsModus(), enFrsMod::Aus);
    EXPECT_TRUE(ContMenu->ButMenu[0]->Enabled());
    // Only the spindle question was asked; nothing at the end.
    ASSERT_EQ(s.Meldungen.size(), fragenVorher + 1);
    EXPECT_EQ(s.Meldungen.last().Text, "Spindel Eingeschaltet ?");
    // The controller was told spindle and coolant off last.
    Pumpen([] { return false; }, 400);
    const QStringList empfangen = sim.Empfangen();
    EXPECT_EQ(Letzte(empfangen, ">P"), ">P0");
    const QString kuehlung = Letzte(empfangen, ">K");
    EXPECT_TRUE(kuehlung.isEmpty() || kuehlung == ">K0") << qPrintable(kuehlung);

    // Closed and started again: the project is back as it was left.
    const int32_t pfade = AktPrj->LastPfad();
    f.Neustarten();
    ASSERT_TRUE(AktPrj);
    EXPECT_EQ(PrjNameGewaehlt(), "Schild");
    EXPECT_EQ(AktPrj->LastPfad(), pfade);
    EXPECT_EQ(AktPrj->MatPos, nullpunkt);
    for (const auto &p : AktPrj->ClsPfad)
        EXPECT_EQ(p->WkzNr(), 1);
    EXPECT_EQ(WkzListe[1]->WkzTyp(), 1);
    EXPECT_EQ(AktMasch->DrvNr, 1);
    EXPECT_EQ(AktMasch->ComName, sim.Geraet());
}
