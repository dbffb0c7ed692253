/*
 * Parses a stream of tagged little-endian records into a list of Satz, then applies them to the
 * current project, the tool list, the saw motor and the fret-scale panel. Nu4Leser reads one
 * record per Naechster call and moves its byte position forward. NU4ImportDaten reads every record
 * before it changes anything: a cut record, an impossible length or too many vertices ends the
 * import at once. Nu4Anwenden then sends each record by tag range to a handler, and each handler
 * keeps its current path, tool or text between calls. Plain paths get their tool numbers through
 * Nu4WkzTab, and the project recomputes its derived data.
 */
#include "import/NU4Import.h"

#include "common/Sprache.h"
#include "common/Zahl.h"
#include "import/ImportErgebnis.h"
#include "import/ImportPanels.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "storage/Geaendert.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One record as read: its numbers in field order, its text or raw bytes, and
// the vertices of a path record.
struct Satz
{
    // The tag is read as a signed 16-bit value, so a stored 0xFFFF becomes -1.
    int32_t Tag = 0;
    // The byte position of the tag, named in the hints and error messages.
    qint64 Offset = 0;
    // Every numeric field in read order, each widened to int32. The appliers index it without
    // bounds checks, so the layouts in Felder set which z[k] exist.
    std::vector<int32_t> Z;
    QString Text;
    // Filled only by tag 2.
    std::vector<PosStruct> P;
};

// Texts are Latin-1; a line break becomes "~", other control characters go.
QString TextAusBytes(const char *b, qint64 n)
{
    QString t;
    for (qint64 i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        // A CR LF pair yields one "~" because the LF after a CR is skipped. A lone CR or LF yields
        // one each, so "a\n\nb" becomes "a~~b".
        if (c == '\r' || c == '\n') {
            if (!(c == '\n' && i > 0 && b[i - 1] == '\r'))
                t += u'~';
        } else if (c >= 32 && !(c >= 127 && c < 160)) {
            t += QChar(c);
        }
    }
    return t;
}

// Naechster's result: only Gut adds a record, Fremd stops reading and keeps the records already
// read, and Kaputt fails the whole import.
enum class Lesen
{
    Gut,     // the record was read
    Ende,    // 999, 0 or the end of the file between records
    Fremd,   // a tag no reader knows: reading ends, what came before is kept
    Kaputt,  // the file ends inside a record, or a field is impossible
};

class Nu4Leser
{
public:
    explicit Nu4Leser(const QByteArray &d)
        : m_D(d)
    {
    }
    Lesen Naechster(Satz &s);
    // Stays empty for a plain truncation. NU4ImportDaten then reports "cut short".
    QString Fehler;

private:
    bool Bytes(qint64 n, const char *&p);
    bool I8(std::vector<int32_t> &z);
    bool I16(std::vector<int32_t> &z, int k = 1);
    bool I32(std::vector<int32_t> &z, int k = 1);
    bool Ueberspringen(qint64 n) { const char *p; return Bytes(n, p); }
    bool Text(Satz &s);
    bool Felder(Satz &s);

    // A reference and not a copy: the byte array must outlive the reader, as NU4ImportDaten's
    // argument does.
    const QByteArray &m_D;
    qint64 m_Pos = 0;
    // Set only by Felder's default case, so Naechster can tell an unknown tag from a record that
    // was cut off.
    bool m_Fremd = false;
};

bool Nu4Leser::Bytes(qint64 n, const char *&p)
{
    // Compares against the bytes left instead of computing m_Pos + n, so a huge n cannot overflow.
    // On failure m_Pos stays where it was.
    if (n < 0 || n > m_D.size() - m_Pos)
        return false;
    // The pointer points into m_D and is valid only while the array is unchanged.
    p = m_D.constData() + m_Pos;
    m_Pos += n;
    return true;
}

bool Nu4Leser::I8(std::vector<int32_t> &z)
{
    const char *p;
    if (!Bytes(1, p))
        return false;
    // The cast through int8_t sign-extends, so the byte 0xFF gives -1.
    z.push_back(static_cast<int8_t>(p[0]));
    return true;
}

