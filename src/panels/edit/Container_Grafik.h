#pragma once
// The graphics page of the path menu: the drawing tools of the drawing view
// (draw, connect, move a point or a path, delete a point or a path, guide
// lines), the project's guide lines typed in two lists of five, and the
// group choice.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class ClassStdIcon;
class QGroupBox;
class QLabel;
class QTableWidget;

class Container_Grafik : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Grafik(QWidget *parent = nullptr);
    ~Container_Grafik() override;

    QGroupBox *GrpGrafik() const { return mGrpGrafik; }
    QGroupBox *GrpHilfsLinie() const { return mGrpHilfsLinie; }
    QLabel *LabCap(int32_t i) const;
    ClassCanvas *CIcoGrafik(int32_t i) const;
    QTableWidget *ListHilfLin(int32_t i) const;
    ClassCanvas *CButGruppeWahl() const { return mCButGruppeWahl; }

    std::array<std::unique_ptr<ClassStdIcon>, 8> IcoGrafik;
    std::unique_ptr<ClassStdButton> ButGruppeWahl;

    // Marks tool icon v (-1 none); the edit function stays as it is.
    void SetIndexButGrafik(int32_t v);
    int32_t IdxGrafik() const { return mIdxGrafik; }
    // Both lists from the project's guide lines.
    void DatenAnzeigen();
    void SpracheEinstellen();
    void HakenInstallieren();

    void CIcoGrafik_MouseUp(int32_t i);
    // The end of an edit of row zeile in list liste (0 horizontal, 1 vertical).
    void ListHilfLin_CellAction(int32_t liste, int32_t zeile);

private:
    QGroupBox *mGrpGrafik = nullptr;
    QGroupBox *mGrpHilfsLinie = nullptr;
    std::array<QLabel *, 6> mLabCap{};
    std::array<ClassCanvas *, 8> mCIcoGrafik{};
    std::array<QTableWidget *, 2> mListHilfLin{};
    ClassCanvas *mCButGruppeWahl = nullptr;
    int32_t mIdxGrafik = 0; // the marked icon; 0 at start with none marked
};

inline QPointer<Container_Grafik> ContGrafik;
