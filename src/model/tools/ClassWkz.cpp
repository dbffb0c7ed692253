/*
 * Implements the tool table entries: the list itself, the pairing of a tool's kind with its motor,
 * feeds, pass depths, speeds through the motor, names, perforation distances, compatibility, the
 * laser radius, activation and the dictionary record. WkzTyp(t) binds CMot from AktMasch when it
 * is called, so GetDrehzProz and GetDrehzUpm depend on a machine existing at that moment.
 * DictAuslesen sets the kind first, so that the motor is bound before a laser's radius is derived.
 * Records are written under keys prefixed "W<nr>_".
 */
#include "model/tools/ClassWkz.h"

#include "common/Dict.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "machine/InterfaceDRV.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/WkzPanels.h"
#include "model/tools/WkzTexte.h"
#include "storage/Geaendert.h"

#include <algorithm>
#include <cmath>

ClassWkz::ClassWkz(int32_t nr)
{
    WkzNr = nr;
}

std::vector<std::shared_ptr<ClassWkz>> WkzListeNeu()
{
    std::vector<std::shared_ptr<ClassWkz>> l;
    // Each slot's tool number equals its index. Tool 0 gets colour 25, the last entry of
    // WkzFarben.
    l.reserve(WkzAnzahl);
    for (int32_t i = 0; i < WkzAnzahl; ++i)
        l.push_back(std::make_shared<ClassWkz>(i));
    l[0]->Farbe = 25;
    return l;
}

std::shared_ptr<ClassWkz> WkzAusListe(int32_t nr)
{
    if (nr < 0 || nr >= static_cast<int32_t>(WkzListe.size()))
        return nullptr;
    return WkzListe[static_cast<size_t>(nr)];
}

void ClassWkz::WkzTyp(int32_t t)
{
    mWkzTyp = t;
    // Kind 5 runs on motor 1 and kind 6 on motor 2; every other kind runs on motor 0. Without a
    // current machine CMot is null.
    MotNr = t == 5 ? 1 : t == 6 ? 2 : 0;
    CMot = AktMasch ? AktMasch->Motor(MotNr) : nullptr;
}

void ClassWkz::Korrektur(int32_t v)
{
    mKorrektur = v;
    WkzKorGeaendert(true);
}

uint32_t ClassWkz::Col() const
{
    // A colour index from a damaged file shows the no-tool grey.
    if (Farbe < 0 || Farbe >= static_cast<int32_t>(WkzFarben.size()))
        return WkzFarben.back();
    return WkzFarben[static_cast<size_t>(Farbe)];
}

int32_t ClassWkz::VorschZ() const
{
    // Example: VorschZProz 50 and VorschXY 3000 give 150000 / 100 = 1500. The result is never
    // below 100.
    const int32_t p = MulWrap(VorschZProz, VorschXY);
    const int32_t q = ZuInt32(p / 100.0);
    return std::max(q, int32_t{100});
}

void ClassWkz::AbstechTabBerechnen(int32_t tiefe, int32_t startTiefe) const
{
    AbstechTiefen.clear();
    AbstechTiefen.push_back(startTiefe);
    const int32_t z = VorgSchlichtZ;
    // e is the depth left for the roughing passes once the finishing allowance z is kept back.
    const int32_t e = z >= 1 ? tiefe - startTiefe - z : tiefe - startTiefe;
    const int32_t a = VorgAbstechen;
    // A step of 0, or a step at least as large as the remaining depth, adds no intermediate
    // passes. Example: tiefe 1000, start 0, z 100, step 300 gives e 900, n 3, s 300, so the table
    // is [0, 300, 600, 900, 1000].
    if (a != 0 && a < e) {
        int32_t n = ZuInt32(std::ceil(static_cast<double>(e) / a));
        if (n < 1)
            n = 1;
        const int32_t s = RundeInt32(static_cast<double>(e) / n);
        for (int32_t i = 1; i <= n - 1; ++i)
            AbstechTiefen.push_back(startTiefe + s * i);
    }
    if (z >= 1)
        AbstechTiefen.push_back(tiefe - z);
    AbstechTiefen.push_back(tiefe);
}

int32_t ClassWkz::GetDrehzProz() const
{
    // Returns KeinWert without a motor, while GetDrehzUpm then returns the stored speed unclamped.
    return CMot ? CMot->GetUpmProz(DrehzUpm) : KeinWert;
}

