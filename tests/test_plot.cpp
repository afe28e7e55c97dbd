// SPDX-License-Identifier: GPL-3.0-or-later
// The function plot: the plot description and its safe evaluation, the grid
// with its running sums, the dotted curve with math errors contained, a
// curve that carries its own state, the scale at chosen steps, the label
// texts, and the picture canvas the drawing relies on.

#include "plot/fob.h"
#include "plot/fobdraw.h"
#include "plot/foblabels.h"
#include "plot/fobscale.h"
#include "support/picture_text.h"
#include "toolkit/errors.h"
#include "toolkit/fonts.h"
#include "toolkit/image.h"

#include <QApplication>
#include <QPainter>
#include <QFontMetrics>
#include <QLocale>
#include <QtTest>
#include <cfloat>
#include <cmath>
#include <stdexcept>

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Gray = qRgb(128, 128, 128);
const QRgb Silver = qRgb(192, 192, 192);
const QRgb CurveBlue = qRgb(0, 0, 240);

QRgb PixelOf(tk::TImage& image, int x, int y)
{
    return image.Picture().pixel(x, y) | 0xFF000000u;
}

// The row of the one curve dot in a column, -1 when there is none.
int DotRow(tk::TImage& image, int column)
{
    int found = -1;
    for (int y = 0; y < image.Picture().height(); ++y)
        if (PixelOf(image, column, y) == CurveBlue) {
            if (found >= 0)
                return -2; // more than one dot
            found = y;
        }
    return found;
}

// The grid as the rules place it, drawn independently of the plot module:
// the vertical lines from a running sum 0, W/20, ... while within W, then the
// horizontal ones from H down by H/20 while not below 0; a line's index
// round(s / extent * 20) makes it gray when even, silver when odd. Lines run
// the whole picture, and the horizontal ones cross over the vertical ones.
QColor GridLineColour(double Position, int Extent)
{
    const auto index = static_cast<long long>(std::nearbyint(Position / Extent * 20));
    return index % 2 == 0 ? QColor(Gray) : QColor(Silver);
}

QImage ExpectedGrid(int W, int H)
{
    QImage grid(W, H, QImage::Format_RGB32);
    grid.fill(White);
    QPainter painter(&grid);
    for (double s = 0; s <= W; s = s + double(W) / 20) {
        const int column = int(std::nearbyint(s));
        painter.fillRect(column, 0, 1, H, GridLineColour(s, W));
    }
    for (double s = H; s >= 0; s = s - double(H) / 20) {
        const int row = int(std::nearbyint(s));
        painter.fillRect(0, row, W, 1, GridLineColour(s, H));
    }
    return grid;
}