bool Nu4Leser::I16(std::vector<int32_t> &z, int k)
{
    for (int i = 0; i < k; ++i) {
        const char *p;
        if (!Bytes(2, p))
            return false;
        // Little-endian and signed: the bytes FF 7F give 32767, and 00 80 give -32768.
        const auto u = static_cast<uint16_t>(static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8);
        z.push_back(static_cast<int16_t>(u));
    }
    return true;
}

bool Nu4Leser::I32(std::vector<int32_t> &z, int k)
{
    for (int i = 0; i < k; ++i) {
        const char *p;
        if (!Bytes(4, p))
            return false;
        uint32_t u = 0;
        // Builds the value from p[3] down to p[0], so the bytes 01 00 00 00 give 1.
        for (int b = 3; b >= 0; --b)
            u = u << 8 | static_cast<uint8_t>(p[b]);
        z.push_back(static_cast<int32_t>(u));
    }
    return true;
}

bool Nu4Leser::Text(Satz &s)
{
    std::vector<int32_t> n;
    if (!I16(n))
        return false;
    const char *p = nullptr;
    // A length of zero or less gives an empty text and reads nothing more. Tag 41 rejects a
    // negative length instead.
    if (n[0] <= 0)
        return true;
    if (!Bytes(n[0], p))
        return false;
    s.Text = TextAusBytes(p, n[0]);
    return true;
}

