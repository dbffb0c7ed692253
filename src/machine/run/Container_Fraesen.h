#pragma once
// The milling page: a job is chosen, built as a list of short commands, run by
// a cooperative thread one step at a time on the user-interface thread, paused
// and watched in three views. One class over several files, each group below
// naming the file of its definitions. The run reaches its sub-panels, the jog
// panel and the generators only through their hooks (FrsPanels, TeachInPanels,
// GeneratorPanels), so it runs in tests without them.

#include "common/Dict.h"
#include "machine/run/AuswahlStruct.h"
#include "machine/run/FrsZustand.h"
#include "platform/KoopThread.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ClassCanvas;
class ClassOval;
class ClassPfad;
class ClassText;
class ClassWkz;
class ClassWkzBereich;
class ClassZeich;
class Grafik;
class QStackedWidget;

// Where FensterAnordnen puts the views, in panel pixels.
struct FrsFensterLage
{
    bool TeachAllein = false; // zero-point teach-in: the teach view alone
    bool NutzSichtbar = false;
    bool TrennerSichtbar = false;
    QRect Teil;
    QRect Nutz;
    QRect Trenner;
    QRect Teach;
};

// The arrangement for a panel of w x h pixels. einzigeKopie: the project has one
// copy and it is not turned (the part view alone). ansicht 2 side by side, 3 one
// above the other, anything else side by side halved; auft the part view's
// quarters (1..3; anything else 2).
FrsFensterLage FrsFensterBerechnen(int32_t w, int32_t h, bool einzigeKopie, int32_t ansicht, int32_t auft,
                                   int32_t modus);

class Container_Fraesen : public QWidget
{
public:
    explicit Container_Fraesen(QWidget *parent = nullptr);
    ~Container_Fraesen() override;

    // Frame (Container_Fraesen.cpp)
    QStackedWidget *PageFrsMenu = nullptr; // pages 0 menu, 1 tool step, 2 zero point, 3 progress, 4 selection
    ClassCanvas *CanvTeil = nullptr;
    ClassOval *OvalTeil = nullptr;
    ClassCanvas *CanvNutz = nullptr;
    ClassOval *OvalNutz = nullptr;
    KoopThread ThreadFraesen{10};
    ClassCanvas *CanvTeach = nullptr;
    ClassOval *OvalTeach = nullptr;
    ClassCanvas *CanvTrenner = nullptr;

    void Event_Opening();
    void FensterAnordnen(int32_t ansicht, int32_t auft);
    void Resized();
    void SpracheEinstellen();
    // Installs what the driver, the machine state and the settings file call
    // of this panel. The main window calls it once after creating the panel.
    void HakenInstallieren();
    // The page of PageFrsMenu that sub-panel i (0..4) is embedded into.
    QWidget *FrsMenuSeite(int32_t i) const;

    // Properties
    int32_t FrsAnsicht = 0;
    int32_t FrsAnsAuft = 2;
    int32_t PosMaschNutz = 0;
    int32_t AbFrsAbschnitt = 0;
    int32_t PosSollOderMasch = 0;
    int32_t AuswVon = 0;
    int32_t AuswBis = 0;
    int32_t AuswLetzt = 0;
    int32_t MausAufCanv = 0; // 0 neither view, 1 part view, 2 copies view
    std::vector<std::shared_ptr<ClassPfad>> ClsFrsPfad;
    int32_t LetztWkzNr = 0;
    std::vector<std::shared_ptr<ClassWkzBereich>> ClsWkzBerFrs;
    std::array<AuswahlStruct, 2> Auswahl{}; // 0 committed, 1 candidate under the mouse
    bool PerMausStarten = false;
    int32_t NeueOverrideDrehzProz = 0;

    // Job command list (FraesenBefehle.cpp). Each builder starts the run and
    // returns true; false when the selection names no tool range to mill.
    bool FraesenWkzBereich();
    bool FraesenAbHier();
    bool FraesenNurDieserPfad();
    void FraesenAbschnitt(const ClassPfad &pfad, int32_t abschnitt);
    void FrsCode_WkzWechsel(int32_t wkzNr);
    void FrsCode_Pfad(const std::shared_ptr<ClassPfad> &pfad, int32_t abschnitt);
    void FrsCode_Text(const ClassText &text);
    int32_t ErmittleCwbVonText(int32_t textNr) const;
    int32_t ErmittleCwbVonPfad(int32_t pfadNr) const;
    int32_t LastBereich() const { return static_cast<int32_t>(ClsWkzBerFrs.size()) - 1; }

    // Phase machine and worker thread (FraesenLauf.cpp)
    void F_Starten();
    void ThreadFraesen_Run();
    void ThreadFraesen_UserInterfaceUpdate(const std::vector<Dict> &daten);
    bool F_PosSenden();
    bool F_WarteAufIdle();
    // A run is active from its start until it has ended.
    bool LaufAktiv() const;
    // Ends an active run through F_Beenden (leaving the page, the tool step's
    // abort, connection loss); otherwise only stops the thread.
    void LaufStoppen();

