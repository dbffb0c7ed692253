#pragma once
// The jog panel's keys: the two key tables and what the two 30 ms polls do
// with them. Keys, the machine status, the enable flag and the wait clock come
// in; jog moves, key commands and real-time bytes go out through
// TeachInBefehle, which the jog panel carries out.

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class ClassKey;

// One row of a key table: key code, command, command with Shift held.
struct TastenEintrag
{
    int32_t Code = 0;
    QString Befehl;
    QString BefehlShift;
};
// The jog table: 24 keys, 36 with the keypad layout 1.
std::vector<TastenEintrag> TeachTastenTabelle(int32_t keypad);
// The run table: 9 keys.
std::vector<TastenEintrag> FrsTastenTabelle();

// Key codes the polls test themselves.
inline constexpr int32_t TasteNullKP = 82;
inline constexpr int32_t TasteNull = 29;
inline constexpr int32_t TasteCycStart = 117;
inline constexpr int32_t TasteCycHold = 114;

// The jog state of the whole program: it outlives the jog panel that is made
// anew on every visit of a page.
inline int32_t AktTasteNr = -1;  // index in the jog table of the key whose move is active
inline QString AktTasteBef;      // its move command
inline int64_t WdhZeit = 0;      // wait clock (us) after which a held step key repeats
inline int32_t PosAnzZaehler = 0;
inline int32_t LetztPosX = 0;
inline int32_t LetztPosY = 0;

class TeachInBefehle
{
public:
    virtual ~TeachInBefehle() = default;
    virtual void PosTippen(const QString &befehl) = 0; // one step
    virtual void PosMove(const QString &befehl) = 0;   // one continuous increment
    virtual void KeyTeach(const QString &befehl) = 0;
    virtual void KeyFrs(const QString &befehl) = 0;
    virtual void SetNumLock() = 0;
    virtual int32_t SchrittWahl() const = 0;
    // The milling page: its teach view shows the machine position; its
    // position display; a paused run continued by a machine input.
    virtual void PosSollOderMasch() = 0;
    virtual void PosAnzeigen() = 0;
    virtual void ParkenWeiter() = 0;
    // A real-time byte straight to the port.
    virtual void Echtzeit(int code) = 0;
    virtual void Warten(int32_t ms) = 0;
};

class TeachInTastatur
{
public:
    TeachInTastatur();
    ~TeachInTastatur();

    // Both tables anew, every key released.
    void KeyInit(int32_t keypad);
    // One tick of the jog timer and of the run-key timer.
    void TeachTick(TeachInBefehle &b);
    void FrsTick(TeachInBefehle &b);
    // The program lost the keyboard: the jog ends, and every key counts as
    // held, so a key still down on return must be let go first.
    void FokusVerloren();
    // False while no window of the program is active; the loss is handled once.
    bool AktivPruefen();

    std::vector<std::shared_ptr<ClassKey>> CKeyTeach;
    std::vector<std::shared_ptr<ClassKey>> CKeyFrs;
    std::shared_ptr<ClassKey> CKeyCycStart;
    std::shared_ptr<ClassKey> CKeyCycHold;
    std::shared_ptr<ClassKey> CKeyESC;
    std::shared_ptr<ClassKey> CKeyEnter;
    std::shared_ptr<ClassKey> CKeyEnterKP;
    // 0 no jog key active, 1 a step key held and repeating, 2 the continuous-jog key held.
    int32_t MoveModus = 0;

private:
    ClassKey *AktTaste() const;
    // Presses no poll saw (a message dialog had them) are not commands.
    void DrueckeVergessen();

    bool mInaktiv = false;
};