QString PixelText(QRgb Pixel)
{
    return QStringLiteral("#%1").arg(Pixel & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

int CallCount = 0;
double Counted(double x)
{
    ++CallCount;
    return 2 * x;
}

double Identity(double x) { return x; }
double Constant5(double) { return 5; }

// Failing functions, each failing for arguments below 5 only.
double CheckedDivision(double x) { return x < 5 ? tk::Divide(1, x - x) : 10; }
double CheckedRoot(double x) { return x < 5 ? tk::Sqrt(-x - 1) : 10; }
double CheckedOverflow(double x) { return x < 5 ? tk::CheckFinite(std::exp(1000 + x)) : 10; }
double UncheckedDivision(double x) { return x < 5 ? 1 / (x - x) : 10; }
double UncheckedRoot(double x) { return x < 5 ? std::sqrt(-x - 1) : 10; }
double NotAMathError(double x)
{
    if (x > 5)
        throw std::runtime_error("not a floating-point fault");
    return 10;
}
double ConversionError(double) { throw tk::EConvertError(QStringLiteral("'x' is not a valid integer value")); }

// Left of the argument 2.5 the value set by the test, 3 from there on.
double FarValue = 0;
double FarOnTheLeft(double x) { return x < 2.5 ? FarValue : 3; }

// Turns "1'200,5" into the user's locale: "," the decimal separator, "'" the
// thousands separator.
QString InLocale(QString text)
{
    const QLocale locale = QLocale::system();
    text.replace(QLatin1Char(','), QLatin1Char('\x01'));
    text.replace(QLatin1Char('\''), locale.groupSeparator());
    text.replace(QLatin1Char('\x01'), locale.decimalPoint());
    return text;
}

} // namespace

// The table columns hold plain functions; the plot takes any callable.
using TPlainFunction = double (*)(double);
Q_DECLARE_METATYPE(TPlainFunction)

class TestPlot : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void makeFobPutsRangesInOrder_data();
    void makeFobPutsRangesInOrder();
    void fobValueIsZeroAtAndBeyondTheEnds();
    void mathErrorsGiveTheValueAboveTheTop_data();
    void mathErrorsGiveTheValueAboveTheTop();
    void otherErrorsPassOn_data();
    void otherErrorsPassOn();

    void gridColumnsForWidth345();
    void gridPixelsFollowTheRunningSums_data();
    void gridPixelsFollowTheRunningSums();
    void gridRowsFromTheRunningSum_data();
    void gridRowsFromTheRunningSum();
    void emptyRangeDrawsWithScaleOne_data();
    void emptyRangeDrawsWithScaleOne();
    void curveGoesOnAfterMathErrors_data();
    void curveGoesOnAfterMathErrors();
    void curveStopsAtOtherErrors();
    void dotsFarOutsideAreLeftOut_data();
    void dotsFarOutsideAreLeftOut();
    void titleIsCentredOnWhite();
    void aCallableWithStatePlotsAsAPlainFunction_data();
    void aCallableWithStatePlotsAsAPlainFunction();
    void scaleLinesAtEveryHalfStep_data();
    void scaleLinesAtEveryHalfStep();
    void scaleLabelsBesideTheirLines();

    void labelTexts_data();
    void labelTexts();

    void canvasLinesLeaveOutTheEndPoint();
    void canvasIgnoresPixelsOutside();
    void canvasTextOutFillsItsCellWithTheBrush();
    void transparentPictureLeavesOutTheBottomLeftColour_data();
    void transparentPictureLeavesOutTheBottomLeftColour();
};

void TestPlot::initTestCase()
{
    QApplication::setFont(tk::ProgramFont());
}

void TestPlot::makeFobPutsRangesInOrder_data()
{
    QTest::addColumn<QList<double>>("given");
    QTest::addColumn<QList<double>>("ordered");
    QTest::newRow("in order") << QList<double>{0, 10, -1, 3} << QList<double>{0, 10, -1, 3};
    QTest::newRow("arguments reversed") << QList<double>{10, 0, 0, 5} << QList<double>{0, 10, 0, 5};
    QTest::newRow("values reversed") << QList<double>{0, 1, 10, 0} << QList<double>{0, 1, 0, 10};
    QTest::newRow("both reversed") << QList<double>{3, -3, 2, -2} << QList<double>{-3, 3, -2, 2};
    QTest::newRow("empty ranges") << QList<double>{4, 4, 7, 7} << QList<double>{4, 4, 7, 7};
}

void TestPlot::makeFobPutsRangesInOrder()
{
    QFETCH(QList<double>, given);
    QFETCH(QList<double>, ordered);
    const TFob fob = MakeFob(Identity, QStringLiteral("t"), given[0], given[1], given[2], given[3]);
    QCOMPARE((QList<double>{fob.X0, fob.X1, fob.Y0, fob.Y1}), ordered);
    QCOMPARE(fob.Title, QStringLiteral("t"));
    QVERIFY(fob.Func.target<TPlainFunction>());
    QVERIFY(*fob.Func.target<TPlainFunction>() == &Identity);
}

void TestPlot::fobValueIsZeroAtAndBeyondTheEnds()
{
    const TFob fob = MakeFob(Counted, QString(), 1, 3, 0, 10);
    CallCount = 0;
    for (double x : {1.0, 3.0, 0.5, 3.5, -100.0})
        QCOMPARE(FobValue(fob, x), 0.0);
    QCOMPARE(CallCount, 0);
    QCOMPARE(FobValue(fob, 2.5), 5.0);
    QCOMPARE(CallCount, 1);
}

