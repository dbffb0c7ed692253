/*
 * Holds one motor's speed range and settings. Bereich clamps a speed into
 * DrehzMinUpm..DrehzMaxUpm, and the percentage conversions treat DrehzMaxUpm as 100 %.
 * DictErstellen and DictAuslesen write and read the motor's record under keys prefixed "M<nr>_".
 * AnzeigeWerte fills the display struct that DatenAnzeigen hands to MotorPanels.Anzeigen. Motor 2
 * has its maximum set to 100 both at construction and after every read, so its percentages equal
 * its values.
 */
#include "model/tools/ClassMotor.h"

#include "common/Dict.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "machine/MaschZustand.h"
#include "model/tools/MotorPanels.h"
#include "model/tools/WkzTexte.h"
#include "storage/DatenDicts.h"

#include <cmath>

ClassMotor::ClassMotor(int32_t motNr)
{
    MotNr = motNr;
    Vorhanden = true;
    // Only motor 2 gets a maximum of 100 and no ramp-up time here; the other motors keep a maximum
    // of 0 until DictAuslesen supplies one.
    if (motNr == 2) {
        DrehzMaxUpm = 100;
        HochlaufDauer = 0;
    }
}

// Lower bound first: with a minimum above the maximum every value up to the
// minimum becomes the minimum.
int32_t ClassMotor::Bereich(int32_t v) const
{
    if (v <= DrehzMinUpm)
        return DrehzMinUpm;
    if (v >= DrehzMaxUpm)
        return DrehzMaxUpm;
    return v;
}

int32_t ClassMotor::GetProzUpm(int32_t p) const
{
    // The percentage is taken of the maximum, then clamped. Example: p 50 with a maximum of 24000
    // gives 12000.0, which ZuInt32 converts and Bereich keeps.
    const double s = static_cast<double>(p) * DrehzMaxUpm / 100.0;
    return Bereich(ZuInt32(s));
}

int32_t ClassMotor::GetUpmProz(int32_t u) const
{
    // The speed is clamped before it is converted, so a speed below the minimum reports the
    // minimum's share. Example: min 6000, max 24000, u 3000 becomes 6000, which gives 25.
    const int32_t v = Bereich(u);
    // A maximum of 0 would divide by zero, so this returns KeinWert instead.
    if (DrehzMaxUpm == 0)
        return KeinWert;
    return ZuInt32(static_cast<double>(v) * 100.0 / DrehzMaxUpm);
}

int32_t ClassMotor::GetMinDrehzProz() const
{
    // A maximum of 0 (a hand-edited file) has no range: 0 %, which the controller takes.
    if (DrehzMaxUpm == 0)
        return 0;
    // Example: min 6000, max 24000 gives 6000 * 100 / 24000 = 25.
    return ZuInt32(static_cast<double>(DrehzMinUpm) * 100.0 / DrehzMaxUpm);
}

int32_t ClassMotor::GetUpm(int32_t u) const
{
    return Bereich(u);
}

QString ClassMotor::Praefix() const
{
    // For example, motor 1 gives "M1_".
    return QStringLiteral("M") + QString::number(MotNr) + QStringLiteral("_");
}

void ClassMotor::DictErstellen(Dict &d) const
{
    const QString n = QString::number(MotNr);
    const QString p = Praefix();
    // The record is bracketed by "Mot_Anf_<n>" and "Mot_End_<n>" markers whose values are "---".
    d.Set(QStringLiteral("Mot_Anf_") + n, "---");
    d.Set(p + "Vhd", int32_t{Vorhanden ? 1 : 0});
    d.Set(p + "OfX", Offset[0]);
    d.Set(p + "OfY", Offset[1]);
    d.Set(p + "DMi", DrehzMinUpm);
    d.Set(p + "DMa", DrehzMaxUpm);
    d.Set(p + "HLD", HochlaufDauer);
    d.Set(p + "SAc", SaegeAchse);
    d.Set(p + "SRi", SaegeRicht);
    d.Set(p + "Frq", PwmFreq);
    d.Set(p + "KTy", KorTyp);
    d.Set(p + "LPX", LaserPoint[0]);
    d.Set(p + "LPY", LaserPoint[1]);
    d.Set(QStringLiteral("Mot_End_") + n, "---");
}

