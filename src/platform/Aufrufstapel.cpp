#include "platform/Aufrufstapel.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>

namespace {

// A line of backtrace_symbols: "module(name+0x1f) [0x55d0...]", where name or
// the whole parenthesis may be missing.
QString Eintrag(const char *zeile)
{
    const QByteArray z(zeile);
    const qsizetype auf = z.indexOf('(');
    const qsizetype zu = auf < 0 ? -1 : z.indexOf(')', auf);
    if (auf < 0 || zu < 0)
        return QString::fromLocal8Bit(z).trimmed();
    const QByteArray modul = z.left(auf).mid(z.left(auf).lastIndexOf('/') + 1);
    const QByteArray innen = z.mid(auf + 1, zu - auf - 1);
    const qsizetype plus = innen.indexOf('+');
    const QByteArray name = plus < 0 ? innen : innen.left(plus);
    const QByteArray versatz = plus < 0 ? QByteArray() : innen.mid(plus);
    if (name.isEmpty())
        return QString::fromLocal8Bit(modul + versatz);
    int status = 0;
    char *klar = abi::__cxa_demangle(name.constData(), nullptr, nullptr, &status);
    const QString text = QString::fromLocal8Bit(status == 0 && klar ? QByteArray(klar) : name);
    std::free(klar);
    return text;
}

} // namespace

QStringList Aufrufstapel(int auslassen)
{
    void *rahmen[64];
    const int anzahl = backtrace(rahmen, 64);
    // The frame of this function is not the caller's.
    const int ab = 1 + std::max(auslassen, 0);
    QStringList r;
    if (anzahl <= ab)
        return r;
    // Each entry is a return address: after a call that never returns it lies
    // past the end of its function, so the call itself is looked up.
    for (int i = ab; i < anzahl; ++i)
        rahmen[i] = static_cast<char *>(rahmen[i]) - 1;
    char **zeilen = backtrace_symbols(rahmen + ab, anzahl - ab);
    if (!zeilen)
        return r;
    for (int i = 0; i < anzahl - ab; ++i)
        r << Eintrag(zeilen[i]);
    std::free(zeilen);
    return r;
}
