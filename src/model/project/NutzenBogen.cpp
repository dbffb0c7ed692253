/*
 * Lays out the project's copies on the material sheet and keeps their grid, milling order and file
 * block. Auslegen turns the copy by the corner rotation, counts the rows and then the columns that
 * fit between margin and sheet edge, rebuilds the grid only when a count changes, then places
 * every copy and hands the free ones to ReihenfolgeErmitteln, which refills the project's ClsNutz
 * in the chosen pattern. DictAuslesen builds the grid for the stored counts and records them in
 * LetztAnzSpalten and LetztAnzReihen, so the next layout keeps the stored locks.
 * NutzenDatenAnzeigen is the pass every edit runs: layout, page values, then the project checks.
 */
#include "model/project/NutzenBogen.h"

#include "common/Dict.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/Grafik.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzEinteil.h"
#include "model/project/NutzPanels.h"
#include "model/project/PrjPanels.h"
#include "storage/DatenDicts.h"

#include <algorithm>

namespace {

// Pieces of "N_Spe": grid indexes, ascending, ";" between them.
QString GesperrteText(const std::vector<std::shared_ptr<ClassNutzen>> &liste)
{
    // Only user locks (1) are stored; the off-sheet mark 2 is derived again by every layout. Locks
    // at indexes 0 and 3 give "0;3".
    QStringList teile;
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i] && liste[i]->Gesperrt == 1)
            teile.append(QString::number(i));
    return teile.join(u';');
}

// Row and column counts a stored block may hold; a grid never exceeds what
// one layout places.
void AnzahlenBegrenzen(int32_t &spalten, int32_t &reihen)
{
    // Rows are clamped first and the columns share the rest: 200 rows allow at most 10000 / 200 =
    // 50 columns. A count of 0 or less becomes 1.
    reihen = std::clamp(reihen, 1, NutzMaxAnzahl);
    spalten = std::clamp(spalten, 1, NutzMaxAnzahl / reihen);
}

void GitterBauen(std::vector<std::shared_ptr<ClassNutzen>> &liste, int32_t spalten, int32_t reihen)
{
    // The grid gets new objects, so earlier locks and numbers are gone.
    liste.clear();
    const size_t n = static_cast<size_t>(spalten) * static_cast<size_t>(reihen);
    liste.reserve(n);
    for (size_t i = 0; i < n; ++i)
        liste.push_back(std::make_shared<ClassNutzen>());
}

} // namespace

