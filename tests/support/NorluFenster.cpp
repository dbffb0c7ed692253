/*
 * Builds a program tree in a temporary folder and drives the real main window on it. The
 * constructor copies fonts and images from the source program folder and writes whichever project,
 * settings and machine files the Vorgaben ask for. Then, unless told not to, it calls Starten,
 * which creates the window and runs its opening sequence. Neustarten tears the window down and
 * resets all globals before starting again, so the second run sees only what is on disk.
 * FixturProjektSchreiben builds its project through the globals WkzListe, AktPrj and DictPrj and
 * clears the project ones afterwards.
 */
#include "support/NorluFenster.h"

#include "app/Container_Menu.h"
#include "app/Start.h"
#include "common/ClassCanvas.h"
#include "common/Dict.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "storage/DatenDicts.h"
#include "storage/DictDatei.h"
#include "storage/Einstellungen.h"
#include "support/GlobaleZuruecksetzen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QString ProjektName = QStringLiteral("Fixtur");

void Kopieren(const QString &von, const QString &nach)
{
    QDir().mkpath(nach);
    // Only files are copied, not subfolders, and QFile::copy leaves an existing target file as it
    // is.
    for (const QString &f : QDir(von).entryList(QDir::Files))
        QFile::copy(von + "/" + f, nach + "/" + f);
}

std::shared_ptr<ClassPfad> Pfad(ClassPrj &prj, int32_t wkz, const std::vector<PosStruct> &punkte)
{
    // Each point becomes one vector. Init runs once all points are in, and the depth of 2000 is
    // set last, the same for every path built here.
    auto p = prj.AddPfad();
    p->WkzNr(wkz);
    for (const PosStruct &q : punkte) {
        auto v = std::make_shared<ClassVector>();
        v->X = q.X;
        v->Y = q.Y;
        p->CVec.push_back(v);
    }
    p->Init();
    p->WkzTiefe(2000);
    return p;
}

} // namespace

void FixturProjektSchreiben(const QString &datei)
{
    WkzListe = WkzListeNeu();
    // Slots 1 to 3 of the fresh list are set up as the fixture's tools; slot 0 is left as
    // WkzListeNeu made it.
    ClassWkz &fraeser = *WkzListe[1];
    fraeser.WkzTyp(1);
    fraeser.Radius = 1500;
    fraeser.Farbe = 3;
    ClassWkz &stichel = *WkzListe[2];
    stichel.WkzTyp(2);
    stichel.Radius = 200;
    stichel.Farbe = 12;
    stichel.VorgTiefe = 300;
    ClassWkz &bohrer = *WkzListe[3];
    bohrer.WkzTyp(4);
    bohrer.Radius = 1000;
    bohrer.Farbe = 18;

    AktPrj = std::make_shared<ClassPrj>();
    ClassPrj &prj = *AktPrj;
    prj.GroesseX(200000);
    prj.GroesseY(100000);
    prj.GroesseZ = 20000;
    prj.GesMat = {420000, 110000}; // room for the two copies
    prj.HilfLin[0][0] = 50000;
    prj.HilfLin[1][0] = 150000;
    auto offen = Pfad(prj, 1, {{10000, 10000}, {60000, 40000}, {90000, 15000}});
    offen->WkzFrsPos = 1;
    auto zu = Pfad(prj, 1, {{110000, 10000}, {180000, 10000}, {180000, 60000}, {110000, 60000}, {110000, 10000}});
    zu->WkzFrsPos = -1;
    zu->Tasche = 1;
    Pfad(prj, 3, {{40000, 80000}});
    auto t = prj.AddText();
    t->Txt = "Norlu";
    t->WkzNr(2);
    t->Hoehe = 10000;
    t->Pos = {60000, 70000};
    t->mWkzTiefe = 300;
    prj.TextGruppeNeu(*t);
    prj.NummerierePfade();
    prj.NummeriereTexte();
    prj.DictErstellen();
    // DictErstellen fills the global DictPrj. It is copied here and the global is cleared at the
    // end, so nothing of the project stays current.
    Dict d = DictPrj;
    // The copies block as the copies panel writes it: two copies side by side.
    Dict mitNutzen;
    // Entries are copied in their order, and the copies block is inserted right after PrjDat_End.
    for (const Dict::Eintrag &e : d.Eintraege()) {
        mitNutzen.Set(e.Key, e.Value);
        if (e.Key == "PrjDat_End") {
            mitNutzen.Set("Nutz_Anf", "---");
            mitNutzen.Set("N_CRX", 2);
            mitNutzen.Set("N_CRY", 1);
            // An X offset of 205000 puts copy 2 at 205000 to 405000. That lies inside the 420000
            // material width set above and leaves a 5000 gap after copy 1.
            mitNutzen.Set("N_ROX", 205000);
            mitNutzen.Set("N_ROY", 100000);
            mitNutzen.Set("N_POX", 205000);
            mitNutzen.Set("N_POY", 0);
            mitNutzen.Set("N_EDr", 0);
            mitNutzen.Set("N_PGd", 0);
            mitNutzen.Set("N_RFo", 0);
            mitNutzen.Set("Nutz_End", "---");
        }
    }
    DictSchreiben(mitNutzen, datei);
    AktPrj.reset();
    AktGrp.reset();
    AktPfad.reset();
    AktText.reset();
    DictPrj.Clear();
}

