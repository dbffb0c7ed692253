/*
 * Reads an ASCII DXF file into paths of the current project. DxfLeser takes the file as pairs of
 * lines, a group code and its value. Code 0 closes the entity being read (Beenden) and opens the
 * next (Beginnen); any other code fills a field of it (Gruppe). A LINE joins an earlier path of
 * its colour whose end lies within the snap radius, found through EndenIndex. Circles and arcs are
 * broken up by DxfBogenPunkte, POLYLINE vertices collect until SEQEND, and SPLINEs go through
 * DxfSpline. At EOF the raw paths are copied into AktPrj. A read error stops at once; unsupported
 * entities are only reported as left out.
 */
#include "import/DxfImport.h"

#include "common/Arithmetik.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "import/DxfGeometrie.h"
#include "import/EndenIndex.h"
#include "import/ImportErgebnis.h"
#include "import/ImportPanels.h"
#include "import/ImportSortieren.h"
#include "import/ImportZahl.h"
#include "import/ImportZustand.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassPrj.h"
#include "storage/EinstStruct.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string_view>

namespace {

// Degrees to radians as the drawings were converted.
constexpr double GradZuBogen = 0.017453292;

// A vertex while reading. Sperre is 1 for arc vertices and 0 for all others.
struct RohVec
{
    int32_t X = 0, Y = 0;
    int32_t Sperre = 0; // AuflSperre of the vertex
};

// A path while the file is read. The chaining inserts at either end, so the
// vertices sit in a deque; the project gets its ClassPfad objects at EOF.
struct RohPfad
{
    std::deque<RohVec> V;
    int32_t Farbe = 0;
};

int32_t Dist(const RohVec &a, const RohVec &b)
{
    return Abstand(a.X, a.Y, b.X, b.Y);
}

// The file's lines, one at a time, stripped of surrounding white space.
class Zeilen
{
public:
    // Views the bytes of d without copying them, so d must outlive the Zeilen.
    explicit Zeilen(const QByteArray &d)
        : m_D(d.constData(), static_cast<size_t>(d.size()))
    {
    }
    // A line ends at "\n", "\r" or "\r\n", the last pair counted once. "A\r\nB" yields A then B,
    // while "A\n\rB" yields A, an empty line, then B. A last line without a break is still
    // returned, and a final break adds no empty line. Every byte up to the space is trimmed from
    // both ends.
    bool Naechste(std::string_view &z)
    {
        if (m_Pos >= m_D.size())
            return false;
        size_t i = m_Pos;
        while (i < m_D.size() && m_D[i] != '\n' && m_D[i] != '\r')
            ++i;
        z = m_D.substr(m_Pos, i - m_Pos);
        if (i < m_D.size() && m_D[i] == '\r' && i + 1 < m_D.size() && m_D[i + 1] == '\n')
            ++i;
        m_Pos = i + 1;
        // Nr is therefore the number of the line just returned, starting at 1.
        ++m_Nr;
        while (!z.empty() && static_cast<unsigned char>(z.front()) <= ' ')
            z.remove_prefix(1);
        while (!z.empty() && static_cast<unsigned char>(z.back()) <= ' ')
            z.remove_suffix(1);
        return true;
    }
    int64_t Nr() const { return m_Nr; }

private:
    std::string_view m_D;
    size_t m_Pos = 0;
    int64_t m_Nr = 0;
};

// Letters of a are upper-cased before comparing, so b must be given in upper case. "Line" matches
// "LINE", but nothing matches "line".
bool Gleich(std::string_view a, const char *b)
{
    const std::string_view w(b);
    if (a.size() != w.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != w[i])
            return false;
    }
    return true;
}

QString Gross(std::string_view s)
{
    return ImportZitat(s).toUpper();
}

enum class Art
{
    Keine,   // before the first entity, or one whose groups are passed over
    Linie,
    Punkt,
    Kreis,
    Bogen,
    Polylinie,
    Vertex,
    Spline,
};

