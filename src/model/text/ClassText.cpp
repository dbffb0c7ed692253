/*
 * Sets one line of text in a stroke font and turns it into engraving paths. TextBerechnen lays the
 * glyphs out as marked points in FrsPos, anchors, mirrors, turns and places them at Pos, and
 * derives the corners and the three boxes. BerechneFrsBahn calls it and cuts FrsPos into one
 * ClassPfad per stroke. Verschieben and SpiegelnDrehen change the fields and then rebuild through
 * BerechneFrsBahn, while the setters and DictAuslesen only set fields. Records use keys T<n>_
 * between the Text_Anf_<n> and Text_End_<n> markers, and drawing goes through the current view
 * AktZeich.
 */
#include "model/text/ClassText.h"

#include "common/Arithmetik.h"
#include "common/Dict.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/text/FontListe.h"
#include "model/tools/ClassWkz.h"
#include "storage/DatenDicts.h"

#include <QStringList>
#include <cmath>

namespace {

// The "a,b" form used by the HoS and Pos keys.
QString Paar(int32_t a, int32_t b) { return QString::number(a) + "," + QString::number(b); }

// Part i of a compound value, or def when the value holds fewer parts.
int32_t Teil(const QStringList &teile, int i, int32_t def)
{
    return i < teile.size() ? TextZuInt(teile[i]) : def;
}

} // namespace

// Goes through the setters so that CWkz, FontNr and CFont are resolved from the tool and font
// lists. A record without a Gro key reads height 1000, not this 4000.
ClassText::ClassText()
{
    CDimKontur.Init();
    CDimFrsPfad.Init();
    CDimFrsBahn.Init();
    WkzNr(0);
    mWkzTiefe = -1;
    FontName("Standard");
    Txt.clear();
    Hoehe = 4000;
    FaktBreite = 10;
    FaktAbstand = 3;
}

void ClassText::WkzNr(int32_t nr)
{
    // A damaged record must not index past the tool list.
    if (nr < 0 || nr >= WkzAnzahl)
        nr = 0;
    mWkzNr = nr;
    // CWkz follows the number, so the two always change together.
    CWkz = WkzAusListe(nr);
}

int32_t ClassText::WkzTiefe() const
{
    // An own depth of -1 means the tool's preset depth; without a tool the depth is 0.
    if (mWkzTiefe != -1)
        return mWkzTiefe;
    return CWkz ? CWkz->VorgTiefe : 0;
}

QString ClassText::DatTiefe() const { return MmText2(WkzTiefe()); }

void ClassText::TextNr(int32_t nr)
{
    mTextNr = nr;
    // Each stroke path carries the text's number, so the paths must follow any change of it.
    for (auto &p : ClsPfad)
        if (p)
            p->TextNr = nr;
}

// Each run of FrsPos points up to a point marked 1 or 2 becomes one path that takes the text's
// tool, depth and cutter position, numbered by its index in ClsPfad. Example: a glyph whose two
// strokes have 2 and 3 points gives markers 0,1,0,0,2 and so two paths.
void ClassText::BerechneFrsBahn()
{
    TextBerechnen();
    ClsPfad.clear();
    std::shared_ptr<ClassPfad> pfad; // null: a new path is due
    for (const structPosTyp &p : FrsPos) {
        if (!pfad) {
            pfad = std::make_shared<ClassPfad>();
            ClsPfad.push_back(pfad);
            pfad->PfadNr = static_cast<int32_t>(ClsPfad.size()) - 1;
            pfad->IstSpezFkt = 4;
            pfad->TextNr = mTextNr;
            pfad->WkzNr(mWkzNr);
            pfad->WkzTiefe(mWkzTiefe);
            pfad->WkzEilTiefe = WkzEilTiefe;
            pfad->WkzFrsPos = WkzFrsPos;
        }
        auto v = std::make_shared<ClassVector>();
        v->X = p.X;
        v->Y = p.Y;
        pfad->CVec.push_back(v);
        if (p.Marker >= 1) {
            pfad->BerechneFrsBahn();
            // Marked only now: the stroke's own milling path is computed without a pocket.
            if (p.Marker == 2 && Gefuellt == 1)
                pfad->Tasche = 2;
            pfad.reset();
        }
    }
    if (pfad) // a point list whose last stroke lacks its end marker
        pfad->BerechneFrsBahn();
    // Pockets are computed only after every stroke path exists.
    if (Gefuellt == 1)
        for (auto &p : ClsPfad)
            p->BerechneTascheFraesbahn();
}

