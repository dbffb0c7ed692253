/*
 * Reads integers and reals from drawing text with std::from_chars, which ignores the locale, after
 * dropping one leading "+" and taking a "," as decimal point, and quotes file text for messages in
 * printable form.
 */
#include "import/ImportZahl.h"

#include <charconv>
#include <cmath>
#include <string>

bool ImportGanzeZahl(std::string_view s, int64_t &wert)
{
    // from_chars refuses a "+" sign, so it is dropped first; a lone "+" then fails as empty.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), wert);
    // The whole text must be used: "12a" fails, and a value beyond int64 fails with
    // result_out_of_range.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ImportReal(std::string_view s, double &wert)
{
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    // Longer texts are refused before they are copied.
    if (s.empty() || s.size() > 400)
        return false;
    std::string t(s);
    // Only the first comma becomes a point, so "1,2,3" fails at the second one.
    if (const auto k = t.find(','); k != std::string::npos)
        t[k] = '.';
    // from_chars takes "inf" and "nan"; a drawing never means them.
    for (char c : t)
        if (c != '-' && c != '.' && c != 'e' && c != 'E' && c != '+' && (c < '0' || c > '9'))
            return false;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), wert);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(wert);
}

QString ImportZitat(std::string_view s)
{
    QString z;
    for (char c : s.substr(0, 40)) {
        const auto u = static_cast<unsigned char>(c);
        // Control bytes and 127 show as "?"; bytes from 128 up become the Latin-1 character of
        // that value.
        z += u >= 32 && u != 127 ? QChar(u) : QChar(u'?');
    }
    if (s.size() > 40)
        z += QStringLiteral("…");
    return z;
}
