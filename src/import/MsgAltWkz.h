#pragma once
// The alternative-tool window of the import: the tool the import chose and up
// to three alternatives as buttons. The import asks through the dialog seam
// (Dialoge().AltWkz); the product shows this window modally.

#include <QDialog>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class QLabel;
class QTimer;

// What Init shows: a caption and enabled state per button.
struct AltWkzWerte
{
    std::array<QString, 4> Caption; // ButWkzWahl(k): the tool's name, "-" when unused
    std::array<bool, 4> Enabled{};
    QStringList Item;               // the list split at ";"
};
AltWkzWerte AltWkzWerteBerechnen(const QString &liste);

class MsgAltWkz : public QDialog
{
    Q_OBJECT
public:
    explicit MsgAltWkz(QWidget *eltern = nullptr);
    ~MsgAltWkz() override;

    // -1 until chosen; 0 keeps the first tool; else the alternative's number.
    int32_t Antwort = 0;
    QStringList Item;
    std::array<std::unique_ptr<ClassStdButton>, 4> ButWkzWahl;
    std::array<ClassCanvas *, 4> CButWkzWahl{};
    std::array<QLabel *, 2> LabText{};

    // Fills the buttons, sets Antwort to -1 and centres the window over its parent.
    void Init(const QString &liste);

    void CButWkzWahl_MouseUp(int32_t k);
    void CButWkzWahl_MouseEnter(int32_t k);
    void CButWkzWahl_MouseExit(int32_t k);

protected:
    // Closing the window, Escape or the program closing answer 0: keep the first tool.
    void reject() override;

private:
    void Zentrieren();
    QTimer *m_BeendenPruefen = nullptr;
};

// Asks with the one window instance, modally; the answer as MsgAltWkz::Antwort.
int32_t MsgAltWkzZeigen(const QString &liste);