// The fields of every tag the readers know; false when the file ends inside
// them (Fehler stays empty) or a length is impossible (Fehler says which).
bool Nu4Leser::Felder(Satz &s)
{
    auto &z = s.Z;
    const int32_t t = s.Tag;
    // Each case reads exactly its tag's layout. For example, 101 gives z[0..9] and 302 gives 6 + 5
    // + 1 = 12 entries, z[0..11].
    switch (t) {
    case -1: case 1: case 11: case 12: case 21: return I32(z, 2);
    case -2: case 300: return Text(s);
    case 10: return I32(z, 3);
    case 13: case 15: case 18: case 24: case 31: case 45: case 120: return I16(z);
    case 14: return I32(z) && I16(z);
    case 20: case 40: return I16(z, 2);
    case 22: return I8(z) && I8(z);
    case 23: return I32(z) && I16(z, 3);
    // The 160 bytes are skipped, so Z stays empty.
    case 30: return Ueberspringen(160);
    case 41: {
        if (!I16(z))
            return false;
        if (z[0] < 0) {
            Fehler = SprachText("negative Länge " + QString::number(z[0]), "negative length " + QString::number(z[0]));
            return false;
        }
        return Ueberspringen(z[0]);
    }
    case 42: case 43: return I32(z);
    case 44: {
        const char *p;
        // One int32, then 8 skipped bytes, then 8 bytes of text.
        if (!I32(z) || !Ueberspringen(8) || !Bytes(8, p))
            return false;
        s.Text = TextAusBytes(p, 8);
        return true;
    }
    // Paths
    case 2: {
        if (!I32(z, 3))
            return false;
        // z[1] and z[2] bound the vertex range. For example, z[1] = 0 and z[2] = 3 give 4
        // vertices, which are 8 int32 values or 32 bytes.
        const qint64 anzahl = static_cast<qint64>(z[2]) - z[1] + 1;
        // An empty range is accepted here. The applier later drops the path with a notice.
        if (anzahl <= 0)
            return true;
        // The count is checked against the bytes left before the reserve, so a corrupt count fails
        // as "cut short" and does not allocate huge memory.
        if (anzahl > (m_D.size() - m_Pos) / 8)
            return false;
        std::vector<int32_t> xy;
        xy.reserve(static_cast<size_t>(anzahl) * 2);
        if (!I32(xy, static_cast<int>(anzahl * 2)))
            return false;
        // The no-value marker is no coordinate; every later step would take it for one.
        if (std::find(xy.begin(), xy.end(), KeinWert) != xy.end()) {
            Fehler = SprachText("Punkt ohne Wert", "vertex without a value");
            return false;
        }
        for (qint64 i = 0; i < anzahl; ++i)
            s.P.push_back({xy[static_cast<size_t>(2 * i)], xy[static_cast<size_t>(2 * i + 1)]});
        return true;
    }
    case 3: case 16: case 17: return I16(z);
    case 5: return I32(z) && I16(z) && I8(z);
    case 6: case 19: return I16(z, 2);
    case 8: return I16(z, 2) && I32(z);
    case 9: {
        if (!I16(z))
            return false;
        // z[0] holds the count minus one. With z[0] = 2, three int16 indices follow and Z ends
        // with 4 entries, which is why Pfad loops from index 1.
        const qint64 anzahl = static_cast<qint64>(z[0]) + 1;
        if (anzahl <= 0)
            return true;
        if (anzahl > (m_D.size() - m_Pos) / 2)
            return false;
        return I16(z, static_cast<int>(anzahl));
    }
    // Tools
    case 101: return I16(z, 10);
    case 102: return I32(z);
    case 103: case 104: case 105: return I16(z);
    // Guitar neck: read and dropped
    case 200: return I16(z);
    case 201: return Ueberspringen(30);
    case 202: case 204: return I32(z, 2);
    case 203: case 205: return I32(z);
    // Texts
    case 301: {
        if (!I16(z))
            return false;
        const char *p = nullptr;
        if (z[0] <= 0)
            return true;
        if (!Bytes(z[0], p))
            return false;
        s.Text = TextAusBytes(p, z[0]);
        return true;
    }
    case 302: return I32(z, 6) && I16(z, 5) && I32(z);
    case 303: return I32(z);
    case 304: return I16(z);
    case 305: return I32(z) && I16(z, 2);
    // CNC data: read and dropped
    case 350: return I32(z, 2);
    case 351: {
        if (!I32(z, 3))
            return false;
        const qint64 anzahl = static_cast<qint64>(z[2]) - z[1] + 1;
        // Each entry takes 14 bytes. The count is checked against the bytes left before the skip.
        return anzahl <= 0 || (anzahl <= (m_D.size() - m_Pos) / 14 && Ueberspringen(anzahl * 14));
    }
    case 352: return I16(z, 2);
    case 360: return I32(z);
    case 361: return I16(z);
    // Fret scale
    case 400: return I16(z);
    case 401: return I32(z, 3) && I16(z) && I32(z, 4);
    case 403: return I32(z);
    case 404: return I32(z, 4);
    default:
        // Returns false with Fehler empty, and Naechster turns this into Fremd.
        m_Fremd = true;
        return false;
    }
}

Lesen Nu4Leser::Naechster(Satz &s)
{
    // Cleared on every call, so no field of the previous record carries over.
    s = Satz{};
    s.Offset = m_Pos;
    // The file may end only on a record boundary. A single stray byte fails in I16 as Kaputt.
    if (m_Pos == m_D.size())
        return Lesen::Ende;
    std::vector<int32_t> tag;
    if (!I16(tag))
        return Lesen::Kaputt;
    s.Tag = tag[0];
    // 999 and 0 end the stream, and the bytes after them are never looked at.
    if (s.Tag == 999 || s.Tag == 0)
        return Lesen::Ende;
    // Tag 990 has no fields. It comes back as Gut with an empty Z, and Anwenden matches no range
    // for it.
    if (s.Tag == 990)
        return Lesen::Gut;
    m_Fremd = false;
    if (Felder(s))
        return Lesen::Gut;
    return m_Fremd ? Lesen::Fremd : Lesen::Kaputt;
}

