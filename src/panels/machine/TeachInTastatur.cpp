/*
 * Turns polled key states into jog and run commands. KeyInit builds ClassKey records from two
 * tables, and TeachTick and FrsTick check them on each timer tick, sending moves, key commands and
 * real-time bytes through a TeachInBefehle. The progress of a jog lives in MoveModus and in the
 * program-wide AktTasteNr, AktTasteBef and WdhZeit, so a jog survives the panel being made anew.
 * KeyInit must run before FrsTick, which uses the Escape, Enter and cycle records without a null
 * test. When the program loses the keyboard, or while a message is open, presses are forgotten so
 * that none of them fires later.
 */
#include "panels/machine/TeachInTastatur.h"

#include "common/ClassKey.h"
#include "common/Meldung.h"
#include "common/Warten.h"
#include "machine/MaschZustand.h"
#include "machine/run/FrsZustand.h"
#include "model/tools/ClassMaschine.h"
#include "platform/Tastatur.h"

// The order of the table is the order TeachTick tests the keys, and the first key found pressed
// wins. Several codes map to the same command, so more than one key can start the same move.
std::vector<TastenEintrag> TeachTastenTabelle(int32_t keypad)
{
    struct Zeile
    {
        int32_t Code;
        const char *Befehl;
        bool NurKeypad;
    };
    static const Zeile zeilen[] = {
        {83, "M--0", false}, {85, "M+-0", false}, {89, "M-+0", false}, {92, "M++0", false},
        {86, "M-00", false}, {88, "M+00", false}, {84, "M0-0", false}, {91, "M0+0", false},
        {18, "M--0", true},  {20, "M+-0", true},  {26, "M-+0", true},  {25, "M++0", true},
        {21, "M-00", true},  {22, "M+00", true},  {19, "M0-0", true},  {28, "M0+0", true},
        {24, "S+", false},   {69, "S+", false},   {78, "S-", false},   {49, "V1", true},
        {75, "V2", true},    {67, "V3", true},    {51, "V4", true},    {36, "EN", false},
        {115, "HO", false},  {122, "V1", false},  {120, "V2", false},  {99, "V3", false},
        {118, "V4", false},  {123, "M-00", false}, {124, "M+00", false}, {125, "M0-0", false},
        {126, "M0+0", false}, {121, "M00+", false}, {116, "M00-", false}, {27, "S-", false},
    };
    std::vector<TastenEintrag> t;
    for (const Zeile &z : zeilen)
        if (!z.NurKeypad || keypad == 1)
            t.push_back({z.Code, QString::fromLatin1(z.Befehl), QString()});
    return t;
}

// Only codes 27 and 24 carry a Shift command, so with Shift held they stand for D- and D+ instead
// of V- and V+.
std::vector<TastenEintrag> FrsTastenTabelle()
{
    return {{69, "V+", ""}, {78, "V-", ""}, {67, "D+", ""}, {75, "D-", ""}, {TasteEsc, "ES", ""},
            {TasteReturn, "EN", ""}, {TasteEnterKP, "EN", ""}, {27, "V-", "D-"}, {24, "V+", "D+"}};
}

TeachInTastatur::TeachInTastatur() = default;
TeachInTastatur::~TeachInTastatur() = default;

// Clearing both lists first drops the old records, so a rebuild for another keypad leaves no stale
// key. The single-key pointers are taken from the new run table, so each is the same object as an
// entry of CKeyFrs.
void TeachInTastatur::KeyInit(int32_t keypad)
{
    CKeyTeach.clear();
    CKeyFrs.clear();
    for (const TastenEintrag &e : TeachTastenTabelle(keypad))
        CKeyTeach.push_back(std::make_shared<ClassKey>(e.Code, e.Befehl, e.BefehlShift));
    for (const TastenEintrag &e : FrsTastenTabelle()) {
        auto k = std::make_shared<ClassKey>(e.Code, e.Befehl, e.BefehlShift);
        // Escape and the two Enter keys are also polled alone: one record for both uses.
        if (e.Code == TasteEsc)
            CKeyESC = k;
        else if (e.Code == TasteReturn)
            CKeyEnter = k;
        else if (e.Code == TasteEnterKP)
            CKeyEnterKP = k;
        CKeyFrs.push_back(k);
    }
    // The cycle keys are in neither table, so only the explicit tests in FrsTick see them.
    CKeyCycStart = std::make_shared<ClassKey>(TasteCycStart, "CS", QString());
    CKeyCycHold = std::make_shared<ClassKey>(TasteCycHold, "CH", QString());
}

