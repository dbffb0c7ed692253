#pragma once
// A drawing view of 1 pixel per millimetre whose top edge is y = 100 mm, with Gr
// drawing into a fresh 100 x 100 picture; the globals come back afterwards.

#include "drawing/ClassZeich.h"

#include <QImage>
#include <memory>

class ZeichBild
{
public:
    ZeichBild()
        : altGr(Gr), altZeich(AktZeich), bild(NeuesBild(100, 100)),
          grafik(std::make_unique<Grafik>(bild))
    {
        zeich.mmProPix = 1000;
        zeich.ZoomOfsLinks = 0;
        zeich.ZoomOfsOben = 100000;
        Gr = grafik.get();
        AktZeich = &zeich;
    }
    ~ZeichBild()
    {
        Gr = altGr;
        AktZeich = altZeich;
    }

    // Ends the drawing and gives the pixel's colour 0xRRGGBB, or -1 where nothing was drawn.
    int64_t Pixel(int x, int y)
    {
        if (grafik) {
            Gr = nullptr;
            grafik.reset();
        }
        const QRgb p = bild->pixel(x, y);
        if (qAlpha(p) == 0)
            return -1;
        return static_cast<int64_t>(p & 0xFFFFFF);
    }
    int Gezeichnet()
    {
        Pixel(0, 0);
        int n = 0;
        for (int y = 0; y < bild->height(); ++y)
            for (int x = 0; x < bild->width(); ++x)
                n += qAlpha(bild->pixel(x, y)) != 0;
        return n;
    }

    Grafik *altGr;
    ClassZeich *altZeich;
    ClassZeich zeich;
    std::shared_ptr<QImage> bild;
    std::unique_ptr<Grafik> grafik;
};
