#pragma once
// Simulated time for the waits: every idle pass moves it on by Schritt
// microseconds, and Tick lets a test act at given moments (send a reply, a
// status record). Install it with UhrWechsel (support/SeamWechsel.h).

#include "common/Warten.h"

#include <cstdint>
#include <functional>

class SimUhr final : public WartenUhr
{
public:
    explicit SimUhr(int64_t start = 1000000, int64_t schritt = 100) : Zeit(start), Schritt(schritt) {}

    int64_t Zeit;
    int64_t Schritt;
    std::function<void(int64_t)> Tick;

    int64_t Mikros() override { return Zeit; }
    void Leerlauf() override
    {
        Zeit += Schritt;
        if (Tick)
            Tick(Zeit);
    }
};