// Applies the records in file order; the current path, tool and text start
// empty for every import, so records before their header are dropped.
class Nu4Anwenden
{
public:
    explicit Nu4Anwenden(ImportErgebnis &e)
        : m_E(e)
    {
    }
    void Anwenden(const Satz &s);

private:
    void Projekt(const Satz &s);
    void Pfad(const Satz &s);
    void Wkz(const Satz &s);
    void Text(const Satz &s);
    void Mensur(const Satz &s);

    ImportErgebnis &m_E;
    // The current path, tool and text: each header record replaces its own, and the follow-up
    // records write into it.
    std::shared_ptr<ClassPfad> m_Pfad;
    // Points into WkzListe, which owns the tool.
    ClassWkz *m_Wkz = nullptr;
    std::shared_ptr<ClassText> m_Text;
};

void Nu4Anwenden::Projekt(const Satz &s)
{
    // The project is taken without a null check.
    ClassPrj &prj = *AktPrj;
    const auto &z = s.Z;
    switch (s.Tag) {
    case -2: prj.Beschreibung = s.Text; break;
    case 10:
        prj.GroesseX(z[0]);
        prj.GroesseY(z[1]);
        prj.GroesseZ = z[2];
        break;
    case 11: prj.MatPos = {z[0], z[1]}; break;
    case 12: prj.NullpunktPos({z[0], z[1]}); break;
    case 13:
        // The old types 1..9 are the grid positions 0..8, 0 the free zero point.
        if (z[0] >= 0 && z[0] <= 9)
            prj.NullpunktTyp = z[0] == 0 ? 9 : z[0] - 1;
        break;
    case 14:
        prj.PerforTiefe = z[0];
        // Three width classes: 50 or less gives 0, 51..79 gives 1 and 80 or more gives 2. For
        // example, 60 gives 1.
        prj.PerforBreite = z[1] <= 50 ? 0 : z[1] < 80 ? 1 : 2;
        break;
    case 44: prj.DatumErstellt = s.Text; break;
    default: break;
    }
}

void Nu4Anwenden::Pfad(const Satz &s)
{
    const auto &z = s.Z;
    if (s.Tag == 2) {
        // Cleared first, so that after an empty path the following path records have no path to
        // change until the next tag 2.
        m_Pfad.reset();
        if (s.P.empty()) {
            m_E.Auslassen(SprachText("Pfad ohne Punkte", "path without points"));
            return;
        }
        m_Pfad = AktPrj->AddPfad();
        for (const PosStruct &q : s.P) {
            auto v = std::make_shared<ClassVector>();
            v->X = q.X;
            v->Y = q.Y;
            m_Pfad->CVec.push_back(std::move(v));
        }
        const ClassVector &a = *m_Pfad->CVec.front(), &e = *m_Pfad->CVec.back();
        const bool gleich = a.X == e.X && a.Y == e.Y;
        const int32_t n = m_Pfad->LastVec();
        // LastVec 0, or 1 with equal ends, makes type 2. Two or more with equal ends makes type 1,
        // and everything else makes type 0.
        m_Pfad->PfadTyp = n == 0 || (n == 1 && gleich) ? 2 : n >= 2 && gleich ? 1 : 0;
        return;
    }
    // Path records before the first valid tag 2 are dropped.
    if (!m_Pfad)
        return;
    ClassPfad &p = *m_Pfad;
    switch (s.Tag) {
    // Rounds down to a multiple of 20: 75 gives 60, and -5 gives -20 because floor(-0.25) is -1.
    case 3: p.WkzVorschubProz = static_cast<int32_t>(std::floor(z[0] / 20.0)) * 20; break;
    case 5:
        p.WkzEilTiefe = z[0];
        // Any value below 1 becomes -1.
        p.WkzAbstechen(z[1] >= 1 ? z[1] : -1);
        p.Tasche = z[2];
        break;
    case 6:
        p.WkzSchlichtXY(z[0]);
        p.WkzSchlichtZ(z[1]);
        break;
    case 8:
        p.mWkzNr = z[0]; // the file's number, translated when the import closes
        // The file's 0 and 1 are kept and 2 becomes -1. Other values leave WkzFrsPos unchanged.
        if (z[1] == 0 || z[1] == 1)
            p.WkzFrsPos = z[1];
        else if (z[1] == 2)
            p.WkzFrsPos = -1;
        p.WkzTiefe(z[2] >= 1 ? z[2] : -1);
        break;
    case 9:
        // z[0] is the count, and only indices 1..LastVec mark a vertex, so vertex 0 and indices
        // outside that range are never marked.
        for (size_t i = 1; i < z.size(); ++i)
            if (z[i] >= 1 && z[i] <= p.LastVec())
                p.CVec[static_cast<size_t>(z[i])]->Perfor = 1;
        break;
    case 17:
        // 0 gives -1, 2 gives 0 and 3 gives 1. Any other value keeps the current setting.
        if (z[0] == 0)
            p.mWkzNachBearb = -1;
        else if (z[0] == 2)
            p.mWkzNachBearb = 0;
        else if (z[0] == 3)
            p.mWkzNachBearb = 1;
        break;
    default: break;
    }
}

