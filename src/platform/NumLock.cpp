/*
 * Holds the layer in use as a pointer, starting at a static layer that reports NumLock on and
 * sends nothing.
 */
#include "platform/NumLock.h"

namespace {

class LinuxNumLock final : public NumLockSchicht
{
public:
    bool NumLockAnOderGehalten() override { return true; }
    void NumLockDruecken() override {}
};

LinuxNumLock g_Linux;
NumLockSchicht *g_Schicht = &g_Linux;

} // namespace

NumLockSchicht &NumLock()
{
    return *g_Schicht;
}

NumLockSchicht *NumLockSetzen(NumLockSchicht *schicht)
{
    NumLockSchicht *alt = g_Schicht;
    // Null puts back the static layer, so NumLock() never dereferences null.
    g_Schicht = schicht ? schicht : &g_Linux;
    return alt;
}
