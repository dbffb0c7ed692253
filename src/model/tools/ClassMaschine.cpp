/*
 * Implements one machine's configuration. The constructor seeds defaults and builds three motors
 * and a fresh input state. AchsDatenTesten clamps the axis values and derives the step frequencies
 * from them. DictErstellen and DictAuslesen write and read the whole record under fixed keys,
 * motors and magazine included. DatenAnzeigen runs the checks, sets the Z homing corner from the
 * drive and hands the strings of AnzeigeWerte to the panels through the MaschPanels and MaschUI
 * callbacks.
 */
#include "model/tools/ClassMaschine.h"

#include "common/Dict.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "machine/MaschUI.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "model/tools/MaschPanels.h"
#include "model/tools/WkzTexte.h"
#include "platform/SerielleGeraete.h"
#include "storage/DatenDicts.h"
#include "storage/Einstellungen.h"
#include "storage/MaschDateien.h"

static int32_t Begrenzt(int32_t v, int32_t unten, int32_t oben)
{
    if (v < unten)
        return unten;
    if (v > oben)
        return oben;
    return v;
}

// The prefix of axis a's keys; the letters are fixed at start, and a record
// written before that still gets them.
static QString AchsPraefix(size_t a)
{
    static const char *const fest[3] = {"X", "Y", "Z"};
    // Falls back to X, Y, Z when AchsBuchstaben has fewer than a + 1 letters. Here a is always
    // 0..2.
    const QString b = static_cast<qsizetype>(a) < AchsBuchstaben.size() ? AchsBuchstaben[static_cast<qsizetype>(a)]
                                                                        : QString::fromLatin1(fest[a]);
    return b + QStringLiteral("_");
}

// Steps per second of a feed; a feed too fast for the Int32 range gives its
// largest value rather than the no-value marker.
static int32_t Frequenz(int32_t vorschub, double s)
{
    // With Steigung 1000 and StepsUmdr 400, s is 2.5, so a feed of 1000 gives 400 steps per
    // second.
    const double q = vorschub / s;
    if (q >= 2147483647.0)
        return INT32_MAX;
    return ZuInt32(q);
}

ClassMaschine::ClassMaschine(int32_t nr)
{
    Nr = nr;
    // The motor numbers 0, 1 and 2 match the cases of Motor().
    CMotFrs = std::make_shared<ClassMotor>(0);
    CMotSaege = std::make_shared<ClassMotor>(1);
    CMotLaser = std::make_shared<ClassMotor>(2);
    // Replaces the global input state, so a new machine starts with every input at 0.
    MaschEing = std::make_shared<ClassEing>();
    VerfahrWegMax = {100000, 100000, 50000};
    // Only X and Y get these defaults, and every Steigung stays 0. AchsDatenTesten then raises the
    // values to their lower bounds: Steigung 1000 on all axes, and on Z StepsUmdr 100 and
    // Beschleunig 10. Z's start, rapid and homing feeds end up at 200.
    for (int a = 0; a < 2; ++a) {
        StepsUmdr[a] = 400;
        Beschleunig[a] = 1000;
        VorschStart[a] = 1000;
        VorschEil[a] = 1000;
        VorschRef[a] = 1000;
    }
    InvPls = 0;
    AchsDatenTesten();
}

std::shared_ptr<ClassMotor> ClassMaschine::Motor(int32_t motNr) const
{
    switch (motNr) {
    case 0:
        return CMotFrs;
    case 1:
        return CMotSaege;
    case 2:
        return CMotLaser;
    default:
        return nullptr;
    }
}

void ClassMaschine::Name(const QString &n)
{
    mName = n;
    // The slot list has five entries; a slot outside it has no entry to name.
    if (Nr >= 0 && Nr < static_cast<int32_t>(MaschNamen.size()))
        MaschNamen[static_cast<size_t>(Nr)] = n;
}

