/*
 * Runs the tool changer magazine. It keeps the stations and their layout by Format, finds station
 * positions, checks the magazine against the tools in use, checks the taught positions, and reads
 * and writes the dictionary record. Free functions at the end track the tool in the spindle.
 * Format 1..8 selects a corner and a direction through two tables, which BerechnePositionen and
 * WW_PosStat use. Station and Status have AnzStationen + 1 entries, and entry 0 is never used.
 * WkzInSpindel keeps the spindle's tool in WkzImMotor when a changer is present, and in LetztesWkz
 * otherwise.
 */
#include "model/tools/ClassWkzWechsler.h"

#include "common/Dict.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/WwPanels.h"
#include "storage/DatenDicts.h"
#include "storage/MaschDateien.h"

#include <algorithm>
#include <cstdlib>

// Both tables are indexed by format 0..8. A direction of ±1 runs the row along X and ±2 along Y,
// with the sign applied in WW_PosStat. Example: format 3 gives corner 1 and direction -1.
static constexpr std::array<int32_t, 9> EckeNachFormat{0, 0, 2, 1, 3, 0, 1, 2, 3};
static constexpr std::array<int32_t, 9> RichtungNachFormat{0, 1, 1, -1, -1, -2, -2, 2, 2};

// A format outside the layout table counts as "not set".
static size_t FormatIndex(int32_t format)
{
    return format >= 0 && format <= 8 ? static_cast<size_t>(format) : 0;
}

// The count is clamped to 0..MaxStationen. Stations that already exist and are not null are kept;
// new or null slots get an empty ClassWwWkz(0).
void ClassWkzWechsler::StationenSetzen(int32_t n)
{
    if (n < 0)
        n = 0;
    if (n > MaxStationen)
        n = MaxStationen;
    const size_t alt = Station.size();
    Station.resize(static_cast<size_t>(n) + 1);
    for (size_t s = 0; s < Station.size(); ++s)
        if (s >= alt || !Station[s])
            Station[s] = std::make_shared<ClassWwWkz>(0);
    Status.resize(static_cast<size_t>(n) + 1);
    AnzStationen = n;
}

void ClassWkzWechsler::BerechnePositionen()
{
    // Formats 1..4 lay the row along X, and the tool enters along Y. Formats 5..8 do the reverse.
    // Format 0 leaves both axes as they were.
    if (Format >= 1 && Format <= 4) {
        Achse = 0;
        AchseEinfahren = 1;
    } else if (Format >= 5 && Format <= 8) {
        Achse = 1;
        AchseEinfahren = 0;
    }
    Ecke = EckeNachFormat[FormatIndex(Format)];
    Richtung = RichtungNachFormat[FormatIndex(Format)];
}

int32_t ClassWkzWechsler::WW_PosStat(int32_t s)
{
    Ecke = EckeNachFormat[FormatIndex(Format)];
    Richtung = RichtungNachFormat[FormatIndex(Format)];
    // Directions -1 and 2 count from the far end, so station AnzStationen stands at the corner.
    // Example: 5 stations 5000 apart, corner X 20000, direction 1, s 3 gives k 2 and position
    // 30000. With direction -1, s 5 gives k 0 and position 20000.
    const int32_t k = (Richtung == -1 || Richtung == 2) ? SubWrap(AnzStationen, s) : SubWrap(s, 1);
    const int32_t d = MulWrap(k, StatAbstand);
    switch (Richtung) {
    case 1:
        return AddWrap(PosStationEcke.X, d);
    case -1:
        return SubWrap(PosStationEcke.X, d);
    case 2:
        return AddWrap(PosStationEcke.Y, d);
    case -2:
        return SubWrap(PosStationEcke.Y, d);
    // Format 0 has direction 0, which gives position 0.
    default:
        return 0;
    }
}

