#pragma once
// The copy page of the edit column: thirteen rows, one per machining value,
// whose switches choose what is copied from the current path onto the paths
// clicked or windowed in the drawing; the selection mode, "all groups" and
// OK. It also holds the last reported change for the change-data buttons.

#include "model/KopierZustand.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassPfad;
class ClassStdButton;
class Container_Kopieren;
class QCheckBox;
class QLabel;

class Container_KopierFeld : public QWidget
{
    Q_OBJECT
public:
    Container_KopierFeld(Container_Kopieren *panel, QWidget *parent);

    int32_t Nr = 0;
    QString Name;
    void WkzQuelle(int32_t code);
    void WkzZiel(int32_t code);
    int32_t WkzQuelleCode() const { return mWkzQuelle; }
    int32_t WkzZielCode() const { return mWkzZiel; }

    ClassCanvas *CanvBut() const { return mCanvBut; }
    ClassCanvas *CanvWkzQuelle() const { return mCanvWkzQuelle; }
    ClassCanvas *CanvWkzZiel() const { return mCanvWkzZiel; }
    QLabel *LabQuelle() const { return mLabQuelle; }
    QLabel *LabTrenn() const { return mLabTrenn; }
    QLabel *LabZiel() const { return mLabZiel; }

private:
    Container_Kopieren *mPanel;
    int32_t mWkzQuelle = 0;
    int32_t mWkzZiel = 0;
    ClassCanvas *mCanvBut = nullptr;
    ClassCanvas *mCanvWkzQuelle = nullptr;
    ClassCanvas *mCanvWkzZiel = nullptr;
    QLabel *mLabQuelle = nullptr;
    QLabel *mLabTrenn = nullptr;
    QLabel *mLabZiel = nullptr;
};

class Container_Kopieren : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Kopieren(QWidget *parent = nullptr);
    ~Container_Kopieren() override;

    KopChkListe KopChk{};
    KopAenderung Aenderung;
    std::array<QString, 2> ZielMsgText;
    // The target the rows show (compared only, never read: the path may be
    // gone); cleared by the buttons that open the page.
    const ClassPfad *CFangZiel = nullptr;
    std::array<Container_KopierFeld *, 13> ContFeld{};
    std::unique_ptr<ClassStdButton> ButFertig, ButAuswahl;

    QLabel *LabCap() const { return mLabCap; }
    QCheckBox *ChkAlleGruppen() const { return mChkAlleGruppen; }
    ClassCanvas *CButFertig() const { return mCButFertig; }
    ClassCanvas *CButAuswahl() const { return mCButAuswahl; }

    void SpracheEinstellen();
    // The rows from the current path (and the caught target), the selection
    // caption, and the drawing's copy function of the selection mode.
    void AnzeigenAktDaten();
    void AnzeigenZielDaten(const ClassPfad &ziel, bool neu);
    // A change of value nr on the current path; switches the change buttons.
    void Aendern(int32_t nr, int32_t alt, int32_t neu);
    // Offers the last change for the other plain paths of the current group
    // with the same tool, and makes it on "Ja".
    void AendernAutom();
    QString AendernFrage() const;
    void DictErstellen() const;
    void DictAuslesen();
    void HakenInstallieren();

    void CButFertig_MouseUp();
    void CButAuswahl_MouseUp();

private:
    void ZeilenFuellen(const ClassPfad *quelle, const ClassPfad *ziel);

    QLabel *mLabCap = nullptr;
    QCheckBox *mChkAlleGruppen = nullptr;
    ClassCanvas *mCButFertig = nullptr;
    ClassCanvas *mCButAuswahl = nullptr;
};

inline QPointer<Container_Kopieren> ContKopieren;
