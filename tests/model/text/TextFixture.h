#pragma once
// A small test font and fresh tool and font lists for the text tests.

#include "common/Dict.h"
#include "model/text/ClassFont.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/text/ClassText.h"
#include "model/text/FontListe.h"
#include "model/tools/ClassWkz.h"

#include <gtest/gtest.h>

// StdHoehe 1000, UnterLaenge 250. I: width 300, one stroke from the baseline
// (150, 250) to the top (150, 1000); blank: width 400 without strokes.
inline std::shared_ptr<ClassFont> TestFont(const QString &name,
                                           std::vector<std::pair<QString, QString>> mehr = {})
{
    Dict d;
    d.Set("SHo", "1000");
    d.Set("ULa", "250");
    d.Set("C_73", "300,0,0");
    d.Set("C_73_0", "150,250;150,1000");
    d.Set("C_32", "400,0,0");
    for (const auto &[k, v] : mehr)
        d.Set(k, v);
    auto f = std::make_shared<ClassFont>();
    f->FontName = name;
    f->FontDictLaden(d);
    return f;
}

class TextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FontListe = {TestFont("Standard"), TestFont("Draft")};
    }

    // Tool nr as an engraving cutter (type 2) or another kind.
    static ClassWkz &Werkzeug(int32_t nr, int32_t typ, int32_t radius, int32_t spitzenWinkel = 0)
    {
        ClassWkz &w = *WkzListe[static_cast<size_t>(nr)];
        w.WkzTyp(typ);
        w.Radius = radius;
        w.SpitzenWinkel = spitzenWinkel;
        return w;
    }
};
