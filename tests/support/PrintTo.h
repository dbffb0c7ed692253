#pragma once
// Readable failure output for the texts the tests compare.

#include "model/PosStruct.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const PosStruct &p, std::ostream *os)
{
    *os << "(" << p.X << ", " << p.Y << ")";
}
