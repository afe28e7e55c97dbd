// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the number texts of toolkit/numbers.h.
//
// Each input is used four ways: as a text for StrToInt and for StrToFloat
// (checked against the grammar of each reader and against Qt's own C-locale
// reader), its first eight bytes as a double for the formatters (so NaNs,
// infinities and subnormals come up), and as a FormatFloats format.
// Every value that reads or is formatted must format back, read again and
// format to the identical text.
//
// The toolkit reads the locale with QLocale::system(), fixed at first use from
// LC_ALL, so the separator cannot change inside one run: run the fuzzer once
// with LC_ALL=ru_RU.UTF-8 and once with LC_ALL=en_US.UTF-8 (tools/fuzz.sh).

#include "toolkit/errors.h"
#include "toolkit/numbers.h"
#include "toolkit/rounding.h"

#include <QByteArray>
#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace {

QChar gSeparator; // the separator the locale in LC_ALL must give

[[noreturn]] void Fail(const char* what, const QString& detail)
{
    std::fputs(what, stderr);
    std::fputs(": ", stderr);
    std::fputs(detail.toUtf8().constData(), stderr);
    std::fputs("\n", stderr);
    std::abort();
}

void Require(bool condition, const char* what, const QString& detail)
{
    if (!condition)
        Fail(what, detail);
}

// Shows a value with all its digits, for failure messages only.
QString Exact(double value)
{
    return QString::number(value, 'g', 17);
}

