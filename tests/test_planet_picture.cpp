// SPDX-License-Identifier: GPL-3.0-or-later
// The planet picture must line up with the body's track: the body is 15
// pixels wide over columns 212..226, centred on the mark at 219, 219, and
// moves 32 000 m per pixel, so the tunnel, the disc's edges and the 1000 km
// labels have to sit on exactly these pixels. Its form for screens of twice
// the resolution has all of it on the same places, each pixel 2 × 2, with
// labels of its own rather than enlarged ones. The main window shows it from
// its raw form, undecoded: the same pixels. Also the program's icon.
#include "toolkit/colors.h"
#include "toolkit/image.h"
#include "toolkit/raw_picture.h"

#include <QImage>
#include <QResource>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Pixels run from 0 to 439 both ways; the outermost row and column on each side belong to the
// frame.
constexpr int Side = 440;
// Column of the vertical axis and row of the horizontal one. It is also the middle of the tunnel:
// (212 + 226) / 2 = 219.
constexpr int AxisLine = 219;
constexpr int TunnelLeft = 212;
constexpr int TunnelRight = 226;

// The label rows, top to bottom; the "0" sits on the horizontal axis.
const std::vector<int> LabelRows = {31, 62, 94, 125, 157, 188, 219, 251, 282, 314, 345, 376, 408};

// Columns the labels may take up: the longest, "-6000km", ends at about 239.
constexpr int LabelSpanLeft = 190;
// The span serves two ends: label ink is searched for inside it, and the brightness averages along
// rows leave it out. As it contains columns 212 to 226, leaving it out drops the tunnel too.
constexpr int LabelSpanRight = 245;

// Lines stand 500 km apart, which is 500 / 32 = 15.625 pixels, hence steps of 15 and 16. Row and
// column 219 are missing because the axes run there and have checks of their own.
const std::vector<int> GridLines = {15,  31,  47,  62,  78,  94,  109, 125, 141, 157, 172, 188, 204,
                                    235, 251, 267, 282, 298, 314, 329, 345, 361, 376, 392, 408, 424};

// Bounding the brightest and the darkest channel bounds all three: at most 8 and at least 6 leaves
// red, green and blue each within 6..8.
int Brightest(QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}); }
int Darkest(QRgb p) { return std::min({qRed(p), qGreen(p), qBlue(p)}); }
// The mean of the channels, for comparing stretches of photograph, where no fixed colour can be
// expected.
double Brightness(QRgb p) { return (qRed(p) + qGreen(p) + qBlue(p)) / 3.0; }

// The background is nearly black but not black: a pixel of 0, 0, 0 fails.
bool IsBackground(QRgb p) { return Brightest(p) <= 8 && Darkest(p) >= 6; }
bool IsNeutralGrey(QRgb p) { return Brightest(p) - Darkest(p) <= 4; }
// A pixel that is only partly white, say 200, does not count as ink, so the measured extents are
// those of the full strokes.
bool IsLabelWhite(QRgb p) { return Darkest(p) >= 240; }
// Starts at 9, just above the background's upper limit of 8, so no pixel can pass as both tunnel
// and background.
bool IsTunnelDark(QRgb p) { return Darkest(p) >= 9 && Brightest(p) <= 30; }

// Inside the disc of radius 199 round 220, 219, with a pixel to spare.
bool WellInsideDisc(int x, int y)
{
    // The disc's columns 21..419 have their middle at 220, one to the right of the axis, while its
    // rows 20..418 have theirs at 219.
    const int dx = x - 220;
    const int dy = y - AxisLine;
    return dx * dx + dy * dy <= 197 * 197;
}

bool NearLabelRow(int y)
{
    // Four rows are the three that the text reaches above and below its line, plus one of
    // clearance.
    return std::any_of(LabelRows.begin(), LabelRows.end(), [y](int row) { return std::abs(y - row) <= 4; });
}

// Columns of label-white pixels in a row, within the labels' span.
std::vector<int> WhiteColumns(const QImage& image, int y)
{
    // The row must lie within the picture. The columns come out in ascending order, and the list
    // is empty when the row has no ink.
    std::vector<int> columns;
    for (int x = LabelSpanLeft; x <= LabelSpanRight; ++x)
        if (IsLabelWhite(image.pixel(x, y)))
            columns.push_back(x);
    return columns;
}

std::vector<int> WhiteColumnsOfLabel(const QImage& image, int row)
{
    // Collects the ink of the label's seven rows. A column inked in several rows appears several
    // times, which does no harm, as callers use the first and last entries as the label's extent.
    // They must check for an empty list before taking those.
    std::vector<int> columns;
    for (int y = row - 3; y <= row + 3; ++y) {
        const std::vector<int> inRow = WhiteColumns(image, y);
        columns.insert(columns.end(), inRow.begin(), inRow.end());
    }
    std::sort(columns.begin(), columns.end());
    return columns;
}

