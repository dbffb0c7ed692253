#pragma once
// The machine data page of the machine panel: the drive data of the three
// axes in a table, the serial port to the controller, what the controller
// reports of itself and how the last configuration upload ended. Leaving the
// table uploads the whole configuration 200 ms later.

#include "common/ControlName.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassListe;
class ClassStdButton;
class Grafik;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;

class Container_MasDat : public QWidget
{
    Q_OBJECT
public:
    explicit Container_MasDat(QWidget *parent = nullptr);
    ~Container_MasDat() override;

    void Event_Opening();
    void SpracheEinstellen();
    // The axis cells and the port button's caption from the current machine.
    void DatenAnzeigen();
    // The driver's texts on this page and the machine display's part.
    void HakenInstallieren();
    // Groups, port button and table: editable only while the machine is disabled.
    void SetGrpMaschDatEna(bool an);

    ClassListe *ListDat() const { return mListDat; }
    QLineEdit *TextConfFehler() const { return mTextConfFehler; }
    QGroupBox *GrpMaschDat(int32_t i) const { return SetGlied(mGrpMaschDat, i); }
    ClassCanvas *CButComWahl() const { return mCButComWahl; }
    QLineEdit *TextSerienNr() const { return mTextSerienNr; }
    QLineEdit *TextStrg(int32_t i) const { return SetGlied(mTextStrg, i); }
    QLabel *LabStrg(int32_t i) const { return SetGlied(mLabStrg, i); }
    QLabel *LabSerienNr() const { return mLabSerienNr; }
    QCheckBox *ChkHostboard() const { return mChkHostboard; }
    std::unique_ptr<ClassStdButton> ButComWahl;

    bool ListDat_PaintCellBackground(Grafik &g, int32_t zeile, int32_t spalte);
    void ListDat_CellPressed(int32_t zeile, int32_t spalte);
    void ListDat_CellAction(int32_t zeile, int32_t spalte);
    void ListDat_CellKeyDown(const QString &taste);
    void CButComWahl_MouseUp();

    // True while a cell editor or a menu of the table is open; setting it
    // cancels (true) or schedules (false) the upload.
    bool MasDatFokus() const { return mMasDatFokus; }
    void SetMasDatFokus(bool an);
    bool UploadAnstehend() const;
    int32_t ListAchse() const { return mListAchse; }
    int32_t ListRow() const { return mListRow; }

    // The next row of the typed rows going down (richtung 1) or up (-1):
    // 1, 2, 3, 4, 5, 7, 9 and round; any other row stays.
    static int32_t NaechsteZeile(int32_t zeile, int32_t richtung);

private:
    void Richtungsmenu();
    void Referenzmenu();
    void CellFocus();
    void ConfUpload();

    ClassListe *mListDat = nullptr;
    QLineEdit *mTextConfFehler = nullptr;
    std::array<QGroupBox *, 3> mGrpMaschDat{};
    ClassCanvas *mCButComWahl = nullptr;
    QLineEdit *mTextSerienNr = nullptr;
    std::array<QLineEdit *, 3> mTextStrg{};
    std::array<QLabel *, 3> mLabStrg{};
    QLabel *mLabSerienNr = nullptr;
    QCheckBox *mChkHostboard = nullptr;
    QTimer *mTimerCellFocus = nullptr;
    QTimer *mTimerUpload = nullptr;

    int32_t mListAchse = 0;
    int32_t mListRow = 0;
    QString mTextOrig;
    bool mMasDatFokus = false;
    bool mGrpEna = true;
};

inline QPointer<Container_MasDat> ContMasDat;
