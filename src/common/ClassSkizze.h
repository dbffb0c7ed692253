#pragma once
// The interpreter of the sketch language that draws the help sketches and the
// magazine illustrations: command strings such as "CD;S80,20;D;L,+170;" are
// turned into drawing on a picture of a canvas's size.
//
// One sketch unit is one pixel; sketch y grows upwards from the origin, which
// is measured from the picture's left and bottom edges. The current point is
// held relative to the origin. A command that fails ends its string silently.

#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ClassCanvas;
class Grafik;
class QImage;

class ClassSkizze
{
public:
    ClassSkizze();
    virtual ~ClassSkizze();

    virtual void Zeichne(const QString &befehle);
    // The marker of a copy's hot spot at (x, y).
    virtual void Z_NutzenHotspot(int32_t x, int32_t y);
    // A milling order: first in blue, or in light grey followed by second in blue.
    virtual void Z_SortText(const QString &erste, const QString &zweite);
    // A new white picture of the canvas's size with a black frame. The width
    // and height count only when there is no canvas.
    virtual void Init(int32_t breite, int32_t hoehe, ClassCanvas *canvas);
    virtual void OriginPos(int32_t x, int32_t y);
    virtual void Anzeigen();

    uint32_t DrawingColor() const { return mDrawingColor; }
    void SetDrawingColor(uint32_t farbe);

    // State, for the callers that read it and for tests.
    int32_t StartX() const { return mStartX; }
    int32_t StartY() const { return mStartY; }
    int32_t OriginX() const { return mOriginX; }
    int32_t OriginY() const { return mOriginY; }
    int32_t PushStartX() const { return mPushStartX; }
    int32_t PushStartY() const { return mPushStartY; }
    int32_t PfeilX() const { return mPfeilX; }
    int32_t PfeilY() const { return mPfeilY; }
    int32_t ColNr() const { return mColNr; }
    int32_t PenSize() const { return mPenSize; }
    int32_t Breite() const { return mBreite; }
    int32_t Hoehe() const { return mHoehe; }
    const std::shared_ptr<QImage> &Bild() const { return PicSkizze; }
    Grafik *Gr() const { return gSkizze.get(); }
    uint32_t Farbe(int32_t nr) const { return ColTab.at(nr); }
    // How many command strings a malformed command has ended early.
    int32_t VorzeitigBeendet() const { return mVorzeitig; }

    int32_t PixX(int32_t a) const;
    int32_t PixY(int32_t a) const;

private:
    bool Befehl(const QString &befehl);
    bool Z_Rechteck(const QString &par);
    bool Z_Bogen(const QString &par);
    bool Z_Icon(const QString &par, const QString &buchstabe);
    bool Z_Linie(const QString &par);
    bool Z_MassPfeil(const QString &par);
    void Z_Pfeil(const QString &par);
    bool Z_Text(const QString &par);
    void Z_TrennLinie();
    void Z_Wkz(int32_t r, int32_t l);
    int32_t ParsValue(const QString &text, std::vector<int32_t> &werte) const;
    bool ParsPos(const QString &text);

    QPointer<ClassCanvas> CanvSkizze;
    std::unique_ptr<Grafik> gSkizze;
    std::shared_ptr<QImage> PicSkizze;
    int32_t mOriginX = 0;
    int32_t mOriginY = 0;
    QString ParCol;
    int32_t mPenSize = 0;
    int32_t mPfeilX = 0;
    int32_t mPfeilY = 0;
    int32_t mPushStartX = 0;
    int32_t mPushStartY = 0;
    int32_t mStartX = 0;
    int32_t mStartY = 0;
    int32_t AbsY = 0;
    int32_t AbsX = 0;
    int32_t mColNr = 0;
    std::array<uint32_t, 9> ColTab{};
    uint32_t mDrawingColor = 0;
    int32_t mBreite = 0;
    int32_t mHoehe = 0;
    int32_t mVorzeitig = 0;
};

// The one sketch object, made at start and kept for the whole run.
inline ClassSkizze *Skizze = nullptr;
// Makes Skizze when there is none yet.
void SkizzeErzeugen();
