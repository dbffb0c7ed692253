#pragma once
// A tool area: a run of consecutive paths of the project milled with the same
// tool inside the same group, one row of the sorting page.

#include <cstdint>

class ClassWkzBereich
{
public:
    int32_t WkzNr = 0;
    int32_t GrpNr = 0;
    int32_t Von = 0; // PfadNr of the first path
    int32_t Bis = 0; // PfadNr of the last path
    bool IstText = false; // the first path is a text group's placeholder
    int32_t CwbNr = 0;
};