void ClassText::Aufloesen()
{
    if (!AktPrj)
        return;
    // The new group becomes current, is named "Txt_" plus the first 8 characters, and takes the
    // text's position.
    std::shared_ptr<ClassGruppe> grp = AktPrj->AddGruppe();
    AktGrp = grp;
    grp->GrpName = "Txt_" + Txt.left(8);
    grp->IstSpezFkt = 0;
    grp->GrpPos = Pos;
    for (const auto &p : ClsPfad) {
        if (!p)
            continue;
        // The same path objects are shared: the text's ClsPfad still holds them.
        AktPrj->ClsPfad.push_back(p);
        p->GrpNr = grp->GrpNr;
        p->IstSpezFkt = 0;
    }
    // Renumbering must come after all paths are added. The group box comes last, from its
    // completed paths.
    AktPrj->NummerierePfade();
    grp->MinMaxErmitteln();
}

void ClassText::SpiegelnDrehen(int32_t modus, int32_t referenz, PosStruct grpPos, int32_t groesseX,
                               int32_t groesseY)
{
    // Reference 1 turns about the middle of the project; any other reference turns about the group
    // position.
    const PosStruct mitte = referenz == 1 ? PosStruct{ZuInt32(groesseX * 0.5), ZuInt32(groesseY * 0.5)} : grpPos;
    LageSpiegelnDrehen(modus, referenz, mitte, groesseX, groesseY);
    BerechneFrsBahn();
}

void ClassText::Verschieben(int32_t dx, int32_t dy)
{
    Pos.X = AddWrap(Pos.X, dx);
    Pos.Y = AddWrap(Pos.Y, dy);
    BerechneFrsBahn();
}

PosStruct ClassText::PosAnf() const
{
    // A text without stroke paths starts and ends at its placement point.
    if (ClsPfad.empty() || !ClsPfad.front() || ClsPfad.front()->CVec.empty() || !ClsPfad.front()->CVec.front())
        return Pos;
    return PosAusObjekt(*ClsPfad.front()->CVec.front());
}

PosStruct ClassText::PosEnd() const
{
    if (ClsPfad.empty() || !ClsPfad.back() || ClsPfad.back()->CVec.empty() || !ClsPfad.back()->CVec.back())
        return Pos;
    return PosAusObjekt(*ClsPfad.back()->CVec.back());
}

void ClassText::FontName(const QString &name)
{
    mFontName = name;
    FontNr = FontNrSuchen(name);
    // The fallback order is the given name, then "Standard", then the first loaded font. Only this
    // last case replaces mFontName; a "Standard" fallback keeps the unknown name, and that name is
    // what gets saved.
    if (FontNr == -1)
        FontNr = FontNrSuchen("Standard");
    if (FontNr == -1 && !FontListe.empty()) {
        FontNr = 0;
        mFontName = FontListe[0]->FontName;
    }
    CFont = FontAusListe(FontNr); // null while no font is loaded
}

int32_t ClassText::WkzRadius() const
{
    const std::shared_ptr<ClassWkz> w = WkzAusListe(mWkzNr);
    if (!w)
        return 0;
    // Only tool type 2 widens with depth. For every other type the plain radius applies.
    if (w->WkzTyp() != 2)
        return w->Radius;
    // The depth below the rapid depth, held at 0 when less than 1.
    int32_t d = WkzTiefe() - WkzEilTiefe;
    if (d < 1)
        d = 0;
    // Converts SpitzenWinkel from degrees to radians. Example: 30 degrees, depth 1000, rapid depth
    // 0 and radius 100 give sin 0.5 × 1000 + 100 = 600.
    const float a = static_cast<float>(w->SpitzenWinkel / 57.29578122);
    return ZuInt32(std::sin(static_cast<double>(a)) * d + w->Radius);
}

