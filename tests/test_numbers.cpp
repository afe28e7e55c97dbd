// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts and readers, under whichever locale CTest runs us with.
#include "toolkit/errors.h"
#include "toolkit/numbers.h"
#include "toolkit/rounding.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Writes a C-form number ("-9.8") with the locale's separator.
QString Local(QString text)
{
    // Replaces every point in the text, so an expected line that holds several numbers is
    // converted in one call. Under a comma locale "42.00|-12739.1" becomes "42,00|-12739,1".
    return text.replace(QLatin1Char('.'), tk::DecimalSeparator());
}

// Gives whichever of comma and point is not in use, so refusesNonFloats can build a text that
// would be a number under the other locale.
QString OtherSeparator()
{
    return tk::DecimalSeparator() == QLatin1Char(',') ? QStringLiteral(".") : QStringLiteral(",");
}

} // namespace

// Table-driven: Qt Test runs a slot once for each row that its _data twin adds. Expected number
// texts are written with a point and go through Local, so the same rows serve a point locale and a
// comma locale.
class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    // Looks at LC_ALL alone: a locale set through another variable leaves the name empty and the
    // check is skipped, not failed.
    void separatorFollowsLocale()
    {
        const QString name = QString::fromLocal8Bit(qgetenv("LC_ALL"));
        if (name.startsWith(QLatin1String("ru")))
            QCOMPARE(tk::DecimalSeparator(), QLatin1Char(','));
        else if (name.startsWith(QLatin1String("en")))
            QCOMPARE(tk::DecimalSeparator(), QLatin1Char('.'));
        else
            QSKIP("run under ru_RU or en_US to check the separator");
    }

    // Round takes the nearest integer and sends an exact half to the even neighbour, while Trunc
    // cuts toward zero. So 1.5 and 2.5 both round to 2, and -0.7 rounds to -1 but truncates to 0.
    void round_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("rounded");
        QTest::addColumn<qint64>("truncated");
        QTest::newRow("0.5") << 0.5 << qint64(0) << qint64(0);
        QTest::newRow("1.5") << 1.5 << qint64(2) << qint64(1);
        QTest::newRow("2.5") << 2.5 << qint64(2) << qint64(2);
        QTest::newRow("34.5") << 34.5 << qint64(34) << qint64(34);
        QTest::newRow("-2.5") << -2.5 << qint64(-2) << qint64(-2);
        QTest::newRow("-3.5") << -3.5 << qint64(-4) << qint64(-3);
        QTest::newRow("-4.5 trunc") << -4.5 << qint64(-4) << qint64(-4);
        QTest::newRow("2.4999") << 2.4999 << qint64(2) << qint64(2);
        QTest::newRow("-0.7") << -0.7 << qint64(-1) << qint64(0);
        // 90 / 60 is 1.5 and 150 / 60 is 2.5, both exact halves in binary, so the even rule gives
        // 2 minutes for each.
        QTest::newRow("90 s in min") << 90.0 / 60 << qint64(2) << qint64(1);
        QTest::newRow("150 s in min") << 150.0 / 60 << qint64(2) << qint64(2);
    }
    void round()
    {
        QFETCH(double, value);
        QFETCH(qint64, rounded);
        QFETCH(qint64, truncated);
        QCOMPARE(tk::Round(value), rounded);
        QCOMPARE(tk::Trunc(value), truncated);
    }

    // NaN, infinity and 1e19, which is beyond the 64-bit limit of about 9.22e18, are invalid
    // operations. 3e9 does fit 64 bits and fails only the narrower 32-bit range, hence the
    // different exception.
    void roundRefusesWhatHasNoInteger()
    {
        QVERIFY_THROWS_EXCEPTION(tk::EInvalidOp, tk::Round(std::nan("")));
        QVERIFY_THROWS_EXCEPTION(tk::EInvalidOp, tk::Trunc(INFINITY));
        QVERIFY_THROWS_EXCEPTION(tk::EInvalidOp, tk::Round(1e19));
        QVERIFY_THROWS_EXCEPTION(tk::EOverflow, tk::Trunc32(3e9));
        // The range is judged after the fraction is cut: -2147483648.9 becomes -2147483648, which
        // is still the smallest int.
        QCOMPARE(tk::Trunc32(-2147483648.9), std::numeric_limits<int>::min());
    }

    // The dividend decides the kind of error: a nonzero number over zero, of either sign, is
    // EZeroDivide, but 0 / 0 is EInvalidOp. A quotient too large for a double, here 1e600, is
    // EOverflow rather than infinity.
    void checkedArithmetic()
    {
        QCOMPARE(tk::Divide(1, 4), 0.25);
        QVERIFY_THROWS_EXCEPTION(tk::EZeroDivide, tk::Divide(1, 0));
        QVERIFY_THROWS_EXCEPTION(tk::EZeroDivide, tk::Divide(-1, -0.0));
        QVERIFY_THROWS_EXCEPTION(tk::EInvalidOp, tk::Divide(0, 0));
        QVERIFY_THROWS_EXCEPTION(tk::EOverflow, tk::Divide(1e300, 1e-300));
        QVERIFY_THROWS_EXCEPTION(tk::EInvalidOp, tk::Sqrt(-1e-300));
        QCOMPARE(tk::Sqrt(0.0), 0.0);
        // The product is already infinite before the call, so this checks that an infinity is
        // caught after the fact.
        QVERIFY_THROWS_EXCEPTION(tk::EOverflow, tk::CheckFinite(1e308 * 10));
        // All three are math errors, which the plot catches as one kind.
        QVERIFY_THROWS_EXCEPTION(tk::EMathError, tk::Divide(2, 0));
    }

    void integerText()
    {
        QCOMPARE(tk::IntToStr(6370), QStringLiteral("6370"));
        QCOMPARE(tk::IntToStr(-294), QStringLiteral("-294"));
        QCOMPARE(tk::IntToStr(0), QStringLiteral("0"));
        QCOMPARE(tk::IntToStr(-12739139), QStringLiteral("-12739139"));
    }

    // At most 15 significant digits are kept and trailing zeros dropped. 0.1 + 0.2 is
    // 0.30000000000000004 in binary and comes out as "0.3". Small values stay positional at
    // 0.00001 and have an exponent at 0.0000015; large ones are positional with 15 integral digits
    // and have an exponent at 1.5e20.
    void generalFormat_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("9.8") << 9.8 << "9.8";
        QTest::newRow("-9.8") << -9.8 << "-9.8";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("integer") << 6370.0 << "6370";
        QTest::newRow("two decimals") << 1234.57 << "1234.57";
        QTest::newRow("binary noise dropped") << 0.1 + 0.2 << "0.3";
        QTest::newRow("15 digits kept") << 123456789.012345 << "123456789.012345";
        QTest::newRow("16th rounds up") << 1.0000000000000049 << "1";
        // The 16th digit is a 5, which raises the 15th: ...12345|5 becomes ...12346.
        QTest::newRow("half away from zero") << 0.1234567890123455 << "0.123456789012346";
        QTest::newRow("carry into new digit") << 9.9999999999999999 << "10";
        QTest::newRow("small positional") << 0.00001 << "0.00001";
        QTest::newRow("small exponent") << 0.0000015 << "1.5E-6";
        QTest::newRow("large exponent") << 1.5e20 << "1.5E20";
        QTest::newRow("largest positional") << 123456789012345.0 << "123456789012345";
        QTest::newRow("no thousands separator") << 1000000.5 << "1000000.5";
    }
    void generalFormat()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(tk::FloatToStr(value), Local(text));
    }

    // Halves go away from zero here, unlike in tk::Round: 2.5 gives "3" where Round gives 2. The
    // exponent form is not used either, so 1e20 is written out in full.
    void fixedFormat_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.5") << 0.5 << 0 << "1";
        QTest::newRow("2.5") << 2.5 << 0 << "3";
        QTest::newRow("-0.5") << -0.5 << 0 << "-1";
        QTest::newRow("0.125") << 0.125 << 2 << "0.13";
        // The nearest double to 2.675 lies slightly below it, so rounding the binary value would
        // give 2.67. The expected 2.68 comes from rounding the decimal digits as written.
        QTest::newRow("2.675 as written") << 2.675 << 2 << "2.68";
        QTest::newRow("padded") << 42.0 << 2 << "42.00";
        QTest::newRow("one decimal") << -12739.139 << 1 << "-12739.1";
        QTest::newRow("leading zero") << 0.7 << 2 << "0.70";
        QTest::newRow("zero") << 0.0 << 1 << "0.0";
        // The sign goes when the digits round to nothing: -0.4 gives "0", while -0.5 still rounds
        // to "-1".
        QTest::newRow("no minus zero") << -0.4 << 0 << "0";
        QTest::newRow("carry") << 9.995 << 2 << "10.00";
        QTest::newRow("small to zero") << 0.004 << 2 << "0.00";
        QTest::newRow("small rounds up") << 0.005 << 2 << "0.01";
        QTest::newRow("big") << 1e20 << 0 << "100000000000000000000";
        QTest::newRow("no thousands") << 1234567.0 << 1 << "1234567.0";
    }
    void fixedFormat()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(tk::FloatToStrFixed(value, decimals), Local(text));
    }

    // A bare %f means two decimals, %% a percent sign, and the tab is passed through. Too few
    // values for the directives, or a directive other than the f kind, throws EConvertError.
    void formatDirectives()
    {
        const QString text = tk::FormatFloats(QStringLiteral("a\t%.0f|%f|%.1f|100%%|%.3f"),
                                              {2520.0, 42.0, -12739.139, 0.0005});
        QCOMPARE(text, Local(QStringLiteral("a\t2520|42.00|-12739.1|100%|0.001")));
        QVERIFY_THROWS_EXCEPTION(tk::EConvertError, tk::FormatFloats(QStringLiteral("%f %f"), {1.0}));
        QVERIFY_THROWS_EXCEPTION(tk::EConvertError, tk::FormatFloats(QStringLiteral("%d"), {1.0}));
    }

    void readsIntegers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "500" << 500;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("leading blanks") << "  \t-5" << -5;
        QTest::newRow("plus") << "+7" << 7;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("max") << "2147483647" << 2147483647;
        // The literal 2147483648 does not fit an int, so the value is written as long long and
        // cast back; the cell's type must match the int column.
        QTest::newRow("min") << "-2147483648" << int(-2147483648LL);
        QTest::newRow("beyond 16 bits") << "100000" << 100000;
    }
    void readsIntegers()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(tk::StrToInt(text), value);
    }

    // Blanks are accepted in front ("  \t-5" reads as -5) but not behind. One past either end of
    // the int range is refused rather than wrapped, and so are digits outside ASCII.
    void refusesNonIntegers_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* bad : {"", " ", "abc", "1.5", "1,5", "2147483648", "-2147483649",
                                "99999999999999999999", "12 ", "1 2", "0x10", "$10", "1e3",
                                "--1", "+", "-", "%s%n", "\u0661\u0662", "５"})
            QTest::newRow(bad) << QString::fromUtf8(bad);
    }
    void refusesNonIntegers()
    {
        QFETCH(QString, text);
        try {
            tk::StrToInt(text);
            QFAIL("read as an integer");
        } catch (const tk::EConvertError& error) {
            // The message has to quote the text unchanged, blanks and "%s%n" included, so the text
            // must never serve as a format itself.
            QCOMPARE(error.Message(), "'" + text + "' is not a valid integer value");
        }
    }

    void readsFloats_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << "6370" << 6370.0;
        QTest::newRow("fraction") << "1234.567" << 1234.567;
        QTest::newRow("negative") << "-100" << -100.0;
        QTest::newRow("exponent") << "+1e3" << 1000.0;
        QTest::newRow("negative exponent") << "15E-1" << 1.5;
        QTest::newRow("exponent with plus") << "1e+5" << 100000.0;
        // The digits alone stand for 1e100001, far beyond a double, but the exponent brings the
        // value back to 1. The range may therefore be judged only after digits and exponent are
        // combined.
        QTest::newRow("exponent beats many digits")
            << "1" + QString(100001, QLatin1Char('0')) + "e-100001" << 1.0;
        QTest::newRow("blanks around") << "  12  " << 12.0;
        QTest::newRow("no integral digits") << ".5" << 0.5;
        QTest::newRow("no fraction digits") << "5." << 5.0;
        // Too small a number reads as zero, whereas too large a one, such as 1e400, is refused in
        // the next table.
        QTest::newRow("underflow reads as zero") << "1e-400" << 0.0;
        QTest::newRow("largest") << "1.7976931348623157e308" << 1.7976931348623157e308;
    }
    void readsFloats()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(tk::StrToFloat(Local(text)), value);
    }

    void refusesNonFloats_data()
    {
        QTest::addColumn<QString>("text");
        // Local puts the current separator into these texts, so "12.3.4" is refused for its second
        // separator and not merely for a foreign one.
        for (const char* bad : {"", " ", "abc", "nan", "NaN", "inf", "-inf", "infinity", "1e400",
                                "-1e400", "1e99999999999", "1.7876710E+546351", "1e+", "12.3.4", "0x1p3", "1e", "e5", ".", "- 5",
                                "1 000", "5km", "%s%n", "１"})
            QTest::newRow(bad) << Local(QString::fromUtf8(bad));
        QTest::newRow("other separator") << "1" + OtherSeparator() + "5";
        QTest::newRow("long") << QString(100000, QLatin1Char('7')) + QStringLiteral("x");
    }
    void refusesNonFloats()
    {
        QFETCH(QString, text);
        try {
            tk::StrToFloat(text);
            QFAIL("read as a number");
        } catch (const tk::EConvertError& error) {
            QCOMPARE(error.Message(), "'" + text + "' is not a valid floating point value");
        }
    }

    void textsReadBack_data()
    {
        QTest::addColumn<double>("value");
        for (double v : {9.8, -9.8, 1234.57, 6370.0, 0.001, 1.5e20, 3.14159265358979, 1e-7})
            QTest::newRow(qPrintable(QString::number(v))) << v;
    }
    void textsReadBack()
    {
        QFETCH(double, value);
        // No Local is needed, as writer and reader use the same separator. Fifteen digits can lose
        // up to 5e-15 of the value, half a unit in the last digit of a number just above a power
        // of ten, so 1e-14 leaves room for that.
        const double back = tk::StrToFloat(tk::FloatToStr(value));
        QVERIFY(std::fabs(back - value) <= std::fabs(value) * 1e-14);
    }
};

QTEST_MAIN(TestNumbers)
#include "test_numbers.moc"
