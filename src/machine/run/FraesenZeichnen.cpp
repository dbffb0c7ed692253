#include "machine/run/FraesenZeichnen.h"

#include "model/tools/ClassWkz.h"

uint32_t WkzFarbe(const std::shared_ptr<ClassWkz> &wkz)
{
    return wkz ? wkz->Col() : 0x000000;
}