void ClassText::DictErstellen(Dict &d, int32_t n) const
{
    const QString nr = QString::number(n);
    const QString p = "T" + nr + "_";
    // The start and end markers bracket the record. The keys inside carry the prefix T<n>_.
    d.Set("Text_Anf_" + nr, "---");
    d.Set(p + "Txt", Txt);
    d.Set(p + "Fnt", mFontName);
    d.Set(p + "GNr", GrpNr);
    d.Set(p + "Gro", QString::number(Hoehe) + "," + QString::number(FaktBreite) + "," + QString::number(FaktAbstand));
    d.Set(p + "HoS", Paar(HotSpot.X, HotSpot.Y));
    d.Set(p + "Pos", Paar(Pos.X, Pos.Y));
    d.Set(p + "WNr", mWkzNr);
    d.Set(p + "FPo", WkzFrsPos);
    // WTi, WET, Des and Win are written only when they differ from the defaults DictAuslesen uses
    // (-1, 0, "0,0,0,0" and 0), so the two must stay in step.
    if (mWkzTiefe >= 0)
        d.Set(p + "WTi", mWkzTiefe);
    if (WkzEilTiefe > 0)
        d.Set(p + "WET", WkzEilTiefe);
    const QString des = QStringList{QString::number(Kursiv), QString::number(Fett), QString::number(Gespiegelt),
                                    QString::number(Gefuellt)}
                            .join(',');
    if (des != "0,0,0,0")
        d.Set(p + "Des", des);
    if (Winkel > 0)
        d.Set(p + "Win", Winkel);
    d.Set("Text_End_" + nr, "---");
}


void ClassText::DictErstellen(int32_t n) const { DictErstellen(DictPrj, n); }

void ClassText::DictAuslesen(const Dict &d, int32_t n, PosStruct mitte)
{
    const QString p = "T" + QString::number(n) + "_";
    // Sets fields only; FrsPos, the boxes and the paths are not rebuilt here.
    Txt = d.Value(p + "Txt", "TEXT");
    FontName(d.Value(p + "Fnt", "Standard"));
    GrpNr = d.Int(p + "GNr", 0);
    Winkel = d.Int(p + "Win", 0);
    WkzNr(d.Int(p + "WNr", 0));
    mWkzTiefe = d.Int(p + "WTi", -1);
    WkzEilTiefe = d.Int(p + "WET", 0);
    WkzFrsPos = d.Int(p + "FPo", 0);

    // Compound values with missing parts take the default of each missing part.
    const QStringList gro = d.Value(p + "Gro", "1000,10,3").split(',');
    Hoehe = Teil(gro, 0, 1000);
    FaktBreite = Teil(gro, 1, 10);
    FaktAbstand = Teil(gro, 2, 3);
    const QStringList hos = d.Value(p + "HoS", "0,0").split(',');
    HotSpot = {Teil(hos, 0, 0), Teil(hos, 1, 0)};
    const QStringList pos = d.Value(p + "Pos", Paar(mitte.X, mitte.Y)).split(',');
    Pos = {Teil(pos, 0, mitte.X), Teil(pos, 1, mitte.Y)};
    const QStringList des = d.Value(p + "Des", "0,0,0,0").split(',');
    Kursiv = Teil(des, 0, 0);
    Fett = Teil(des, 1, 0);
    Gespiegelt = Teil(des, 2, 0);
    Gefuellt = Teil(des, 3, 0);
}

void ClassText::DictAuslesen(int32_t n)
{
    PosStruct mitte;
    // Without a current project the default position is a default-constructed PosStruct.
    if (AktPrj)
        mitte = {ZuInt32(AktPrj->GroesseX() * 0.5), ZuInt32(AktPrj->GroesseY() * 0.5)};
    DictAuslesen(DictPrj, n, mitte);
}

PosStruct ClassText::PosDrehen(PosStruct p, int32_t dx, int32_t dy) const
{
    // A Winkel outside 0..3 only adds Pos, with no anchor shift, mirroring or turn.
    if (Winkel < 0 || Winkel > 3)
        return {AddWrap(p.X, Pos.X), AddWrap(p.Y, Pos.Y)};
    int32_t a = AddWrap(p.X, dx);
    const int32_t b = AddWrap(p.Y, dy);
    // Mirroring flips X before the turn, so mirror and angle do not commute.
    if (Gespiegelt == 1)
        a = SubWrap(0, a);
    PosStruct r;
    // Quarter turns go counter-clockwise. Example: (100, 0) with Winkel 1 becomes (0, 100), and
    // then Pos is added.
    switch (Winkel) {
    case 0: r = {a, b}; break;
    case 1: r = {SubWrap(0, b), a}; break;
    case 2: r = {SubWrap(0, a), SubWrap(0, b)}; break;
    default: r = {b, SubWrap(0, a)}; break;
    }
    return {AddWrap(r.X, Pos.X), AddWrap(r.Y, Pos.Y)};
}

