#pragma once
// The division sub-page of the copies page: material size, margins, the
// margins left over, steps, counts, the produced count, the corner rotation
// and rotated pairs, the centring menu and the distance measured on the
// sheet. It shows what the layout computed (WerteAnzeigen) and hands every
// entry to the division edits of NutzEinteil.h.
//
// Container_NutzEinteil.cpp: the controls and the fields; Container_NutzEinteilDrehen.cpp:
// the pair pictures and the rotation and centring menus.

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
struct NutzEinteilWerte;
struct NutzFeldMarken;
enum class PruefFeld;

class Container_NutzEinteil : public QWidget
{
    Q_OBJECT
public:
    explicit Container_NutzEinteil(QWidget *parent = nullptr);
    ~Container_NutzEinteil() override;

    // The control sets, index 0 X and 1 Y; null for a member that does not exist.
    QGroupBox *Grp(int32_t i) const;
    QLabel *LabCap(int32_t i) const;
    QLineEdit *TextGesMat(int32_t i) const { return Feld(mTextGesMat, i); }
    QLineEdit *TextRand(int32_t i) const { return Feld(mTextRand, i); }
    QLineEdit *TextRestRand(int32_t i) const { return Feld(mTextRestRand, i); }
    QLineEdit *TextAbstand(int32_t i) const { return Feld(mTextAbstand, i); }
    QLineEdit *TextAnzColRow(int32_t i) const { return Feld(mTextAnzColRow, i); }
    ClassCanvas *CanvPaarGedreht(int32_t i) const;
    QLineEdit *TextAnzProduz() const { return mTextAnzProduz; }
    QLineEdit *TextMessen() const { return mTextMessen; }
    ClassCanvas *CButEckeDrehen() const { return mCButEckeDrehen; }
    ClassCanvas *CButZentrieren() const { return mCButZentrieren; }
    std::unique_ptr<ClassStdButton> ButZentrieren;
    std::unique_ptr<ClassStdButton> ButEckeDrehen;

    // The fields after a layout.
    void WerteAnzeigen(const NutzEinteilWerte &w);
    // A field of the material check: true when it is one of this page's.
    bool FeldFarbe(PruefFeld feld, int32_t i, uint32_t farbe);
    // The copies' own marks of an axis when the sheet does not fit the machine.
    void FeldMarken(int32_t achse, const NutzFeldMarken &m);
    // A project with a special function takes no corner rotation and no pairs.
    void SpezFktAnzeigen(bool spezFkt);
    void SpracheEinstellen();

    void CanvPaarGedreht_Paint(int32_t i, Grafik &g);
    void CanvPaarGedreht_MouseUp(int32_t i);
    void CButEckeDrehen_MouseUp();
    void CButZentrieren_MouseUp();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // The four sets of input fields, in the order of the Return cycle.
    enum class Satz
    {
        GesMat,
        Rand,
        Abstand,
        AnzColRow,
    };
    static QLineEdit *Feld(const std::array<QLineEdit *, 2> &satz, int32_t i);
    QLineEdit *Feld(Satz s, int32_t i) const;
    void FocusReceived(QLineEdit *t);
    void FocusLost(Satz s, int32_t i);
    bool KeyDown(Satz s, int32_t i, QKeyEvent *e);
    // The next input field after (s, i) in the Return cycle, or before it; a
    // disabled step field is passed over.
    QLineEdit *Nachbar(Satz s, int32_t i, bool vor) const;

    std::map<int32_t, QGroupBox *> mGrp;
    std::map<int32_t, QLabel *> mLabCap;
    std::array<QLineEdit *, 2> mTextGesMat{}, mTextRand{}, mTextRestRand{}, mTextAbstand{}, mTextAnzColRow{};
    std::array<ClassCanvas *, 2> mCanvPaarGedreht{};
    QLineEdit *mTextAnzProduz = nullptr;
    QLineEdit *mTextMessen = nullptr;
    ClassCanvas *mCButEckeDrehen = nullptr;
    ClassCanvas *mCButZentrieren = nullptr;
    // Which set and member each input field is.
    std::map<const QObject *, std::pair<Satz, int32_t>> mFelder;
};

inline QPointer<Container_NutzEinteil> ContNutzEinteil;
