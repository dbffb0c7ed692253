/*
 * Drives a serial controller. It sends text lines ended by CR and single-byte real-time codes, and
 * reads back lines sorted by their first character. ZeileSchreiben gives each line a number by
 * counting the lines sent. Empfangen splits the incoming bytes into lines, and AntwortEmpfangen
 * gives each "&" or "!" reply the next number. This lets SendenWarte, WarteAufOk and
 * WarteBisMaschSteht pump WartenPass until their own line's reply arrives. Status lines update the
 * machine state, inputs, positions and overrides, and "$" lines fill Settings. VerbindungTesten
 * opens the port and resets the counters, and Init then uploads the configuration. Pos sends only
 * the axes that changed and resends them after a failed send.
 */
#include "machine/ClassCncNorlu.h"

#include "common/Protokoll.h"
#include "common/Sprache.h"
#include "common/Warten.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "machine/MaschStatus.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/run/FrsZustand.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "platform/SerialLink.h"
#include "platform/SerialLinkQt.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

// In microseconds, the unit Jetzt returns.
constexpr int64_t HalbeSekunde = 500000;

// Park states the controller reports ("/P:n") that the driver acts on.
constexpr int32_t ParkBeginnt = 2;  // the release moment starts
constexpr int32_t ParkGeparkt = 3;  // the run pauses
constexpr int32_t ParkWeiter = 7;   // the run sends positions again

// The wait pump's serial poll while a driver owns it; the driver finds its own
// by its pointer.
struct PollZiel
{
    ClassCncNorlu *Treiber;
    // Polls the port, then parses whatever it delivered.
    void operator()() const
    {
        if (Seriell)
            Seriell->Poll();
        Treiber->Empfangen();
    }
};

// The port's data event while no machine panel takes it: the driver's own.
struct DatenZiel
{
    ClassCncNorlu *Treiber;
    void operator()() const { Treiber->Empfangen(); }
};

QString Zahl(int64_t n)
{
    return QString::number(n);
}

int64_t Jetzt()
{
    return Uhr().Mikros();
}

// An override's real-time codes lie in a row: back to 100 %, one step down,
// one step up. -1 for any other step.
int OverrideCode(int32_t schritt, int zurueck)
{
    switch (schritt) {
    // For example, step 1 with zurueck = 144 gives 146, and step 2 gives -1.
    case 0: return zurueck;
    case -1: return zurueck + 1;
    case 1: return zurueck + 2;
    default: return -1;
    }
}

} // namespace

ClassCncNorlu::ClassCncNorlu()
{
    Constructor();
}

ClassCncNorlu::~ClassCncNorlu()
{
    // Each hook is cleared only if it still targets this driver, so a hook that another driver or
    // a panel installed later stays.
    const PollZiel *ziel = WartenSeriellPoll.target<PollZiel>();
    if (ziel && ziel->Treiber == this)
        WartenSeriellPoll = nullptr;
    const DatenZiel *daten = Seriell ? Seriell->DatenBereit.target<DatenZiel>() : nullptr;
    if (daten && daten->Treiber == this)
        Seriell->DatenBereit = nullptr;
}

void ClassCncNorlu::Constructor()
{
    Settings.Clear();
    PollEinrichten();
}

void ClassCncNorlu::PollEinrichten()
{
    // The wait pump's poll is always taken over. The data event is replaced only when it is empty
    // or belongs to some driver's DatenZiel.
    WartenSeriellPoll = PollZiel{this};
    // The machine panel hands the data event to whichever driver is current.
    if (Seriell && (!Seriell->DatenBereit || Seriell->DatenBereit.target<DatenZiel>()))
        Seriell->DatenBereit = DatenZiel{this};
}

// ---------------------------------------------------------------------------
// Writing

QByteArray ClassCncNorlu::EchtzeitCode(int code)
{
    // A raw byte without CR, and it is not counted as a line because it gets no reply.
    return QByteArray(1, static_cast<char>(static_cast<unsigned char>(code)));
}

QString ClassCncNorlu::ZeilenText(const QString &text)
{
    // A CR inside a text would split it into two commands, and the controller
    // reads ASCII only.
    QString r;
    r.reserve(text.size());
    for (QChar c : text) {
        // Control characters and DEL are dropped and anything above ASCII becomes '?', so "Maß" is
        // sent as "Ma?".
        const char16_t u = c.unicode();
        if (u < 32 || u == 127)
            continue;
        r.append(u > 127 ? QChar('?') : c);
    }
    return r;
}

bool ClassCncNorlu::ZeileSchreiben(const QString &text)
{
    if (!Seriell || !Seriell->IstOffen())
        return false;
    // The CR terminates the command, and the conversion to Latin-1 is lossless after ZeilenText.
    if (!Seriell->Schreiben((ZeilenText(text) + QChar(13)).toLatin1()))
        return false;
    // A reply still missing long after its wait gave up was lost, not late:
    // without writing it off every later command would wait for one reply too many.
    if (m_AntwortenGezaehlt < m_AufgegebenBis && Jetzt() - m_AufgegebenZeit > int64_t(WarteAufOkRuheMs) * 1000)
        m_AntwortenGezaehlt = m_AufgegebenBis;
    // The counters grow only after a successful write, so the n-th line sent is matched with the
    // n-th reply.
    ++OffeneAntworten;
    ++m_ZeilenGezaehlt;
    return true;
}

