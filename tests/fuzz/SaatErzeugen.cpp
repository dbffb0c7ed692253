// Writes the seed corpora of the fuzz targets with the program's own writers:
//   norlu_fuzz_saat <corpus folder>
// Each target gets a few small files in <corpus folder>/<target>.

#include "FuzzEinstellungen.h"
#include "FuzzProjekt.h"
#include "FuzzUmgebung.h"

#include "app/Pfade.h"
#include "common/Dict.h"
#include "import/FarbTab.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzEinteil.h"
#include "model/project/NutzenBogen.h"
#include "model/text/ClassFont.h"
#include "model/text/ClassText.h"
#include "model/text/FontListe.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/WkzDatenAnbinden.h"
#include "panels/files/Container_Datei.h"
#include "panels/files/DateiBlock.h"
#include "panels/generators/ClassGitarrenhals.h"
#include "panels/generators/ClassMensur.h"
#include "storage/DatenDicts.h"
#include "storage/DictDatei.h"
#include "storage/EinstStruct.h"
#include "storage/EinstKopieren.h"
#include "storage/Einstellungen.h"
#include "storage/Geaendert.h"
#include "storage/MaschDateien.h"
#include "storage/PrjDatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// Corpus root from the command line; every seed goes into a subfolder named after its target.
QString g_Ziel;

// Creates the target's folder when it is missing and writes the bytes as the named file. A failed
// open or a short write ends the program with status 1, so the generator never finishes with a
// truncated seed.
void Ablegen(const char *ziel, const QString &name, const QByteArray &daten)
{
    const QString ordner = g_Ziel + "/" + ziel;
    QDir().mkpath(ordner);
    QFile f(ordner + "/" + name);
    if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
}

// Copies a file the program's own writer produced; the read goes through FuzzDateiInhalt, which
// ends the process when the file cannot be opened.
void DateiAblegen(const char *ziel, const QString &name, const QString &quelle)
{
    Ablegen(ziel, name, FuzzDateiInhalt(quelle));
}

// Renders a Dict with the program's writer by saving it to one fixed scratch file and reading it
// back. Each call overwrites that file, so the bytes are taken before the next call.
QByteArray DictText(const Dict &d)
{
    const QString pfad = PfadDat + "Saat.tmp";
    DictSchreiben(d, pfad);
    return FuzzDateiInhalt(pfad);
}

// Appends a path to the current project with the given group and tool and one new vertex per
// point, in order. Init and MinMaxKonturErmitteln then run on the finished vertex list, so they
// must come after the loop.
std::shared_ptr<ClassPfad> Pfad(int32_t grp, int32_t wkz, std::initializer_list<PosStruct> punkte)
{
    auto p = AktPrj->AddPfad();
    p->GrpNr = grp;
    p->WkzNr(wkz);
    for (const PosStruct &q : punkte) {
        auto v = std::make_shared<ClassVector>();
        v->X = q.X;
        v->Y = q.Y;
        p->CVec.push_back(v);
    }
    p->Init();
    p->MinMaxKonturErmitteln();
    return p;
}

// A cutter, a pocket cutter and a graver, as a workshop's tool table holds them.
void Werkzeuge()
{
    // One row per tool: number, type, radius, tip angle, depth, feed and speed, in the order the
    // braces below fill them.
    struct W
    {
        int32_t Nr, Typ, Radius, Winkel, Tiefe, Vorschub, Drehzahl;
    };
    for (const W &w : {W{1, 1, 1500, 0, 3000, 1200, 18000}, W{2, 1, 3000, 0, 2000, 1500, 16000},
                       W{3, 2, 100, 30, 300, 600, 20000}}) {
        // Tool numbers index WkzListe directly, so the list from WkzListeNeu must hold index 3.
        ClassWkz &z = *WkzListe[static_cast<size_t>(w.Nr)];
        z.WkzTyp(w.Typ);
        z.Radius = w.Radius;
        z.SpitzenWinkel = w.Winkel;
        z.VorgTiefe = w.Tiefe;
        z.VorgAbstechen = 1000;
        z.VorschXY = w.Vorschub;
        z.DrehzUpm = w.Drehzahl;
    }
}

