#pragma once
// The milling page's block of the settings file ("Frs_Anf" .. "Frs_End"): its
// view arrangement and two values it only keeps, on DictEinst.

#include <cstdint>

struct FrsBlockWerte
{
    int32_t FrsDME = 0;       // "F_DME"
    int32_t PosMaschNutz = 0; // "F_PMN"
    int32_t FrsAnsicht = 0;   // "F_Ans"
    int32_t FrsAnsAuft = 2;   // "F_AAt", 1..3
};

void FrsBlockErstellen(const FrsBlockWerte &w);
// Missing keys give 0, but a split the arrangement cannot show (also a missing
// key) is the middle.
FrsBlockWerte FrsBlockAuslesen();