bool ClassCncNorlu::SendenOhneWarten(const QString &text)
{
    if (!ZeileSchreiben(text)) {
        ProtokollZeile("SendErr " + text);
        return false;
    }
    // No wait: the reply is still counted when it arrives, but nobody checks it.
    LetzteSendeZeile = text;
    return true;
}

void ClassCncNorlu::AntwortenAbschreiben()
{
    // Marks every line sent so far as answered, so late replies to them are treated as stray.
    m_AntwortenGezaehlt = m_ZeilenGezaehlt;
    OffeneAntworten = 0;
}

void ClassCncNorlu::EchtzeitSchreiben(int code)
{
    // The code is dropped without notice when the port is closed.
    if (Seriell && Seriell->IstOffen())
        Seriell->Schreiben(EchtzeitCode(code));
}

// ---------------------------------------------------------------------------
// Sending and waiting

void ClassCncNorlu::Aufgegeben(uint64_t nr)
{
    // Keeps the highest line number given up on, so the write-off in ZeileSchreiben covers every
    // abandoned line.
    m_AufgegebenBis = std::max(m_AufgegebenBis, nr);
    m_AufgegebenZeit = Jetzt();
}

int32_t ClassCncNorlu::AntwortFuer(uint64_t nr) const
{
    // 0 means not yet answered, 1 means ok and -1 means error. The number 0 never names a line,
    // because counting starts at 1.
    if (nr == 0 || m_AntwortenGezaehlt < nr)
        return 0;
    for (const auto &[n, ergebnis] : m_Antworten)
        if (n == nr)
            return ergebnis;
    return 1; // long gone: a wait that saw it as an error has ended already
}

bool ClassCncNorlu::WarteZeileSenden(const QString &zeile)
{
    // Cleared so that an error from an earlier command cannot end this wait.
    AntwortStatus = 0;
    if (!ZeileSchreiben(zeile)) {
        ProtokollZeile("SendErr " + zeile);
        return false;
    }
    LetzteSendeZeile = zeile;
    return true;
}

bool ClassCncNorlu::SendenWarte(const QString &text, int32_t timeoutMs, bool)
{
    const QString zeile = ZeilenText(text);
    if (!WarteZeileSenden(zeile))
        return false;
    // The number of the line just written, because ZeileSchreiben has just incremented the
    // counter.
    const uint64_t meine = m_ZeilenGezaehlt;
    // Saved and restored, because a wait may run nested inside another wait's dispatch. The outer
    // wait must get its own target back.
    const uint64_t alt = m_WarteAuf;
    m_WarteAuf = meine;
    // A negative time-out counts as 0, so one pass still runs before giving up.
    const int64_t frist = Jetzt() + static_cast<int64_t>(std::max(timeoutMs, 0)) * 1000;
    bool ergebnis = false;
    for (;;) {
        // Only a pass that began after the deadline may give up: a reply that
        // came while the program was busy elsewhere is read first.
        const bool spaet = frist <= Jetzt();
        WartenPass();
        if (Beenden)
            break;
        const int32_t a = AntwortFuer(meine);
        if (a == 1) {
            ergebnis = true;
            break;
        }
        // A stray line that sets AntwortStatus to -1 ends the wait as well.
        if (a == -1 || AntwortStatus == -1) {
            ProtokollZeile(">SW Error");
            break;
        }
        if (spaet) {
            ProtokollZeile(">SW TimeOut bei " + zeile);
            Aufgegeben(meine);
            break;
        }
    }
    m_WarteAuf = alt;
    return ergebnis;
}

bool ClassCncNorlu::SendenWarteOk(const QString &text)
{
    // Returns false without waiting if the write already failed.
    return WarteZeileSenden(ZeilenText(text)) && WarteAufOk();
}

bool ClassCncNorlu::WarteAufOk()
{
    const uint64_t meine = m_ZeilenGezaehlt;
    const uint64_t alt = m_WarteAuf;
    m_WarteAuf = meine;
    const int64_t start = Jetzt();
    // The deadline starts half a second ahead and moves forward with every fresh status record, up
    // to WarteAufOkMaxMs in total.
    int64_t frist = start + HalbeSekunde;
    int64_t ruhigSeit = -1;
    // Cleared so that only status records arriving during this wait can extend it.
    StatusAktuell = false;
    bool ergebnis = false;
    for (;;) {
        // As in SendenWarte: the time-out is judged on a pass begun after it.
        const bool spaet = frist < Jetzt();
        WartenPass();
        const int64_t jetzt = Jetzt();
        if (Beenden)
            break;
        if (MaschStatus() == MaschStatusAlarm) {
            ProtokollZeile("WarteAufOk Error/Alarm");
            break;
        }
        const int32_t a = AntwortFuer(meine);
        if (a == 1) {
            ergebnis = true;
            break;
        }
        if (a == -1 || AntwortStatus == -1)
            break;
        // Status records keep a busy controller's command alive; an idle one
        // answers at once, so its records stop counting after a grace time.
        if (MaschStatus() == MaschStatusRuht) {
            if (ruhigSeit < 0)
                ruhigSeit = jetzt;
        } else {
            ruhigSeit = -1;
        }
        // Extensions stop once the controller has reported idle for WarteAufOkRuheMs, because an
        // idle controller would already have answered.
        const bool verlaengern = ruhigSeit < 0 || jetzt - ruhigSeit < int64_t(WarteAufOkRuheMs) * 1000;
        if (StatusAktuell && verlaengern && jetzt - start < int64_t(WarteAufOkMaxMs) * 1000) {
            StatusAktuell = false;
            frist = jetzt + HalbeSekunde;
            continue;
        }
        StatusAktuell = false;
        if (spaet) {
            ProtokollZeile("WarteAufOk TimeOut");
            Aufgegeben(meine);
            break;
        }
    }
    m_WarteAuf = alt;
    return ergebnis;
}

