#pragma once
// The milling selection: page 4 of the milling page. Shows what the chosen
// mode mills (copy, path or text with its start stage, the tool-range list
// chosen by press and drag) and starts the job or turns back to the menu.

#include "machine/run/AuswahlStruct.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class QGroupBox;
class QLabel;
class QListWidget;
class QPainter;
class QRadioButton;
class QRect;
class QStackedWidget;

class Container_FrsAuswahl : public QWidget
{
    Q_OBJECT
public:
    explicit Container_FrsAuswahl(QWidget *parent = nullptr);
    ~Container_FrsAuswahl() override;

    ClassCanvas *CButAuswahlAbbruch() const { return mCButAuswahlAbbruch; }
    ClassCanvas *CButFraesenStart() const { return mCButFraesenStart; }
    QGroupBox *GrpWahlBereich() const { return mGrpWahlBereich; }
    QListWidget *ListWkzBereich() const { return mListWkzBereich; }
    QGroupBox *GrpWahlNutzen() const { return mGrpWahlNutzen; }
    QLabel *LabCap(int32_t i) const;
    QLabel *LabNutzenWahl() const { return mLabNutzenWahl; }
    QLabel *LabAuswahl() const { return mLabAuswahl; }
    QStackedWidget *PagePfadNutzWahl() const { return mPagePfadNutzWahl; }
    ClassCanvas *CanvWahlText() const { return mCanvWahlText; }
    QLabel *LabWahlText() const { return mLabWahlText; }
    QLabel *LabTextWahl() const { return mLabTextWahl; }
    QGroupBox *GrpWahlPfad() const { return mGrpWahlPfad; }
    QRadioButton *OptAbFrsAbschnitt(int32_t i) const;
    QLabel *LabPfadWahl() const { return mLabPfadWahl; }

    std::unique_ptr<ClassStdButton> ButAuswahlAbbruch;
    std::unique_ptr<ClassStdButton> ButFraesenStart;

    // Write-only: sets the panel up for mode 1, 4, 5 or 6 and resets the selection.
    void FrsBereich(int32_t modus);
    void AuswahlAnzeigen(const AuswahlStruct &s);
    void SpracheEinstellen();
    void Event_Opening();
    void HakenInstallieren();
    // The list gets n rows, which draw themselves from the milling page.
    void ZeilenSetzen(int32_t n);

    void CButFraesenStart_MouseUp();
    void CButAuswahlAbbruch_MouseUp();
    // List coordinates (its viewport); true when the press is taken.
    bool ListWkzBereich_MouseDown(int32_t x, int32_t y);
    void ListWkzBereich_MouseDrag(int32_t x, int32_t y);
    void ListWkzBereich_MouseUp();
    void OptAbFrsAbschnitt_Click(int32_t k);
    void ZeileZeichnen(QPainter *p, const QRect &r, int32_t zeile) const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    int32_t ZeileBei(int32_t x, int32_t y) const;
    void AnsichtenZeichnen();

    ClassCanvas *mCButAuswahlAbbruch = nullptr;
    ClassCanvas *mCButFraesenStart = nullptr;
    QGroupBox *mGrpWahlBereich = nullptr;
    QListWidget *mListWkzBereich = nullptr;
    QGroupBox *mGrpWahlNutzen = nullptr;
    std::array<QLabel *, 3> mLabCap{};
    QLabel *mLabNutzenWahl = nullptr;
    QLabel *mLabAuswahl = nullptr;
    QStackedWidget *mPagePfadNutzWahl = nullptr;
    ClassCanvas *mCanvWahlText = nullptr;
    QLabel *mLabWahlText = nullptr;
    QLabel *mLabTextWahl = nullptr;
    QGroupBox *mGrpWahlPfad = nullptr;
    std::array<QRadioButton *, 3> mOpt{};
    QLabel *mLabPfadWahl = nullptr;
    bool mZiehen = false; // a press on the list was taken
};

inline QPointer<Container_FrsAuswahl> ContFrsAuswahl;