// DxfImportDaten makes a fresh reader for each call, because Lesen resets none of the members.
class DxfLeser
{
public:
    ImportErgebnis Lesen(const QByteArray &daten, bool aufraeumen);

private:
    // Reading
    bool Paar(int32_t &code, std::string_view &wert);
    // Returns false, so callers can end with return Fehler(...). The line it names is the last one
    // read, which is the value line of the failing pair.
    bool Fehler(const QString &de, const QString &en);
    bool Zahl(std::string_view w, int32_t &v);
    bool Pos(std::string_view w, int32_t &v);
    bool Winkel(std::string_view w, double &v);

    // Entities
    void Beginnen(std::string_view name);
    bool Gruppe(int32_t code, std::string_view wert);
    bool Beenden();

    // Paths
    int32_t NeuerPfad(int32_t farbe);
    void Anhaengen(int32_t pfad, RohVec v);
    void AddLinie(int32_t farbe, RohVec a, RohVec e);
    bool BogenMachen(int32_t cx, int32_t cy, int32_t r, double start, double ende);
    void SplineMachen();
    void Uebertragen();

    // Points at the Zeilen local to Lesen and is valid only during that call.
    Zeilen *m_Zeilen = nullptr;
    ImportErgebnis m_E;
    std::vector<RohPfad> m_Pfade;
    int32_t m_CPfad = -1;
    // The index of path ends by colour, built in Lesen with Einst.FRa as its radius.
    std::unique_ptr<EndenIndex> m_Index;
    std::vector<int32_t> m_Geaendert; // paths whose ends the index does not know yet
    // One flag per path, parallel to m_Pfade, so a path enters m_Geaendert only once between
    // refreshes.
    std::vector<char> m_IstGeaendert;
    // Counts the vertices made so far; Lesen checks it against ImportMaxPunkte after each entity.
    int64_t m_Punkte = 0;

    // Sections: entities are read only from ENTITIES or outside any section.
    bool m_AbschnittNeu = false;
    // True outside any section and inside ENTITIES. The name following a SECTION decides it, and
    // ENDSEC sets it back to true.
    bool m_Lesen = true;

    // Reader state kept from entity to entity, as the drawings rely on it.
    int32_t m_Farbe = 0;
    // Never reset between entities: a CIRCLE without group 40 takes the radius of an earlier one,
    // and an entity without 62 takes the last colour read.
    int32_t m_Radius = 0;
    double m_Start = 0, m_Ende = 0;
    // Taken from the POLYLINE header. m_Geschlossen is bit 1 of the flags, and m_PolyModus chooses
    // which VERTEXes are taken.
    int32_t m_PolyFlags = 0, m_PolyModus = 0, m_Geschlossen = 0;
    bool m_ErsterVertex = false;
    int32_t m_ErsterX = 0, m_ErsterY = 0;
    bool m_PolyOffen = false;  // a POLYLINE waits for its SEQEND
    int32_t m_PolyPfad = -1;   // the path the open POLYLINE started
    bool m_InsertOffen = false; // the ATTRIBs and SEQEND after an INSERT belong to it

    // The entity being read.
    Art m_Art = Art::Keine;
    // The number of the line holding the entity's name, used in messages about the whole entity.
    int64_t m_EntZeile = 0;
    RohVec m_A, m_B;
    // Decides whether the current VERTEX is taken in mode 2. It is true unless the VERTEX has a
    // group 70 whose value is not 16.
    bool m_VertexAngenommen = false;
    // Set by a non-zero group 42. The vertex is still used, as a point of a straight line.
    bool m_Wulst = false;
    // The X of a SPLINE control point waiting for its group 20. A 10 with no 20 after it is
    // overwritten by the next 10.
    int32_t m_HaltX = 0;
    // Index 0 is a filler, so control points start at 1 as DxfSpline expects.
    std::vector<PosStruct> m_Kontroll;
};

bool DxfLeser::Fehler(const QString &de, const QString &en)
{
    const QString z = QString::number(m_Zeilen->Nr());
    m_E.Ok = false;
    m_E.Fehler = SprachText("Zeile " + z + ": " + de, "Line " + z + ": " + en);
    return false;
}