void ClassCncNorlu::EmpfangsPufferLeeren()
{
    // Bounded by time and by closing: a controller that streams status never
    // gives three quiet passes.
    const int64_t ende = Jetzt() + int64_t(PufferLeerenMaxMs) * 1000;
    int ruhig = 0;
    for (;;) {
        // The one wait that lets pending events run, as the system's drain does:
        // timers and clicks may be handled while the port empties.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const uint64_t vorher = m_BytesGelesen;
        const int64_t passEnde = Jetzt() + 50000;
        // Each pass pumps for about 50 ms.
        do {
            WartenPass();
        } while (Jetzt() < passEnde && !Beenden);
        bool gelesen = m_BytesGelesen != vorher;
        // Bytes still buffered are read and thrown away, and their presence counts as traffic.
        if (Seriell && Seriell->IstOffen() && !Seriell->AllesLesen().isEmpty())
            gelesen = true;
        ruhig = gelesen ? 0 : ruhig + 1;
        if (ruhig > 2 || Beenden || Jetzt() >= ende)
            return;
    }
}

// ---------------------------------------------------------------------------
// Receiving

void ClassCncNorlu::Empfangen()
{
    if (!Seriell)
        return;
    // Every complete line that is buffered: Qt signals once for data already there.
    while (Seriell->IstOffen() && Seriell->BytesVerfuegbar() > 0) {
        const int b = Seriell->LeseByte();
        if (b < 0)
            break;
        ++m_BytesGelesen;
        // CR and LF both end a line. Empty lines are skipped, so CR LF yields one line.
        if (b == 13 || b == 10) {
            if (EmpfangsZeile.isEmpty())
                continue;
            // Out of the buffer before dispatch: a receive nested in the
            // dispatch (alarm -> disconnect -> wait) starts a line of its own.
            const QString zeile = EmpfangsZeile;
            EmpfangsZeile.clear();
            WatchdogNeuStarten();
            ZeileVerarbeiten(zeile);
            continue;
        }
        // Bytes 128..159 are dropped. Bytes from 160 up are only logged as b - 144, so 160 is
        // logged as 16.
        if (b >= 128 && b <= 159)
            continue;
        if (b >= 160) {
            ProtokollZeile("<D " + Zahl(OffeneAntworten) + " {" + Zahl(b - 144) + "}");
            continue;
        }
        // At 1024 characters the line so far is logged and discarded, and reading continues.
        if (EmpfangsZeile.size() >= 1024) {
            // Garbage without line ends must not grow without bound.
            ProtokollZeile("<? " + Zahl(OffeneAntworten) + " " + EmpfangsZeile.left(40) + "...");
            EmpfangsZeile.clear();
        }
        EmpfangsZeile.append(QChar(static_cast<char16_t>(b)));
        // Stops reading mid-buffer when the program is closing. The rest is read on a later call.
        if (Beenden)
            return;
    }
}

void ClassCncNorlu::AntwortEmpfangen(int32_t status)
{
    // Decremented for every reply, even one that matches no line.
    --OffeneAntworten;
    if (m_AntwortenGezaehlt >= m_ZeilenGezaehlt) {
        // Answers nothing this line sent (a late reply from before the line was
        // closed): it must not stand in for the next command's reply.
        if (m_WarteAuf == 0)
            AntwortStatus = status;
        return;
    }
    // The reply takes the next line number. Only the last 64 are kept, and AntwortFuer treats
    // older numbers as ok.
    ++m_AntwortenGezaehlt;
    m_Antworten.push_back({m_AntwortenGezaehlt, status});
    if (m_Antworten.size() > 64)
        m_Antworten.erase(m_Antworten.begin());
    // Outside a wait every reply counts; inside one only its own.
    if (m_WarteAuf == 0 || m_WarteAuf == m_AntwortenGezaehlt)
        AntwortStatus = status;
}

void ClassCncNorlu::ZeileVerarbeiten(const QString &zeile)
{
    // A line is never empty, because Empfangen skips empty lines.
    const QChar c = zeile.at(0);
    const QString rest = zeile.mid(1);
    if (c == '&') {
        AntwortEmpfangen(1);
    } else if (c == '/') {
        StatusMaschStat(rest);
    } else if (c == '<') {
        StatusEingaenge(rest);
    } else if (c == '%') {
        StatusDaten(rest);
    } else if (c == '!') {
        LetzterFehler = zeile;
        AntwortEmpfangen(-1);
        ProtokollZeile("<! " + Zahl(OffeneAntworten) + " " + zeile);
        ProtokollSchreiben();
    } else if (c == '$') {
        // The key is the first two characters: "$L1,2,3" stores "1,2,3" under "$L". The key "$$"
        // marks the end of the listing that Init waits for.
        const QString key = zeile.left(2);
        if (key == "$$")
            CfgLesenFertig = true;
        Settings.Set(key, zeile.mid(2));
    } else if (c == ';') {
        ProtokollZeile("Deb " + zeile);
    } else {
        ProtokollZeile("<? " + Zahl(OffeneAntworten) + " " + zeile);
        ProtokollSchreiben();
        // An unrecognised line counts as an error, which ends any wait that checks AntwortStatus.
        AntwortStatus = -1;
    }
}

