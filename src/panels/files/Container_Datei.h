#pragma once
// The file page: the recent-project list, whose selected row is the current
// project of the whole program, and the preview of that project. Its block
// of the settings file holds the import settings and the list.

#include <QPointer>
#include <QWidget>

#include <cstdint>

class ClassCanvas;
class QGroupBox;
class QTreeWidget;

class Container_Datei : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Datei(QWidget *parent = nullptr);
    ~Container_Datei() override;

    ClassCanvas *CanvVorschau() const { return mCanvVorschau; }
    QTreeWidget *ListLtzDatei() const { return mListLtzDatei; }

    // Rows: folder (column 0) and name (column 1), row 0 the newest.
    int32_t ZeilenAnzahl() const;
    int32_t GewaehlteZeilenNr() const; // -1 when none is selected
    void ZeileWaehlen(int32_t i);
    bool Zeile(int32_t i, QString &ordner, QString &name) const;
    void ListeFokus();

    // Enters the project on top of the list and selects it; a folder in the
    // program's own tree loses its drive, the name its project extension
    // (written back into the arguments). An empty name only updates the state.
    void DateiEinsort(QString &ordner, QString &name, bool unbenutzt);
    // Brings the program in line with whether the list has rows: none gives
    // an empty project; the edit, copies and tool pages need a row.
    void EintraegeVorhanden();
    void DatenAnzeigen();
    void SpracheEinstellen();

    // The panel's block of the settings file ("Dat_Anf" .. "Dat_End").
    void DictErstellen();
    void DictAuslesen();
    // The width of the list's first column in percent, 25..75.
    int32_t Col1Width();
    void SetCol1Width(int32_t w);
    int32_t ImportSicherung = 0;

    void HakenInstallieren();

private:
    QGroupBox *mGrpListe = nullptr;
    QTreeWidget *mListLtzDatei = nullptr;
    ClassCanvas *mCanvVorschau = nullptr;
    int32_t mCol1Width = 50;
};

inline QPointer<Container_Datei> ContDatei;
// The folder drawings were last imported from.
inline QString PfadImport;