void TestPlot::mathErrorsGiveTheValueAboveTheTop_data()
{
    QTest::addColumn<TPlainFunction>("func");
    QTest::newRow("checked division by zero") << &CheckedDivision;
    QTest::newRow("checked root of a negative") << &CheckedRoot;
    QTest::newRow("checked overflow") << &CheckedOverflow;
    QTest::newRow("unchecked division by zero") << &UncheckedDivision;
    QTest::newRow("unchecked root of a negative") << &UncheckedRoot;
}

void TestPlot::mathErrorsGiveTheValueAboveTheTop()
{
    QFETCH(TPlainFunction, func);
    const TFob fob = MakeFob(func, QString(), 0, 10, -2, 7);
    FobMathError = false;
    QCOMPARE(FobValue(fob, 6), 10.0);
    QVERIFY(!FobMathError);
    QCOMPARE(FobValue(fob, 2), 8.0);
    QVERIFY(FobMathError);
    // The flag stays up until a curve is drawn anew.
    QCOMPARE(FobValue(fob, 6), 10.0);
    QVERIFY(FobMathError);
}

void TestPlot::otherErrorsPassOn_data()
{
    QTest::addColumn<TPlainFunction>("func");
    QTest::newRow("standard exception") << &NotAMathError;
    QTest::newRow("conversion error") << &ConversionError;
}

void TestPlot::otherErrorsPassOn()
{
    QFETCH(TPlainFunction, func);
    const TFob fob = MakeFob(func, QString(), 0, 10, 0, 1);
    FobMathError = false;
    bool passedOn = false;
    try {
        FobValue(fob, 9);
    } catch (const tk::EMathError&) {
        QFAIL("taken for a math error");
    } catch (const std::exception&) {
        passedOn = true;
    }
    QVERIFY(passedOn);
    QVERIFY(!FobMathError);
}

void TestPlot::gridColumnsForWidth345()
{
    tk::TImage grid;
    tk::TImage labels;
    grid.resize(345, 361);
    labels.resize(345, 361);
    const TFob fob = MakeFob(Identity, QString(), 0, 100, 0, 100);
    DrawFobGrid(fob, &grid, &labels, 1, 1);

    const QList<int> grayColumns{0, 34, 69, 104, 138, 172, 207, 242, 276, 310};
    QList<int> gray;
    QList<int> silver;
    const int freeRow = 100; // between two horizontal lines
    for (int x = 0; x < 345; ++x) {
        const QRgb pixel = PixelOf(grid, x, freeRow);
        if (pixel == Gray)
            gray << x;
        else if (pixel == Silver)
            silver << x;
        else
            QCOMPARE(pixel, White);
    }
    QCOMPARE(gray, grayColumns);
    // One silver line halfway between each two gray ones, and one between
    // the last gray line and the right edge, where the last gray line lies.
    QCOMPARE(silver.size(), 10);
    for (int i = 0; i < 10; ++i) {
        const double middle = (grayColumns[i] + (i < 9 ? grayColumns[i + 1] : 345)) / 2.0;
        QVERIFY2(std::fabs(silver[i] - middle) <= 1, qPrintable(QString::number(silver[i])));
    }
    // Lines run the whole height; the labels went into the other picture.
    QCOMPARE(PixelOf(grid, 34, 0), Gray);
    QCOMPARE(PixelOf(grid, 34, 360), Gray);
    for (int y = 0; y < 361; ++y)
        for (int x = 0; x < 345; ++x)
            QVERIFY(PixelOf(grid, x, y) != Black);
}

void TestPlot::gridPixelsFollowTheRunningSums_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("density plot 345 x 361") << 345 << 361;
    QTest::newRow("crust fragment 105 x 193") << 105 << 193;
    QTest::newRow("multiples of 5, line at row 0") << 100 << 360;
    QTest::newRow("sums end above 0") << 41 << 101;
    QTest::newRow("narrow cells") << 23 << 47;
}