PosStruct ClassWkzWechsler::EckeVonFormat(int32_t format) const
{
    if (format < 1 || format > 8)
        return {};
    const int32_t ecke = EckeNachFormat[FormatIndex(format)];
    // The stations stand beyond the farthest X in front of them, at the machine's end.
    const int32_t x = AktMasch ? AktMasch->VerfahrWegMax[0] : 0;
    const int32_t y = AktMasch ? AktMasch->VerfahrWeg(1) : 0;
    // Corners 0 and 2 lie at X 0, 1 and 3 at the end of X; 0 and 1 at the end of Y.
    return {(ecke == 1 || ecke == 3) ? x : 0, (ecke == 0 || ecke == 1) ? y : 0};
}

int32_t ClassWkzWechsler::WkzImMagazin(int32_t nr) const
{
    for (int32_t s = 1; s <= AnzStationen && s < static_cast<int32_t>(Station.size()); ++s) {
        const auto &w = Station[static_cast<size_t>(s)];
        if (!w || w->WkzNr < 1 || w->WkzNr != nr)
            continue;
        // Only the first station holding nr is checked. The result is that station's number, or -1
        // if the stored kind or size no longer matches the tool; 0 means the tool is in no
        // station.
        return w->WkzKompatibel(nr) ? s : -1;
    }
    return 0;
}

void ClassWkzWechsler::WkzEintragen(int32_t s, int32_t nr)
{
    // Nothing happens for an invalid station or tool number. The tool's kind, radius and angle are
    // copied into the station, so that a later change to the tool shows up as a mismatch.
    const auto t = WkzAusListe(nr);
    if (!IstStation(s) || !t)
        return;
    auto &w = *Station[static_cast<size_t>(s)];
    w.WkzNr = nr;
    w.WkzTyp = t->WkzTyp();
    w.Radius = t->Radius;
    w.SpitzenWinkel = t->SpitzenWinkel;
    MaschSpeichern(true);
    UiRuf(WwPanels.WkzMagazinAnzeigen);
    MagazinTesten();
}

void ClassWkzWechsler::WkzEntfernen(int32_t s)
{
    if (!IstStation(s))
        return;
    auto &w = *Station[static_cast<size_t>(s)];
    w.WkzNr = 0;
    w.WkzTyp = 0;
    w.Radius = 0;
    w.SpitzenWinkel = 0;
    MaschSpeichern(true);
    UiRuf(WwPanels.WkzMagazinAnzeigen);
    MagazinTesten();
}

int32_t ClassWkzWechsler::AktStation() const
{
    // Returns -1 while no selection callback is registered.
    return WwPanels.StatAuswahl ? WwPanels.StatAuswahl() : -1;
}

int32_t ClassWkzWechsler::AktWkz() const
{
    const int32_t r = AktStation();
    if (!IstStation(r))
        return 0;
    const int32_t nr = Station[static_cast<size_t>(r)]->WkzNr;
    // An empty station gives 0.
    return nr < 1 ? 0 : nr;
}

void ClassWkzWechsler::DatenAnzeigen() const
{
    UiRuf(WwPanels.WkzMagazinAnzeigen);
    UiRuf(WwPanels.MaschMagazinAnzeigen);
}

