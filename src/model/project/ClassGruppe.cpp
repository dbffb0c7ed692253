/*
 * Carries out a group's operations by scanning the current project's path and text lists for
 * members with its GrpNr. Moving, mirroring and recomputing act on each member and then rebuild
 * the group's three boxes through MinMaxErmitteln. Refresh chains recomputation, pocket refresh,
 * display and redraw. Groups with special functions 1 to 3 keep their position and take their
 * records, and for 3 its boxes, from panel callbacks. DictErstellen and DictAuslesen write and
 * read the group's keys in DictPrj.
 */
#include "model/project/ClassGruppe.h"

#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"
#include "storage/DatenDicts.h"

void ClassGruppe::DatenAnzeigen(bool b) const
{
    UiRuf(PrjPanels.GrpDatenAnzeigen, *this, b);
    UiRuf(PrjPanels.ButGruppeWahlCap, GrpName);
    // A generator's group is edited on its own page: no paths, no texts there.
    if (b)
        UiRuf(PrjPanels.PfadTextTabsEnabled, IstSpezFkt < 1 || IstSpezFkt > 3);
}

void ClassGruppe::Verschieben(int32_t dx, int32_t dy)
{
    // Groups with special functions 1 to 3 keep everything in place, GrpPos included.
    if (IstSpezFkt >= 1 && IstSpezFkt <= 3)
        return;
    if (AktPrj) {
        for (const auto &p : AktPrj->ClsPfad) {
            // Paths marked 4 are skipped; the group's texts are moved by the loop below.
            if (p && p->GrpNr == GrpNr && p->IstSpezFkt != 4) {
                p->Verschieben(dx, dy);
                p->BerechneFrsBahn();
            }
        }
        for (const auto &t : AktPrj->ClsText) {
            if (t && t->GrpNr == GrpNr) {
                t->Pos.X = AddWrap(t->Pos.X, dx);
                t->Pos.Y = AddWrap(t->Pos.Y, dy);
                TextFrsBahnBerechnen(*t);
            }
        }
    }
    GrpPos.X = AddWrap(GrpPos.X, dx);
    GrpPos.Y = AddWrap(GrpPos.Y, dy);
    // The boxes are rebuilt only after the members have moved, because they are gathered from the
    // members.
    MinMaxErmitteln();
}

void ClassGruppe::MinMaxErmitteln()
{
    CDimKontur.Init();
    CDimFrsPfad.Init();
    CDimFrsBahn.Init();
    if (IstSpezFkt == 0) {
        // Without a project the boxes stay as Init left them.
        if (!AktPrj)
            return;
        for (const auto &p : AktPrj->ClsPfad) {
            if (p && p->GrpNr == GrpNr) {
                CDimKontur.DimErweitern(p->CDimKontur);
                CDimFrsPfad.DimErweitern(p->CDimFrsPfad);
                CDimFrsBahn.DimErweitern(p->CDimFrsBahn);
            }
        }
    } else if (IstSpezFkt == 4) {
        if (!AktPrj)
            return;
        // A text group only recomputes each text's milling path; its own boxes stay as Init left
        // them.
        for (const auto &t : AktPrj->ClsText)
            if (t && t->GrpNr == GrpNr)
                TextFrsBahnBerechnen(*t);
    } else if (IstSpezFkt == 3) {
        // The guitar neck's extents come from the panel callback. Without that callback the boxes
        // stay reset.
        if (PrjPanels.GitHalsDims) {
            ClassMinMax k, fp, fb;
            k.Init();
            fp.Init();
            fb.Init();
            PrjPanels.GitHalsDims(k, fp, fb);
            CDimKontur.DimErweitern(k);
            CDimFrsPfad.DimErweitern(fp);
            CDimFrsBahn.DimErweitern(fb);
        }
    }
}

void ClassGruppe::BerechneFraesbahnen()
{
    // A guitar-neck group has no paths to recompute, but its boxes are still rebuilt.
    if (IstSpezFkt != 3 && AktPrj) {
        for (const auto &p : AktPrj->ClsPfad)
            if (p && p->GrpNr == GrpNr)
                p->BerechneFrsBahn();
    }
    MinMaxErmitteln();
}

void ClassGruppe::SpiegelnDrehen(int32_t code, int32_t referenz)
{
    if (!AktPrj)
        return;
    for (const auto &p : AktPrj->ClsPfad)
        if (p && p->GrpNr == GrpNr && p->IstSpezFkt != 4)
            p->SpiegelnDrehen(code, referenz, this);
    // Every text belongs to exactly one group, so a turn of the whole project
    // turns each text once, whether or not its group has a placeholder path.
    for (const auto &t : AktPrj->ClsText)
        if (t && t->GrpNr == GrpNr)
            TextSpiegelnDrehen(*t, code, referenz, *this);
    // Only a turn about the project box moves GrpPos; any other reference leaves it where it is.
    if (referenz != 1)
        return;
    const int32_t gx = AktPrj->GroesseX();
    const int32_t gy = AktPrj->GroesseY();
    const int32_t x = GrpPos.X;
    const int32_t y = GrpPos.Y;
    // Code 1 mirrors X against the project width, 2 mirrors Y, 3 and 4 swap the axes with one of
    // them mirrored, and 5 mirrors both. For example, code 1 with width 100000 and x 20000 gives
    // 80000.
    switch (code) {
    case 1:
        GrpPos.X = SubWrap(gx, x);
        break;
    case 2:
        GrpPos.Y = SubWrap(gy, y);
        break;
    case 3:
        GrpPos = {SubWrap(gy, y), x};
        break;
    case 4:
        GrpPos = {y, SubWrap(gx, x)};
        break;
    case 5:
        GrpPos = {SubWrap(gx, x), SubWrap(gy, y)};
        break;
    default:
        break;
    }
}