// ---------------------------------------------------------------------------
// Status records

void ClassCncNorlu::StatusMaschStat(const QString &text)
{
    // Set even for an empty record, so any status line extends a wait.
    StatusAktuell = true;
    if (text.isEmpty())
        return;
    const QString buchstabe = text.left(1);
    MaschStatusText = buchstabe;
    // For example, "P:3" gives the fields "P" and "3".
    const QStringList felder = text.split(':');
    const bool mitWert = felder.size() >= 2;
    const QString wert = mitWert ? felder.at(1) : QString();

    if (buchstabe == "I") {
        MaschStatusSetzen(MaschStatusRuht);
    } else if (buchstabe == "R") {
        MaschStatusSetzen(MaschStatusLaeuft);
    } else if (buchstabe == "H") {
        MaschStatusSetzen(MaschStatusHalt);
    } else if (buchstabe == "K") {
        MaschStatusSetzen(MaschStatusWkzKor);
    } else if (buchstabe == "P") {
        if (!mitWert)
            return;
        MaschStatusText = "P:" + wert;
        const int32_t n = TextZuInt(wert);
        // A repeated park state is ignored, so each state acts once.
        if (n == m_LetzterParkStatus)
            return;
        if (n == ParkBeginnt) {
            // Releasing is allowed two seconds after the park begins.
            m_ParkFreigabe = Jetzt() + 2000000;
        } else if (n == ParkGeparkt) {
            UiRuf(MaschUI.FrsPhase, FrsPhasePause);
            // With StartMit 2 the driver waits for the release moment itself, then tells the
            // controller to continue.
            if (AktMasch && AktMasch->StartMit() == 2) {
                while (Jetzt() <= m_ParkFreigabe && !Beenden) {
                    UiRuf(WartenThreadsPoll);
                    Uhr().Leerlauf();
                }
                ParkenWeiter();
            }
            UiRuf(MaschUI.CapStartPauseWeiter);
        } else if (n == ParkWeiter) {
            UiRuf(MaschUI.FrsPhase, FrsPhasePos);
            MaschStatusSetzen(MaschStatusLaeuft);
            UiRuf(MaschUI.CapStartPauseWeiter);
        }
        m_LetzterParkStatus = n;
    } else if (buchstabe == "S") {
        if (!mitWert)
            return;
        if (wert == "1")
            MaschStatusSetzen(MaschStatusSonder);
        else if (MaschStatus() == MaschStatusSonder)
            MaschStatusSetzen(MaschStatusLaeuft);
        UiRuf(MaschUI.CapStartPauseWeiter);
    } else if (buchstabe == "A") {
        if (!mitWert) {
            ProtokollZeile("MasStat Alarm");
            MaschStatusSetzen(MaschStatusAlarm);
            return;
        }
        // A homing alarm only sets the status. It does not record the alarm or disconnect.
        if (wert.startsWith("Ref ")) {
            MaschStatusSetzen(MaschStatusAlarm);
            return;
        }
        LetzterAlarm = wert;
        // Outside the machine menu the connection is dropped and the alarm reported. Inside the
        // menu only the status changes.
        if (Verbunden && !MaschMenuAktiv()) {
            VerbindungStatus(false);
            MaschAlarmMelden();
        }
        ProtokollZeile("MasStat " + wert);
        MaschStatusSetzen(MaschStatusAlarm);
    }
}

void ClassCncNorlu::StatusEingaenge(const QString &text)
{
    StatusAktuell = true;
    ClassEing *e = MaschEing.get();
    const QStringList teile = text.split(',');
    for (const QString &t : teile) {
        if (t.isEmpty())
            continue;
        const QChar b = t.at(0);
        // The first character picks the input and the last gives its value, so "X1" calls Ref(0,
        // 1).
        const int32_t z = TextZuInt(t.right(1));
        if (!e)
            continue;
        switch (b.unicode()) {
        case 'X': e->Ref(0, z); break;
        case 'Y': e->Ref(1, z); break;
        case 'Z': e->Ref(2, z); break;
        case 'A': e->Brems(0, z); break;
        case 'B': e->Brems(1, z); break;
        case 'C': e->Brems(2, z); break;
        case 'K': e->WkzKor(z); break;
        case 'N': e->NotStop(z); break;
        case '1': e->Input(1, z); break;
        case '2': e->Input(2, z); break;
        case '3': e->Input(3, z); break;
        case 'F': e->FrsMotIstEin(z); break;
        case 'S': e->CycleStart(z); break;
        case 'H': e->FeedHold(z); break;
        case 'V': e->DrvAlarm(z); break;
        case 'E':
            e->ExternStart(z);
            UiRuf(MaschUI.MaschFrsMotDatenAnzeigen);
            break;
        case 'D': e->DrehzOk(z); break;
        default: break;
        }
    }
}