void ClassWkzWechsler::MagazinTesten()
{
    // The lists are public; a page that resized one alone must not make this read past it.
    const int32_t n = std::min({AnzStationen, static_cast<int32_t>(Station.size()) - 1,
                                static_cast<int32_t>(Status.size()) - 1});
    const int32_t anzWkz = static_cast<int32_t>(WkzListe.size()) - 1;
    TxtFehler.clear();
    // The magazine column is reset to one entry per tool. With Typ 0 it stays empty, and no errors
    // are listed.
    SpalteMagazin.assign(WkzListe.size(), WwSpalteStruct{});
    if (Typ == 0)
        return;
    for (int32_t s = 1; s <= n; ++s) {
        const auto &st = Station[static_cast<size_t>(s)];
        const int32_t w = st ? st->WkzNr : 0;
        if (w >= 1 && w <= anzWkz)
            SpalteMagazin[static_cast<size_t>(w)].Text =
                (w == WkzImMotor ? QStringLiteral("M ") : QStringLiteral("S ")) + QString::number(s);
    }
    for (int32_t t = 1; t <= anzWkz; ++t) {
        const auto &wkz = WkzListe[static_cast<size_t>(t)];
        if (!wkz || !wkz->Verwendet)
            continue;
        if (WkzImMagazin(t) <= 0) {
            SpalteMagazin[static_cast<size_t>(t)] = {QStringLiteral("???"), 2};
            TxtFehler << QStringLiteral("H4 W1,\t") +
                             SprachText(QStringLiteral("Werkzeug ") + QString::number(t) + QStringLiteral(" nicht im Magazin"),
                                        QStringLiteral("Tool ") + QString::number(t) + QStringLiteral(" not in magazine"));
        }
    }
    for (int32_t s = 1; s <= n; ++s)
        Status[static_cast<size_t>(s)] = structWwStatus{};
    // Selects the station of the chosen tool, or passes -1 when it has no station.
    const int32_t a = WkzImMagazin(WkzWahl ? WkzWahl->WkzNr : 0);
    UiRuf(WwPanels.StatAuswahlSetzen, a >= 1 ? a : -1);
    for (int32_t s = 1; s <= n; ++s) {
        // A null station is read as an empty one.
        static const ClassWwWkz leer(0);
        const auto &w = Station[static_cast<size_t>(s)] ? *Station[static_cast<size_t>(s)] : leer;
        auto &st = Status[static_cast<size_t>(s)];
        // An occupied station reads Motor 1 when its tool is in the spindle; otherwise it reads
        // Motor 2 and Laden 2. A mismatch also sets Abweichung. An empty station gets Laden 1 only
        // when the chosen tool has no station.
        if (w.WkzTyp >= 1) {
            if (w.WkzNr == WkzImMotor) {
                st.Motor = 1;
            } else {
                st.Motor = 2;
                st.Laden = 2;
            }
            if (!w.WkzKompatibel(w.WkzNr))
                st.Abweichung = 1;
        } else if (a <= 0) {
            st.Laden = 1;
        }
    }
    UiRuf(WwPanels.TesteProjekt);
    UiRuf(WwPanels.ListenNeuZeichnen);
}

static int32_t Weg(int32_t achse)
{
    return AktMasch ? AktMasch->VerfahrWeg(achse) : 0;
}

static bool ImBereich(int64_t v, int64_t unten, int64_t oben)
{
    return v >= unten && v <= oben;
}

// The machine's X travel without the magazine: the stations stand beyond the
// farthest X in front of them, so their checks cannot be bounded by it.
static int32_t EigenerWegX()
{
    return AktMasch ? AktMasch->VerfahrWegMax[0] : 0;
}

// A position not taught yet (0) gives way to the machine's X end, so a fresh
// magazine can be taught in the order of the page: corner, approach, farthest X.
static int64_t XBezug(int32_t gelehrt)
{
    return gelehrt != 0 ? gelehrt : EigenerWegX();
}

bool ClassWkzWechsler::TestePosStatEcke(const Pos3dStruct &pos)
{
    // In 64 bits: a long row or a short travel must not wrap the bounds.
    const int64_t l = static_cast<int64_t>(StatAbstand) * AnzStationen;
    const int64_t tx = EigenerWegX(), ty = Weg(1), tz = Weg(2);
    int64_t xu = 0, xo = 0, yu = 0, yo = 0;
    if (Format == 6) {
        xu = tx - 50000;
        xo = tx;
        yu = ty - l;
        yo = ty;
    } else if (Format == 8) {
        xu = tx - 50000;
        xo = tx;
        yu = 0;
        yo = ty - l;
    }
    const bool okX = ImBereich(pos.X, xu, xo);
    const bool okY = ImBereich(pos.Y, yu, yo);
    // Z must lie between 10000 and the Z travel minus 20000. Each failing axis is marked red.
    const bool okZ = ImBereich(pos.Z, 10000, tz - 20000);
    if (!okX)
        FarbePosStatEcke[0] = WwFarbeRot;
    if (!okY)
        FarbePosStatEcke[1] = WwFarbeRot;
    if (!okZ)
        FarbePosStatEcke[2] = WwFarbeRot;
    return okX && okY && okZ;
}

