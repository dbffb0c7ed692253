// The fret-scale generator's state, its set-up of a project, and the two slot
// lists: the fret scale and the even grid.

#include "panels/generators/ClassMensur.h"

#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Warten.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "machine/MaschUI.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzEinteil.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "storage/MaschDateien.h"

#include <algorithm>
#include <cmath>

namespace {

// A position parameter without a value counts as no entry.
int64_t Laenge(int32_t v)
{
    // KeinWert becomes 0, so a missing margin or offset adds nothing to a position.
    return v == KeinWert ? 0 : v;
}

bool InInt32(int64_t v)
{
    return v >= INT32_MIN && v <= INT32_MAX;
}

void Abgeben()
{
    UiRuf(WartenThreadsPoll);
}

// Texts are cut to the list's column widths; the position is narrowed without a check, so callers
// pass an Int32 value or 0. Depth is -1 unless given.
StrucMensur Schlitz(int64_t pos, const QString &nr = {}, const QString &rest = {}, const QString &bez = {},
                    int32_t tiefe = -1)
{
    StrucMensur s;
    s.Nr = nr.left(MensNrBreite);
    s.Pos = static_cast<int32_t>(pos);
    s.Bez = bez.left(MensTextBreite);
    s.Tiefe = tiefe;
    s.RestMensur = rest.left(MensTextBreite);
    return s;
}

int32_t Radius(const std::shared_ptr<ClassWkz> &w)
{
    return w ? w->Radius : 0;
}

} // namespace

ClassMensur::ClassMensur() : CPMen(std::make_shared<ClassPfad>())
{
    // The generator starts with its own path and tool 0.
    CWkz = WkzAusListe(0);
}

void ClassMensur::WkzNr(int32_t nr)
{
    if (!WkzAusListe(nr))
        nr = 0;
    mWkzNr = nr;
    CWkz = WkzAusListe(nr);
}

void ClassMensur::WkzNrSetzen(int32_t nr)
{
    WkzNr(nr);
    // The generator's path and the project's fret group take the chosen tool.
    if (CPMen)
        CPMen->WkzNr(mWkzNr);
    if (AktPrj && AktPrj->CGrpMens)
        AktPrj->CGrpMens->WkzNr = mWkzNr;
}

void ClassMensur::Init(int32_t art)
{
    // Needs a project with at least one group. When tool 0 is not of type 5, the first type-5 tool
    // from 1 on is taken, bounded by both AnzWkz and the list size; with none, tool 0 stays.
    if (!AktPrj || AktPrj->ClsGrp.empty())
        return;
    WkzNr(0);
    if (!CWkz || CWkz->WkzTyp() != 5) {
        for (int32_t i = 1; i <= AnzWkz() && i < static_cast<int32_t>(WkzListe.size()); ++i) {
            const auto &w = WkzListe[static_cast<size_t>(i)];
            if (w && w->WkzTyp() == 5) {
                WkzNr(i);
                break;
            }
            Abgeben();
        }
    }
    // The first group becomes the special group, every path is removed and one new path made
    // current, before the lists are computed.
    AktPrj->CGrpMens = AktPrj->ClsGrp.front();
    AktPrj->CGrpMens->IstSpezFkt = art;
    AktPrj->CGrpMens->WkzNr = mWkzNr;
    AktPrj->HatSpezFkt = art;
    AktPrj->ClsPfad.clear();
    CPMen = AktPrj->AddPfad();
    CPMen->IstSpezFkt = art;
    CPMen->GrpNr = AktPrj->CGrpMens->GrpNr;
    CPMen->WkzNr(mWkzNr);
    AktPfad = CPMen;
    DatenAnzeigen();
    AktPrj->WkzBereichErmitteln();
}

void ClassMensur::DatenAnzeigen()
{
    Werte = {};
    Werte.WkzCaption = (CWkz ? CWkz->Name() : QString()) + " ";
    // The tool is fetched again and its presets for rapid depth, XY finish and flush are zeroed.
    CWkz = WkzAusListe(mWkzNr);
    if (CWkz) {
        CWkz->VorgEilTiefe = 0;
        CWkz->VorgSchlichtXY = 0;
        CWkz->VorgBuendig = 0;
    }
    const int32_t art = AktPrj ? AktPrj->HatSpezFkt : 0;
    if (AktPrj) {
        // With a single row in NutzEinteil the material along index 1 follows the project size.
        if (NutzEinteil.AnzColRow[1] == 1)
            AktPrj->GesMat[1] = AktPrj->PrjGroesse(1);
        if (art == 1 || art == 2) {
            // The special path and group cut with the generator's tool, whatever
            // a file or an older project gave them.
            PfadSuchen();
            if (CPMen && std::find(AktPrj->ClsPfad.begin(), AktPrj->ClsPfad.end(), CPMen) != AktPrj->ClsPfad.end())
                CPMen->WkzNr(mWkzNr);
            if (AktPrj->CGrpMens)
                AktPrj->CGrpMens->WkzNr = mWkzNr;
        }
    }
    // Type 1 is the fret scale, shown on page 0; type 2 is the grid, on page 1. Any other type
    // makes no list, but the paths are still computed.
    if (art == 1) {
        BerechneMensur();
        Werte.Seite = 0;
    } else if (art == 2) {
        BerechneRaster();
        Werte.Seite = 1;
    }
    BerechnePfade();

    Werte.Versatz = MmText2(Versatz);
    Werte.Mensur = MmText2(Mensur);
    Werte.AnzBuende = QString::number(AnzBuende);
    Werte.ZusatzPos = ZusatzPos >= 1 ? MmText2(ZusatzPos) : QString();
    Werte.AufLaenge = MmText2(AufLaenge);
    Werte.TrennTiefe = MmText2(TrennTiefe);
    Werte.Offset = Offset != 0;
    Werte.Ausraeumen = Ausraeumen != 0;
    Werte.AnfGanzDurch = AnfGanzDurch != 0;
    Werte.Raster = MmText2(Raster);
    Werte.RasterLaenge = MmText2(RasterLaenge);
    Werte.RandLinks = MmText2(RandLinks);
    Werte.RandUntOb = MmText2(RandUntenOben);
    // The board view is filled only when the menu callback exists and reports index 8.
    Werte.Brett = MaschUI.IndexButMenu && MaschUI.IndexButMenu() == 8;
    if (Werte.Brett)
        AnzeigenImCont();
    UiRuf(Anzeigen, Werte);
}

