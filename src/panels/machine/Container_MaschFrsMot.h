#pragma once
// The spindle, laser and saw page of the machine panel (page 3): one of the
// current machine's three motors at a time with its speed range, ramp-up,
// PWM frequency, correction type, offset, saw direction and laser focal point;
// the spindle inputs and the start modes of the machine; and the motor test
// with the laser fired while its icon is held. One class over two files:
// Container_MaschFrsMot.cpp (form, captions, hooks, display, enable state),
// Container_MaschFrsMotFelder.cpp (the handlers). The value rules are in
// Container_MaschFrsMotWerte.h.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassMotor;
class ClassSlider;
class ClassStdButton;
class ClassStdIcon;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
struct MotorAnzeigeWerte;

class Container_MaschFrsMot : public QWidget
{
    Q_OBJECT
public:
    explicit Container_MaschFrsMot(QWidget *parent = nullptr);
    ~Container_MaschFrsMot() override;

    void Event_Opening();
    void SpracheEinstellen();
    // The machine-wide values: start modes and the input wiring.
    void DatenAnzeigen();
    // The motor display's values.
    void MotorAnzeigen(const MotorAnzeigeWerte &w);
    // Installs what the models and the driver call of this page. Once.
    void HakenInstallieren();
    // The machine panel's enable state e: the test works while enabled, the
    // configuration can be changed while disabled.
    void FreigabeSetzen(bool e);

    // Controls
    QGroupBox *GrpTest() const { return mGrpTest; }
    QGroupBox *GrpAntrieb() const { return mGrpAntrieb; }
    QGroupBox *GrpKorTyp() const { return mGrpKorTyp; }
    QGroupBox *GrpOffset() const { return mGrpOffset; }
    QGroupBox *GrpDrehzahl() const { return mGrpDrehzahl; }
    QGroupBox *GrpEA(int32_t i) const; // members 2 and 3
    QGroupBox *GrpLaserPoint() const { return mGrpLaserPoint; }
    QGroupBox *GrpSaegeRicht() const { return mGrpSaegeRicht; }
    QLabel *Lab(int32_t i) const;
    QLabel *Lab1() const { return mLab1; }
    QLabel *LabJumper(int32_t i) const;
    QLabel *LabDrzEinheit(int32_t i) const;
    QLabel *LabLas(int32_t i) const;
    QLabel *LabHochlaufDauer() const { return mLabHochlaufDauer; }
    QLabel *LabPwmFreq() const { return mLabPwmFreq; }
    QLineEdit *TextSlidDrehz(int32_t i) const;
    QLineEdit *TextOfs(int32_t i) const;
    QLineEdit *TextDatLaser(int32_t i) const;
    QLineEdit *TextDrehzMaxUpm() const { return mTextDrehzMaxUpm; }
    QLineEdit *TextDrehzMinUpm() const { return mTextDrehzMinUpm; }
    QLineEdit *TextDrehzMinProz() const { return mTextDrehzMinProz; }
    QTableWidget *ListEing() const { return mListEing; }
    QStackedWidget *PageSaegeLaser() const { return mPageSaegeLaser; }
    ClassCanvas *CButMotorTyp(int32_t i) const;
    ClassCanvas *CButFrsMotAusg(int32_t i) const;
    ClassCanvas *CButStartFrsMit(int32_t i) const;
    ClassCanvas *CButStartLasMit(int32_t i) const;
    ClassCanvas *CButKorTyp() const { return mCButKorTyp; }
    ClassCanvas *CButHochlaufDauer() const { return mCButHochlaufDauer; }
    ClassCanvas *CButPwmFreq() const { return mCButPwmFreq; }
    ClassCanvas *CButSaegeAchse() const { return mCButSaegeAchse; }
    ClassCanvas *CButSaegeRicht() const { return mCButSaegeRicht; }
    ClassCanvas *CSlideAusgDrehz() const { return mCSlideAusgDrehz; }
    ClassCanvas *CIcoLaser() const { return mCIcoLaser; }

    // The custom controls
    std::array<std::unique_ptr<ClassStdButton>, 2> ButFrsMotAusg;
    std::array<std::unique_ptr<ClassStdButton>, 3> ButMotorTyp;
    std::array<std::unique_ptr<ClassStdButton>, 3> ButStartFrsMit;
    std::array<std::unique_ptr<ClassStdButton>, 2> ButStartLasMit;
    std::unique_ptr<ClassStdButton> ButHochLaufDauer;
    std::unique_ptr<ClassStdButton> ButPwmFreq;
    std::unique_ptr<ClassStdButton> ButKorTyp;
    std::unique_ptr<ClassStdButton> ButSaegeAchse;
    std::unique_ptr<ClassStdButton> ButSaegeRicht;
    std::unique_ptr<ClassSlider> SlideAusgDrehz;
    std::unique_ptr<ClassStdIcon> IcoLaser;

    // The motor shown and edited: one of AktMasch's three, not a copy.
    std::shared_ptr<ClassMotor> CAktMot;

