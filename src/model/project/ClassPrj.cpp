/*
 * Keeps the project's lists and derived data consistent and tells the panels through
 * UiRuf(PrjPanels…). Groups, paths and texts refer to each other by number, and after any removal
 * the numbers are reset to equal the list indexes. Extents, tool areas and tool-used flags are
 * rebuilt from those lists afterwards. The globals AktPrj, AktGrp, AktPfad and AktText hold the
 * current selection, and the deleting methods re-point them. Updates run with ZeichnenFrei false
 * so the panels do not redraw partway; a single Zeichnen call at the end redraws.
 */
#include "model/project/ClassPrj.h"

#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassWkzBereich.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "storage/Geaendert.h"
#include "storage/PrjDatei.h"

#include <algorithm>

namespace {

void Zeichnen()
{
    UiRuf(PrjPanels.ZeichnungAktualisieren);
}

} // namespace

int32_t PerfBreiteIndex(int32_t perforBreite)
{
    // Out-of-range values land on the nearest caption, for example 9 gives 6 and -1 gives 0, so
    // the caption table is never indexed outside its seven entries.
    return std::clamp(perforBreite, 0, 6);
}

QString PerfBreiteText(int32_t perforBreite)
{
    static const char *const texte[] = {"50 %", "75 %", "100 %", "0.5 mm", "1.0 mm", "1.5 mm", "2.0 mm"};
    return QString::fromUtf8(texte[PerfBreiteIndex(perforBreite)]);
}

void TextFrsBahnBerechnen(ClassText &text)
{
    text.BerechneFrsBahn();
}

void TextSpiegelnDrehen(ClassText &text, int32_t code, int32_t referenz, const ClassGruppe &grp)
{
    // Without a current project the size passed on is 0 by 0.
    const int32_t gx = AktPrj ? AktPrj->GroesseX() : 0;
    const int32_t gy = AktPrj ? AktPrj->GroesseY() : 0;
    text.SpiegelnDrehen(code, referenz, grp.GrpPos, gx, gy);
}

void AktGruppeSuchen()
{
    if (!AktPrj || AktPrj->ClsGrp.empty()) {
        AktGrp.reset();
        return;
    }
    const auto &gruppen = AktPrj->ClsGrp;
    // A current group that is no longer in the list, for example after a deletion, falls back to
    // group 0.
    if (!AktGrp || std::find(gruppen.begin(), gruppen.end(), AktGrp) == gruppen.end())
        AktGrp = gruppen.front();
    // A group without paths in a project without paths still needs a current path.
    auto ersterPfad = [](const ClassGruppe &g) -> std::shared_ptr<ClassPfad> {
        const auto &pfade = AktPrj->ClsPfad;
        const int32_t i = g.SucheErstenPfad();
        // The group's first path is used only when its index lies inside the path list and the
        // entry is not null. Otherwise a fresh empty path is created that is not added to the
        // list.
        if (i >= 0 && static_cast<size_t>(i) < pfade.size() && pfade[static_cast<size_t>(i)])
            return pfade[static_cast<size_t>(i)];
        return std::make_shared<ClassPfad>();
    };
    if (AktGrp->IstSpezFkt != 0) {
        // The generators' groups are edited on their own pages, not here.
        const auto normal = std::find_if(gruppen.begin(), gruppen.end(),
                                         [](const auto &g) { return g && g->IstSpezFkt == 0; });
        // When every group belongs to a generator, the current group and path stay as they are.
        if (normal != gruppen.end()) {
            AktGrp = *normal;
            AktPfad = ersterPfad(*AktGrp);
            Zeichnen();
        }
    } else if (!AktPfad || AktPfad->GrpNr != AktGrp->GrpNr) {
        AktPfad = ersterPfad(*AktGrp);
    }
    AktGrp->DatenAnzeigen(true);
    AktPfadDatenAnzeigen(true);
}

ClassPrj::ClassPrj()
{
    ClsGrp.push_back(std::make_shared<ClassGruppe>());
    AktGrp = ClsGrp.front();
    AktPfad = std::make_shared<ClassPfad>();
    // -1 marks a guide line as not set.
    for (auto &reihe : HilfLin)
        reihe.fill(-1);
    ClsNutz.push_back(std::make_shared<ClassNutzen>());
    CDimMat.Links = 0;
    CDimMat.Unten = 0;
    GroesseX(100000);
    GroesseY(50000);
}