// mInaktiv makes FokusVerloren run only on the first tick after the program loses activity, not on
// every inactive tick. A return to activity clears it, so the next loss is handled again.
bool TeachInTastatur::AktivPruefen()
{
    if (ProgrammAktiv()) {
        mInaktiv = false;
        return true;
    }
    if (!mInaktiv) {
        mInaktiv = true;
        FokusVerloren();
    }
    return false;
}

// Setting AktTasteNr to -1 together with MoveModus 0 ends any jog, so TeachTick neither repeats a
// step nor sends further increments. The null tests are needed because the cycle records exist
// only after KeyInit.
void TeachInTastatur::FokusVerloren()
{
    MoveModus = 0;
    AktTasteNr = -1;
    for (auto *liste : {&CKeyTeach, &CKeyFrs})
        for (auto &k : *liste)
            k->Press = true;
    for (auto *k : {&CKeyCycStart, &CKeyCycHold})
        if (*k)
            (*k)->Press = true;
    DrueckeVergessen();
}

// Escape and the Enter keys need no call of their own, because they are the same objects as
// entries of CKeyFrs.
void TeachInTastatur::DrueckeVergessen()
{
    for (auto *liste : {&CKeyTeach, &CKeyFrs})
        for (auto &k : *liste)
            k->DrueckeVergessen();
    for (auto *k : {&CKeyCycStart, &CKeyCycHold})
        if (*k)
            (*k)->DrueckeVergessen();
}

ClassKey *TeachInTastatur::AktTaste() const
{
    // A table rebuilt for another keypad may be shorter than the index kept.
    if (AktTasteNr < 0 || AktTasteNr >= int32_t(CKeyTeach.size()))
        return nullptr;
    return CKeyTeach[size_t(AktTasteNr)].get();
}

