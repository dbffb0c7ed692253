/*
 * Simulates a controller board on a pseudo-terminal: one thread reads the program's bytes, splits
 * them into command lines and real-time codes, and answers with acknowledgements, status, position
 * and input records. Moves, homing and tool measuring are queued jobs that take simulated time;
 * delayed replies and timed events are closures run by the same loop once they fall due. With a
 * baud limit, bytes in both directions wait in per-byte timed queues, so arrival and reply times
 * follow the wire. The simulator thread and the test-side methods share one mutex guarding all
 * state, and Schreiben expects its caller to hold it.
 */
#include "support/ControllerSimulator.h"

#include <QLocale>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Formats micrometres as millimetres with up to three decimals, e.g. 12345 gives "12.345", 1500
// gives "1.5", 2000 and 0 give "2" and "0", -500 gives "-0.5".
QByteArray Mm(int32_t um)
{
    // Controller side: plain C-locale millimetres.
    QByteArray s = QByteArray::number(um / 1000.0, 'f', 3);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    return s;
}

// Reads a millimetre number back into micrometres, rounded: ".5" gives 500, "-.25" gives -250, ""
// gives 0, and anything unparsable gives 0.
int32_t MmZuUm(QByteArray t)
{
    // The program writes no digit before the point and nothing at all for 0.
    const bool minus = t.startsWith('-');
    if (minus)
        t.remove(0, 1);
    bool ok = false;
    // Prefixing "0" lets ".5" and the empty string both parse, the latter as zero.
    const double v = QLocale::c().toDouble(QString::fromLatin1("0" + t), &ok);
    if (!ok)
        return 0;
    return static_cast<int32_t>(std::lround((minus ? -v : v) * 1000.0));
}

// Decides which lines are commands at all; everything else is answered "!unknown command". Any "$"
// line of two or more characters, ">1" to ">4" with a value, "%RX" to "%RZ" and any other "%" line
// of two or more characters pass.
bool Bekannt(const QByteArray &z)
{
    if (z == "?" || z == "$$" || z == "$?" || z.startsWith(">K") || z.startsWith(">P") || z == ">E" || z == ">A")
        return true;
    if (z.startsWith('$'))
        return z.size() >= 2;
    if (z.startsWith('>'))
        return z.size() >= 3 && z.at(1) >= '1' && z.at(1) <= '4';
    if (z.startsWith("%R"))
        return z.size() == 3 && z.at(2) >= 'X' && z.at(2) <= 'Z';
    return z.startsWith('%') && z.size() >= 2;
}

} // namespace

ControllerSimulator::ControllerSimulator() : ControllerSimulator(Optionen{}) {}

ControllerSimulator::ControllerSimulator(const Optionen &o) : m_Opt(o)
{
    // Default settings read back by Verfahrweg and Eilgang: travel lengths per axis and rapid
    // feeds.
    m_Settings["$L"] = "600,400,100";
    m_Settings["$E"] = "50,50,20";
}

ControllerSimulator::~ControllerSimulator()
{
    Stoppen();
}

