/*
 * Core ClassPfad operations: construction, reversing and moving the vertices, the additional
 * circles and lines, the window test, and the path's record in a key-value dictionary.
 * DictErstellen writes each field under prefix plus a short suffix, between two marker keys
 * numbered by PfadNr. It writes an override only when the check in SetzeWenn passes; otherwise
 * DictAuslesen falls back to its default. Vertices go out as text entries prefixV0, prefixV1 and
 * so on, with _VAn holding the last index, and DictAuslesen reads them back only up to that index.
 */
#include "model/ClassPfad.h"

#include "common/Dict.h"
#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "machine/ClassFrsCode.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "storage/DatenDicts.h"

#include <QStringList>
#include <algorithm>

ClassPfad::ClassPfad()
{
    // Init empties the three boxes, so the first point added sets each of them.
    CDimKontur.Init();
    CDimFrsPfad.Init();
    CDimFrsBahn.Init();
    ClsFrsBahnTasche = std::make_shared<ClassFrsCode>();
    ClsFrsBahnSchrupp = std::make_shared<ClassFrsCode>();
    ClsFrsBahnSchlicht = std::make_shared<ClassFrsCode>();
    GrpNr = 0;
    // The setter is used rather than mWkzNr, so CWkz is taken from the tool list as well.
    WkzNr(0);
    mWkzTiefe = -1;
    WkzEilTiefe = 0;
    mWkzAbstechen = -1;
    mWkzSchlichtXY = -1;
    mWkzSchlichtZ = -1;
    mWkzEckeAbrunden = -1;
    mWkzEckeInnen = -1;
    WkzVorschubProz = 100;
    ImpFarbNr = -1;
}

ClassPfad::~ClassPfad() = default;

void ClassPfad::DrehePfad()
{
    std::reverse(CVec.begin(), CVec.end());
    // With the vertex order reversed, the travel direction flips, so both signs are flipped to
    // keep the same side. SubWrap keeps the negation of INT32_MIN from overflowing.
    WkzFrsPos = SubWrap(0, WkzFrsPos);
    FrsRichtung = SubWrap(0, FrsRichtung);
    // Init rebuilds CLin from the reordered vertices.
    Init();
}

void ClassPfad::Verschieben(int32_t dx, int32_t dy)
{
    for (auto &v : CVec) {
        // Each coordinate wraps at the 32-bit range instead of overflowing.
        v->X = AddWrap(v->X, dx);
        v->Y = AddWrap(v->Y, dy);
    }
    Init();
    // The boxes are shifted by the same amount rather than recomputed.
    CDimKontur.Verschieben(dx, dy);
    CDimFrsPfad.Verschieben(dx, dy);
    CDimFrsBahn.Verschieben(dx, dy);
    // The pocket raster and tracks are dropped; BerechneTascheFraesbahn must build them again.
    CMatrix.reset();
    CTasche.reset();
}

static std::shared_ptr<ClassKontKreis> NeuerKreis(int32_t x, int32_t y, int32_t radius)
{
    auto k = std::make_shared<ClassKontKreis>();
    k->X = x;
    k->Y = y;
    k->Rad = radius;
    return k;
}

void ClassPfad::AddKreisZus(int32_t x, int32_t y, int32_t radius)
{
    ClsKontKreisZus.push_back(NeuerKreis(x, y, radius));
}

void ClassPfad::AddLinieZus(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    auto l = std::make_shared<ClassLinie>();
    l->A = {x1, y1};
    l->E = {x2, y2};
    ClsKontLinieZus.push_back(std::move(l));
}

bool ClassPfad::ImFenster() const
{
    if (!AktZeich)
        return false;
    return AktZeich->Z_ImFenster(GetWkzTyp() == 0 ? CDimKontur : CDimFrsBahn);
}

void ClassPfad::DictErstellen(const QString &prefix, bool mitVec) const
{
    DictErstellen(DictPrj, prefix, mitVec);
}

void ClassPfad::DictAuslesen(const QString &prefix)
{
    DictAuslesen(DictPrj, prefix);
}

namespace {

// Overrides and marks written only when they differ from the reader's default.
void SetzeWenn(Dict &d, const QString &key, int32_t wert, bool bedingung)
{
    if (bedingung)
        d.Set(key, wert);
}

} // namespace