void ClassPrj::GroesseSetzen(int32_t x, int32_t y)
{
    // An unchanged size returns before anything is shown. A project that is not the current one
    // only stores the new size.
    if (x == GroesseX() && y == GroesseY())
        return;
    GroesseX(x);
    GroesseY(y);
    if (this != AktPrj.get())
        return;
    // A field that shows a stale size would write it back on the next entry.
    UiRuf(PrjPanels.ProjektDatenAnzeigen);
    UiRuf(PrjPanels.ZoomProjekt);
    // The sheet holds the new size, then the checks run on both.
    UiRuf(PrjPanels.NutzenDatenAnzeigen);
}

int32_t ClassPrj::PrjGroesse(int32_t achse) const
{
    // Axis 0 is X, 1 is Y, 2 is Z; any other axis gives 0.
    switch (achse) {
    case 0:
        return GroesseX();
    case 1:
        return GroesseY();
    case 2:
        return GroesseZ;
    default:
        return 0;
    }
}

int32_t ClassPrj::MaxGroesse(int32_t achse) const
{
    // A generator project is limited to its own size. Any other project is limited to the
    // machine's travel, or 0 without a machine.
    if (HatSpezFkt > 0)
        return PrjGroesse(achse);
    return AktMasch ? AktMasch->VerfahrWeg(achse) : 0;
}

// Extents and transformations

void ClassPrj::MinMaxErmitteln()
{
    // The extents are reset and then grown from each member. Ordinary groups add all three
    // extents, and generator groups 1 and 2 add only the contour of CGrpMens. Groups of any other
    // kind add nothing here, and texts add all three extents.
    CDimKontur.Init();
    CDimFrsPfad.Init();
    CDimFrsBahn.Init();
    for (const auto &g : ClsGrp) {
        if (!g)
            continue;
        if (g->IstSpezFkt == 0) {
            CDimKontur.DimErweitern(g->CDimKontur);
            CDimFrsPfad.DimErweitern(g->CDimFrsPfad);
            CDimFrsBahn.DimErweitern(g->CDimFrsBahn);
        } else if ((g->IstSpezFkt == 1 || g->IstSpezFkt == 2) && CGrpMens) {
            CDimKontur.DimErweitern(CGrpMens->CDimKontur);
        }
    }
    for (const auto &t : ClsText) {
        if (!t)
            continue;
        CDimKontur.DimErweitern(t->CDimKontur);
        CDimFrsPfad.DimErweitern(t->CDimFrsPfad);
        CDimFrsBahn.DimErweitern(t->CDimFrsBahn);
    }
}

void ClassPrj::SpiegelnDrehen(int32_t code)
{
    for (const auto &g : ClsGrp)
        if (g)
            g->SpiegelnDrehen(code, 1);
    // Codes 3 and 4 swap the project's width and height. The copies are then deleted in every
    // case.
    if (code == 3 || code == 4)
        GroesseSetzen(GroesseY(), GroesseX());
    UiRuf(PrjPanels.NutzenLoeschen);
}

void ClassPrj::Verschieben(int32_t dx, int32_t dy)
{
    for (const auto &g : ClsGrp)
        if (g)
            g->Verschieben(dx, dy);
    for (int i = 0; i < 5; ++i) {
        // Row 0 holds Y positions and takes dy, row 1 holds X positions and takes dx. Unset
        // entries (-1) are not moved.
        if (HilfLin[0][i] >= 0)
            HilfLin[0][i] = AddWrap(HilfLin[0][i], dy);
        if (HilfLin[1][i] >= 0)
            HilfLin[1][i] = AddWrap(HilfLin[1][i], dx);
    }
    // The project must hold the drawing where it now lies, not where it lay.
    MinMaxErmitteln();
    // The size only grows. With width 100000 and a contour moved to a right edge of 120000, the
    // width becomes 120000; a move to the left never shrinks it.
    GroesseSetzen(std::max(GroesseX(), CDimKontur.Rechts), std::max(GroesseY(), CDimKontur.Oben));
    RefreshTaschen();
    Zeichnen();
}

