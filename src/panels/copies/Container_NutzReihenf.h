#pragma once
// The order sub-page of the copies page: four pattern pictures, one per order
// mode of NutzReihenfolge; the picture of the current mode is turquoise and a
// click on a picture renumbers the copies in its order.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>

class ClassCanvas;
class Grafik;
class QGroupBox;
class QString;

class Container_NutzReihenf : public QWidget
{
    Q_OBJECT
public:
    explicit Container_NutzReihenf(QWidget *parent = nullptr);
    ~Container_NutzReihenf() override;

    QGroupBox *Grp(int32_t i) const { return i == 0 ? mGrp : nullptr; }
    ClassCanvas *CanvReihenfolge(int32_t i) const;

    // Repaints the four pictures; the caller has set NutzReihenfolge to v.
    void SetIndexButReihenfolge(int32_t v);
    void SpracheEinstellen();

    void CanvReihenfolge_Paint(int32_t i, Grafik &g);
    void CanvReihenfolge_MouseUp(int32_t i);

    // One arrowhead with its tip at (x, y): "L", "R", "O" (up) or "U" (down).
    static void ZeichnePfeil(Grafik &g, int32_t x, int32_t y, const QString &richtung);

private:
    QGroupBox *mGrp = nullptr;
    std::array<ClassCanvas *, 4> mCanvReihenfolge{};
};

inline QPointer<Container_NutzReihenf> ContNutzReihenf;
