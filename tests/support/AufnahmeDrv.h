/*
 * Implements every InterfaceDRV call by appending a text line to Aufrufe and returning the
 * matching ...Ergebnis flag. A test sets the answers first and compares the log afterwards. Pos,
 * Referenzfahrt and WarteBisMaschSteht also change shared machine state: the sent positions, the
 * open-answer count, the homing flags and the machine status.
 */
#pragma once
// A driver that records every call as a line of text ("Pos 1000 KW KW 0 0",
// "Vorschub 500 500", "Kuehlung 0") and answers as the test sets it. Moves
// sent without waiting count as unacknowledged and put an idle machine to
// running, as the serial driver does.

#include "machine/InterfaceDRV.h"
#include "machine/MaschZustand.h"

#include <QStringList>

#include <functional>

class AufnahmeDrv : public InterfaceDRV
{
public:
    QStringList Aufrufe;
    bool PosErgebnis = true;
    bool SteheErgebnis = true;
    bool KuehlungErgebnis = true;
    bool AusgangErgebnis = true;
    bool ConfigErgebnis = true;
    // Counts MaschTicker calls.
    int32_t Ticker = 0;
    // Counts Empfangen calls.
    int32_t Empfangen_ = 0;
    // Runs inside Pos after the call is recorded (a step's wait, a key change).
    std::function<void()> BeimPos;

    // INT32_MIN, an axis without a target, is logged as KW; any other value is logged as its
    // number.
    static QString Wert(int32_t v) { return v == INT32_MIN ? QStringLiteral("KW") : QString::number(v); }

    bool Pos(int32_t x, int32_t y, int32_t z, int32_t art, bool ohneWarten) override
    {
        Aufrufe << QString("Pos %1 %2 %3 %4 %5").arg(Wert(x), Wert(y), Wert(z)).arg(art).arg(ohneWarten ? 1 : 0);
        // Runs before the result check, so the hook also fires on a failing move.
        if (BeimPos)
            BeimPos();
        // A failed move changes no state.
        if (!PosErgebnis)
            return false;
        for (int a = 0; a < 3; ++a) {
            const int32_t v = a == 0 ? x : a == 1 ? y : z;
            // Only axes with a target update the last sent position.
            if (v != INT32_MIN)
                PosGesendet[size_t(a)] = v;
        }
        // Only moves sent without waiting add an open answer; any successful move starts an idle
        // machine.
        if (ohneWarten)
            ++OffeneAntworten;
        if (MaschStatus() == MaschStatusRuht)
            MaschStatusSetzen(MaschStatusLaeuft);
        return true;
    }
    bool ReferenzErgebnis = true;
    // A successful homing of all axes leaves the machine homed, as the serial driver does.
    bool Referenzfahrt(int32_t typ) override
    {
        Aufrufe << "Referenzfahrt " + QString::number(typ);
        // Only a successful homing of type 4 marks the axes; other types are only logged.
        if (ReferenzErgebnis && typ == 4) {
            AchseReferenziert = {true, true, true};
            ReferenzOk = true;
        }
        return ReferenzErgebnis;
    }
    void Empfangen() override { ++Empfangen_; }
    void VerbindungTesten() override { Aufrufe << "VerbindungTesten"; }
    bool Init() override { return true; }
    bool FrsMotor(const ClassMotor *) override { return true; }
    bool SendenWarte(const QString &text, int32_t timeoutMs, bool) override
    {
        // The timeout is logged, the last argument is ignored.
        Aufrufe << "SendenWarte " + text + " " + QString::number(timeoutMs);
        return true;
    }
    bool SendenOhneWarten(const QString &text) override
    {
        Aufrufe << "SendenOhneWarten " + text;
        return true;
    }
    bool Kuehlung(int32_t n) override
    {
        Aufrufe << "Kuehlung " + QString::number(n);
        return KuehlungErgebnis;
    }
    bool WkzKorrektur() override { return true; }
    void Vorschub(int32_t xy, int32_t z) override { Aufrufe << QString("Vorschub %1 %2").arg(xy).arg(z); }
    bool WarteBisMaschSteht() override
    {
        Aufrufe << "WarteBisMaschSteht";
        // Sets the machine idle only when the wait succeeds, so a failed wait leaves the status as
        // it was.
        if (SteheErgebnis)
            MaschStatusSetzen(MaschStatusRuht);
        return SteheErgebnis;
    }
    bool ConfigUpload(int32_t n) override
    {
        Aufrufe << "ConfigUpload " + QString::number(n);
        return ConfigErgebnis;
    }
    bool ParkenStart() override { Aufrufe << "ParkenStart"; return true; }
    bool ParkenGanzAbbrechen() override { Aufrufe << "ParkenGanzAbbrechen"; return true; }
    bool ParkenWeiter() override { Aufrufe << "ParkenWeiter"; return true; }
    bool Drehzahl(int32_t prozent, int32_t) override
    {
        Aufrufe << "Drehzahl " + QString::number(prozent);
        return true;
    }
    void StatusAnzeigen(const QString &) override {}
    bool Ausgaenge(int32_t nr, int32_t zustand) override
    {
        // Logs the output number and state; the result comes from AusgangErgebnis.
        Aufrufe << QString("Ausgaenge %1 %2").arg(nr).arg(zustand);
        return AusgangErgebnis;
    }
    void VorschubOverride(int32_t schritt) override { Aufrufe << "VorschubOverride " + QString::number(schritt); }
    void DrehzahlOverride(int32_t schritt) override { Aufrufe << "DrehzahlOverride " + QString::number(schritt); }
    void MaschTicker() override { ++Ticker; }
    void Trennen() override { Aufrufe << "Trennen"; }
};