// Lists

std::shared_ptr<ClassPfad> ClassPrj::AddPfad()
{
    auto p = std::make_shared<ClassPfad>();
    ClsPfad.push_back(p);
    // The new path's number is its index, since it was just appended.
    p->PfadNr = LastPfad();
    return p;
}

std::shared_ptr<ClassGruppe> ClassPrj::AddGruppe()
{
    auto g = std::make_shared<ClassGruppe>();
    ClsGrp.push_back(g);
    g->GrpNr = LastGrp();
    return g;
}

void ClassPrj::NummerierePfade()
{
    for (size_t i = 0; i < ClsPfad.size(); ++i)
        if (ClsPfad[i])
            ClsPfad[i]->PfadNr = static_cast<int32_t>(i);
}

void ClassPrj::NummeriereGruppen()
{
    for (size_t i = 0; i < ClsGrp.size(); ++i)
        if (ClsGrp[i])
            ClsGrp[i]->GrpNr = static_cast<int32_t>(i);
}

void ClassPrj::LoescheGruppe(int32_t n)
{
    // After the removal the current group becomes group 0, which always remains. The current path
    // becomes the first path in the list, or null when there is none.
    if (!GruppeEntfernen(n))
        return;
    AktGruppeSuchen();
    AktGrp = ClsGrp.front();
    AktPfad = ClsPfad.empty() ? nullptr : ClsPfad.front();
    MinMaxErmitteln();
    WkzBereichErmitteln();
    if (AktGrp)
        AktGrp->DatenAnzeigen(true);
    PrjGeaendert(true);
    Zeichnen();
}

bool ClassPrj::GruppeEntfernen(int32_t n)
{
    // A project always keeps one group, and only an existing group can go.
    if (n < 0 || n > LastGrp() || LastGrp() < 1)
        return false;
    // Null entries are dropped together with the group's members. Members of later groups move
    // down one number, so they still match the group list once entry n is erased.
    std::erase_if(ClsPfad, [n](const auto &p) { return !p || p->GrpNr == n; });
    for (const auto &p : ClsPfad)
        if (p->GrpNr > n)
            --p->GrpNr;
    std::erase_if(ClsText, [n](const auto &t) { return !t || t->GrpNr == n; });
    for (const auto &t : ClsText)
        if (t->GrpNr > n)
            --t->GrpNr;
    // Runs before the erase while the indexes still match. Example: with groups 0, 1 and 2,
    // deleting 1 turns group 2's number into 1, then index 1 is erased.
    for (int32_t i = LastGrp(); i >= 1; --i) {
        auto &g = ClsGrp[static_cast<size_t>(i)];
        if (g && g->GrpNr > n)
            --g->GrpNr;
    }
    const auto weg = ClsGrp[static_cast<size_t>(n)];
    // Removing a generator group (1..3) turns the project back into an ordinary one.
    if (weg && weg->IstSpezFkt >= 1 && weg->IstSpezFkt <= 3) {
        HatSpezFkt = 0;
        CGrpMens.reset();
    }
    if (CGrpMens == weg)
        CGrpMens.reset();
    ClsGrp.erase(ClsGrp.begin() + n);
    // Numbers equal indexes again, so areas, displays and the next save see the right members.
    NummerierePfade();
    NummeriereTexte();
    return true;
}

int32_t ClassPrj::LoescheSpzFktPfade(int32_t n)
{
    int32_t ergebnis = 0;
    // Walks backwards so an erase does not shift the indexes still to be visited. The last match
    // found is therefore the lowest index.
    for (int32_t i = LastPfad(); i >= 0; --i) {
        const auto &p = ClsPfad[static_cast<size_t>(i)];
        if (p && p->GrpNr == n) {
            ClsPfad.erase(ClsPfad.begin() + i);
            ergebnis = i;
        }
    }
    return ergebnis;
}