bool ControllerSimulator::PtyOeffnen()
{
    // The master is later switched to non-blocking, so the loop's read and InsTerminal's write
    // never stall the thread; any failure here releases the master and returns false.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return false;
    const char *name = grantpt(master) == 0 && unlockpt(master) == 0 ? ptsname(master) : nullptr;
    if (!name) {
        ::close(master);
        return false;
    }
    const QString pfad = QString::fromLocal8Bit(name);
    // Holding the slave open keeps the master readable while the program has
    // the line closed; raw mode so no byte is translated or echoed.
    const int halten = ::open(name, O_RDWR | O_NOCTTY);
    if (halten >= 0) {
        termios t{};
        if (tcgetattr(halten, &t) == 0) {
            cfmakeraw(&t);
            tcsetattr(halten, TCSANOW, &t);
        }
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    // All line state is replaced under the lock so the running thread sees either the old line or
    // the complete new one, with empty wire queues and their clocks reset to now.
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Master = master;
    m_SlaveHalten = halten;
    m_SlavePfad = pfad;
    m_Zeile.clear();
    m_EinWeg.clear();
    m_AusWeg.clear();
    m_LetzteAusgabe = m_EinFrei = m_AusFrei = Uhr::now();
    return true;
}

bool ControllerSimulator::Starten()
{
    if (!PtyOeffnen())
        return false;
    // Set before the thread starts so Schleife does not see false and return at once.
    m_Laeuft = true;
    m_Thread = std::thread([this] { Schleife(); });
    return true;
}

bool ControllerSimulator::NeuOeffnen()
{
    LeitungSchliessen();
    if (!PtyOeffnen())
        return false;
    // Re-announces only when Ankuendigen gave the old pty a name, so the stable name follows the
    // new pty.
    return m_Anmeldung.Name().isEmpty() || m_Anmeldung.Anmelden(PtyPfad());
}

bool ControllerSimulator::Ankuendigen()
{
    // Announcing needs an open pty; false before Starten or after LeitungSchliessen.
    return Gelesen(m_Master) >= 0 && m_Anmeldung.Anmelden(PtyPfad());
}

void ControllerSimulator::Stoppen()
{
    // The thread is joined before the line closes, so it never polls a descriptor being closed;
    // joinable() makes a second call, e.g. from the destructor, harmless.
    m_Laeuft = false;
    if (m_Thread.joinable())
        m_Thread.join();
    m_Anmeldung.Abmelden();
    LeitungSchliessen();
}

// ---------------------------------------------------------------------------
// The thread

std::chrono::nanoseconds ControllerSimulator::ByteZeit() const
{
    // Nanoseconds per 11-bit byte: at 115200 baud, 11e9 / 115200 gives 95486 ns; 0 means no limit.
    return std::chrono::nanoseconds(m_Opt.Baud > 0 ? 11000000000LL / m_Opt.Baud : 0);
}

void ControllerSimulator::Empfangen(unsigned char b)
{
    // The raw log and the byte count are updated around the handling, and waiters are woken only
    // later by the loop, so WarteAufBytes sees a byte after its reply is queued.
    m_Roh.append(static_cast<char>(b));
    ByteVerarbeiten(b);
    ++m_BytesGesamt;
}

bool ControllerSimulator::InsTerminal(const QByteArray &daten)
{
    const char *p = daten.constData();
    qsizetype rest = daten.size();
    int versuche = 0;
    // The master is non-blocking: a full terminal or an interrupted write retries up to 200 times,
    // one millisecond apart; only another write error returns false.
    while (rest > 0 && versuche < 200 && m_Master >= 0) {
        const ssize_t n = ::write(m_Master, p, size_t(rest));
        if (n > 0) {
            p += n;
            rest -= n;
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        } else {
            ++versuche;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return true;
}

void ControllerSimulator::AusgangSchieben(Uhr::time_point jetzt)
{
    QByteArray da;
    // Activity is stamped only when at least one byte is due, which keeps the loop polling busily
    // while output flows.
    if (!m_AusWeg.empty() && m_AusWeg.front().Da <= jetzt)
        m_LetzteAktivitaet = jetzt;
    // All due bytes go out in one write, in the order they were queued.
    while (!m_AusWeg.empty() && m_AusWeg.front().Da <= jetzt) {
        da.append(static_cast<char>(m_AusWeg.front().Byte));
        m_AusWeg.pop_front();
    }
    InsTerminal(da);
}

void ControllerSimulator::Schleife()
{
    using namespace std::chrono;
    while (m_Laeuft) {
        int fd;
        // Without a baud limit the loop simply polls every 2 ms; with one, it waits no longer than
        // until the next byte in either queue is due, and never a negative time.
        nanoseconds warten = milliseconds(2);
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            fd = m_Master;
            if (m_Opt.Baud > 0) {
                // Wake when the next byte has crossed the wire.
                const auto jetzt = Uhr::now();
                if (!m_EinWeg.empty())
                    warten = std::min<nanoseconds>(warten, m_EinWeg.front().Da - jetzt);
                if (!m_AusWeg.empty())
                    warten = std::min<nanoseconds>(warten, m_AusWeg.front().Da - jetzt);
                warten = std::max<nanoseconds>(warten, nanoseconds(0));
            }
        }
        // With the line closed there is nothing to poll; the loop idles until PtyOeffnen sets a
        // new master.
        if (fd < 0) {
            std::this_thread::sleep_for(milliseconds(5));
            continue;
        }
        pollfd p{fd, POLLIN, 0};
        int r;
        // Within 2 ms of traffic the loop polls without sleeping, because a sleep can overshoot a
        // byte time.
        const bool kuerzlich = m_Opt.Baud > 0 && Uhr::now() - m_LetzteAktivitaet < milliseconds(2);
        if (m_Opt.Baud > 0 && (warten < milliseconds(2) || kuerzlich)) {
            // Bytes on the wire: a sleep would wake too late, and the wire's
            // timing is what a bench measures.
            r = ::poll(&p, 1, 0);
        } else {
            // warten is at most 2 ms here, so it fits the nanosecond field of a timespec with zero
            // seconds.
            const timespec ts{0, static_cast<long>(warten.count())};
            r = ::ppoll(&p, 1, &ts, nullptr);
        }
        std::lock_guard<std::mutex> lock(m_Mutex);
        // The line may have been closed by a test while the loop was polling without the lock.
        if (m_Master < 0)
            continue;
        const auto jetzt = Uhr::now();
        if (r > 0 && (p.revents & POLLIN)) {
            unsigned char puffer[4096];
            const ssize_t n = ::read(m_Master, puffer, sizeof puffer);
            for (ssize_t i = 0; i < n; ++i) {
                if (m_Opt.Baud > 0) {
                    // Each byte starts when the wire is free or now, whichever is later, and
                    // arrives one byte time after; a burst of 3 bytes at 95486 ns each arrives
                    // about 95, 191 and 286 µs after now.
                    m_EinFrei = std::max(m_EinFrei, jetzt) + ByteZeit();
                    m_EinWeg.push_back({m_EinFrei, puffer[i]});
                } else {
                    Empfangen(puffer[i]);
                }
            }
        }
        while (!m_EinWeg.empty() && m_EinWeg.front().Da <= jetzt) {
            const unsigned char b = m_EinWeg.front().Byte;
            // Replies produced while handling this byte are timed from its arrival, not from when
            // the loop got to it.
            m_Angekommen = m_EinWeg.front().Da;
            m_EinWeg.pop_front();
            Empfangen(b);
            m_LetzteAktivitaet = jetzt;
        }
        m_Angekommen = Uhr::time_point();
        // Wakes every WarteAuf method once per pass, so their predicates are rechecked at least
        // every few milliseconds.
        m_Cv.notify_all();
        // Due scheduled actions, in time order; an action may schedule more.
        for (;;) {
            // The earliest action is searched again each time and erased before it runs, because
            // it may add new actions to m_Geplant and invalidate iterators.
            auto it = std::min_element(m_Geplant.begin(), m_Geplant.end(),
                                       [](const Geplant &a, const Geplant &b) { return a.Wann < b.Wann; });
            if (it == m_Geplant.end() || it->Wann > jetzt)
                break;
            auto aktion = std::move(it->Aktion);
            m_Geplant.erase(it);
            aktion();
        }
        // A held job does not finish; the end time keeps running while held, and 129 resets it.
        if (m_InArbeit && !m_Gehalten && jetzt >= m_AuftragEnde)
            AuftragFertig();
        // A keep-alive goes out only after KeepAliveMs without any output, so busy traffic
        // suppresses it.
        if (m_Opt.KeepAliveMs > 0
            && jetzt - m_LetzteAusgabe >= std::chrono::milliseconds(m_Opt.KeepAliveMs)) {
            StatusSenden();
            if (m_Opt.PositionMelden && m_InArbeit)
                PositionSenden();
            m_LetzteAusgabe = jetzt;
        }
        AusgangSchieben(Uhr::now());
    }
}

void ControllerSimulator::Schreiben(const QByteArray &daten)
{
    // Callers hold m_Mutex; while silent every kind of output, replies and records alike, is
    // dropped, not postponed.
    if (m_Schweigen || m_Master < 0)
        return;
    if (m_Opt.Baud > 0) {
        // Each byte reaches the program once it has crossed the wire.
        const auto ab = m_Angekommen != Uhr::time_point() ? m_Angekommen : Uhr::now();
        // Output is serialised like input: each byte waits for the outgoing wire, starting no
        // earlier than the triggering byte's arrival.
        for (const char c : daten) {
            m_AusFrei = std::max(m_AusFrei, ab) + ByteZeit();
            m_AusWeg.push_back({m_AusFrei, static_cast<unsigned char>(c)});
        }
        m_LetzteAusgabe = Uhr::now();
        return;
    }
    if (InsTerminal(daten))
        m_LetzteAusgabe = Uhr::now();
}

void ControllerSimulator::Spaeter(int ms, std::function<void()> aktion)
{
    // Actions run on the simulator thread with the lock held, so they may call Schreiben directly.
    m_Geplant.push_back({Uhr::now() + std::chrono::milliseconds(ms), std::move(aktion)});
}

void ControllerSimulator::Antworten(const QByteArray &zeile)
{
    // A delayed reply captures a copy of the line; replies delayed alike keep their order because
    // the earliest is always run first.
    if (m_Verzoegerung > 0)
        Spaeter(m_Verzoegerung, [this, zeile] { Schreiben(zeile + "\r\n"); });
    else
        Schreiben(zeile + "\r\n");
}

void ControllerSimulator::StatusSenden()
{
    // A parked controller reports its park state number, e.g. "/P:2"; otherwise the status letter
    // alone, e.g. "/R".
    if (m_Status == 'P')
        Schreiben("/P:" + QByteArray::number(m_Park) + "\r\n");
    else
        Schreiben(QByteArray("/") + m_Status + "\r\n");
}

void ControllerSimulator::PositionSenden()
{
    Schreiben("%M:" + Mm(m_Pos[0]) + "," + Mm(m_Pos[1]) + "," + Mm(m_Pos[2]) + "\r\n");
}

// ---------------------------------------------------------------------------
// Receiving

void ControllerSimulator::ByteVerarbeiten(unsigned char b)
{
    // Bytes of 128 and more and "~" act at once, even in the middle of a command line, and never
    // enter the line buffer.
    if (b >= 128 || b == '~') {
        m_Codes.append(b);
        EchtzeitCode(b);
        return;
    }
    if (b == '\r' || b == '\n') {
        // CR, LF or both end a line; an empty line is ignored, so CR LF counts once.
        if (m_Zeile.isEmpty())
            return;
        const QByteArray z = m_Zeile;
        m_Zeile.clear();
        m_Zeilen.append(QString::fromLatin1(z));
        ZeileVerarbeiten(z);
        return;
    }
    m_Zeile.append(static_cast<char>(b));
}

void ControllerSimulator::ZeileVerarbeiten(const QByteArray &zeile)
{
    // Unknown lines are refused before any fault injection, so they do not use up a lost or
    // refused reply.
    if (!Bekannt(zeile)) {
        Antworten("!unknown command");
        return;
    }
    // A lost reply still executes the command; only the "&" is withheld, and a lost "%K" also
    // withholds its closing "&".
    if (m_Verlieren > 0) {
        --m_Verlieren;
        m_OhneAntwort = true;
        BefehlAusfuehren(zeile);
        m_OhneAntwort = false;
        return;
    }
    // A refused line is answered with the fault text and not executed at all.
    if (m_Fehler > 0) {
        --m_Fehler;
        Antworten(m_FehlerZeile);
        return;
    }
    // A count of 0 disables the prefix fault; a negative count refuses every match without
    // counting down.
    if (!m_FehlerPraefix.isEmpty() && m_FehlerPraefixAnzahl != 0 && zeile.startsWith(m_FehlerPraefix.toLatin1())) {
        if (m_FehlerPraefixAnzahl > 0)
            --m_FehlerPraefixAnzahl;
        Antworten(m_FehlerPraefixZeile);
        return;
    }
    // "%K" is acknowledged only when the measurement finishes, in AuftragFertig.
    const bool sofort = !(zeile.startsWith("%K"));
    if (sofort)
        Antworten("&");
    BefehlAusfuehren(zeile);
}

void ControllerSimulator::BefehlAusfuehren(const QByteArray &zeile)
{
    if (zeile == "?" || zeile.startsWith(">E") || zeile.startsWith(">A"))
        return;
    if (zeile == "$$") {
        // Settings go out in QMap key order, each as key directly followed by value, e.g.
        // "$L600,400,100".
        for (auto it = m_Settings.cbegin(); it != m_Settings.cend(); ++it)
            Schreiben(it.key().toLatin1() + it.value().toLatin1() + "\r\n");
        if (!m_DumpOhneEnde)
            Schreiben("$$\r\n");
        return;
    }
    if (zeile == "$?") {
        // The acknowledgement already went out unless the check fails; a
        // failing check answers instead (see ZeileVerarbeiten).
        return;
    }
    // The first two characters are the key and the rest the value, so "$L500,400,100" replaces
    // "$L".
    if (zeile.startsWith('$') && zeile.size() >= 2) {
        m_Settings[QString::fromLatin1(zeile.left(2))] = QString::fromLatin1(zeile.mid(2));
        return;
    }
    if (zeile.startsWith(">K")) {
        m_Kuehlung = zeile.mid(2).toInt();
        return;
    }
    if (zeile.startsWith(">P")) {
        SpindelSetzen(zeile.mid(2).toInt());
        return;
    }
    if (zeile.startsWith('>') && zeile.size() >= 3) {
        const int nr = zeile.at(1) - '0';
        const int v = zeile.mid(2).toInt();
        if (nr >= 1 && nr <= 4)
            m_Ausg[size_t(nr)] = v;
        if (nr == 1) {
            // The magazine lid: input 1 reports it closed, input 2 open.
            if (m_DeckelKlemmt)
                Spaeter(m_Opt.DeckelMs, [this] { Schreiben("<10,20\r\n"); });
            else
                Spaeter(m_Opt.DeckelMs, [this, v] {
                    // Opening reports "<10,21" and closing "<11,20" after DeckelMs; a jammed lid
                    // reports "<10,20", so neither end position is reached.
                    Schreiben(v ? "<10,21\r\n" : "<11,20\r\n");
                });
        }
        return;
    }
    if (zeile.startsWith("%R") && zeile.size() >= 3) {
        Auftrag a;
        a.Typ = Auftrag::Referenz;
        // Any letter other than X or Y homes Z, though Bekannt only lets X, Y and Z through.
        a.AchsNr = zeile.at(2) == 'X' ? 0 : zeile.at(2) == 'Y' ? 1 : 2;
        m_Auftraege.push_back(a);
        AuftragStarten();
        return;
    }
    if (zeile.startsWith("%K")) {
        Auftrag a;
        a.Typ = Auftrag::Messen;
        // Remembers whether the acknowledgement was lost, so the finished measurement stays silent
        // too.
        a.OhneAntwort = m_OhneAntwort;
        m_Auftraege.push_back(a);
        AuftragStarten();
        return;
    }
    if (zeile.startsWith('%')) {
        Auftrag a;
        // "%T" lines skip both letters; other moves skip only the "%". Letters besides X, Y, Z, E
        // and F are read with their number and ignored.
        int i = zeile.startsWith("%T") ? 2 : 1;
        bool eil = false;
        double vorschub = m_LetztVorschub;
        while (i < zeile.size()) {
            const char c = zeile.at(i++);
            int j = i;
            // The number after a letter is any run of digits, points and minus signs, e.g.
            // "%X10Y-.5F20" targets X 10000 µm and Y -500 µm at 20 mm/s.
            while (j < zeile.size() && (std::isdigit(static_cast<unsigned char>(zeile.at(j))) || zeile.at(j) == '.'
                                        || zeile.at(j) == '-'))
                ++j;
            const QByteArray zahl = zeile.mid(i, j - i);
            i = j;
            if (c >= 'X' && c <= 'Z') {
                a.Achse[size_t(c - 'X')] = true;
                a.Ziel[size_t(c - 'X')] = MmZuUm(zahl);
            } else if (c == 'E') {
                eil = true;
            } else if (c == 'F') {
                // MmZuUm scales by 1000, so dividing back keeps the written value: "F12.5" gives
                // 12.5. The feed persists for later moves without F.
                vorschub = MmZuUm(zahl) / 1000.0;
                m_LetztVorschub = vorschub;
            }
        }
        // A rapid ignores F and uses the largest $E field.
        a.VorschubMmS = eil ? Eilgang() : vorschub;
        m_Auftraege.push_back(a);
        AuftragStarten();
    }
}

double ControllerSimulator::Eilgang() const
{
    const QStringList f = m_Settings.value("$E").split(',');
    double v = 0;
    for (const QString &s : f)
        v = std::max(v, QLocale::c().toDouble(s.startsWith('.') ? "0" + s : s));
    return v > 0 ? v : 50.0;
}

double ControllerSimulator::Verfahrweg(int achse) const
{
    // Travel length of one axis in millimetres from "$L"; a missing field gives 0.
    const QStringList f = m_Settings.value("$L").split(',');
    if (achse < f.size()) {
        const QString s = f.at(achse);
        return QLocale::c().toDouble(s.startsWith('.') ? "0" + s : s);
    }
    return 0;
}

void ControllerSimulator::AuftragStarten()
{
    // A held controller starts nothing: a move queued during a park waits for the continue.
    if (m_InArbeit || m_Gehalten || m_Auftraege.empty() || m_Status == 'A')
        return;
    // Only the front job runs; a move queued during a park or while busy waits, and nothing starts
    // under an alarm.
    const Auftrag &a = m_Auftraege.front();
    int ms = 0;
    if (a.Typ == Auftrag::Fahrt) {
        // Time is the straight-line distance over the named axes divided by the overridden feed:
        // from 0,0 to X30 Y40 at 10 mm/s and 100 % gives 5 s, scaled by ZeitFaktor and capped at
        // MaxFahrtMs (1500 by default).
        double weg2 = 0;
        for (int i = 0; i < 3; ++i)
            if (a.Achse[size_t(i)]) {
                const double d = (a.Ziel[size_t(i)] - m_Pos[size_t(i)]) / 1000.0;
                weg2 += d * d;
            }
        const double v = a.VorschubMmS * m_VorschProz / 100.0;
        const double s = v > 0 ? std::sqrt(weg2) / v : 0;
        ms = static_cast<int>(std::min<double>(s * 1000.0 * m_Opt.ZeitFaktor, m_Opt.MaxFahrtMs));
        m_Status = 'R';
    } else if (a.Typ == Auftrag::Referenz) {
        ms = m_Opt.ReferenzMs;
        m_Status = 'H';
    } else {
        ms = m_Opt.MessMs;
        m_Status = 'K';
    }
    m_InArbeit = true;
    m_AuftragEnde = Uhr::now() + std::chrono::milliseconds(ms);
    // A zero-time job sends no busy status; the loop finishes it on its next pass, since its end
    // has already passed.
    if (ms > 0)
        StatusSenden();
}

void ControllerSimulator::AuftragFertig()
{
    const Auftrag a = m_Auftraege.front();
    m_Auftraege.pop_front();
    m_InArbeit = false;
    // A move jumps to its targets on finishing; axes it did not name keep their position.
    if (a.Typ == Auftrag::Fahrt) {
        for (int i = 0; i < 3; ++i)
            if (a.Achse[size_t(i)])
                m_Pos[size_t(i)] = a.Ziel[size_t(i)];
    } else if (a.Typ == Auftrag::Referenz) {
        // Homing ends at the axis length when that axis's "$N" field is "1", e.g. 600000 µm for X
        // with the defaults, otherwise at 0.
        const bool oben = m_Settings.value("$N").split(',').value(a.AchsNr) == "1";
        m_Pos[size_t(a.AchsNr)] = oben ? static_cast<int32_t>(std::lround(Verfahrweg(a.AchsNr) * 1000)) : 0;
    } else {
        // Measuring leaves Z at 0 and reports the configured length before the deferred "&".
        m_Pos[2] = 0;
        if (m_Opt.MessLaengeMelden)
            Schreiben("%K:" + Mm(m_Opt.MessLaengeUm) + "\r\n");
        if (!a.OhneAntwort)
            Antworten("&");
    }
    // Idle status and position go out only after the last queued job; otherwise the next starts at
    // once.
    if (m_Auftraege.empty()) {
        m_Status = 'I';
        if (m_Opt.PositionMelden)
            PositionSenden();
        StatusSenden();
    } else {
        AuftragStarten();
    }
}

void ControllerSimulator::DrehzahlMelden()
{
    // The speed in force, in percent of the motor's range, then the override;
    // only while the spindle turns, so an override reset with the spindle off
    // leaves the program's own value alone.
    if (m_Spindel > 0)
        Schreiben("%P:" + QByteArray::number(DrehzahlInKraft()) + "," + QByteArray::number(m_SpindelProz) + "\r\n");
}

int ControllerSimulator::DrehzahlInKraft() const
{
    if (m_Spindel <= 0)
        return 0;
    // The commanded speed scaled by the override and clamped to 1 to 100: 80 at 150 % gives 100, 5
    // at 10 % rounds 0.5 up to 1.
    return std::clamp(static_cast<int>(std::lround(m_Spindel * m_SpindelProz / 100.0)), 1, 100);
}

void ControllerSimulator::SpindelSetzen(int prozent)
{
    const bool warAn = m_Spindel > 0;
    const int vorher = m_Spindel;
    m_Spindel = prozent;
    // A new nonzero speed is reported; switching off or repeating the same speed reports nothing.
    if (prozent > 0 && prozent != vorher)
        DrehzahlMelden();
    // The F and D inputs change only on an on/off transition and only when SpindelEingaenge is
    // set.
    if (!m_Opt.SpindelEingaenge || warAn == (prozent > 0))
        return;
    if (prozent > 0) {
        Schreiben("<F1\r\n");
        // The D input reports only if the spindle is still on when run-up ends.
        Spaeter(m_Opt.HochlaufMs, [this] {
            if (m_Spindel > 0)
                Schreiben("<D1\r\n");
        });
    } else {
        Schreiben("<F0,D0\r\n");
    }
}

void ControllerSimulator::EchtzeitCode(int code)
{
    switch (code) {
    // Reset clears the alarm status as well, since AuftragStarten refuses only while the status is
    // 'A'.
    case 133: // reset: stop, forget the queue, leave any alarm, spindle and coolant off
        m_Kuehlung = 0;
        SpindelSetzen(0);
        m_Auftraege.clear();
        m_InArbeit = false;
        m_Gehalten = false;
        m_Status = 'I';
        m_Park = 0;
        break;
    case '~':
        if (m_Gehalten) {
            m_Gehalten = false;
            m_Status = m_InArbeit ? 'R' : 'I';
            AuftragStarten();
        }
        break;
    case 128: // park: hold, then report the park states 2 and 3
        m_Gehalten = true;
        m_Park = 2;
        m_Status = 'P';
        StatusSenden();
        // The step to park state 3 is skipped if a continue or cancel already changed the park
        // state.
        Spaeter(m_Opt.ParkMs, [this] {
            if (m_Park == 2) {
                m_Park = 3;
                StatusSenden();
            }
        });
        break;
    case 129: // continue after parking
        if (m_Gehalten) {
            m_Gehalten = false;
            m_Park = 7;
            // Two status records: first "/P:7" while the status is still 'P', then the running or
            // idle letter.
            StatusSenden();
            m_Status = m_InArbeit ? 'R' : 'I';
            // An interrupted job ends 50 ms after continuing, whatever time it had left.
            if (m_InArbeit)
                m_AuftragEnde = Uhr::now() + std::chrono::milliseconds(50);
            StatusSenden();
            AuftragStarten();
        }
        break;
    case 130: // cancel the parked job
        m_Auftraege.clear();
        m_InArbeit = false;
        m_Gehalten = false;
        m_Park = 0;
        m_Status = 'I';
        StatusSenden();
        break;
    case 144: m_VorschProz = 100; break;
    // Overrides move in steps of 10 within 10 to 200 percent; 144 and 152 return to 100.
    case 145: m_VorschProz = std::max(10, m_VorschProz - 10); break;
    case 146: m_VorschProz = std::min(200, m_VorschProz + 10); break;
    case 152: m_SpindelProz = 100; break;
    case 153: m_SpindelProz = std::max(10, m_SpindelProz - 10); break;
    case 154: m_SpindelProz = std::min(200, m_SpindelProz + 10); break;
    // Other codes were logged in m_Codes by ByteVerarbeiten but change nothing and report nothing.
    default: return;
    }
    // The feed override is reported as "%F:0," followed by the percentage, e.g. "%F:0,110".
    if (code >= 144 && code <= 146)
        Schreiben("%F:0," + QByteArray::number(m_VorschProz) + "\r\n");
    if (code >= 152 && code <= 154)
        DrehzahlMelden();
}

// ---------------------------------------------------------------------------
// Test side

QStringList ControllerSimulator::Zeilen() const
{
    return Gelesen(m_Zeilen);
}

QList<int> ControllerSimulator::Codes() const
{
    return Gelesen(m_Codes);
}

QByteArray ControllerSimulator::Rohdaten() const
{
    return Gelesen(m_Roh);
}

void ControllerSimulator::ProtokollLeeren()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Zeilen.clear();
    m_Codes.clear();
    m_Roh.clear();
}

bool ControllerSimulator::WarteAufZeile(const QString &zeile, int ms, bool praefix)
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    // The whole log is searched, so a line received before the call satisfies the wait unless
    // ProtokollLeeren cleared it.
    return m_Cv.wait_for(lock, std::chrono::milliseconds(ms), [&] {
        for (const QString &z : std::as_const(m_Zeilen))
            if (praefix ? z.startsWith(zeile) : z == zeile)
                return true;
        return false;
    });
}