void ClassNutzenBogen::Auslegen()
{
    if (!AktPrj)
        return;
    ClassPrj &prj = *AktPrj;
    NutzEinteilStruct &n = NutzEinteil;

    // A neck never has a corner rotation or pairs, whatever the record holds.
    if (prj.HatSpezFkt == 3) {
        n.EckeDrehen = 0;
        n.PaarGedreht = 0;
    }
    // Zero or two quarter turns keep the project's X and Y; one or three swap them, so a 100 x 40
    // mm project turned once is 40 x 100 mm.
    if (n.EckeDrehen == 0 || n.EckeDrehen == 2)
        n.NutzGroesse = {prj.GroesseX(), prj.GroesseY()};
    else
        n.NutzGroesse = {prj.GroesseY(), prj.GroesseX()};
    const std::array<int64_t, 2> s{n.NutzGroesse[0], n.NutzGroesse[1]};
    const std::array<int64_t, 2> e{prj.EckePos[0], prj.EckePos[1]};
    // A neck is one copy whose sheet fields are read-only: the sheet follows
    // the neck both ways, or a shortened neck would keep a sheet no one can
    // shrink.
    if (prj.HatSpezFkt == 3)
        prj.GesMat = {Int32Begrenzt(e[0] + s[0]), Int32Begrenzt(e[1] + s[1])};
    const int64_t schrittY = NutzSchritt(n.NutzAbstand[1]);
    const int64_t schrittPaar = NutzSchritt(n.PaarOfs[0]);
    const int64_t schrittX = NutzSchritt(n.NutzAbstand[0]);

    // Rows first: the columns share what is left of the limit. Sums in 64 bits,
    // so a sheet near the Int32 limit ends the count instead of wrapping.
    bool begrenzt = false;
    int32_t reihen = 0;
    int64_t p = e[1];
    // A row fits while its far edge stays within the sheet. Margin 5 mm, copy 40 mm, step 45 mm,
    // sheet 100 mm: rows end at 45 and 90 mm, the next would end at 135, so 2 rows and NutzEnde Y
    // 90 mm.
    while (p + s[1] <= prj.GesMat[1]) {
        // The limit is tested before a row is placed, so begrenzt is set only when one more row
        // would have fitted.
        if (reihen == NutzMaxAnzahl) {
            begrenzt = true;
            break;
        }
        n.NutzEnde[1] = Int32Begrenzt(p + s[1]);
        p += schrittY;
        ++reihen;
    }
    // No row fits: the sheet grows to the margin plus one copy.
    if (reihen == 0) {
        reihen = 1;
        prj.GesMat[1] = Int32Begrenzt(e[1] + s[1]);
        n.NutzEnde[1] = prj.GesMat[1];
    }
    // Columns are capped so columns x rows never exceeds NutzMaxAnzahl.
    const int32_t maxSpalten = NutzMaxAnzahl / reihen;
    int32_t spalten = 0;
    p = e[0];
    while (p + s[0] <= prj.GesMat[0]) {
        if (spalten == maxSpalten) {
            begrenzt = true;
            break;
        }
        n.NutzEnde[0] = Int32Begrenzt(p + s[0]);
        // Column 0 starts at the margin, column 1 at margin + PaarOfs X, column 2 at margin +
        // PaarOfs X + NutzAbstand X.
        p += spalten % 2 == 0 ? schrittPaar : schrittX;
        ++spalten;
    }
    if (spalten == 0) {
        spalten = 1;
        prj.GesMat[0] = Int32Begrenzt(e[0] + s[0]);
        n.NutzEnde[0] = prj.GesMat[0];
    }
    n.AnzColRow = {spalten, reihen};

    const size_t anzahl = static_cast<size_t>(spalten) * static_cast<size_t>(reihen);
    // A rebuild loses every lock, so it happens only on new counts; it also moves the zero point
    // back to the first copy, and the limit message shows only then, not on every layout.
    if (spalten != LetztAnzSpalten || reihen != LetztAnzReihen || ClsNutzen.size() != anzahl) {
        GitterBauen(ClsNutzen, spalten, reihen);
        prj.NullpNutzNr = 0;
        LetztAnzSpalten = spalten;
        LetztAnzReihen = reihen;
        if (begrenzt)
            MeldungAnzeigen(SprachText("Es passen mehr Nutzen auf das Material, als angelegt werden: es werden nur "
                                           + QString::number(NutzMaxAnzahl) + " Nutzen gefräst.",
                                       "More parts fit on the material than can be placed: only "
                                           + QString::number(NutzMaxAnzahl) + " parts are milled."));
    }

    const int64_t paarY = n.PaarOfs[1];
    int64_t y = e[1];
    for (int32_t r = 0; r < reihen; ++r) {
        int64_t x = e[0];
        for (int32_t c = 0; c < spalten; ++c) {
            ClassNutzen &k = *ClsNutzen[static_cast<size_t>(r) * spalten + c];
            // Only the first two copies of row 0, the third with pairs, and the first of row 1 get
            // a non-zero spot.
            if (r == 0 && c == 0)
                k.Spot = 3;
            else if (r == 0 && c == 1)
                k.Spot = 7;
            else if (r == 0 && c == 2 && n.PaarGedreht == 1)
                k.Spot = 1;
            else if (r == 1 && c == 0)
                k.Spot = 2;
            else
                k.Spot = 0;
            // With pairs the odd columns turn two quarter turns further: EckeDrehen 3 gives 1.
            k.Dreh = c % 2 == 1 && n.PaarGedreht == 1 ? ((n.EckeDrehen + 2) % 4 + 4) % 4 : n.EckeDrehen;
            k.XP = Int32Begrenzt(x);
            k.YP = Int32Begrenzt(y);
            k.XS = ZuInt32(static_cast<double>(x) + s[0] * 0.5);
            k.YS = ZuInt32(static_cast<double>(y) + s[1] * 0.5);
            k.Breite = n.NutzGroesse[0];
            k.Hoehe = n.NutzGroesse[1];
            k.Spalte = c;
            k.Reihe = r;
            // The off-sheet mark is cleared here and set again below only where it still applies;
            // a user lock stays.
            if (k.Gesperrt == 2)
                k.Gesperrt = 0;
            // An odd column is lifted by PaarOfs Y; with a lift of 1 µm or more, a lifted copy
            // that runs past the sheet is marked off-sheet, otherwise its far edge may raise
            // NutzEnde Y.
            if (c % 2 == 1) {
                x += schrittX;
                const int64_t yp = y + paarY;
                k.YP = Int32Begrenzt(yp);
                k.YS = ZuInt32(static_cast<double>(yp) + s[1] * 0.5);
                if (paarY >= 1) {
                    if (yp + s[1] > prj.GesMat[1])
                        k.Gesperrt = 2;
                    else
                        n.NutzEnde[1] = std::max(n.NutzEnde[1], Int32Begrenzt(yp + s[1]));
                }
            } else {
                x += schrittPaar;
            }
        }
        y += schrittY;
    }

    // Both locked and off-sheet copies are left out of the milled count.
    AnzNutzProduz = static_cast<int32_t>(
        std::count_if(ClsNutzen.begin(), ClsNutzen.end(), [](const auto &k) { return k->Gesperrt == 0; }));
    ReihenfolgeErmitteln();
}

