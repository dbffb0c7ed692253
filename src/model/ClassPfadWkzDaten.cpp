// The path's machining data: its own values, or its tool's presets while a
// value is -1, and the display texts of the path data and contour panels.

#include "model/ClassPfad.h"

#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "model/tools/ClassWkz.h"

#include <cmath>

namespace {

int32_t EigenOderVorg(int32_t eigen, const ClassWkz *wkz, int32_t ClassWkz::*vorg)
{
    if (eigen != -1)
        return eigen;
    return wkz ? wkz->*vorg : 0;
}

} // namespace

void ClassPfad::WkzNr(int32_t nr)
{
    // A number from a damaged record must not index past the list.
    std::shared_ptr<ClassWkz> wkz = WkzAusListe(nr);
    if (!wkz) {
        nr = 0;
        wkz = WkzAusListe(0);
    }
    mWkzNr = nr;
    CWkz = std::move(wkz);
}

const ClassWkz *ClassPfad::ListenWkz() const
{
    // The list's current entry; CWkz lags behind it only when the list was replaced.
    if (const auto w = WkzAusListe(mWkzNr))
        return w.get();
    return CWkz.get();
}

int32_t ClassPfad::WkzTiefe() const
{
    return EigenOderVorg(mWkzTiefe, CWkz.get(), &ClassWkz::VorgTiefe);
}

int32_t ClassPfad::WkzAbstechen() const
{
    return EigenOderVorg(mWkzAbstechen, CWkz.get(), &ClassWkz::VorgAbstechen);
}

int32_t ClassPfad::WkzSchlichtXY() const
{
    if (WkzFrsPos == 0)
        return 0;
    return EigenOderVorg(mWkzSchlichtXY, CWkz.get(), &ClassWkz::VorgSchlichtXY);
}

int32_t ClassPfad::WkzSchlichtZ() const
{
    return EigenOderVorg(mWkzSchlichtZ, CWkz.get(), &ClassWkz::VorgSchlichtZ);
}

int32_t ClassPfad::WkzEckeAbrunden() const
{
    return EigenOderVorg(mWkzEckeAbrunden, CWkz.get(), &ClassWkz::VorgEckeAbrunden);
}

int32_t ClassPfad::WkzEckeInnen() const
{
    if (mWkzEckeInnen != -1)
        return mWkzEckeInnen != 0 ? 1 : 0;
    return CWkz ? CWkz->VorgEckeInnen : 0;
}

int32_t ClassPfad::WkzBuendig() const
{
    return EigenOderVorg(mWkzBuendig, CWkz.get(), &ClassWkz::VorgBuendig);
}

int32_t ClassPfad::WkzGanzSchlichtXY() const
{
    return EigenOderVorg(mWkzGanzSchlichtXY, CWkz.get(), &ClassWkz::VorgGanzSchlichtXY);
}

int32_t ClassPfad::WkzNachBearb() const
{
    return EigenOderVorg(mWkzNachBearb, CWkz.get(), &ClassWkz::VorgNachBearb);
}

int32_t ClassPfad::WkzNachBearbTyp() const
{
    const int32_t c = WkzNachBearb();
    return c < 3 ? c : c - 2;
}

bool ClassPfad::WkzNachBearbRicht() const
{
    return WkzNachBearb() > 2;
}

int32_t ClassPfad::WkzRadius() const
{
    const ClassWkz *wkz = ListenWkz();
    if (!wkz)
        return 0;
    if (wkz->WkzTyp() != 2)
        return wkz->Radius;
    // A graver cuts wider the deeper its cone goes.
    int32_t tiefe = SubWrap(WkzTiefe(), WkzEilTiefe);
    if (tiefe <= 0)
        tiefe = 0;
    const float winkel = static_cast<float>(wkz->SpitzenWinkel / 57.29578122);
    return ZuInt32(std::sin(static_cast<double>(winkel)) * tiefe + wkz->Radius);
}

int32_t ClassPfad::GetWkzTyp() const
{
    return CWkz ? CWkz->WkzTyp() : 0;
}

QString ClassPfad::DatTiefe() const
{
    return MmText2(WkzTiefe());
}

QString ClassPfad::DatAbstechen() const
{
    return MmText2(EigenOderVorg(mWkzAbstechen, ListenWkz(), &ClassWkz::VorgAbstechen));
}

QString ClassPfad::DatSchlichtXY() const
{
    // The allowance as set, also while the path is milled on the contour.
    return MmText2(EigenOderVorg(mWkzSchlichtXY, ListenWkz(), &ClassWkz::VorgSchlichtXY));
}

QString ClassPfad::DatSchlichtZ() const
{
    return MmText2(EigenOderVorg(mWkzSchlichtZ, ListenWkz(), &ClassWkz::VorgSchlichtZ));
}

QString ClassPfad::DatEckeAbrunden() const
{
    return MmText2(EigenOderVorg(mWkzEckeAbrunden, ListenWkz(), &ClassWkz::VorgEckeAbrunden));
}

QString ClassPfad::DatEckeInnen() const
{
    if (mWkzEckeInnen != -1)
        return mWkzEckeInnen != 0 ? SprachText("Immer Ein ", "Always On ")
                                  : SprachText("Immer Aus ", "Always Off ");
    const ClassWkz *wkz = ListenWkz();
    return wkz && wkz->VorgEckeInnen != 0 ? SprachText("Wkz.Ein", "Tool On")
                                          : SprachText("Wkz.Aus", "Tool Off");
}

QString ClassPfad::DatEilTiefe() const
{
    return WkzEilTiefe == 0 ? QStringLiteral("0.00") : MmText2(WkzEilTiefe);
}

QString ClassPfad::DatNachBearb() const
{
    // A code outside the list, read from a file, shows as entry 0.
    auto text = [](int32_t c) { return TxtFertigAbstechKurz.value(c, TxtFertigAbstechKurz.value(0)); };
    if (mWkzNachBearb != -1)
        return text(mWkzNachBearb);
    return SprachText("Wkz:", "Tool:") + text(CWkz ? CWkz->VorgNachBearb : 0);
}