// Set runs after DictErstellen, so the fixed text replaces the value DictErstellen stored under
// that key.
QByteArray ProjektText()
{
    AktPrj->DictErstellen();
    DictPrj.Set("Geändert", "16.12.2026 10:00"); // the same seeds on every run
    return DictText(DictPrj);
}

// Two project seeds, each from a freshly reset program: an empty project, and a sign with a group,
// three paths, a pocket and a text.
void Projekte()
{
    FuzzZuruecksetzen();
    // A fixed creation value, like the changed entry in ProjektText, so that repeated runs write
    // the same bytes.
    AktPrj->DatumErstellt = "16.12.2026 10:00";
    Ablegen("Projekt", "neu.Norlu", ProjektText());

    FuzzZuruecksetzen();
    AktPrj->DatumErstellt = "16.12.2026 10:00";
    Werkzeuge();
    AktPrj->Beschreibung = "Schild";
    AktPrj->HilfLin[0][0] = 10000;
    auto rahmen = AktPrj->AddGruppe();
    rahmen->GrpName = "Rahmen";
    // A closed 80000 by 40000 frame; its last vertex repeats the first.
    Pfad(1, 1, {{0, 0}, {80000, 0}, {80000, 40000}, {0, 40000}, {0, 0}});
    Pfad(1, 1, {{5000, 5000}, {20000, 35000}, {40000, 5000}});
    // A closed 20000 square on tool 2, marked as a pocket on the next line.
    auto tasche = Pfad(1, 2, {{50000, 10000}, {70000, 10000}, {70000, 30000}, {50000, 30000}, {50000, 10000}});
    tasche->Tasche = 1;
    auto t = AktPrj->AddText();
    t->WkzNr(3);
    t->Txt = "Norlu";
    t->Pos = {20000, 20000};
    AktPrj->TextGruppeNeu(*t);
    AktPrj->NummeriereTexte();
    // Tool paths and pockets are computed only after every path and the text exist, and before the
    // project is written.
    AktPrj->BerechneFraesBahnen(true);
    AktPrj->RefreshTaschen();
    Ablegen("Projekt", "schild.Norlu", ProjektText());
}

// Copies blocks: one copy, a 3 x 2 sheet with rotated pairs, locks and an
// order, and a turned layout with a lifted partner off the sheet.
void Nutzenbloecke()
{
    // GesMat, Rand, Abstand and PaarOfs are two-value arrays copied straight into the project and
    // layout state; Gesperrt lists the indexes of copies to lock.
    struct N
    {
        const char *Datei;
        std::array<int32_t, 2> GesMat, Rand, Abstand, PaarOfs;
        int32_t Drehen, Paar, Reihenfolge;
        std::vector<size_t> Gesperrt;
    };
    const N bloecke[] = {
        {"einer.Norlu", {100000, 50000}, {0, 0}, {100000, 50000}, {100000, 0}, 0, 0, 0, {}},
        {"paare.Norlu", {330000, 125000}, {10000, 5000}, {110000, 55000}, {100000, 10000}, 2, 1, 3, {1, 5}},
        {"gedreht.Norlu", {330000, 125000}, {10000, 5000}, {50000, 100000}, {60000, 30000}, 1, 1, 2, {0}},
    };
    // Each block starts from a reset program with the copy hooks bound again, so no layout of an
    // earlier block carries over.
    for (const N &b : bloecke) {
        FuzzZuruecksetzen();
        NutzenAnbinden();
        AktPrj->DatumErstellt = "16.12.2026 10:00";
        // A 100000 by 50000 project, outlined by one closed path of that size.
        AktPrj->GroesseX(100000);
        AktPrj->GroesseY(50000);
        Pfad(0, 1, {{0, 0}, {100000, 0}, {100000, 50000}, {0, 50000}, {0, 0}});
        AktPrj->GesMat = b.GesMat;
        AktPrj->EckePos = b.Rand;
        NutzEinteil.NutzAbstand = b.Abstand;
        NutzEinteil.PaarOfs = b.PaarOfs;
        NutzEinteil.EckeDrehen = b.Drehen;
        NutzEinteil.PaarGedreht = b.Paar;
        NutzReihenfolge = b.Reihenfolge;
        // Locks are set after NutzenDatenAnzeigen. An index at or past the number of copies it
        // produced is skipped, so a block that names more copies than exist still writes its seed.
        NutzenDatenAnzeigen();
        for (size_t i : b.Gesperrt)
            if (i < NutzBogen.ClsNutzen.size())
                NutzBogen.ClsNutzen[i]->Gesperrt = 1;
        Ablegen("Nutzen", b.Datei, ProjektText());
    }
}

