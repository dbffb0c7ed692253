#pragma once
// The settings record; its fields carry the names of their keys in the settings file.

#include <cstdint>

struct EinstStruct
{
    int32_t Spr = 0; // language: 0 German, 1 English (any other value reads as German)
};

inline EinstStruct Einst;