std::vector<int32_t> ClassNutzenBogen::ReihenfolgeIndizes() const
{
    std::vector<int32_t> ind;
    const int32_t spalten = NutzEinteil.AnzColRow[0];
    const int32_t reihen = NutzEinteil.AnzColRow[1];
    // No counts or a pattern outside 0..3: an empty list, so no copy gets a number.
    if (spalten < 1 || reihen < 1 || NutzReihenfolge < ReihenfReihenSchlange || NutzReihenfolge > ReihenfSpalten)
        return ind;
    const bool nachReihen = NutzReihenfolge == ReihenfReihenSchlange || NutzReihenfolge == ReihenfReihen;
    const bool schlange = NutzReihenfolge == ReihenfReihenSchlange || NutzReihenfolge == ReihenfSpaltenSchlange;
    const int32_t aussen = nachReihen ? reihen : spalten;
    const int32_t innen = nachReihen ? spalten : reihen;
    for (int32_t a = 0; a < aussen; ++a)
        for (int32_t i = 0; i < innen; ++i) {
            // A snake reverses every odd outer line: 3 columns and 2 rows by rows snake give 0, 1,
            // 2, 5, 4, 3; by plain columns 0, 3, 1, 4, 2, 5.
            const int32_t b = schlange && a % 2 == 1 ? innen - 1 - i : i;
            ind.push_back(nachReihen ? a * spalten + b : b * spalten + a);
        }
    return ind;
}

void ClassNutzenBogen::ReihenfolgeSetzen(int32_t index, int32_t &zahl)
{
    if (!AktPrj || index < 0 || static_cast<size_t>(index) >= ClsNutzen.size())
        return;
    const auto &k = ClsNutzen[static_cast<size_t>(index)];
    // Locked copies are skipped without using up a number, so numbers run 1, 2, 3 without gaps.
    if (k->Gesperrt != 0)
        return;
    ++zahl;
    k->Nr = zahl;
    AktPrj->ClsNutz.push_back(k);
}

void ClassNutzenBogen::ReihenfolgeErmitteln()
{
    if (!AktPrj)
        return;
    // Cleared first, so the list holds each free copy once.
    AktPrj->ClsNutz.clear();
    int32_t zahl = 0;
    for (int32_t i : ReihenfolgeIndizes())
        ReihenfolgeSetzen(i, zahl);
}