int32_t ClassWkz::GetDrehzUpm() const
{
    return CMot ? CMot->GetUpm(DrehzUpm) : DrehzUpm;
}

QString ClassWkz::Name() const
{
    // The number is right-aligned in two characters (" 7", "12"). It is followed by the kind's
    // short text and, for every kind except 0, the diameter (twice the radius).
    QString n = (QStringLiteral(" ") + QString::number(WkzNr)).right(2);
    n += QStringLiteral(" ");
    n += WkzTypKurzText(mWkzTyp);
    if (mWkzTyp != 0)
        n += MmText2(MulWrap(2, Radius));
    return n;
}

// Choices 0 to 2 scale with the radius: with radius 1000 they give 3000, 3500 and 4000. Choices 3
// to 6 are fixed distances. Any other choice gives 0.
int32_t ClassWkz::PerforWeg(int32_t perforBreite) const
{
    const int32_t r = Radius;
    switch (perforBreite) {
    case 0:
        return MulWrap(3, r);
    case 1:
        return ZuInt32(3.5 * r);
    case 2:
        return MulWrap(4, r);
    case 3:
        return 500;
    case 4:
        return 1000;
    case 5:
        return 1500;
    case 6:
        return 2000;
    default:
        return 0;
    }
}

int32_t ClassWkz::PerforWeg() const
{
    return PerforWeg(AktPrj ? PerfBreiteIndex(AktPrj->PerforBreite) : 0);
}

bool ClassWkz::WkzKompatibel(const ClassWkz &andere) const
{
    // Tools must be of the same kind. Gravers (kind 2) must also match in tip angle and radius.
    // Lasers (kind 6) always match. All other kinds must match in radius.
    if (WkzTyp() != andere.WkzTyp())
        return false;
    if (WkzTyp() == 2)
        return SpitzenWinkel == andere.SpitzenWinkel && Radius == andere.Radius;
    if (WkzTyp() == 6)
        return true;
    return Radius == andere.Radius;
}

int32_t ClassWkz::LaserRadius() const
{
    if (!AktMasch || !AktMasch->CMotLaser)
        return Radius;
    const auto &lp = AktMasch->CMotLaser->LaserPoint;
    const int32_t klein = std::min(lp[0], lp[1]);
    const int32_t gross = std::max(lp[0], lp[1]);
    // The result is a quarter of the sum of the two laser points. Example: 10 and 30 give 10. A
    // result that differs from Radius marks the tool data modified, but Radius itself is not
    // changed here.
    const int32_t r = ZuInt32((static_cast<double>(klein) + gross) * 0.25);
    if (r != Radius)
        WkzGeaendert(true);
    return r;
}

void ClassWkz::WkzAktivieren(int32_t prjGroesseZ) const
{
    if (Drv)
        Drv->Vorschub(VorschXY, VorschZ());
    // The Z correction is the tool's correction minus the project thickness.
    ZKorrektur = SubWrap(Korrektur(), prjGroesseZ);
    WkzRueckzugZ = RueckzugZ();
}

void ClassWkz::WkzAktivieren() const
{
    WkzAktivieren(AktPrj ? AktPrj->GroesseZ : 0);
}

int32_t ClassWkz::RueckzugZ() const
{
    if (WkzTyp() == 6)
        return 0;
    return AktMasch ? -AktMasch->WkzRueckzug : 0;
}

bool ClassWkz::VorsSchneideAktiv() const
{
    return mWkzTyp >= 1 && mWkzTyp <= 3;
}

QString ClassWkz::VorsSchneideText() const
{
    if (!VorsSchneideAktiv())
        return QString();
    // A fresh tool has no speed and no edges: there is no chip load to show.
    if (DrehzUpm == 0 || AnzSchneiden == 0)
        return QString();
    // Example: VorschXY 3000, 12000 rpm (200 per second) and 2 edges give 7.5 before ZuInt32.
    const double f = static_cast<double>(VorschXY) / (DrehzUpm / 60.0) / AnzSchneiden;
    const int32_t v = ZuInt32(f);
    // A result of KeinWert from the conversion leaves the text empty.
    if (v == KeinWert)
        return QString();
    return MmText3(v);
}