void TestPlot::gridPixelsFollowTheRunningSums()
{
    QFETCH(int, width);
    QFETCH(int, height);
    tk::TImage grid;
    tk::TImage labels; // apart, so that the grid picture holds lines only
    grid.resize(width, height);
    labels.resize(width, height);
    DrawFobGrid(MakeFob(Identity, QString(), 0, 100, 0, 100), &grid, &labels, 1, 1);

    const QImage expected = ExpectedGrid(width, height);
    QCOMPARE(grid.Picture().size(), expected.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = PixelOf(grid, x, y);
            const QRgb wanted = expected.pixel(x, y) | 0xFF000000u;
            if (pixel != wanted)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is %3, not %4")
                                     .arg(x).arg(y).arg(PixelText(pixel), PixelText(wanted))));
        }
}

void TestPlot::gridRowsFromTheRunningSum_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("visibleLines");
    QTest::addColumn<bool>("lineAtTop");
    QTest::addColumn<bool>("labelAtTop");
    // The sum ends just below 0: twenty lines from row H up, none at row 0.
    QTest::newRow("361") << 361 << 19 << false << false;
    QTest::newRow("193") << 193 << 19 << false << false;
    // A multiple of 5: the sum reaches 0 exactly, a line without a label.
    QTest::newRow("360") << 360 << 20 << true << false;
    // The sum ends just above 0: the top line carries a label.
    QTest::newRow("101") << 101 << 20 << true << true;
}

void TestPlot::gridRowsFromTheRunningSum()
{
    QFETCH(int, height);
    QFETCH(int, visibleLines);
    QFETCH(bool, lineAtTop);
    QFETCH(bool, labelAtTop);
    tk::TImage grid;
    tk::TImage labels;
    grid.resize(40, height); // vertical lines on the even columns only
    labels.resize(40, height);
    DrawFobGrid(MakeFob(Identity, QString(), 0, 1, 0, 20), &grid, &labels, 1, 1);

    int lines = 0;
    for (int y = 0; y < height; ++y)
        if (PixelOf(grid, 1, y) != White)
            ++lines;
    QCOMPARE(lines, visibleLines);
    QCOMPARE(PixelOf(grid, 1, 0) == Gray, lineAtTop);
    bool inkAtTop = false;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 40; ++x)
            inkAtTop = inkAtTop || PixelOf(labels, x, y) == Black;
    QCOMPARE(inkAtTop, labelAtTop);
}

void TestPlot::emptyRangeDrawsWithScaleOne_data()
{
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y0");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("kx");
    QTest::addColumn<double>("ky");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("row");
    // 40 x 30 pixels. The value 5 on an empty value range at 0 lies 5 rows
    // above the bottom.
    QTest::newRow("empty value range") << 0.0 << 20.0 << 0.0 << 0.0 << 2.0 << 1.0 << 1 << 25;
    // No argument lies inside an empty range, so every column shows 0, which
    // with values from -10 to 50 lies 5 rows above the bottom.
    QTest::newRow("empty argument range") << 3.0 << 3.0 << -10.0 << 50.0 << 1.0 << 0.5 << 0 << 25;
}

void TestPlot::emptyRangeDrawsWithScaleOne()
{
    QFETCH(double, x0);
    QFETCH(double, x1);
    QFETCH(double, y0);
    QFETCH(double, y1);
    QFETCH(double, kx);
    QFETCH(double, ky);
    QFETCH(int, firstColumn);
    QFETCH(int, row);
    tk::TImage picture;
    picture.resize(40, 30);
    const TFob fob = MakeFob(Constant5, QString(), x0, x1, y0, y1);
    QCOMPARE(FobScaleX(fob, 40), kx);
    QCOMPARE(FobScaleY(fob, 30), ky);
    DrawFobGrid(fob, &picture, &picture, 1, 1);
    DrawFobCurve(fob, &picture);
    for (int x = firstColumn; x < 40; ++x)
        QCOMPARE(DotRow(picture, x), row);
}