void ClassText::TextBerechnen()
{
    FrsPos.clear();

    // Without a usable font (none loaded, or a design height that is not
    // positive) no glyph is set; the box is that of an empty text.
    const ClassFont *font = CFont.get();
    if (font && font->StdHoehe <= 0)
        font = nullptr;

    // Example with Hoehe 4000, FaktBreite 10, FaktAbstand 3 and a font with StdHoehe 1000 and
    // UnterLaenge 250: hMass 4.0, vMass 4.0, abstand 1200, unter -1000 and oben 3000. Font y 250
    // thus lands on y 0, and the box runs from 0 up to 3000.
    const float hMass = static_cast<float>(static_cast<double>(MulWrap(Hoehe, FaktBreite)) / 10000.0);
    const float vMass = font ? static_cast<float>(static_cast<double>(Hoehe) / font->StdHoehe) : 0.0f;
    const float abstandFakt = static_cast<float>(FaktAbstand / 10.0);
    const int32_t abstand = ZuInt32(Hoehe * static_cast<double>(abstandFakt));
    const int32_t unter = font ? ZuInt32(-static_cast<double>(font->UnterLaenge) * vMass) : 0;
    const int32_t oben = AddWrap(unter, Hoehe);
    const double kursiv = Kursiv;

    // The pen starts one spacing left so that the first glyph begins at 0 once the spacing is
    // added.
    int32_t stift = SubWrap(0, abstand);
    if (font) {
        for (const uint code : Txt.toUcs4()) {
            const ClassChar *ch = font->Zeichen(code);
            if (!ch)
                continue; // no glyph: neither spacing nor advance
            stift = AddWrap(stift, abstand);
            // The glyph's last point carries marker 2, also when trailing strokes are empty.
            int letzterStrich = -1;
            for (size_t s = 0; s < ch->ClsSeg.size(); ++s)
                if (!ch->ClsSeg[s].Pos.empty())
                    letzterStrich = static_cast<int>(s);
            for (size_t s = 0; s < ch->ClsSeg.size(); ++s) {
                const std::vector<PosStruct> &pkte = ch->ClsSeg[s].Pos;
                for (size_t i = 0; i < pkte.size(); ++i) {
                    const int32_t y = ZuInt32(pkte[i].Y * static_cast<double>(vMass) + unter);
                    // Italic leans each point right by 0.4 × y × Kursiv.
                    const int32_t x = ZuInt32(pkte[i].X * static_cast<double>(hMass) + stift + y * 0.4 * kursiv);
                    int32_t marker = 0;
                    if (i + 1 == pkte.size())
                        marker = static_cast<int>(s) == letzterStrich ? 2 : 1;
                    FrsPos.push_back({x, y, marker});
                }
            }
            // Advances by the glyph width in font units times hMass. No spacing follows the last
            // glyph.
            stift = ZuInt32(ch->Breite * static_cast<double>(hMass) + stift);
        }
    }
    // The box's right edge includes the italic lean at the top height.
    const int32_t breite = ZuInt32(oben * 0.4 * kursiv + stift);

    int32_t dx = 0;
    // HotSpot.X 0 centres the box on Pos and 1 ends it there; any other value starts it there.
    // HotSpot.Y does the same with 0 for the middle of 0..oben, 1 for the top, and any other value
    // for the baseline.
    if (HotSpot.X == 0)
        dx = ZuInt32(-static_cast<double>(breite) * 0.5);
    else if (HotSpot.X == 1)
        dx = SubWrap(0, breite);
    int32_t dy = 0;
    if (HotSpot.Y == 0)
        dy = ZuInt32(-static_cast<double>(oben) * 0.5);
    else if (HotSpot.Y == 1)
        dy = SubWrap(0, oben);

    for (structPosTyp &p : FrsPos) {
        const PosStruct q = PosDrehen({p.X, p.Y}, dx, dy);
        p.X = q.X;
        p.Y = q.Y;
    }

    CDimKontur.Init();
    // The two placed corners span the contour box whatever the turn, because the bounding box is
    // widened by both.
    PLiUn = PosDrehen({0, 0}, dx, dy);
    CDimKontur.DimErweiternPos(PLiUn);
    PReOb = PosDrehen({breite, oben}, dx, dy);
    CDimKontur.DimErweiternPos(PReOb);
    CDimKontur.CopyTo(CDimFrsPfad);

    int32_t r = 0;
    // On the stroke the box widens by one radius and outside by two; any other cutter position
    // adds nothing. Example: radius 600 outside gives 1200.
    if (WkzFrsPos == 0)
        r = WkzRadius();
    else if (WkzFrsPos == 1)
        r = MulWrap(2, WkzRadius());
    CDimFrsBahn.Links = SubWrap(CDimFrsPfad.Links, r);
    CDimFrsBahn.Rechts = AddWrap(CDimFrsPfad.Rechts, r);
    CDimFrsBahn.Unten = SubWrap(CDimFrsPfad.Unten, r);
    CDimFrsBahn.Oben = AddWrap(CDimFrsPfad.Oben, r);
}