void ClassPrj::BerechneFraesBahnen(bool)
{
    for (const auto &g : ClsGrp) {
        if (!g)
            continue;
        // Generator groups compute nothing here; they only refresh their panel.
        if (g->IstSpezFkt == 0)
            g->BerechneFraesbahnen();
        else if (g->IstSpezFkt == 1 || g->IstSpezFkt == 2)
            UiRuf(PrjPanels.MensurDatenAnzeigen);
    }
    for (const auto &t : ClsText)
        if (t)
            TextFrsBahnBerechnen(*t);
    MinMaxErmitteln();
}

void ClassPrj::RefreshTaschen()
{
    for (const auto &p : ClsPfad)
        if (p)
            p->BerechneTascheFraesbahn();
}

void ClassPrj::Refresh()
{
    BerechneFraesBahnen(true);
    RefreshTaschen();
    DatenAnzeigen();
    Zeichnen();
}

void ClassPrj::DatenAenderung()
{
    // Redraw is held while the current path and the changed mark update, then the redraw runs
    // once.
    ZeichnenFrei = false;
    AktPfadDatenAnzeigen(true);
    PrjGeaendert(true);
    ZeichnenFrei = true;
    Zeichnen();
}

void ClassPrj::DatenAenderungMitWkz(bool b)
{
    ZeichnenFrei = false;
    // The tool-used flags come before the areas and the checks that rely on them. b decides
    // whether a redraw follows.
    WkzVerwendet();
    WkzBereichErmitteln();
    if (AktGrp)
        AktGrp->DatenAnzeigen(true);
    AktPfadDatenAnzeigen(true);
    if (AktPfad)
        AktPfad->BerechneFrsBahn();
    RefreshTaschen();
    UiRuf(PrjPanels.TesteProjekt);
    PrjGeaendert(true);
    ZeichnenFrei = true;
    if (b)
        Zeichnen();
}

// Tool areas

void ClassPrj::WkzBereichErmitteln()
{
    // The current area's number is kept so the same position can be selected again in the rebuilt
    // list.
    int32_t k = CAktWB ? CAktWB->CwbNr : 0;
    ClsWkzBereich.clear();
    int32_t wkz = -1;
    int32_t grp = -1;
    for (const auto &p : ClsPfad) {
        if (!p)
            continue;
        // A new area starts whenever the tool or the group differs from the previous path.
        // Example: tools 1, 1, 2, 1 in one group give three areas: paths 0–1, 2–2 and 3–3. Von and
        // Bis hold path numbers.
        if (p->WkzNr() != wkz || p->GrpNr != grp) {
            wkz = p->WkzNr();
            grp = p->GrpNr;
            auto b = std::make_shared<ClassWkzBereich>();
            b->CwbNr = static_cast<int32_t>(ClsWkzBereich.size());
            b->WkzNr = wkz;
            b->GrpNr = grp;
            b->IstText = p->IstSpezFkt == 4;
            b->Von = p->PfadNr;
            ClsWkzBereich.push_back(b);
        }
        ClsWkzBereich.back()->Bis = p->PfadNr;
    }
    if (ClsWkzBereich.empty()) {
        ClsWkzBereich.push_back(nullptr);
        k = 0;
    }
    // A remembered number past the new list's end falls back to area 0.
    if (k < 0 || k > LastBereich())
        k = 0;
    CAktWB = ClsWkzBereich[static_cast<size_t>(k)];
    UiRuf(PrjPanels.WkzBereichListe, LastBereich() + 1, k);
    if (PrjPanels.GruppenListe) {
        QStringList namen;
        for (const auto &g : ClsGrp)
            namen << (g ? g->GrpName : QString());
        PrjPanels.GruppenListe(namen, AktGrp ? AktGrp->GrpNr : 0);
    }
}

// Tools

void ClassPrj::WkzVerwendet()
{
    // All flags are cleared first, so a tool no path, text or generator uses ends up unmarked.
    for (const auto &w : WkzListe)
        if (w)
            w->Verwendet = false;
    for (const auto &p : ClsPfad)
        if (p && p->CWkz)
            p->CWkz->Verwendet = true;
    for (const auto &t : ClsText)
        if (t && t->CWkz)
            t->CWkz->Verwendet = true;
    std::shared_ptr<ClassWkz> spez;
    if (HatSpezFkt == 1 || HatSpezFkt == 2)
        spez = UiRuf(PrjPanels.MensurWkz);
    else if (HatSpezFkt == 3)
        spez = UiRuf(PrjPanels.GitHalsWkz);
    if (spez)
        spez->Verwendet = true;
}