void TestPlot::curveGoesOnAfterMathErrors_data()
{
    QTest::addColumn<TPlainFunction>("func");
    QTest::newRow("checked division by zero") << &CheckedDivision;
    QTest::newRow("checked root of a negative") << &CheckedRoot;
    QTest::newRow("unchecked division by zero") << &UncheckedDivision;
    QTest::newRow("unchecked root of a negative") << &UncheckedRoot;
}

void TestPlot::curveGoesOnAfterMathErrors()
{
    QFETCH(TPlainFunction, func);
    // 40 columns for 0..10, 20 rows for 0..50: ky = 0.4 < 0.5, so an error
    // dot (value 51) lands on the top row.
    tk::TImage picture;
    picture.resize(40, 20);
    const TFob fob = MakeFob(func, QString(), 0, 10, 0, 50);
    FobMathError = false;
    DrawFobCurve(fob, &picture);
    QVERIFY(FobMathError);
    for (int x = 1; x < 20; ++x)
        QCOMPARE(DotRow(picture, x), 0);
    for (int x = 20; x < 40; ++x)
        QCOMPARE(DotRow(picture, x), 16); // the value 10: 20 - 4
    // A fresh curve without errors lowers the flag again.
    DrawFobCurve(MakeFob(Identity, QString(), 0, 10, 0, 50), &picture);
    QVERIFY(!FobMathError);
}

void TestPlot::curveStopsAtOtherErrors()
{
    tk::TImage picture;
    picture.resize(40, 20);
    const TFob fob = MakeFob(NotAMathError, QString(), 0, 10, 0, 50);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, DrawFobCurve(fob, &picture));
    // Columns up to x = 5 were drawn; none after.
    for (int x = 1; x <= 20; ++x)
        QCOMPARE(DotRow(picture, x), 16);
    for (int x = 21; x < 40; ++x)
        QCOMPARE(DotRow(picture, x), -1);
}

void TestPlot::dotsFarOutsideAreLeftOut_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("row"); // of the dot, -1 for none
    // 40 x 20 pixels for 0..10 by 0..10: ky = 2, the row is 20 - 2 v.
    QTest::newRow("1e12") << 1e12 << -1;
    QTest::newRow("-1e12") << -1e12 << -1;
    QTest::newRow("-1e300") << -1e300 << -1;
    QTest::newRow("1e300") << 1e300 << -1;
    // Twice DBL_MAX overflows: the row is minus infinity.
    QTest::newRow("DBL_MAX") << DBL_MAX << -1;
    QTest::newRow("-DBL_MAX") << -DBL_MAX << -1;
    // Row 2^31, the first one past the 32-bit range.
    QTest::newRow("first row past 32 bits") << 10 - 1073741824.0 << -1;
    QTest::newRow("row -1") << 10.5 << -1;
    QTest::newRow("row 20, just below") << -0.2 << -1;
    // Row -0.5 rounds to the even 0, onto the picture.
    QTest::newRow("half a row above the top") << 10.25 << 0;
    QTest::newRow("bottom row") << 0.5 << 19;
}

void TestPlot::dotsFarOutsideAreLeftOut()
{
    QFETCH(double, value);
    QFETCH(int, row);
    tk::TImage picture;
    picture.resize(40, 20);
    FarValue = value;
    const QString title = QStringLiteral("T");
    try {
        DrawFobCurve(MakeFob(FarOnTheLeft, title, 0, 10, 0, 10), &picture);
    } catch (const std::exception& error) {
        QFAIL(qPrintable(QStringLiteral("drawing stopped: ") + QString::fromUtf8(error.what())));
    }
    // Columns 1..9 show the far value, the rest of the curve the value 3.
    for (int x = 1; x < 10; ++x)
        QCOMPARE(DotRow(picture, x), row);
    for (int x = 10; x < 40; ++x)
        QCOMPARE(DotRow(picture, x), 14);
    const int width = QFontMetrics(QApplication::font()).horizontalAdvance(title);
    const int left = int(std::nearbyint((40 - width) / 2.0));
    bool ink = false;
    for (int y = 0; y < 13; ++y)
        for (int x = left; x < left + width; ++x)
            ink = ink || PixelOf(picture, x, y) == Black;
    QVERIFY2(ink, "no title");
}