void ClassPfad::DictErstellen(Dict &d, const QString &prefix, bool mitVec) const
{
    const QString nr = QString::number(PfadNr);
    // The markers are keyed by PfadNr, not by prefix: PfadNr 3 gives Pfad_Anf_3 and Pfad_End_3.
    d.Set("Pfad_Anf_" + nr, "---");
    d.Set(prefix + "_GNr", GrpNr);
    d.Set(prefix + "_SpF", IstSpezFkt);
    d.Set(prefix + "_WNr", WkzNr());
    d.Set(prefix + "_Typ", PfadTyp);
    // mWkzTiefe -1 writes no _WTi key, and DictAuslesen reads its default -1 back; 0 is written,
    // because 0 >= 0.
    SetzeWenn(d, prefix + "_WTi", mWkzTiefe, mWkzTiefe >= 0);
    SetzeWenn(d, prefix + "_WAb", mWkzAbstechen, mWkzAbstechen >= 0);
    SetzeWenn(d, prefix + "_WSX", mWkzSchlichtXY, mWkzSchlichtXY >= 0);
    SetzeWenn(d, prefix + "_WSZ", mWkzSchlichtZ, mWkzSchlichtZ >= 0);
    SetzeWenn(d, prefix + "_WEA", mWkzEckeAbrunden, mWkzEckeAbrunden >= 0);
    SetzeWenn(d, prefix + "_WEI", mWkzEckeInnen, mWkzEckeInnen >= 0);
    SetzeWenn(d, prefix + "_WNB", mWkzNachBearb, mWkzNachBearb >= 0);
    SetzeWenn(d, prefix + "_WGS", mWkzGanzSchlichtXY, mWkzGanzSchlichtXY >= 0);
    SetzeWenn(d, prefix + "_WBu", mWkzBuendig, mWkzBuendig >= 0);
    // WkzFrsPos and WkzVorschubProz are written when they differ from 0 and 100, the reader's
    // defaults. WkzEilTiefe, Tasche and IstKeineInsel are written only when positive.
    SetzeWenn(d, prefix + "_WFP", WkzFrsPos, WkzFrsPos != 0);
    SetzeWenn(d, prefix + "_WET", WkzEilTiefe, WkzEilTiefe > 0);
    SetzeWenn(d, prefix + "_WVP", WkzVorschubProz, WkzVorschubProz != 100);
    SetzeWenn(d, prefix + "_Tas", Tasche, Tasche > 0);
    SetzeWenn(d, prefix + "_IKI", IstKeineInsel, IstKeineInsel > 0);
    SetzeWenn(d, prefix + "_IFN", ImpFarbNr, ImpFarbNr >= 0);
    if (mitVec) {
        // _VAn is the last index, so an empty CVec writes -1, the same value as a record without
        // vertices.
        d.Set(prefix + "_VAn", LastVec());
        for (size_t i = 0; i < CVec.size(); ++i) {
            const ClassVector &v = *CVec[i];
            // With prefix P, vertex 2 at (150, -20) with Perfor 0 is written as key PV2 with the
            // value 150,-20,0.
            d.Set(prefix + "V" + QString::number(i),
                  QString::number(v.X) + "," + QString::number(v.Y) + "," + QString::number(v.Perfor));
        }
        d.Set(prefix + "V_End", "-");
    } else {
        d.Set(prefix + "_VAn", int32_t{-1});
    }
    d.Set("Pfad_End_" + nr, "---");
}

void ClassPfad::DictAuslesen(const Dict &d, const QString &prefix)
{
    // Every key is optional; a missing one takes the default given here.
    GrpNr = d.Int(prefix + "_GNr", 0);
    IstSpezFkt = d.Int(prefix + "_SpF", 0);
    WkzNr(d.Int(prefix + "_WNr", 0));
    PfadTyp = d.Int(prefix + "_Typ", 0);
    mWkzTiefe = d.Int(prefix + "_WTi", -1);
    mWkzAbstechen = d.Int(prefix + "_WAb", -1);
    mWkzSchlichtXY = d.Int(prefix + "_WSX", -1);
    mWkzSchlichtZ = d.Int(prefix + "_WSZ", -1);
    mWkzEckeAbrunden = d.Int(prefix + "_WEA", -1);
    mWkzEckeInnen = d.Int(prefix + "_WEI", -1);
    mWkzBuendig = d.Int(prefix + "_WBu", -1);
    mWkzGanzSchlichtXY = d.Int(prefix + "_WGS", -1);
    WkzEilTiefe = d.Int(prefix + "_WET", 0);
    WkzFrsPos = d.Int(prefix + "_WFP", 0);
    WkzVorschubProz = d.Int(prefix + "_WVP", 100);
    Tasche = d.Int(prefix + "_Tas", 0);
    IstKeineInsel = d.Int(prefix + "_IKI", 0);
    ImpFarbNr = d.Int(prefix + "_IFN", -1);
    mWkzNachBearb = d.Int(prefix + "_WNB", -1);
    // _VAn -1 reads no vertices, and a missing _VAn reads at most entry 0.
    const int32_t letzter = d.Int(prefix + "_VAn", 0);

    // CVec is cleared first, so reading into a path already in use does not append to its old
    // vertices.
    CVec.clear();
    // A damaged count must not drive the loop: only vertex entries that are
    // there are read, so a project of many paths each claiming billions of
    // vertices reads as fast as its size allows. Missing entries are skipped,
    // missing fields of an entry read as 0.
    const QString vorn = prefix + "V";
    for (const int32_t i : d.Nummern(vorn)) {
        // The loop stops at the first number past letzter, so entries beyond the stored last index
        // are ignored.
        if (i > letzter)
            break;
        // Splitting 150,-20 gives two fields, so X is 150, Y is -20 and Perfor reads 0.
        const QStringList felder = d.Value(vorn + QString::number(i)).split(',');
        auto v = std::make_shared<ClassVector>();
        v->X = TextZuInt(felder.value(0));
        v->Y = TextZuInt(felder.value(1));
        v->Perfor = TextZuInt(felder.value(2));
        // The vertices are appended in the order Nummern yields them. Entries V0 and V2 without V1
        // give two vertices and no placeholder.
        CVec.push_back(std::move(v));
    }
}
