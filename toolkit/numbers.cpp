// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/numbers.h"

#include "toolkit/errors.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace tk {

namespace {

DecimalDigits Zero(bool negative = false)
{
    return DecimalDigits{QStringLiteral("0"), 1, negative};
}

bool IsZero(const DecimalDigits& number)
{
    return number.digits == QLatin1String("0");
}

// Drops trailing zeros; an all-zero number becomes the canonical zero.
DecimalDigits Normalised(DecimalDigits number)
{
    int end = int(number.digits.size());
    while (end > 0 && number.digits[end - 1] == QLatin1Char('0'))
        --end;
    if (end == 0)
        return Zero(number.negative);
    number.digits.truncate(end);
    return number;
}

// Reads "d.ddde+xx" as written by to_chars in scientific form.
DecimalDigits FromScientific(const char* first, const char* last, bool negative)
{
    DecimalDigits number;
    number.negative = negative;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p != '.')
            number.digits += QLatin1Char(*p);
    }
    int exponent = 0;
    if (p != last)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), last, exponent);
    number.exponent = exponent + 1;
    return Normalised(number);
}

DecimalDigits ToDigits(double value, int precision)
{
    char buffer[64];
    double magnitude = std::fabs(value);
    auto result = precision < 0
        ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific)
        : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                        precision);
    return FromScientific(buffer, result.ptr, std::signbit(value));
}

// Keeps the first `count` digits, rounding half away from zero on the next.
DecimalDigits KeepDigits(DecimalDigits number, int count)
{
    if (IsZero(number) || count >= int(number.digits.size()))
        return Normalised(number);
    if (count < 0)
        return Zero(number.negative);
    bool roundUp = number.digits[count] >= QLatin1Char('5');
    number.digits.truncate(count);
    if (roundUp) {
        int i = count - 1;
        while (i >= 0 && number.digits[i] == QLatin1Char('9'))
            number.digits[i--] = QLatin1Char('0');
        if (i >= 0) {
            number.digits[i] = QChar(number.digits[i].unicode() + 1);
        } else {
            number.digits.prepend(QLatin1Char('1'));
            ++number.exponent;
        }
    }
    return Normalised(number);
}

QString NonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString SignOf(const DecimalDigits& number)
{
    return number.negative && !IsZero(number) ? QStringLiteral("-") : QString();
}

// Plain positional text of a normalised number with `decimals` digits after
// the separator (-1: as many as it has).
QString Positional(const DecimalDigits& number, int decimals)
{
    const QString& d = number.digits;
    QString integral;
    QString fraction;
    if (IsZero(number)) {
        integral = QStringLiteral("0");
    } else if (number.exponent <= 0) {
        integral = QStringLiteral("0");
        fraction = QString(-number.exponent, QLatin1Char('0')) + d;
    } else if (number.exponent >= d.size()) {
        integral = d + QString(number.exponent - d.size(), QLatin1Char('0'));
    } else {
        integral = d.left(number.exponent);
        fraction = d.mid(number.exponent);
    }
    if (decimals >= 0)
        fraction = fraction.leftJustified(decimals, QLatin1Char('0'), true);
    QString text = SignOf(number) + integral;
    if (!fraction.isEmpty())
        text += DecimalSeparator() + fraction;
    return text;
}

QString Scientific(const DecimalDigits& number)
{
    QString text = SignOf(number) + number.digits.left(1);
    if (number.digits.size() > 1)
        text += DecimalSeparator() + number.digits.mid(1);
    return text + QLatin1Char('E') + QString::number(number.exponent - 1);
}

constexpr long long kExponentLimit = 1000000000;

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

[[noreturn]] void NotAnInteger(const QString& text)
{
    throw EConvertError(QLatin1Char('\'') + text + QStringLiteral("' is not a valid integer value"));
}

[[noreturn]] void NotAFloat(const QString& text)
{
    throw EConvertError(QLatin1Char('\'') + text
                        + QStringLiteral("' is not a valid floating point value"));
}

} // namespace

QChar DecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

QChar ThousandSeparator()
{
    const QString group = QLocale::system().groupSeparator();
    return group.isEmpty() ? QLatin1Char(',') : group.front();
}

QString IntToStr(std::int64_t value)
{
    return QString::number(value);
}

DecimalDigits ShortestDigits(double value)
{
    return ToDigits(value, -1);
}