void TestPlot::titleIsCentredOnWhite()
{
    tk::TImage picture;
    picture.resize(100, 30);
    const QString title = QStringLiteral("Плотность");
    // A curve along row 5, inside the title's band.
    DrawFobCurve(MakeFob(Constant5, title, 0, 100, 0, 6), &picture);
    const int width = QFontMetrics(QApplication::font()).horizontalAdvance(title);
    const int left = int(std::nearbyint((100 - width) / 2.0));
    QVERIFY(width > 20);
    for (int x = 1; x < 100; ++x) {
        const bool underTitle = x >= left && x < left + width;
        QCOMPARE(DotRow(picture, x) == 5, !underTitle);
    }
    bool ink = false;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 100; ++x)
            if (PixelOf(picture, x, y) == Black) {
                QVERIFY(x >= left && x < left + width);
                ink = true;
            }
    QVERIFY(ink);
}

void TestPlot::aCallableWithStatePlotsAsAPlainFunction_data()
{
    QTest::addColumn<TPlainFunction>("func");
    QTest::addColumn<double>("slope");
    QTest::newRow("identity") << &Identity << 1.0;
    QTest::newRow("counted, twice the argument") << &Counted << 2.0;
}

void TestPlot::aCallableWithStatePlotsAsAPlainFunction()
{
    QFETCH(TPlainFunction, func);
    QFETCH(double, slope);
    // The same line, once through a plain function, once through a lambda
    // that holds its slope and counts its calls.
    tk::TImage plain;
    tk::TImage carried;
    plain.resize(60, 40);
    carried.resize(60, 40);
    DrawFobCurve(MakeFob(func, QStringLiteral("f"), 0, 10, 0, 20), &plain);
    int calls = 0;
    DrawFobCurve(MakeFob([slope, &calls](double X) { ++calls; return slope * X; }, QStringLiteral("f"), 0, 10, 0, 20),
                 &carried);
    QCOMPARE(carried.Picture(), plain.Picture());
    // Every column inside the range, none at its ends.
    QCOMPARE(calls, 59);
}

void TestPlot::scaleLinesAtEveryHalfStep_data()
{
    QTest::addColumn<QList<double>>("range");  // X0, X1, Y0, Y1
    QTest::addColumn<QList<double>>("steps");  // argument, value
    QTest::addColumn<QList<int>>("grayColumns");
    QTest::addColumn<QList<int>>("silverColumns");
    QTest::addColumn<QList<int>>("grayRows");
    QTest::addColumn<QList<int>>("silverRows");
    // 170 x 100 pixels; halves round to even, as everywhere in the plot.
    QTest::newRow("minutes of a period, a symmetric swing")
        << QList<double>{0, 5066.5, -8, 8} << QList<double>{1200, 4}
        << QList<int>{0, 40, 81, 121, 161} << QList<int>{20, 60, 101, 141}
        << QList<int>{0, 25, 50, 75, 100} << QList<int>{12, 38, 62, 88};
    QTest::newRow("a range from a multiple of half a step")
        << QList<double>{1, 9, 3, 13} << QList<double>{2, 4}
        << QList<int>{21, 64, 106, 149} << QList<int>{0, 42, 85, 128, 170}
        << QList<int>{90, 50, 10} << QList<int>{70, 30};
}

void TestPlot::scaleLinesAtEveryHalfStep()
{
    QFETCH(QList<double>, range);
    QFETCH(QList<double>, steps);
    QFETCH(QList<int>, grayColumns);
    QFETCH(QList<int>, silverColumns);
    QFETCH(QList<int>, grayRows);
    QFETCH(QList<int>, silverRows);
    tk::TImage picture;
    picture.resize(170, 100);
    const TFob fob = MakeFob(Identity, QString(), range[0], range[1], range[2], range[3]);
    DrawFobScaleLines(fob, &picture, {steps[0], 1}, {steps[1], 1});
    // A row and a column that no line crosses and no label reaches.
    const int freeRow = 45;
    const int freeColumn = 166;
    for (int x = 0; x < 170; ++x) {
        const QRgb pixel = PixelOf(picture, x, freeRow);
        QCOMPARE(pixel, grayColumns.contains(x) ? Gray : silverColumns.contains(x) ? Silver : White);
    }
    for (int y = 0; y < 100; ++y) {
        const QRgb pixel = PixelOf(picture, freeColumn, y);
        QCOMPARE(pixel, grayRows.contains(y) ? Gray : silverRows.contains(y) ? Silver : White);
    }
}

