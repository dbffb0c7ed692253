// Copying the machining data and vertices of a path, and changing its tool.

#include "model/ClassPfad.h"

#include "model/ClassBogen.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "model/tools/ClassWkz.h"
#include "toolpath/ListenZugriff.h"
#include "toolpath/PosGCodeStruct.h"

// Copies the machining settings to ziel. Unless nurDaten is set, or ziel is this path, it also
// copies each vertex's coordinates and Perfor flag and recomputes ziel's milling geometry.
void ClassPfad::CopyNach(ClassPfad &ziel, bool nurDaten)
{
    ziel.WkzNr(WkzNr());
    ziel.WkzFrsPos = WkzFrsPos;
    ziel.WkzEilTiefe = WkzEilTiefe;
    ziel.WkzVorschubProz = WkzVorschubProz;
    ziel.PfadTyp = PfadTyp;
    ziel.Tasche = Tasche;
    ziel.FrsPos_InnenAussen = FrsPos_InnenAussen;
    ziel.FrsRichtung = FrsRichtung;
    ziel.IstKeineInsel = IstKeineInsel;
    ziel.IstSpezFkt = IstSpezFkt;
    ziel.mWkzTiefe = mWkzTiefe;
    ziel.mWkzAbstechen = mWkzAbstechen;
    ziel.mWkzSchlichtXY = mWkzSchlichtXY;
    ziel.mWkzSchlichtZ = mWkzSchlichtZ;
    ziel.mWkzEckeAbrunden = mWkzEckeAbrunden;
    ziel.mWkzEckeInnen = mWkzEckeInnen;
    ziel.mWkzBuendig = mWkzBuendig;
    ziel.mNachBearbRicht = mNachBearbRicht;
    ziel.mWkzGanzSchlichtXY = mWkzGanzSchlichtXY;
    // Copying a path onto itself stops here, so its vertex list is left untouched.
    if (nurDaten || &ziel == this)
        return;

    // A target with fewer vertices grows, so every source vertex has its place.
    if (ziel.CVec.size() > CVec.size())
        ziel.CVec.resize(CVec.size());
    // Together with the trim above, ziel ends with exactly as many vertices as the source. The
    // loop below then overwrites each one.
    while (ziel.CVec.size() < CVec.size())
        ziel.CVec.push_back(NeuesElement<typename decltype(ziel.CVec)::value_type>());
    for (size_t i = 0; i < CVec.size(); ++i) {
        const auto &q = Obj(CVec[i]);
        auto &z = Obj(ziel.CVec[i]);
        z.X = q.X;
        z.Y = q.Y;
        z.Perfor = q.Perfor;
    }
    // Init classifies ziel again from its new vertices, so the PfadTyp copied above is replaced by
    // the value those vertices give.
    ziel.Init();
    ziel.MinMaxKonturErmitteln();
    ziel.BerechneFrsBahn();
}

// Sets the tool number and sets each per-path tool value listed below to -1. The side, feed and
// path settings are left unchanged.
void ClassPfad::WkzUebernehmen(int32_t nr)
{
    WkzNr(nr);
    mWkzTiefe = -1;
    mWkzAbstechen = -1;
    mWkzSchlichtXY = -1;
    mWkzSchlichtZ = -1;
    mWkzEckeAbrunden = -1;
    mWkzEckeInnen = -1;
    mWkzBuendig = -1;
    mWkzGanzSchlichtXY = -1;
    mWkzNachBearb = -1;
}
