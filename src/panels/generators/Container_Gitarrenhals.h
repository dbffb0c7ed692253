#pragma once
// The guitar-neck page (page 9): the dimension sketch with the neck's
// measures, the machining group (tool, resolution, finishing feed, cut-off,
// finishing allowance), the choice of the passes shown, and the top and
// cross-section views. The generator itself is GenGitHals
// (ClassGitarrenhals.h); the page shows what it computes and hands every
// entry to it.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <map>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class Grafik;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
struct GitHalsAnzeigeWerte;

class Container_Gitarrenhals : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Gitarrenhals(QWidget *parent = nullptr);
    ~Container_Gitarrenhals() override;

    // The generator's hooks to this page; the main window calls it once.
    void HakenInstallieren();
    void Event_Opening();
    void SpracheEinstellen();
    void WerteAnzeigen(const GitHalsAnzeigeWerte &w);
    void EinstellungAnzeigen(const QString &schliSchr, const QString &linksRechts);

    // The number fields.
    enum class Feld
    {
        GesLaenge,
        RandLinks,
        HalsLaenge,
        HalsHoehe,
        HalsBreite,
        UnterlageHoehe,
        Abstand0,
        Abstand1,
        RandRechts,
        SchlichtenYZ,
        Abstechen,
        Aufloesung,
    };
    QLineEdit *Text(Feld f) const;
    QLineEdit *LabAbstand(int32_t i) const;
    QRadioButton *OptParallel(int32_t i) const;
    QLabel *LabCap(int32_t i) const;
    QLabel *LabKonturHoehe(int32_t i) const;
    QLabel *LabKonturBreite(int32_t i) const;
    QLabel *Label1(int32_t i) const;
    QGroupBox *Grp(int32_t i) const;
    ClassCanvas *CanvGH() const { return mCanvGH; }
    ClassCanvas *CanvMatAnpassen() const { return mCanvMatAnpassen; }
    ClassCanvas *CanvNormal() const { return mCanvNormal; }
    ClassCanvas *CanvQuerschnitt() const { return mCanvQuerschnitt; }
    ClassCanvas *CButTauschen() const { return mCButTauschen; }
    ClassCanvas *CButZentrieren(int32_t i) const;
    ClassCanvas *CButWkzAuswahl() const { return mCButWkzAuswahl; }
    ClassCanvas *CButVorschub() const { return mCButVorschub; }
    ClassCanvas *CButSchlichtSchrupp() const { return mCButSchlichtSchrupp; }
    ClassCanvas *CButLinksRechts() const { return mCButLinksRechts; }

    std::unique_ptr<ClassStdButton> ButSchlichtSchrupp, ButVorschub, ButWkzAuswahl, ButLinksRechts, ButTauschen;
    std::array<std::unique_ptr<ClassStdButton>, 2> ButZentrieren;

    // Input, as the controls' events call it.
    void Feld_FocusReceived(Feld f);
    void Feld_FocusLost(Feld f);
    bool Feld_KeyDown(Feld f, QKeyEvent *e); // true when the key was taken
    void OptParallel_ValueChanged(int32_t i);
    void CButTauschen_MouseUp();
    void CButZentrieren_MouseUp(int32_t i);
    void CButWkzAuswahl_MouseUp();
    void CButVorschub_MouseUp();
    void CButSchlichtSchrupp_MouseUp();
    void CButLinksRechts_MouseUp();
    bool CanvMatAnpassen_MouseDown();
    void CanvGH_Paint(Grafik &g);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void enterEvent(QEnterEvent *e) override;

private:
    void Neu(); // the refresh with both views
    QLineEdit *Ziel(Feld f, int32_t taste) const;

    ClassCanvas *mCanvGH = nullptr;
    std::map<Feld, QLineEdit *> mText;
    std::map<const QObject *, Feld> mFelder;
    std::array<QLineEdit *, 2> mLabAbstand{};
    std::array<QRadioButton *, 2> mOptParallel{};
    std::map<int32_t, QLabel *> mLabCap;
    std::array<QLabel *, 2> mLabKonturHoehe{};
    std::array<QLabel *, 2> mLabKonturBreite{};
    std::map<int32_t, QLabel *> mLabel1;
    std::array<QGroupBox *, 2> mGrp{};
    ClassCanvas *mCanvMatAnpassen = nullptr;
    ClassCanvas *mCButTauschen = nullptr;
    std::array<ClassCanvas *, 2> mCButZentrieren{};
    ClassCanvas *mCanvNormal = nullptr;
    ClassCanvas *mCanvQuerschnitt = nullptr;
    ClassCanvas *mCButWkzAuswahl = nullptr;
    ClassCanvas *mCButVorschub = nullptr;
    ClassCanvas *mCButSchlichtSchrupp = nullptr;
    ClassCanvas *mCButLinksRechts = nullptr;
};

inline QPointer<Container_Gitarrenhals> ContGitarrenhals;
