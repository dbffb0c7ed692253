/*
 * Turns a key's polled state into press and release edges. Check compares TastenDruecke with the
 * value kept from the last poll to catch presses shorter than one poll, and DrueckeVergessen
 * resets that value.
 */
#include "common/ClassKey.h"

#include "platform/Tastatur.h"

ClassKey::ClassKey(int32_t code, const QString &name, const QString &nameShift)
    : Nr(code)
    , NameShift(nameShift)
    , mName(name)
    , mDruecke(TastenDruecke(code))
{
}

int32_t ClassKey::Check(bool shiftDown)
{
    const uint32_t druecke = TastenDruecke(Nr);
    const bool neuGedrueckt = druecke != mDruecke;
    mDruecke = druecke;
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
    // The key is up but TastenDruecke changed, so it went down and up between polls; Press stays
    // set so that the next poll returns -1.
    if (neuGedrueckt) {
        // Tapped between two polls: pressed now, released at the next.
        Press = true;
        Shift = shiftDown;
        return 1;
    }
    return 0;
}

void ClassKey::DrueckeVergessen()
{
    mDruecke = TastenDruecke(Nr);
}

QString ClassKey::Name() const
{
    return Shift ? NameShift : mName;
}