void ClassCncNorlu::StatusDaten(const QString &text)
{
    StatusAktuell = true;
    const QStringList teile = text.split(':');
    if (teile.size() < 2 || teile.at(0).isEmpty())
        return;
    // The last character before the first ':' is the key. Only the text between the first and
    // second ':' is used.
    const QChar key = teile.at(0).back();
    const QStringList f = teile.at(1).split(',');
    if (key == 'M') {
        if (f.size() != 3)
            return;
        // An empty field keeps that axis's position.
        for (int i = 0; i < 3; ++i)
            if (!f.at(i).isEmpty())
                PosMasch[size_t(i)] = TextZuTausendstel(f.at(i));
        UiRuf(MaschUI.PosAnzeigen);
    } else if (key == 'P' || key == 'F') {
        if (f.size() != 2)
            return;
        // P: the spindle speed in force, in percent of the motor's range (the
        // commanded speed with the override applied), first. F: the feed
        // override percentage, second.
        const bool drehz = key == 'P';
        int32_t &proz = drehz ? DrehzProz : VorschubProz;
        const int32_t neu = TextZuInt(f.at(drehz ? 0 : 1));
        if (neu != proz) {
            proz = neu;
            UiRuf(drehz ? MaschUI.AnzeigenDrehzOverride : MaschUI.AnzeigenVorschOverride);
        }
    } else if (key == 'K') {
        const int32_t hoehe = AktMasch ? AktMasch->WkzKorHoehe : 0;
        // The measured length is combined with the tool-setter height. WkzKorrektur reads the
        // result right after its command's reply.
        WkzKorErgebnis = AddWrap(TextZuTausendstel(teile.at(1)), hoehe);
    } else if (key == 'L') {
        if (f.size() != 3)
            return;
        // Only the second of the three fields is shown.
        UiRuf(MaschUI.ChkHostboardCaption, "Hostboard " + f.at(1));
    }
}

// ---------------------------------------------------------------------------
// Moves and homing

QString ClassCncNorlu::PosCode(int32_t x, int32_t y, int32_t z, int32_t &geaendert)
{
    static const char *const Buchstaben[3] = {"X", "Y", "Z"};
    const int32_t ziel[3] = {x, y, z};
    // Bits 0..2 mark the axes written, so a move of Z alone gives 4.
    geaendert = 0;
    QString text;
    for (int i = 0; i < 3; ++i) {
        if (ziel[i] == KeinWert)
            continue;
        // An axis is resent when its target changed or a failed send left it unknown.
        if (ziel[i] == PosGesendet[size_t(i)] && !m_PosUnbekannt[size_t(i)])
            continue;
        text += Buchstaben[i] + MmText2Kurz(ziel[i]);
        PosGesendet[size_t(i)] = ziel[i];
        m_PosUnbekannt[size_t(i)] = false;
        geaendert |= 1 << i;
    }
    return text;
}

bool ClassCncNorlu::Pos(int32_t x, int32_t y, int32_t z, int32_t art, bool ohneWarten)
{
    int32_t geaendert = 0;
    const QString achsen = PosCode(x, y, z, geaendert);
    // Nothing to send counts as success.
    if (achsen.isEmpty())
        return true;
    AnFesterPos = false;
    QString befehl = (MaschFreigabe() ? "%" : "%T") + achsen;
    bool vorschGeschrieben = false;
    // Art 1 adds "E". Art 0 adds a feed, and any other art adds neither.
    if (art == 1) {
        befehl += "E";
    } else if (art == 0) {
        int32_t f;
        // A Z-only move uses VorschZ and a move without Z uses VorschXY. A mixed move takes the
        // slower of the two.
        if (geaendert == 4)
            f = VorschZ;
        else if ((geaendert & 4) == 0)
            f = VorschXY;
        else
            f = std::min(VorschXY, VorschZ);
        // The feed is written only when it differs from the last one sent or is unknown.
        if (f != LetztVorsch || m_VorschUnbekannt) {
            befehl += "F" + MmText1(f);
            LetztVorsch = f;
            m_VorschUnbekannt = false;
            vorschGeschrieben = true;
        }
    }
    // What did not reach the controller is sent again by the next move.
    auto unbekannt = [&] {
        for (int i = 0; i < 3; ++i)
            if (geaendert & (1 << i))
                m_PosUnbekannt[size_t(i)] = true;
        if (vorschGeschrieben)
            m_VorschUnbekannt = true;
    };
    if (ohneWarten) {
        if (!ZeileSchreiben(befehl)) {
            ProtokollZeile("SendErr " + befehl);
            unbekannt();
            return false;
        }
        // A command accepted while the controller is idle counts as running right away.
        if (MaschStatus() == MaschStatusRuht)
            MaschStatusSetzen(MaschStatusLaeuft);
        return true;
    }
    if (Freigabe)
        UiRuf(MaschUI.TickerNeustart);
    if (MaschStatus() == MaschStatusRuht)
        MaschStatusSetzen(MaschStatusLaeuft);
    if (!SendenWarteOk(befehl)) {
        unbekannt();
        return false;
    }
    return true;
}

