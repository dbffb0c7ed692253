#pragma once
// The fret-scale page (page 8): the parameters of a fret scale or an even
// grid, the slot list, the fret board and the saw. The generator itself is
// GenMensur (ClassMensur.h); the page shows what it computes and hands every
// entry to it.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <map>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
struct MensurAnzeigeWerte;

class Container_Mensur : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Mensur(QWidget *parent = nullptr);
    ~Container_Mensur() override;

    // The generator's hooks to this page; the main window calls it once.
    void HakenInstallieren();
    void Event_Opening();
    void SpracheEinstellen();
    // Copies a computation's values into the controls.
    void WerteAnzeigen(const MensurAnzeigeWerte &w);

    // The number fields, each editing one parameter of the generator.
    enum class Feld
    {
        Versatz,
        Mensur,
        AnzBuende,
        ZusatzPos,
        AufLaenge,
        TrennTiefe,
        Raster,
        RasterLaenge,
        RandLinks,
        RandUntOb,
    };
    QLineEdit *Text(Feld f) const;
    QStackedWidget *PageMensurTyp() const { return mPageMensurTyp; }
    QGroupBox *Grp(int32_t i) const;
    QGroupBox *GrpRand() const { return mGrpRand; }
    QLabel *Lab(int32_t i) const;
    QLabel *LabCap(int32_t i) const;
    QLineEdit *LabAnzSchlitze() const { return mLabAnzSchlitze; }
    QCheckBox *ChkOffset() const { return mChk[0]; }
    QCheckBox *ChkAusraeumen() const { return mChk[1]; }
    QCheckBox *ChkAnfGanzDurch() const { return mChk[2]; }
    QTableWidget *ListMensur() const { return mListMensur; }
    ClassCanvas *CanvBrett() const { return mCanvBrett; }
    ClassCanvas *CButWkzAuswahl(int32_t i) const;
    std::array<std::unique_ptr<ClassStdButton>, 2> ButWkzAuswahl;

    // Input handling, as the controls' events call it.
    void Feld_FocusReceived(Feld f);
    void Feld_FocusLost(Feld f);
    // True when the key was taken.
    bool Feld_KeyDown(Feld f, QKeyEvent *e);
    void Chk_ValueChanged(int32_t i, bool an);
    // The page's own loss of focus, after an entry of its fields took effect.
    void Event_FocusLost();
    void CButWkzAuswahl_MouseUp();
    void CanvBrett_MouseMove(int32_t x, int32_t y);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void enterEvent(QEnterEvent *e) override;

private:
    QLineEdit *Nachbar(Feld f, bool vor) const;

    QStackedWidget *mPageMensurTyp = nullptr;
    std::map<int32_t, QGroupBox *> mGrp;
    QGroupBox *mGrpRand = nullptr;
    std::map<int32_t, QLabel *> mLab;
    std::map<int32_t, QLabel *> mLabCap;
    std::map<Feld, QLineEdit *> mText;
    std::map<const QObject *, Feld> mFelder;
    QLineEdit *mLabAnzSchlitze = nullptr;
    std::array<QCheckBox *, 3> mChk{};
    QTableWidget *mListMensur = nullptr;
    ClassCanvas *mCanvBrett = nullptr;
    std::array<ClassCanvas *, 2> mCButWkzAuswahl{};
};

inline QPointer<Container_Mensur> ContMensur;