bool ControllerSimulator::WarteAufCode(int code, int ms)
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    return m_Cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_Codes.contains(code); });
}

bool ControllerSimulator::WarteAufBytes(int64_t n, int ms)
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    return m_Cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_BytesGesamt >= n; });
}

int64_t ControllerSimulator::BytesGesamt() const
{
    return Gelesen(m_BytesGesamt);
}

QMap<QString, QString> ControllerSimulator::Settings() const
{
    return Gelesen(m_Settings);
}

void ControllerSimulator::SettingSetzen(const QString &key, const QString &wert)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Settings[key] = wert;
}

std::array<int32_t, 3> ControllerSimulator::Position() const
{
    return Gelesen(m_Pos);
}

char ControllerSimulator::Status() const
{
    return Gelesen(m_Status);
}

int ControllerSimulator::Ausgang(int nr) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Outputs 0 to 4 exist; any other number reads as 0.
    return nr >= 0 && nr < 5 ? m_Ausg[size_t(nr)] : 0;
}

int ControllerSimulator::Kuehlung() const
{
    return Gelesen(m_Kuehlung);
}

int ControllerSimulator::Spindel() const
{
    return Gelesen(m_Spindel);
}

int ControllerSimulator::VorschubProzent() const
{
    return Gelesen(m_VorschProz);
}

