#pragma once
// Puts a replacement into a seam (clock, dialogs, NumLock) for the life of the
// guard, and the previous one back when it ends, whatever the test did.

#include "common/Warten.h"
#include "platform/Dialoge.h"
#include "platform/NumLock.h"

template <typename T, T *(*Setzen)(T *)>
class SeamWechsel
{
public:
    explicit SeamWechsel(T *neu) : m_Alt(Setzen(neu)) {}
    ~SeamWechsel() { Setzen(m_Alt); }
    SeamWechsel(const SeamWechsel &) = delete;
    SeamWechsel &operator=(const SeamWechsel &) = delete;

private:
    T *m_Alt;
};

using UhrWechsel = SeamWechsel<WartenUhr, UhrSetzen>;
using DialogeWechsel = SeamWechsel<DialogSeam, DialogeSetzen>;
using NumLockWechsel = SeamWechsel<NumLockSchicht, NumLockSetzen>;
