#include "common/ZahlText.h"

#include "common/Zahl.h"

#include <QLineEdit>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The leading number of s as a double, in the C number syntax: optional
// sign, digits with an optional decimal point ("." or ","), optional
// exponent. No digits gives 0. "inf" and "nan" are not numbers here.
double FuehrendeZahl(const QString &s, qsizetype start = 0)
{
    std::string t;
    qsizetype i = start;
    const qsizetype n = s.size();
    auto ziffer = [&](qsizetype k) { return k < n && s[k] >= u'0' && s[k] <= u'9'; };
    bool negativ = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        negativ = s[i] == u'-';
        ++i;
    }
    bool ziffern = false;
    while (ziffer(i)) {
        t += static_cast<char>(s[i].unicode());
        ziffern = true;
        ++i;
    }
    if (i < n && (s[i] == u'.' || s[i] == u',')) {
        t += '.';
        ++i;
        while (ziffer(i)) {
            t += static_cast<char>(s[i].unicode());
            ziffern = true;
            ++i;
        }
    }
    if (!ziffern)
        return 0.0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype k = i + 1;
        std::string e = "e";
        if (k < n && (s[k] == u'+' || s[k] == u'-')) {
            e += static_cast<char>(s[k].unicode());
            ++k;
        }
        if (ziffer(k)) {
            while (ziffer(k)) {
                e += static_cast<char>(s[k].unicode());
                ++k;
            }
            t += e;
        }
    }
    double v = 0.0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec == std::errc::result_out_of_range)
        v = t.find("e-") != std::string::npos ? 0.0 : HUGE_VAL;
    return negativ ? -v : v;
}

// The leading whole number of s, clamped to the Int32 range; none gives 0.
int32_t FuehrendeGanzzahl(const QString &s)
{
    return TextZuInt(s);
}

bool Relativ(const QString &s)
{
    return !s.isEmpty() && (s[0] == u'+' || s[0] == u'-');
}

// Reading a typed text. mitRelativ false: a leading sign is only the sign.
// text receives the result's decimal text in the whole-number reading.
int32_t Lesen(int32_t aktuell, QString &text, int32_t modus, bool mitRelativ)
{
    const QString s = text.trimmed();
    const bool relativ = mitRelativ && Relativ(s);
    if (modus != 0) {
        double r = FuehrendeZahl(s) * 1000.0;
        if (relativ)
            r += static_cast<double>(aktuell);
        return ZuInt32(r);
    }
    int32_t n = FuehrendeGanzzahl(s);
    if (relativ)
        n = AddWrap(n, aktuell);
    text = QString::number(n);
    return n;
}

// Formats thousandths with the given number of decimals (1..3); kurz drops
// trailing zeros and a bare point. Rounds half away from zero; a value that
// rounds to zero has no sign.
QString MmText(int32_t tausendstel, int stellen, bool kurz)
{
    int64_t teiler = 1;
    for (int i = stellen; i < 3; ++i)
        teiler *= 10;
    int64_t v = tausendstel;
    const bool negativ = v < 0;
    if (negativ)
        v = -v;
    v = (v + teiler / 2) / teiler; // in units of the last decimal written
    int64_t einheit = 1;
    for (int i = 0; i < stellen; ++i)
        einheit *= 10;
    const int64_t ganz = v / einheit;
    QString nachkomma = QString::number(v % einheit).rightJustified(stellen, u'0');
    if (kurz)
        while (nachkomma.endsWith(u'0'))
            nachkomma.chop(1);
    QString t;
    if (negativ && v != 0)
        t += u'-';
    if (ganz != 0)
        t += QString::number(ganz);
    if (!kurz || !nachkomma.isEmpty())
        t += u'.' + nachkomma;
    return t;
}

} // namespace

int32_t ZahlEingabe(int32_t aktuell, QLineEdit *feld, int32_t modus)
{
    QString text = feld ? feld->text() : QString();
    const int32_t r = Lesen(aktuell, text, modus, true);
    if (feld && modus == 0)
        feld->setText(text);
    return r;
}

void ZahlEingabeGrafik(int32_t &wert, QString &text, int32_t modus)
{
    wert = Lesen(wert, text, modus, true);
}

int32_t ZahlEingabeMotor(int32_t, QLineEdit *feld, int32_t modus)
{
    QString text = feld ? feld->text() : QString();
    const int32_t r = Lesen(0, text, modus, false);
    if (feld && modus == 0)
        feld->setText(text);
    return r;
}

int32_t TextZuTausendstel(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    return ZuInt32(FuehrendeZahl(text, i) * 1000.0);
}

QString MmText1(int32_t t) { return MmText(t, 1, false); }
QString MmText2(int32_t t) { return MmText(t, 2, false); }
QString MmText3(int32_t t) { return MmText(t, 3, false); }
QString MmText2Kurz(int32_t t) { return MmText(t, 2, true); }
QString MmTextKurz(int32_t t) { return MmText(t, 3, true); }

QString ZahlOderStrich(int32_t v)
{
    return v == KeinWert ? QStringLiteral("-") : QString::number(v);
}