// A fresh program with the generators and their tools.
void GeneratorStart()
{
    FuzzZuruecksetzen();
    NutzenAnbinden();
    MensurAnbinden();
    GitHalsAnbinden();
    FuzzGeneratorWerkzeuge();
    AktPrj->DatumErstellt = "16.12.2026 10:00";
}

// A fret scale with every slot kind, an even grid, and a neck of two profiles.
void Generatorbloecke()
{
    // Three seeds, each after GeneratorStart, so the fret-scale state of one does not reach the
    // next.
    GeneratorStart();
    ClassMensur &m = *GenMensur;
    m.WkzNr(4);
    m.Mensur = 650000;
    m.AnzBuende = 22;
    m.Versatz = 3000;
    m.Ausraeumen = 1;
    m.ZusatzPos = 39482;
    m.AufLaenge = 480000;
    m.TrennTiefe = 8000;
    m.RandLinks = 10000;
    m.RandUntenOben = 5000;
    // All fields are set before Init, which works from them; the grid seed sets its own fields,
    // then calls Init(2).
    m.Init(1);
    Ablegen("Generatoren", "mensur.Norlu", ProjektText());

    GeneratorStart();
    GenMensur->WkzNr(4);
    GenMensur->Raster = 16000;
    GenMensur->RasterLaenge = 100000;
    GenMensur->Init(2);
    Ablegen("Generatoren", "raster.Norlu", ProjektText());

    GeneratorStart();
    Pfad(0, 3, {{0, 0}, {10000, 6000}, {20000, 8000}, {30000, 6000}, {40000, 0}});
    Pfad(0, 3, {{0, 30000}, {14000, 38000}, {28000, 40000}, {42000, 38000}, {56000, 30000}});
    // The neck seed is written only when PrjUmwandeln succeeds on the two five-vertex paths, and
    // HatSpezFkt is set before the project is rendered.
    if (GenGitHals->PrjUmwandeln()) {
        AktPrj->HatSpezFkt = 3;
        Ablegen("Generatoren", "hals.Norlu", ProjektText());
    }
}

// Two data-file seeds. One comes from the program's writer, with an empty value, a key holding a
// colon, non-ASCII text, and the same first and last keys as the other. The other is built by
// hand, with mixed line endings, a line without a colon and an empty line.
void Datendateien()
{
    FuzzZuruecksetzen();
    Dict d;
    d.Set("Norlu_Projekt", "---");
    d.Set("Leer", "");
    d.Set("Doppel:punkt", "a:b");
    d.Set("Umlaut", "Größe ÄÖÜ €");
    d.Set("END----", "---");
    Ablegen("DatenDatei", "eintraege.dat", DictText(d));
    Ablegen("DatenDatei", "zeilenenden.dat", "Norlu_Projekt:---\nA:1\rB:2\r\nohne Doppelpunkt\n\nEND----:---");
}

