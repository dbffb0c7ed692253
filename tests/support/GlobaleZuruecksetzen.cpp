/*
 * Puts the program's globals back to the state of a fresh process between tests.
 * GlobaleZuruecksetzen calls six helpers in a fixed order: first the hooks are cleared, then the
 * test seams, then machine and milling state, the model, the file dictionaries and paths, and the
 * interface pointers. Last come the settings struct and the language text lists. Each helper only
 * assigns start values or empties containers. The order matters only where the comments below say
 * so, above all for the hooks that must go first.
 */
#include "support/GlobaleZuruecksetzen.h"

#include "app/MenuPanels.h"
#include "app/PageMenu.h"
#include "app/PanelSeiten.h"
#include "app/Pfade.h"
#include "app/Start.h"
#include "app/UnbehandelterFehler.h"
#include "checks/PruefPanels.h"
#include "common/ClassSkizze.h"
#include "common/ClassStdIcon.h"
#include "common/ControlSchrift.h"
#include "common/Meldung.h"
#include "common/Protokoll.h"
#include "common/Sprache.h"
#include "common/Warten.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/NullpunktPanels.h"
#include "drawing/NullpunktWahl.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/ProgrammBilder.h"
#include "drawing/Vorschau.h"
#include "drawing/ZeichPanels.h"
#include "help/MsgHelp.h"
#include "import/FarbTab.h"
#include "import/ImportPanels.h"
#include "import/ImportSortieren.h"
#include "import/ImportZustand.h"
#include "import/NU4Import.h"
#include "machine/ClassFrsCode.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschStatus.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/PfadFrsCode.h"
#include "machine/WkzWechselSequenzen.h"
#include "machine/run/Container_Fraesen.h"
#include "machine/run/FrsPanels.h"
#include "machine/run/FrsZustand.h"
#include "machine/run/GeneratorPanels.h"
#include "machine/run/TeachInPanels.h"
#include "model/PfadAnzeige.h"
#include "model/project/AnzSchalter.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzEinteil.h"
#include "model/project/NutzPanels.h"
#include "model/project/NutzenBogen.h"
#include "model/project/PfadZeichnen.h"
#include "model/project/PrjPanels.h"
#include "model/text/FontListe.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "model/tools/EingPanels.h"
#include "model/tools/MaschPanels.h"
#include "model/tools/MotorPanels.h"
#include "model/tools/WkzPanels.h"
#include "model/tools/WwPanels.h"
#include "panels/edit/BearbPanels.h"
#include "panels/files/Container_Datei.h"
#include "panels/files/DatenSicherung.h"
#include "panels/generators/ClassGitarrenhals.h"
#include "panels/generators/ClassMensur.h"
#include "panels/generators/Container_Gitarrenhals.h"
#include "panels/generators/Container_Mensur.h"
#include "panels/machine/Container_MaschFrsMot.h"
#include "panels/machine/Container_MaschMagazin.h"
#include "panels/machine/Container_MaschPosit.h"
#include "panels/machine/Container_Maschine.h"
#include "panels/machine/Container_TeachIn.h"
#include "panels/machine/MaschTexte.h"
#include "panels/tools/Container_Werkz.h"
#include "panels/tools/Container_WkzDaten.h"
#include "panels/tools/Container_WkzMagazin.h"
#include "platform/Dialoge.h"
#include "platform/NumLock.h"
#include "platform/SerialLink.h"
#include "platform/SerielleGeraete.h"
#include "platform/Tastatur.h"
#include "storage/DatenDicts.h"
#include "storage/DictDatei.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"
#include "storage/Geaendert.h"
#include "storage/MaschDaten.h"
#include "storage/PrjDatei.h"
#include "storage/PrjDaten.h"
#include "storage/WkzDaten.h"
#include "storage/Zurueck.h"
#include "support/ScriptDialoge.h"
#include "toolpath/EckPunkt.h"

#include <QImage>

