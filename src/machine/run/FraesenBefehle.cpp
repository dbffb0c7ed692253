// The job as a list of short commands: which copies, tool changes, paths and
// move lists a job mills, and the progress total.

#include "machine/run/Container_Fraesen.h"

#include "machine/ClassFrsCode.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/project/ClassWkzBereich.h"
#include "model/text/ClassText.h"

#include <algorithm>

// Each command is one letter, a comma and the decimal value, so ('W', 3) appends "W,3".
void Container_Fraesen::BefehlAnhaengen(char buchstabe, int32_t wert)
{
    FrsBefehle.append(QChar(buchstabe) + QStringLiteral(",") + QString::number(wert));
}

// Resets everything a build writes. LetztWkzNr of -1 makes the first tool change write its 'W'
// with no 'E' before it. ClsFrsPfad restarts, so 'P' indexes count from 0. FrsPosZaehler restarts
// the progress total that F_Starten reads.
void Container_Fraesen::BauBeginnen()
{
    FrsBefehle.clear();
    LetztWkzNr = -1;
    ClsFrsPfad.clear();
    FrsPosZaehler = 0;
}

// Null for any index outside 0..LastBereich(), so callers need not check bounds; a null entry in
// ClsWkzBerFrs also comes back as null.
std::shared_ptr<ClassWkzBereich> Container_Fraesen::Bereich(int32_t r) const
{
    if (r < 0 || r > LastBereich())
        return nullptr;
    return ClsWkzBerFrs[static_cast<size_t>(r)];
}

// Null without a project or for an index outside its path list.
std::shared_ptr<ClassPfad> Container_Fraesen::PrjPfad(int32_t i) const
{
    if (!AktPrj || i < 0 || i > AktPrj->LastPfad())
        return nullptr;
    return AktPrj->ClsPfad[static_cast<size_t>(i)];
}

namespace {

// The texts a text range stands for: every text of the project with its tool, in list order.
std::vector<std::shared_ptr<ClassText>> TexteMitWkz(int32_t wkzNr)
{
    std::vector<std::shared_ptr<ClassText>> r;
    if (!AktPrj)
        return r;
    for (const auto &t : AktPrj->ClsText)
        if (t && t->WkzNr() == wkzNr)
            r.push_back(t);
    return r;
}

// -1 without a project, so the copy loops of the builders run zero times and write only the
// closing 'E' and 'L'.
int32_t LastNutz()
{
    return AktPrj ? AktPrj->LastNutz() : -1;
}

} // namespace

// The loops run range by range and, inside each range, copy by copy, each copy starting with 'N'.
// A tool change is skipped while the tool stays, so two copies of ranges with tools 3 and then 5
// give N,0 W,3 …, N,1 …, N,0 E,0 W,5 …, N,1 …, E,0 L,0.
bool Container_Fraesen::FraesenWkzBereich()
{
    BauBeginnen();
    const AuswahlStruct a = Auswahl[0];
    // Indexes beyond the ranges of this page visit mill nothing.
    const int32_t von = std::max(a.CwbVon, 0);
    // If the clamped start lies past the end, the loop does not run and the list holds only the
    // closing commands.
    const int32_t bis = std::min(a.CwbBis, LastBereich());
    for (int32_t r = von; r <= bis; ++r) {
        const auto bereich = Bereich(r);
        if (!bereich)
            continue;
        for (int32_t u = 0; u <= LastNutz(); ++u) {
            BefehlAnhaengen('N', u);
            FrsCode_WkzWechsel(bereich->WkzNr);
            if (!bereich->IstText) {
                for (int32_t i = bereich->Von; i <= bereich->Bis; ++i)
                    if (const auto p = PrjPfad(i))
                        FrsCode_Pfad(p, 0);
            } else {
                for (const auto &t : TexteMitWkz(bereich->WkzNr))
                    FrsCode_Text(*t);
            }
        }
    }
    // The final 'E' closes the last tool and 'L' ends the list; F_Starten then takes FrsPosZaehler
    // as the progress total and starts the run.
    BefehlAnhaengen('E', 0);
    BefehlAnhaengen('L', 0);
    F_Starten();
    return true;
}

// Walks all ranges in the same order as FraesenWkzBereich but writes nothing until it meets the
// chosen copy, range and path or text of Auswahl[0]. From there on everything is written, with an
// 'N' before each path or text rather than once per copy.
bool Container_Fraesen::FraesenAbHier()
{
    BauBeginnen();
    const AuswahlStruct a = Auswahl[0];
    AbFrsAbschnitt = a.AbFrsAbschnitt;
    bool begonnen = false;
    for (int32_t r = 0; r <= LastBereich(); ++r) {
        const auto bereich = Bereich(r);
        if (!bereich)
            continue;
        for (int32_t u = 0; u <= LastNutz(); ++u) {
            if (!bereich->IstText) {
                for (int32_t i = bereich->Von; i <= bereich->Bis; ++i) {
                    if (!begonnen)
                        begonnen = a.NutzNr == u && a.CwbVon == r && a.PfadNr == i;
                    if (!begonnen)
                        continue;
                    const auto p = PrjPfad(i);
                    if (!p)
                        continue;
                    BefehlAnhaengen('N', u);
                    FrsCode_WkzWechsel(p->WkzNr());
                    FrsCode_Pfad(p, AbFrsAbschnitt);
                    // Only the first path written resumes at the chosen section; every later one
                    // starts with its first list.
                    AbFrsAbschnitt = 0;
                }
            } else {
                for (const auto &t : TexteMitWkz(bereich->WkzNr)) {
                    if (!begonnen)
                        begonnen = a.NutzNr == u && a.CwbVon == r && a.TextNr == t->TextNr();
                    if (!begonnen)
                        continue;
                    FrsCode_WkzWechsel(t->WkzNr());
                    BefehlAnhaengen('N', u);
                    FrsCode_Text(*t);
                    AbFrsAbschnitt = 0;
                }
            }
        }
    }
    BefehlAnhaengen('E', 0);
    BefehlAnhaengen('L', 0);
    F_Starten();
    return true;
}