    // Properties
    void SetIndexButMotorTyp(int32_t v);
    int32_t IndexButFrsMotAusg() const { return FrsMotBereit; }
    // 0 off, 1 on, 2 shows off without sending anything.
    void SetIndexButFrsMotAusg(int32_t v);
    void SetIndexButStartFrsMit(int32_t v);
    void SetIndexButStartLasMit(int32_t v);
    void SetGrpAntriebEna(bool b);
    void SetGrpSaegeRichtEna(bool b);
    int32_t FrsMotBereit = 0;
    // True from the laser icon's press until the ">A" that ends it.
    bool LaserAn() const { return mLaserAn; }

    // Handlers (Container_MaschFrsMotFelder.cpp)
    void CButMotorTyp_MouseUp(int32_t i);
    void CButFrsMotAusg_MouseUp(int32_t i);
    bool CIcoLaser_MouseDown();
    void CIcoLaser_MouseUp();
    bool CSlideAusgDrehz_MouseDown(int32_t x);
    void CSlideAusgDrehz_MouseDrag(int32_t x);
    void CSlideAusgDrehz_MouseUp();
    void ButFrsMotEinBlink();
    void TextDrehzMaxUpm_FocusLost();
    void TextDrehzMinUpm_FocusLost();
    bool TextDrehz_KeyDown(QLineEdit *t, QKeyEvent *e);
    bool EscapeVerwerfen(const QKeyEvent *e);
    void CButHochlaufDauer_MouseUp();
    void CButPwmFreq_MouseUp();
    void CButKorTyp_MouseUp();
    void TextOfs_FocusLost(int32_t i);
    bool TextOfs_KeyDown(int32_t i, QKeyEvent *e);
    void TextDatLaser_FocusLost(int32_t i);
    bool TextDatLaser_KeyDown(int32_t i, QKeyEvent *e);
    void CButSaegeAchse_MouseUp();
    void CButSaegeRicht_MouseUp();
    void CButStartFrsMit_MouseUp(int32_t i);
    void CButStartLasMit_MouseUp(int32_t i);
    // A click on the input list's cell (row, column).
    void ListEing_Klick(int32_t zeile, int32_t spalte);
    // The wiring menu of an input row: entries 0..anzahl; a choice goes into wert.
    void FktWahl(int32_t anzahl, int32_t &wert, int32_t zeile);
    // Repaints the lamp of an input row.
    void EingZeileNeu(int32_t zeile);
    // Ends a firing laser: ">A" when the press that sent ">E" has not been released.
    void LaserAus();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void FormAnlegen();
    void KnoepfeAnlegen();
    QLineEdit *Zahlfeld(QWidget *eltern, const char *name, int32_t i, int32_t x, int32_t y, int32_t w);
    void SaegeWahl(bool achse);
    void IcoLaserEnabled(bool an);
    int32_t MenuZahl(int32_t von, int32_t bis, const QString &einheit, int32_t wert);

    QGroupBox *mGrpTest = nullptr;
    QGroupBox *mGrpAntrieb = nullptr;
    QGroupBox *mGrpKorTyp = nullptr;
    QGroupBox *mGrpOffset = nullptr;
    QGroupBox *mGrpDrehzahl = nullptr;
    std::array<QGroupBox *, 4> mGrpEA{};
    QGroupBox *mGrpLaserPoint = nullptr;
    QGroupBox *mGrpSaegeRicht = nullptr;
    std::array<QLabel *, 64> mLab{};
    QLabel *mLab1 = nullptr;
    std::array<QLabel *, 3> mLabJumper{};
    std::array<QLabel *, 2> mLabDrzEinheit{};
    std::array<QLabel *, 2> mLabLas{};
    QLabel *mLabHochlaufDauer = nullptr;
    QLabel *mLabPwmFreq = nullptr;
    std::array<QLineEdit *, 2> mTextSlidDrehz{};
    std::array<QLineEdit *, 2> mTextOfs{};
    std::array<QLineEdit *, 2> mTextDatLaser{};
    QLineEdit *mTextDrehzMaxUpm = nullptr;
    QLineEdit *mTextDrehzMinUpm = nullptr;
    QLineEdit *mTextDrehzMinProz = nullptr;
    QTableWidget *mListEing = nullptr;
    QStackedWidget *mPageSaegeLaser = nullptr;
    std::array<ClassCanvas *, 3> mCButMotorTyp{};
    std::array<ClassCanvas *, 2> mCButFrsMotAusg{};
    std::array<ClassCanvas *, 3> mCButStartFrsMit{};
    std::array<ClassCanvas *, 2> mCButStartLasMit{};
    ClassCanvas *mCButKorTyp = nullptr;
    ClassCanvas *mCButHochlaufDauer = nullptr;
    ClassCanvas *mCButPwmFreq = nullptr;
    ClassCanvas *mCButSaegeAchse = nullptr;
    ClassCanvas *mCButSaegeRicht = nullptr;
    ClassCanvas *mCSlideAusgDrehz = nullptr;
    ClassCanvas *mCIcoLaser = nullptr;

    bool mLaserAn = false;
    bool mListEingEna = true;
    // The pointer position of the last drag step handled, -1 before the first.
    int32_t mLetzterZug = -1;
    // A driver call waits inside a handler: a second click or drag step meanwhile is dropped.
    bool mBeschaeftigt = false;
};

inline QPointer<Container_MaschFrsMot> ContMaschFrsMot;
