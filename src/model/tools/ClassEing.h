/*
 * Holds each controller input as an int, read through getters and written through setters that
 * redraw its panel row. Axis and input indices outside their arrays read 0 and are ignored on
 * write.
 */
#pragma once
// The last reported state of every controller input (1 active, 0 inactive).
// One instance, MaschEing, made anew with every machine.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class ClassEing
{
public:
    ClassEing() = default;

    // Redraws every input row from the stored values and changes none of them.
    void Refresh() const;

    int32_t Brems(int32_t achse) const;
    void Brems(int32_t achse, int32_t v);
    int32_t Ref(int32_t achse) const;
    void Ref(int32_t achse, int32_t v);
    int32_t NotStop() const { return mNotStop; }
    void NotStop(int32_t v);
    int32_t WkzKor() const { return mWkzKor; }
    void WkzKor(int32_t v);
    int32_t TuerStop() const { return mTuerStop; }
    void TuerStop(int32_t v);
    int32_t DrvAlarm() const { return mDrvAlarm; }
    void DrvAlarm(int32_t v);
    int32_t CycleStart() const { return mCycleStart; }
    void CycleStart(int32_t v);
    int32_t Input(int32_t nr) const;
    void Input(int32_t nr, int32_t v);
    int32_t FeedHold() const { return mFeedHold; }
    void FeedHold(int32_t v);
    int32_t DrehzOk() const { return mDrehzOk; }
    void DrehzOk(int32_t v);
    int32_t FrsMotIstEin() const { return mFrsMotIstEin; }
    void FrsMotIstEin(int32_t v);
    int32_t ExternStart() const { return mExternStart; }
    // ExternStart is the only setter that redraws no row.
    void ExternStart(int32_t v) { mExternStart = v; }

private:
    // Indexed by axis 0..2 and drawn on rows 0..2. The brake states follow on rows 3..5.
    std::array<int32_t, 3> mRef{0, 0, 0};
    std::array<int32_t, 3> mBrems{0, 0, 0};
    int32_t mWkzKor = 0;
    int32_t mTuerStop = 0;
    int32_t mNotStop = 0;
    int32_t mDrvAlarm = 0;
    int32_t mCycleStart = 0;
    int32_t mFeedHold = 0;
    // Indexed 0..3 and drawn on rows 11..14.
    std::array<int32_t, 4> mInput{0, 0, 0, 0};
    int32_t mFrsMotIstEin = 0;
    int32_t mDrehzOk = 0;
    int32_t mExternStart = 0;
};

// Each ClassMaschine constructor replaces this, so a pointer kept from an older machine no longer
// sees new reports.
inline std::shared_ptr<ClassEing> MaschEing;
