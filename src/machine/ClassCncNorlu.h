#pragma once
// The driver of the machine's own controller board over the serial line.

#include "common/Dict.h"
#include "machine/InterfaceDRV.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class ClassCncNorlu final : public InterfaceDRV
{
public:
    ClassCncNorlu();
    ~ClassCncNorlu() override;

    bool Pos(int32_t x, int32_t y, int32_t z, int32_t art, bool ohneWarten) override;
    bool Referenzfahrt(int32_t typ) override;
    void Empfangen() override;
    void VerbindungTesten() override;
    void Constructor();
    bool Init() override;
    bool SendenWarte(const QString &text, int32_t timeoutMs, bool unbenutzt = false) override;
    bool SendenOhneWarten(const QString &text) override;
    void AntwortenAbschreiben() override;
    void StatusAnzeigen(const QString &) override {}
    bool FrsMotor(const ClassMotor *motor) override;
    int32_t GesendeterMotor() const override { return MotorGesendet; }
    bool Kuehlung(int32_t n) override;
    bool WkzKorrektur() override;
    void Vorschub(int32_t xy, int32_t z) override;
    bool WarteBisMaschSteht() override;
    bool ConfigUpload(int32_t n) override;
    bool ParkenStart() override;
    bool ParkenGanzAbbrechen() override;
    bool ParkenWeiter() override;
    bool Drehzahl(int32_t prozent, int32_t unbenutzt) override;
    bool Ausgaenge(int32_t nr, int32_t zustand) override;
    void DrehzahlOverride(int32_t schritt) override;
    void VorschubOverride(int32_t schritt) override;
    void MaschTicker() override {}
    void Trennen() override;

    // Text of a real-time code as it goes on the wire (one byte).
    static QByteArray EchtzeitCode(int code);
    // A text made safe for a command line: no CR, LF or other control character.
    static QString ZeilenText(const QString &text);

    static QString ConfSingle(std::span<const int32_t> werte);
    static QString ConfWord(std::span<const int32_t> werte);

    int32_t VorschXY = 0;
    int32_t VorschZ = 0;
    bool StatusAktuell = false;
    int32_t LetztDrehzProz = 0;
    int32_t MotorGesendet = -1;
    Dict Settings;
    bool CfgLesenFertig = false;
    QString LetzteSendeZeile;
    int32_t LetztVorsch = 0;

    // Longest a wait for one acknowledgement may take while status records keep
    // it alive, and how long an idle controller may hold back an answer.
    int32_t WarteAufOkMaxMs = 300000;
    int32_t WarteAufOkRuheMs = 2000;
    // Longest drain of the receive buffer.
    int32_t PufferLeerenMaxMs = 1000;

private:
    QString PosCode(int32_t x, int32_t y, int32_t z, int32_t &geaendert);
    bool Referenz(int32_t achse);
    void StatusEingaenge(const QString &text);
    void StatusMaschStat(const QString &text);
    void StatusDaten(const QString &text);
    void EmpfangsPufferLeeren();
    bool WarteAufOk();
    bool SendenWarteOk(const QString &text);
    // What both sends with a wait begin with: the reply state cleared, the line
    // written and counted, or the failure logged.
    bool WarteZeileSenden(const QString &zeile);
    bool ConfigPar(const QString &key, const QString &wert);

    void ZeileVerarbeiten(const QString &zeile);
    void AntwortEmpfangen(int32_t status);
    // Writes one command line and counts its acknowledgement.
    bool ZeileSchreiben(const QString &text);
    void EchtzeitSchreiben(int code);
    void PollEinrichten();

    // Replies to command lines come one per line in order: the n-th reply
    // answers the n-th counted line. A wait accepts only its own reply.
    uint64_t m_ZeilenGezaehlt = 0;
    uint64_t m_AntwortenGezaehlt = 0;
    uint64_t m_WarteAuf = 0; // number of the line whose reply the current wait takes; 0 none
    // The last replies by number, so a wait finds its own also after a nested wait.
    std::vector<std::pair<uint64_t, int32_t>> m_Antworten;
    // 1 acknowledged, -1 refused, 0 not yet come.
    int32_t AntwortFuer(uint64_t nr) const;
    // Lines whose wait ran out: their replies may still come late.
    uint64_t m_AufgegebenBis = 0;
    int64_t m_AufgegebenZeit = 0;
    void Aufgegeben(uint64_t nr);

    uint64_t m_BytesGelesen = 0;

    // Axes and feed whose last sending failed: the next move sends them again.
    std::array<bool, 3> m_PosUnbekannt{};
    bool m_VorschUnbekannt = false;

    // Park handshake: the last park state reported and when an external start
    // may release the park (wait clock, us). Kept across reconnects.
    int32_t m_LetzterParkStatus = 0;
    int64_t m_ParkFreigabe = 0;
};
