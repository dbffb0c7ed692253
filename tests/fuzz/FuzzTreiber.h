#pragma once
// The controller driver over the in-memory serial link, on a simulated clock
// that moves on by Schritt at every idle pass of a wait. The waits' limits are
// shortened, so even a stream of status records ends within a few thousand
// passes; the limits themselves are the driver tests' business.

#include "common/Warten.h"
#include "common/Zahl.h"
#include "machine/ClassCncNorlu.h"
#include "machine/InterfaceDRV.h"
#include "model/tools/ClassEing.h"
#include "platform/SerialLink.h"
#include "platform/SerialLinkSpeicher.h"
#include "support/SimUhr.h"

#include <memory>

struct FuzzTreiber
{
    SimUhr Uhr{1000000, 5000}; // 5 ms per idle pass
    std::shared_ptr<SerialLinkSpeicher> Link = std::make_shared<SerialLinkSpeicher>();
    std::shared_ptr<ClassCncNorlu> Treiber;

    FuzzTreiber()
    {
        UhrSetzen(&Uhr);
        MaschEing = std::make_shared<ClassEing>();
        Link->Oeffnen("fuzz");
        Seriell = Link;
        Treiber = std::make_shared<ClassCncNorlu>();
        Drv = Treiber;
        Treiber->LetztVorsch = KeinWert;
        Treiber->WarteAufOkMaxMs = 2000;
        Treiber->WarteAufOkRuheMs = 200;
        Treiber->PufferLeerenMaxMs = 200;
    }
    ~FuzzTreiber()
    {
        Uhr.Tick = nullptr;
        Drv.reset();
        Treiber.reset();
        Seriell.reset();
        MaschEing.reset();
        UhrSetzen(nullptr);
    }
    FuzzTreiber(const FuzzTreiber &) = delete;
    FuzzTreiber &operator=(const FuzzTreiber &) = delete;
};
