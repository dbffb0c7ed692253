#pragma once
// The file page: the recent-project list, whose selected row is the current
// project of the whole program, the project commands, the import settings
// and the import start, the description and preview of the current project,
// and the backup of the data folder. Its block of the settings file holds
// the import settings and the list.

#include "panels/files/DatenSicherung.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ClassCanvas;
class ClassStdButton;
class ClassStdIcon;
class Grafik;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTreeWidget;
struct LtzZeile;

class Container_Datei : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Datei(QWidget *parent = nullptr);
    ~Container_Datei() override;

    // Controls. A set's accessor gives null for an index it has no member of.
    QGroupBox *Grp(int32_t i) const; // 0, 1, 2, 5
    ClassCanvas *CanvBackText() const { return mCanvBackText; }
    QLineEdit *TextBackKopiert() const { return mTextBackKopiert; }
    QLabel *LabCap(int32_t i) const; // 0 .. 7
    QLineEdit *TextBackGesamt() const { return mTextBackGesamt; }
    ClassCanvas *CButBackup() const { return mCButBackup; }
    ClassCanvas *CButPrjLoeschen() const { return mCButPrjLoeschen; }
    ClassCanvas *CButPrjLaden() const { return mCButPrjLaden; }
    ClassCanvas *CButPrjNeu() const { return mCButPrjNeu; }
    ClassCanvas *CButPrjSpeichern() const { return mCButPrjSpeichern; }
    ClassCanvas *CButPrjEntfernen() const { return mCButPrjEntfernen; }
    ClassCanvas *CButPrjListeLeeren() const { return mCButPrjListeLeeren; }
    QTreeWidget *ListLtzDatei() const { return mListLtzDatei; }
    QCheckBox *ChkDrehenErlaubt() const { return mChkDrehenErlaubt; }
    ClassCanvas *CanvStartPunkt() const { return mCanvStartPunkt; }
    QRadioButton *OptStartPos(int32_t i) const; // 0 .. 7
    QLabel *Label1(int32_t i) const;            // 0 .. 2
    QLineEdit *TextCfgMatRand() const { return mTextCfgMatRand; }
    QLineEdit *TextCfgFangRadius() const { return mTextCfgFangRadius; }
    QLineEdit *TextCfgImpAufl() const { return mTextCfgImpAufl; }
    QLineEdit *TextImpPfad() const { return mTextImpPfad; }
    QLineEdit *TextImpPrjPfad() const { return mTextImpPrjPfad; }
    ClassCanvas *CButZielPfad() const { return mCButZielPfad; }
    ClassCanvas *CButImportieren() const { return mCButImportieren; }
    ClassCanvas *CIcoVorgRichtung(int32_t i) const; // 0, 1
    ClassCanvas *CanvVorschau() const { return mCanvVorschau; }
    QLabel *LabAugenblick() const { return mLabAugenblick; }
    QGroupBox *GrpBeschreibung() const { return mGrpBeschreibung; }
    QPlainTextEdit *TextBeschreibung() const { return mTextBeschreibung; }

    // The custom buttons and the two direction icons.
    std::unique_ptr<ClassStdButton> ButBackup, ButImportieren, ButPrjEntfernen, ButPrjNeu, ButZielPfad,
        ButPrjListeLeeren, ButPrjLaden, ButPrjLoeschen, ButPrjSpeichern;
    std::array<std::unique_ptr<ClassStdIcon>, 2> IcoVorgRichtung;

    // The backup and its display (the strip's text and bar, the two counts).
    DatenSicherung Kopie;
    // 1 while a file import started here runs; kept in the settings.
    int32_t ImportSicherung = 0;

    // Rows: folder (column 0) and name (column 1), row 0 the newest.
    int32_t ZeilenAnzahl() const;
    int32_t GewaehlteZeilenNr() const; // -1 when none is selected
    void ZeileWaehlen(int32_t i);      // -1 selects none
    bool Zeile(int32_t i, QString &ordner, QString &name) const;
    void ListeFokus();

    // Enters the project on top of the list and selects it; a folder in the
    // program's own tree loses its drive, the name its project extension
    // (written back into the arguments). An empty name only updates the state.
    void DateiEinsort(QString &ordner, QString &name, bool unbenutzt);
    // Brings the program in line with whether the list has rows: none gives
    // an empty project; the list buttons and the edit, copies and tool pages
    // need a row.
    void EintraegeVorhanden();
    void DatenAnzeigen();
    void SpracheEinstellen();
    // The wait notice in place of the preview, painted at once; the text is not shown.
    void Augenblick(bool an, const QString &text);
    // Marks the direction icon of that index, unmarks the other.
    void SetIndexButRichtung(int32_t i);

    // The panel's block of the settings file ("Dat_Anf" .. "Dat_End").
    void DictErstellen();
    void DictAuslesen();
    // The width of the list's first column in percent, 25..75, read from the
    // list's column widths and written back.
    int32_t Col1Width();
    void SetCol1Width(int32_t w);
    QString SpaltenBreiten() const { return mSpaltenBreiten; }

    // The backup display: see DatenSicherung.
    void KopiereFortschrittAnz(int64_t wert, const QString &text);

    // Handlers.
    void CButPrjLaden_MouseUp();
    void CButPrjNeu_MouseUp();
    void CButPrjSpeichern_MouseUp();
    void CButPrjLoeschen_MouseUp();
    void CButPrjEntfernen_MouseUp();
    void CButPrjListeLeeren_MouseUp();
    void CButZielPfad_MouseUp();
    void CButImportieren_MouseUp();
    void CButBackup_MouseUp();
    void ListLtzDatei_CellPressed(int32_t zeile);
    void ListLtzDatei_DoublePressed();
    void ListLtzDatei_DropObject(const QStringList &dateien);
    void ListLtzDatei_FocusReceived();
    void CIcoVorgRichtung_MouseUp(int32_t i);
    void OptStartPos_ValueChanged(int32_t i);
    // Number fields: "+" and "-" start a relative entry, Return and the arrows
    // move between the three, Escape takes the entry; true when the key was used.
    bool TextCfg_KeyDown(QLineEdit *feld, int taste, const QString &text);
    void TextCfgMatRand_FocusLost();
    void TextCfgFangRadius_FocusLost();
    void TextCfgImpAufl_FocusLost();
    void TextBeschreibung_TextChanged();
    // The project's description ("\r" as line breaks) shown, not stored back.
    void BeschreibungAnzeigen(const QString &beschreibung);
    void CanvVorschau_MouseMove(int32_t x, int32_t y);
    void CanvBackText_Paint(Grafik &g);
    void Event_Opening();

    void HakenInstallieren();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void FormErzeugen();
    void ImportFormErzeugen();
    std::vector<LtzZeile> Zeilen() const;
    void ZeilenSetzen(const std::vector<LtzZeile> &zeilen);
    void SpaltenAnwenden();
    void ZeileEntfernenUndLaden();
    void Titel(const QString &titel);

    std::array<QGroupBox *, 6> mGrp{};
    std::array<QLabel *, 8> mLabCap{};
    std::array<QLabel *, 3> mLabel1{};
    std::array<QRadioButton *, 8> mOptStartPos{};
    std::array<ClassCanvas *, 2> mCIcoVorgRichtung{};
    QButtonGroup *mStartPosGruppe = nullptr;
    ClassCanvas *mCanvBackText = nullptr;
    QLineEdit *mTextBackKopiert = nullptr;
    QLineEdit *mTextBackGesamt = nullptr;
    ClassCanvas *mCButBackup = nullptr;
    ClassCanvas *mCButPrjLoeschen = nullptr;
    ClassCanvas *mCButPrjLaden = nullptr;
    ClassCanvas *mCButPrjNeu = nullptr;
    ClassCanvas *mCButPrjSpeichern = nullptr;
    ClassCanvas *mCButPrjEntfernen = nullptr;
    ClassCanvas *mCButPrjListeLeeren = nullptr;
    QTreeWidget *mListLtzDatei = nullptr;
    QCheckBox *mChkDrehenErlaubt = nullptr;
    ClassCanvas *mCanvStartPunkt = nullptr;
    QLineEdit *mTextCfgMatRand = nullptr;
    QLineEdit *mTextCfgFangRadius = nullptr;
    QLineEdit *mTextCfgImpAufl = nullptr;
    QLineEdit *mTextImpPfad = nullptr;
    QLineEdit *mTextImpPrjPfad = nullptr;
    ClassCanvas *mCButZielPfad = nullptr;
    ClassCanvas *mCButImportieren = nullptr;
    ClassCanvas *mCanvVorschau = nullptr;
    QLabel *mLabAugenblick = nullptr;
    QGroupBox *mGrpBeschreibung = nullptr;
    QPlainTextEdit *mTextBeschreibung = nullptr;
    QString mSpaltenBreiten; // the list's column widths, "50%,51%"
    bool mSpaltenSetzen = false; // the widths are being applied, not dragged by the user
};

inline QPointer<Container_Datei> ContDatei;
// The folder drawings were last imported from.
inline QString PfadImport;
// The import of one drawing file; tests put a recorder in its place.
inline std::function<bool(const QString &pfad)> DateiImport;