int ControllerSimulator::SpindelProzent() const
{
    return Gelesen(m_SpindelProz);
}

int ControllerSimulator::ParkStatus() const
{
    return Gelesen(m_Park);
}

void ControllerSimulator::AntwortenVerlieren(int n)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Verlieren = n;
}

void ControllerSimulator::FehlerAntworten(int n, const QByteArray &zeile)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Fehler = n;
    m_FehlerZeile = zeile;
}

void ControllerSimulator::FehlerBei(const QString &praefix, const QByteArray &zeile, int anzahl)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_FehlerPraefix = praefix;
    m_FehlerPraefixZeile = zeile;
    m_FehlerPraefixAnzahl = anzahl;
}

void ControllerSimulator::AntwortVerzoegerung(int ms)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Verzoegerung = ms;
}

void ControllerSimulator::DumpOhneEnde(bool an)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_DumpOhneEnde = an;
}

void ControllerSimulator::KonfigFehler(const QByteArray &zeile)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Shares the slot with FehlerBei and replaces its setting; an empty zeile clears the prefix,
    // so "$?" is acknowledged again.
    m_FehlerPraefix = zeile.isEmpty() ? QString() : QStringLiteral("$?");
    m_FehlerPraefixZeile = zeile;
    m_FehlerPraefixAnzahl = -1;
}