DecimalDigits PreciseDigits(double value, int significant)
{
    return ToDigits(value, std::max(significant, 1) - 1);
}

DecimalDigits RoundDecimals(DecimalDigits number, int keep)
{
    const int count = number.exponent + keep;
    return KeepDigits(std::move(number), count);
}

DecimalDigits RoundSignificant(DecimalDigits number, int keep)
{
    return KeepDigits(std::move(number), keep);
}

QString FloatToStr(double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    DecimalDigits number = RoundSignificant(ShortestDigits(value), 15);
    if (!IsZero(number) && (number.exponent > 15 || number.exponent < -4))
        return Scientific(number);
    return Positional(number, -1);
}

QString FloatToStrFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    return Positional(RoundDecimals(ShortestDigits(value), decimals), decimals);
}

QString FormatFloats(const QString& format, std::initializer_list<double> values)
{
    QString text;
    auto next = values.begin();
    for (int i = 0; i < format.size(); ++i) {
        QChar c = format[i];
        if (c != QLatin1Char('%')) {
            text += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == QLatin1Char('%')) {
            text += c;
            ++i;
            continue;
        }
        int decimals = 2;
        int j = i + 1;
        if (j < format.size() && format[j] == QLatin1Char('.')) {
            int start = ++j;
            while (j < format.size() && IsAsciiDigit(format[j]))
                ++j;
            decimals = format.mid(start, j - start).toInt();
        }
        if (j >= format.size() || format[j] != QLatin1Char('f') || next == values.end())
            throw EConvertError(QStringLiteral("Format '") + format
                                + QStringLiteral("' invalid or incompatible with argument"));
        text += FloatToStrFixed(*next++, decimals);
        i = j;
    }
    return text;
}

std::int32_t StrToInt(const QString& text)
{
    int i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    if (i == text.size())
        NotAnInteger(text);
    std::int64_t magnitude = 0;
    const std::int64_t limit = negative ? std::int64_t(1) << 31 : (std::int64_t(1) << 31) - 1;
    for (; i < text.size(); ++i) {
        if (!IsAsciiDigit(text[i]))
            NotAnInteger(text);
        magnitude = magnitude * 10 + (text[i].unicode() - '0');
        if (magnitude > limit)
            NotAnInteger(text);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

double StrToFloat(const QString& text)
{
    const QChar separator = DecimalSeparator();
    int i = 0;
    int end = int(text.size());
    while (i < end && IsBlank(text[i]))
        ++i;
    while (end > i && IsBlank(text[end - 1]))
        --end;

    // Rebuild the number in the C form that from_chars reads.
    std::string plain;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            plain += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool seenNonZero = false;
    bool seenSeparator = false;
    int integralDigits = 0;
    int leadingFractionZeros = 0;
    for (; i < end; ++i) {
        QChar c = text[i];
        if (IsAsciiDigit(c)) {
            ++mantissaDigits;
            if (c != QLatin1Char('0'))
                seenNonZero = true;
            if (!seenSeparator && seenNonZero)
                ++integralDigits;
            if (seenSeparator && !seenNonZero)
                ++leadingFractionZeros;
            plain += char(c.unicode());
        } else if (c == separator && !seenSeparator) {
            seenSeparator = true;
            plain += '.';
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        NotAFloat(text);
    long long exponent = 0;
    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            negativeExponent = text[i++] == QLatin1Char('-');
        int exponentDigits = 0;
        for (; i < end && IsAsciiDigit(text[i]); ++i, ++exponentDigits) {
            // Beyond a billion the value is out of range (or zero) whatever
            // the digits, as long as the text is shorter than that.
            exponent = std::min(exponent * 10 + (text[i].unicode() - '0'), kExponentLimit);
        }
        if (exponentDigits == 0)
            NotAFloat(text);
        if (negativeExponent)
            exponent = -exponent;
        plain += 'e' + std::to_string(exponent);
    }
    if (i != end)
        NotAFloat(text);

    double value = 0.0;
    auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // The decimal exponent of the first non-zero digit, plus one.
        const long long magnitude = seenNonZero
            ? (integralDigits > 0 ? integralDigits : -leadingFractionZeros) + exponent
            : 0;
        if (magnitude > 0)
            NotAFloat(text); // beyond the largest double
        return plain[0] == '-' ? -0.0 : 0.0; // an underflow reads as zero
    }
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size())
        NotAFloat(text);
    return value;
}

} // namespace tk
