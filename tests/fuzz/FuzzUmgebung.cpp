#include "FuzzUmgebung.h"

#include "app/Pfade.h"
#include "common/Meldung.h"
#include "common/Protokoll.h"
#include "common/Sprache.h"
#include "common/Warten.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschOberflaeche.h"
#include "machine/MaschStatus.h"
#include "machine/MaschZustand.h"
#include "model/ClassPfad.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/text/FontListe.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "platform/Dialoge.h"
#include "platform/SerialLink.h"
#include "storage/DatenDicts.h"
#include "storage/DatenSeiten.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"
#include "storage/FontLaden.h"
#include "storage/Geaendert.h"
#include "storage/PrjDatei.h"
#include "storage/Zurueck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

std::vector<FuzzZielEintrag> &Liste()
{
    static std::vector<FuzzZielEintrag> l;
    return l;
}

// Answers every question with its second button, chooses no file and no entry:
// what a user who wants nothing changed would do.
class FuzzDialoge final : public DialogSeam
{
public:
    bool Meldung(const QString &, const QString &, const QString &, const QString &) override { return false; }
    QStringList DateienOeffnen(const QString &, const QString &, const QString &, bool) override { return {}; }
    QString DateiSpeichern(const QString &, const QString &, const QString &) override { return {}; }
    QString OrdnerWaehlen(const QString &, const QString &) override { return {}; }
    int PopupMenu(const QStringList &, const QPoint &) override { return -1; }
};

std::vector<std::shared_ptr<ClassFont>> g_ProgrammFonts;

} // namespace

bool FuzzZielAnmelden(const char *name, FuzzFunktion funktion)
{
    Liste().push_back({name, funktion});
    return true;
}

const std::vector<FuzzZielEintrag> &FuzzZiele() { return Liste(); }

FuzzFunktion FuzzZielSuchen(const QString &name)
{
    for (const auto &z : Liste())
        if (name == QLatin1String(z.Name))
            return z.Funktion;
    return nullptr;
}

QString FuzzRessourcen() { return QStringLiteral(NORLU_FUZZ_RESSOURCEN); }

void FuzzPruefen(bool bedingung, const char *was)
{
    if (bedingung)
        return;
    if (!FuzzImFuzzer)
        throw FuzzBefund{was};
    std::fprintf(stderr, "Norlu fuzz: %s\n", was);
    std::abort();
}

void FuzzDateiSchreiben(const QString &pfad, const QByteArray &daten)
{
    QFile f(pfad);
    const bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(daten) == daten.size();
    FuzzPruefen(ok, "cannot write the input file");
}

QByteArray FuzzDateiInhalt(const QString &pfad)
{
    QFile f(pfad);
    FuzzPruefen(f.open(QIODevice::ReadOnly), "cannot read a written file");
    return f.readAll();
}

void FuzzLadenSpeichern(const QString &datei, const QByteArray &eingabe, const std::function<void()> &laden,
                        const std::function<bool()> &speichern)
{
    FuzzDateiSchreiben(datei, eingabe);
    laden();
    FuzzPruefen(speichern(), "the file must be written");
    const QByteArray einmal = FuzzDateiInhalt(datei);
    laden();
    FuzzPruefen(speichern(), "the file must be written again");
    FuzzPruefen(FuzzDateiInhalt(datei) == einmal, "a file written and read again writes differently");
}

void FuzzEinrichten()
{
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "norlu_fuzz";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv); // lives as long as the process
    }
    // In memory where there is such a folder: every input writes files, and
    // each save file's commit waits for the disk.
    static QTemporaryDir tmp(QFileInfo("/dev/shm").isWritable() ? QStringLiteral("/dev/shm/norlu_fuzz-XXXXXX")
                                                                 : QDir::tempPath() + "/norlu_fuzz-XXXXXX");
    FuzzPruefen(tmp.isValid(), "no temporary folder");
    const QString prog = tmp.path() + "/Norlu/";
    PfadeSetzen(prog);
    for (const QString &d : {PfadDat, PfadFont, PfadDok, PfadPrj})
        FuzzPruefen(QDir().mkpath(d), "cannot create the program folders");
    static FuzzDialoge dialoge;
    DialogeSetzen(&dialoge);

    const QString eigene = PfadFont;
    PfadFont = FuzzRessourcen() + "/Font/";
    FontListe.clear();
    StartFontsLaden();
    PfadFont = eigene;
    g_ProgrammFonts = FontListe;
    FuzzPruefen(g_ProgrammFonts.size() == std::size(StartFonts), "the program's fonts are missing");
}

void FuzzZuruecksetzen()
{
    ProtokollListe.clear();
    FehlerListe.clear();
    MeldungOffen = false;
    Beenden = false;
    UhrSetzen(nullptr);
    Einst = EinstStruct{};
    SprachTexteSetzen();
    MaschNamen = {};
    BackupPfad.clear();
    EinstVonLinux = false;
    EinstBlockKopieren = {};
    EinstBlockImport = {};
    EinstBlockFraesen = {};
    EinstBlockDatei = {};

    PrjGeaendert(false);
    EinstGeaendert(false);
    WkzGeaendert(false);
    WkzKorGeaendert(false);
    MaschGeaendert(false);
    AutoSaveZaehler = 0;

    FontListe = g_ProgrammFonts;

    MaschDaten = {};
    WkzDaten = {};
    PrjDaten = {};
    ButZurueckEnabled = nullptr;
    PrjPanels = {};
    PfadZeichnen = {};
    Anz = {};
    DrehOffsetX = {};
    DrehOffsetY = {};
    EingPanels = {};
    MaschPanels = {};
    MotorPanels = {};
    WwPanels = {};
    WkzPanels = {};
    MaschUI = {};

    Drv.reset();
    Seriell.reset();
    MaschZustandZuruecksetzen();
    MaschStatusText.clear();
    // The machine first: new tools take their motors from it.
    AktMasch = std::make_shared<ClassMaschine>(0);
    WkzListe = WkzListeNeu();
    WkzWechsler = std::make_shared<ClassWkzWechsler>();
    MaschEing.reset();
    FrsWkz.reset();

    DictEinst.Clear();
    DictMasch.Clear();
    DictWkz.Clear();
    DictWkzKor.Clear();
    DictPrj.Clear();
    ZurueckLoeschen();
    PfadProjekt.clear();
    AktPrj = std::make_shared<ClassPrj>();
    AktGrp = AktPrj->ClsGrp.empty() ? nullptr : AktPrj->ClsGrp.front();
    AktPfad = std::make_shared<ClassPfad>();
    AktText = std::make_shared<ClassText>();

    // Files an earlier input left (a tool file written after a project) must not
    // be read by this one.
    for (const QString &d : {PfadDat, PfadPrj}) {
        QDir dir(d);
        for (const QString &f : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            dir.remove(f);
    }
}
