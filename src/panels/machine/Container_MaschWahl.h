#pragma once
// The machine selection page of the machine panel: five machine slots, each
// with its machine file, tool file and tool corrections. Switches to another
// slot's machine, creates, copies and deletes machines, names the current one
// and chooses its driver type. Its TreiberInit is the connection attempt the
// main window makes 2000 ms after start.

#include "common/ControlName.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class QGroupBox;
class QLabel;
class QLineEdit;

class Container_MaschWahl : public QWidget
{
    Q_OBJECT
public:
    explicit Container_MaschWahl(QWidget *parent = nullptr);
    ~Container_MaschWahl() override;

    void Event_Opening();
    void SpracheEinstellen();
    // Slot buttons, name, driver caption and which commands are possible.
    void DatenAnzeigen();
    void HakenInstallieren();

    // Connects the driver there is, then checks the project; nothing without a driver.
    void TreiberInit();
    void NeueMasch(int32_t slot);
    void KopiereMasch(int32_t slot);
    void LoescheMasch(int32_t slot);
    void SetIndexButMaschWahl(int32_t slot);
    void SetGrpMaschWahlEna(bool an);

    QGroupBox *GrpMaschWahl() const { return mGrpMaschWahl; }
    QLabel *Lab(int32_t i) const { return i >= 3 && i <= 5 ? mLab[size_t(i - 3)] : nullptr; }
    QLineEdit *TextMaschName() const { return mTextMaschName; }
    ClassCanvas *CButMaschWahl(int32_t i) const { return SetGlied(mCButMaschWahl, i); }
    ClassCanvas *CButTreiberNeu() const { return mCButTreiber[0]; }
    ClassCanvas *CButTreiberKopie() const { return mCButTreiber[1]; }
    ClassCanvas *CButTreiberLoesch() const { return mCButTreiber[2]; }
    ClassCanvas *CButTreiberWahl() const { return mCButTreiber[3]; }

    std::array<std::unique_ptr<ClassStdButton>, 5> ButMaschWahl;
    std::unique_ptr<ClassStdButton> ButTreiberNeu;
    std::unique_ptr<ClassStdButton> ButTreiberKopie;
    std::unique_ptr<ClassStdButton> ButTreiberLoesch;
    std::unique_ptr<ClassStdButton> ButTreiberWahl;

    void CButMaschWahl_MouseUp(int32_t slot);
    // The slot menus of the new (0), copy (1) and delete (2) buttons.
    void CButTreiber_MouseUp(int32_t knopf);
    void CButTreiberWahl_MouseUp();
    void TextMaschName_FocusReceived();
    void TextMaschName_FocusLost();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    ClassStdButton *TreiberKnopf(int32_t i) const;

    QGroupBox *mGrpMaschWahl = nullptr;
    std::array<QLabel *, 3> mLab{};
    QLineEdit *mTextMaschName = nullptr;
    std::array<ClassCanvas *, 5> mCButMaschWahl{};
    std::array<ClassCanvas *, 4> mCButTreiber{};
};

inline QPointer<Container_MaschWahl> ContMaschWahl;

// A machine name as typed, made fit for the file and the controller line:
// outer blanks and every control character removed.
QString MaschNameBereinigt(const QString &text);
