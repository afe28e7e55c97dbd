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

// Converts between numbers and text. On the way out, a double becomes DecimalDigits through
// to_chars, KeepDigits rounds that decimal text, and Positional or Scientific lays it out with the
// locale's separator. On the way in, StrToInt adds up its digits itself, while StrToFloat rewrites
// the text into the form from_chars reads; both raise EConvertError on text they refuse. The
// helpers pass normalised digits to each other, and no state is kept between calls.
DecimalDigits Zero(bool Negative = false)
{
    return DecimalDigits{QStringLiteral("0"), 1, Negative};
}

// Relies on normalised digits, where zero is exactly "0"; a text such as "000" would not be
// recognised.
bool IsZero(const DecimalDigits& Number)
{
    return Number.digits == QLatin1String("0");
}

// Drops trailing zeros; an all-zero number becomes the canonical zero.
DecimalDigits Normalised(DecimalDigits Number)
{
    // The exponent can stay as it is, because the digits count from the left of the point: "1500"
    // and "15" with exponent 4 are both 1500.
    int end = int(Number.digits.size());
    while (end > 0 && Number.digits[end - 1] == QLatin1Char('0'))
        --end;
    // Also reached with no digits at all, as when KeepDigits has cut everything off. The sign
    // survives.
    if (end == 0)
        return Zero(Number.negative);
    Number.digits.truncate(end);
    return Number;
}

// Reads "d.ddde+xx" as written by to_chars in scientific form.
DecimalDigits FromScientific(const char* First, const char* Last, bool Negative)
{
    DecimalDigits number;
    number.negative = Negative;
    const char* p = First;
    for (; p != Last && *p != 'e'; ++p) {
        if (*p != '.')
            number.digits += QLatin1Char(*p);
    }
    int exponent = 0;
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over.
    if (p != Last)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), Last, exponent);
    // to_chars puts one digit before the point, DecimalDigits none: 125 arrives as "1.25e+02" and
    // becomes "125" with exponent 3.
    number.exponent = exponent + 1;
    return Normalised(number);
}

DecimalDigits ToDigits(double Value, int Precision)
{
    char buffer[64];
    // The sign is taken off first, since FromScientific would copy a minus in among the digits.
    // signbit below recovers it, also for negative zero.
    double magnitude = std::fabs(Value);
    // A negative Precision selects the shortest form that reads back exactly; otherwise it counts
    // the digits after the first.
    auto result = Precision < 0
        ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific)
        : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                        Precision);
    return FromScientific(buffer, result.ptr, std::signbit(Value));
}

// Keeps the first `Count` digits, rounding half away from zero on the next.
DecimalDigits KeepDigits(DecimalDigits Number, int Count)
{
    if (IsZero(Number) || Count >= int(Number.digits.size()))
        return Normalised(Number);
    // The place to round at lies left of the first digit, where the next digit is an implied 0, so
    // the result is zero: 0.0004 to two decimals gives Count -1.
    if (Count < 0)
        return Zero(Number.negative);
    // Count may be 0, and then the first digit alone decides: 0.006 to two decimals has digits "6"
    // and exponent -2, and the carry below turns it into "1" with exponent -1, which is 0.01.
    bool roundUp = Number.digits[Count] >= QLatin1Char('5');
    Number.digits.truncate(Count);
    if (roundUp) {
        int i = Count - 1;
        while (i >= 0 && Number.digits[i] == QLatin1Char('9'))
            Number.digits[i--] = QLatin1Char('0');
        if (i >= 0) {
            Number.digits[i] = QChar(Number.digits[i].unicode() + 1);
        } else {
            // The carry ran through every kept digit. 9.996 to two decimals keeps "999", which
            // turns into "000" and then "1000" with exponent 2, so 10.
            Number.digits.prepend(QLatin1Char('1'));
            ++Number.exponent;
        }
    }
    return Normalised(Number);
}