void ClassMensur::KeineListe(bool zuViele)
{
    MensPos.clear();
    // The message appears once; each later failure stays silent until a successful or empty
    // calculation resets mGemeldet.
    if (!mGemeldet) {
        if (zuViele)
            MeldungAnzeigen(SprachText("Mehr als 5000 Schlitze:", "More than 5000 slots:") + ChrCR +
                            SprachText("keine Schlitzliste !", "no slot list !"));
        else
            MeldungAnzeigen(SprachText(QString::fromUtf8("Schlitzposition außerhalb des Zahlenbereichs:"),
                                       "Slot position out of range:") +
                            ChrCR + SprachText("keine Schlitzliste !", "no slot list !"));
    }
    mGemeldet = true;
}

void ClassMensur::BerechneMensur()
{
    MensPos.clear();
    Werte.ListeNeu = true;
    Werte.Spalte3 = "Mensur";
    const int32_t r = Radius(CWkz);
    auto ende = [&] {
        // GesLaenge is the last entry's position plus the radius (the greatest after sorting), or
        // just the radius when the list is empty; the project's X size only grows.
        const int64_t ges = (MensPos.empty() ? 0 : int64_t{MensPos.back().Pos}) + r;
        GesLaenge = Int32Begrenzt(ges);
        if (AktPrj)
            AktPrj->GroesseSetzen(std::max(AktPrj->GroesseX(), GesLaenge), AktPrj->GroesseY());
    };
    // Without a scale length or frets there is no list, and the reset lets the next failure report
    // again.
    if (Mensur < 1 || AnzBuende < 1) {
        mGemeldet = false;
        ende();
        return;
    }
    const bool versatz = Versatz >= 1;
    const int64_t rand = Laenge(RandLinks);
    const int64_t vers = Laenge(Versatz);

    // The number of entries before anything is made.
    int64_t anzahl = int64_t{versatz ? 2 : 1} + AnzBuende + (ZusatzPos >= 1) + (AufLaenge >= 1);
    if (anzahl > MensMaxSchlitze) {
        KeineListe(true);
        ende();
        return;
    }

    std::vector<int64_t> pos;
    MensPos.reserve(static_cast<size_t>(anzahl));
    auto anhaengen = [&](int64_t p, const QString &nr, const QString &rest, const QString &bez, int32_t tiefe) {
        pos.push_back(p);
        // The real position is kept in pos for the range check below; out-of-range entries hold 0
        // in the list meanwhile.
        MensPos.push_back(Schlitz(InInt32(p) ? p : 0, nr, rest, bez, tiefe));
    };
    int32_t rest = Mensur;
    int32_t o = 0;
    if (versatz) {
        anhaengen(rand, "1", MmText2(Int32Begrenzt(int64_t{Mensur} + vers)), {}, -1);
        anhaengen(rand + vers, "2", MmText2(Mensur), {}, -1);
        o = 1;
    } else {
        anhaengen(rand, "1", MmText2(Mensur), {}, -1);
    }
    for (int32_t i = o + 1; i <= o + AnzBuende; ++i) {
        // Each fret's remaining length is the previous one divided by MensHalbton and rounded, so
        // rounding carries from fret to fret. The slot lies where that remainder leaves the scale,
        // plus offset and margin, and 0.3 mm more with Offset. With an offset the first fret is
        // numbered 3.
        rest = RundeInt32(rest / MensHalbton);
        int64_t p = int64_t{Mensur} - rest + vers + rand;
        if (Offset != 0)
            p += 300;
        anhaengen(p, QString::number(i + 1), MmText2(rest), {}, -1);
        Abgeben();
    }
    if (Ausraeumen == 1) {
        // The gap between the first two entries exists because AnzBuende is at least 1. E.g. gap
        // 36000 and radius 1000 give n = round(36000 / 1800) = 20 slots, 36000 / 21 ≈ 1714 apart.
        const int64_t luecke = pos[1] - pos[0];
        const double n = r > 0 ? std::round(luecke / (r * 1.8)) : 0;
        if (n + static_cast<double>(anzahl) > MensMaxSchlitze) {
            KeineListe(true);
            ende();
            return;
        }
        if (n >= 1) {
            const float schritt = static_cast<float>(luecke / (n + 1));
            const QString bez = SprachText(QString::fromUtf8("Räumen"), "Clear out");
            for (int32_t k = 1; k <= static_cast<int32_t>(n); ++k)
                anhaengen(static_cast<int64_t>(pos[0] + k * static_cast<double>(schritt)), {}, {}, bez, -1);
        }
    }
    if (ZusatzPos >= 1)
        anhaengen(int64_t{ZusatzPos} + rand, {}, {}, SprachText("Zusatzpos.", "Addit. pos."), -1);
    if (AufLaenge >= 1)
        anhaengen(int64_t{AufLaenge} + rand, {}, {}, SprachText("Trennen", "Cut"), TrennTiefe);

    const int64_t letzte = *std::max_element(pos.begin(), pos.end());
    // Every position, and the last plus the radius, must fit in Int32, or the list is dropped.
    if (!std::all_of(pos.begin(), pos.end(), InInt32) || !InInt32(letzte + r)) {
        KeineListe(false);
        ende();
        return;
    }
    mGemeldet = false;
    // Equal positions keep the order in which they were made.
    std::stable_sort(MensPos.begin(), MensPos.end(),
                     [](const StrucMensur &a, const StrucMensur &b) { return a.Pos < b.Pos; });
    if (AnfGanzDurch == 1) {
        // After sorting, the lowest position becomes a cut at the parting depth.
        MensPos.front().Bez = SprachText("Trennen", "Cut");
        MensPos.front().Tiefe = TrennTiefe;
    }
    for (const StrucMensur &s : MensPos)
        Werte.Zeilen.push_back({s.Nr, MmText2(s.Pos), s.RestMensur, s.Bez});
    ende();
}

