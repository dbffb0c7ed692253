#pragma once
// Shared fixture of the driver tests: the driver over an in-memory link, a
// simulated wait clock and a fresh machine.

#include "common/Protokoll.h"
#include "common/Warten.h"
#include "common/Zahl.h"
#include "machine/ClassCncNorlu.h"
#include "machine/MaschStatus.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "platform/SerialLinkSpeicher.h"
#include "support/PrintTo.h"
#include "support/ScriptDialoge.h"
#include "support/SeamWechsel.h"
#include "support/SimUhr.h"
#include "support/TestMaschine.h"

#include <gtest/gtest.h>

#include <memory>

class DrvTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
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
    UhrWechsel m_Uhr{&Uhr};
    std::shared_ptr<SerialLinkSpeicher> Link;
    std::shared_ptr<ClassCncNorlu> Treiber;
};
