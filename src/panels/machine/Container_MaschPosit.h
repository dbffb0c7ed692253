#pragma once
// The positions page of the machine panel (page 2): the tool retract distance,
// the tool change position, the position, sensor height and feed of the tool
// length measurement and the park position, typed in, taken over from the
// machine's reported position or approached. The rules live in
// Container_MaschPositWerte.h; this class copies them into its controls.

#include "panels/machine/Container_MaschPositWerte.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
struct MaschAnzeigeWerte;

class Container_MaschPosit : public QWidget
{
    Q_OBJECT
public:
    explicit Container_MaschPosit(QWidget *parent = nullptr);
    ~Container_MaschPosit() override;

    void Event_Opening();
    void SpracheEinstellen();
    // Installs its part of the machine display. The machine panel calls it once.
    void HakenInstallieren();
    // The fields of the machine display.
    void Anzeigen(const MaschAnzeigeWerte &w);
    // The machine panel's enable state: e enabled, r enabled, homed and connected.
    void FreigabeSetzen(bool e, bool r);

    // Controls
    QGroupBox *GrpDat(int32_t i) const;
    QGroupBox *GrpWkz(int32_t i) const;
    QLabel *Lab(int32_t i) const;
    QLabel *LabCap(int32_t i) const; // members 1 to 14
    QLineEdit *TextWkzRueckzug() const { return mTextWkzRueckzug; }
    QLineEdit *TextWkzWechsPos(int32_t i) const;
    QLineEdit *TextKorVorsch() const { return mTextKorVorsch; }
    QLineEdit *TextKorPos(int32_t i) const;
    QLineEdit *LabWkzAutMan() const { return mLabWkzAutMan; }
    QLineEdit *TextWkzKorEinstHoehe() const { return mTextWkzKorEinstHoehe; }
    QLineEdit *TextParkPos(int32_t i) const;
    ClassCanvas *CButWkzWechPos(int32_t i) const;
    ClassCanvas *CButWkzKorPosZ(int32_t i) const;
    ClassCanvas *CButWkzKorPosXY(int32_t i) const;
    ClassCanvas *CButParkPos(int32_t i) const;
    // The field of f with index i (0 for the single fields).
    QLineEdit *Feld(PositFeld f, int32_t i) const;

    // Element 0 takes the machine's position over, element 1 moves there.
    std::array<std::unique_ptr<ClassStdButton>, 2> ButWkzWechPos;
    std::array<std::unique_ptr<ClassStdButton>, 2> ButWkzKorPosZ;
    std::array<std::unique_ptr<ClassStdButton>, 2> ButWkzKorPosXY;
    std::array<std::unique_ptr<ClassStdButton>, 2> ButParkPos;

    // Handlers of all number fields and of the teach buttons (paar: PaarWkzWechPos ...).
    void Feld_FocusLost(PositFeld f, int32_t i);
    bool Feld_KeyDown(PositFeld f, int32_t i, QKeyEvent *e);
    bool LabWkzAutMan_KeyDown(QKeyEvent *e);
    void Teach_MouseUp(int32_t paar, int32_t i);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void FeldAnlegen(QLineEdit *&t, PositFeld f, int32_t i, QWidget *eltern, int32_t x, int32_t y, int32_t w);

    std::array<QGroupBox *, 3> mGrpDat{};
    std::array<QGroupBox *, 5> mGrpWkz{};
    std::array<QLabel *, 2> mLab{};
    std::array<QLabel *, 15> mLabCap{};
    QLineEdit *mTextWkzRueckzug = nullptr;
    std::array<QLineEdit *, 2> mTextWkzWechsPos{};
    QLineEdit *mTextKorVorsch = nullptr;
    std::array<QLineEdit *, 3> mTextKorPos{};
    QLineEdit *mLabWkzAutMan = nullptr;
    QLineEdit *mTextWkzKorEinstHoehe = nullptr;
    std::array<QLineEdit *, 2> mTextParkPos{};
    std::array<std::array<ClassCanvas *, 2>, 4> mCBut{};
    // A teach action runs: a second release during its question or move waits no turn.
    bool mTeachLaeuft = false;
    bool mKorPosFrei = true; // the measuring position fields: off while the machine is enabled
};

inline QPointer<Container_MaschPosit> ContMaschPosit;
