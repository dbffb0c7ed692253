#pragma once
// The group page of the edit column: the project's groups in a list, the
// current group's name and position, scaling, turning and mirroring, deleting,
// importing project files as new groups, and the special-function choice.

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassGruppe;
class ClassMinMax;
class ClassStdButton;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTableWidget;

class Container_Gruppe : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Gruppe(QWidget *parent = nullptr);
    ~Container_Gruppe() override;

    QGroupBox *Grp(int32_t i) const;
    QLineEdit *TextGrpName() const { return mTextGrpName; }
    QLineEdit *TextSkalieren() const { return mTextSkalieren; }
    QLineEdit *TextGrpPos(int32_t i) const;
    QTableWidget *ListGruppe() const { return mListGruppe; }
    QLabel *LabCap(int32_t i) const;
    ClassCanvas *CButSpezWahl() const { return mCButSpezWahl; }
    ClassCanvas *CButGrpNeu() const { return mCButGrpNeu; }
    ClassCanvas *CButGrpLoeschen() const { return mCButGrpLoeschen; }
    ClassCanvas *CButSkalieren() const { return mCButSkalieren; }
    ClassCanvas *CButDrehen() const { return mCButDrehen; }

    std::unique_ptr<ClassStdButton> ButSpezWahl, ButGrpNeu, ButGrpLoeschen, ButSkalieren, ButDrehen;
    // The union of the groups' boxes (MinMaxErmitteln).
    std::unique_ptr<ClassMinMax> CDimKontur, CDimFrsPfad, CDimFrsBahn;

    // The current group, or (aktuell false) the group the drawing points at, in red.
    void DatenAnzeigen(const ClassGruppe &grp, bool aktuell);
    // The list's rows from the project; selecting the row never acts as a click.
    void ListeFuellen(const QStringList &namen, int32_t gewaehlt);
    void SpracheEinstellen();
    void HakenInstallieren();

    bool GruppeFangen(int32_t x, int32_t y);
    void MinMaxErmitteln();
    void PosBegrenzen(int32_t &dx, int32_t &dy) const;
    void ErsteGruppe();

    void ListGruppe_CellPressed(int32_t zeile);
    void CButGrpNeu_MouseUp();
    void CButGrpLoeschen_MouseUp();
    void CButSkalieren_MouseUp();
    void CButDrehen_MouseUp();
    // The generator's page, or the special-function menu.
    void CButSpezWahl_MouseUp();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void TextGrpName_FocusLost();
    bool TextGrpName_KeyDown(QKeyEvent *e);
    void TextGrpPos_FocusLost(int32_t i);
    bool TextGrpPos_KeyDown(int32_t i, QKeyEvent *e);
    void TextSkalieren_TextChanged();
    ClassCanvas *Knopf(QWidget *eltern, const char *name, int32_t x, int32_t y, int32_t b,
                       std::unique_ptr<ClassStdButton> &knopf, int32_t stil, void (Container_Gruppe::*aktion)());

    std::array<QGroupBox *, 2> mGrp{};
    std::array<QLabel *, 4> mLabCap{}; // 0, 2 and 3; there is no 1
    std::array<QLineEdit *, 2> mTextGrpPos{};
    QLineEdit *mTextGrpName = nullptr;
    QLineEdit *mTextSkalieren = nullptr;
    QTableWidget *mListGruppe = nullptr;
    ClassCanvas *mCButSpezWahl = nullptr;
    ClassCanvas *mCButGrpNeu = nullptr;
    ClassCanvas *mCButGrpLoeschen = nullptr;
    ClassCanvas *mCButSkalieren = nullptr;
    ClassCanvas *mCButDrehen = nullptr;
};

inline QPointer<Container_Gruppe> ContGruppe;