QString NonFiniteText(double Value)
{
    // NaN has to be tested first: it compares false with 0 and would come out as "INF".
    if (std::isnan(Value))
        return QStringLiteral("NAN");
    return Value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString SignOf(const DecimalDigits& Number)
{
    // A negative number that was rounded to zero loses its minus: -0.001 with two decimals reads
    // as zero.
    return Number.negative && !IsZero(Number) ? QStringLiteral("-") : QString();
}

// Plain positional text of a normalised number with `Decimals` digits after
// the separator (-1: as many as it has).
QString Positional(const DecimalDigits& Number, int Decimals)
{
    const QString& d = Number.digits;
    QString integral;
    QString fraction;
    if (IsZero(Number)) {
        integral = QStringLiteral("0");
    } else if (Number.exponent <= 0) {
        // 0.05 is "5" with exponent -1, so one zero goes before the digits.
        integral = QStringLiteral("0");
        fraction = QString(-Number.exponent, QLatin1Char('0')) + d;
    } else if (Number.exponent >= d.size()) {
        // The zeros that normalising dropped come back: "15" with exponent 4 gives "1500".
        integral = d + QString(Number.exponent - d.size(), QLatin1Char('0'));
    } else {
        integral = d.left(Number.exponent);
        fraction = d.mid(Number.exponent);
    }
    // Pads with zeros up to the fixed width. With 0 decimals the fraction stays empty, and so no
    // separator is written.
    if (Decimals >= 0)
        fraction = fraction.leftJustified(Decimals, QLatin1Char('0'), true);
    QString text = SignOf(Number) + integral;
    if (!fraction.isEmpty())
        text += DecimalSeparator() + fraction;
    return text;
}

QString Scientific(const DecimalDigits& Number)
{
    QString text = SignOf(Number) + Number.digits.left(1);
    if (Number.digits.size() > 1)
        text += DecimalSeparator() + Number.digits.mid(1);
    // One digit stands before the separator here, so the exponent is one less: "15" with exponent
    // 21 ends in "E20".
    return text + QLatin1Char('E') + QString::number(Number.exponent - 1);
}

// Cap for the exponent StrToFloat reads; ten times this plus another digit still fits a long long,
// so a long run of digits cannot overflow.
constexpr long long ExponentLimit = 1000000000;

bool IsBlank(QChar Character)
{
    return Character == QLatin1Char(' ') || Character == QLatin1Char('\t');
}

// Narrower than QChar::isDigit, which accepts digits of other scripts; the parsers subtract '0'
// and need ASCII.
bool IsAsciiDigit(QChar Character)
{
    return Character >= QLatin1Char('0') && Character <= QLatin1Char('9');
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
    // Qt gives the separator as a string; its first character is used, or a point if it is empty.
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

QChar ThousandSeparator()
{
    const QString group = QLocale::system().groupSeparator();
    return group.isEmpty() ? QLatin1Char(',') : group.front();
}

QString IntToStr(std::int64_t Value)
{
    return QString::number(Value);
}

DecimalDigits ShortestDigits(double Value)
{
    return ToDigits(Value, -1);
}

DecimalDigits PreciseDigits(double Value, int Significant)
{
    // to_chars counts digits after the first, hence one less. A request below 1 is treated as 1,
    // so the precision never turns negative and selects the shortest form.
    return ToDigits(Value, std::max(Significant, 1) - 1);
}

DecimalDigits RoundDecimals(DecimalDigits Number, int Keep)
{
    // The exponent counts the digits before the point: 12.345 with Keep 2 gives 2 + 2 = 4 digits,
    // so 12.35. It is read before Number is moved from.
    const int count = Number.exponent + Keep;
    return KeepDigits(std::move(Number), count);
}

DecimalDigits RoundSignificant(DecimalDigits Number, int Keep)
{
    return KeepDigits(std::move(Number), Keep);
}

QString FloatToStr(double Value)
{
    if (!std::isfinite(Value))
        return NonFiniteText(Value);
    // Fifteen digits hide binary residue: 0.1 + 0.2 has the shortest digits 0.30000000000000004
    // and comes out as 0.3.
    DecimalDigits number = RoundSignificant(ShortestDigits(Value), 15);
    // Tested after rounding, which can raise the exponent: 1E15 has exponent 16 and takes the
    // exponent form, while 0.00001 has exponent -4 and stays positional.
    if (!IsZero(number) && (number.exponent > 15 || number.exponent < -4))
        return Scientific(number);
    return Positional(number, -1);
}

QString FloatToStrFixed(double Value, int Decimals)
{
    if (!std::isfinite(Value))
        return NonFiniteText(Value);
    // Rounds the shortest digits, not the binary value: 1.005 is stored slightly below that, yet
    // gives 1.01 with two decimals.
    return Positional(RoundDecimals(ShortestDigits(Value), Decimals), Decimals);
}

QString FormatFloats(const QString& Format, std::initializer_list<double> Values)
{
    QString text;
    auto next = Values.begin();
    for (int i = 0; i < Format.size(); ++i) {
        QChar c = Format[i];
        if (c != QLatin1Char('%')) {
            text += c;
            continue;
        }
        if (i + 1 < Format.size() && Format[i + 1] == QLatin1Char('%')) {
            text += c;
            ++i;
            continue;
        }
        int decimals = 2;
        int j = i + 1;
        if (j < Format.size() && Format[j] == QLatin1Char('.')) {
            int start = ++j;
            while (j < Format.size() && IsAsciiDigit(Format[j]))
                ++j;
            // A point without digits, as in "%.f", reads as 0 decimals.
            decimals = Format.mid(start, j - start).toInt();
        }
        // Refuses a directive cut off by the end of the text, a letter other than f, and a
        // directive with no value left. Surplus values are ignored.
        if (j >= Format.size() || Format[j] != QLatin1Char('f') || next == Values.end())
            throw EConvertError(QStringLiteral("Format '") + Format
                                + QStringLiteral("' invalid or incompatible with argument"));
        text += FloatToStrFixed(*next++, decimals);
        // Leaves i on the 'f'; the loop's own step moves past it.
        i = j;
    }
    return text;
}

std::int32_t StrToInt(const QString& Text)
{
    int i = 0;
    while (i < Text.size() && IsBlank(Text[i]))
        ++i;
    bool negative = false;
    if (i < Text.size() && (Text[i] == QLatin1Char('+') || Text[i] == QLatin1Char('-')))
        negative = Text[i++] == QLatin1Char('-');
    if (i == Text.size())
        NotAnInteger(Text);
    std::int64_t magnitude = 0;
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not.
    const std::int64_t limit = negative ? std::int64_t(1) << 31 : (std::int64_t(1) << 31) - 1;
    for (; i < Text.size(); ++i) {
        if (!IsAsciiDigit(Text[i]))
            NotAnInteger(Text);
        magnitude = magnitude * 10 + (Text[i].unicode() - '0');
        // Checked after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is.
        if (magnitude > limit)
            NotAnInteger(Text);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

double StrToFloat(const QString& Text)
{
    const QChar separator = DecimalSeparator();
    int i = 0;
    int end = int(Text.size());
    while (i < end && IsBlank(Text[i]))
        ++i;
    while (end > i && IsBlank(Text[end - 1]))
        --end;

    // Rebuild the number in the C form that from_chars reads.
    std::string plain;
    if (i < end && (Text[i] == QLatin1Char('+') || Text[i] == QLatin1Char('-'))) {
        // Only a minus is copied, because from_chars refuses a leading plus.
        if (Text[i] == QLatin1Char('-'))
            plain += '-';
        ++i;
    }
    // At least one digit is needed, on either side of the separator. The counters after it serve
    // only to tell overflow from underflow further down.
    int mantissaDigits = 0;
    bool seenNonZero = false;
    bool seenSeparator = false;
    int integralDigits = 0;
    int leadingFractionZeros = 0;
    for (; i < end; ++i) {
        QChar c = Text[i];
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
        NotAFloat(Text);
    long long exponent = 0;
    if (i < end && (Text[i] == QLatin1Char('e') || Text[i] == QLatin1Char('E'))) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (Text[i] == QLatin1Char('+') || Text[i] == QLatin1Char('-')))
            negativeExponent = Text[i++] == QLatin1Char('-');
        int exponentDigits = 0;
        for (; i < end && IsAsciiDigit(Text[i]); ++i, ++exponentDigits) {
            // Beyond a billion the value is out of range (or zero) whatever
            // the digits, as long as the text is shorter than that.
            exponent = std::min(exponent * 10 + (Text[i].unicode() - '0'), ExponentLimit);
        }
        if (exponentDigits == 0)
            NotAFloat(Text);
        if (negativeExponent)
            exponent = -exponent;
        plain += 'e' + std::to_string(exponent);
    }
    // Something is left over, such as a second separator, a thousands separator or a letter.
    if (i != end)
        NotAFloat(Text);

    double value = 0.0;
    auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // from_chars reports too large and too small alike, so the position of the first non-zero
    // digit decides: "12E400" gives 2 + 400 and raises, "0.0005E-400" gives -3 - 400 and reads as
    // zero.
    if (result.ec == std::errc::result_out_of_range) {
        // The decimal exponent of the first non-zero digit, plus one.
        const long long magnitude = seenNonZero
            ? (integralDigits > 0 ? integralDigits : -leadingFractionZeros) + exponent
            : 0;
        if (magnitude > 0)
            NotAFloat(Text); // beyond the largest double
        return plain[0] == '-' ? -0.0 : 0.0; // an underflow reads as zero
    }
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size())
        NotAFloat(Text);
    return value;
}

} // namespace tk