void ClassPrj::WkzNrAendern(int32_t alt, int32_t neu)
{
    for (const auto &p : ClsPfad)
        if (p && p->WkzNr() == alt)
            p->WkzNr(neu);
    for (const auto &g : ClsGrp)
        if (g && g->WkzNr == alt)
            g->WkzNr = neu;
    for (const auto &t : ClsText)
        if (t && t->WkzNr() == alt)
            t->WkzNr(neu);
    // A generator changes its tool only when it is the one renumbered.
    auto nr = [](const std::shared_ptr<ClassWkz> &w) { return w ? w->WkzNr : 0; };
    // Only one generator tool is asked for, matching HatSpezFkt, and it is renumbered only when it
    // carries the old number.
    if ((HatSpezFkt == 1 || HatSpezFkt == 2) && nr(UiRuf(PrjPanels.MensurWkz)) == alt)
        UiRuf(PrjPanels.MensurWkzNr, neu);
    else if (HatSpezFkt == 3 && nr(UiRuf(PrjPanels.GitHalsWkz)) == alt)
        UiRuf(PrjPanels.GitHalsWkzNr, neu);
}

PrjAnzeigeWerte PrjAnzeigeWerteBerechnen(const ClassPrj &prj)
{
    PrjAnzeigeWerte w;
    w.Titel = "Norlu  " + PrjDateiName();
    w.Beschreibung = prj.Beschreibung;
    // "~" in the stored description becomes character 13, which gives a line break in the panel.
    w.Beschreibung.replace(u'~', QChar(13));
    w.BearbSeiteImport = prj.ImportFarbenOffen();
    w.PerforTiefe = MmText2(prj.PerforTiefe);
    w.PerforBreite = PerfBreiteText(prj.PerforBreite);
    // True as soon as the project has at least one text.
    w.TextButtons = prj.LastText() >= 0;
    return w;
}

void ClassPrj::DatenAnzeigen()
{
    UiRuf(PrjPanels.PrjWerteAnzeigen, PrjAnzeigeWerteBerechnen(*this));
    // For each quarter turn these are the offsets ClassNutzen::PosPrjToMasch adds after turning.
    // They are set before NutzenDatenAnzeigen so the sheet sees the current size.
    DrehOffsetX = {0, GroesseY(), GroesseX(), 0};
    DrehOffsetY = {0, 0, GroesseY(), GroesseX()};
    UiRuf(PrjPanels.ProjektDatenAnzeigen);
    if (HatSpezFkt == 1 || HatSpezFkt == 2)
        UiRuf(PrjPanels.MensurDatenAnzeigen);
    else if (HatSpezFkt == 3)
        UiRuf(PrjPanels.GitHalsDatenAnzeigen, false);
    if (AktGrp)
        AktGrp->DatenAnzeigen(true);
    UiRuf(PrjPanels.NutzenDatenAnzeigen);
    UiRuf(PrjPanels.GrafikDatenAnzeigen);
    UiRuf(PrjPanels.SpezFktButAnzeigen, true);
    UiRuf(PrjPanels.TesteProjekt);
}

// Texts

std::shared_ptr<ClassText> ClassPrj::AddText()
{
    auto t = std::make_shared<ClassText>();
    ClsText.push_back(t);
    // Like paths, a new text's number is its index.
    t->TextNr(LastText());
    return t;
}

void ClassPrj::NummeriereTexte()
{
    for (size_t i = 0; i < ClsText.size(); ++i)
        if (ClsText[i])
            ClsText[i]->TextNr(static_cast<int32_t>(i));
}

int32_t ClassPrj::ErsterTextVonWkz(int32_t wkzNr) const
{
    // Searches the current project's list, not this object's.
    if (!AktPrj)
        return -1;
    const auto &liste = AktPrj->ClsText;
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i] && liste[i]->WkzNr() == wkzNr)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t ClassPrj::LetzterTextVonWkz(int32_t wkzNr) const
{
    // Walks forward from the first text of the tool while the tool stays the same. The result is
    // the end of that first consecutive run. Example: text tools 3, 5, 5, 3 give 2 for tool 5 and
    // 0 for tool 3.
    int32_t i = ErsterTextVonWkz(wkzNr);
    if (i < 0 || !AktPrj)
        return -1;
    const auto &liste = AktPrj->ClsText;
    while (true) {
        if (i > AktPrj->LastText())
            return AktPrj->LastText();
        const auto &t = liste[static_cast<size_t>(i)];
        if (!t || t->WkzNr() != wkzNr)
            return i - 1;
        ++i;
    }
}

