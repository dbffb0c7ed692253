#pragma once
// A stand-in for the machine's controller board on a pseudo-terminal. The
// program under test opens PtyPfad() with its ordinary serial code; the
// simulator answers the line protocol from a thread of its own (command
// acknowledgements, the settings dump, status, input and data records,
// keep-alives, homing, moves with travel time, tool measuring, parking,
// overrides, outputs and the magazine lid) and injects faults on request.

#include "platform/SimulatorGeraet.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class ControllerSimulator
{
public:
    struct Optionen
    {
        int KeepAliveMs = 200;      // period of the status record that keeps the line alive
        double ZeitFaktor = 1.0;    // travel time scale; 0 finishes every move at once
        int MaxFahrtMs = 1500;      // longest simulated travel of one move
        int ReferenzMs = 100;       // homing time per axis
        int MessMs = 200;           // tool length measuring time
        int DeckelMs = 100;         // magazine lid travel
        int ParkMs = 100;           // from park state 2 to 3
        int32_t MessLaengeUm = 12345; // tool length reported by "%K"
        bool MessLaengeMelden = true;
        bool PositionMelden = true; // "%M" records after moves and with keep-alives
        // Bits per second on the wire in both directions (0: no limit); each
        // byte takes 11 bits (8N2 with its start bit).
        int Baud = 0;
        // The spindle-running input ("F") follows the spindle at once, the
        // speed-reached input ("D") after HochlaufMs.
        bool SpindelEingaenge = false;
        int HochlaufMs = 200;
    };

    ControllerSimulator();
    explicit ControllerSimulator(const Optionen &o);
    ~ControllerSimulator();

    // Opens the pty pair and starts answering; false when no pty is available.
    bool Starten();
    void Stoppen();
    // A new pseudo-terminal in place of the old one (after LeitungSchliessen);
    // the controller's state stays. PtyPfad() names the new one.
    bool NeuOeffnen();
    QString PtyPfad() const { return m_SlavePfad; }
    // Puts the pty under a stable name that the serial device list offers
    // (a new pty after NeuOeffnen keeps the name); Stoppen takes it back.
    bool Ankuendigen();
    QString GeraeteName() const { return m_Anmeldung.Name(); }

    // What the program sent: command lines without their CR, real-time codes
    // (bytes of 128 and more, and "~") one entry each.
    QStringList Zeilen() const;
    QList<int> Codes() const;
    QByteArray Rohdaten() const; // every byte received, in order
    void ProtokollLeeren();
    // Blocks the calling thread until a line equal to zeile (or, with
    // praefix, starting with it) arrived; false after ms.
    bool WarteAufZeile(const QString &zeile, int ms, bool praefix = false);
    bool WarteAufCode(int code, int ms);
    // Blocks until n bytes in all have been received and handled since the
    // start (ProtokollLeeren does not count back); false after ms.
    bool WarteAufBytes(int64_t n, int ms);
    int64_t BytesGesamt() const; // received and handled since the start

    // Controller state.
    QMap<QString, QString> Settings() const;
    void SettingSetzen(const QString &key, const QString &wert);
    std::array<int32_t, 3> Position() const;
    char Status() const;
    int Ausgang(int nr) const;
    int Kuehlung() const;
    int Spindel() const;
    int VorschubProzent() const;
    int SpindelProzent() const; // the spindle override
    int ParkStatus() const;

    // Faults and extras.
    void AntwortenVerlieren(int n);                  // the next n command lines get no reply
    void FehlerAntworten(int n, const QByteArray &zeile = "!12"); // ... are refused with zeile
    void FehlerBei(const QString &praefix, const QByteArray &zeile, int anzahl = -1); // refuse lines with praefix (anzahl times, -1 always; "" = none)
    void AntwortVerzoegerung(int ms);                // every reply comes ms late
    void DumpOhneEnde(bool an);                      // settings dump without the closing "$$"
    void KonfigFehler(const QByteArray &zeile);      // "$?" refused with zeile ("" accepts); shares FehlerBei
    void Senden(const QByteArray &rohdaten);         // raw bytes at once (garbage, records)
    void Alarm(const QString &text);                 // "/A:" + text, stops all motion
    void Schweigen(bool an);                         // no output at all, keep-alives included
    void LeitungSchliessen();                        // closes the line from the controller's side
    void Eingang(char buchstabe, int zustand);       // sets an input and reports it
    void DeckelKlemmt(bool an);                      // the lid leaves its end position but never reaches the other
    void SetOptionen(const Optionen &o);

private:
    using Uhr = std::chrono::steady_clock;
    // A copy of a field, taken under the lock the simulator thread writes it under.
    template <class T> T Gelesen(const T &feld) const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return feld;
    }
    struct Auftrag
    {
        enum Art { Fahrt, Referenz, Messen } Typ = Fahrt;
        std::array<int32_t, 3> Ziel{};
        std::array<bool, 3> Achse{};
        double VorschubMmS = 0;
        int AchsNr = 0;
        bool OhneAntwort = false;
    };
    struct Geplant
    {
        Uhr::time_point Wann;
        std::function<void()> Aktion;
    };

    void Schleife();
    void ByteVerarbeiten(unsigned char b);
    void ZeileVerarbeiten(const QByteArray &zeile);
    void BefehlAusfuehren(const QByteArray &zeile);
    void EchtzeitCode(int code);
    void Antworten(const QByteArray &zeile); // a reply to a command line, delayed when asked
    void Schreiben(const QByteArray &daten);  // raw output unless silent
    void Spaeter(int ms, std::function<void()> aktion);
    bool PtyOeffnen();
    void SpindelSetzen(int prozent);
    void DrehzahlMelden();
    int DrehzahlInKraft() const;
    void Empfangen(unsigned char b);
    void AusgangSchieben(std::chrono::steady_clock::time_point jetzt);
    bool InsTerminal(const QByteArray &daten); // false when the terminal failed
    std::chrono::nanoseconds ByteZeit() const;
    void AuftragStarten();
    void AuftragFertig();
    void StatusSenden();
    void PositionSenden();
    double Verfahrweg(int achse) const;
    double Eilgang() const;

    Optionen m_Opt;
    int m_Master = -1;
    int m_SlaveHalten = -1;
    QString m_SlavePfad;
    SimulatorAnmeldung m_Anmeldung;
    std::thread m_Thread;
    std::atomic<bool> m_Laeuft{false};

    mutable std::mutex m_Mutex;
    std::condition_variable m_Cv;
    QByteArray m_Zeile;
    QStringList m_Zeilen;
    QList<int> m_Codes;
    QByteArray m_Roh;
    int64_t m_BytesGesamt = 0;

    QMap<QString, QString> m_Settings;
    std::array<int32_t, 3> m_Pos{};
    char m_Status = 'I';
    std::array<int, 5> m_Ausg{};
    int m_Kuehlung = 0;
    int m_Spindel = 0;
    int m_VorschProz = 100;
    int m_SpindelProz = 100;
    int m_Park = 0;
    double m_LetztVorschub = 10.0;
    std::deque<Auftrag> m_Auftraege;
    bool m_InArbeit = false;
    bool m_Gehalten = false;
    Uhr::time_point m_AuftragEnde;
    std::vector<Geplant> m_Geplant;
    Uhr::time_point m_LetzteAusgabe;

    int m_Verlieren = 0;
    int m_Fehler = 0;
    QByteArray m_FehlerZeile;
    QString m_FehlerPraefix;
    QByteArray m_FehlerPraefixZeile;
    int m_FehlerPraefixAnzahl = -1;
    int m_Verzoegerung = 0;
    bool m_DumpOhneEnde = false;
    bool m_OhneAntwort = false;
    bool m_Schweigen = false;
    bool m_DeckelKlemmt = false;

    // The wire under a byte-rate limit: bytes with the moment they have crossed.
    struct Unterwegs
    {
        Uhr::time_point Da;
        unsigned char Byte;
    };
    std::deque<Unterwegs> m_EinWeg;  // program -> controller
    std::deque<Unterwegs> m_AusWeg;  // controller -> program
    Uhr::time_point m_EinFrei;       // when the incoming wire is free again
    Uhr::time_point m_AusFrei;
    // The moment the byte being handled crossed the wire: the controller
    // answers from there, however late the simulator got to it.
    Uhr::time_point m_Angekommen;
    Uhr::time_point m_LetzteAktivitaet; // the last byte on either wire
};