void Nu4Anwenden::Wkz(const Satz &s)
{
    const auto &z = s.Z;
    if (s.Tag == 103) {
        // Tag 103 sets the saw motor whether or not a tool is current.
        if (AktMasch && AktMasch->CMotSaege)
            AktMasch->CMotSaege->SaegeRicht = z[0];
        return;
    }
    if (s.Tag == 101) {
        // Cleared first, so a rejected tool swallows its follow-up records 102, 104 and 105.
        m_Wkz = nullptr;
        const int32_t f = z[0];
        // For example, f = 3 and g = 2 give 23, f = 11 and g = 2 give 21, and f = 0 stays 0.
        const int32_t nr = NU4WkzNrAendern(f, z[1]);
        if (nr < 0 || nr >= static_cast<int32_t>(WkzListe.size()) || !WkzListe[static_cast<size_t>(nr)]) {
            m_E.Auslassen(SprachText("Werkzeug mit Nummer außerhalb 0..50", "tool numbered outside 0..50"));
            return;
        }
        // Stored so the paths can be translated once every record is applied. A later 101 with the
        // same f overwrites the entry.
        Nu4WkzTab[f] = nr;
        m_Wkz = WkzListe[static_cast<size_t>(nr)].get();
        WkzGeaendert(true);
        ClassWkz &w = *m_Wkz;
        // The file's kinds 0..4 map to 1, 2, 4, 0 and 5. The file's tool 0 always gets type 0, and
        // kinds outside 0..4 keep the type.
        static const int32_t arten[] = {1, 2, 4, 0, 5};
        if (f == 0)
            w.WkzTyp(0);
        else if (z[2] >= 0 && z[2] <= 4)
            w.WkzTyp(arten[z[2]]);
        w.Radius = z[3];
        w.VorschXY = z[4] * 100;
        w.VorschZProz = 100;
        w.VorgAbstechen = z[5];
        // Integer division drops the tenths: 905 gives 90.
        w.SpitzenWinkel = z[6] / 10;
        if (AktMasch && AktMasch->CMotFrs)
            w.DrehzUpm = AktMasch->CMotFrs->GetProzUpm(z[7]);
        return;
    }
    if (!m_Wkz)
        return;
    switch (s.Tag) {
    case 102: m_Wkz->VorgTiefe = z[0]; break;
    case 104:
        m_Wkz->VorschXY = z[0] * 100;
        m_Wkz->VorschZProz = 100;
        break;
    case 105: m_Wkz->VorgNachBearb = z[0]; break;
    default: break;
    }
}