// If either line is missing, the file stopped before EOF. A code that is not an integer within the
// Int32 range fails, and its line, Nr() − 1, is the code line of the pair.
bool DxfLeser::Paar(int32_t &code, std::string_view &wert)
{
    std::string_view c;
    if (!m_Zeilen->Naechste(c) || !m_Zeilen->Naechste(wert)) {
        m_E = ImportErgebnis::Fehlschlag("Die Datei endet vor ihrer Endmarke EOF (Zeile "
                                             + QString::number(m_Zeilen->Nr()) + ").",
                                         "The file ends before its end marker EOF (line "
                                             + QString::number(m_Zeilen->Nr()) + ").");
        return false;
    }
    int64_t v = 0;
    if (!ImportGanzeZahl(c, v) || v < INT32_MIN || v > INT32_MAX) {
        const QString z = QString::number(m_Zeilen->Nr() - 1);
        m_E = ImportErgebnis::Fehlschlag("Zeile " + z + ": der Gruppencode „" + ImportZitat(c)
                                             + "“ ist keine ganze Zahl.",
                                         "Line " + z + ": the group code \"" + ImportZitat(c)
                                             + "\" is not a whole number.");
        return false;
    }
    code = static_cast<int32_t>(v);
    return true;
}

bool DxfLeser::Zahl(std::string_view w, int32_t &v)
{
    int64_t z = 0;
    if (!ImportGanzeZahl(w, z) || z < INT32_MIN || z > INT32_MAX)
        return Fehler("„" + ImportZitat(w) + "“ ist keine ganze Zahl.",
                      "\"" + ImportZitat(w) + "\" is not a whole number.");
    v = static_cast<int32_t>(z);
    return true;
}

// Converts millimetres to thousandths, rounded: "12.5" gives 12500. A value whose result is
// KeinWert is refused as out of range.
bool DxfLeser::Pos(std::string_view w, int32_t &v)
{
    double d = 0;
    if (!ImportReal(w, d))
        return Fehler("„" + ImportZitat(w) + "“ ist keine Zahl.", "\"" + ImportZitat(w) + "\" is not a number.");
    v = RundeInt32(d * 1000.0);
    if (v == KeinWert)
        return Fehler("„" + ImportZitat(w) + "“ liegt außerhalb des Zahlenbereichs.",
                      "\"" + ImportZitat(w) + "\" is out of range.");
    return true;
}

// The value goes through float first, so one too large for float, such as 1e39, becomes infinite
// and is refused. The float is then scaled by GradZuBogen: 90 gives about 1.5708.
bool DxfLeser::Winkel(std::string_view w, double &v)
{
    double d = 0;
    const bool ok = ImportReal(w, d);
    const float f = static_cast<float>(d);
    if (!ok || !std::isfinite(f))
        return Fehler("„" + ImportZitat(w) + "“ ist kein Winkel.", "\"" + ImportZitat(w) + "\" is not an angle.");
    v = f * GradZuBogen;
    return true;
}

// Appends an empty path of the colour, makes it m_CPfad and grows m_IstGeaendert alongside, so
// indices in both vectors match.
int32_t DxfLeser::NeuerPfad(int32_t farbe)
{
    m_Pfade.push_back({});
    m_Pfade.back().Farbe = farbe;
    m_CPfad = static_cast<int32_t>(m_Pfade.size()) - 1;
    m_IstGeaendert.push_back(0);
    return m_CPfad;
}

// Flags the path so the next LINE refreshes its ends in the index.
void DxfLeser::Anhaengen(int32_t pfad, RohVec v)
{
    ++m_Punkte;
    m_Pfade[static_cast<size_t>(pfad)].V.push_back(v);
    if (!m_IstGeaendert[static_cast<size_t>(pfad)]) {
        m_IstGeaendert[static_cast<size_t>(pfad)] = 1;
        m_Geaendert.push_back(pfad);
    }
}

