#include "machine/run/FraesenZeichnen.h"

#include "drawing/ClassZeich.h"
#include "model/ClassPfad.h"
#include "model/project/PfadZeichnen.h"
#include "model/tools/ClassWkz.h"

uint32_t WkzFarbe(const std::shared_ptr<ClassWkz> &wkz)
{
    return wkz ? wkz->Col() : 0x000000;
}

void PfadKontur(const ClassPfad &pfad)
{
    if (pfad.IstSpezFkt == 4)
        return;
    if (PfadZeichnen.AnzeigenPfad)
        PfadZeichnen.AnzeigenPfad(pfad);
    else if (AktZeich && Gr)
        AktZeich->Z_NachZeichnenPfad(*Gr, pfad, 0, 0);
}

void NullpunktMarke(int32_t x, int32_t y, const ClassZeich &zeich, Grafik &g)
{
    g.SetDrawingColor(0x000000);
    g.SetPenSize(1);
    const double px = static_cast<double>(zeich.mm2PixX(x)) - 7;
    const double py = static_cast<double>(zeich.mm2PixY(y)) - 7;
    g.DrawOval(px, py, 16, 16);
    g.DrawLine(px, py, px + 15, py + 15);
    g.DrawLine(px, py + 15, px + 15, py);
}
