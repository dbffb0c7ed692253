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

#include <functional>
#include <memory>

class FuzzUhr final : public WartenUhr
{
public:
    int64_t Zeit = 1000000;
    int64_t Schritt = 5000; // microseconds per idle pass
    std::function<void()> Tick;
    int64_t Mikros() override { return Zeit; }
    void Leerlauf() override
    {
        Zeit += Schritt;
        if (Tick)
            Tick();
    }
};

struct FuzzTreiber
{
    FuzzUhr Uhr;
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
