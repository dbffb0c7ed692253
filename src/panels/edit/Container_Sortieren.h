#pragma once
// The sorting page of the path menu: seven icons that switch the drawing view
// into its click-to-sort functions, the click hint of the free order, and the
// project's tool runs with the buttons that move a run up or down.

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

class Container_Sortieren : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Sortieren(QWidget *parent = nullptr);
    ~Container_Sortieren() override;

    QGroupBox *GrpSortPfade() const { return mGrpSortPfade; }
    QGroupBox *GrpWkzSort() const { return mGrpWkzSort; }
    QGroupBox *Grp(int32_t i) const;
    ClassCanvas *CIcoSort(int32_t i) const;
    QLabel *LabBeliebig(int32_t i) const;
    ClassCanvas *CButAufAb(int32_t i) const;
    QTableWidget *ListWkzBereich() const { return mListWkzBereich; }

    std::array<std::unique_ptr<ClassStdIcon>, 7> IcoSort;
    std::array<std::unique_ptr<ClassStdButton>, 2> ButAufAb;

    // Marks icon v (-1 none) and sets the hint; the edit function stays.
    void SetIndexButSort(int32_t v);
    int32_t LetztButNr() const { return mLetztButNr; }
    // Rows for the project's runs (a project without paths has none), row gewaehlt selected.
    void ListeFuellen(int32_t zeilen, int32_t gewaehlt);
    // The run of the selected row becomes current and is shown.
    void BereichAuswaehlen();
    void AufAbEnable();
    // The sort icons' box, by the group of the project's current run.
    void SortBoxAnzeigen();
    void SpracheEinstellen();
    void HakenInstallieren();

    void CIcoSort_MouseUp(int32_t i);
    void CButAufAb_MouseUp(int32_t b);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void ZeilenBeschriften();

    QGroupBox *mGrpSortPfade = nullptr;
    QGroupBox *mGrpWkzSort = nullptr;
    std::array<QGroupBox *, 4> mGrp{};
    std::array<ClassCanvas *, 7> mCIcoSort{};
    std::array<QLabel *, 3> mLabBeliebig{};
    std::array<ClassCanvas *, 2> mCButAufAb{};
    QTableWidget *mListWkzBereich = nullptr;
    int32_t mLetztButNr = -1;
};

inline QPointer<Container_Sortieren> ContSortieren;