// The most recently made path of the colour with two vertices or more whose
// ends come nearer than the snap radius to an end of the line takes it;
// within that path the nearest pair of ends decides, ties going to the
// earlier of: last-start, last-end, first-end, first-start.
void DxfLeser::AddLinie(int32_t farbe, RohVec a, RohVec e)
{
    // Before searching, each path changed since the last LINE gets its current ends into the
    // index, and its flag is cleared.
    for (int32_t p : m_Geaendert) {
        const RohPfad &r = m_Pfade[static_cast<size_t>(p)];
        // A path of one vertex is never a candidate.
        if (r.V.size() >= 2)
            m_Index->Setzen(p, r.Farbe, r.V.front().X, r.V.front().Y, r.V.back().X, r.V.back().Y);
        m_IstGeaendert[static_cast<size_t>(p)] = 0;
    }
    m_Geaendert.clear();

    // The distances are listed in the tie order, and the strict < keeps the earlier entry when two
    // are equal.
    auto naechste = [&](const RohPfad &p, int32_t &paar) {
        const RohVec &erster = p.V.front(), &letzter = p.V.back();
        const int32_t d[4] = {Dist(letzter, a), Dist(letzter, e), Dist(erster, e), Dist(erster, a)};
        paar = 0;
        for (int32_t k = 1; k < 4; ++k)
            if (d[k] < d[paar])
                paar = k;
        return d[paar];
    };
    // Every path the index names ends nearer than the snap radius to the line,
    // has two vertices or more and the line's colour: the most recent wins.
    int32_t best = -1;
    auto pruefen = [&](const std::vector<int32_t> &pfade) { best = std::max(best, pfade.back()); };
    // Both ends of the line are looked up, and best ends as the largest path index either search
    // gave.
    m_Index->Umgebung(farbe, a.X, a.Y, pruefen);
    m_Index->Umgebung(farbe, e.X, e.Y, pruefen);

    // No path lies near either end, so the line starts a path of its own with both ends.
    if (best < 0) {
        const int32_t p = NeuerPfad(farbe);
        Anhaengen(p, a);
        Anhaengen(p, e);
        return;
    }
    RohPfad &p = m_Pfade[static_cast<size_t>(best)];
    int32_t paar = 0;
    naechste(p, paar);
    // The line's other end is added at the path end it touches. With a path from (0,0) to
    // (10000,0) and a line from (10000,0) to (20000,0), pair 0 appends (20000,0); the shared point
    // is not added twice.
    switch (paar) {
    case 0: p.V.push_back(e); break;
    case 1: p.V.push_back(a); break;
    case 2: p.V.push_front(a); break;
    default: p.V.push_front(e); break;
    }
    ++m_Punkte;
    if (!m_IstGeaendert[static_cast<size_t>(best)]) {
        m_IstGeaendert[static_cast<size_t>(best)] = 1;
        m_Geaendert.push_back(best);
    }
}

// Arc vertices carry Sperre 1. A vertex beyond the Int32 range fails the whole import, naming the
// entity's line.
bool DxfLeser::BogenMachen(int32_t cx, int32_t cy, int32_t r, double start, double ende)
{
    std::vector<PosStruct> punkte;
    const bool ok = DxfBogenPunkte(cx, cy, r, start, ende, punkte);
    if (!ok) {
        m_E = ImportErgebnis::Fehlschlag(
            "Zeile " + QString::number(m_EntZeile) + ": ein Bogen reicht über den Zahlenbereich hinaus.",
            "Line " + QString::number(m_EntZeile) + ": an arc reaches beyond the number range.");
        return false;
    }
    const int32_t p = NeuerPfad(m_Farbe);
    for (const PosStruct &q : punkte)
        Anhaengen(p, {q.X, q.Y, 1});
    return true;
}