// Keys start moves only while the machine rests and Freigabe is set. While the machine runs, only
// a continuous jog already started can go on. In any other status, only the Null key handling and
// the position display take effect.
void TeachInTastatur::TeachTick(TeachInBefehle &b)
{
    if (!AktivPruefen())
        return;
    if (MeldungOffen) {
        DrueckeVergessen();
        return;
    }
    const bool shift = ShiftUnten();
    b.PosSollOderMasch();
    b.SetNumLock();
    // Holding either Null key selects continuous jogging. Releasing it while in mode 2 also drops
    // the active key, so the next tick starts from a fresh scan.
    if (TasteUnten(TasteNullKP) || TasteUnten(TasteNull)) {
        MoveModus = 2;
    } else if (MoveModus == 2) {
        MoveModus = 0;
        AktTasteNr = -1;
    }

    const int32_t status = MaschStatus();
    if (status == MaschStatusRuht && Freigabe) {
        // With no jog active, or in continuous mode, the first key in table order that reports a
        // fresh press (1) is handled and the scan stops. A command not starting with M goes
        // straight to KeyTeach and leaves no active key.
        if (MoveModus == 0 || MoveModus == 2) {
            AktTasteNr = -1;
            for (size_t i = 0; i < CKeyTeach.size(); ++i) {
                ClassKey &k = *CKeyTeach[i];
                if (k.Check(shift) != 1)
                    continue;
                const QString befehl = k.Name();
                if (!befehl.startsWith(u'M')) {
                    b.KeyTeach(befehl);
                } else {
                    AktTasteNr = int32_t(i);
                    AktTasteBef = befehl;
                    // In continuous mode the press sends one increment. Later increments come from
                    // the running branch for as long as the key stays held.
                    if (MoveModus == 2) {
                        b.PosMove(befehl);
                    } else {
                        b.PosTippen(befehl);
                        // A step choice of 2 or less lets a held key repeat, and the first repeat
                        // waits 500000 us. Any larger choice gives one step per press.
                        if (b.SchrittWahl() <= 2) {
                            MoveModus = 1;
                            WdhZeit = Uhr().Mikros() + 500000;
                        }
                    }
                }
                break;
            }
        } else if (ClassKey *k = AktTaste()) {
            if (k->Check(false) == 2) {
                if (Uhr().Mikros() > WdhZeit) {
                    b.PosTippen(AktTasteBef);
                    WdhZeit = Uhr().Mikros() + (b.SchrittWahl() == 2 ? 100000 : 50000);
                }
            } else {
                AktTasteNr = -1;
                MoveModus = 0;
            }
        } else {
            AktTasteNr = -1;
            MoveModus = 0;
        }
    } else if (status == MaschStatusLaeuft) {
        // Each tick on which the key still reports held sends one more PosMove with the stored
        // command. Release ends the mode.
        if (MoveModus == 2 && AktTasteNr != -1) {
            ClassKey *k = AktTaste();
            if (k && k->Check(false) == 2) {
                b.PosMove(AktTasteBef);
            } else {
                AktTasteNr = -1;
                MoveModus = 0;
            }
        }
    }

    // Every 11th tick the display is refreshed, but only if X or Y of PosMasch changed since the
    // last refresh. Z is not compared.
    if (++PosAnzZaehler >= 11) {
        PosAnzZaehler = 0;
        if (PosMasch[0] != LetztPosX || PosMasch[1] != LetztPosY) {
            LetztPosX = PosMasch[0];
            LetztPosY = PosMasch[1];
            b.PosAnzeigen();
        }
    }
}

// While the machine runs, cycle hold is tested first and, when pressed, sends the same byte as in
// the hold case below and ends the tick. Otherwise the run keys are scanned in table order and the
// first fresh press sends its command.
void TeachInTastatur::FrsTick(TeachInBefehle &b)
{
    if (!AktivPruefen())
        return;
    if (MeldungOffen) {
        DrueckeVergessen();
        return;
    }
    const bool shift = ShiftUnten();
    b.SetNumLock();
    const int32_t status = MaschStatus();
    if (status == MaschStatusLaeuft) {
        if (CKeyCycHold->Check(false) == 1) {
            b.Echtzeit(131);
            return;
        }
        for (auto &k : CKeyFrs) {
            const int32_t r = k->Check(shift);
            if (r == 1) {
                b.KeyFrs(k->Name());
                return;
            }
            // A result of -1 from any key ends the scan, so the keys after it are not tested on
            // this tick.
            if (r == -1)
                return;
        }
    } else if (status == MaschStatusSonder) {
        if (CKeyESC->Check(false) == 1) {
            b.Echtzeit(132);
            b.KeyFrs(CKeyESC->Name());
        } else if (CKeyEnter->Check(false) == 1 || CKeyEnterKP->Check(false) == 1) {
            // Cycle start, and 40 ms later cycle hold again.
            b.Echtzeit(132);
            b.Warten(40);
            b.Echtzeit(131);
        } else if (CKeyCycStart->Check(false) == 1) {
            b.Echtzeit(132);
        }
        return;
    }
    if (FrsPhase == FrsPhaseWarteStart) {
        // The tool step may wait for an input that never comes.
        if (CKeyESC->Check(false) == 1)
            b.KeyFrs(CKeyESC->Name());
        return;
    }
    // ParkenWeiter is called on every tick for as long as the pause lasts and StartMit is 1 or 2.
    if (FrsPhase == FrsPhasePause && AktMasch) {
        const int32_t start = AktMasch->StartMit();
        if (start == 1 || start == 2)
            b.ParkenWeiter();
    }
}