void ClassMotor::DictAuslesen(const Dict &d)
{
    const QString p = Praefix();
    Offset[0] = d.Int(p + "OfX", 0);
    Offset[1] = d.Int(p + "OfY", 0);
    DrehzMinUpm = d.Int(p + "DMi", 0);
    // These are the values used when a key is absent: maximum 1000, ramp-up 1, PWM frequency 2,
    // and laser point 10 on each axis.
    DrehzMaxUpm = d.Int(p + "DMa", 1000);
    HochlaufDauer = d.Int(p + "HLD", 1);
    // These three pick texts and the saw's axis.
    SaegeAchse = d.Int(p + "SAc", 0, 0, 1);
    SaegeRicht = d.Int(p + "SRi", 0, 0, 1);
    PwmFreq = d.Int(p + "Frq", 2);
    KorTyp = d.Int(p + "KTy", 0, 0, 1);
    LaserPoint[0] = d.Int(p + "LPX", 10);
    LaserPoint[1] = d.Int(p + "LPY", 10);
    // Vorhanden is not read back from the "Vhd" key; a motor that has been read is always present.
    Vorhanden = true;
    // The stored maximum of motor 2 is replaced, which keeps its percentage scale at 100.
    if (MotNr == 2)
        DrehzMaxUpm = 100;
}

// A text of a two-entry list, "-" for a value without an entry.
static QString Eintrag(int32_t i, const QString &de0, const QString &en0, const QString &de1, const QString &en1)
{
    if (i == 0)
        return SprachText(de0, en0);
    if (i == 1)
        return SprachText(de1, en1);
    return QStringLiteral("-");
}

// Clamps a percentage into 0..100.
static int32_t Prozent(int32_t p)
{
    if (p < 0)
        return 0;
    if (p > 100)
        return 100;
    return p;
}

MotorAnzeigeWerte ClassMotor::AnzeigeWerte(bool freigabe) const
{
    MotorAnzeigeWerte w;
    w.TitelTest = SprachText("Test ", "Check ") + ListenText(TxtMotorArt, MotNr);

    // The offset group is enabled only for the laser (motor 2). The saw direction button is
    // enabled only for the saw (motor 1), and only while the machine is not enabled.
    w.OffsetEnabled = MotNr == 2;
    w.SaegeRichtEnabled = MotNr == 1 && !freigabe;
    if (MotNr == 1) {
        w.SaegeAchse = Eintrag(SaegeAchse, "X-Achse", "X-Axis", "Y-Achse", "Y-Axis");
        w.SaegeRicht = Eintrag(SaegeRicht, "Nach Minus", "Minus direction", "Nach Plus", "Plus direction");
    } else {
        w.SaegeAchse = QStringLiteral("-");
        w.SaegeRicht = QStringLiteral("-");
    }

    // Motors 0 and 1 show a speed in 1/min and have the saw panel page. Motor 2 shows power in %
    // and has the laser panel page.
    if (MotNr < 2) {
        w.TitelDrehzahl = SprachText("Drehzahl", "Speed RPM");
        w.Einheit = QStringLiteral("1/min");
        w.EingListeEnabled = !freigabe;
        w.SeiteSaegeLaser = 0;
    } else {
        w.TitelDrehzahl = SprachText("Leistung", "Power");
        w.Einheit = QStringLiteral("%");
        w.EingListeEnabled = false;
        w.LaserFelder = true;
        w.Laser[0] = MmText2(LaserPoint[0]);
        w.Laser[1] = MmText2(LaserPoint[1]);
        w.SeiteSaegeLaser = 1;
    }

    w.KorTyp = ListenText(TxtSpeicherArt, KorTyp);
    // A maximum of 0 leaves the percentages undefined; the slider keeps to 0..100.
    const int32_t minProz = GetMinDrehzProz();
    w.SliderMax = 100;
    // The slider range starts at the minimum as a percentage, clamped into 0..100, and the knob is
    // placed at that minimum.
    w.SliderMin = Prozent(minProz == KeinWert ? 0 : minProz);
    w.SliderWert = w.SliderMin;
    w.SlidDrehzMin = QString::number(DrehzMinUpm);
    if (DrehzMaxUpm == 0)
        w.MinProz = QStringLiteral("0");
    else
        w.MinProz = QString::number(RundeInt32(DrehzMinUpm / (DrehzMaxUpm / 100.0)));
    w.DrehzMax = QString::number(DrehzMaxUpm);
    w.DrehzMin = QString::number(DrehzMinUpm);
    w.HochlaufDauer = QString::number(HochlaufDauer);
    w.PwmFreq = QString::number(PwmFreq);
    w.Ofs[0] = MmText2(Offset[0]);
    w.Ofs[1] = MmText2(Offset[1]);
    w.DrehzahlEnabled = !freigabe;
    return w;
}

void ClassMotor::DatenAnzeigen() const
{
    // Nothing is shown while no display callback is registered.
    if (!MotorPanels.Anzeigen)
        return;
    // The enabled state comes from the global Freigabe.
    MotorPanels.Anzeigen(AnzeigeWerte(Freigabe));
}

void ClassMotor::DictErstellen() const
{
    DictErstellen(DictMasch);
}

void ClassMotor::DictAuslesen()
{
    DictAuslesen(DictMasch);
}
