#pragma once
// One copy of the project on the material sheet: where the (turned) project box
// lies, its quarter turn, its cell in the copies grid, its drag handles, lock
// and milling order. Project positions reach the sheet through a copy.

#include <array>
#include <cstdint>
#include <vector>

class ClassBogen;
class ClassLinie;
class ClassPfad;
class ClassText;
class Grafik;

// Offsets of a turned project box by quarter turn, refilled from the project
// size by ClassPrj::DatenAnzeigen.
inline std::array<int32_t, 4> DrehOffsetX{};
inline std::array<int32_t, 4> DrehOffsetY{};

class ClassNutzen
{
public:
    int32_t XP = 0;
    int32_t YP = 0;
    int32_t Dreh = 0; // quarter turns counter-clockwise
    int32_t Spot = 0; // bit 1 horizontal, bit 2 vertical drag arrows
    int32_t Gesperrt = 0; // 0 free, 1 locked by the user, 2 does not fit
    int32_t XS = 0;
    int32_t YS = 0;
    int32_t Breite = 0;
    int32_t Hoehe = 0;
    int32_t Spalte = 0;
    int32_t Reihe = 0;
    int32_t Nr = 0;

    // A turn outside 0..3 counts modulo 4, so a damaged value still maps inside the tables.
    int32_t DrehIndex() const { return ((Dreh % 4) + 4) % 4; }

    void PosPrjToMasch(int32_t x, int32_t y, int32_t &X, int32_t &Y) const;
    // A sheet position to a pixel of AktZeich; (0, 0) without a view.
    void PosToPix(int32_t x, int32_t y, int32_t &px, int32_t &py) const;

    // Drawing on the copies sheet and the milling views.
    void AnzeigenPfad(Grafik &g, const ClassPfad &pfad, int32_t ofsX, int32_t ofsY) const;
    void AnzeigenRahmen(Grafik &g, int32_t ofsX, int32_t ofsY) const;
    void AnzeigenNutzenSpot(Grafik &g, bool mitPfeilen) const;
    void AnzeigenNutzenPrj(Grafik &g, int32_t ofsX, int32_t ofsY, uint32_t farbe) const;
    void AnzeigenText(Grafik &g, const ClassText &text, int32_t ofsX, int32_t ofsY) const;
    void AnzeigenAlleTexte(Grafik &g, int32_t wkzNr, int32_t ofsX, int32_t ofsY) const;
    void AnzeigenFraesbahn(Grafik &g, const std::vector<std::shared_ptr<ClassLinie>> &linien, int32_t ofsX,
                           int32_t ofsY) const;
    void AnzeigenBogen(const ClassBogen &bogen, int32_t ofsX, int32_t ofsY) const;

private:
    // The pixel of a project point in this copy, shifted on the sheet.
    void Pix(int32_t x, int32_t y, int32_t ofsX, int32_t ofsY, double &px, double &py) const;
};
