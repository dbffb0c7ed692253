#pragma once
// One straight segment from A to E. Richtung, Winkel and Laenge are derived
// from A and E only by Init (or LinieErstellen); moving an end leaves them stale.

#include "model/PosStruct.h"

#include <cstdint>
#include <memory>

class ClassBogen;
class ClassMinMax;
class ClassVector;

class ClassLinie
{
public:
    PosStruct A;
    PosStruct E;
    std::shared_ptr<ClassBogen> Bog; // the arc after this segment once a corner is rounded
    int32_t Richtung = 0;            // 10 * sign(dy) + sign(dx) + 11
    float Winkel = 0;
    float WinkelEcke = 0; // kept for the contour calculation
    int32_t EckTyp = 0;   // kept for the contour calculation
    int32_t Laenge = 0;

    // Draws A to E in Gr's colour and pen, then the arc that follows.
    void Anzeigen() const;
    void ErmittleLaenge();
    // Writes this segment shifted sideways by abstand * seite into ziel; a positive
    // product shifts to the right of the travel direction. Uses the stored Winkel.
    void Parallele(ClassLinie &ziel, int32_t abstand, int32_t seite) const;
    // Moves this E and the other's A to the intersection of the two infinite lines;
    // parallel lines only move the other's A onto this E.
    void Schnittpunkt(ClassLinie &andere);
    void LinieErstellen(const ClassVector &anf, const ClassVector &end);
    void Abrunden(int32_t cx, int32_t cy, int32_t radius, float wiAnf, float wiEnd,
                  ClassLinie &naechste, ClassMinMax &box);
    // endeFlag != 0 keeps A and moves E, 0 keeps E and moves A.
    void LinieKuerzen(int32_t neueLaenge, int32_t endeFlag);
    void Mitte(PosStruct &ergebnis) const;
    void LinToPos3D(Pos3dStruct &anf, Pos3dStruct &end) const;
    int32_t ErmittleRichtung() const;
    float ErmittleWinkel() const;
    void CopyTo(ClassLinie &ziel) const;
    void Init();
    // Only the bounding rectangle of A and E is tested, without tolerance.
    bool PosIstAufLinie(const PosStruct &p) const;
};