void ClassWkzWechsler::TesteInit()
{
    // The Teste functions only ever set marks to red, so this reset has to come before them.
    FarbePosStatEcke.fill(WwFarbeSchwarz);
    FarbePosAnfahren.fill(WwFarbeSchwarz);
    FarbePosMaxWeg = WwFarbeSchwarz;
}

bool ClassWkzWechsler::TestePosAnfahren(const Pos3dStruct &pos)
{
    // With no changer (Typ 0) the approach always passes.
    if (Typ == 0)
        return true;
    const int64_t xc = XBezug(PosStationEcke.X);
    bool okXY = true;
    // Typ 1 requires the approach X to equal the corner X. Typ 2 requires it to lie 10000 to
    // 100000 below the corner X.
    if (Typ == 1)
        okXY = pos.X == xc;
    else if (Typ == 2)
        okXY = ImBereich(pos.X, xc - 100000, xc - 10000);
    // Z counts downward from the top: the approach stays 2 mm above the put-down.
    const bool okZ = ImBereich(pos.Z, 10000, static_cast<int64_t>(PosAblageZ) - 2000);
    if (!okXY)
        FarbePosAnfahren[0] = WwFarbeRot;
    if (!okZ)
        FarbePosAnfahren[1] = WwFarbeRot;
    return okXY && okZ;
}

bool ClassWkzWechsler::TestePosMaxWeg(const Pos3dStruct &pos)
{
    const int64_t a = XBezug(PosAnfahrenXY);
    // The farthest X must lie 10000 to 200000 below the approach X.
    if (ImBereich(pos.X, a - 200000, a - 10000))
        return true;
    FarbePosMaxWeg = WwFarbeRot;
    return false;
}

QString ClassWkzWechsler::TxtMaxWegFehlt()
{
    return SprachText("Magazin: Max. Pos. Motor nicht eingelernt", "Magazine: Max. pos. motor not taught");
}

bool ClassWkzWechsler::MagLenOk()
{
    // The row of AnzStationen stations, StatAbstand apart, must fit in the travel of its axis.
    // Direction 0 never fits. The result colours the spacing and count fields.
    const int64_t l = static_cast<int64_t>(StatAbstand) * AnzStationen;
    bool ok = false;
    if (std::abs(Richtung) == 1)
        ok = Weg(0) >= l;
    else if (std::abs(Richtung) == 2)
        ok = Weg(1) >= l;
    FarbeStatAbstand = ok ? WwFarbeTransp : WwFarbeGelb;
    FarbeAnzStat = ok ? WwFarbeHellgrau : WwFarbeGelb;
    return ok;
}

void ClassWkzWechsler::DictErstellen(Dict &d) const
{
    d.Set("WW_Mag_Anf", "---");
    d.Set("WW_Typ", Typ);
    d.Set("WW_Anz", AnzStationen);
    d.Set("WW_WiM", WkzImMotor);
    d.Set("WW_Frm", Format);
    d.Set("WW_Abs", StatAbstand);
    // The two positions are stored as the text pairs "X,Y" and "XY,Z".
    d.Set("WW_Sta", QString::number(PosStationEcke.X) + QStringLiteral(",") + QString::number(PosStationEcke.Y));
    d.Set("WW_Abl", PosAblageZ);
    d.Set("WW_Anf", QString::number(PosAnfahrenXY) + QStringLiteral(",") + QString::number(PosAnfahrenZ));
    d.Set("WW_Max", PosMaxWegXY);
    d.Set("WW_Mag_End", "---");
    d.Set("WW_Stat_Anf", "---");
    // Each station's record is written with the suffix "_<s>".
    for (int32_t s = 1; s <= AnzStationen && s < static_cast<int32_t>(Station.size()); ++s)
        if (Station[static_cast<size_t>(s)])
            Station[static_cast<size_t>(s)]->DictErstellen(d, QStringLiteral("_") + QString::number(s));
    d.Set("WW_Stat_End", "---");
}