bool ClassCncNorlu::Referenz(int32_t achse)
{
    static const char *const Buchstaben[3] = {"X", "Y", "Z"};
    AchseReferenziert[size_t(achse)] = false;
    // Shows the axis as not homed while it homes.
    if (AktMasch)
        AktMasch->DatenAnzeigen();
    if (!ZeileSchreiben(QString("%R") + Buchstaben[achse])) {
        ProtokollZeile(QString("SendErr %R") + Buchstaben[achse]);
        if (AktMasch)
            AktMasch->DatenAnzeigen();
        return false;
    }
    // Halt is set so the wait below lasts until the controller reports idle again.
    MaschStatusSetzen(MaschStatusHalt);
    if (WarteBisMaschSteht()) {
        // One more pass runs before PosMasch is copied into PosGesendet, the last position sent.
        WartenPass();
        AchseReferenziert[size_t(achse)] = true;
        PosGesendet[size_t(achse)] = PosMasch[size_t(achse)];
        m_PosUnbekannt[size_t(achse)] = false;
        if (AktMasch)
            AktMasch->DatenAnzeigen();
        return true;
    }
    if (AktMasch)
        AktMasch->DatenAnzeigen();
    return false;
}

bool ClassCncNorlu::Referenzfahrt(int32_t typ)
{
    ProtokollZeile("Ref " + Zahl(typ));
    AnFesterPos = false;
    std::vector<int32_t> achsen;
    switch (typ) {
    case 0: achsen = {0}; break;
    case 1: achsen = {1}; break;
    case 2: achsen = {2}; break;
    // Axes home in list order, so type 4 homes Z, then Y, then X. The first failure stops the run.
    case 3: achsen = {1, 0}; break;
    case 4: achsen = {2, 1, 0}; break;
    default: return false;
    }
    for (int32_t a : achsen)
        if (!Referenz(a))
            return false;
    // ReferenzOk needs all three axes homed, including axes homed earlier.
    ReferenzOk = AchseReferenziert[0] && AchseReferenziert[1] && AchseReferenziert[2];
    AnFesterPos = true;
    return true;
}

// ---------------------------------------------------------------------------
// Connection

void ClassCncNorlu::VerbindungTesten()
{
    ProtokollZeile("VerbTest");
    Settings.Clear();
    VerbindungStatus(false);
    AchseReferenziert = {false, false, false};
    PosGesendet = {0, 0, 0};
    m_PosUnbekannt = {false, false, false};
    m_VorschUnbekannt = false;
    UiRuf(MaschUI.TeachInZuruecksetzen);
    LetztVorsch = KeinWert;
    UiRuf(MaschUI.ButMaschOkFarbe, 0xFF8040u);
    AntwortStatus = 0;
    LetzterFehler.clear();
    LetzterAlarm.clear();
    CfgLesenFertig = false;

    bool ok = false;
    QString name;
    if (AktMasch) {
        AktMasch->ComErmitteln();
        const QString gespeichert = AktMasch->ComName;
        // A device given by its path (a pseudo-terminal, a udev link) is not
        // among the enumerated ports but opens all the same.
        const bool pfad = gespeichert.startsWith('/') && QFileInfo::exists(gespeichert);
        if (AktMasch->ComListe.isEmpty() && !pfad) {
            UiRuf(MaschUI.ButComWahlCaption, "? ? ? ?");
        } else if (pfad || AktMasch->ComListe.contains(gespeichert)) {
            name = gespeichert;
        } else {
            ProtokollZeile("Letzte Com ??");
        }
    }

    if (!name.isEmpty()) {
        if (!Seriell)
            Seriell = std::make_shared<SerialLinkQt>();
        PollEinrichten();
        Seriell->Schliessen();
        if (!Seriell->Oeffnen(name)) {
            ProtokollZeile("ComErr");
        } else {
            // Counting restarts on the freshly opened port.
            m_ZeilenGezaehlt = 0;
            m_AntwortenGezaehlt = 0;
            m_WarteAuf = 0;
            OffeneAntworten = 0;
            Warten(50);
            EmpfangsPufferLeeren();
            // A drain, a real-time code, a pause and a second drain come before the first query.
            // The query "?" must be answered within a second.
            EchtzeitSchreiben(133);
            Warten(200);
            EmpfangsPufferLeeren();
            if (SendenWarte("?", 1000, false)) {
                VerbindungStatus(Init());
                if (Verbunden)
                    ok = true;
                else
                    ProtokollZeile("VerbInit Err");
            }
        }
    }

    if (!ok) {
        UiRuf(MaschUI.ButMaschOkFarbe, 0xFF8040u);
        VerbindungStatus(false);
        // Never connected, so no disconnect closed it: a line left open would
        // keep feeding a controller's records into a program working without one.
        if (Seriell)
            Seriell->Schliessen();
        ProtokollZeile("Drv Err");
    }
    // Replies still on their way belong to the old count.
    OffeneAntworten = 0;
    // Replies still in flight are written off, whether or not the connection succeeded.
    m_AntwortenGezaehlt = m_ZeilenGezaehlt;
    // Without a connection the program runs as a simulation, and the panel is switched to match.
    Simulation = !Verbunden;
    UiRuf(MaschUI.ButReferenzEnabled, Verbunden);
    UiRuf(MaschUI.DeckelBut);
    UiRuf(MaschUI.LabSimulationVisible, !Verbunden);
    UiRuf(MaschUI.CButZurPositionVisible, Verbunden);
    if (AktMasch)
        AktMasch->DatenAnzeigen();
    UiRuf(MaschUI.HauptMenuEnable, true);
    UiRuf(MaschUI.ButMaschOkEnabled, true);
}

