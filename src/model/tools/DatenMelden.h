#pragma once
// How the tool and machine models tell the data-file layer that something
// changed or must be written now. Each hook is empty until that layer sets it.

#include <functional>

struct DatenHakenStruct
{
    std::function<void()> WkzGeaendert;    // tools modified
    std::function<void()> WkzKorGeaendert; // tool corrections modified
    std::function<void()> MaschGeaendert;  // machine modified
    std::function<void()> WkzKorSpeichern; // write the corrections when modified
    std::function<void()> MaschSpeichern;  // write the machine file now
};
inline DatenHakenStruct DatenHaken;

void WkzAendern();
void WkzKorAendern();
void MaschAendern();
void WkzKorSichern();
void MaschSichern();