// What a pixel of the picture is, as the checks of both sizes read it.
enum class Kind { Background, Frame, GridDot, AxisMiddle, AxisEdge, Mark, OffMark, Tunnel, Photograph, Disc };

// The kinds overlap: a neutral grey of 20 passes as Tunnel, OffMark, AxisEdge and Disc alike. A
// pixel is therefore tested against the kind expected at its place; the function cannot be used to
// classify an unknown one.
bool Is(Kind kind, QRgb p)
{
    switch (kind) {
    case Kind::Background: return IsBackground(p);
    case Kind::Frame: return IsNeutralGrey(p) && Darkest(p) >= 60 && Brightest(p) <= 67;
    case Kind::GridDot: return IsNeutralGrey(p) && Darkest(p) >= 55 && Brightest(p) <= 66;
    case Kind::AxisMiddle: return IsNeutralGrey(p) && Darkest(p) >= 50 && Brightest(p) <= 60;
    // Fixed limits, as only one pixel is at hand: above 12 is clear of the background, below 50 is
    // short of the axis's middle. axesOverBackground compares the edge with the middle itself.
    case Kind::AxisEdge: return Brightest(p) > 12 && Brightest(p) < 50;
    case Kind::Mark: return IsNeutralGrey(p) && Darkest(p) >= 110;
    case Kind::OffMark: return Brightest(p) < 90;
    case Kind::Tunnel: return IsTunnelDark(p);
    case Kind::Photograph: return Brightest(p) >= 40;
    case Kind::Disc: return !IsBackground(p) && Brightest(p) >= 12;
    }
    return false;
}

// Whether the Size bytes from Begin lie within the resource's own bytes.
bool WithinResource(const QResource& resource, const uchar* begin, qsizetype size)
{
    // The addresses are compared as integers because ordering pointers into unrelated memory has
    // no defined result.
    const auto first = reinterpret_cast<quintptr>(resource.data());
    const auto at = reinterpret_cast<quintptr>(begin);
    return at >= first && at + size <= first + resource.size();
}

