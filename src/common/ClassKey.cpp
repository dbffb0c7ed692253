#include "common/ClassKey.h"

#include "platform/Tastatur.h"

ClassKey::ClassKey(int32_t code, const QString &name, const QString &nameShift)
    : Nr(code)
    , NameShift(nameShift)
    , mName(name)
{
}

int32_t ClassKey::Check(bool shiftDown)
{
    if (TasteUnten(Nr)) {
        if (Press)
            return 2;
        Press = true;
        Shift = shiftDown;
        return 1;
    }
    if (Press) {
        Press = false;
        Shift = false;
        return -1;
    }
    return 0;
}

QString ClassKey::Name() const
{
    return Shift ? NameShift : mName;
}