void ClassPrj::TextVorhanden() const
{
    UiRuf(PrjPanels.TextGrpEnable, LastText() >= 0);
}

int32_t ClassPrj::TextGruppeErmitteln(int32_t wkzNr) const
{
    for (const auto &g : ClsGrp)
        if (g && g->IstSpezFkt == 4 && g->WkzNr == wkzNr)
            return g->GrpNr;
    return -1;
}

void ClassPrj::TextGruppeNeu(ClassText &text)
{
    if (!AktPrj)
        return;
    const int32_t g = AktPrj->TextGruppeErmitteln(text.WkzNr());
    // Without a text group for this tool, a "TEXT" group is created with IstSpezFkt 4. It gets one
    // placeholder path with the same tool, and the tool areas are rebuilt to include it.
    if (g < 0 || g > LastGrp()) {
        AktGrp = AktPrj->AddGruppe();
        AktGrp->GrpName = "TEXT";
        AktGrp->IstSpezFkt = 4;
        AktGrp->WkzNr = text.WkzNr();
        auto p = AktPrj->AddPfad();
        p->GrpNr = AktGrp->GrpNr;
        p->IstSpezFkt = 4;
        p->WkzNr(text.WkzNr());
        AktPrj->WkzBereichErmitteln();
    } else {
        AktGrp = ClsGrp[static_cast<size_t>(g)];
    }
    text.GrpNr = AktGrp->GrpNr;
}

void ClassPrj::TextAusGrpEntfernen(const ClassText &text)
{
    // The group stays as long as another text uses the same tool.
    for (const auto &t : ClsText)
        if (t && t.get() != &text && t->WkzNr() == text.WkzNr())
            return;
    // Only the tool's own text group goes; a text outside it must not take an ordinary group with it.
    if (text.GrpNr == TextGruppeErmitteln(text.WkzNr()))
        LoescheGruppe(text.GrpNr);
}

bool ClassPrj::TextGruppeVerwaist(int32_t g) const
{
    if (g < 0 || g > LastGrp() || LastGrp() < 1)
        return false;
    const auto &grp = ClsGrp[static_cast<size_t>(g)];
    if (!grp || grp->IstSpezFkt != 4)
        return false;
    // Whatever else carries its number would go with it.
    for (const auto &t : ClsText)
        if (t && (t->WkzNr() == grp->WkzNr || t->GrpNr == g))
            return false;
    for (const auto &p : ClsPfad)
        if (p && p->GrpNr == g && p->IstSpezFkt != 4)
            return false;
    return true;
}

void ClassPrj::TextWkzSetzen(ClassText &text, int32_t wkzNr)
{
    const int32_t alt = text.WkzNr();
    text.WkzNr(wkzNr);
    TextGruppeNeu(text);
    // An unchanged tool gives -1, which TextGruppeVerwaist rejects, so no group is deleted.
    const int32_t g = alt == wkzNr ? -1 : TextGruppeErmitteln(alt);
    if (TextGruppeVerwaist(g)) {
        // Its placeholder would keep the old tool in the job.
        LoescheGruppe(g);
        // The deletion renumbered the groups, so the current group is looked up again through the
        // text's updated number.
        if (text.GrpNr >= 0 && text.GrpNr <= LastGrp()) {
            AktGrp = ClsGrp[static_cast<size_t>(text.GrpNr)];
            AktGrp->DatenAnzeigen(true);
        }
    }
    // The tool areas are current: the group's addition and deletion each redid them.
    WkzVerwendet();
}