void Nu4Anwenden::Text(const Satz &s)
{
    const auto &z = s.Z;
    if (s.Tag == 300) {
        // Every tag 300 starts a new text. The records 301..305 that follow change it.
        m_Text = AktPrj->AddText();
        m_Text->Txt = s.Text;
        return;
    }
    if (!m_Text)
        return;
    ClassText &t = *m_Text;
    switch (s.Tag) {
    case 301: t.FontName(s.Text.toLower()); break;
    case 302: {
        t.Pos = {z[0], z[1]};
        const int32_t w = z[2], h = z[3];
        t.Hoehe = h;
        // The width factor is w·100/h/10, rounded and clamped to 3..15. For example, w = 50 and h
        // = 100 give 5. A height of 0 gives 3 and avoids dividing by zero.
        t.FaktBreite = h == 0 ? 3 : static_cast<int32_t>(std::clamp(std::round(w * 100.0 / h / 10), 3.0, 15.0));
        t.FaktAbstand = z[4];
        // Tenths of a degree become quarter turns 0..3. Any other angle keeps Winkel.
        switch (z[5]) {
        case 0: t.Winkel = 0; break;
        case 900: t.Winkel = 1; break;
        case 1800: t.Winkel = 2; break;
        case 2700: t.Winkel = 3; break;
        default: break;
        }
        // The Y of the hot spot is negated.
        t.HotSpot = {z[6], -z[7]};
        t.Kursiv = z[8];
        t.Fett = z[9];
        t.WkzNr(z[10]);
        AktPrj->TextGruppeNeu(t);
        // A depth of 0 becomes -1.
        t.mWkzTiefe = z[11] == 0 ? -1 : z[11];
        break;
    }
    case 305: t.WkzEilTiefe = z[0]; break;
    default: break;
    }
}

void Nu4Anwenden::Mensur(const Satz &s)
{
    const auto &z = s.Z;
    // Values go through ImportPanels and not into the project. Tag 401's z[5], its single int16
    // field, is never forwarded.
    auto wert = [&](const char *name, int32_t v) { UiRuf(ImportPanels.MensurWert, QString::fromLatin1(name), v); };
    switch (s.Tag) {
    case 400:
        // Only the types 1 and 2 start the fret scale, the same test HatInhalt uses.
        if (z[0] == 1 || z[0] == 2)
            UiRuf(ImportPanels.MensurInit, z[0]);
        break;
    case 401:
        wert("Versatz", z[0]);
        wert("Mensur", z[1]);
        wert("AnzBuende", z[2]);
        wert("Offset", z[3]);
        wert("Raster", z[4]);
        wert("RandLinks", z[6]);
        wert("RandUntenOben", z[7]);
        break;
    case 403: wert("ZusatzPos", z[0]); break;
    case 404:
        wert("Ausraeumen", z[0]);
        wert("AnfGanzDurch", z[1]);
        wert("AufLaenge", z[2]);
        wert("TrennTiefe", z[3]);
        break;
    default: break;
    }
}

void Nu4Anwenden::Anwenden(const Satz &s)
{
    const int32_t t = s.Tag;
    // The order matters: 10..15 and 18 are project tags inside the path range 1..19, so they must
    // be tested first. Tags 200..205, 350..361 and 990 match no branch and are dropped.
    if (t == -1 || t == -2 || (t >= 10 && t <= 15) || t == 18 || (t >= 20 && t <= 24) || t == 30 || t == 31
        || (t >= 40 && t <= 45) || t == 120)
        Projekt(s);
    else if (t >= 1 && t <= 19)
        Pfad(s);
    else if (t >= 100 && t <= 109)
        Wkz(s);
    else if (t >= 300 && t <= 349)
        Text(s);
    else if (t >= 400 && t <= 409)
        Mensur(s);
}

bool HatInhalt(const std::vector<Satz> &saetze)
{
    // Only a path with vertices, a text header or a fret-scale start of type 1 or 2 counts.
    // Reading tag 400 always yields its one field, so s.Z[0] exists.
    for (const Satz &s : saetze)
        if ((s.Tag == 2 && !s.P.empty()) || s.Tag == 300 || (s.Tag == 400 && (s.Z[0] == 1 || s.Z[0] == 2)))
            return true;
    return false;
}

} // namespace

