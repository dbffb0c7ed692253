#pragma once
// The magazine page of the machine panel (page 5): type, stations, spacing and
// layout of the tool magazine, its three taught positions, the top view with
// the corner-station mark and the sketch of a tool change. Every value lives
// in WkzWechsler; the rules are in Container_MaschMagazinWerte.h.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class Grafik;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

class Container_MaschMagazin : public QWidget
{
    Q_OBJECT
public:
    explicit Container_MaschMagazin(QWidget *parent = nullptr);
    ~Container_MaschMagazin() override;

    void Event_Opening();
    void SpracheEinstellen();
    void DatenAnzeigen();
    void HakenInstallieren();
    // Teach buttons follow r: enabled, homed and connected.
    void FreigabeSetzen(bool r);

    // Controls
    QGroupBox *GrpMag(int32_t i) const;
    QLineEdit *TextPosAnfahren(int32_t i) const;
    QLabel *LabPosAnfahren(int32_t i) const;
    ClassCanvas *CButPosAnfahr(int32_t i) const { return i == 0 ? mCButPosAnfahr : nullptr; }
    QLineEdit *TextPosStatEcke(int32_t i) const;
    QLabel *LabPosStatEcke(int32_t i) const;
    ClassCanvas *CButPosStatEcke(int32_t i) const;
    QLabel *LabStationEckeNr() const { return mLabStationEckeNr; }
    QLineEdit *TextPosMotor(int32_t i) const { return i == 0 ? mTextPosMotor : nullptr; }
    QLabel *LabPosMaxWeg(int32_t i) const { return i == 0 ? mLabPosMaxWeg : nullptr; }
    ClassCanvas *CButPosMotor(int32_t i) const { return i == 0 ? mCButPosMotor : nullptr; }
    ClassCanvas *CanvSeite() const { return mCanvSeite; }
    ClassCanvas *CBut_Richt(int32_t i) const; // members 1 to 8
    ClassCanvas *CanvButTyp() const { return mCanvButTyp; }
    QLabel *LabCap(int32_t i) const;
    ClassCanvas *CButAnzStat() const { return mCButAnzStat; }
    QLineEdit *TextStatAbstand() const { return mTextStatAbstand; }
    ClassCanvas *CanvSkizze() const { return mCanvSkizze; }

    std::unique_ptr<ClassStdButton> ButAnzStat;
    std::array<std::unique_ptr<ClassStdButton>, 9> ButRicht; // 1..8
    std::unique_ptr<ClassStdButton> ButTyp;
    std::array<std::unique_ptr<ClassStdButton>, 2> ButPosStatEcke;
    std::array<std::unique_ptr<ClassStdButton>, 2> ButPosAnfahr; // element 1 stays empty
    std::array<std::unique_ptr<ClassStdButton>, 2> ButPosMotor;  // element 1 stays empty

    // Marks the numbering button of layout v; any other value marks none.
    void SetIndexBut_Richtung(int32_t v);

    // Handlers
    void CanvSeite_Paint(Grafik &g);
    void CBut_Richt_MouseUp(int32_t i);
    void CanvButTyp_MouseUp();
    void CButAnzStat_MouseUp();
    void TextStatAbstand_FocusLost();
    bool TextStatAbstand_KeyDown(QKeyEvent *e);
    // satz: MagStatEcke, MagAnfahren, MagMaxWeg; i the member.
    void Teach_MouseUp(int32_t satz, int32_t i);

private:
    void LabelFarben();

    std::array<QGroupBox *, 5> mGrpMag{};
    std::array<QLineEdit *, 2> mTextPosAnfahren{};
    std::array<QLabel *, 2> mLabPosAnfahren{};
    ClassCanvas *mCButPosAnfahr = nullptr;
    std::array<QLineEdit *, 3> mTextPosStatEcke{};
    std::array<QLabel *, 3> mLabPosStatEcke{};
    std::array<ClassCanvas *, 2> mCButPosStatEcke{};
    QLabel *mLabStationEckeNr = nullptr;
    QLineEdit *mTextPosMotor = nullptr;
    QLabel *mLabPosMaxWeg = nullptr;
    ClassCanvas *mCButPosMotor = nullptr;
    ClassCanvas *mCanvSeite = nullptr;
    std::array<ClassCanvas *, 9> mCBut_Richt{};
    // The layout hides six numbering buttons and marks them transparent: they never take part.
    std::array<bool, 9> mTransparent{};
    ClassCanvas *mCanvButTyp = nullptr;
    std::array<QLabel *, 3> mLabCap{};
    ClassCanvas *mCButAnzStat = nullptr;
    QLineEdit *mTextStatAbstand = nullptr;
    ClassCanvas *mCanvSkizze = nullptr;
    bool mTeachLaeuft = false;
};

inline QPointer<Container_MaschMagazin> ContMaschMagazin;
