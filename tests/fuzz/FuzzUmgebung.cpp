#include "FuzzUmgebung.h"

#include "app/Pfade.h"
#include "app/Start.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/text/ClassText.h"
#include "model/text/FontListe.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "platform/Dialoge.h"
#include "storage/FontLaden.h"
#include "support/GlobaleZuruecksetzen.h"
#include "support/ScriptDialoge.h"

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

QString g_ProgOrdner;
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
    // A program without the test main gets the scripted dialogs all the same:
    // every question takes its second button, no file is chosen.
    if (!ScriptDialoge::Aktiv())
        new ScriptDialoge; // lives as long as the process
    // In memory where there is such a folder: every input writes files, and
    // each save file's commit waits for the disk.
    static QTemporaryDir tmp(QFileInfo("/dev/shm").isWritable() ? QStringLiteral("/dev/shm/norlu_fuzz-XXXXXX")
                                                                 : QDir::tempPath() + "/norlu_fuzz-XXXXXX");
    FuzzPruefen(tmp.isValid(), "no temporary folder");
    g_ProgOrdner = tmp.path() + "/Norlu/";
    PfadeSetzen(g_ProgOrdner);
    for (const QString &d : {PfadDat, PfadFont, PfadDok, PfadPrj})
        FuzzPruefen(QDir().mkpath(d), "cannot create the program folders");

    PfadFont = FuzzRessourcen() + "/Font/";
    FontListe.clear();
    StartFontsLaden();
    g_ProgrammFonts = FontListe;
    FuzzPruefen(g_ProgrammFonts.size() == std::size(StartFonts), "the program's fonts are missing");
}

void FuzzZuruecksetzen()
{
    FuzzEinrichten();
    GlobaleZuruecksetzen();
    // What the program has after its start: folders, fixed texts, fonts, a
    // machine with its tools (the machine first: tools take their motors from
    // it), an empty project.
    PfadeSetzen(g_ProgOrdner);
    StartGlobaleSetzen();
    FontListe = g_ProgrammFonts;
    AktMasch = std::make_shared<ClassMaschine>(0);
    WkzListe = WkzListeNeu();
    AktPrj = std::make_shared<ClassPrj>();
    AktGrp = AktPrj->ClsGrp.empty() ? nullptr : AktPrj->ClsGrp.front();
    AktPfad = std::make_shared<ClassPfad>();
    AktText = std::make_shared<ClassText>();

    // Files an earlier input left (a tool file written after a project) must not
    // be read by this one.
    for (const QString &d : {PfadDat, PfadPrj, PfadFont}) {
        QDir dir(d);
        for (const QString &f : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            dir.remove(f);
    }
}