void ClassMaschine::AchsDatenTesten()
{
    for (size_t a = 0; a < 3; ++a) {
        // The bounds are applied before the division, so StepsUmdr is at least 100 and never zero.
        VerfahrWegMax[a] = Begrenzt(VerfahrWegMax[a], 0, 2000000);
        Steigung[a] = Begrenzt(Steigung[a], 1000, 20000);
        StepsUmdr[a] = Begrenzt(StepsUmdr[a], 100, 50000);
        Beschleunig[a] = Begrenzt(Beschleunig[a], 10, 2000);
        // The ratio passes through float, so the step size has single precision before it widens
        // back to double.
        const float s = static_cast<float>(static_cast<double>(Steigung[a]) / StepsUmdr[a]);
        const double sd = s;
        FreqStart[a] = Frequenz(VorschStart[a], sd);
        // A start feed under 20 steps per second is raised. With s = 10, a start feed of 0 gives 0
        // steps, so VorschStart becomes 200.
        if (FreqStart[a] < 20) {
            FreqStart[a] = 20;
            VorschStart[a] = ZuInt32(20 * sd);
        }
        // The rapid and homing feeds are kept at or above the start feed, and then all three
        // frequencies are recomputed from the final feeds.
        if (VorschEil[a] < VorschStart[a])
            VorschEil[a] = VorschStart[a];
        if (VorschRef[a] < VorschStart[a])
            VorschRef[a] = VorschStart[a];
        FreqStart[a] = Frequenz(VorschStart[a], sd);
        FreqEil[a] = Frequenz(VorschEil[a], sd);
        FreqRef[a] = Frequenz(VorschRef[a], sd);
    }
    // The tool-change and touch-off positions of X and Y are held inside the travel, which is
    // bounded just above.
    for (size_t a = 0; a < 2; ++a) {
        WkzWechselPos[a] = Begrenzt(WkzWechselPos[a], 0, VerfahrWegMax[a]);
        WkzKorPos[a] = Begrenzt(WkzKorPos[a], 0, VerfahrWegMax[a]);
    }
}

bool ClassMaschine::EingPegel(int32_t maske) const
{
    const int32_t bits = MaschPanels.EingBits ? MaschPanels.EingBits() : 0;
    // Without an EingBits callback every mask reads false.
    return (maske & bits) > 0;
}

void ClassMaschine::WkzKorUngueltig()
{
    // Starts at 1, so the tool in slot 0 keeps its correction. The list is saved even when nothing
    // changed.
    for (int32_t t = 1; t < static_cast<int32_t>(WkzListe.size()); ++t) {
        auto &w = WkzListe[static_cast<size_t>(t)];
        if (w && w->Korrektur() != 0)
            w->Korrektur(0);
    }
    WkzKorSpeichern();
}

void ClassMaschine::ComErmitteln()
{
    ComListe = SerielleGeraete();
}

int32_t ClassMaschine::StartMit() const
{
    // A tool on motor 2, the laser, selects the laser start mode. With no tool the milling mode
    // applies.
    if (FrsWkz && FrsWkz->MotNr == 2)
        return StartLasMit;
    return StartFrsMit;
}

int32_t ClassMaschine::VerfahrWeg(int32_t achse) const
{
    if (achse < 0 || achse > 2)
        return 0;
    // Not taught yet (0): no free travel in X, so no job and no change passes.
    if (WkzWechsler && WkzWechsler->Vorhanden() && achse == 0)
        return WkzWechsler->PosMaxWegXY;
    // Y and Z always use the configured travel, and so does X when no magazine is present.
    return VerfahrWegMax[static_cast<size_t>(achse)];
}

int32_t ClassMaschine::ZSicherWert() const
{
    return RefPosEcke[2] != 0 ? VerfahrWeg(2) : 0;
}

