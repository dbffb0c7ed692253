#pragma once
// Shared base of the fixtures that run the driver against the controller
// simulator over a real pseudo-terminal, through its ordinary QSerialPort link.

#include "DrvTestHilfe.h"

#include "model/tools/ClassWkzWechsler.h"
#include "platform/SerialLinkQt.h"
#include "support/ControllerSimulator.h"

#include <QElapsedTimer>
#include <QThread>

#include <iostream>
#include <memory>

// The product's link, counting what it wrote, so a test can wait until the
// simulator has all of it instead of sleeping.
class ZaehlLink final : public SerialLink
{
public:
    ZaehlLink() { m_Link.DatenBereit = [this] { UiRuf(DatenBereit); }; }
    bool Oeffnen(const QString &name) override { return m_Link.Oeffnen(name); }
    void Schliessen() override { m_Link.Schliessen(); }
    bool IstOffen() const override { return m_Link.IstOffen(); }
    bool Schreiben(const QByteArray &daten) override
    {
        const bool ok = m_Link.Schreiben(daten);
        if (ok)
            Geschrieben += daten.size();
        return ok;
    }
    void Poll() override { m_Link.Poll(); }
    int64_t BytesVerfuegbar() const override { return m_Link.BytesVerfuegbar(); }
    int LeseByte() override { return m_Link.LeseByte(); }
    QByteArray AllesLesen() override { return m_Link.AllesLesen(); }
    QString Fehler() const override { return m_Link.Fehler(); }

    int64_t Geschrieben = 0;

private:
    SerialLinkQt m_Link;
};

// The wait clock of the real-time tests: real time, stopped while the
// simulator has not yet read what the driver wrote. A busy test machine can
// keep the simulator's thread from running longer than the driver's shortest
// deadlines (50 ms for an output); that says nothing about the driver. Bytes
// that are never read (a closed line) stop it for one second at most.
class SimTaktUhr final : public WartenUhr
{
public:
    SimTaktUhr(const ControllerSimulator &sim, const ZaehlLink &link) : m_Sim(sim), m_Link(link) { m_Real.start(); }
    int64_t Mikros() override
    {
        const int64_t real = m_Real.nsecsElapsed() / 1000;
        if (m_Link.Geschrieben > m_Sim.BytesGesamt()) {
            if (m_WartetSeit < 0)
                m_WartetSeit = m_Zuletzt;
            if (real - m_WartetSeit < 1000000)
                m_Angehalten += real - m_Zuletzt;
        } else {
            m_WartetSeit = -1;
        }
        m_Zuletzt = real;
        return real - m_Angehalten;
    }
    void Leerlauf() override { QThread::usleep(200); }

private:
    const ControllerSimulator &m_Sim;
    const ZaehlLink &m_Link;
    QElapsedTimer m_Real;
    int64_t m_Zuletzt = 0;
    int64_t m_Angehalten = 0;
    int64_t m_WartetSeit = -1;
};

// The simulator's pace for whole runs: fast moves, a quick lid, park and
// spindle run-up, and spindle inputs that report the speed.
inline ControllerSimulator::Optionen LaufSimOptionen()
{
    ControllerSimulator::Optionen o;
    o.ZeitFaktor = 0.02;
    o.MaxFahrtMs = 40;
    // Often enough for the 500 ms watchdog, rare enough for the drains of
    // the connection test to find their quiet.
    o.KeepAliveMs = 300;
    o.ParkMs = 50;
    o.DeckelMs = 30;
    o.SpindelEingaenge = true;
    o.HochlaufMs = 50;
    return o;
}

// Lays the tools of the magazine's stations into the simulator, where the
// spindle's clamp finds them.
inline void MagazinInsSim(ControllerSimulator &sim, ClassWkzWechsler &ww)
{
    for (int32_t s = 1; s <= ww.AnzStationen && s < int32_t(ww.Station.size()); ++s)
        if (ww.Station[size_t(s)] && ww.Station[size_t(s)]->WkzNr > 0 && ww.Station[size_t(s)]->WkzNr != ww.WkzImMotor)
            sim.WerkzeugLegen(ww.Station[size_t(s)]->WkzNr, {ww.PosStationEcke.X, ww.WW_PosStat(s), ww.PosAblageZ});
}

// The simulator's record as "Art tool" lines, a run of equal lines as one:
// "Geholt 1", "Schnitt 1", "DeckelZu 0" ...
inline QStringList SimVerlauf(const ControllerSimulator &sim)
{
    static const char *namen[] = {"Geholt",     "Abgelegt",   "Schnitt",   "Gemessen",
                                  "SpindelAn",  "SpindelAus", "DeckelAuf", "DeckelZu"};
    QStringList r;
    for (const ControllerSimulator::Ereignis &e : sim.Ereignisse()) {
        const QString z = QString::fromLatin1(namen[e.Typ]) + " " + QString::number(e.Wkz);
        if (r.isEmpty() || r.back() != z)
            r << z;
    }
    return r;
}

class SimTestBasis : public ::testing::Test
{
protected:
    explicit SimTestBasis(const ControllerSimulator::Optionen &o) : Sim(o) {}

    // Starts the simulator and puts a driver on its terminal, not yet connected.
    [[nodiscard]] bool SimStarten()
    {
        if (!Sim.Starten())
            return false;
        AktMasch->ComName = Sim.PtyPfad();
        Link = std::make_shared<ZaehlLink>();
        Seriell = Link;
        m_Uhr = std::make_unique<SimTaktUhr>(Sim, *Link);
        m_UhrWechsel = std::make_unique<UhrWechsel>(m_Uhr.get());
        Treiber = std::make_shared<ClassCncNorlu>();
        Drv = Treiber;
        return true;
    }

    bool Verbinden()
    {
        Treiber->VerbindungTesten();
        // The closing "~" is on its way when the test returns; let it land.
        Angekommen();
        return Verbunden;
    }

    // The line opened and the controller initialised as a connection test
    // ends, without its probe and settling pauses: for tests of what a
    // connected driver does, not of connecting.
    bool Anschliessen()
    {
        if (!Seriell->Oeffnen(Sim.PtyPfad()))
            return false;
        VerbindungStatus(Treiber->Init());
        Angekommen();
        return Verbunden;
    }

    // Waits until the simulator has read and handled every byte the driver
    // has written (at most 2 s).
    bool Angekommen() { return Sim.WarteAufBytes(Link->Geschrieben, 2000); }

    void TearDown() override
    {
        // A real-time failure is hard to repeat: show what went over the line.
        if (HasFailure())
            std::cout << "protocol: " << ProtokollListe.join(" | ").toStdString() << "\ncontroller got: "
                      << Sim.Zeilen().join(' ').toStdString() << std::endl;
        // The driver lets go of the terminal before the simulator closes it.
        Drv.reset();
        Treiber.reset();
        if (Seriell)
            Seriell->Schliessen();
        Seriell.reset();
        Sim.Stoppen();
    }

    ControllerSimulator Sim;
    std::shared_ptr<ZaehlLink> Link;
    std::unique_ptr<SimTaktUhr> m_Uhr;
    std::unique_ptr<UhrWechsel> m_UhrWechsel;
    std::shared_ptr<ClassCncNorlu> Treiber;
};
