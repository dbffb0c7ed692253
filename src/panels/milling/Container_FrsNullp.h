#pragma once
// The zero-point teach-in: page 2 of the milling page while the operator jogs
// the tool over the project's zero point. Shows the machine and the implied
// material position, moves to the stored zero point, takes the taught
// position into the project or aborts.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class QGroupBox;
class QLabel;

class Container_FrsNullp : public QWidget
{
    Q_OBJECT
public:
    explicit Container_FrsNullp(QWidget *parent = nullptr);
    ~Container_FrsNullp() override;

    QGroupBox *Grp(int32_t i) const;
    QLabel *LabTeachWkz() const { return mLabTeachWkz; }
    QLabel *LabTeachPos(int32_t i) const;
    QLabel *LabTeachMatPos(int32_t i) const;
    ClassCanvas *CButZumNullp() const { return mCButZumNullp; }
    ClassCanvas *CButNullpPosOk() const { return mCButNullpPosOk; }
    ClassCanvas *CButTeachAbbruch() const { return mCButTeachAbbruch; }

    std::unique_ptr<ClassStdButton> ButTeachAbbruch;
    std::unique_ptr<ClassStdButton> ButNullpPosOk;
    std::unique_ptr<ClassStdButton> ButZumNullp;

    void SpracheEinstellen();
    void Event_Opening();
    void HakenInstallieren();
    // Takes the jog panel's taught material position into the project, saves
    // it and, once Z stands at its safe height, ends the teach mode.
    void NullpUebernehmen();

    void CButZumNullp_MouseUp();
    void CButNullpPosOk_MouseUp();
    void CButTeachAbbruch_MouseUp();

private:
    void MarkerVerstecken();

    std::array<QGroupBox *, 9> mGrp{};
    QLabel *mLabTeachWkz = nullptr;
    std::array<QLabel *, 3> mLabTeachPos{};
    std::array<QLabel *, 2> mLabTeachMatPos{};
    ClassCanvas *mCButZumNullp = nullptr;
    ClassCanvas *mCButNullpPosOk = nullptr;
    ClassCanvas *mCButTeachAbbruch = nullptr;
};

inline QPointer<Container_FrsNullp> ContFrsNullp;
