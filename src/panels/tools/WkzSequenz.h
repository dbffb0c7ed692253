#pragma once
// One machine sequence of the tool page at a time. The sequences wait for the
// controller inside a click handler; a message box shown meanwhile runs the
// event loop, and a click that reaches another button then starts nothing.

class WkzSequenz
{
public:
    WkzSequenz() : mFrei(!sAktiv) { sAktiv = true; }
    ~WkzSequenz()
    {
        if (mFrei)
            sAktiv = false;
    }
    WkzSequenz(const WkzSequenz &) = delete;
    WkzSequenz &operator=(const WkzSequenz &) = delete;

    // False when another sequence runs: the caller does nothing.
    bool Frei() const { return mFrei; }
    static bool Aktiv() { return sAktiv; }

private:
    bool mFrei;
    static inline bool sAktiv = false;
};
