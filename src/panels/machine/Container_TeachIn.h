#pragma once
// The jog pad: moves the machine by mouse and keyboard in chosen step widths
// and speeds, checks a taught zero point against the travel, and during a run
// passes the run keys on. A new one is made on every visit of the machine page
// and of the milling page. One class over two files: Container_TeachIn.cpp
// (form, selectors, captions, hooks) and TeachInBefehle.cpp (moves, key
// commands, the teach area).

#include "common/ControlName.h"
#include "model/PosStruct.h"
#include "panels/machine/TeachInTastatur.h"
#include "panels/machine/TeachInWerte.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>

class ClassCanvas;
class Grafik;
class QGroupBox;
class QLabel;
class QTimer;

class Container_TeachIn : public QWidget, private TeachInBefehle
{
    Q_OBJECT
public:
    explicit Container_TeachIn(QWidget *parent = nullptr);
    ~Container_TeachIn() override;

    void Event_Opening();
    void SpracheEinstellen();
    // The chosen step width and speed into the labels, the selectors repainted.
    void DatenAnzeigen();
    void CanvTeachPosRefresh();

    // Installs the hooks every jog panel serves; each acts on the current one
    // (ContTeachIn). The main window calls it once, with the first panel.
    static void HakenInstallieren();
    // A new jog panel for the milling page (3) or the machine page (5); the
    // one before it is removed with its timers.
    static void TeachInNeu(int32_t seite);

    // Controls
    QGroupBox *GrpTeach() const { return mGrpTeach; }
    QLabel *LabTeachGeschw() const { return mLabTeachGeschw; }
    QLabel *LabTeachSchrittw() const { return mLabTeachSchrittw; }
    QLabel *Lab(int32_t i) const { return SetGlied(mLab, i); }
    ClassCanvas *CanvTeachGeschw(int32_t i) const { return SetGlied(mCanvTeachGeschw, i); }
    ClassCanvas *CanvTeachSchritt(int32_t i) const { return SetGlied(mCanvTeachSchritt, i); }
    ClassCanvas *CanvTeachPos(int32_t i) const { return SetGlied(mCanvTeachPos, i); }
    QTimer *TimerKeyTeach() const { return mTimerKeyTeach; }
    QTimer *TimerKeyFrs() const { return mTimerKeyFrs; }

    // Selectors
    void CanvTeachGeschw_Paint(int32_t i, Grafik &g);
    void CanvTeachSchritt_Paint(int32_t i, Grafik &g);
    void CanvTeachPos_Paint(int32_t i, Grafik &g);
    void CanvTeachGeschw_MouseUp(int32_t i);
    void CanvTeachSchritt_MouseUp(int32_t i);
    void CanvTeachPos_MouseUp(int32_t i);

    // Teach area (TeachInBefehle.cpp)
    void TeachBereichBerechnen(bool testen);
    void TeachPosTesten();

    // Moves and choices (TeachInBefehle.cpp)
    void H_TeachPosTippen(const QString &befehl);
    void H_TeachPosMove(const QString &befehl);
    void H_TeachParameter(const QString &befehl);
    void H_FraesenVorschub(const QString &befehl);
    void H_FraesenDrehzahl(const QString &befehl);

    // Keys (TeachInBefehle.cpp)
    void KeyInit();
    void KeyTeach(const QString &befehl) override;
    void KeyFrs(const QString &befehl) override;
    void SetNumLock() override;
    void TimerKeyTeach_Action();
    void TimerKeyFrs_Action();

    // Properties
    PosStruct TeachMatOfs;
    PosStruct TeachMatPos;
    BoxStruct TeachPosRahmen;
    int32_t TeachPosXok = 0;
    int32_t TeachPosYok = 0;
    std::array<int32_t, 6> H_HandSchrittw{};
    int32_t H_HandSchrittwWahl = 0;
    int32_t H_HandVorschWahl = 0;
    bool NullpPosOk = false;
    std::array<double, 3> VorschFaktor{};
    // The key tables, the jog mode and the two polls.
    TeachInTastatur Tastatur;

private:
    // What the polls ask of the panel.
    void PosTippen(const QString &befehl) override { H_TeachPosTippen(befehl); }
    void PosMove(const QString &befehl) override { H_TeachPosMove(befehl); }
    int32_t SchrittWahl() const override { return H_HandSchrittwWahl; }
    void PosSollOderMasch() override;
    void PosAnzeigen() override;
    void ParkenWeiter() override;
    void Echtzeit(int code) override;
    void Warten(int32_t ms) override;

    QGroupBox *mGrpTeach = nullptr;
    QLabel *mLabTeachGeschw = nullptr;
    QLabel *mLabTeachSchrittw = nullptr;
    std::array<QLabel *, 4> mLab{};
    std::array<ClassCanvas *, 4> mCanvTeachGeschw{};
    std::array<ClassCanvas *, 2> mCanvTeachSchritt{};
    std::array<ClassCanvas *, 6> mCanvTeachPos{};
    QTimer *mTimerKeyTeach = nullptr;
    QTimer *mTimerKeyFrs = nullptr;
};

inline QPointer<Container_TeachIn> ContTeachIn;
