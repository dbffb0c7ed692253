#pragma once
// The tool recorded for one magazine station, with the data it had when it was
// entered, so later changes of the tool list show up.

#include <QString>
#include <cstdint>

class Dict;

class ClassWwWkz
{
public:
    explicit ClassWwWkz(int32_t nr);

    int32_t WkzNr = 0;
    int32_t Radius = 0;
    int32_t SpitzenWinkel = 0;
    int32_t WkzTyp = 0;

    bool WkzKompatibel(int32_t nr) const;
    void DictErstellen(Dict &d, const QString &suffix) const;
    void DictAuslesen(const Dict &d, const QString &suffix);
    QString Name() const;

    bool operator==(const ClassWwWkz &) const = default;
};