// Mills one text or path on every copy, taking the text when TextNr is 0 or more. Without a valid
// range it returns false before touching the command list; a range with tool 0 yields only the 'N'
// commands.
bool Container_Fraesen::FraesenNurDieserPfad()
{
    const AuswahlStruct a = Auswahl[0];
    const auto bereich = Bereich(a.CwbVon);
    if (!bereich)
        return false;
    BauBeginnen();
    for (int32_t u = 0; u <= LastNutz(); ++u) {
        BefehlAnhaengen('N', u);
        if (bereich->WkzNr == 0)
            continue;
        FrsCode_WkzWechsel(bereich->WkzNr);
        if (a.TextNr >= 0) {
            if (AktPrj && a.TextNr <= AktPrj->LastText() && AktPrj->ClsText[static_cast<size_t>(a.TextNr)])
                FrsCode_Text(*AktPrj->ClsText[static_cast<size_t>(a.TextNr)]);
        } else if (const auto p = PrjPfad(a.PfadNr)) {
            FrsCode_Pfad(p, a.AbFrsAbschnitt);
        }
    }
    BefehlAnhaengen('E', 0);
    BefehlAnhaengen('L', 0);
    F_Starten();
    return true;
}

// Writes nothing while the tool stays. Otherwise it closes the previous tool with 'E', but only
// once a tool has been set, and opens the new one with 'W'.
void Container_Fraesen::FrsCode_WkzWechsel(int32_t wkzNr)
{
    if (wkzNr == LetztWkzNr)
        return;
    if (LetztWkzNr >= 0)
        BefehlAnhaengen('E', 0);
    LetztWkzNr = wkzNr;
    BefehlAnhaengen('W', wkzNr);
}

// The path must not be null. It is kept in ClsFrsPfad and 'P' carries its index there: the third
// path kept gives P,2.
void Container_Fraesen::FrsCode_Pfad(const std::shared_ptr<ClassPfad> &pfad, int32_t abschnitt)
{
    ClsFrsPfad.push_back(pfad);
    BefehlAnhaengen('P', static_cast<int32_t>(ClsFrsPfad.size()) - 1);
    FraesenAbschnitt(*pfad, abschnitt);
}

// Each non-null stroke of the text becomes its own path with its own 'P', always milled from the
// first section.
void Container_Fraesen::FrsCode_Text(const ClassText &text)
{
    for (const auto &strich : text.ClsPfad) {
        if (!strich)
            continue;
        ClsFrsPfad.push_back(strich);
        BefehlAnhaengen('P', static_cast<int32_t>(ClsFrsPfad.size()) - 1);
        FraesenAbschnitt(*strich, 0);
    }
}

// abschnitt picks the first list milled: 0 starts with ClsFrsBahnTasche, 1 with ClsFrsBahnSchrupp,
// and 2 or more leaves only ClsFrsBahnSchlicht. Empty or missing lists write no 'F'. Example:
// lists of 10, 0 and 5 entries with abschnitt 0 write F,0 and F,2 and add 9 + 4 = 13 to
// FrsPosZaehler. F_PosSenden steps through the same count for positions past each list's first.
void Container_Fraesen::FraesenAbschnitt(const ClassPfad &pfad, int32_t abschnitt)
{
    // Each list counts its entries less one: its first position is where the
    // progress of that list starts.
    auto liste = [&](const std::shared_ptr<ClassFrsCode> &code, int32_t nr) {
        if (!code || code->FrsDat.empty())
            return;
        BefehlAnhaengen('F', nr);
        FrsPosZaehler += code->LastFrsDat();
    };
    if (abschnitt == 0)
        liste(pfad.ClsFrsBahnTasche, 0);
    if (abschnitt <= 1)
        liste(pfad.ClsFrsBahnSchrupp, 1);
    liste(pfad.ClsFrsBahnSchlicht, 2);
}

// Returns the first text range with the tool of that text, matching how TexteMitWkz groups texts
// by tool; -1 for a missing text or when no range has its tool.
int32_t Container_Fraesen::ErmittleCwbVonText(int32_t textNr) const
{
    if (!AktPrj || textNr < 0 || textNr > AktPrj->LastText() || !AktPrj->ClsText[static_cast<size_t>(textNr)])
        return -1;
    const int32_t wkz = AktPrj->ClsText[static_cast<size_t>(textNr)]->WkzNr();
    for (int32_t r = 0; r <= LastBereich(); ++r) {
        const auto &b = ClsWkzBerFrs[static_cast<size_t>(r)];
        if (b && b->IstText && b->WkzNr == wkz)
            return r;
    }
    return -1;
}

// Returns the first path range whose Von..Bis holds pfadNr, or -1 when none does; text ranges
// never match.
int32_t Container_Fraesen::ErmittleCwbVonPfad(int32_t pfadNr) const
{
    for (int32_t r = 0; r <= LastBereich(); ++r) {
        const auto &b = ClsWkzBerFrs[static_cast<size_t>(r)];
        if (b && !b->IstText && b->Von <= pfadNr && b->Bis >= pfadNr)
            return r;
    }
    return -1;
}