bool ClassCncNorlu::Init()
{
    // At most two attempts. Each attempt resets the state, requests the "$$" listing, waits up to
    // two seconds for it, then uploads the motor and the machine settings. Any failure starts the
    // next attempt.
    for (int versuch = 1; versuch <= 2; ++versuch) {
        ProtokollZeile("VerbInit " + Zahl(versuch));
        EchtzeitSchreiben('~');
        MaschStatusSetzen(MaschStatusRuht);
        Settings.Clear();
        EmpfangsPufferLeeren();
        CfgLesenFertig = false;
        MotorGesendet = -1;
        if (!SendenWarteOk("$$"))
            continue;
        const int64_t start = Jetzt();
        bool weiter = false;
        for (;;) {
            if (Jetzt() - start > 2000000) {
                ProtokollZeile("VerbInit TimeOut");
                weiter = true;
                break;
            }
            if (Beenden)
                return false;
            WartenPass();
            if (CfgLesenFertig)
                break;
        }
        if (weiter)
            continue;
        if (!AktMasch || !FrsMotor(AktMasch->CMotFrs.get()))
            continue;
        if (!ConfigUpload(-1))
            continue;
        if (MaschEing)
            MaschEing->Refresh();
        EchtzeitSchreiben('~');
        return true;
    }
    return false;
}

void ClassCncNorlu::Trennen()
{
    EchtzeitSchreiben(133);
    // Replies that arrive during the half second are read before the port closes.
    Warten(500);
    if (Seriell) {
        Seriell->Poll();
        Empfangen();
        Seriell->Schliessen();
    }
    // No reply can come over a closed line.
    m_AntwortenGezaehlt = m_ZeilenGezaehlt;
    EmpfangsPufferLeeren();
}

// ---------------------------------------------------------------------------
// Configuration

QString ClassCncNorlu::ConfSingle(std::span<const int32_t> werte)
{
    QStringList t;
    for (size_t i = 0; i < 3; ++i)
        t << MmTextKurz(i < werte.size() ? werte[i] : 0);
    return t.join(',');
}

QString ClassCncNorlu::ConfWord(std::span<const int32_t> werte)
{
    QStringList t;
    // Plain integers, so {1, 2} gives "1,2,0".
    for (size_t i = 0; i < 3; ++i)
        t << QString::number(i < werte.size() ? werte[i] : 0);
    return t.join(',');
}

bool ClassCncNorlu::ConfigPar(const QString &key, const QString &wert)
{
    // The value is stored before it is sent, so Settings holds it even when the send fails.
    Settings.Set(key, wert);
    return SendenWarteOk(key + wert);
}

bool ClassCncNorlu::ConfigUpload(int32_t n)
{
    ProtokollZeile("Config");
    UiRuf(MaschUI.TextConfFehler, "Config zur Steuerung ...");
    if (!AktMasch)
        return false;
    const ClassMaschine &m = *AktMasch;
    QString eing;
    if (m.FktRefSchalter == 1)
        eing += "R";
    if (m.FktWkzKorSchalter == 1)
        eing += "K";
    if (m.FktNotStopSchalter == 1)
        eing += "N";
    if (m.FktFrsMotIstEinSchalter == 1)
        eing += "F";
    if (m.FktStartStopSchalter >= 1)
        eing += "S";
    if (m.FktDrvAlarmSchalter == 1)
        eing += "V";
    if (m.FktInpSchalter == 1)
        eing += "I";
    const std::pair<QString, QString> liste[] = {
        {"$L", ConfSingle(m.VerfahrWegMax)}, {"$V", ConfSingle(m.Steigung)},
        {"$U", ConfWord(m.StepsUmdr)},       {"$D", ConfWord(m.DrehRichtung)},
        {"$N", ConfWord(m.RefPosEcke)},      {"$S", ConfSingle(m.VorschStart)},
        {"$E", ConfSingle(m.VorschEil)},     {"$R", ConfSingle(m.VorschRef)},
        {"$B", ConfWord(m.Beschleunig)},     {"$I", eing},
        {"$P", QString::number(m.InvPls)},
    };
    // Stops at the first parameter the controller does not acknowledge.
    for (const auto &[key, wert] : liste)
        if (!ConfigPar(key, wert))
            return false;
    // Any n other than -1 skips the final "$?" check.
    if (n != -1) {
        UiRuf(MaschUI.TextConfFehler, "Ok");
        return true;
    }
    if (SendenWarte("$?", 200, false)) {
        UiRuf(MaschUI.TextConfFehler, "Ok");
        return true;
    }
    // The controller's last error line is shown, reported and logged, then cleared.
    const QString fehler = LetzterFehler;
    UiRuf(MaschUI.TextConfFehler, fehler);
    MaschFehlerMelden(fehler);
    ProtokollZeile("CfgTest " + fehler);
    LetzterFehler.clear();
    return false;
}

// ---------------------------------------------------------------------------
// Machine commands

bool ClassCncNorlu::FrsMotor(const ClassMotor *motor)
{
    if (!motor)
        return false;
    // A send that breaks off leaves the controller's motor unknown.
    MotorGesendet = -1;
    const std::pair<QString, QString> liste[] = {
        {"$T", motor->MotNr == 2 ? "1" : "0"},
        {"$H", QString::number(motor->HochlaufDauer)},
        {"$M", QString::number(motor->GetMinDrehzProz()) + ",100"},
        {"$F", QString::number(motor->PwmFreq)},
    };
    for (const auto &[key, wert] : liste) {
        if (!ConfigPar(key, wert)) {
            ProtokollZeile("FrsMot " + wert);
            return false;
        }
    }
    if (SendenWarte("$?", 200, false)) {
        // MotorGesendet stays -1 unless the check passes.
        MotorGesendet = motor->MotNr;
        return true;
    }
    ProtokollZeile("FrsMot Cfg " + LetzterFehler);
    return false;
}