// Four settings seeds, each from a reset program: defaults, changed values, the copy block and
// every panel block. Each one copies the settings file that EinstellungenSpeichern has just
// written.
void Einstellungsdateien()
{
    FuzzZuruecksetzen();
    EinstellungenSpeichern(true);
    DateiAblegen("Einstellungen", "standard.dat", PfadDat + "Einstellungen.dat");

    FuzzZuruecksetzen();
    Einst.Spr = 1;
    Einst.LMN = 2;
    Einst.PBr = 5;
    MaschNamen = {"Fräse", "Laser", "", "", ""};
    BackupPfad = "/home/werkstatt/Sicherung/";
    EinstellungenSpeichern(true);
    DateiAblegen("Einstellungen", "geaendert.dat", PfadDat + "Einstellungen.dat");

    // The copy page's block with switches on, place 13 among them.
    FuzzZuruecksetzen();
    // Static, so the lambda, which captures nothing, can name it, and it outlives this call's
    // save.
    static KopChkListe kop;
    // Fourteen switches, indexes 0 to 13; the ones set are 0, 1, 2, 9 and 13.
    kop = {1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1};
    EinstBlockKopieren.Erstellen = [] { KopBlockErstellen(kop); };
    Einst.KpT = 1;
    Einst.KpG = true;
    EinstellungenSpeichern(true);
    DateiAblegen("Einstellungen", "kopieren.dat", PfadDat + "Einstellungen.dat");

    // Every panel's block as the program writes it, with a colour-to-tool row.
    FuzzZuruecksetzen();
    // The existence check answers true for every folder and project, so the reader finds nothing
    // missing.
    FuzzEinstBloeckeAnbinden([](const QString &, bool) { return true; });
    ImpFarbTab = {{1, 3, 1}};
    PfadImport = "/home/werkstatt/Import/";
    PfadProjekt = "/home/werkstatt/PRJ/";
    EinstellungenSpeichern(true);
    DateiAblegen("Einstellungen", "bloecke.dat", PfadDat + "Einstellungen.dat");
}

// Settings files with the file panel's block: a list with the import
// safeguard set, and the same written by the other platform's build.
void Dateibloecke()
{
    FuzzZuruecksetzen();
    // w is a local that the hook below captures by reference. Clearing EinstBlockDatei at the end
    // drops that hook before w goes out of scope.
    DateiBlockWerte w;
    w.Col1Width = 60;
    w.PfadImport = "\\NU5\\Import/";
    w.PfadProjekt = "/home/werkstatt/PRJ/";
    w.SPo = 5;
    w.ImportSicherung = 1;
    w.Zeilen = {{"\\Norlu\\PRJ\\", "Halter"}, {"/home/werkstatt/PRJ/", "Teil.v2"}, {"/tmp/", "Schild.alt"}};
    EinstBlockDatei.Erstellen = [&] { DateiBlockSchreiben(DictEinst, w); };
    EinstellungenSpeichern(true);
    DateiAblegen("DateiBlock", "liste.dat", PfadDat + "Einstellungen.dat");
    // The second seed is the first file's bytes with every occurrence of one text replaced, so the
    // two differ only there.
    QByteArray andere = FuzzDateiInhalt(PfadDat + "Einstellungen.dat");
    andere.replace("OS_:L", "OS_:W");
    Ablegen("DateiBlock", "andere.dat", andere);
    EinstBlockDatei = {};
}

void Maschinendateien()
{
    // From one reset: the machine file with its defaults, the tool file after Werkzeuge has filled
    // tools 1 to 3, and two correction files.
    FuzzZuruecksetzen();
    WkzDatenAnbinden();
    MaschSpeichern(true);
    DateiAblegen("Maschine", "standard.dat", MaschDateiName(0));
    Werkzeuge();
    WkzSpeichern(true);
    DateiAblegen("Werkzeuge", "standard.dat", WkzDateiName(0));
    // Marked as changed before each WkzKorSpeichern: once with the corrections as reset, once
    // after the loop has set new ones.
    WkzKorGeaendert(true);
    WkzKorSpeichern();
    DateiAblegen("WkzKorrektur", "null.dat", WkzKorDateiName(0));

    // Tool 0 is skipped; from tool 1 on, the corrections step up by 125: -2875, -2750, -2625 and
    // so on.
    for (int32_t i = 1; i < WkzAnzahl; ++i)
        WkzListe[static_cast<size_t>(i)]->Korrektur(i * 125 - 3000);
    WkzKorGeaendert(true);
    WkzKorSpeichern();
    DateiAblegen("WkzKorrektur", "werte.dat", WkzKorDateiName(0));
}

