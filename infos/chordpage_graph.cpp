// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/chordpage_graph.h"

#include "infos/chord_tunnels.h"
#include "infos/chordpage_view.h"
#include "plot/fob.h"
#include "plot/fobdraw.h"
#include "toolkit/colors.h"
#include "toolkit/image.h"
#include "toolkit/rounding.h"

#include <QList>
#include <QPainter>

#include <algorithm>

namespace {

// One curve: its samples, its colour, and whether its line is dashed.
struct TGraphCurve {
    const std::vector<double>* Times;
    QRgb Colour;
    bool Dashed;
};

// A dash of the fastest tunnel's curve: this many columns drawn, as many left out.
constexpr int DashColumns = 4;
// Each legend entry's words right of its line, in its half of the legend.
constexpr int LegendWordsLeft = 26;

QList<TGraphCurve> CurvesOf(const TChordCurves& Curves)
{
    // The straight ones last, over the dashes where they meet at 180 degrees.
    return {{&Curves.FastestUniform, ChordUniformColour, true},
            {&Curves.FastestLayered, ChordLayeredColour, true},
            {&Curves.StraightUniform, ChordUniformColour, false},
            {&Curves.StraightLayered, ChordLayeredColour, false}};
}

// Two pixels thick, one dot pair per column as the plot module plots: a
// curve of one pixel would be lost beside the grid's lines.
void DrawCurve(QImage& Picture, const TGraphCurve& Curve)
{
    const int W = Picture.width();
    const int H = Picture.height();
    for (int column = 0; column < W; ++column) {
        if (Curve.Dashed && (column / DashColumns) % 2 != 0)
            continue;
        const double degrees = (column + 0.5) * ChordGraphDegrees / W;
        const double minutes = CurveAt(*Curve.Times, degrees) / 60;
        const int row = tk::Round32(H - minutes * H / ChordGraphMinutes);
        for (const int y : {row - 1, row})
            if (y >= 0 && y < H)
                Picture.setPixel(column, y, Curve.Colour);
    }
}

void DrawAxisNames(tk::TImage* Graph)
{
    tk::TCanvas& canvas = *Graph->Canvas();
    canvas.Brush().SetColor(tk::clWhite);
    canvas.Font().SetColor(tk::clBlack);
    canvas.TextOut(26, 1, QStringLiteral("t, мин"));
    const QString angle = QStringLiteral("φ, градусы");
    canvas.TextOut(Graph->Width() - canvas.TextWidth(angle) - 3, Graph->Height() - 27, angle);
}

// A piece of line for the legend, as the curve draws it.
void DrawSample(QPainter& Painter, int Left, int Row, QRgb Colour, bool Dashed)
{
    for (int x = 0; x < 20; ++x)
        if (!Dashed || (x / DashColumns) % 2 == 0)
            Painter.fillRect(Left + x, Row - 1, 1, 2, QColor(Colour));
}

struct TLegendEntry {
    QRgb Colour;
    bool Dashed;
    const char* Words;
};

const TLegendEntry LegendEntries[] = {
    {ChordUniformColour, false, "прямой, однородная"},
    {ChordLayeredColour, false, "прямой, слоистая"},
    {ChordUniformColour, true, "быстрейший, однородная"},
    {ChordLayeredColour, true, "быстрейший, слоистая"},
};

} // namespace

QList<QRgb> ChordGraphBackgroundColours()
{
    return {qRgb(255, 255, 255), qRgb(0x80, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0)};
}

void DrawChordGraph(const TChordCurves& Curves, tk::TImage* Graph)
{
    // The grid and its scale alone: the curves are samples, not a function.
    const TFob range = MakeFob(nullptr, QString(), 0, ChordGraphDegrees, 0, ChordGraphMinutes);
    tk::TCanvas& canvas = *Graph->Canvas();
    canvas.Brush().SetColor(tk::clWhite);
    canvas.FillRect(0, 0, Graph->Width(), Graph->Height());
    DrawFobGrid(range, Graph, Graph, 1, 1);
    QImage picture = Graph->Picture();
    for (const TGraphCurve& curve : CurvesOf(Curves))
        DrawCurve(picture, curve);
    Graph->SetPicture(picture);
    DrawAxisNames(Graph);
}

int ChordGraphColumn(double Degrees, int Width)
{
    return std::clamp(tk::Round32(Degrees * Width / ChordGraphDegrees), 0, Width - 1);
}

void DrawChordLegend(tk::TImage* Legend)
{
    QImage picture(Legend->size(), QImage::Format_RGB32);
    picture.fill(tk::ToQColor(tk::clBtnFace));
    QPainter painter(&picture);
    painter.setFont(Legend->font());
    painter.setPen(Qt::black);
    const int half = picture.width() / 2;
    const int line = picture.height() / 2;
    for (int i = 0; i < 4; ++i) {
        const TLegendEntry& entry = LegendEntries[i];
        const int left = (i % 2) * half;
        const int top = (i / 2) * line;
        DrawSample(painter, left + 2, top + line / 2 + 1, entry.Colour, entry.Dashed);
        painter.drawText(QRect(left + LegendWordsLeft, top, half - LegendWordsLeft, line), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf8(entry.Words));
    }
    Legend->SetPicture(picture);
}

QList<tk::TTextRoom> ChordLegendRooms()
{
    QList<tk::TTextRoom> rooms;
    for (const TLegendEntry& entry : LegendEntries)
        rooms.append({QString::fromUtf8(entry.Words), 345 / 2 - LegendWordsLeft});
    return rooms;
}

QString ChordLegendText()
{
    return QStringLiteral("Время из конца в конец от угла: сплошные линии - прямой тоннель, пунктир - "
                          "быстрейший; красно-оранжевые - однородная планета, синие - слоистая Земля; "
                          "чёрная черта - выбранный угол");
}