MaschAnzeigeWerte ClassMaschine::AnzeigeWerte(bool freigabe, const std::array<bool, 3> &referenziert) const
{
    MaschAnzeigeWerte w;
    const QString titel = SprachText("Maschine", "Machine");
    // Slots count from 0 and labels from 1: Nr 0 named Mill shows "1) Mill".
    const QString label = QString::number(Nr + 1) + QStringLiteral(") ") + Name();
    w.InfoFrsMenu = titel + QStringLiteral(";") + label;
    w.InfoMaschine = titel + QStringLiteral(" : ") + label;
    w.WkzKorEinstHoehe = MmText2(WkzKorHoehe);
    w.KorVorsch = MmText2(VorschKor);
    // Touch-off switch mode 2 is manual, and the touch-off button is then disabled whatever
    // freigabe says.
    if (FktWkzKorSchalter == 2) {
        w.WkzAutMan = SprachText("MANUELL", "MANUALLY");
        w.WkzKorMachenEnabled = false;
    } else {
        w.WkzAutMan = SprachText("AUTOMATISCH", "AUTOMATICLY");
        w.WkzKorMachenEnabled = freigabe;
    }
    // WkzRueckzug is kept in thousandths and shown in whole millimetres: 2000 shows as "2".
    w.WkzRueckzug = QString::number(RundeInt32(WkzRueckzug / 1000.0));
    for (size_t a = 0; a < 3; ++a)
        w.KorPos[a] = MmText2(WkzKorPos[a]);
    for (size_t a = 0; a < 2; ++a) {
        w.WkzWechsPos[a] = MmText2(WkzWechselPos[a]);
        w.ParkPos[a] = MmText2(ParkPos[a]);
    }
    for (size_t a = 0; a < 3; ++a) {
        if (referenziert[a]) {
            w.RefStatusFarbe[a] = 0x009900;
            w.RefStatus[a] = ListenText(TxtRefStatus, 1);
        } else {
            w.RefStatusFarbe[a] = 0xF81818;
            w.RefStatus[a] = ListenText(TxtRefStatus, 0);
        }
    }
    w.FrsMotAusg[0] = SprachText("A U S", "O F F");
    w.FrsMotAusg[1] = SprachText("E I N", "O N");
    // Only 0 and 1 have captions; any other value shows "-".
    if (InvPls == 1)
        w.InvPls = SprachText("Schritt PLS Negativ", "Step PLS Negativ");
    else if (InvPls == 0)
        w.InvPls = SprachText("Schritt PLS Positiv", "Step PLS Positiv");
    else
        w.InvPls = QStringLiteral("-");
    return w;
}

void ClassMaschine::DatenAnzeigen()
{
    AchsDatenTesten();
    // The drive fixes the Z homing corner: drive 1 sets 0, drive 2 sets 1, and other drives keep
    // the stored value. This must come before ZSicherWert, which reads it.
    if (DrvNr == 1)
        RefPosEcke[2] = 0;
    else if (DrvNr == 2)
        RefPosEcke[2] = 1;
    UiRuf(MaschPanels.ZSicherSetzen, ZSicherWert());
    // The start mode may have changed: the run's start and continue controls follow.
    UiRuf(MaschUI.CapStartPauseWeiter);
    // Without an Anzeigen callback, only the Z safe height and the run controls are updated.
    if (!MaschPanels.Anzeigen)
        return;
    const bool freigabe = UiRuf(MaschPanels.MaschFreigabe);
    std::array<bool, 3> ref{false, false, false};
    // Without an AchseReferenziert callback every axis shows as not homed.
    if (MaschPanels.AchseReferenziert)
        for (int32_t a = 0; a < 3; ++a)
            ref[static_cast<size_t>(a)] = MaschPanels.AchseReferenziert(a);
    MaschPanels.Anzeigen(AnzeigeWerte(freigabe, ref));
}