void ClassText::LageSpiegelnDrehen(int32_t modus, int32_t referenz, PosStruct mitte, int32_t groesseX,
                                   int32_t groesseY)
{
    const int32_t x = Pos.X, y = Pos.Y, mx = mitte.X, my = mitte.Y;
    switch (modus) {
    // The horizontal mirror is x' = 2·mx − x. Because the mirror is applied before the turn in
    // PosDrehen, quarter turns 1 and 3 swap.
    case 1:
        Pos = {SubWrap(MulWrap(2, mx), x), y};
        Gespiegelt = 1 - Gespiegelt;
        if (Winkel == 1 || Winkel == 3)
            Winkel = 4 - Winkel;
        break;
    case 2:
        // The vertical mirror flips Gespiegelt like the horizontal one and swaps Winkel 0 and 2.
        Pos = {x, SubWrap(MulWrap(2, my), y)};
        Gespiegelt = 1 - Gespiegelt;
        if (Winkel == 0 || Winkel == 2)
            Winkel = 2 - Winkel;
        break;
    case 3:
        // With reference 1, the new x is measured from the old height, since the project's width
        // and height swap. Otherwise Pos turns a quarter counter-clockwise about the centre.
        // Example: centre (1000, 1000) and Pos (2000, 1000) give (1000, 2000).
        if (referenz == 1)
            Pos = {SubWrap(groesseY, y), x};
        else
            Pos = {SubWrap(AddWrap(mx, my), y), SubWrap(AddWrap(my, x), mx)};
        Winkel = Winkel + 1 == 4 ? 0 : Winkel + 1;
        break;
    case 4:
        if (referenz == 1)
            Pos = {y, SubWrap(groesseX, x)};
        else
            Pos = {SubWrap(AddWrap(mx, y), my), SubWrap(AddWrap(my, mx), x)};
        Winkel = Winkel - 1 == -1 ? 3 : Winkel - 1;
        break;
    case 5:
        // A half turn reflects Pos through the centre and adds two quarter turns, modulo 4.
        Pos = {SubWrap(MulWrap(2, mx), x), SubWrap(MulWrap(2, my), y)};
        Winkel += 2;
        if (Winkel > 3)
            Winkel -= 4;
        break;
    default:
        break;
    }
}

bool ClassText::ImFenster() const
{
    // False without a current view.
    return AktZeich && AktZeich->Z_ImFenster(CDimFrsBahn);
}

void ClassText::NachZeichnen(Grafik &g, int32_t dx, int32_t dy) const
{
    if (!AktZeich)
        return;
    for (size_t i = 0; i + 1 < FrsPos.size(); ++i) {
        // A line is drawn only from a point with marker 0 to its successor, so each stroke becomes
        // its own polyline.
        if (FrsPos[i].Marker != 0)
            continue; // a stroke ends here: no line to the next stroke or glyph
        AktZeich->Z_LiniePosToPos(g, {AddWrap(FrsPos[i].X, dx), AddWrap(FrsPos[i].Y, dy)},
                                  {AddWrap(FrsPos[i + 1].X, dx), AddWrap(FrsPos[i + 1].Y, dy)});
    }
}

void ClassText::ZeichneRahmen(Grafik &g) const
{
    if (!AktZeich)
        return;
    g.SetDrawingColor(0);
    g.SetLineDash({3, 6});
    g.SetPenSize(1);
    // y1 comes from the top edge and y2 from the bottom edge. The height is taken as y2 − y1 + 2
    // and the width as x2 − x1 + 1.
    const int32_t x1 = AktZeich->mm2PixX(CDimFrsBahn.Links);
    const int32_t y1 = AktZeich->mm2PixY(CDimFrsBahn.Oben);
    const int32_t x2 = AktZeich->mm2PixX(CDimFrsBahn.Rechts);
    const int32_t y2 = AktZeich->mm2PixY(CDimFrsBahn.Unten);
    g.DrawRectangle(x1, y1, static_cast<double>(x2) - x1 + 1, static_cast<double>(y2) - y1 + 2);
    // Restores a solid line so that later drawing is not dashed.
    g.SetLineDash({});
}