// A pair "a,b"; anything but exactly two parts leaves the fields as they are.
static bool PaarLesen(const QString &text, int32_t &a, int32_t &b)
{
    const QStringList teile = text.split(u',');
    if (teile.size() != 2)
        return false;
    a = TextZuInt(teile[0]);
    b = TextZuInt(teile[1]);
    return true;
}

void ClassWkzWechsler::DictAuslesen(const Dict &d)
{
    Typ = d.Int("WW_Typ", 0);
    const int32_t anz = d.Int("WW_Anz", 0);
    // The spindle's tool indexes the tool list; one outside it means no tool.
    WkzImMotor = d.Int("WW_WiM", 0, 0, WkzAnzahl - 1);
    Format = d.Int("WW_Frm", 0, 0, 8);
    StatAbstand = d.Int("WW_Abs", 0);
    PosAblageZ = d.Int("WW_Abl", 0);
    PosMaxWegXY = d.Int("WW_Max", 0);
    // When a key is absent, "0,0" is used. A malformed pair keeps the previous values.
    PaarLesen(d.Value("WW_Sta", "0,0"), PosStationEcke.X, PosStationEcke.Y);
    PaarLesen(d.Value("WW_Anf", "0,0"), PosAnfahrenXY, PosAnfahrenZ);
    // For Typ 1, the approach XY is always the corner X.
    if (Typ == 1)
        PosAnfahrenXY = PosStationEcke.X;
    // The lists are emptied first, so that StationenSetzen creates a fresh object for every slot
    // before the records are read into them.
    Station.clear();
    Status.clear();
    StationenSetzen(anz);
    for (int32_t s = 1; s <= AnzStationen; ++s)
        Station[static_cast<size_t>(s)]->DictAuslesen(d, QStringLiteral("_") + QString::number(s));
    // Axes, corner and direction are derived from the Format just read.
    BerechnePositionen();
}

void ClassWkzWechsler::DictErstellen() const
{
    DictErstellen(DictMasch);
}

void ClassWkzWechsler::DictAuslesen()
{
    DictAuslesen(DictMasch);
}

int32_t WkzInSpindel()
{
    if (WkzWechsler && WkzWechsler->Vorhanden())
        return WkzWechsler->WkzImMotor;
    return LetztesWkz;
}

void WkzInSpindelSetzen(int32_t nr)
{
    // LetztesWkz is always updated, even when the changer also takes the number.
    LetztesWkz = nr;
    if (WkzWechsler && WkzWechsler->Vorhanden())
        WkzWechsler->WkzImMotor = nr;
}

void MagazinTypSetzen(int32_t typ)
{
    if (!WkzWechsler)
        return;
    // When a changer type is set while no changer is present, the spindle's tool is carried over
    // from LetztesWkz.
    if (!WkzWechsler->Vorhanden() && typ > 0)
        WkzWechsler->WkzImMotor = LetztesWkz;
    WkzWechsler->Typ = typ;
}

int32_t WkzInSpindelOhneStation()
{
    const int32_t nr = WkzInSpindel();
    if (nr < 1 || !WkzWechsler || !WkzWechsler->Vorhanden())
        return 0;
    // Returns the spindle's tool only when it has no station. It returns 0 when there is no tool,
    // no changer, or the tool has a station.
    return WkzWechsler->WkzImMagazin(nr) < 1 ? nr : 0;
}