void TestPlot::scaleLabelsBesideTheirLines()
{
    tk::TImage picture;
    picture.resize(170, 100);
    // Minutes and thousands of km, as the fall page plots them.
    DrawFobScale(MakeFob(Identity, QString(), 0, 5066.5, -8e6, 8e6), &picture, {1200, 60}, {4e6, 1e6});
    tk::TCanvas& canvas = *picture.Canvas();
    const int labelRow = 100 + canvas.Font().Height() - 1;
    // The argument's labels left of their lines (none at the left edge), the
    // value's under theirs (none at the top), on white over the lines.
    for (const auto& [column, text] : {std::pair{40, FobArgumentLabel(20)}, std::pair{81, FobArgumentLabel(40)},
                                       std::pair{121, FobArgumentLabel(60)}, std::pair{161, FobArgumentLabel(80)}})
        QVERIFY2(testing::ShowsText(picture.Picture(), {column - 2 - canvas.TextWidth(text), labelRow}, text),
                 qPrintable(text));
    // The lowest one's cell lies below the picture.
    for (const auto& [row, text] : {std::pair{25, FobValueLabel(4)}, std::pair{50, FobValueLabel(0)},
                                    std::pair{75, FobValueLabel(-4)}})
        QVERIFY2(testing::ShowsText(picture.Picture(), {1, row}, text), qPrintable(text));
    QCOMPARE(FobArgumentLabel(20), InLocale(QStringLiteral("20,0")));
    QCOMPARE(FobValueLabel(-4), InLocale(QStringLiteral("-4,0")));
    // No label at the top line, 8.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 30; ++x)
            QVERIFY(PixelOf(picture, x, y) != Black);
}

void TestPlot::labelTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("argumentLabel");
    QTest::addColumn<QString>("valueLabel");
    QTest::newRow("0.637") << 0.637 << "0,6" << "0,6";
    QTest::newRow("4.459") << 4.459 << "4,5" << "4,5";
    QTest::newRow("6.37") << 6.37 << "6,4" << "6,4";
    QTest::newRow("9.0") << 9.0 << "9,0" << "9,0";
    QTest::newRow("10.8") << 10.8 << "11,0" << "11,0";
    QTest::newRow("12.6") << 12.6 << "13,0" << "13,0";
    // One rounding, not two: 0.649 is not taken to 0.65 first.
    QTest::newRow("0.649") << 0.649 << "0,6" << "0,6";
    QTest::newRow("halves away from zero") << 0.25 << "0,3" << "0,3";
    QTest::newRow("up to a new digit") << 9.96 << "10,0" << "10,0";
    QTest::newRow("small") << 0.04 << "0,0" << "0,0";
    QTest::newRow("zero") << 0.0 << "0,0" << "0,0";
    QTest::newRow("negative") << -0.637 << "-0,6" << "-0,6";
    QTest::newRow("thousands") << 1260.0 << "1300,0" << "1'300,0";
    QTest::newRow("millions") << 2345678.0 << "2300000,0" << "2'300'000,0";
}

void TestPlot::labelTexts()
{
    QFETCH(double, value);
    QFETCH(QString, argumentLabel);
    QFETCH(QString, valueLabel);
    QCOMPARE(FobArgumentLabel(value), InLocale(argumentLabel));
    QCOMPARE(FobValueLabel(value), InLocale(valueLabel));
}

