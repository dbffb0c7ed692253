#pragma once
// Shared fixture of the driver tests: the driver over an in-memory link, a
// simulated wait clock, a fresh machine and a clean machine state.

#include "common/Protokoll.h"
#include "common/Zahl.h"
#include "common/Warten.h"
#include "machine/ClassCncNorlu.h"
#include "machine/MaschUI.h"
#include "machine/MaschStatus.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "platform/SerialLinkSpeicher.h"
#include "support/ScriptDialoge.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>

// Readable failure output for the texts the tests compare.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// Simulated time: every idle pass of a wait moves it on by Schritt microseconds,
// and Tick lets a test act at given moments (send a reply, a status record).
class SimUhr final : public WartenUhr
{
public:
    int64_t Zeit = 1000000;
    int64_t Schritt = 100;
    std::function<void(int64_t)> Tick;
    int64_t Mikros() override { return Zeit; }
    void Leerlauf() override
    {
        Zeit += Schritt;
        if (Tick)
            Tick(Zeit);
    }
};

class DrvTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UhrSetzen(&Uhr);
        AktMasch = std::make_shared<ClassMaschine>(0);
        Link = std::make_shared<SerialLinkSpeicher>();
        Link->Oeffnen("speicher");
        Seriell = Link;
        Treiber = std::make_shared<ClassCncNorlu>();
        Drv = Treiber;
        Treiber->LetztVorsch = KeinWert;
    }

    // Bytes that have arrived, handed to the receiver as one data event.
    void Rein(const QByteArray &daten)
    {
        Link->Ankommen(daten);
        Treiber->Empfangen();
    }

    // Answers every command line with reply (after the line was written).
    void AntworteImmer(const QByteArray &antwort = "&\r\n")
    {
        Link->BeimSchreiben = [this, antwort](const QByteArray &d) {
            if (d.endsWith('\r'))
                Link->Einspeisen(antwort);
        };
    }

    QStringList Zeilen() const
    {
        QStringList r;
        for (const QByteArray &b : std::as_const(Link->Geschrieben))
            r << QString::fromLatin1(b);
        return r;
    }

    bool ImProtokoll(const QString &zeile) const { return ProtokollListe.contains(zeile); }

    SimUhr Uhr;
    std::shared_ptr<SerialLinkSpeicher> Link;
    std::shared_ptr<ClassCncNorlu> Treiber;
};