void ControllerSimulator::Senden(const QByteArray &rohdaten)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Under a baud limit these bytes also wait for the outgoing wire; Schweigen drops them.
    Schreiben(rohdaten);
}

void ControllerSimulator::Alarm(const QString &text)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // The alarm status stops new jobs until a reset code arrives.
    m_Auftraege.clear();
    m_InArbeit = false;
    m_Status = 'A';
    Schreiben("/A:" + text.toLatin1() + "\r\n");
}

void ControllerSimulator::Schweigen(bool an)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Schweigen = an;
}

void ControllerSimulator::LeitungSchliessen()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Queued bytes in both directions are discarded, and the thread idles until PtyOeffnen.
    m_EinWeg.clear();
    m_AusWeg.clear();
    if (m_Master >= 0)
        ::close(m_Master);
    if (m_SlaveHalten >= 0)
        ::close(m_SlaveHalten);
    m_Master = -1;
    m_SlaveHalten = -1;
}

void ControllerSimulator::Eingang(char buchstabe, int zustand)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Writes one input record, e.g. Eingang('F', 1) sends "<F1".
    Schreiben(QByteArray("<") + buchstabe + QByteArray::number(zustand) + "\r\n");
}

void ControllerSimulator::DeckelKlemmt(bool an)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_DeckelKlemmt = an;
}

void ControllerSimulator::SetOptionen(const Optionen &o)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Takes effect on the next pass of the loop, baud and timing options included.
    m_Opt = o;
}
