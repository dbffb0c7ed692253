#pragma once
// The colour-to-tool panel, page 4 of the edit column: the import colours the
// current project's paths still carry, each with the tool the colour table
// gives it. Hovering a row shows that colour's paths thick; a press on the
// tool cell leads to the Tool page; the apply button gives the paths their
// colours' tools. While colours wait, the menus that lead elsewhere are locked.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class QLabel;
class QTableWidget;

class Container_Import : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Import(QWidget *eltern = nullptr);
    ~Container_Import() override;

    int32_t AktFarbNr = 0;   // the colour a tool chosen on the Tool page goes to
    int32_t LetztFarbNr = 0; // the colour of the row pressed last

    QTableWidget *ListImpFarbe = nullptr; // column 0 colour number, 1 the tool's name
    QLabel *LabImpCap = nullptr;
    ClassCanvas *CButUebernehmen = nullptr;
    ClassCanvas *CButOK = nullptr;
    std::unique_ptr<ClassStdButton> ButUebernehmen;
    std::unique_ptr<ClassStdButton> ButOk;

    // The main window calls it once after creating the panel: the settings
    // block and the colour list after every project load.
    void HakenInstallieren();

    // Rebuilds the list from the current project and locks or unlocks the menus.
    void ImpFarbListeErstellen();
    // Makes the colour current and underlines its row.
    void ZeigeAktFarbNr(int32_t farbNr);
    // The current colour takes the tool: in the table, the list and on its paths.
    void WkzUebernehmen(int32_t wkzNr);
    // Draws the current project's paths by their colour state into Gr.
    void ImpAnzeigen();
    void SpracheEinstellen();

    // Handlers
    void ListImpFarbe_CellPressed(int32_t zeile, int32_t spalte);
    void ListImpFarbe_MouseMove(int32_t x, int32_t y);
    void ListImpFarbe_MouseExit();
    void CButUebernehmen_MouseUp();
    void CButOK_MouseUp();

    // The colour of a row (column 0 as a number), -1 for a row without one.
    int32_t ZeilenFarbe(int32_t zeile) const;
    bool Unterstrichen(int32_t zeile) const;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void Neuzeichnen();
};

inline QPointer<Container_Import> ContImport;