void ClassPrj::LoescheText(int32_t i)
{
    if (LastText() < 0 || i < 0 || i > LastText())
        return;
    const auto T = ClsText[static_cast<size_t>(i)];
    const int32_t t = T ? T->WkzNr() : 0;
    // The first and last text of the tool being the same index means this text is the tool's only
    // one in its first run.
    const bool einziger = ErsterTextVonWkz(t) == LetzterTextVonWkz(t);
    const int32_t textGrp = TextGruppeErmitteln(t);
    if (einziger && T && T->GrpNr == textGrp && LastGrp() >= 1) {
        LoescheGruppe(T->GrpNr);
        // The group deletion took the texts of the group; this one must go in any case.
        std::erase(ClsText, T);
    } else {
        ClsText.erase(ClsText.begin() + i);
    }
    // With no text left, the current text becomes a fresh one that is not in the list.
    if (ClsText.empty())
        AktText = std::make_shared<ClassText>();
    else
        AktText = ClsText.back();
    UiRuf(PrjPanels.TextDatenAnzeigen, true);
    // Texts, paths and groups are renumbered before the extents and areas are rebuilt from them.
    NummeriereTexte();
    NummerierePfade();
    NummeriereGruppen();
    UiRuf(PrjPanels.TextSortieren);
    PrjGeaendert(true);
    TextVorhanden();
    MinMaxErmitteln();
    WkzBereichErmitteln();
    // Its tool may have left the job with it.
    WkzVerwendet();
}

// Zero point

PosStruct ClassPrj::NullpunktPos()
{
    // The reference box is the project box when NullpMatNutz is non-zero, and the whole material
    // GesMat otherwise.
    const int32_t w = NullpMatNutz != 0 ? GroesseX() : GesMat[0];
    const int32_t h = NullpMatNutz != 0 ? GroesseY() : GesMat[1];
    const int32_t w2 = ZuInt32(w * 0.5);
    const int32_t h2 = ZuInt32(h * 0.5);
    // Type 9 is a free position. It is capped at the box's width and height, and the capped value
    // is stored.
    if (NullpunktTyp == 9) {
        mNullpunktPos.X = std::min(mNullpunktPos.X, w);
        mNullpunktPos.Y = std::min(mNullpunktPos.Y, h);
        return mNullpunktPos;
    }
    if (NullpunktTyp < 0 || NullpunktTyp > 8)
        return {0, 0};
    // Types 0..8 form a 3 by 3 grid, with column typ % 3 and row typ / 3. Example: type 5 on
    // 100000 by 50000 gives column 2, row 1, which is (100000, 25000). Any other type gives the
    // origin.
    const int32_t spalte = NullpunktTyp % 3;
    const int32_t reihe = NullpunktTyp / 3;
    PosStruct p;
    p.X = spalte == 0 ? 0 : spalte == 1 ? w2 : w;
    p.Y = reihe == 0 ? 0 : reihe == 1 ? h2 : h;
    return p;
}

void ClassPrj::NullpunktPos(PosStruct p)
{
    mNullpunktPos = p;
    // Setting a position directly makes it a free zero point (type 9).
    NullpunktTyp = 9;
}

PosStruct ClassPrj::NullpNutzPos(int32_t i)
{
    const PosStruct p = NullpunktPos();
    if (NullpMatNutz == 0)
        return p;
    // -1 stands for the copy chosen in NullpNutzNr.
    if (i == -1)
        i = NullpNutzNr;
    // Without that copy (all copies locked) the zero point stays where the project box has it.
    if (i < 0 || i > LastNutz() || !ClsNutz[static_cast<size_t>(i)])
        return p;
    PosStruct q;
    // The project point is carried into that copy's turn and place on the sheet.
    ClsNutz[static_cast<size_t>(i)]->PosPrjToMasch(p.X, p.Y, q.X, q.Y);
    return q;
}

PosStruct ClassPrj::NullpunktTeachPos()
{
    const PosStruct q = NullpNutzPos(-1);
    // The sheet point is shifted by the material's position, taken from the current project when
    // there is one and from this project otherwise.
    const auto &mp = AktPrj ? AktPrj->MatPos : MatPos;
    return {AddWrap(q.X, mp[0]), AddWrap(q.Y, mp[1])};
}

void AktPfadDatenAnzeigen(bool zeigen)
{
    if (AktPfad)
        AktPfad->DatenAnzeigen(zeigen);
}
