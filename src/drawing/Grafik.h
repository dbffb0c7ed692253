#pragma once
// The 2-D graphics context every drawing of the program goes through: a small
// layer over QPainter that keeps the system's drawing state (colour, pen size,
// dash pattern, font) between calls and gives each figure the pixels the
// system expects of it:
// - an outline of (x, y, w, h) covers columns x .. x+w-1 and rows y .. y+h-1,
//   exactly as the filled rectangle of the same size does (QPainter would draw
//   the outline one pixel larger);
// - a negative width or height extends the rectangle left or upwards from its
//   corner, covering the pixels of the normalised rectangle;
// - a solid line covers both end points, a line to its own start one pixel;
// - a dash pattern is in pixels whatever the pen size, drawn with flat caps.
// Drawing is aliased unless AntiAlias is switched on.

#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

// Colours are 0xRRGGBB; the top byte is the transparency, 0 opaque to 255
// fully transparent, as the system writes it.
inline constexpr uint32_t FarbeTransp = 0xFEFFFFFF; // white, transparency 254

QColor FarbeZuQColor(uint32_t farbe);
uint32_t QColorZuFarbe(const QColor &c);

// A picture of the given size, fully transparent.
std::shared_ptr<QImage> NeuesBild(int32_t breite, int32_t hoehe);

class Grafik
{
public:
    // Draws into the picture, which it keeps alive while it draws.
    explicit Grafik(std::shared_ptr<QImage> bild);
    // Draws through a painter owned by someone else (a canvas's paint event).
    Grafik(QPainter *painter, int32_t breite, int32_t hoehe);
    ~Grafik();
    Grafik(const Grafik &) = delete;
    Grafik &operator=(const Grafik &) = delete;

    int32_t Width() const { return mBreite; }
    int32_t Height() const { return mHoehe; }
    const std::shared_ptr<QImage> &Bild() const { return mBild; }

    uint32_t DrawingColor() const { return z.Farbe; }
    void SetDrawingColor(uint32_t farbe) { z.Farbe = farbe; }
    double PenSize() const { return z.Stift; }
    void SetPenSize(double breite) { z.Stift = breite; }
    const std::vector<double> &LineDash() const { return z.Strich; }
    void SetLineDash(std::vector<double> muster) { z.Strich = std::move(muster); }
    bool AntiAlias() const { return z.Glatt; }
    void SetAntiAlias(bool an);
    QString FontName() const { return z.Schrift.family(); }
    void SetFontName(const QString &name);
    double FontSize() const { return z.Groesse; } // pixels
    void SetFontSize(double pixel);
    void SetBold(bool fett);

    void SaveState();
    void RestoreState();
    void ClipToRect(double x, double y, double w, double h);
    // Turns the drawing by the angle (radians, clockwise on the screen) about (cx, cy).
    void Rotate(double winkel, double cx, double cy);

    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawRectangle(double x, double y, double w, double h);
    void FillRectangle(double x, double y, double w, double h);
    void DrawRoundRectangle(double x, double y, double w, double h, double bogenB, double bogenH);
    void FillRoundRectangle(double x, double y, double w, double h, double bogenB, double bogenH);
    void DrawOval(double x, double y, double w, double h);
    void FillOval(double x, double y, double w, double h);
    // y is the baseline.
    void DrawText(const QString &text, double x, double y);
    double TextWidth(const QString &text) const;
    double TextHeight() const;
    double TextAscent() const;
    // The section (sx, sy, sw, sh) of the picture into (x, y, w, h), scaled where the sizes differ.
    void DrawPicture(const QImage &bild, double x, double y, double w, double h, double sx, double sy,
                     double sw, double sh);
    void DrawPicture(const QImage &bild, double x, double y);

    QPainter *Painter() { return mPainter; }

private:
    struct Zustand
    {
        uint32_t Farbe = 0;
        double Stift = 1;
        std::vector<double> Strich;
        bool Glatt = false;
        QFont Schrift;
        double Groesse = 12;
    };
    void StiftSetzen();
    void PinselSetzen();
    bool FormBereit(double &x, double &y, double &w, double &h) const;
    void SchriftSetzen();

    std::shared_ptr<QImage> mBild;
    QPainter *mPainter = nullptr;
    bool mEigenerPainter = false;
    int32_t mBreite = 0;
    int32_t mHoehe = 0;
    Zustand z;
    std::vector<Zustand> mStapel;
    // The line pen the painter holds, so that a run of lines in one colour
    // sets it once; cleared whenever anything else sets the painter's pen.
    struct Stift
    {
        bool Gesetzt = false;
        uint32_t Farbe = 0;
        double Breite = 0;
        std::vector<double> Strich;
    } mStift;
};