// A raw picture's bytes with one header word replaced.
QByteArray WithWord(QByteArray bytes, int offset, quint32 value)
{
    // Header words are little-endian on every machine. The array is passed by value and data()
    // detaches it, so the caller's bytes stay as they were and calls can be nested to change two
    // words.
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

// A small picture whose every pixel differs from the others.
QImage SmallPicture()
{
    // The sides differ, so swapped width and height would show, and so would swapped rows or
    // channels: (0, 0) is 0, 0, 7 and (2, 1) is 80, 100, 10. At four bytes a pixel the rows take
    // 24 bytes.
    QImage picture(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(40 * x, 100 * y, 7 + x + y));
    return picture;
}

// The picture's pixel (x, y) enlarged to 2 × 2, as a screen of twice the
// resolution showed it before it had a form of its own.
QImage Enlarged(const QImage& picture)
{
    // FastTransformation repeats pixels without blending them, so a white pixel becomes exactly
    // four white ones and ink can be counted.
    return picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

// Lets Qt Test carry a Kind in a table column; it has to stand at global scope, ahead of the first
// use in addColumn and QFETCH.
Q_DECLARE_METATYPE(Kind)

class TestPlanetPicture : public QObject {
    Q_OBJECT

    QImage FPicture;
    QImage FTwice; // the form for screens of twice the resolution

    // Reads the 440-pixel form; the checks of the larger one address FTwice directly with doubled
    // coordinates.
    QRgb At(int x, int y) const { return FPicture.pixel(x, y); }

private slots:
    // Qt Test runs this first and skips the other slots if it fails, so they can read both
    // pictures without asking whether they loaded.
    void initTestCase()
    {
        FPicture = QImage(QStringLiteral(":/planet.png"));
        QVERIFY2(!FPicture.isNull(), "the planet picture is not among the resources");
        FTwice = QImage(QStringLiteral(":/planet@2x.png"));
        QVERIFY2(!FTwice.isNull(), "the picture at twice the resolution is not among the resources");
    }

    void isTrueColour440Square()
    {
        QCOMPARE(FPicture.size(), QSize(Side, Side));
        // Depth and the absence of a colour table together rule out a palette picture, whose greys
        // could be merely the nearest ones available.
        QVERIFY(FPicture.depth() >= 24);
        QVERIFY(FPicture.colorCount() == 0);
    }

    void background_data()
    {
        // The corner points lie one pixel inside the frame. The last one is in the tunnel's
        // columns but above the disc, where the tunnel must not show.
        QTest::addColumn<QPoint>("where");
        QTest::newRow("top left") << QPoint(1, 1);
        QTest::newRow("top right") << QPoint(438, 1);
        QTest::newRow("bottom left") << QPoint(1, 438);
        QTest::newRow("bottom right") << QPoint(438, 438);
        QTest::newRow("left of the disc") << QPoint(10, 200);
        QTest::newRow("right of the disc") << QPoint(430, 100);
        QTest::newRow("below the disc") << QPoint(100, 430);
        QTest::newRow("above the tunnel") << QPoint(214, 10);
    }
    void background()
    {
        QFETCH(QPoint, where);
        QVERIFY2(IsBackground(At(where.x(), where.y())), qPrintable(QColor(At(where.x(), where.y())).name()));
    }

    void frame_data()
    {
        // The points on the axis show that the axes stop short of the frame: its grey is kept even
        // where a line runs up to it.
        QTest::addColumn<QPoint>("where");
        QTest::newRow("top left corner") << QPoint(0, 0);
        QTest::newRow("top, on the axis") << QPoint(219, 0);
        QTest::newRow("top right corner") << QPoint(439, 0);
        QTest::newRow("left, on the axis") << QPoint(0, 219);
        QTest::newRow("right") << QPoint(439, 300);
        QTest::newRow("bottom") << QPoint(150, 439);
        QTest::newRow("bottom right corner") << QPoint(439, 439);
    }
    void frame()
    {
        QFETCH(QPoint, where);
        const QRgb p = At(where.x(), where.y());
        QVERIFY2(IsNeutralGrey(p) && Darkest(p) >= 60 && Brightest(p) <= 67, qPrintable(QColor(p).name()));
    }

    // Over the background, above and left of the disc: odd pixels grey, even ones not.
    void gridDotsOverBackground_data()
    {
        QTest::addColumn<int>("line");
        for (int line : GridLines)
            QTest::newRow(qPrintable(QString::number(line))) << line;
    }
    void gridDotsOverBackground()
    {
        QFETCH(int, line);
        // Positions 5 to 10 lie before the first grid line at 15 and outside the disc, which
        // starts at column 21 and row 20, so nothing else crosses here. Each line is read both as
        // a column and as a row.
        for (int along : {5, 7, 9}) {
            for (QRgb lit : {At(line, along), At(along, line)})
                QVERIFY2(IsNeutralGrey(lit) && Darkest(lit) >= 55 && Brightest(lit) <= 66, qPrintable(QColor(lit).name()));
            QVERIFY(IsBackground(At(line, along + 1)));
            QVERIFY(IsBackground(At(along + 1, line)));
        }
    }

    // Over the photograph the dots lighten it: along each line the odd pixels
    // are on average clearly brighter than the even ones between them.
    void gridLightensThePlanet_data()
    {
        QTest::addColumn<int>("line");
        for (int line : GridLines)
            if (line > 30 && line < 410)
                QTest::newRow(qPrintable(QString::number(line))) << line;
    }
    void gridLightensThePlanet()
    {
        QFETCH(int, line);
        double litSum = 0, unlitSum = 0;
        int pairs = 0;
        // Compares neighbours, an odd pixel and the even one after it, so that slow changes in the
        // photograph cancel out and the dots remain. This pass runs along the row and leaves out
        // the columns of labels and tunnel.
        for (int along = 1; along + 1 < Side; along += 2) {
            const bool offTheLabels = along < LabelSpanLeft || along > LabelSpanRight;
            if (offTheLabels && WellInsideDisc(along, line) && WellInsideDisc(along + 1, line)) {
                litSum += Brightness(At(along, line));
                unlitSum += Brightness(At(along + 1, line));
                ++pairs;
            }
        }
        // Guards the division below and keeps the average from resting on a handful of pixels. The
        // shortest rows still pass: on row 31 the disc spans columns 162..278, and without
        // 190..245 that leaves 30 pairs.
        QVERIFY(pairs >= 20);
        QVERIFY2((litSum - unlitSum) / pairs >= 8, qPrintable(QString::number((litSum - unlitSum) / pairs)));

        // The second pass takes the same line as a column. Here text is avoided by rows instead,
        // since columns such as 204 and 235 run through the labels. Row 219 counts as a label row,
        // so the horizontal axis is left out as well.
        litSum = unlitSum = pairs = 0;
        for (int along = 1; along + 1 < Side; along += 2) {
            const bool offTheText = !NearLabelRow(along) && !NearLabelRow(along + 1);
            if (offTheText && WellInsideDisc(line, along) && WellInsideDisc(line, along + 1)) {
                litSum += Brightness(At(line, along));
                unlitSum += Brightness(At(line, along + 1));
                ++pairs;
            }
        }
        QVERIFY(pairs >= 20);
        QVERIFY2((litSum - unlitSum) / pairs >= 8, qPrintable(QString::number((litSum - unlitSum) / pairs)));
    }

    // Three pixels wide, the middle one grey 55, the edges softer.
    void axesOverBackground_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("along");
        QTest::newRow("vertical, top") << true << 5;
        QTest::newRow("vertical, bottom") << true << 430;
        QTest::newRow("horizontal, left") << false << 5;
        QTest::newRow("horizontal, right") << false << 430;
    }
    void axesOverBackground()
    {
        QFETCH(bool, vertical);
        QFETCH(int, along);
        // Steps across the axis at a fixed place along it, so one set of checks serves both
        // directions. Offset 0 is the middle pixel, -1 and 1 the soft edges, -2 and 2 must be
        // background again.
        const auto across = [&](int offset) {
            return vertical ? At(AxisLine + offset, along) : At(along, AxisLine + offset);
        };
        QVERIFY(IsNeutralGrey(across(0)) && Darkest(across(0)) >= 50 && Brightest(across(0)) <= 60);
        for (int edge : {-1, 1}) {
            QVERIFY(Brightest(across(edge)) > 12);
            // Every channel of the edge has to be below the darkest channel of the middle, so the
            // line peaks at 219 and cannot have shifted by a pixel.
            QVERIFY(Brightest(across(edge)) < Darkest(across(0)));
        }
        QVERIFY(IsBackground(across(-2)));
        QVERIFY(IsBackground(across(2)));
    }

    void horizontalAxisLightensThePlanet()
    {
        double onAxis = 0, offAxis = 0;
        int columns = 0;
        for (int x = 30; x < 410; ++x) {
            if (x >= LabelSpanLeft && x <= LabelSpanRight)
                continue;
            onAxis += Brightness(At(x, AxisLine));
            // Rows 215 and 223 are clear of the axis's three rows. Taking the mean of both sides
            // cancels a photograph that gets steadily lighter from top to bottom. Both are odd
            // like 219, so dots of the vertical grid lines fall on them too.
            offAxis += (Brightness(At(x, AxisLine - 4)) + Brightness(At(x, AxisLine + 4))) / 2;
            ++columns;
        }
        QVERIFY2((onAxis - offAxis) / columns >= 15, qPrintable(QString::number((onAxis - offAxis) / columns)));
    }

    // A grey disc about 8 pixels across: 3 pixels from the centre is the mark, 6 is not.
    void centreMark_data()
    {
        // Points 3 and 6 pixels away in each direction fix both size and place: a mark moved by
        // several pixels would lose one of the inner points or reach an outer one.
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<bool>("onMark");
        QTest::newRow("centre") << QPoint(219, 219) << true;
        QTest::newRow("3 left") << QPoint(216, 219) << true;
        QTest::newRow("3 right") << QPoint(222, 219) << true;
        QTest::newRow("3 up") << QPoint(219, 216) << true;
        QTest::newRow("3 down") << QPoint(219, 222) << true;
        QTest::newRow("6 left") << QPoint(213, 219) << false;
        QTest::newRow("6 right") << QPoint(225, 219) << false;
        QTest::newRow("6 up") << QPoint(219, 213) << false;
        QTest::newRow("6 down") << QPoint(219, 225) << false;
    }
    void centreMark()
    {
        QFETCH(QPoint, where);
        QFETCH(bool, onMark);
        const QRgb p = At(where.x(), where.y());
        if (onMark)
            QVERIFY2(IsNeutralGrey(p) && Darkest(p) >= 110, qPrintable(QColor(p).name()));
        else
            QVERIFY2(Brightest(p) < 90, qPrintable(QColor(p).name()));
    }

    // The band is dark over the whole body width with the axis down its
    // middle; the photograph shows just beside it. Rows clear of grid and labels.
    void tunnel_data()
    {
        QTest::addColumn<int>("row");
        for (int row : {50, 100, 145, 240, 305, 385})
            QTest::newRow(qPrintable(QString::number(row))) << row;
    }
    void tunnel()
    {
        QFETCH(int, row);
        // Columns 218..220 belong to the axis and are left out; the remaining twelve must be dark.
        for (int x = TunnelLeft; x <= TunnelRight; ++x)
            if (std::abs(x - AxisLine) > 1)
                QVERIFY2(IsTunnelDark(At(x, row)), qPrintable(QString::number(x)));
        // Over the tunnel the axis is judged against the band beside it, column 214, by a
        // difference of at least 25, and the next line caps it at 100.
        QVERIFY(Darkest(At(AxisLine, row)) >= Brightest(At(TunnelLeft + 2, row)) + 25);
        QVERIFY(Brightest(At(AxisLine, row)) <= 100);
        // Together with the loop above this fixes the band's sides to the pixel: 212 and 226 are
        // dark, while 211 and 227 already show the photograph.
        QVERIFY2(Brightest(At(TunnelLeft - 1, row)) >= 40, "column 211 is not photograph");
        QVERIFY2(Brightest(At(TunnelRight + 1, row)) >= 40, "column 227 is not photograph");
    }

    // The disc covers rows 20..418 and columns 21..419; the tunnel runs from its top edge to its bottom edge.
    void discEdge_data()
    {
        // Inside and outside are neighbouring pixels, so an edge that is off by one fails on one
        // of the two. The left and right edges are read on row 225 because the axis on row 219
        // runs on over the background and would hide them.
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");
        QTest::addColumn<bool>("inTunnel");
        QTest::newRow("top, left of tunnel") << QPoint(211, 20) << QPoint(211, 19) << false;
        QTest::newRow("top, tunnel left") << QPoint(213, 20) << QPoint(213, 19) << true;
        QTest::newRow("top, tunnel right") << QPoint(225, 20) << QPoint(225, 19) << true;
        QTest::newRow("top, right of tunnel") << QPoint(228, 20) << QPoint(228, 19) << false;
        QTest::newRow("bottom, left of tunnel") << QPoint(211, 418) << QPoint(211, 419) << false;
        QTest::newRow("bottom, tunnel left") << QPoint(213, 418) << QPoint(213, 419) << true;
        QTest::newRow("bottom, tunnel right") << QPoint(225, 418) << QPoint(225, 419) << true;
        QTest::newRow("bottom, right of tunnel") << QPoint(228, 418) << QPoint(228, 419) << false;
        QTest::newRow("left") << QPoint(21, 225) << QPoint(20, 225) << false;
        QTest::newRow("right") << QPoint(419, 225) << QPoint(420, 225) << false;
    }
    void discEdge()
    {
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        QFETCH(bool, inTunnel);
        const QRgb in = At(inside.x(), inside.y());
        QVERIFY2(IsBackground(At(outside.x(), outside.y())), qPrintable(QColor(At(outside.x(), outside.y())).name()));
        QVERIFY2(!IsBackground(in) && Brightest(in) >= 12, qPrintable(QColor(in).name()));
        // Where the tunnel meets the edge, the last pixel of the disc must be tunnel and not
        // photograph, so the band neither stops short nor runs over.
        if (inTunnel)
            QVERIFY2(IsTunnelDark(in), qPrintable(QColor(in).name()));
        else
            QVERIFY2(Brightest(in) >= 40, qPrintable(QColor(in).name()));
    }

    // White text 7 rows high centred on its line, ending at about column
    // 239 and crossing the tunnel; the "0" keeps to columns 204..211.
    void label_data()
    {
        QTest::addColumn<int>("row");
        for (int row : LabelRows)
            QTest::newRow(qPrintable(QString::number(row))) << row;
    }
    void label()
    {
        QFETCH(int, row);
        const std::vector<int> columns = WhiteColumnsOfLabel(FPicture, row);
        QVERIFY(!columns.empty());
        // Ink on rows -3 and +3 and none on rows -4 and +4 make the text exactly seven rows high
        // and centred on its line.
        QVERIFY2(!WhiteColumns(FPicture, row - 3).empty(), "no ink on the label's top row");
        QVERIFY2(!WhiteColumns(FPicture, row + 3).empty(), "no ink on the label's bottom row");
        QVERIFY(WhiteColumns(FPicture, row - 4).empty());
        QVERIFY(WhiteColumns(FPicture, row + 4).empty());
        // The "0" stands wholly to the left of the tunnel, so the checks for text that crosses it
        // do not apply.
        if (row == AxisLine) {
            QVERIFY2(columns.front() >= 204 && columns.back() <= 211, qPrintable(QString::number(columns.front())));
            return;
        }
        // The right end is what the labels have in common, whatever their length; where they begin
        // depends on the text and is only required to be left of the tunnel.
        QVERIFY2(columns.back() >= 236 && columns.back() <= 241, qPrintable(QString::number(columns.back())));
        QVERIFY(std::any_of(columns.begin(), columns.end(), [](int x) { return x >= 228 && x <= 239; }));
        QVERIFY2(columns.front() < TunnelLeft, "the text does not cross the tunnel");
    }

    // Nothing white between one label and the next.
    void nothingBetweenLabels_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Starts and ends four rows from the labels, where their own seven rows are over: between
        // 31 and 62 rows 35..58 are searched. Writing i + 1 < size() avoids subtracting from an
        // unsigned size.
        for (std::size_t i = 0; i + 1 < LabelRows.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(LabelRows[i]).arg(LabelRows[i + 1])))
                << LabelRows[i] + 4 << LabelRows[i + 1] - 4;
    }
    void nothingBetweenLabels()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        for (int y = from; y <= to; ++y)
            QVERIFY2(WhiteColumns(FPicture, y).empty(), qPrintable(QString::number(y)));
    }

    void twiceIsTrueColour880Square()
    {
        QCOMPARE(FTwice.size(), QSize(2 * Side, 2 * Side));
        QVERIFY(FTwice.depth() >= 24);
        QVERIFY(FTwice.colorCount() == 0);
    }

    // Pixels of the picture, each of which is the same thing in both forms:
    // in the larger one, all four of its pixels.
    void twiceHasAllOnTheSamePlaces_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<Kind>("kind");
        // Taking a QPoint parameter lets the rows below give their places as plain braces, which
        // the stream operator could not accept.
        const auto row = [](const char* name, QPoint where, Kind kind) { QTest::newRow(name) << where << kind; };
        row("background, top left", {1, 1}, Kind::Background);
        row("background, bottom right", {438, 438}, Kind::Background);
        row("background, above the tunnel", {214, 10}, Kind::Background);
        row("frame, top left corner", {0, 0}, Kind::Frame);
        row("frame, top, on the axis", {219, 0}, Kind::Frame);
        row("frame, right", {439, 300}, Kind::Frame);
        row("frame, bottom", {150, 439}, Kind::Frame);
        row("grid 15, dot", {15, 5}, Kind::GridDot);
        row("grid 15, between dots", {15, 6}, Kind::Background);
        row("grid 15, beside", {16, 5}, Kind::Background);
        row("grid 47, across", {7, 47}, Kind::GridDot);
        row("grid 424, dot", {424, 9}, Kind::GridDot);
        row("grid 424, across", {9, 424}, Kind::GridDot);
        row("vertical axis", {219, 5}, Kind::AxisMiddle);
        row("vertical axis, left edge", {218, 5}, Kind::AxisEdge);
        row("vertical axis, right edge", {220, 5}, Kind::AxisEdge);
        row("vertical axis, beyond", {217, 5}, Kind::Background);
        row("horizontal axis", {5, 219}, Kind::AxisMiddle);
        row("horizontal axis, top edge", {430, 218}, Kind::AxisEdge);
        row("horizontal axis, beyond", {430, 221}, Kind::Background);
        row("centre mark", {219, 219}, Kind::Mark);
        row("centre mark, 3 left", {216, 219}, Kind::Mark);
        row("centre mark, 3 right", {222, 219}, Kind::Mark);
        row("centre mark, 3 up", {219, 216}, Kind::Mark);
        row("centre mark, 3 down", {219, 222}, Kind::Mark);
        row("off the mark, 6 left", {213, 219}, Kind::OffMark);
        row("off the mark, 6 down", {219, 225}, Kind::OffMark);
        row("tunnel, left column", {212, 100}, Kind::Tunnel);
        row("tunnel, right column", {226, 100}, Kind::Tunnel);
        row("left of the tunnel", {211, 100}, Kind::Photograph);
        row("right of the tunnel", {227, 100}, Kind::Photograph);
        row("tunnel low, left column", {212, 385}, Kind::Tunnel);
        row("tunnel low, right column", {226, 385}, Kind::Tunnel);
        row("left of the tunnel low", {211, 385}, Kind::Photograph);
        row("right of the tunnel low", {227, 385}, Kind::Photograph);
        row("tunnel at the top edge", {213, 20}, Kind::Tunnel);
        row("above the top edge", {213, 19}, Kind::Background);
        row("tunnel at the bottom edge", {225, 418}, Kind::Tunnel);
        row("below the bottom edge", {225, 419}, Kind::Background);
        row("disc, left edge", {21, 225}, Kind::Disc);
        row("left of the disc", {20, 225}, Kind::Background);
        row("disc, right edge", {419, 225}, Kind::Disc);
        row("right of the disc", {420, 225}, Kind::Background);
    }
    void twiceHasAllOnTheSamePlaces()
    {
        QFETCH(QPoint, where);
        QFETCH(Kind, kind);
        // The smaller picture is tested first, with the same rule, so a wrong place in the table
        // is reported as such and not blamed on the larger form.
        QVERIFY2(Is(kind, At(where.x(), where.y())), "the picture itself");
        for (int dy : {0, 1})
            for (int dx : {0, 1}) {
                // Pixel (x, y) covers columns 2x and 2x + 1 and rows 2y and 2y + 1: the centre
                // 219, 219 becomes 438..439 both ways. All four must pass, so an edge cannot be
                // off by even half a pixel of the smaller picture.
                const QRgb p = FTwice.pixel(2 * where.x() + dx, 2 * where.y() + dy);
                QVERIFY2(Is(kind, p), qPrintable(QStringLiteral("+%1+%2: %3").arg(dx).arg(dy).arg(QColor(p).name())));
            }
    }

    // Each label covers the same rows and columns in both forms: white on its
    // 7 rows, none on the rows just above and below, first and last columns
    // the same.
    void twiceHasTheLabelsOnTheSamePlaces_data() { label_data(); }
    void twiceHasTheLabelsOnTheSamePlaces()
    {
        QFETCH(int, row);
        const std::vector<int> small = WhiteColumnsOfLabel(FPicture, row);
        std::vector<int> large;
        // The seven rows become fourteen: for the label at 31, rows 28..34 turn into 56..69. The +
        // 1 takes in the second half of the last row, and likewise of the last column.
        for (int y = 2 * (row - 3); y <= 2 * (row + 3) + 1; ++y)
            for (int x = 2 * LabelSpanLeft; x <= 2 * LabelSpanRight + 1; ++x)
                if (IsLabelWhite(FTwice.pixel(x, y)))
                    large.push_back(x);
        std::sort(large.begin(), large.end());
        QVERIFY(!small.empty() && !large.empty());
        // The first column maps to the left half of its pair and the last to the right half: ink
        // that ends at 239 must end at 479 here.
        QCOMPARE(large.front(), 2 * small.front());
        QCOMPARE(large.back(), 2 * small.back() + 1);
        // The outermost of the fourteen rows must carry ink, so the text fills the full height and
        // is not merely somewhere within it.
        for (int edge : {2 * (row - 3), 2 * (row + 3) + 1}) {
            bool inked = false;
            for (int x = 2 * LabelSpanLeft; x <= 2 * LabelSpanRight + 1; ++x)
                inked |= IsLabelWhite(FTwice.pixel(x, edge));
            QVERIFY2(inked, qPrintable(QStringLiteral("no ink on row %1").arg(edge)));
        }
        // The rows just above and below, each doubled: for the label at 31 these are 54, 55, 70
        // and 71.
        for (int y : {2 * (row - 4), 2 * (row - 4) + 1, 2 * (row + 4), 2 * (row + 4) + 1})
            for (int x = 2 * LabelSpanLeft; x <= 2 * LabelSpanRight + 1; ++x)
                QVERIFY2(!IsLabelWhite(FTwice.pixel(x, y)), qPrintable(QStringLiteral("white at %1, %2").arg(x).arg(y)));
    }

    // The labels are letters of a face twice as large, not the small ones
    // enlarged: the same weight of ink, set differently.
    void twiceHasLabelsOfItsOwn_data() { label_data(); }
    void twiceHasLabelsOfItsOwn()
    {
        QFETCH(int, row);
        const QImage enlarged = Enlarged(FPicture);
        // Plain enlargement would give no differing pixel at all, while a wrong text or weight
        // would upset the ink count. Asking for both differing pixels and similar ink tells
        // letters of the larger face from either.
        int differing = 0, inkLarge = 0, inkEnlarged = 0;
        for (int y = 2 * (row - 3); y <= 2 * (row + 3) + 1; ++y)
            for (int x = 2 * LabelSpanLeft; x <= 2 * LabelSpanRight + 1; ++x) {
                const bool large = IsLabelWhite(FTwice.pixel(x, y));
                const bool small = IsLabelWhite(enlarged.pixel(x, y));
                differing += large != small;
                inkLarge += large;
                inkEnlarged += small;
            }
        QVERIFY2(differing >= 8, qPrintable(QString::number(differing)));
        // The totals may differ by a fifth, in whole pixels: 500 enlarged ink pixels allow 400 to
        // 600.
        QVERIFY2(std::abs(inkLarge - inkEnlarged) <= inkEnlarged / 5,
                 qPrintable(QStringLiteral("%1 ink pixels, %2 enlarged").arg(inkLarge).arg(inkEnlarged)));
    }

    // The photograph is sampled at the finer resolution: over the planet the
    // two pixels of a picture pixel's width are often not alike.
    void twiceHasAFinerPhotograph()
    {
        // Samples every third pixel, 80 rows by 47 columns or 3760 pairs, of which 940 must
        // differ. In a merely enlarged picture both halves would be equal and the count would be
        // 0.
        int pairs = 0, unlike = 0;
        for (int y = 100; y < 340; y += 3)
            for (int x = 60; x < 200; x += 3) {
                ++pairs;
                unlike += FTwice.pixel(2 * x, 2 * y) != FTwice.pixel(2 * x + 1, 2 * y);
            }
        QVERIFY2(unlike >= pairs / 4, qPrintable(QStringLiteral("%1 of %2").arg(unlike).arg(pairs)));
    }

    // Pixel for pixel the PNG's, to the padding byte, in the resource's own
    // memory; the first drawing copies it out rather than writing there.
    void rawFormIsThePictureInPlace()
    {
        const QString path = QStringLiteral(":/planet.rgb32");
        const QResource resource(path);
        // A compressed resource would have to be unpacked into other memory first, and its pixels
        // could not be used in place.
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
        const auto* rows = resource.data() + tk::RawPictureHeaderSize;
        // In-place use needs the pixel words in the machine's own byte order and on a 4-byte
        // boundary. Where either is missing a copy is correct, so the address check below would
        // fail without cause.
        if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN || reinterpret_cast<quintptr>(rows) % 4 != 0)
            QSKIP("here the loader copies the pixels (rawPictureOffWordBoundariesIsCopied covers it)");
        tk::TImage image;
        QVERIFY(image.LoadFromResource(path));
        const QImage raw = image.Picture();
        const QImage decoded = FPicture.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(raw.size(), QSize(Side, Side));
        QCOMPARE(raw.format(), QImage::Format_RGB32);
        // Equal row lengths are what allows the next check to compare both pictures as one run of
        // bytes.
        QCOMPARE(raw.bytesPerLine(), decoded.bytesPerLine());
        QVERIFY(std::equal(raw.constBits(), raw.constBits() + raw.sizeInBytes(), decoded.constBits()));
        // constBits has to be used here: bits() would detach the picture and yield the address of
        // a fresh copy.
        QVERIFY2(WithinResource(resource, raw.constBits(), raw.sizeInBytes()), "the pixels were copied");

        // Writes one pixel to force the copy. Afterwards the image's pixels lie outside the
        // resource, while raw, taken before, still shows the old colour.
        image.Canvas()->SetPixels(0, 0, tk::clWhite);
        QCOMPARE(image.Picture().pixel(0, 0), qRgb(255, 255, 255));
        QVERIFY(!WithinResource(resource, image.Picture().constBits(), 1));
        QCOMPARE(raw.pixel(0, 0), decoded.pixel(0, 0));
    }

    // Bytes that are not a whole raw picture give no picture.
    void rawPictureRefusesMalformedBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        // A correct picture that the rows below damage one at a time, so each refusal has a single
        // cause. Its size must match exactly: a byte too many is refused like a byte too few.
        const QByteArray good = tk::RawPictureBytes(SmallPicture());
        QTest::newRow("well formed") << good << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("the tag alone") << good.left(4) << false;
        QTest::newRow("header cut short") << good.left(tk::RawPictureHeaderSize - 1) << false;
        QTest::newRow("header without rows") << good.left(tk::RawPictureHeaderSize) << false;
        QTest::newRow("a byte short") << good.chopped(1) << false;
        QTest::newRow("a byte over") << good + '\0' << false;
        QTest::newRow("another tag") << QByteArray(good).replace(0, 1, "X") << false;
        QTest::newRow("no width") << WithWord(good, 4, 0) << false;
        QTest::newRow("no height") << WithWord(good, 8, 0) << false;
        // Four columns by two rows would need 32 bytes where 24 are present; accepting it would
        // read past the end.
        QTest::newRow("wider than its rows") << WithWord(good, 4, 4) << false;
        // (2^32 - 1) x (2^30 + 1) x 4 is just above 2^64, so a byte count multiplied out in 64
        // bits would wrap round to a smaller number. The sides must be checked without relying on
        // that product.
        QTest::newRow("sides overflowing a count") << WithWord(WithWord(good, 4, 0xFFFFFFFF), 8, 0x40000001) << false;
        // ARGB32 also takes four bytes a pixel, so the byte count is right and the format word
        // alone must cause the refusal.
        QTest::newRow("another format") << WithWord(good, 12, QImage::Format_ARGB32) << false;
    }
    void rawPictureRefusesMalformedBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        const QImage picture = tk::RawPicture(bytes);
        QCOMPARE(!picture.isNull(), accepted);
        if (accepted)
            QCOMPARE(picture, SmallPicture());
    }

    // Rows off a 4-byte boundary cannot be shown in place: they are copied.
    void rawPictureOffWordBoundariesIsCopied_data()
    {
        QTest::addColumn<int>("offset");
        // Of four successive offsets exactly one puts the rows on a 4-byte boundary, wherever the
        // buffer was allocated. Both the in-place and the copied case are thus met in each run on
        // a little-endian machine.
        for (int offset = 0; offset < 4; ++offset)
            QTest::newRow(qPrintable(QString::number(offset))) << offset;
    }
    void rawPictureOffWordBoundariesIsCopied()
    {
        QFETCH(int, offset);
        // The buffer has to outlive the picture, which may point straight into it.
        const QByteArray buffer = QByteArray(offset, '\0') + tk::RawPictureBytes(SmallPicture());
        // A view keeps the shifted address; a QByteArray of the same bytes would be a new
        // allocation with an alignment of its own.
        const QByteArrayView bytes = QByteArrayView(buffer).sliced(offset);
        const QImage picture = tk::RawPicture(bytes);
        QCOMPARE(picture, SmallPicture());
        const auto* rows = reinterpret_cast<const uchar*>(bytes.data()) + tk::RawPictureHeaderSize;
        const bool onBoundary = reinterpret_cast<quintptr>(rows) % 4 == 0;
        // The address tells the two cases apart: equal to the rows means shown in place, different
        // means copied. The comparison of contents above holds either way.
        QCOMPARE(picture.constBits() == rows, onBoundary && Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    }

    void icon_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void icon()
    {
        QFETCH(int, size);
        const QImage icon = QImage(QStringLiteral(":/icons/earth-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(size, size));
        for (QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        QCOMPARE(qAlpha(icon.pixel(size / 2, 1)), 255); // the globe fills the icon
        if (size == 32) {
            QSet<QRgb> colours;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    colours.insert(icon.pixel(x, y));
            QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
        }
    }
};

QTEST_MAIN(TestPlanetPicture)
#include "test_planet_picture.moc"