void DxfLeser::SplineMachen()
{
    // n counts the control points after the filler. With fewer than two the entity is only
    // reported.
    const int32_t n = static_cast<int32_t>(m_Kontroll.size()) - 1;
    if (n < 2) {
        m_E.Auslassen(SprachText("SPLINE mit weniger als zwei Kontrollpunkten",
                                 "SPLINE with fewer than two control points"));
        return;
    }
    const int32_t p = NeuerPfad(m_Farbe);
    if (n == 2) {
        // Too few points for a quadratic curve: the straight line between them.
        Anhaengen(p, {m_Kontroll[1].X, m_Kontroll[1].Y});
        Anhaengen(p, {m_Kontroll[2].X, m_Kontroll[2].Y});
        return;
    }
    // The length of the control polygon gives the sample count, one per millimetre kept within 50
    // to 1500. 200 mm gives 200 segments and 201 points; 20 mm gives 50 segments.
    int64_t laenge = 0;
    for (int32_t k = 1; k < n; ++k) {
        const PosStruct &a = m_Kontroll[static_cast<size_t>(k)];
        const PosStruct &b = m_Kontroll[static_cast<size_t>(k + 1)];
        laenge += Abstand(a.X, a.Y, b.X, b.Y);
    }
    const auto anzahl = static_cast<int32_t>(std::max(std::min(static_cast<double>(laenge) / 1000, 1500.0), 50.0));
    std::vector<PosStruct> punkte;
    DxfSpline(m_Kontroll, anzahl, punkte);
    for (const PosStruct &q : punkte)
        Anhaengen(p, {q.X, q.Y});
}

void DxfLeser::Beginnen(std::string_view name)
{
    // Reset first, so the groups of any entity not taken up below are passed over.
    m_Art = Art::Keine;
    m_EntZeile = m_Zeilen->Nr();
    // SECTION and ENDSEC are handled even while reading is off, because they are what switch it.
    if (Gleich(name, "SECTION")) {
        m_AbschnittNeu = true;
        return;
    }
    if (Gleich(name, "ENDSEC")) {
        m_Lesen = true;
        return;
    }
    if (!m_Lesen)
        return;
    const bool vertex = Gleich(name, "VERTEX"), seqend = Gleich(name, "SEQEND");
    const bool attrib = Gleich(name, "ATTRIB");
    if (m_PolyOffen && !vertex && !seqend) {
        m_PolyOffen = false; // a POLYLINE without its SEQEND stays open
    }
    // Any entity other than ATTRIB or SEQEND ends the tail of an INSERT.
    if (!attrib && !seqend)
        m_InsertOffen = false;

    if (Gleich(name, "LINE")) {
        m_Art = Art::Linie;
        m_A = {};
        m_B = {};
    } else if (Gleich(name, "POINT")) {
        m_Art = Art::Punkt;
        m_A = {};
    } else if (Gleich(name, "CIRCLE") || Gleich(name, "ARC")) {
        m_Art = Gleich(name, "ARC") ? Art::Bogen : Art::Kreis;
        m_A = {};
    } else if (Gleich(name, "POLYLINE")) {
        m_Art = Art::Polylinie;
        m_PolyFlags = 0;
    } else if (vertex) {
        // A VERTEX outside an open POLYLINE is reported, and its groups are ignored.
        if (!m_PolyOffen) {
            m_E.Auslassen(SprachText("VERTEX ohne POLYLINE", "VERTEX without POLYLINE"));
            return;
        }
        m_Art = Art::Vertex;
        m_A = {};
        m_VertexAngenommen = true;
        m_Wulst = false;
    } else if (seqend) {
        // Closes only the POLYLINE it ends, and only a path that POLYLINE began.
        if (m_PolyOffen && m_Geschlossen == 1 && m_PolyPfad >= 0)
            Anhaengen(m_PolyPfad, {m_ErsterX, m_ErsterY});
        m_PolyOffen = false;
        m_InsertOffen = false;
    } else if (Gleich(name, "SPLINE")) {
        m_Art = Art::Spline;
        // Starts the control list with its filler at index 0.
        m_Kontroll.assign(1, PosStruct{});
    } else if (Gleich(name, "INSERT")) {
        m_E.Auslassen(SprachText("INSERT (Blockeinfügung, samt Block)", "INSERT (block reference, with its block)"));
        m_InsertOffen = true;
    } else if (attrib && m_InsertOffen) {
        // part of the INSERT already reported
    } else {
        // Any other entity is reported by its name, upper-cased.
        m_E.Auslassen(Gross(name));
    }
}

