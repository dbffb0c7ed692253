#pragma once
// One step of a help page's drawing program, and the pieces its texts are
// made of. The texts are resolved when the list is built, which is when the
// page is drawn, so every pair follows the language of that moment.

#include "common/Sprache.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>

struct HilfeSchritt
{
    enum class Art {
        Ursprung, // OriginPos(x, y)
        Befehl,   // Zeichne(text)
        SortText, // Z_SortText(text, text2)
        Hotspot   // Z_NutzenHotspot(x, y)
    };
    Art art = Art::Befehl;
    int32_t x = 0;
    int32_t y = 0;
    QString text;
    QString text2;
};

inline HilfeSchritt Ursprung(int32_t x, int32_t y)
{
    return {HilfeSchritt::Art::Ursprung, x, y, {}, {}};
}

// The pieces joined with nothing between them.
inline HilfeSchritt Befehl(std::initializer_list<QString> teile)
{
    HilfeSchritt s;
    for (const QString &t : teile)
        s.text += t;
    return s;
}

inline HilfeSchritt SortText(const QString &erste, const QString &zweite)
{
    return {HilfeSchritt::Art::SortText, 0, 0, erste, zweite};
}

inline HilfeSchritt NutzenHotspot(int32_t x, int32_t y)
{
    return {HilfeSchritt::Art::Hotspot, x, y, {}, {}};
}

// A German/English pair in the current language.
inline QString Paar(const QString &deutsch, const QString &englisch)
{
    return SprachText(deutsch, englisch);
}

// An entry of a language list; "" where the list has none.
inline QString Eintrag(const QStringList &liste, qsizetype i)
{
    return i >= 0 && i < liste.size() ? liste[i] : QString();
}