// Each of the program's fonts with the glyphs of a short text only, so a seed
// stays small while it holds every kind of entry.
void Fonts()
{
    // Each font is saved with DatenDateiSpeichern into one scratch file, which is copied into the
    // corpus before the next font overwrites it.
    FuzzZuruecksetzen();
    const QString zeichen = QStringLiteral(" 08/NOlruÄ");
    for (const auto &f : FontListe) {
        Dict d;
        DatenDateiSpeichern(d, "Font", [&](Dict &e) {
            e.Set("SBr", f->StdBreite);
            e.Set("SHo", f->StdHoehe);
            e.Set("ULa", f->UnterLaenge);
            e.Set("Out", f->Outline);
            for (const QChar c : zeichen) {
                const ClassChar *ch = f->Zeichen(c.unicode());
                // Characters the font lacks are skipped, so every font still gives a seed.
                if (!ch)
                    continue;
                // Keys follow the code point. For '0' (code 48) the width goes under C_48, and
                // segment s goes under C_48_s as x,y pairs joined by semicolons.
                const QString key = "C_" + QString::number(c.unicode());
                e.Set(key, QString::number(ch->Breite) + ",0,0");
                for (size_t s = 0; s < ch->ClsSeg.size(); ++s) {
                    QStringList punkte;
                    for (const auto &p : ch->ClsSeg[s].Pos)
                        punkte << QString::number(p.X) + "," + QString::number(p.Y);
                    e.Set(key + "_" + QString::number(s), punkte.join(';'));
                }
            }
        }, PfadDat + "Saat.nuf");
        DateiAblegen("FontText", f->FontName + ".nuf", PfadDat + "Saat.nuf");
    }
}

// What a controller sends: a connection (acknowledgement, settings dump,
// configuration acknowledged), status and input records while moving and
// homing, data records, errors, alarms and noise.
void Controllerzeilen()
{
    const QByteArray verbinden = "&\r\n$L600,400,100\r\n$E50,50,20\r\n$$\r\n&\r\n"
                                 "&\r\n&\r\n&\r\n&\r\n&\r\n&\r\n&\r\n&\r\n/I\r\n";
    const QByteArray fahren = "/R\r\n%M:1.000,2.000,3.000\r\n/R\r\n<X1,Y0,Z0,N0,K0\r\n"
                              "%M:10.000,20.000,0.000\r\n/I\r\n&\r\n";
    const QByteArray referenz = "&\r\n/H\r\n<X0\r\n/H\r\n<X1\r\n%M:0.000,0.000,0.000\r\n/I\r\n";
    const QByteArray daten = "%P:100,0\r\n%F:0,80\r\n%K:12.345\r\n%L:1,2.05,3\r\n/P:2\r\n/P:3\r\n/P:7\r\n"
                             "/S:1\r\n/S:0\r\n<10,21\r\n<E1,D1,F1\r\n";
    const QByteArray fehler = "!12\r\n/A:Endschalter X\r\n/A:Ref X\r\n/A\r\n;debug\r\n?abc\r\n"
                              "\x90\xc8&\r\n\r\n";
    // Both serial targets get the same five streams, under the same file names.
    for (const char *ziel : {"SeriellBurst", "SeriellWarten"}) {
        Ablegen(ziel, "verbinden.txt", verbinden);
        Ablegen(ziel, "fahren.txt", fahren);
        Ablegen(ziel, "referenz.txt", referenz);
        Ablegen(ziel, "daten.txt", daten);
        Ablegen(ziel, "fehler.txt", fehler);
    }
}