    // Command interpreter and run steps (FraesenSchritte.cpp)
    bool F_VerarbeiteBef();
    void F_BefNutzen(int32_t nr);
    void F_BefPfad(int32_t k);
    void F_BefPosSenden(int32_t liste);
    bool F_MotAusZurWkzPos();
    bool F_WarteAufStart();
    // Escape or the tool step's abort button: a run asks and then ends the
    // orderly way (spindle and coolant off, the tool back); without a run the
    // menu comes back at once.
    void WkzSchrittAbbrechen();
    // art 0: the orderly end (tool to the change position or the magazine);
    // 1: the end after a failure, which moves nothing.
    void F_Beenden(int32_t art);

    // Milling mode (FraesenModus.cpp)
    int32_t FrsModus() const { return mFrsModus; }
    void FrsModus(int32_t modus);

    // Page entry and move lists (FraesenSeite.cpp)
    void Init();
    void AlleFrsBahnenBerechnen();
    void ZeigeReihenfolge(int32_t k);

    // Tool change and tool checks (FraesenWkzWechsel.cpp)
    bool F_WkzWechsel();
    bool DrehzKuehlEinAus(int32_t ein);
    void AnzeigenDrehz();
    bool WkzKorTesten(int32_t wkzNr);
    bool WkzKorWwTesten();

    // Pause, park and resume (FraesenParken.cpp)
    void ParkenStarten();
    void ParkenWeiter();
    void ParkenGanzAbbrechen();
    void CapStartPauseWeiter();

    // Settings block and tool data report (FraesenEinst.cpp)
    void DictErstellen();
    void DictAuslesen();
    void WkzDatenGeandert();

    // Part view (FraesenTeil.cpp)
    void DatenAnzeigen();
    void AnzeigenTeil(AuswahlStruct a);
    void ZoomVollTeil();

    // Copies view (FraesenNutzen.cpp)
    void AnzeigenNutzen(AuswahlStruct a);
    void ZoomVollNutz();

    // Teach view and machine position (FraesenTeach.cpp)
    void AnzeigenTeach();
    void ZoomVollTeach();
    void PosAnzeigen();
    void PosMaschToPrj(int32_t &x, int32_t &y) const;
    void ZeichneMPosWkz(int32_t x, int32_t y, ClassCanvas *canvas, ClassZeich *zeich, ClassOval *oval,
                        uint32_t farbe);
    void CanvTeach_Paint(Grafik &g);
    bool CanvTeach_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);
    void CanvTrenner_Paint(Grafik &g);

    // Mouse on the part, copies and teach views (FraesenMaus.cpp)
    void CanvTeil_Paint(Grafik &g);
    bool CanvTeil_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);
    bool CanvTeil_MouseDown(int32_t x, int32_t y);
    void CanvTeil_MouseMove(int32_t x, int32_t y);
    void CanvTeil_MouseEnter();
    void CanvTeil_MouseExit();
    void CanvNutz_Paint(Grafik &g);
    bool CanvNutz_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);
    bool CanvNutz_MouseDown(int32_t x, int32_t y);
    void CanvNutz_MouseMove(int32_t x, int32_t y);
    void CanvNutz_MouseExit();
    void CanvNutz_MouseEnter();
    bool CanvTeach_MouseDown(int32_t x, int32_t y);
    void CanvTeach_MouseMove(int32_t x, int32_t y);
    void CanvTeach_MouseExit();
    void CanvTeach_MouseEnter();

private:
    // FraesenLauf.cpp: the thread's generation when the current step began;
    // a step that sees another one after a wait or a dialog returns at once.
    uint32_t m_SchrittGen = 0;
    bool Gestoppt() const;
    void UpdatePosten(const QString &key);
    // Since when the controller reports idle while replies are outstanding (wait
    // clock, microseconds; -1 not idle).
    int64_t m_RuheSeit = -1;

    // FraesenBefehle.cpp
    void BefehlAnhaengen(char buchstabe, int32_t wert);
    void BauBeginnen();
    std::shared_ptr<ClassWkzBereich> Bereich(int32_t r) const;
    std::shared_ptr<ClassPfad> PrjPfad(int32_t i) const;

    // FraesenSchritte.cpp
    bool m_ImBeenden = false;
    bool m_StartGehalten = false;  // the cycle-start input was already seen held
    bool m_KorGemeldet = false;    // the tool check failed once for the current request
    bool m_SpindelGestartet = false; // switched on for the current tool step
    bool m_WartetAufDrehzahl = false; // ... and its speed not yet reported: shown on the tool step
    void NeuZeichnen();

    // FraesenWkzWechsel.cpp: 0 the tool may cut, 1 it has no length correction,
    // 2 the material is too high or the tool too short.
    static int32_t WkzKorFehler(const ClassWkz &wkz, bool mitReichweite);

    int32_t mFrsModus = 0;
};

// The milling page; null until the main window creates it.
inline QPointer<Container_Fraesen> ContFraesen;

// The values of the start, pause and continue controls.
struct StartPauseWeiterWerte;
StartPauseWeiterWerte StartPauseWeiterBerechnen(const ClassWkz *wkz, int32_t startMit, int64_t phase,
                                                 int32_t maschStatus, bool wartetAufDrehzahl = false);
