#pragma once
// Shared base of the fixtures that run the driver against the controller
// simulator over a real pseudo-terminal, through its ordinary QSerialPort link.

#include "DrvTestHilfe.h"

#include "platform/SerialLinkQt.h"
#include "support/ControllerSimulator.h"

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
    std::shared_ptr<ClassCncNorlu> Treiber;
};