void ClassMaschine::DictErstellen(Dict &d) const
{
    // The _Anf and _End entries mark where each section of the record begins and ends.
    d.Set("Masch_Anf", "---");
    d.Set("Nam", Name());
    d.Set("Drv", DrvNr);
    // No Com key is written. When the record is read back, ComNr falls to -1 and CmN is used.
    d.Set("CmN", ComName);
    d.Set("RPX", RefPosEcke[0]);
    d.Set("RPY", RefPosEcke[1]);
    d.Set("RPZ", RefPosEcke[2]);
    d.Set("WRz", WkzRueckzug);
    d.Set("PPX", ParkPos[0]);
    d.Set("PPY", ParkPos[1]);
    d.Set("WWX", WkzWechselPos[0]);
    d.Set("WWY", WkzWechselPos[1]);
    d.Set("WKX", WkzKorPos[0]);
    d.Set("WKY", WkzKorPos[1]);
    d.Set("WKZ", WkzKorPos[2]);
    d.Set("WKM", WkzKorMaxZPos);
    d.Set("WKH", WkzKorHoehe);
    d.Set("WKA", WkzKorAuto);
    d.Set("SRf", FktRefSchalter);
    d.Set("SBr", FktBremsSchalter);
    d.Set("SEn", FktEndSchalter);
    d.Set("SIn", FktInpSchalter);
    d.Set("SWK", FktWkzKorSchalter);
    d.Set("SNS", FktNotStopSchalter);
    d.Set("SFM", FktFrsMotIstEinSchalter);
    d.Set("SDA", FktDrvAlarmSchalter);
    d.Set("SDO", FktDrehzOkSchalter);
    d.Set("STS", FktTuerStopSchalter);
    d.Set("SSS", FktStartStopSchalter);
    d.Set("FSM", StartFrsMit);
    d.Set("LSM", StartLasMit);
    d.Set("DPA", DrehzPwmAnalog);
    d.Set("LMo", LetzterMotor);
    d.Set("LWz", LetztesWkz);
    d.Set("IvP", InvPls);
    d.Set("VoK", VorschKor);
    d.Set("Masch_End", "---");
    d.Set("Achs_Anf", "---");
    for (size_t a = 0; a < 3; ++a) {
        // Axis keys carry the axis letter, such as X_VfW.
        const QString p = AchsPraefix(a);
        d.Set(p + "VfW", VerfahrWegMax[a]);
        d.Set(p + "DRi", DrehRichtung[a]);
        d.Set(p + "Stg", Steigung[a]);
        d.Set(p + "StU", StepsUmdr[a]);
        d.Set(p + "VoS", VorschStart[a]);
        d.Set(p + "VoE", VorschEil[a]);
        d.Set(p + "VoR", VorschRef[a]);
        d.Set(p + "Bsg", Beschleunig[a]);
        d.Set(p + "PhS", PhasenStrom[a]);
    }
    d.Set("Achs_End", "---");
    d.Set("Mot_Anf", "---");
    CMotFrs->DictErstellen(d);
    CMotSaege->DictErstellen(d);
    CMotLaser->DictErstellen(d);
    d.Set("Mot_End", "---");
    // The magazine's keys are written only when a changer object exists.
    if (WkzWechsler)
        WkzWechsler->DictErstellen(d);
}

