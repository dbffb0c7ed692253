#pragma once
// What the tool and correction files need of the tool list.

#include "common/UiRuf.h"

#include <cstdint>
#include <functional>

class Dict;

struct WkzDatenHaken
{
    std::function<void(int32_t nr, Dict &)> DictErstellen;       // tool nr's block
    std::function<void(int32_t nr, const Dict &)> DictAuslesen;  // tool nr from its own keys
    std::function<void()> Wkz0Setzen;                            // tool 0 becomes kind 0 ("Kontur")
    std::function<int32_t(int32_t nr)> Korrektur;
    std::function<void(int32_t nr, int32_t wert)> KorrekturSetzen; // the setter: marks corrections modified
    std::function<void(int32_t nr, int32_t wert)> KorrekturLaden;  // the field itself, not marked
    // Whether tool nr's stored length stays valid from one start to the next.
    std::function<bool(int32_t nr)> KorBleibt;
};
inline WkzDatenHaken WkzDaten;