bool DxfLeser::Gruppe(int32_t code, std::string_view w)
{
    // The code 2 right after SECTION names the section. Only ENTITIES keeps reading on, so HEADER
    // or BLOCKS contents are skipped until ENDSEC.
    if (code == 2 && m_AbschnittNeu) {
        m_AbschnittNeu = false;
        m_Lesen = Gleich(w, "ENTITIES");
        return true;
    }
    switch (m_Art) {
    case Art::Keine:
        return true;
    case Art::Linie:
        switch (code) {
        case 10: return Pos(w, m_A.X);
        case 20: return Pos(w, m_A.Y);
        case 11: return Pos(w, m_B.X);
        case 21: return Pos(w, m_B.Y);
        case 62: return Zahl(w, m_Farbe);
        default: return true;
        }
    case Art::Punkt:
    case Art::Vertex:
        switch (code) {
        case 10: return Pos(w, m_A.X);
        case 20: return Pos(w, m_A.Y);
        case 62: return Zahl(w, m_Farbe);
        default: break;
        }
        if (m_Art == Art::Vertex && code == 70) {
            int32_t f = 0;
            if (!Zahl(w, f))
                return false;
            // Only a flag of exactly 16 keeps the vertex in mode 2; 17, for example, drops it.
            m_VertexAngenommen = f == 16;
        } else if (m_Art == Art::Vertex && code == 42) {
            double b = 0;
            if (!ImportReal(w, b))
                return Fehler("„" + ImportZitat(w) + "“ ist keine Zahl.", "\"" + ImportZitat(w) + "\" is not a number.");
            m_Wulst = b != 0;
        }
        return true;
    case Art::Kreis:
    case Art::Bogen:
        switch (code) {
        case 10: return Pos(w, m_A.X);
        case 20: return Pos(w, m_A.Y);
        case 40: return Pos(w, m_Radius);
        case 50: return Winkel(w, m_Start);
        case 51: return Winkel(w, m_Ende);
        case 62: return Zahl(w, m_Farbe);
        default: return true;
        }
    case Art::Polylinie:
        // Only the flags matter for a POLYLINE header. Its vertices come as separate VERTEX
        // entities.
        return code == 70 ? Zahl(w, m_PolyFlags) : true;
    case Art::Spline:
        switch (code) {
        // A control point is stored only when its Y arrives, paired with the X held from group 10.
        case 10: return Pos(w, m_HaltX);
        case 20: {
            int32_t y = 0;
            if (!Pos(w, y))
                return false;
            m_Kontroll.push_back({m_HaltX, y});
            return true;
        }
        case 62: return Zahl(w, m_Farbe);
        default: return true;
        }
    }
    return true;
}

