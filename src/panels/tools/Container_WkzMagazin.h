#pragma once
// The magazine page of the tool page: the stations of the tool changer in two
// lists that share their rows (station number with its load and spindle
// actions; the data of the tool stored there), and the two buttons of the
// magazine lid. A click on an action cell enters or removes a tool in the
// station's records or changes the tool in the spindle; choosing a station's
// row chooses its tool in the tool list.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassListe;
class ClassStdButton;
class Grafik;
class QGroupBox;

class Container_WkzMagazin : public QWidget
{
    Q_OBJECT
public:
    explicit Container_WkzMagazin(QWidget *eltern = nullptr);
    ~Container_WkzMagazin() override;

    // Controls
    ClassListe *ListStatBut = nullptr;    // station number, load cell, spindle cell; row 0 the titles
    ClassListe *ListStatDat = nullptr;    // tool number, name, kind, diameter; its selection is the current station
    ClassListe *ListStatHeader = nullptr; // the heading strip over both
    QGroupBox *GrpDeckel = nullptr;
    std::array<ClassCanvas *, 2> CButDeckel{}; // 0 closes the lid, 1 opens it

    std::array<std::unique_ptr<ClassStdButton>, 2> ButDeckel;

    // The main window calls it once after creating the panel.
    void HakenInstallieren();
    void Event_Opening();
    void SpracheEinstellen();

    // Rows for the current station count, the lid group below them.
    void InitListe();
    // The stations' tools into the rows, the action cells repainted.
    void DatenAnzeigen();
    // The station lists and the tool list, locked around a tool change.
    void ListenEnable(bool an);
    // The lid buttons by the connection and the lid inputs.
    void DeckelBut();

    // The selected station (row of ListStatDat), -1 for none; setting it
    // starts no choice of a tool.
    int32_t AktStation() const;
    void AktStationSetzen(int32_t zeile);

    // Handlers
    bool ListStatBut_CellPressed(int32_t zeile, int32_t spalte);
    bool ListStatBut_PaintCellBackground(Grafik &g, int32_t zeile, int32_t spalte);
    bool ListStatDat_PaintCellBackground(Grafik &g, int32_t zeile, int32_t spalte);
    void ListStatDat_SelectionChanged();
    void CButDeckel_MouseUp(int32_t i);

private:
    int32_t AnzStationen() const;
};

inline QPointer<Container_WkzMagazin> ContWkzMagazin;
