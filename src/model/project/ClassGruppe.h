#pragma once
// A group of the current project. It holds no member list: its paths and texts
// are those of AktPrj whose GrpNr equals its own. It also carries the special
// functions (1 fret rows, 2 slot grid, 3 guitar neck, 4 the texts of one tool).

#include "model/ClassMinMax.h"
#include "model/PosStruct.h"

#include <QString>
#include <cstdint>

class ClassPfad;
class Grafik;

class ClassGruppe
{
public:
    QString GrpName;
    PosStruct GrpPos;
    ClassMinMax CDimFrsBahn;
    int32_t GrpNr = 0;
    int32_t IstSpezFkt = 0;
    int32_t WkzNr = 0;
    ClassMinMax CDimKontur;
    ClassMinMax CDimFrsPfad;

    void DatenAnzeigen(bool b) const;
    // Moves the members and GrpPos; generator groups do not move.
    void Verschieben(int32_t dx, int32_t dy);
    void MinMaxErmitteln();
    void BerechneFraesbahnen();
    // referenz 1: about the project box (the whole project turns); otherwise about GrpPos.
    void SpiegelnDrehen(int32_t code, int32_t referenz);
    // Appends path b's vertices after its first onto path a and removes b. False
    // (nothing changed) for equal or invalid indexes.
    bool VerschmelzePfade(int32_t a, int32_t b);
    void Refresh();
    bool ImFenster() const;
    int32_t SucheErstenWkzPfad(int32_t wkzNr) const;
    int32_t SucheErstenPfad() const;
    // 1 when milling the path ends at its last vertex, 0 at its first.
    int32_t PfadFrsEndeVecNr(const ClassPfad &pfad) const;

    // The group record in DictPrj.
    void DictErstellen() const;
    void DictAuslesen();

    // Drawing into Gr of the current view. wkzFilter: -2 all grey, -1 all in colour, else one tool.
    void Anzeigen(int32_t wkzFilter, bool fraesbahnen, bool startMarken) const;
    void AnzeigeSortText() const;
    void NachZeichnen(Grafik &g, int32_t dx, int32_t dy) const;
    void AnzeigenSortPfad() const;
};
