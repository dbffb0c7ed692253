#pragma once
// What the copy panel keeps apart from its widgets: the copy switches and the
// last reported change of one value, and how the switches are stored.

#include "model/DatenKopieren.h"

#include <QString>

class ClassPfad;

#include <array>
#include <cstdint>

// Place 13 has no row; it travels through the settings unchanged.
using KopChkListe = std::array<int32_t, 14>;

// "Kop": the places joined by "," as decimal integers.
QString KopText(const KopChkListe &k);
// Piece i of text becomes place i as 1 or 0; further pieces and pieces that
// are no whole number are skipped and leave their place as it was.
void KopLesen(const QString &text, KopChkListe &k);
// A stored selection mode: 1 is the window, anything else clicking.
int32_t KpTLesen(int32_t v);

// The rows as DatenKopieren takes them.
KopierZeilen KopZeilen(const KopChkListe &k);

struct KopAenderung
{
    int32_t Nr = 0;
    int32_t Alt = 0;
    int32_t Neu = 0;
    // Records a change; true when it changed something worth offering.
    bool Melden(int32_t nr, int32_t alt, int32_t neu)
    {
        Nr = nr;
        Alt = alt;
        Neu = neu;
        return alt != neu;
    }
};

// The stored field of path p that value nr (1..12) compares and writes; null
// for any other number.
int32_t *KopFeld(ClassPfad &p, int32_t nr);

// The reported change made on path p, when p qualifies: for the tool, p still
// holds the old tool; for the other values, p has the current path's tool
// (aktWkz), takes that value by its kind and still holds the old value. True
// when p's milling path is to be recomputed.
bool DatenAendern(const KopAenderung &a, int32_t aktWkz, ClassPfad &p);
