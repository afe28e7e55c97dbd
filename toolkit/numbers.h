// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number texts as the user sees them. All of them use the decimal separator
// of the user's locale (QLocale::system()) and never depend on the C library's
// locale, which QApplication changes behind our back.

#include <QString>
#include <cstdint>
#include <initializer_list>

namespace tk {

// The locale's decimal separator, as one character.
QChar DecimalSeparator();
// The locale's thousands separator, as one character.
QChar ThousandSeparator();

// Decimal digits and a leading "-", no separators.
QString IntToStr(std::int64_t Value);

// The general format: at most 15 significant digits (the rest rounded half
// away from zero), trailing zeros dropped, a separator only with a fraction.
// Exponent form ("1,5E20", "1E-7") only for values of 1E15 and above or
// below 1E-5.
QString FloatToStr(double Value);

// Fixed-point text with exactly `Decimals` digits after the separator,
// rounded half away from zero on the decimal digits (0.125 gives "0,13"), a
// leading "-" and no thousands separators.
QString FloatToStrFixed(double Value, int Decimals);

// Formats `Format` with %.Nf (N decimals) and %f (two decimals) directives,
// each taking the next value; "%%" is a literal percent sign. Any other text
// is copied as it stands.
QString FormatFloats(const QString& Format, std::initializer_list<double> Values);

// Reads a 32-bit integer: optional leading blanks, an optional sign, decimal
// digits and nothing more. Anything else raises EConvertError with the
// message "'<text>' is not a valid integer value".
std::int32_t StrToInt(const QString& Text);

// Reads a decimal number: optional blanks around it, an optional sign,
// digits with at most one locale decimal separator, an optional exponent
// ("E" or "e", optional sign, digits). No "nan", "inf", hexadecimal or
// thousands separators; a value beyond the double range raises too.
// The message is "'<text>' is not a valid floating point value".
double StrToFloat(const QString& Text);

// Decimal digits of a finite value, for formats that round on their own:
// `digits` are the significant digits without sign or point (no leading
// zeros, at least "0"), `exponent` the position of the decimal point
// (value = 0.d1d2d3... * 10^exponent), `negative` the sign.
struct DecimalDigits {
    QString digits;
    int exponent = 0;
    bool negative = false;
};
// The shortest digits that read back as `Value` exactly.
DecimalDigits ShortestDigits(double Value);
// `Significant` correctly rounded digits of `Value`'s exact binary value.
DecimalDigits PreciseDigits(double Value, int Significant);
// Keeps `Keep` digits after the decimal point, rounding half away from zero
// on the decimal digits; trailing zeros are dropped.
DecimalDigits RoundDecimals(DecimalDigits Number, int Keep);
// Keeps `Keep` significant digits, rounding half away from zero.
DecimalDigits RoundSignificant(DecimalDigits Number, int Keep);

} // namespace tk