void ClassMaschine::DictAuslesen(const Dict &d)
{
    // Name() also updates this slot's entry in MaschNamen.
    Name(d.Value("Nam", QString()));
    DrvNr = d.Int("Drv", 0);
    RefPosEcke[0] = d.Int("RPX", 0);
    RefPosEcke[1] = d.Int("RPY", 0);
    // A missing key takes the default given here. Z defaults to homing at the end of its travel
    // (1).
    RefPosEcke[2] = d.Int("RPZ", 1);
    WkzRueckzug = d.Int("WRz", 2000);
    ParkPos[0] = d.Int("PPX", 0);
    ParkPos[1] = d.Int("PPY", 0);
    WkzWechselPos[0] = d.Int("WWX", 0);
    WkzWechselPos[1] = d.Int("WWY", 0);
    WkzKorPos[0] = d.Int("WKX", 0);
    WkzKorPos[1] = d.Int("WKY", 0);
    WkzKorPos[2] = d.Int("WKZ", 0);
    WkzKorMaxZPos = d.Int("WKM", 0);
    WkzKorHoehe = d.Int("WKH", 0);
    WkzKorAuto = d.Int("WKA", 0);
    FktRefSchalter = d.Int("SRf", 0);
    FktBremsSchalter = d.Int("SBr", 0);
    FktEndSchalter = d.Int("SEn", 0);
    FktInpSchalter = d.Int("SIn", 0);
    FktWkzKorSchalter = d.Int("SWK", 0);
    FktNotStopSchalter = d.Int("SNS", 0);
    FktFrsMotIstEinSchalter = d.Int("SFM", 0);
    FktDrvAlarmSchalter = d.Int("SDA", 0);
    FktDrehzOkSchalter = d.Int("SDO", 0);
    FktTuerStopSchalter = d.Int("STS", 0);
    FktStartStopSchalter = d.Int("SSS", 0);
    StartFrsMit = d.Int("FSM", 0);
    StartLasMit = d.Int("LSM", 0);
    DrehzPwmAnalog = d.Int("DPA", 0);
    LetzterMotor = d.Int("LMo", 0);
    // The tool in the spindle indexes the tool list.
    LetztesWkz = d.Int("LWz", 0, 0, WkzAnzahl - 1);
    // The step pulse polarity picks a caption and goes to the controller as 0 or 1.
    InvPls = d.Int("IvP", 0, 0, 1);
    VorschKor = d.Int("VoK", 5000);

    // A numeric Com key wins: 3 gives the name COM3 and CmN is ignored. Without the key, ComNr is
    // -1 and CmN is taken as it is.
    ComNr = d.Int("Com", -1);
    if (ComNr < 0)
        ComName = d.Value("CmN", QString());
    else
        ComName = QStringLiteral("COM") + QString::number(ComNr);

    for (size_t a = 0; a < 3; ++a) {
        const QString p = AchsPraefix(a);
        // These defaults differ from the constructor's, for example 200 steps per turn. Nothing
        // here bounds them, and the frequencies keep their old values until AchsDatenTesten runs,
        // as DatenAnzeigen does.
        VerfahrWegMax[a] = d.Int(p + "VfW", 100000);
        DrehRichtung[a] = d.Int(p + "DRi", 0);
        Steigung[a] = d.Int(p + "Stg", 1000);
        StepsUmdr[a] = d.Int(p + "StU", 200);
        VorschStart[a] = d.Int(p + "VoS", 1000);
        VorschEil[a] = d.Int(p + "VoE", 20000);
        VorschRef[a] = d.Int(p + "VoR", 1000);
        Beschleunig[a] = d.Int(p + "Bsg", 100);
        PhasenStrom[a] = d.Int(p + "PhS", 4);
    }
    // The motors read from the same dictionary, in the order DictErstellen wrote them.
    CMotFrs->DictAuslesen(d);
    CMotSaege->DictAuslesen(d);
    CMotLaser->DictAuslesen(d);
    if (WkzWechsler)
        WkzWechsler->DictAuslesen(d);
    // A file of an earlier version may name a tool the magazine put back.
    if (WkzWechsler && WkzWechsler->Vorhanden())
        LetztesWkz = WkzWechsler->WkzImMotor;
    // The panel's motor choice follows the loaded LetzterMotor.
    UiRuf(MaschPanels.MotorWaehlen, LetzterMotor);
}

void ClassMaschine::DictErstellen() const
{
    DictErstellen(DictMasch);
}

void ClassMaschine::DictAuslesen()
{
    DictAuslesen(DictMasch);
}
