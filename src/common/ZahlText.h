#pragma once
// Lengths as text. A length is an Int32 count of thousandths of a millimetre;
// number fields read it back from what the user typed. "." and "," are both
// decimal separators when reading; "." is the one written. The system's locale
// takes no part in either direction.

#include <QString>
#include <cstdint>

class QLineEdit;

// Reads a number field. modus 0 reads a whole number (the field then shows the
// result); any other modus reads millimetres and returns thousandths, truncated
// toward zero (KeinWert when out of range), leaving the field's text as typed.
// A leading "+" or "-" makes the entry relative: it is added to aktuell.
// A text without a number reads as 0 (relative: aktuell unchanged).
int32_t ZahlEingabe(int32_t aktuell, QLineEdit *feld, int32_t modus);
// The same on a text variable: wert holds the current value and receives the result.
void ZahlEingabeGrafik(int32_t &wert, QString &text, int32_t modus);
// Like ZahlEingabe, but a leading sign is only the number's sign; the first
// argument takes no part.
int32_t ZahlEingabeMotor(int32_t unbenutzt, QLineEdit *feld, int32_t modus);

// A millimetre text (not typed: status lines, plot files, table cells) as
// thousandths, truncated toward zero; KeinWert when out of range.
int32_t TextZuTausendstel(const QString &text);

// Millimetre texts without a leading zero: 500 -> ".50", -1500 -> "-1.50".
QString MmText1(int32_t tausendstel); // exactly one decimal, rounded
QString MmText2(int32_t tausendstel); // exactly two decimals, rounded
QString MmText3(int32_t tausendstel); // exactly three decimals
// Short forms: trailing zeros and a bare point left out, so 0 gives "".
QString MmText2Kurz(int32_t tausendstel); // at most two decimals, rounded
QString MmTextKurz(int32_t tausendstel);  // at most three decimals

// A whole number in plain digits; the no-value marker KeinWert shows as "-".
QString ZahlOderStrich(int32_t v);