bool ClassGruppe::VerschmelzePfade(int32_t a, int32_t b)
{
    // a and b are positions in ClsPfad, from 0 to LastPfad.
    if (!AktPrj || a == b || a < 0 || b < 0 || a > AktPrj->LastPfad() || b > AktPrj->LastPfad())
        return false;
    auto &liste = AktPrj->ClsPfad;
    const auto A = liste[static_cast<size_t>(a)];
    const auto B = liste[static_cast<size_t>(b)];
    if (!A || !B)
        return false;
    // Copying starts at 1, so B's first vertex is not appended.
    for (size_t i = 1; i < B->CVec.size(); ++i)
        A->CVec.push_back(B->CVec[i]);
    // Erasing moves every later path one index down. Neither A's milling path nor the boxes are
    // recomputed here.
    liste.erase(liste.begin() + b);
    return true;
}

void ClassGruppe::Refresh()
{
    // Milling paths come first, so that the pocket refresh, the display and the redraw all see the
    // new paths.
    BerechneFraesbahnen();
    if (AktPrj)
        AktPrj->RefreshTaschen();
    DatenAnzeigen(true);
    UiRuf(PrjPanels.ZeichnungAktualisieren);
    UiRuf(PrjPanels.TesteProjekt);
}

bool ClassGruppe::ImFenster() const
{
    // Fret-row and slot-grid groups always count as in view.
    if (IstSpezFkt == 1 || IstSpezFkt == 2)
        return true;
    if (!AktZeich)
        return false;
    // An inverted box means the group has no extent, and such a group is never in the window.
    const bool leer = CDimKontur.Links > CDimKontur.Rechts || CDimKontur.Unten > CDimKontur.Oben;
    return !leer && AktZeich->Z_ImFenster(CDimKontur);
}

int32_t ClassGruppe::SucheErstenWkzPfad(int32_t wkzNr) const
{
    // The search goes in project-list order. With no path of that tool it falls back to the
    // group's first path, and to 0 when the group has no path at all.
    if (AktPrj)
        for (const auto &p : AktPrj->ClsPfad)
            if (p && p->GrpNr == GrpNr && p->WkzNr() == wkzNr)
                return p->PfadNr;
    return SucheErstenPfad();
}

int32_t ClassGruppe::SucheErstenPfad() const
{
    if (AktPrj)
        for (const auto &p : AktPrj->ClsPfad)
            if (p && p->GrpNr == GrpNr)
                return p->PfadNr;
    return 0;
}

int32_t ClassGruppe::PfadFrsEndeVecNr(const ClassPfad &pfad) const
{
    // A group whose first tool has type 6 always ends at the last vertex.
    if (!WkzListe.empty() && WkzListe[0] && WkzListe[0]->WkzTyp() == 6)
        return 1;
    // Only an open path (PfadTyp 0) can end at its first vertex, and only when post-processing in
    // force is 1 or 2.
    if (pfad.PfadTyp != 0)
        return 1;
    const int32_t nb = pfad.WkzNachBearb();
    if (nb == 1 || nb == 2)
        return 0;
    return 1;
}

void ClassGruppe::DictErstellen() const
{
    const QString n = QString::number(GrpNr);
    const QString g = "G" + n;
    // Begin and end marker keys bracket the group's keys, and a generator's own record follows
    // through its panel callback.
    DictPrj.Set("Grp_Anf_" + n, "---");
    DictPrj.Set(g + "_Nam", GrpName);
    DictPrj.Set(g + "_PoX", GrpPos.X);
    DictPrj.Set(g + "_PoY", GrpPos.Y);
    DictPrj.Set(g + "_SpF", IstSpezFkt);
    DictPrj.Set(g + "_WNr", WkzNr);
    DictPrj.Set("Grp_End_" + n, "---");
    if (IstSpezFkt == 1 || IstSpezFkt == 2)
        UiRuf(PrjPanels.MensurDictErstellen, IstSpezFkt);
    else if (IstSpezFkt == 3)
        UiRuf(PrjPanels.GitHalsDictErstellen);
}

void ClassGruppe::DictAuslesen()
{
    const QString g = "G" + QString::number(GrpNr);
    GrpName = DictPrj.Value(g + "_Nam", QString());
    GrpPos.X = DictPrj.Int(g + "_PoX", 0);
    GrpPos.Y = DictPrj.Int(g + "_PoY", 0);
    IstSpezFkt = DictPrj.Int(g + "_SpF", 0);
    WkzNr = DictPrj.Int(g + "_WNr", 0);
    // For fret rows or a slot grid, the project's CGrpMens is pointed at the list entry that holds
    // this very group, found by address.
    if (IstSpezFkt == 1 || IstSpezFkt == 2) {
        if (AktPrj) {
            for (const auto &grp : AktPrj->ClsGrp)
                if (grp.get() == this)
                    AktPrj->CGrpMens = grp;
        }
        if (PrjPanels.MensurDictAuslesen) {
            // The number that the generator's record returns is written onto CGrpMens, which is
            // this group whenever the search above found it.
            const int32_t nr = PrjPanels.MensurDictAuslesen();
            if (AktPrj && AktPrj->CGrpMens)
                AktPrj->CGrpMens->GrpNr = nr;
        }
    } else if (IstSpezFkt == 3) {
        UiRuf(PrjPanels.GitHalsDictAuslesen);
    }
}