void ClassWkz::AnzeigeVorsSchneide() const
{
    UiRuf(WkzPanels.VorsSchneideAnzeigen, VorsSchneide());
}

void ClassWkz::DictErstellen(Dict &d) const
{
    const QString n = QString::number(WkzNr);
    const QString p = QStringLiteral("W") + n + QStringLiteral("_");
    d.Set(QStringLiteral("Wkz_Anf_") + n, "---");
    d.Set(p + "Typ", WkzTyp());
    d.Set(p + "Rad", Radius);
    d.Set(p + "SWi", SpitzenWinkel);
    d.Set(p + "Frb", Farbe);
    d.Set(p + "VXY", VorschXY);
    d.Set(p + "Drz", DrehzUpm);
    d.Set(p + "VZP", VorschZProz);
    d.Set(p + "Sch", Kuehlmittel);
    d.Set(p + "VTi", VorgTiefe);
    d.Set(p + "VAb", VorgAbstechen);
    d.Set(p + "VET", VorgEilTiefe);
    d.Set(p + "VSX", VorgSchlichtXY);
    d.Set(p + "VSZ", VorgSchlichtZ);
    d.Set(p + "VEA", VorgEckeAbrunden);
    d.Set(p + "VEI", VorgEckeInnen);
    d.Set(p + "VBu", VorgBuendig);
    d.Set(p + "VGS", VorgGanzSchlichtXY);
    d.Set(p + "ETa", Eintauchen);
    d.Set(p + "ASp", Ausspitzen);
    d.Set(p + "VNA", VorgNachBearb);
    d.Set(p + "AzS", AnzSchneiden);
    d.Set(p + "Fix", int32_t{Verriegelt ? 1 : 0});
    d.Set(QStringLiteral("Wkz_End_") + n, "---");
}

void ClassWkz::DictAuslesen(const Dict &d, int32_t nr)
{
    // When nr is 0 or more, the keys of slot nr are read into this tool. Only nr -1 also reads the
    // lock flag.
    const QString p = QStringLiteral("W") + QString::number(nr >= 0 ? nr : WkzNr) + QStringLiteral("_");
    // The kind picks names and the motor; one outside the table reads as "Kontur".
    WkzTyp(d.Int(p + "Typ", 0, 0, 6));
    Radius = d.Int(p + "Rad", 0);
    SpitzenWinkel = d.Int(p + "SWi", 0);
    Farbe = d.Int(p + "Frb", 0, 0, static_cast<int32_t>(WkzFarben.size()) - 1);
    VorschXY = d.Int(p + "VXY", 0);
    // When a key is absent, the Z feed defaults to 100 % and the edge count to 1.
    VorschZProz = d.Int(p + "VZP", 100);
    DrehzUpm = d.Int(p + "Drz", 0);
    Kuehlmittel = d.Int(p + "Sch", 0);
    VorgTiefe = d.Int(p + "VTi", 0);
    VorgAbstechen = d.Int(p + "VAb", 0);
    VorgEilTiefe = d.Int(p + "VET", 0);
    VorgSchlichtXY = d.Int(p + "VSX", 0);
    VorgSchlichtZ = d.Int(p + "VSZ", 0);
    VorgEckeAbrunden = d.Int(p + "VEA", 0);
    VorgEckeInnen = d.Int(p + "VEI", 0);
    VorgBuendig = d.Int(p + "VBu", 0);
    VorgGanzSchlichtXY = d.Int(p + "VGS", 0);
    Eintauchen = d.Int(p + "ETa", 0);
    Ausspitzen = d.Int(p + "ASp", 0);
    AnzSchneiden = d.Int(p + "AzS", 1);
    if (nr == -1)
        Verriegelt = d.Int(p + "Fix", 0) != 0;
    // When VNA is absent (-1), the value is taken from VNB, plus 2 when VNR is positive.
    const int32_t vna = d.Int(p + "VNA", -1);
    if (vna != -1) {
        VorgNachBearb = vna;
    } else {
        VorgNachBearb = d.Int(p + "VNB", 0);
        if (d.Int(p + "VNR", 0) > 0)
            VorgNachBearb += 2;
    }
    // A laser's radius comes from the machine's laser point and replaces the "Rad" value just
    // read.
    if (WkzTyp() == 6)
        Radius = LaserRadius();
}
