#pragma once
// The milling panel with the driver over an in-memory link in simulated time:
// every command line is answered from a list of replies or left waiting, and
// the test lets the run go on millisecond by millisecond.

#include "FrsTestProjekt.h"

#include "app/Pfade.h"
#include "common/Protokoll.h"
#include "machine/ClassCncNorlu.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassMaschine.h"
#include "platform/KoopThread.h"
#include "platform/SerialLinkSpeicher.h"
#include "support/PrintTo.h"
#include "support/SeamWechsel.h"
#include "support/SimUhr.h"
#include "support/TestMaschine.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class FrsSpeicherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Tool changes and the override report write the data files.
        PfadDat = m_Tmp.path() + "/";
        AktMasch = TestMaschine();
        AktPrj = std::make_shared<ClassPrj>();
        Link = std::make_shared<SerialLinkSpeicher>();
        Link->Oeffnen("speicher");
        Seriell = Link;
        Treiber = std::make_shared<ClassCncNorlu>();
        Drv = Treiber;
        Link->BeimSchreiben = [this](const QByteArray &d) {
            if (!d.endsWith('\r'))
                return;
            const QByteArray zeile = d.chopped(1);
            if (zeile.startsWith('%'))
                ++m_Positionen;
            if (m_Antworten.empty())
                ++m_Zurueck;
            else
                Link->Einspeisen(m_Antworten.takeFirst() + "\r\n");
        };
        F.HakenInstallieren();
        F.SpracheEinstellen();
        MaschUI.BalkenInit = [this](int32_t n) { Balken.push_back(n); };
        MaschUI.BalkenValue = [this](int32_t n) { BalkenWert = n; };
        MaschUI.HauptMenuEnable = [this](bool an) { MenuAn = an; };
    }

    void TearDown() override { F.ThreadFraesen.Stop(); }

    // A job of one path with n finishing positions on copy 0.
    void JobStarten(int n, const QStringList &befehle = {"N,0", "P,0", "F,2", "L,0"})
    {
        auto p = PfadAnhaengen(1, 0, 0, n);
        F.ClsFrsPfad = {p};
        FrsBefehle = befehle;
        FrsPosZaehler = n > 0 ? n - 1 : 0;
        F.F_Starten();
    }

    // Lets the run go on: the event loop, the link as a data event, and one
    // millisecond of simulated time, with a keep-alive every 100 ms.
    bool Pumpen(const std::function<bool()> &bis, int maxMs = 10000)
    {
        for (int ms = 0; ms < maxMs; ++ms) {
            if (bis())
                return true;
            QCoreApplication::processEvents();
            // Turns due in simulated time (a thread put to sleep).
            KoopThreadsPoll();
            if (WartenSeriellPoll)
                WartenSeriellPoll();
            Uhr.Zeit += 1000;
            if (ms % 100 == 99)
                Link->Einspeisen(KeepAlive);
        }
        return bis();
    }

    // Answers the next n lines that are still waiting for their reply.
    void Antworten(int n, const QByteArray &zeile = "&")
    {
        for (int i = 0; i < n && m_Zurueck > 0; ++i, --m_Zurueck)
            Link->Einspeisen(zeile + "\r\n");
    }

    QStringList Zeilen() const
    {
        QStringList r;
        for (const QByteArray &b : std::as_const(Link->Geschrieben))
            if (b.endsWith('\r'))
                r << QString::fromLatin1(b.chopped(1));
        return r;
    }

    bool Beendet() const { return !F.ThreadFraesen.Laeuft() && FrsPhase == FrsPhaseAus; }

    SimUhr Uhr;
    UhrWechsel m_Uhr{&Uhr};
    Container_Fraesen F;
    std::shared_ptr<SerialLinkSpeicher> Link;
    std::shared_ptr<ClassCncNorlu> Treiber;
    QByteArray KeepAlive = "/R\r\n";
    std::vector<int32_t> Balken;
    int32_t BalkenWert = -1;
    bool MenuAn = false;
    // Replies given in order to the next lines; an empty list leaves them waiting.
    QByteArrayList m_Antworten;
    int m_Zurueck = 0;
    int m_Positionen = 0;

    QTemporaryDir m_Tmp;
};