int32_t NU4WkzNrAendern(int32_t f, int32_t g)
{
    // For example, f = 5 and g = 3 give 35, and f = 12 and g = 0 give 2. The file's 0 or 13 are
    // returned as they are, whatever g is.
    if (f >= 1 && f <= 10)
        return g * 10 + f;
    if (f == 11 || f == 12)
        return g * 10 + f - 10;
    return f;
}

ImportErgebnis NU4ImportDaten(const QByteArray &daten)
{
    ImportErgebnis e;
    std::vector<Satz> saetze;
    Nu4Leser leser(daten);
    // A running vertex total across all path records, checked before anything is applied.
    int64_t punkte = 0;
    for (;;) {
        Satz s;
        const Lesen r = leser.Naechster(s);
        if (r == Lesen::Ende)
            break;
        const QString tag = QString::number(s.Tag), byte = QString::number(s.Offset);
        if (r == Lesen::Fremd) {
            // An unknown tag only adds a hint, and the records before it are still applied.
            e.Hinweise << SprachText("Unbekannter Datensatz " + tag + " bei Byte " + byte
                                         + ": der Rest der Datei wurde nicht gelesen.",
                                     "Unknown record " + tag + " at byte " + byte + ": the rest of the file was not read.");
            break;
        }
        if (r == Lesen::Kaputt) {
            const QString warum = leser.Fehler.isEmpty() ? SprachText("abgeschnitten", "cut short") : leser.Fehler;
            // A tag cut short names no record.
            const bool mitTag = s.Offset + 2 <= daten.size();
            return ImportErgebnis::Fehlschlag(
                (mitTag ? "Datensatz " + tag + " bei Byte " : QString("Bei Byte ")) + byte + ": " + warum + ".",
                (mitTag ? "Record " + tag + " at byte " : QString("At byte ")) + byte + ": " + warum + ".");
        }
        punkte += static_cast<int64_t>(s.P.size());
        if (punkte > ImportMaxPunkte)
            return ImportErgebnis::ZuVielePunkte();
        saetze.push_back(std::move(s));
    }
    if (!HatInhalt(saetze))
        return ImportErgebnis::Fehlschlag("Die Datei enthält keine Pfade und keine Texte.",
                                          "The file holds no paths and no texts.");

    // The map is global and must be cleared before applying, or tool numbers from an earlier
    // import would translate this file's paths.
    Nu4WkzTab.clear();
    Nu4Anwenden anwenden(e);
    for (const Satz &s : saetze)
        anwenden.Anwenden(s);

    ClassPrj &prj = *AktPrj;
    UiRuf(PrjPanels.NutzenLoeschen);
    AktGrp = prj.ClsGrp.front();
    // LastPfad below 0 means the project has no path, and AktPfad is left alone.
    if (prj.LastPfad() >= 0) {
        AktPfad = prj.ClsPfad.front();
        for (const auto &p : prj.ClsPfad) {
            // Only plain paths carry the file's tool numbers; text and
            // generator paths already hold tools of this tool list.
            if (p->IstSpezFkt != 0)
                continue;
            const auto it = Nu4WkzTab.find(p->mWkzNr);
            // A file tool number that no tag 101 stored falls back to tool 0.
            p->WkzNr(it == Nu4WkzTab.end() ? 0 : it->second);
            // Runs after the tool is set, on each plain path.
            p->Init();
        }
    }
    prj.ImportFormat = 0;
    prj.NummerierePfade();
    prj.BerechneFraesBahnen(true);
    prj.RefreshTaschen();
    prj.WkzBereichErmitteln();
    prj.MinMaxErmitteln();
    AktGrp->GrpPos = {AktGrp->CDimKontur.MitteX(), AktGrp->CDimKontur.MitteY()};
    WkzGeaendert(true);
    return e;
}

ImportErgebnis NU4Import(const QString &pfad)
{
    // The reader ignores the bool that ImportAusDatei passes.
    return ImportAusDatei(pfad, [](const QByteArray &d, bool) { return NU4ImportDaten(d); });
}