void ClassMensur::BerechneRaster()
{
    MensPos.clear();
    Werte.ListeNeu = true;
    Werte.Spalte3 = " ";
    const int32_t r = Radius(CWkz);
    const int64_t rand = Laenge(RandLinks);
    const int64_t laenge = Laenge(RasterLaenge);
    const int64_t raster = Laenge(Raster);

    std::vector<int64_t> pos;
    bool zuViele = false;
    if (laenge != 0 && raster != 0) {
        // With n = floor(length / spacing) the length is split into n equal steps, giving n + 1
        // entries, e.g. length 100000 and spacing 30000 give n 3 and steps of about 33333. Only a
        // length gives start and end; only a spacing gives the start alone.
        const double n = std::floor(static_cast<double>(laenge) / static_cast<double>(raster));
        zuViele = n + 1 > MensMaxSchlitze;
        if (!zuViele) {
            const float schritt = static_cast<float>(laenge / n);
            pos.push_back(rand);
            for (int32_t m = 1; m < n; ++m) {
                pos.push_back(static_cast<int64_t>(m * static_cast<double>(schritt) + static_cast<double>(rand)));
                Abgeben();
            }
            pos.push_back(rand + laenge);
        }
    } else if (laenge != 0) {
        pos = {rand, rand + laenge};
    } else if (raster != 0) {
        pos = {rand};
    }
    const int64_t ges = rand + laenge + r;
    if (zuViele) {
        // On too many, pos was never filled; on a position out of range pos is emptied, so no list
        // is shown in either case.
        KeineListe(true);
    } else if (!std::all_of(pos.begin(), pos.end(), InInt32) || !InInt32(ges)) {
        pos.clear();
        KeineListe(false);
    } else {
        mGemeldet = false;
    }
    // An end out of range leaves GesLaenge at the radius alone.
    GesLaenge = InInt32(ges) ? static_cast<int32_t>(ges) : r;
    for (size_t k = 0; k < pos.size(); ++k) {
        MensPos.push_back(Schlitz(pos[k]));
        Werte.Zeilen.push_back({QString::number(k + 1), MmText2(MensPos.back().Pos), QString(), QString()});
        Abgeben();
    }
    // Every entry is listed and counted, also where the length is shorter
    // than the spacing or the two have opposite signs.
    Werte.AnzSchlitze = QString::number(MensPos.size());
}

bool ClassMensur::ZeileGelb(int32_t zeile) const
{
    const int32_t letzte = static_cast<int32_t>(MensPos.size()) - 1;
    if (zeile < 0 || zeile > letzte)
        return false;
    const StrucMensur &s = MensPos[static_cast<size_t>(zeile)];
    // A row other than the first and the last is marked when it cuts at the parting depth; any row
    // whose position lies beyond the machine's travel on axis 0 is marked too.
    bool gelb = zeile != 0 && s.Tiefe == TrennTiefe && zeile != letzte;
    if (AktMasch && AktMasch->VerfahrWeg(0) < s.Pos)
        gelb = true;
    return gelb;
}