bool DxfLeser::Beenden()
{
    // Runs at every code 0 for the entity before it. A false result stops the read.
    switch (m_Art) {
    case Art::Keine:
        break;
    case Art::Linie:
        AddLinie(m_Farbe, m_A, m_B);
        break;
    case Art::Punkt:
        Anhaengen(NeuerPfad(m_Farbe), m_A);
        break;
    case Art::Kreis:
        // A CIRCLE is a full-turn arc. It also leaves m_Start at 0 and m_Ende at a full turn, and
        // a later ARC without groups 50 or 51 inherits those values.
        m_Start = 0;
        m_Ende = GanzeDrehung;
        return BogenMachen(m_A.X, m_A.Y, m_Radius, m_Start, m_Ende);
    case Art::Bogen:
        // An end at or before the start gets a full turn added, so 350° to 10° becomes 350° to
        // 370° (in radians). Equal angles give a full circle.
        if (m_Ende <= m_Start)
            m_Ende = m_Ende + GanzeDrehung;
        return BogenMachen(m_A.X, m_A.Y, m_Radius, m_Start, m_Ende);
    case Art::Polylinie:
        m_ErsterVertex = true;
        m_Geschlossen = m_PolyFlags & 1;
        // Flags of 4 or 5 give mode 2, where only vertices with group 70 equal to 16, or with no
        // group 70, are taken. Any other value gives mode 1, where each vertex is taken.
        m_PolyModus = (m_PolyFlags & ~1) == 4 ? 2 : 1;
        m_PolyOffen = true;
        // No path exists until the first vertex is taken, so a POLYLINE with none makes no path
        // and its SEQEND adds nothing.
        m_PolyPfad = -1;
        break;
    case Art::Vertex:
        if (m_Wulst)
            m_E.Auslassen(SprachText("Bögen in POLYLINE (als Gerade übernommen)",
                                     "arcs in POLYLINE (taken as straight lines)"));
        if (m_VertexAngenommen || m_PolyModus == 1) {
            if (m_ErsterVertex) {
                m_ErsterVertex = false;
                m_ErsterX = m_A.X;
                m_ErsterY = m_A.Y;
                m_PolyPfad = NeuerPfad(m_Farbe);
            }
            Anhaengen(m_PolyPfad, m_A);
        }
        break;
    case Art::Spline:
        SplineMachen();
        break;
    }
    m_Art = Art::Keine;
    return true;
}

void DxfLeser::Uebertragen()
{
    // Raw paths become project paths in the order they were made and keep their colour. CPfad is
    // left on the last one.
    for (const RohPfad &r : m_Pfade) {
        auto p = AktPrj->AddPfad();
        p->ImpFarbNr = r.Farbe;
        p->CVec.reserve(r.V.size());
        for (const RohVec &v : r.V) {
            auto c = std::make_shared<ClassVector>();
            c->X = v.X;
            c->Y = v.Y;
            c->AuflSperre = v.Sperre;
            p->CVec.push_back(std::move(c));
        }
        CPfad = p;
    }
}

ImportErgebnis DxfLeser::Lesen(const QByteArray &daten, bool aufraeumen)
{
    // Binary DXF is recognised by its header text before the general binary check.
    if (daten.startsWith("AutoCAD Binary DXF"))
        return ImportErgebnis::Fehlschlag(
            "Binäre DXF-Dateien werden nicht gelesen. Bitte die Zeichnung als ASCII-DXF speichern.",
            "Binary DXF files are not read. Please save the drawing as ASCII DXF.");
    if (IstBinaer(daten))
        return ImportErgebnis::Fehlschlag("Die Datei ist keine Textdatei.", "The file is not a text file.");
    Zeilen zeilen(daten);
    m_Zeilen = &zeilen;
    m_Index = std::make_unique<EndenIndex>(Einst.FRa);
    int32_t code = 0;
    std::string_view wert;
    // The value of a code 0 names the next entity. The entity before it is finished first, then
    // the point limit is checked, and EOF ends the loop.
    for (;;) {
        if (!Paar(code, wert))
            return m_E;
        if (code != 0) {
            if (!Gruppe(code, wert))
                return m_E;
            continue;
        }
        if (!Beenden())
            return m_E;
        if (m_Punkte > ImportMaxPunkte)
            return ImportErgebnis::ZuVielePunkte();
        if (Gleich(wert, "EOF"))
            break;
        Beginnen(wert);
    }
    Uebertragen();
    ImportAbschliessen(1, aufraeumen, m_E);
    return m_E;
}

} // namespace

// Reads DXF data already in memory, with a fresh reader for each call.
ImportErgebnis DxfImportDaten(const QByteArray &daten, bool aufraeumen)
{
    DxfLeser l;
    return l.Lesen(daten, aufraeumen);
}

// Hands the path to ImportAusDatei, with DxfImportDaten as the reader.
ImportErgebnis DxfImport(const QString &pfad)
{
    return ImportAusDatei(pfad, DxfImportDaten);
}
