#pragma once
// The settings record; its fields carry the names of their keys in the settings
// file. The defaults are those a missing key gives.

#include <cstdint>

struct EinstStruct
{
    int32_t FbA = 0;     // stored and written back
    bool GSp = true;     // stored and written back
    bool HoA = true;     // stored and written back
    int32_t IAl = 50;    // import resolution, thousandths of a mm (file panel's "D_IAl")
    int32_t PBr = 2;     // perforation width choice 0..6
    int32_t Spr = 0;     // language: 0 German, 1 English (any other value reads as German)
    bool NuA = true;     // copies on the teach view; always true after reading
    int32_t TaA = 1;     // pockets on the edit drawing: 0 hidden, 1 shown, 2 with order
    int32_t WiL = 60;    // main window left edge, screen pixels
    int32_t WiT = 60;    // main window top edge
    int32_t WiW = 780;   // main window width
    int32_t WiH = 680;   // main window height
    int32_t MRa = 5000;  // material margin of imports, thousandths of a mm
    bool PeA = true;     // stored and written back
    int32_t ASv = 2;     // stored and written back
    int32_t LMN = 0;     // machine slot 0..4 loaded at start
    int32_t MxL = 10;    // longest line in mm that line dividing leaves whole, 1..1000
    int32_t FRa = 100;   // snap radius for joining imported lines, thousandths of a mm
    int32_t SPo = 0;     // preferred start position of sorted imported paths
    int32_t ZSN = 0;     // stored and written back
    int32_t VRi = 0;     // preferred milling direction of imported paths
    int32_t Win = 0;     // window state: 0 normal, 1 minimised, 2 maximised
    bool DrE = true;     // ordering of imported paths may turn paths
    int32_t FPA = 0;     // milling paths on the edit drawing: 0 none, 1 simple, 2 complete
    int32_t KpT = 0;     // copy panel: which paths receive copied data
    bool KpG = false;    // copy panel: all groups
    int32_t NFB = 0;     // milling paths on the copies view: 0 none, 1 necessary, 2 all
    int32_t Key = 0;     // jogging keys: 0 keyboard, 1 external keypad
    bool EiA = false;    // rapid traverses on the view of sorted paths
};

inline EinstStruct Einst;
