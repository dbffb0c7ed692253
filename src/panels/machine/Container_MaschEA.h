#pragma once
// The inputs and outputs page of the machine panel: the live level of every
// controller input with how each is read (normal, inverted, not present), the
// outputs switched by hand, and the polarity of the step pulses. An input
// setting goes to the controller at once as a full configuration upload; the
// polarity travels with the next upload.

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
class QGroupBox;

class Container_MaschEA : public QWidget
{
    Q_OBJECT
public:
    explicit Container_MaschEA(QWidget *parent = nullptr);
    ~Container_MaschEA() override;

    // Control font and the empty rows of both lists.
    void Event_Opening();
    void SpracheEinstellen();
    // Setting texts, output states and the names that depend on the magazine.
    void DatenAnzeigen();
    // The machine display's part of this page and the input rows' repaint.
    void HakenInstallieren();

    // Inputs group and polarity button together; the outputs group is the panel's.
    void SetGrpEna(bool an);

    QGroupBox *GrpEA(int32_t i) const { return SetGlied(mGrpEA, i); }
    ClassListe *ListEing() const { return mListEing; }
    ClassListe *ListAusg() const { return mListAusg; }
    ClassCanvas *CButInvPls() const { return mCButInvPls; }
    std::unique_ptr<ClassStdButton> ButInvPls;

    // The input-setting menu for values 0..letzter; the chosen value into wert.
    void FktWahl(int32_t letzter, int32_t &wert, int32_t ankerZeile);
    void AusgWahl(int32_t zeile);

    bool ListEing_PaintCellBackground(Grafik &g, int32_t zeile, int32_t spalte);
    bool ListEing_MouseDown();
    void ListEing_MouseUp(int32_t x, int32_t y);
    void ListAusg_MouseUp(int32_t x, int32_t y);
    void CButInvPls_MouseUp();

    // The live state a level cell shows, or -1 for the grey cross.
    static int32_t EingPegel(int32_t zeile);

private:
    std::array<QGroupBox *, 2> mGrpEA{};
    ClassListe *mListEing = nullptr;
    ClassListe *mListAusg = nullptr;
    ClassCanvas *mCButInvPls = nullptr;
    bool mGrpEna = true;
};

inline QPointer<Container_MaschEA> ContMaschEA;
