/*
 * Holds the spindle page's value rules, apart from its widgets: they clamp typed speeds, offsets
 * and focal points, and compute the colours of the start-mode buttons, the jumper labels and the
 * input-list cells. The page's handlers call these functions, then store the result in the motor
 * or machine and show it.
 */
#include "panels/machine/Container_MaschFrsMotWerte.h"

#include "common/Arithmetik.h"
#include "common/ClassStdButton.h"
#include "model/tools/ClassMotor.h"
#include "panels/machine/MaschTexte.h"

void DrehzMaxSetzen(ClassMotor &m, int32_t getippt)
{
    // For example, a typed 50 becomes 100. A maximum of 3000 with a stored minimum of 5000 also
    // pulls the minimum down to 3000.
    Begrenzen(getippt, 100, 100000);
    m.DrehzMaxUpm = getippt;
    if (getippt < m.DrehzMinUpm)
        m.DrehzMinUpm = getippt;
}

void DrehzMinSetzen(ClassMotor &m, int32_t getippt)
{
    // The current maximum is the upper bound, so a minimum above it is cut to the maximum, for
    // example 9000 to 6000.
    Begrenzen(getippt, 0, m.DrehzMaxUpm);
    m.DrehzMinUpm = getippt;
}

int32_t OffsetBegrenzt(int32_t v)
{
    Begrenzen(v, -2000, 2000);
    return v;
}

LaserEingabe LaserPunktWerten(int32_t gespeichert, int32_t getippt)
{
    LaserEingabe e;
    // The comparison comes before the limit. With 500 stored, a typed 600 differs, is cut to 500
    // and is stored again; a typed 500 stores nothing.
    if (getippt == gespeichert)
        return e;
    Begrenzen(getippt, 10, 500);
    e.Speichern = true;
    e.Wert = getippt;
    return e;
}

StartFrsMarken StartFrsMarkenBerechnen(int32_t v, bool verbunden, int32_t externStart)
{
    StartFrsMarken m;
    for (int32_t i = 0; i < 3; ++i) {
        m.Knopf[size_t(i)] = i == v ? FarbeGewaehlt : FarbeNichtGewaehlt;
        m.Jumper[size_t(i)] = 0x000000;
    }
    if (!verbunden || v < 0 || v > 2)
        return m;
    // A mismatch is marked only while connected and for a mode in 0..2. For example, mode 1 with
    // ExternStart 0 marks button 1 orange and jumper 1 red.
    const bool passt = v == 2 ? externStart != 1 : externStart != 0;
    if (!passt) {
        m.Jumper[size_t(v)] = 0xF81818;
        m.Knopf[size_t(v)] = 0xFF8040;
    }
    return m;
}

std::array<uint32_t, 2> StartLasMarken(int32_t v)
{
    return {v == 0 ? FarbeGewaehlt : FarbeNichtGewaehlt, v == 1 ? FarbeGewaehlt : FarbeNichtGewaehlt};
}

QString EingFunktionText(int32_t fkt)
{
    if (fkt < 0 || fkt >= TxtEingPolaritaet.size())
        return QStringLiteral("-");
    return TxtEingPolaritaet.at(fkt);
}

uint32_t EingLampenFarbe(int32_t zustand)
{
    // Index 2 of the colour table stands for a free input.
    if (zustand < 0 || zustand >= int32_t(EingFarben.size()))
        return EingFarben[2];
    return EingFarben[size_t(zustand)];
}
