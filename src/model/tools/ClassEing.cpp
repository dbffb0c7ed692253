/*
 * Stores each input change reported by the controller and redraws the one panel row that shows it,
 * through the EingPanels callbacks. NotStop and DrvAlarm lock the milling menu only on a change
 * from 0 to 1. DrehzOk resets the spindle test switch when the speed drops during a test.
 */
#include "model/tools/ClassEing.h"

#include "model/tools/EingPanels.h"

static void EingZeile(int32_t r)
{
    UiRuf(EingPanels.EingZeileNeu, r);
}

// Spindle rows form a list of their own: FrsMotIstEin is row 0 and DrehzOk is row 1.
static void SpindelZeile(int32_t r)
{
    UiRuf(EingPanels.SpindelZeileNeu, r);
}

static void FrsMenuSperren()
{
    UiRuf(EingPanels.FrsMenuSperren);
}

void ClassEing::Refresh() const
{
    // Rows 0 to 16 include every row a setter below redraws, which is 0 to 14.
    for (int32_t r = 0; r <= 16; ++r)
        EingZeile(r);
}

// Axis and input numbers come from the controller's decoder; one outside the
// table reads 0 and is not stored.
int32_t ClassEing::Brems(int32_t achse) const
{
    return achse >= 0 && achse < 3 ? mBrems[static_cast<size_t>(achse)] : 0;
}

void ClassEing::Brems(int32_t achse, int32_t v)
{
    if (achse < 0 || achse >= 3)
        return;
    mBrems[static_cast<size_t>(achse)] = v;
    // Brake rows follow the three reference rows, so axis 0 is row 3.
    EingZeile(achse + 3);
}

int32_t ClassEing::Ref(int32_t achse) const
{
    return achse >= 0 && achse < 3 ? mRef[static_cast<size_t>(achse)] : 0;
}

void ClassEing::Ref(int32_t achse, int32_t v)
{
    if (achse < 0 || achse >= 3)
        return;
    mRef[static_cast<size_t>(achse)] = v;
    EingZeile(achse);
}

void ClassEing::NotStop(int32_t v)
{
    // The old value is compared before it is stored, so a repeated 1 locks the menu only once.
    if (v == 1 && mNotStop == 0)
        FrsMenuSperren();
    mNotStop = v;
    EingZeile(8);
}

void ClassEing::WkzKor(int32_t v)
{
    mWkzKor = v;
    EingZeile(6);
}

void ClassEing::TuerStop(int32_t v)
{
    mTuerStop = v;
    EingZeile(7);
}

void ClassEing::DrvAlarm(int32_t v)
{
    if (v == 1 && mDrvAlarm == 0)
        FrsMenuSperren();
    mDrvAlarm = v;
    EingZeile(9);
}

void ClassEing::CycleStart(int32_t v)
{
    mCycleStart = v;
    EingZeile(10);
}

int32_t ClassEing::Input(int32_t nr) const
{
    return nr >= 0 && nr < 4 ? mInput[static_cast<size_t>(nr)] : 0;
}

void ClassEing::Input(int32_t nr, int32_t v)
{
    if (nr < 0 || nr >= 4)
        return;
    mInput[static_cast<size_t>(nr)] = v;
    // Inputs take rows 11 to 14, so input 0 shares row 11 with FeedHold.
    EingZeile(nr + 11);
}

void ClassEing::FeedHold(int32_t v)
{
    mFeedHold = v;
    EingZeile(11);
}

void ClassEing::DrehzOk(int32_t v)
{
    // The spindle lost its speed during a spindle test: the test switch falls
    // back to off without sending anything.
    if (v == 0 && mDrehzOk == 1 && EingPanels.FrsMotAusg && EingPanels.FrsMotAusg() == 1) {
        // Cleared before the switch is reset, so anything reacting to the reset already reads 0.
        mDrehzOk = 0;
        UiRuf(EingPanels.FrsMotAusgSetzen, 2);
    }
    mDrehzOk = v;
    SpindelZeile(1);
}

void ClassEing::FrsMotIstEin(int32_t v)
{
    mFrsMotIstEin = v;
    SpindelZeile(0);
}