QString Quoted(const QString& text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The result of one reader: a value, or the message of its EConvertError.
template <typename T>
struct Reading {
    std::optional<T> value;
    QString error;
};

template <typename T, typename Reader>
Reading<T> Read(const QString& text, Reader reader)
{
    Reading<T> reading;
    try {
        reading.value = reader(text);
    } catch (const tk::EConvertError& e) {
        reading.error = e.Message();
    }
    // Any other exception escapes to libFuzzer, which reports it as a crash.
    return reading;
}

QString IntegerMessage(const QString& text)
{
    return Quoted(text) + QStringLiteral(" is not a valid integer value");
}

QString FloatMessage(const QString& text)
{
    return Quoted(text) + QStringLiteral(" is not a valid floating point value");
}

const QRegularExpression& IntegerGrammar()
{
    static const QRegularExpression grammar(
        QRegularExpression::anchoredPattern(QStringLiteral("[ \\t]*([+-]?)0*([0-9]+)")));
    return grammar;
}

// Blanks, sign, digits with at most one separator (a digit on either side),
// an optional exponent, blanks.
const QRegularExpression& FloatGrammar()
{
    static const QString separator = QRegularExpression::escape(QString(gSeparator));
    static const QRegularExpression grammar(QRegularExpression::anchoredPattern(
        QStringLiteral("[ \\t]*([+-]?(?:[0-9]+(?:%1[0-9]*)?|%1[0-9]+)(?:[eE][+-]?[0-9]+)?)[ \\t]*")
            .arg(separator)));
    return grammar;
}

// What FloatToStr may write: at most 15 significant digits, no exponent sign
// but "-", the locale's separator only.
const QRegularExpression& GeneralFormat()
{
    static const QString separator = QRegularExpression::escape(QString(gSeparator));
    static const QRegularExpression format(QRegularExpression::anchoredPattern(
        QStringLiteral("-?[0-9]+(?:%1[0-9]*[1-9])?(?:E-?[1-9][0-9]*)?").arg(separator)));
    return format;
}

int SignificantDigits(const QString& text)
{
    QString digits;
    for (QChar c : text) {
        if (c == QLatin1Char('E'))
            break;
        if (c.isDigit())
            digits += c;
    }
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    return int(digits.size());
}

// The int32 that an integer text stands for, or nothing when it is beyond
// the range; read independently of the toolkit.
std::optional<std::int32_t> ExpectedInteger(const QRegularExpressionMatch& match)
{
    const QString digits = match.captured(2);
    if (digits.size() > 10)
        return std::nullopt;
    const qlonglong magnitude = digits.toLongLong();
    const qlonglong value = match.captured(1) == QLatin1String("-") ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min()
        || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(value);
}

void CheckStrToInt(const QString& text)
{
    const auto reading = Read<std::int32_t>(text, tk::StrToInt);
    const QRegularExpressionMatch match = IntegerGrammar().match(text);
    const std::optional<std::int32_t> expected =
        match.hasMatch() ? ExpectedInteger(match) : std::nullopt;
    if (!expected) {
        Require(!reading.value, "StrToInt accepted a text that is no int32", Quoted(text));
        Require(reading.error == IntegerMessage(text), "StrToInt gave the wrong message",
                reading.error);
        return;
    }
    Require(reading.value.has_value(), "StrToInt refused an int32", Quoted(text));
    Require(*reading.value == *expected, "StrToInt misread",
            Quoted(text) + QStringLiteral(" gave ") + QString::number(*reading.value));
    Require(tk::IntToStr(*reading.value) == QString::number(*expected), "IntToStr",
            Quoted(text));
}

// The value of a text that fits the float grammar, read by Qt in the C
// locale: nothing when it is beyond the double range.
std::optional<double> ExpectedFloat(const QString& number)
{
    QString plain = number;
    plain.replace(gSeparator, QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (ok)
        return value;
    if (value == 0.0)
        return plain.startsWith(QLatin1Char('-')) ? -0.0 : 0.0; // underflow reads as zero
    return std::nullopt;
}

bool SameDouble(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

void CheckFormatting(double value);

void CheckStrToFloat(const QString& text)
{
    const auto reading = Read<double>(text, tk::StrToFloat);
    const QRegularExpressionMatch match = FloatGrammar().match(text);
    const std::optional<double> expected =
        match.hasMatch() ? ExpectedFloat(match.captured(1)) : std::nullopt;
    if (!expected) {
        Require(!reading.value, "StrToFloat accepted a text that is no double", Quoted(text));
        Require(reading.error == FloatMessage(text), "StrToFloat gave the wrong message",
                reading.error);
        return;
    }
    Require(reading.value.has_value(), "StrToFloat refused a double", Quoted(text));
    Require(SameDouble(*reading.value, *expected), "StrToFloat misread",
            Quoted(text) + QStringLiteral(" gave ") + Exact(*reading.value)
                + QStringLiteral(", expected ") + Exact(*expected));
    CheckFormatting(*reading.value);
}

// FloatToStr keeps 15 significant digits: the text of a value reads back as
// the value within half a unit of the 15th digit, and that reading formats to
// the same text again.
void CheckFloatToStr(double value)
{
    const QString text = tk::FloatToStr(value);
    if (!std::isfinite(value)) {
        const QString expected = std::isnan(value) ? QStringLiteral("NAN")
            : value < 0                            ? QStringLiteral("-INF")
                                                   : QStringLiteral("INF");
        Require(text == expected, "FloatToStr of a non-finite value", text);
        const auto reading = Read<double>(text, tk::StrToFloat);
        Require(!reading.value && reading.error == FloatMessage(text),
                "StrToFloat of a non-finite text", text);
        return;
    }
    Require(GeneralFormat().match(text).hasMatch(), "FloatToStr wrote an odd text",
            Exact(value) + QStringLiteral(" gave ") + text);
    Require(SignificantDigits(text) <= 15, "FloatToStr wrote more than 15 digits", text);
    const auto reading = Read<double>(text, tk::StrToFloat);
    if (!reading.value) {
        // Only a value next to the largest double can round up beyond it.
        Require(std::fabs(value) > 1.7976931348623e308, "FloatToStr's text does not read",
                Exact(value) + QStringLiteral(" gave ") + text);
        Require(reading.error == FloatMessage(text), "StrToFloat gave the wrong message",
                reading.error);
        return;
    }
    const double back = *reading.value;
    // Half a unit in the 15th digit is at most 5e-15 of the value; the rest
    // covers the binary rounding of the shortest digits and of the reading.
    const double tolerance = 5.2e-15 * std::fabs(value) + std::numeric_limits<double>::denorm_min();
    Require(std::fabs(back - value) <= tolerance, "FloatToStr's text reads as another value",
            Exact(value) + QStringLiteral(" -> ") + text + QStringLiteral(" -> ") + Exact(back));
    Require(tk::FloatToStr(back) == text, "FloatToStr does not round-trip",
            Exact(value) + QStringLiteral(" -> ") + text + QStringLiteral(" -> ")
                + tk::FloatToStr(back));
}

constexpr int kMaxDecimals = 15;

// What FloatToStrFixed may write: "-", digits and, with decimals, the
// separator and exactly that many digits.
const QRegularExpression& FixedFormat(int decimals)
{
    static const auto formats = [] {
        std::array<QRegularExpression, kMaxDecimals + 1> all;
        const QString separator = QRegularExpression::escape(QString(gSeparator));
        for (int d = 0; d <= kMaxDecimals; ++d) {
            const QString fraction =
                d > 0 ? QStringLiteral("%1[0-9]{%2}").arg(separator).arg(d) : QString();
            all[d] = QRegularExpression(
                QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]+") + fraction));
        }
        return all;
    }();
    return formats[decimals];
}

// A fixed text has the sign, the integral digits and exactly `decimals`
// digits after the separator, and reads back within half its last unit.
void CheckFloatToStrFixed(double value, int decimals)
{
    const QString text = tk::FloatToStrFixed(value, decimals);
    if (!std::isfinite(value))
        return; // the same texts as FloatToStr, checked there
    Require(FixedFormat(decimals).match(text).hasMatch(), "FloatToStrFixed wrote an odd text",
            Exact(value) + QStringLiteral(", ") + QString::number(decimals)
                + QStringLiteral(" gave ") + text);
    const auto reading = Read<double>(text, tk::StrToFloat);
    Require(reading.value.has_value(), "FloatToStrFixed's text does not read", text);
    const double tolerance =
        0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + 4e-16 * std::fabs(value);
    Require(std::fabs(*reading.value - value) <= tolerance, "FloatToStrFixed rounded wrongly",
            Exact(value) + QStringLiteral(", ") + QString::number(decimals)
                + QStringLiteral(" gave ") + text);
}

// Round: nearest integer, halves to even; Trunc: toward zero; both raise
// EInvalidOp outside the 64-bit range.
void CheckRounding(double value)
{
    const bool inRange = value >= -9223372036854775808.0 && value < 9223372036854775808.0;
    std::optional<std::int64_t> truncated;
    try {
        truncated = tk::Trunc(value);
    } catch (const tk::EInvalidOp&) {
    }
    Require(truncated.has_value() == inRange, "Trunc range", Exact(value));
    if (!inRange)
        return;
    Require(double(*truncated) == std::trunc(value), "Trunc", Exact(value));
    try {
        const double rounded = double(tk::Round(value));
        const double distance = std::fabs(rounded - value);
        Require(distance < 0.5 || (distance == 0.5 && std::fmod(rounded, 2.0) == 0.0), "Round",
                Exact(value) + QStringLiteral(" gave ") + Exact(rounded));
    } catch (const tk::EInvalidOp&) {
        // Only a value that rounds up to 2^63 may raise.
        Require(value > 9223372036854774784.0, "Round raised in range", Exact(value));
    }
}

void CheckFormatting(double value)
{
    CheckFloatToStr(value);
    for (int decimals : {0, 1, 2, 3, 7, kMaxDecimals})
        CheckFloatToStrFixed(value, decimals);
}

// Formats are constants of the program, so a huge precision is not a case
// worth a text of gigabytes: such formats are skipped.
bool HasHugePrecision(const QString& format)
{
    static const QRegularExpression precision(QStringLiteral("%\\.[0-9]{3,}"));
    return precision.match(format).hasMatch();
}

void CheckFormatFloats(const QString& format, double first, double second)
{
    if (HasHugePrecision(format))
        return;
    QString text;
    try {
        text = tk::FormatFloats(format, {first, second});
    } catch (const tk::EConvertError& e) {
        Require(e.Message()
                    == QStringLiteral("Format '") + format
                        + QStringLiteral("' invalid or incompatible with argument"),
                "FormatFloats gave the wrong message", e.Message());
        return;
    }
    if (!format.contains(QLatin1Char('%')))
        Require(text == format, "FormatFloats changed plain text", format);
}

double DoubleFromBytes(const std::uint8_t* data, std::size_t size)
{
    double value = 0.0;
    std::memcpy(&value, data, std::min(size, sizeof value));
    return value;
}

QChar SeparatorOfEnvironment()
{
    const QByteArray locale = qgetenv("LC_ALL");
    if (locale.startsWith("ru_RU"))
        return QLatin1Char(',');
    if (locale.startsWith("en_US"))
        return QLatin1Char('.');
    Fail("set LC_ALL to ru_RU.UTF-8 or en_US.UTF-8", QString::fromLocal8Bit(locale));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gSeparator = SeparatorOfEnvironment();
    Require(tk::DecimalSeparator() == gSeparator, "the locale's separator",
            QString(tk::DecimalSeparator()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckStrToInt(text);
    CheckStrToFloat(text);
    const double raw = DoubleFromBytes(data, size);
    CheckFormatting(raw);
    CheckRounding(raw);
    CheckFormatFloats(text, raw, -raw);
    return 0;
}
