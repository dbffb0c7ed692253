#pragma once
// The NumLock layer: the jog keys need the keypad's digits, so the teach-in
// panel keeps NumLock on. On Linux the keypad already reports its keys by
// position whatever NumLock says (platform/Tastatur.h), and a program may not
// press keys for the user, so the product layer reports NumLock as on and sends
// nothing. Tests install a layer that records what is sent.

class NumLockSchicht
{
public:
    virtual ~NumLockSchicht() = default;
    // True when NumLock is on or its key is held (the case in which nothing is sent).
    virtual bool NumLockAnOderGehalten() = 0;
    // One press and one release of the NumLock key.
    virtual void NumLockDruecken() = 0;
};

// The layer in use; never null.
NumLockSchicht &NumLock();
// Installs a replacement (tests); null restores the product layer. Returns the previous one.
NumLockSchicht *NumLockSetzen(NumLockSchicht *schicht);
