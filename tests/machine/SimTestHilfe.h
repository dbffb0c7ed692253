#pragma once
// Shared base of the fixtures that run the driver against the controller
// simulator over a real pseudo-terminal, through its ordinary QSerialPort link.

#include "DrvTestHilfe.h"

#include "platform/SerialLinkQt.h"
#include "support/ControllerSimulator.h"

#include <QThread>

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
        Seriell = std::make_shared<SerialLinkQt>();
        Treiber = std::make_shared<ClassCncNorlu>();
        Drv = Treiber;
        return true;
    }

    bool Verbinden()
    {
        Treiber->VerbindungTesten();
        // The closing "~" is on its way when the test returns; let it land.
        QThread::msleep(50);
        return Verbunden;
    }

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
    std::shared_ptr<ClassCncNorlu> Treiber;
};