void TestPlot::canvasLinesLeaveOutTheEndPoint()
{
    tk::TImage picture;
    picture.resize(7, 5);
    tk::TCanvas* canvas = picture.Canvas();
    QCOMPARE(picture.Picture().size(), QSize(7, 5));
    QCOMPARE(PixelOf(picture, 6, 4), White);
    canvas->MoveTo(1, 1);
    canvas->LineTo(5, 1);
    canvas->Pen().SetColor(0x0000FF); // red in the low byte
    canvas->LineTo(5, 4);
    for (int x = 0; x < 7; ++x)
        QCOMPARE(PixelOf(picture, x, 1), x >= 1 && x <= 4 ? Black : x == 5 ? qRgb(255, 0, 0) : White);
    QCOMPARE(PixelOf(picture, 5, 3), qRgb(255, 0, 0));
    QCOMPARE(PixelOf(picture, 5, 4), White);
    QCOMPARE(canvas->PenPos(), QPoint(5, 4));
}

void TestPlot::canvasIgnoresPixelsOutside()
{
    tk::TImage picture;
    picture.resize(4, 3);
    tk::TCanvas* canvas = picture.Canvas();
    const QImage before = picture.Picture();
    for (QPoint outside : {QPoint(-1, 0), QPoint(4, 0), QPoint(0, 3), QPoint(0, -1)})
        canvas->SetPixels(outside.x(), outside.y(), 0);
    QCOMPARE(picture.Picture(), before);
    canvas->SetPixels(3, 2, 0xF00000);
    QCOMPARE(PixelOf(picture, 3, 2), CurveBlue);
    QCOMPARE(canvas->Pixels(3, 2), 0xF00000);
}

void TestPlot::canvasTextOutFillsItsCellWithTheBrush()
{
    tk::TImage picture;
    picture.resize(40, 20);
    tk::TCanvas* canvas = picture.Canvas();
    QCOMPARE(canvas->Font().Height(), -11);
    canvas->Brush().SetColor(0x00FF00);
    canvas->TextOut(3, 2, QStringLiteral("W"));
    const int width = canvas->TextWidth(QStringLiteral("W"));
    QCOMPARE(width, QFontMetrics(QApplication::font()).horizontalAdvance(QLatin1Char('W')));
    int ink = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inCell = x >= 3 && x < 3 + width && y >= 2 && y < 2 + 13;
            const QRgb pixel = PixelOf(picture, x, y);
            if (!inCell)
                QCOMPARE(pixel, White);
            else if (pixel == Black)
                ++ink;
            else
                QCOMPARE(pixel, qRgb(0, 255, 0));
        }
    QVERIFY(ink > 5);
    QCOMPARE(canvas->PenPos(), QPoint(3 + width, 2));
}

void TestPlot::transparentPictureLeavesOutTheBottomLeftColour_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::newRow("transparent") << true;
    QTest::newRow("opaque") << false;
}

void TestPlot::transparentPictureLeavesOutTheBottomLeftColour()
{
    QFETCH(bool, transparent);
    QWidget parent;
    parent.resize(10, 10);
    parent.setAutoFillBackground(true);
    QPalette colors = parent.palette();
    colors.setColor(QPalette::Window, Qt::red);
    parent.setPalette(colors);
    auto* picture = new tk::TImage(&parent);
    picture->setGeometry(0, 0, 10, 10);
    picture->Canvas()->SetPixels(3, 3, 0xF00000);
    picture->Canvas()->SetPixels(9, 0, 0x000000);
    picture->SetTransparent(transparent);
    QCOMPARE(picture->Transparent(), transparent);
    const QImage shown = parent.grab().toImage();
    QCOMPARE(shown.pixel(3, 3) | 0xFF000000u, CurveBlue);
    QCOMPARE(shown.pixel(9, 0) | 0xFF000000u, Black);
    QCOMPARE(shown.pixel(0, 9) | 0xFF000000u, transparent ? qRgb(255, 0, 0) : White);
    QCOMPARE(shown.pixel(5, 5) | 0xFF000000u, transparent ? qRgb(255, 0, 0) : White);
}

QTEST_MAIN(TestPlot)
#include "test_plot.moc"
