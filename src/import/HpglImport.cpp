#include "import/HpglImport.h"

#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "import/ImportErgebnis.h"
#include "import/ImportPanels.h"
#include "import/ImportSortieren.h"
#include "import/ImportZahl.h"
#include "import/ImportZustand.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassWkz.h"

#include <QList>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

namespace {

// One plotter unit in thousandths of a millimetre.
constexpr double Einheit = 25.0;
// The label terminator (ETX) that ends an LB text instead of ";".
constexpr char LabelEnde = '\x03';

// Settings that change nothing the reader makes (pen, line and label styles,
// device set-up); skipping them loses no geometry, so the message leaves them
// out. Every other command not carried out (relative moves, arcs, wedges,
// rectangles, fills, labels, scaling) is named with its count.
const char *const Einstellungen[] = {"IN", "DF", "IP", "IR", "IW", "SM", "SI", "SR", "SL", "DI", "DR",
                                     "DT", "DV", "ES", "LO", "VS", "PW", "PT", "LT", "FT", "CS", "CA",
                                     "SS", "SA", "SD", "AD", "CF", "LM", "NP", "PC", "BP", "CT", "MC",
                                     "TR", "LA", "OP"};

bool IstBuchstabe(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IstMnemonik(std::string_view s)
{
    return s.size() >= 2 && IstBuchstabe(s[0]) && IstBuchstabe(s[1]);
}

bool InListe(const std::string &cmd, const auto &liste)
{
    for (const char *n : liste)
        if (cmd == n)
            return true;
    return false;
}

std::string Gross2(std::string_view s)
{
    std::string r(s.substr(0, 2));
    for (char &c : r)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

std::string_view Trimmen(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

class HpglLeser
{
public:
    ImportErgebnis Lesen(const QByteArray &daten, bool aufraeumen);

private:
    bool Stueck(std::string_view s);
    void Uebergangen(std::string_view s, const std::string &cmd, std::string_view arg);
    void Verschluckt(std::string_view arg);
    bool Zahlen(std::string_view arg, std::vector<double> &z, std::string_view &rest);
    bool Fehler(std::string_view stueck, const QString &de, const QString &en);
    bool Paare(std::string_view stueck, const std::vector<double> &z, std::vector<PosStruct> &p);
    void PfadBeginnen();
    void Punkt(int32_t x, int32_t y);
    void Kommentar(std::string_view s);

    ImportErgebnis m_E;
    int64_t m_Nr = 0; // the piece being read, counted from 1
    int32_t m_X = 0, m_Y = 0;
    bool m_Offen = false;
    int32_t m_Stift = 0;
    int64_t m_Punkte = 0;
};

bool HpglLeser::Fehler(std::string_view stueck, const QString &de, const QString &en)
{
    const QString n = QString::number(m_Nr);
    const QString z = ImportZitat(stueck);
    m_E = ImportErgebnis::Fehlschlag("Stück " + n + " („" + z + "“): " + de, "Piece " + n + " (\"" + z + "\"): " + en);
    return false;
}

// Numbers separated by commas or blanks, from the start of arg; rest is what follows them.
bool HpglLeser::Zahlen(std::string_view arg, std::vector<double> &z, std::string_view &rest)
{
    z.clear();
    size_t i = 0;
    auto trenner = [&] {
        while (i < arg.size() && (arg[i] == ',' || static_cast<unsigned char>(arg[i]) <= ' '))
            ++i;
    };
    trenner();
    while (i < arg.size()) {
        const size_t a = i;
        if (arg[i] == '+' || arg[i] == '-')
            ++i;
        while (i < arg.size() && ((arg[i] >= '0' && arg[i] <= '9') || arg[i] == '.'))
            ++i;
        if (i == a || (i == a + 1 && (arg[a] == '+' || arg[a] == '-'))) {
            i = a;
            break;
        }
        double v = 0;
        if (!ImportReal(arg.substr(a, i - a), v))
            return false;
        z.push_back(v);
        trenner();
    }
    rest = arg.substr(i);
    return true;
}

bool HpglLeser::Paare(std::string_view stueck, const std::vector<double> &z, std::vector<PosStruct> &p)
{
    p.clear();
    for (size_t k = 0; k + 1 < z.size(); k += 2) {
        const int32_t x = ZuInt32(z[k] * Einheit);
        const int32_t y = ZuInt32(z[k + 1] * Einheit);
        if (x == KeinWert || y == KeinWert)
            return Fehler(stueck, "Koordinate außerhalb des Zahlenbereichs.", "coordinate out of range.");
        p.push_back({x, y});
    }
    return true;
}

void HpglLeser::Punkt(int32_t x, int32_t y)
{
    auto v = std::make_shared<ClassVector>();
    v->X = x;
    v->Y = y;
    CPfad->CVec.push_back(std::move(v));
    ++m_Punkte;
}

void HpglLeser::PfadBeginnen()
{
    CPfad = AktPrj->AddPfad();
    m_Offen = true;
    Punkt(m_X, m_Y);
    if (m_Stift >= 0) {
        CPfad->ImpFarbNr = m_Stift;
    } else {
        CPfad->ImpFarbNr = -1;
        CPfad->WkzNr(-m_Stift);
    }
}

// "*" diameter ":" type word: the tools of the kind whose radius lies within
// 5 % of half the diameter; the first of them goes to the paths that follow.
void HpglLeser::Kommentar(std::string_view s)
{
    const QString text = QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())).mid(1).trimmed();
    const QStringList teile = text.split(u':');
    const int32_t r = TextZuTausendstel(teile[0]) / 2;
    if (r == 0 || r == KeinWert / 2)
        return;
    const QString typ = teile.size() > 1 ? teile[1] : QString();
    int32_t art = -1, ersatz = -1;
    if (typ.compare("Fiducial", Qt::CaseInsensitive) == 0 || typ.compare("Drill", Qt::CaseInsensitive) == 0) {
        art = 4;
        ersatz = 1;
    } else if (typ.compare("Isolate", Qt::CaseInsensitive) == 0) {
        art = 2;
    } else if (typ.compare("Rubout", Qt::CaseInsensitive) == 0) {
        art = 1;
    }
    for (int32_t suche : {art, ersatz}) {
        if (suche < 0)
            return;
        QString eintrag;
        for (const auto &w : WkzListe) {
            if (!w || w->WkzTyp() != suche)
                continue;
            if (0.95 * r <= w->Radius && w->Radius <= 1.05 * r) {
                if (eintrag.isEmpty()) {
                    m_Stift = -w->WkzNr;
                    eintrag = QString::number(w->WkzNr);
                } else {
                    eintrag += ";" + QString::number(w->WkzNr);
                }
            }
        }
        if (!eintrag.isEmpty()) {
            WkzTab << eintrag;
            return;
        }
    }
}

// The commands a piece not carried out runs on into, its ";" missing: the
// reader splits only at ";", so they are lost with it.
void HpglLeser::Verschluckt(std::string_view arg)
{
    // Counted here first: a run may hold millions of commands.
    std::array<int32_t, 26 * 26> anzahl{};
    std::vector<size_t> reihe;
    size_t i = 0;
    while (i < arg.size()) {
        if (!IstMnemonik(arg.substr(i))) {
            ++i;
            continue;
        }
        const std::string m = Gross2(arg.substr(i));
        const size_t k = static_cast<size_t>(m[0] - 'A') * 26 + static_cast<size_t>(m[1] - 'A');
        if (anzahl[k]++ == 0)
            reihe.push_back(k);
        i += 2;
    }
    for (const size_t k : reihe) {
        const char name[] = {static_cast<char>('A' + k / 26), static_cast<char>('A' + k % 26)};
        const QString m = QString::fromLatin1(name, 2);
        m_E.Auslassen(SprachText(m + " (ohne „;“ davor)", m + " (no \";\" before it)"), anzahl[k]);
    }
}

// A piece the reader skips: named unless it is a plain setting.
void HpglLeser::Uebergangen(std::string_view s, const std::string &cmd, std::string_view arg)
{
    if (!IstMnemonik(s)) {
        // A blank in front of the command leaves it unrecognised.
        const std::string_view t = Trimmen(s);
        if (t.size() < s.size() && IstMnemonik(t)) {
            const std::string m = Gross2(t);
            if (!InListe(m, Einstellungen)) {
                const QString q = QString::fromStdString(m);
                m_E.Auslassen(SprachText(q + " (Leerzeichen davor)", q + " (blank before it)"));
            }
        }
        return;
    }
    const QString q = QString::fromStdString(cmd);
    if (cmd == "SC")
        m_E.Auslassen(SprachText("SC (Skalierung, nicht ausgeführt)", "SC (scaling, not carried out)"));
    else if (!InListe(cmd, Einstellungen))
        m_E.Auslassen(q);
    Verschluckt(arg);
}

bool HpglLeser::Stueck(std::string_view s)
{
    for (;;) {
        if (s.empty())
            return true;
        if (s.front() == '*') {
            Kommentar(s);
            return true;
        }
        const std::string cmd = Gross2(s);
        const std::string_view arg = Trimmen(s.substr(std::min<size_t>(2, s.size())));
        if (cmd == "LB") {
            // Its text runs to the ";": letters in it are no commands.
            m_E.Auslassen("LB");
            return true;
        }
        const bool bewegung = cmd == "PA" || cmd == "PD" || cmd == "PU";
        if (!bewegung && cmd != "CI" && cmd != "SP") {
            Uebergangen(s, cmd, arg);
            return true;
        }
        std::vector<double> z;
        std::string_view rest;
        // A command may follow its numbers without a ";" ("PUSP0"); anything else is no number.
        if (!Zahlen(arg, z, rest) || (!rest.empty() && !(rest.size() >= 2 && IstBuchstabe(rest[0]) && IstBuchstabe(rest[1]))))
            return Fehler(s, "keine gültige Zahl.", "not a valid number.");
        if (bewegung) {
            std::vector<PosStruct> p;
            if (!Paare(s, z, p))
                return false;
            if (cmd == "PU")
                m_Offen = false;
            else if (cmd == "PD" && !m_Offen)
                PfadBeginnen();
            for (const PosStruct &q : p) {
                if (m_Offen)
                    Punkt(q.X, q.Y);
                m_X = q.X;
                m_Y = q.Y;
            }
        } else if (cmd == "CI") {
            if (!m_Offen)
                PfadBeginnen();
            const ClassVector &l = *CPfad->CVec.back();
            Punkt(l.X, l.Y);
            m_Offen = false;
        } else {
            const int32_t stift = z.empty() ? 0 : ZuInt32(z[0]);
            if (stift == KeinWert)
                return Fehler(s, "Stiftnummer außerhalb des Zahlenbereichs.", "pen number out of range.");
            m_Stift = std::max(stift, 0); // a negative pen would read as a tool
        }
        if (m_Punkte > ImportMaxPunkte) {
            m_E = ImportErgebnis::ZuVielePunkte();
            return false;
        }
        s = rest;
    }
}

ImportErgebnis HpglLeser::Lesen(const QByteArray &daten, bool aufraeumen)
{
    if (IstBinaer(daten))
        return ImportErgebnis::Fehlschlag("Die Datei ist keine Textdatei.", "The file is not a text file.");
    // Line ends carry no meaning: the stripped lines are joined.
    std::string text;
    text.reserve(static_cast<size_t>(daten.size()));
    for (const QByteArray &zeile : daten.split('\n')) {
        const std::string_view z = Trimmen(std::string_view(zeile.constData(), static_cast<size_t>(zeile.size())));
        text.append(z);
    }
    size_t pos = 0;
    const std::string_view t(text);
    while (pos < t.size()) {
        ++m_Nr;
        // A label runs to its terminator, ";" being part of its text.
        if (Gross2(t.substr(pos)) == "LB") {
            const size_t ende = t.find(LabelEnde, pos + 2);
            if (ende != std::string_view::npos) {
                m_E.Auslassen("LB");
                pos = ende + 1;
                if (pos < t.size() && t[pos] == ';')
                    ++pos;
                continue;
            }
        }
        size_t ende = t.find(';', pos);
        if (ende == std::string_view::npos)
            ende = t.size();
        if (!Stueck(t.substr(pos, ende - pos)))
            return m_E;
        pos = ende + 1;
    }
    ImportAbschliessen(2, aufraeumen, m_E);
    return m_E;
}

} // namespace

ImportErgebnis HpglImportDaten(const QByteArray &daten, bool aufraeumen)
{
    HpglLeser l;
    return l.Lesen(daten, aufraeumen);
}

ImportErgebnis HpglImport(const QString &pfad)
{
    return ImportAusDatei(pfad, HpglImportDaten);
}
