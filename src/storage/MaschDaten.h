#pragma once
// What the machine file needs of the current machine and of the machine pages.

#include "common/UiRuf.h"

#include <cstdint>
#include <functional>

struct MaschDatenHaken
{
    std::function<int32_t()> Nr;                // slot index 0..4 of the current machine
    std::function<void(int32_t slot)> Erzeugen; // a new machine of that slot becomes current
    std::function<void()> DictErstellen;        // the machine adds its entries to DictMasch
    std::function<void()> DictAuslesen;         // it reads itself, motors and changer from DictMasch
    std::function<void()> MotorenStandard;      // spindle, saw and laser motor read their defaults again
    std::function<void(int32_t slot)> SlotZeigen; // marks the slot on the machine selection page
    std::function<void()> MagazinZeigen;        // magazine lists and the tool changer's page
};
inline MaschDatenHaken MaschDaten;