namespace {

// Each hook struct is assigned its default-constructed value and each callback pointer is set to
// null, so no callback a finished test installed is left in place.
void HakenLoeschen()
{
    PrjPanels = {};
    NutzPanels = {};
    PfadZeichnen = {};
    MenuPanels = {};
    PanelSeiten = {};
    NullpunktPanels = {};
    ImpAnzeigen = nullptr;
    ZeichPanels = {};
    MaschUI = {};
    MaschPanels = {};
    MotorPanels = {};
    WkzPanels = {};
    WwPanels = {};
    EingPanels = {};
    PruefPanels = {};
    MaschDaten = {};
    WkzDaten = {};
    PrjDaten = {};
    ImportPanels = {};
    BearbPanels = {};
    // This is a chained assignment, so all four settings blocks get the same empty value.
    EinstBlockKopieren = EinstBlockImport = EinstBlockFraesen = EinstBlockDatei = {};
    FrsPanels = {};
    TeachInPanels = {};
    GeneratorPanels = {};
    ButZurueckEnabled = nullptr;
    ButSpeichernEnabled = nullptr;
    HauptFensterGrenzen = nullptr;
    FehlerMaschAllesAus = nullptr;
    DictSchreibenUnterbrechen = nullptr;
    KopiereUnterbrechen = nullptr;
    WartenSeriellPoll = nullptr;
    // The thread poll goes back to KoopThreadsPoll instead of null, unlike the serial poll above
    // it.
    WartenThreadsPoll = KoopThreadsPoll;
}

void SeamsZuruecksetzen()
{
    UhrSetzen(nullptr);
    NumLockSetzen(nullptr);
    // The dialog seam goes back to the test main's scripted instance, not to real dialogs. Its
    // queues and records are emptied so answers queued for one test cannot reach the next.
    DialogeSetzen(ScriptDialoge::Aktiv());
    if (ScriptDialoge::Aktiv())
        ScriptDialoge::Aktiv()->Leeren();
    // This releases any key a test left held down.
    TastaturLoslassen();
    // Tests behave as when a window of the program has the keyboard.
    ProgrammAktivSetzen(1);
    SerielleGeraeteSetzen({});
}

// The driver first: it lets go of the link and the poll hook.
void MaschineZuruecksetzen()
{
    Drv.reset();
    // The link is closed explicitly before its pointer is dropped.
    if (Seriell)
        Seriell->Schliessen();
    Seriell.reset();
    Beenden = false;
    MaschZustandZuruecksetzen();
    // Five output states, all set to 0.
    AusgZustand.assign(5, 0);
    MaschStatusText.clear();
    MaschEing.reset();
    AktMasch.reset();
    LetzterMotor = 0;
    LetztesWkz = 0;
    // Unlike the other machine objects, the tool changer is replaced by a new default instance
    // rather than reset to null.
    WkzWechsler = std::make_shared<ClassWkzWechsler>();
    FrsCode.reset();
    FrsNutzen.reset();
    FrsBahnRechnen = false;
    // 3000000 microseconds, that is 3 s.
    DeckelFristUs = 3000000;
    FrsPhase = FrsPhaseAus;
    FrsBefehle.clear();
    FrsBefIdx = 0;
    FrsNutzNr = -1;
    FrsPfad.reset();
    FrsPosZaehler = 0;
    FrsDME = 0;
}

void ModellZuruecksetzen()
{
    AktPrj.reset();
    AktGrp.reset();
    AktPfad.reset();
    AktText.reset();
    ZeichnenFrei = true;
    Anz = {};
    DrehOffsetX = {};
    DrehOffsetY = {};
    NutzEinteil = {};
    NutzReihenfolge = 0;
    NutzBogen = {};
    // WkzListeNeu builds a fresh tool list, the same start list FixturProjektSchreiben later fills
    // in.
    WkzListe = WkzListeNeu();
    WkzWahl.reset();
    FrsWkz.reset();
    WkzRueckzugZ = 0;
    ZKorrektur = 0;
    AbstechTiefen.clear();
    // EckeInnenZugabe is set back to 100, not 0.
    EckeInnenZugabe = 100;
    FontListe.clear();
    ImpFarbTab.clear();
    WkzTab.clear();
    CPfad.reset();
    Nu4WkzTab.clear();
    SortPosX = SortPosY = 0;
    GenMensur.reset();
    GenGitHals.reset();
    PfadNrAngezeigt = 0;
}

void DateienZuruecksetzen()
{
    DictEinst.Clear();
    DictMasch.Clear();
    DictWkz.Clear();
    DictWkzKor.Clear();
    DictPrj.Clear();
    UndoDicts = {};
    TimerAutoSave = nullptr; // may be gone with its test
    PrjGeaendert(false);
    EinstGeaendert(false);
    WkzGeaendert(false);
    WkzKorGeaendert(false);
    MaschGeaendert(false);
    AutoSaveZaehler = 0;
    MaschNamen = {};
    BackupPfad.clear();
    EinstVonLinux = false;
    HauptFensterRect = QRect();
    // The minimum main window size returns to 780 x 680 in case a test changed it.
    HauptFensterMinBreite = 780;
    HauptFensterMinHoehe = 680;
    PfadProjekt.clear();
    PfadProg.clear();
    PfadEltern.clear();
    PfadDat.clear();
    PfadFont.clear();
    PfadDok.clear();
    PfadPrj.clear();
    Laufwerk.clear();
}

void OberflaecheZuruecksetzen()
{
    MsgHelpEntfernen();
    PageMenu = nullptr;
    AktFkt = 0;
    FokusAktiv = false;
    DatenInitFertig = false;
    MaschVorhanden = {};
    VorschauBild.reset();
    PfadImport.clear();
    DateiImport = nullptr;
    ContFraesen = nullptr;
    ContWerkz = nullptr;
    ContWkzDaten = nullptr;
    ContWkzMagazin = nullptr;
    ContMensur = nullptr;
    ContGitarrenhals = nullptr;
    ContMaschine = nullptr;
    ContMaschPosit = nullptr;
    ContMaschFrsMot = nullptr;
    ContMaschMagazin = nullptr;
    ContTeachIn = nullptr;
    AktTasteNr = -1;
    AktTasteBef.clear();
    WdhZeit = 0;
    PosAnzZaehler = 0;
    LetztPosX = LetztPosY = 0;
    DialogEltern = nullptr;
    delete Skizze; // the program keeps it for its whole run; a test's reset must not leak it
    Skizze = nullptr;
    Gr = nullptr;
    AktZeich = ZeichBearb = ZeichFrsNutzen = ZeichFrsTeach = ZeichFrsTeil = nullptr;
    ZeichGhNormal = ZeichGhQuer = ZeichMensur = ZeichNutzen = ZeichVorschau = nullptr;
    // Empty images drop any icon sheets a test loaded.
    IconsGrossSetzen(QImage());
    IconsKleinSetzen(QImage());
    DatIcons = {};
    // Both font pairs return to Arial at size 12.
    StdSchrift = StdSchrift2 = "Arial";
    StdSchriftGroesse = StdSchriftGroesse2 = 12;
    MeldungOffen = false;
    FehlerListe.clear();
    ProtokollListe.clear();
}

} // namespace

void GlobaleZuruecksetzen()
{
    // Hooks first, so nothing below calls into a test's lambdas.
    HakenLoeschen();
    SeamsZuruecksetzen();
    MaschineZuruecksetzen();
    ModellZuruecksetzen();
    DateienZuruecksetzen();
    OberflaecheZuruecksetzen();
    // The texts of the German default, as every test starts with them.
    Einst = EinstStruct();
    // QStringList(4) holds four empty strings rather than being an empty list; the lists below
    // keep fixed counts in the same way.
    TreiberNamen = QStringList(4);
    AchsBuchstaben.clear();
    SprachTexteSetzen();
    // After SprachTexteSetzen these lists are reset to empty or to fixed counts of empty strings:
    // 3 for polarity, 2 for axis, 2 for direction, 4 for speeds and 2 for pulse inversion.
    TxtSpindelEingeschaltet.clear();
    TxtLaserEingeschaltet.clear();
    TxtEingPolaritaet = QStringList(3);
    TxtAchseXY = QStringList(2);
    TxtRichtung = QStringList(2);
    TxtGeschwindigkeiten = QStringList(4);
    TxtSchrittweiten.clear();
    TxtPulsInvert = QStringList(2);
}