// Drawings: the small ones other programs wrote for the import tests, and
// one of every entity and command the readers know, written here.
void Zeichnungen()
{
    // Two seeds each for the DXF and HPGL targets: a drawing copied from the test-data folder, and
    // one written inline.
    const QString daten = QStringLiteral(NORLU_FUZZ_ZEICHNUNGEN) + "/";
    DateiAblegen("Dxf", "r12.dxf", daten + "r12.dxf");
    Ablegen("Dxf", "alle.dxf",
            "0\nSECTION\n2\nENTITIES\n0\nLINE\n62\n1\n10\n0\n20\n0\n11\n10\n21\n0\n0\nLINE\n10\n10\n20\n0\n11\n10\n21\n"
            "10\n0\nARC\n62\n2\n10\n5\n20\n5\n40\n3\n50\n350\n51\n10\n0\nCIRCLE\n10\n20\n20\n5\n40\n2.5\n0\nPOLYLINE\n"
            "70\n1\n0\nVERTEX\n10\n0\n20\n20\n0\nVERTEX\n10\n5\n20\n25\n42\n0.5\n0\nVERTEX\n10\n0\n20\n30\n0\nSEQEND\n"
            "0\nPOLYLINE\n70\n5\n0\nVERTEX\n10\n0\n20\n0\n70\n16\n0\nVERTEX\n10\n1\n20\n1\n70\n8\n0\nVERTEX\n10\n2\n20\n"
            "0\n70\n16\n0\nSEQEND\n0\nSPLINE\n62\n3\n10\n0\n20\n40\n10\n10\n20\n60\n10\n20\n20\n40\n0\nPOINT\n10\n30\n"
            "20\n30\n0\nINSERT\n66\n1\n0\nATTRIB\n0\nSEQEND\n0\nENDSEC\n0\nEOF\n");
    DateiAblegen("Hpgl", "gnuplot.plt", daten + "gnuplot.plt");
    Ablegen("Hpgl", "alle.plt",
            "IN;SP2;PU10,20;PD30,20,30,40;PU;*1.0:Drill;PA0,0;PD;PA40,0;CI40;SP-3;PD1.5,2;LBNorlu;\x03PUSP0;PR10,10;");
    // An older project: size, a tool, a path with its data, a text, an end.
    QByteArray nu4;
    // i16 appends the low byte first. i32 appends its low 16 bits, then its high 16, through i16;
    // for example, 300000 gives the bytes E0 93 04 00.
    auto i16 = [&](int v) {
        nu4 += static_cast<char>(v & 0xFF);
        nu4 += static_cast<char>((v >> 8) & 0xFF);
    };
    auto i32 = [&](int v) {
        i16(v & 0xFFFF);
        i16((v >> 16) & 0xFFFF);
    };
    // The built-in comma operator evaluates left to right, so each line appends its values in the
    // order written.
    i16(10), i32(300000), i32(200000), i32(20000);
    i16(101);
    for (int v : {3, 2, 2, 500, 12, 3, 305, 50, 0, 0})
        i16(v);
    i16(2), i32(0), i32(0), i32(3);
    for (int v : {0, 0, 10000, 0, 10000, 10000, 0, 0})
        i32(v);
    i16(8), i16(3), i16(1), i32(2000);
    i16(9), i16(1), i16(1), i16(2);
    i16(300), i16(6);
    nu4 += "Schild";
    i16(302);
    for (int v : {1000, 2000, 2000, 5000, 3, 900})
        i32(v);
    for (int v : {0, 0, 0, 0, 3})
        i16(v);
    i32(0);
    i16(999);
    Ablegen("Nu4", "projekt.nu4", nu4);
}

} // namespace

// The application is created here, before FuzzEinrichten, which creates its own only when none
// exists.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Exactly one argument, the corpus folder; anything else prints the usage line and returns 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: norlu_fuzz_saat <corpus folder>\n");
        return 2;
    }
    g_Ziel = QString::fromLocal8Bit(argv[1]);
    // FuzzEinrichten runs once, before the generators; each generator that builds program state
    // calls FuzzZuruecksetzen itself.
    FuzzEinrichten();
    Datendateien();
    Projekte();
    Nutzenbloecke();
    Generatorbloecke();
    Einstellungsdateien();
    Dateibloecke();
    Maschinendateien();
    Fonts();
    Controllerzeilen();
    Zeichnungen();
    return 0;
}