void ClassNutzenBogen::DictErstellen(Dict &d) const
{
    const NutzEinteilStruct &n = NutzEinteil;
    d.Set("Nutz_Anf", "---");
    d.Set("N_EDr", n.EckeDrehen);
    d.Set("N_POX", n.PaarOfs[0]);
    d.Set("N_POY", n.PaarOfs[1]);
    d.Set("N_PGd", n.PaarGedreht);
    d.Set("N_ROX", n.NutzAbstand[0]);
    d.Set("N_ROY", n.NutzAbstand[1]);
    d.Set("N_CRX", n.AnzColRow[0]);
    d.Set("N_CRY", n.AnzColRow[1]);
    d.Set("N_RFo", NutzReihenfolge);
    d.Set("N_Spe", GesperrteText(ClsNutzen));
    d.Set("Nutz_End", "---");
}

void ClassNutzenBogen::DictAuslesen(const Dict &d)
{
    const int32_t gx = AktPrj ? AktPrj->GroesseX() : 0;
    const int32_t gy = AktPrj ? AktPrj->GroesseY() : 0;
    NutzEinteilStruct &n = NutzEinteil;
    // Stored values are brought into their ranges: a damaged block must not turn
    // the copies off the table's range or make the grid huge.
    n.EckeDrehen = (d.Int("N_EDr", 0) % 4 + 4) % 4;
    // Missing keys give the reset values of Loeschen: steps of the copy size, no lift.
    n.PaarOfs = {d.Int("N_POX", gx), d.Int("N_POY", 0)};
    n.PaarGedreht = d.Int("N_PGd", 0) != 0 ? 1 : 0;
    n.NutzAbstand = {d.Int("N_ROX", gx), d.Int("N_ROY", gy)};
    int32_t spalten = d.Int("N_CRX", 1);
    int32_t reihen = d.Int("N_CRY", 1);
    AnzahlenBegrenzen(spalten, reihen);
    n.AnzColRow = {spalten, reihen};
    // Not clamped; a value outside 0..3 numbers no copy.
    NutzReihenfolge = d.Int("N_RFo", 0);

    GitterBauen(ClsNutzen, spalten, reihen);
    // Matching counts make the next Auslegen keep this grid and its locks.
    LetztAnzSpalten = spalten;
    LetztAnzReihen = reihen;
    for (const QString &teil : d.Value("N_Spe").split(u';', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int i = teil.trimmed().toInt(&ok);
        // Non-numeric pieces and indexes outside the grid are ignored.
        if (ok && i >= 0 && static_cast<size_t>(i) < ClsNutzen.size())
            ClsNutzen[static_cast<size_t>(i)]->Gesperrt = 1;
    }
}

void ClassNutzenBogen::Loeschen()
{
    const int32_t gx = AktPrj ? AktPrj->GroesseX() : 0;
    const int32_t gy = AktPrj ? AktPrj->GroesseY() : 0;
    NutzEinteilStruct &n = NutzEinteil;
    n.PaarOfs = {gx, 0};
    n.NutzAbstand = {gx, gy};
    n.AnzColRow = {1, 1};
    n.EckeDrehen = 0;
    n.PaarGedreht = 0;
    // The grid is left as it is; the next layout rebuilds it when the counts differ.
    n.NutzGroesse = {gx, gy};
    if (AktPrj) {
        AktPrj->EckePos = {0, 0};
        AktPrj->GesMat = {gx, gy};
    }
}

void ClassNutzenBogen::Init()
{
    CAktNutzen = ClsNutzen.empty() ? nullptr : ClsNutzen.front();
    // Any special function drops rotation and pairs here, while Auslegen forces it only for a
    // neck.
    if (AktPrj && AktPrj->HatSpezFkt >= 1) {
        NutzEinteil.EckeDrehen = 0;
        NutzEinteil.PaarGedreht = 0;
    }
}

void NutzenDatenAnzeigen()
{
    if (!AktPrj)
        return;
    NutzBogen.Auslegen();
    // The page values are computed even when no panel is installed.
    UiRuf(NutzPanels.Anzeigen, NutzEinteilWerteBerechnen());
    AktPrj->TesteProjekt();
}

void NutzenLoeschen()
{
    NutzBogen.Loeschen();
}

bool EinfacherNutzen()
{
    // Reflects the counts of the last layout or of the block last read.
    return NutzEinteil.AnzColRow[0] == 1 && NutzEinteil.AnzColRow[1] == 1;
}

void NutzenAnbinden()
{
    PrjPanels.NutzenLoeschen = NutzenLoeschen;
    PrjPanels.NutzenDictErstellen = [] { NutzBogen.DictErstellen(DictPrj); };
    PrjPanels.NutzenDictAuslesen = [] { NutzBogen.DictAuslesen(DictPrj); };
    PrjPanels.NutzenDatenAnzeigen = NutzenDatenAnzeigen;
    PrjPanels.NutzenPfeilHoriz = ZeichnePfeilHoriz;
    PrjPanels.NutzenPfeilVert = ZeichnePfeilVert;
}

void ZeichnePfeilVert(Grafik &g, int32_t x, int32_t y)
{
    // Shaft of 10 pixels, bars at 5 pixels either side of the point and arrow tips at 9.
    g.DrawLine(x, y - 5, x, y + 5);
    g.DrawLine(x - 4, y - 5, x + 4, y - 5);
    g.DrawLine(x - 4, y - 5, x, y - 9);
    g.DrawLine(x + 4, y - 5, x, y - 9);
    g.DrawLine(x - 4, y + 5, x + 4, y + 5);
    g.DrawLine(x - 4, y + 5, x, y + 9);
    g.DrawLine(x + 4, y + 5, x, y + 9);
}

void ZeichnePfeilHoriz(Grafik &g, int32_t x, int32_t y)
{
    g.DrawLine(x - 5, y, x + 5, y);
    g.DrawLine(x - 5, y + 4, x - 5, y - 4);
    g.DrawLine(x - 5, y + 4, x - 9, y);
    g.DrawLine(x - 5, y - 4, x - 9, y);
    g.DrawLine(x + 5, y + 4, x + 5, y - 4);
    g.DrawLine(x + 5, y + 4, x + 9, y);
    g.DrawLine(x + 5, y - 4, x + 9, y);
}

NutzEinteilWerte NutzEinteilWerteBerechnen()
{
    NutzEinteilWerte w;
    const NutzEinteilStruct &n = NutzEinteil;
    for (size_t i = 0; i < 2; ++i) {
        w.AnzColRow[i] = QString::number(n.AnzColRow[i]);
        if (AktPrj) {
            w.GesMat[i] = MmText2(AktPrj->GesMat[i]);
            w.Rand[i] = MmText2(AktPrj->EckePos[i]);
            // Margin left over is the sheet less the copies' far edge, taken in 64 bits and
            // clamped to Int32.
            w.RestRand[i] = MmText2(Int32Begrenzt(static_cast<int64_t>(AktPrj->GesMat[i]) - n.NutzEnde[i]));
        }
        w.AbstandEnabled[i] = n.AnzColRow[i] >= 2;
        // A step means nothing with fewer than two copies on the axis, so the field shows "---"
        // and is disabled.
        w.Abstand[i] = w.AbstandEnabled[i] ? MmText2(NutzAbstandAnzeige(static_cast<int32_t>(i))) : "---";
    }
    w.AnzProduz = QString::number(NutzBogen.AnzNutzProduz);
    // Quarter turns 0..3 become "0°" .. "270°".
    w.EckeDrehen = QString::number(static_cast<int64_t>(n.EckeDrehen) * 90) + QStringLiteral("°");
    w.GitHals = AktPrj && AktPrj->HatSpezFkt == 3;
    return w;
}