bool ClassCncNorlu::Kuehlung(int32_t n)
{
    const bool ok = SendenWarteOk(">K" + Zahl(n));
    if (!ok)
        ProtokollZeile("Kuehl Err");
    return ok;
}

bool ClassCncNorlu::WkzKorrektur()
{
    ProtokollZeile("WkzKor");
    AnFesterPos = false;
    // -1 means no result, so the check after the command can detect a reply without a length.
    WkzKorErgebnis = -1;
    if (!AktMasch)
        return false;
    ClassMaschine &m = *AktMasch;
    if (!UiRuf(MaschUI.WkzKorPosAnfahren))
        return false;
    if (m.WkzKorPos[2] >= 1) {
        // The probing feed is twice the homing feed, but at most half the rapid feed. For example,
        // 500 and 3000 give min(1000, 1500) = 1000.
        VorschZ = static_cast<int32_t>(std::min<int64_t>(2 * int64_t(m.VorschRef[2]), m.VorschEil[2] / 2));
        if (!Pos(KeinWert, KeinWert, m.WkzKorPos[2], 0, false))
            return false;
    }
    if (!WarteBisMaschSteht())
        return false;
    MaschStatusSetzen(MaschStatusWkzKor);
    m.WkzKorMaxZPos = SubWrap(AddWrap(m.VerfahrWeg(2), 10000), m.WkzKorHoehe);
    const QString zeile = "%K" + MmTextKurz(m.WkzKorMaxZPos) + "," + MmTextKurz(std::min(m.VorschKor, VorschZ));
    if (!SendenWarteOk(zeile)) {
        ProtokollZeile("WkzKor Err");
        return false;
    }
    // Callers read the length at once; a controller that acknowledged without
    // reporting one has not measured anything.
    if (WkzKorErgebnis == -1) {
        ProtokollZeile("WkzKor ohne Ergebnis");
        m_PosUnbekannt[2] = true;
        return false;
    }
    // After a measurement Z counts as sent at 0.
    PosGesendet[2] = 0;
    m_PosUnbekannt[2] = false;
    AnFesterPos = true;
    return true;
}

void ClassCncNorlu::Vorschub(int32_t xy, int32_t z)
{
    VorschXY = xy;
    VorschZ = z;
}

bool ClassCncNorlu::WarteBisMaschSteht()
{
    StatusAktuell = false;
    int64_t frist = Jetzt() + HalbeSekunde;
    for (;;) {
        // As in SendenWarte: the time-out is judged on a pass begun after it.
        const bool spaet = frist < Jetzt();
        WartenPass();
        if (Beenden)
            return false;
        if (MaschStatus() == MaschStatusAlarm) {
            ProtokollZeile("WarteMaschSteht Error/Alarm");
            return false;
        }
        if (MaschStatus() == MaschStatusRuht)
            return true;
        if (AntwortStatus == -1)
            return false;
        const int64_t jetzt = Jetzt();
        if (StatusAktuell) {
            StatusAktuell = false;
            // Every fresh status record moves the half-second deadline forward, so a controller
            // that keeps reporting is waited for without limit.
            frist = jetzt + HalbeSekunde;
            continue;
        }
        if (spaet) {
            ProtokollZeile("WarteMaschSteht TimeOut");
            return false;
        }
    }
}

bool ClassCncNorlu::ParkenStart()
{
    EchtzeitSchreiben(128);
    return true;
}

bool ClassCncNorlu::ParkenGanzAbbrechen()
{
    MaschStatusSetzen(MaschStatusAbbruch);
    EchtzeitSchreiben(130);
    return true;
}

bool ClassCncNorlu::ParkenWeiter()
{
    EchtzeitSchreiben(129);
    return true;
}

bool ClassCncNorlu::Drehzahl(int32_t prozent, int32_t)
{
    // Outside the machine menu and without FrsWkz nothing is sent, and the call still counts as
    // success.
    if (!MaschMenuAktiv() && !FrsWkz)
        return true;
    LetztDrehzProz = prozent;
    const bool ok = SendenWarteOk(">P" + Zahl(prozent));
    if (!ok)
        ProtokollZeile("Drz Err");
    return ok;
}

bool ClassCncNorlu::Ausgaenge(int32_t nr, int32_t zustand)
{
    if (nr < 1 || nr > 4)
        return false;
    // Output 2 set to 1 sends ">21", with 50 ms for the reply.
    const QString zeile = ">" + Zahl(nr) + Zahl(zustand);
    const bool ok = SendenWarte(zeile, 50, false);
    if (!ok)
        ProtokollZeile("Ausg. " + zeile);
    return ok;
}

void ClassCncNorlu::DrehzahlOverride(int32_t schritt)
{
    // Spindle codes lie at 152..154 and feed codes at 144..146, in OverrideCode's order.
    if (const int code = OverrideCode(schritt, 152); code >= 0)
        EchtzeitSchreiben(code);
}

void ClassCncNorlu::VorschubOverride(int32_t schritt)
{
    if (const int code = OverrideCode(schritt, 144); code >= 0)
        EchtzeitSchreiben(code);
}
