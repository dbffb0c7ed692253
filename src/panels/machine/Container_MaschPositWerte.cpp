/*
 * Reads, limits and writes the machine's stored positions and measuring values by field and axis,
 * and builds the questions and take-over stores of the four teach pairs. PositEingabeWerten
 * decides from PositGespeichert and PositGrenze whether a typed entry is stored, and
 * PositSpeichern then writes it. Every array index passes through Achse, so an out-of-range index
 * addresses axis 0 instead of going past the array.
 */
#include "panels/machine/Container_MaschPositWerte.h"

#include "common/Arithmetik.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "model/tools/ClassMaschine.h"

namespace {

// Falls back to axis 0 for any index outside 0 to n-1, so Achse(2, 2) and Achse(-1, 3) both give
// 0.
int32_t Achse(int32_t i, int32_t n)
{
    return i >= 0 && i < n ? i : 0;
}

} // namespace

int32_t PositGespeichert(const ClassMaschine &m, PositFeld f, int32_t i)
{
    switch (f) {
    case PositFeld::WkzRueckzug:
        return m.WkzRueckzug;
    case PositFeld::WkzWechsPos:
        return m.WkzWechselPos[size_t(Achse(i, 2))];
    case PositFeld::KorVorsch:
        return m.VorschKor;
    case PositFeld::KorPos:
        return m.WkzKorPos[size_t(Achse(i, 3))];
    case PositFeld::WkzKorEinstHoehe:
        return m.WkzKorHoehe;
    case PositFeld::ParkPos:
        return m.ParkPos[size_t(Achse(i, 2))];
    }
    return 0;
}

int32_t PositGrenze(const ClassMaschine &m, PositFeld f, int32_t i, int32_t v)
{
    switch (f) {
    case PositFeld::WkzRueckzug:
        return Max(v, 1000);
    case PositFeld::WkzWechsPos:
    case PositFeld::ParkPos:
    case PositFeld::KorPos:
        if (f == PositFeld::KorPos && i == 2) {
            // A tall sensor on a short Z gives a negative limit; in 64 bits so
            // that no hand-edited height wraps it.
            const int64_t grenze = int64_t(m.VerfahrWegMax[2]) - m.WkzKorHoehe - 20000;
            // This is only a ceiling: Z travel 100000 with sensor height 30000 gives 50000, so
            // 60000 becomes 50000 while any negative value passes unchanged.
            return Min(v, Int32Begrenzt(grenze));
        }
        // Every other position axis is kept between 0 and the travel of the same axis.
        Begrenzen(v, 0, m.VerfahrWegMax[size_t(Achse(i, 2))]);
        return v;
    case PositFeld::KorVorsch: {
        const int32_t start = m.VorschStart[2];
        // Start feed 500 and rapid 3000 allow 500 to 1500; with rapid 600, half is 300 and the
        // range shrinks to exactly 500.
        const int32_t halb = ZuInt32(m.VorschEil[2] / 2.0);
        // The start feed is the machine's floor, also where half the rapid feed lies below it.
        return Begrenze(v, start, Max(halb, start));
    }
    case PositFeld::WkzKorEinstHoehe:
        return v;
    }
    return v;
}

PositEingabe PositEingabeWerten(const ClassMaschine &m, PositFeld f, int32_t i, int32_t getippt)
{
    PositEingabe e;
    // The raw entry is compared, so retyping the stored value stores nothing even if that value
    // now lies outside the limit, while typing 800 over a stored 1200 retract distance stores
    // 1000.
    if (getippt == KeinWert || getippt == PositGespeichert(m, f, i))
        return e;
    e.Speichern = true;
    e.Wert = PositGrenze(m, f, i, getippt);
    return e;
}

void PositSpeichern(ClassMaschine &m, PositFeld f, int32_t i, int32_t wert)
{
    switch (f) {
    case PositFeld::WkzRueckzug:
        m.WkzRueckzug = wert;
        break;
    case PositFeld::WkzWechsPos:
        m.WkzWechselPos[size_t(Achse(i, 2))] = wert;
        break;
    case PositFeld::KorVorsch:
        m.VorschKor = wert;
        break;
    case PositFeld::KorPos:
        m.WkzKorPos[size_t(Achse(i, 3))] = wert;
        break;
    case PositFeld::WkzKorEinstHoehe:
        m.WkzKorHoehe = wert;
        break;
    case PositFeld::ParkPos:
        m.ParkPos[size_t(Achse(i, 2))] = wert;
        break;
    }
}

PositFrage PositFrageText(int32_t paar, int32_t i)
{
    static const std::array<const char *, 4> stammDe{"Werkzeug-Wechsel-Position", "Werkzeug-Korrektur-Position",
                                                      "Werkzeug-Korrektur-Position", "Park-Position"};
    static const std::array<const char *, 4> stammEn{"Tool change position", "Tool correction position",
                                                      "Tool correction position", "Park position"};
    const QString achsen = paar == PaarKorPosZ ? QStringLiteral("Z") : QStringLiteral("XY");
    const size_t p = size_t(Achse(paar, 4));
    // An unknown pair falls back to the tool change text, and every pair other than PaarKorPosZ is
    // labelled XY.
    const QString name = SprachText(QString::fromUtf8(stammDe[p]) + " " + achsen, QString(stammEn[p]) + " " + achsen);
    PositFrage q;
    if (i == 0) {
        q.Text = name + " " + TxtUebernehmen + " ?";
        q.Titel = "Position " + TxtUebernehmen.toUpper();
    } else {
        // Any member other than 0 counts as move to; German puts the verb after the name, English
        // before it.
        q.Text = SprachText(name + " " + TxtAnfahren + " ?", TxtAnfahren + " " + name + " ?");
        q.Titel = SprachText("Position " + TxtAnfahren.toUpper(), TxtAnfahren.toUpper() + " ...");
    }
    return q;
}

void PositUebernehmen(ClassMaschine &m, int32_t paar, const std::array<int32_t, 3> &pos)
{
    // A Z pair writes only Z of the measuring position and an XY pair only its X and Y; an unknown
    // pair changes nothing.
    switch (paar) {
    case PaarWkzWechPos:
        m.WkzWechselPos = {pos[0], pos[1]};
        break;
    case PaarKorPosZ:
        m.WkzKorPos[2] = pos[2];
        break;
    case PaarKorPosXY:
        m.WkzKorPos[0] = pos[0];
        m.WkzKorPos[1] = pos[1];
        break;
    case PaarParkPos:
        m.ParkPos = {pos[0], pos[1]};
        break;
    default:
        break;
    }
}