void KlickAuf(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

NorluFenster::NorluFenster() : NorluFenster(Vorgaben{}) {}

NorluFenster::NorluFenster(const Vorgaben &v)
{
    const QString prog = ProgOrdner();
    // Dat and Dok are created empty, while Font and Bilder are filled from NORLU_TEST_PROG_DIR,
    // which the build defines.
    QDir().mkpath(prog + "Dat");
    QDir().mkpath(prog + "Dok");
    QDir().mkpath(PrjOrdner());
    const QString quelle = QStringLiteral(NORLU_TEST_PROG_DIR);
    Kopieren(quelle + "/Font", prog + "Font");
    Kopieren(quelle + "/Bilder", prog + "Bilder");
    if (v.MitProjekt)
        FixturProjektSchreiben(ProjektDatei());
    if (v.MitEinstellungen) {
        Dict e;
        e.Set("Norlu_Einstellungen", "---");
        e.Set("OS_", EigenesOS());
        e.Set("Spr", v.Sprache);
        e.Set("LMN", v.LMN);
        e.Set("Dat_Anf", "---");
        e.Set("D_CWi", 50);
        e.Set("D_PPf", PrjOrdner());
        // The D0_ entry naming the fixture folder and project is written only together with the
        // project, in line with DL_Anz.
        e.Set("DL_Anz", v.MitProjekt ? 0 : -1);
        if (v.MitProjekt) {
            e.Set("D0_LPf", PrjOrdner());
            e.Set("D0_LPj", ProjektName);
        }
        e.Set("Dat_End", "---");
        e.Set("END----", "---");
        DictSchreiben(e, prog + "Dat/Einstellungen.dat");
    }
    // The default machine is written only when the test lists no slots; a test that lists slots
    // gets bare machine files instead.
    if (v.MitProjekt && v.Maschinen.empty()) {
        // A machine that takes the fixture's material sheet, so its checks pass.
        ClassMaschine m(0);
        m.VerfahrWegMax = {600000, 400000, 100000};
        Dict d;
        d.Set("Norlu_Maschine", "---");
        m.DictErstellen(d);
        d.Set("END----", "---");
        DictSchreiben(d, prog + "Dat/Maschine_1.dat");
    }
    for (const int32_t slot : v.Maschinen) {
        Dict m;
        m.Set("Norlu_Maschine", "---");
        m.Set("END----", "---");
        // Slot n is written as Maschine_<n+1>.dat, so slot 0 is Maschine_1.dat, the same file the
        // default machine uses.
        DictSchreiben(m, prog + "Dat/Maschine_" + QString::number(slot + 1) + ".dat");
    }
    // With no command line given, only the program path is passed, as when the program starts
    // without arguments.
    mKommandozeile = v.Kommandozeile.isEmpty() ? Kommandozeile({prog + "norlu"}) : v.Kommandozeile;
    if (v.Starten)
        Starten();
}

void NorluFenster::Starten()
{
    mFenster = std::make_unique<Norlu>();
    // ProgOrdner ends with "/", which is chopped off here. processEvents then lets posted start-up
    // work run before the test continues.
    mFenster->Event_Opening({ProgOrdner().chopped(1), mKommandozeile});
    QCoreApplication::processEvents();
}

void NorluFenster::Neustarten()
{
    // The window's own close handling runs first. The globals are reset only after that, so the
    // close still sees the state of the first run.
    mFenster->close();
    mFenster.reset();
    GlobaleZuruecksetzen();
    Starten();
}

NorluFenster::~NorluFenster()
{
    // The window is destroyed before mDir, a member that is destroyed after this body, so the
    // window goes while its folder still exists.
    mFenster.reset();
}

QString NorluFenster::ProgOrdner() const
{
    return mDir.path() + "/Norlu/";
}

QString NorluFenster::PrjOrdner() const
{
    return mDir.path() + "/PRJ/";
}

QString NorluFenster::ProjektDatei() const
{
    return PrjOrdner() + ProjektName + ".Norlu";
}

void NorluFenster::MenuKlicken(int32_t i)
{
    // This needs a started window, because ContMenu is set during its start-up.
    KlickAuf(ContMenu->CButMenu(i));
    QCoreApplication::processEvents();
}

QImage NorluFenster::Bildschirmfoto(const QString &name)
{
    // Pending events run first so the grab shows the current state. Saving under a name already
    // used overwrites that picture.
    QCoreApplication::processEvents();
    const QImage bild = mFenster->grab().toImage();
    const QString ordner = QStringLiteral(NORLU_TEST_OUT_DIR) + "/screens";
    QDir().mkpath(ordner);
    bild.save(ordner + "/" + name + ".png");
    return bild;
}
