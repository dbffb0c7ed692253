/*
 * Declares the panel widget and its accessors. Each of the four custom buttons is owned through a
 * public unique_ptr beside the canvas it draws on. The indexed accessors return null for every
 * index the panel does not fill, so callers can probe by index. ContFrsPosit is an inline
 * QPointer, so all translation units share one global that reads null once the panel is destroyed.
 */
#pragma once
// The run progress: page 3 of the milling page while a job runs. Position,
// feeds and speed with their overrides, the copy and path counters, and the
// pause (abort while paused) and continue buttons.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class QGroupBox;
class QLabel;
struct StartPauseWeiterWerte;

class Container_FrsPosit : public QWidget
{
    Q_OBJECT
public:
    explicit Container_FrsPosit(QWidget *parent = nullptr);
    ~Container_FrsPosit() override;

    // Only index 0 exists; any other index gives null.
    QLabel *LabCap(int32_t i) const { return i == 0 ? mLabCap : nullptr; }
    QGroupBox *Grp(int32_t i) const;
    QLabel *LabFrsPos(int32_t i) const;
    QLabel *LabVorsch() const { return mLabVorsch; }
    QLabel *LabFrsDrehz() const { return mLabFrsDrehz; }
    QLabel *LabNutzPfad(int32_t i) const;
    ClassCanvas *CButFrsPause() const { return mCButFrsPause; }
    ClassCanvas *CButFrsWeiter() const { return mCButFrsWeiter; }
    ClassCanvas *CInfoFrsPause() const { return mCInfoFrsPause; }
    ClassCanvas *CInfoFrsWeiter() const { return mCInfoFrsWeiter; }

    // Filled by FrsKnopf in the constructor and null before that.
    std::unique_ptr<ClassStdButton> ButFrsWeiter;
    std::unique_ptr<ClassStdButton> ButFrsPause;
    std::unique_ptr<ClassStdButton> InfoFrsWeiter;
    std::unique_ptr<ClassStdButton> InfoFrsPause;

    void SpracheEinstellen();
    void DatenAnzeigen();
    void AnzeigenVorschOverride();
    void AnzeigenDrehzOverride();
    void PosAnzeigen(int32_t x, int32_t y, int32_t z);
    void StartPauseWeiter(const StartPauseWeiterWerte &w);
    void Event_Opening();
    void HakenInstallieren();

    void CButFrsPause_MouseUp();
    void CButFrsWeiter_MouseUp();

private:
    QLabel *mLabCap = nullptr;
    std::array<QGroupBox *, 3> mGrp{};
    // Slots 0 to 2 hold values and 5 to 7 axis names; slots 3 and 4 stay null.
    std::array<QLabel *, 8> mLabFrsPos{};
    QLabel *mLabVorsch = nullptr;
    QLabel *mLabFrsDrehz = nullptr;
    // Slots 0 and 2 hold the captions; 1 and 3 hold the counts.
    std::array<QLabel *, 4> mLabNutzPfad{};
    ClassCanvas *mCButFrsPause = nullptr;
    ClassCanvas *mCInfoFrsWeiter = nullptr;
    ClassCanvas *mCInfoFrsPause = nullptr;
    ClassCanvas *mCButFrsWeiter = nullptr;
};

inline QPointer<Container_FrsPosit> ContFrsPosit;
