// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/chordpage_graph.h"

#include "infos/chord_tunnels.h"
#include "infos/chordpage_view.h"
#include "infos/page_graph.h"
#include "plot/fob.h"
#include "plot/fobdraw.h"
#include "plot/fobscale.h"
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

// The plot's argument in degrees, its value in minutes.
TFob GraphRange()
{
    return MakeFob({}, QString(), 0, ChordGraphDegrees, 0, ChordGraphMinutes);
}

// The curve plotted as the plot module plots it, one dot a column, then
// laid over the picture in its colour, two pixels thick (one would be lost
// beside the scale's lines) and, for the fastest tunnel, in dashes. The
// first column is the curve's own start, where the plot gives 0.
void DrawCurve(QImage& Picture, const TGraphCurve& Curve)
{
    const int W = Picture.width();
    const int H = Picture.height();
    TFob fob = GraphRange();
    const std::vector<double>& times = *Curve.Times;
    fob.Func = [&times](double Degrees) { return CurveAt(times, Degrees) / 60; };
    tk::TImage dots;
    dots.resize(W, H);
    DrawFobCurve(fob, &dots);
    QImage plotted = dots.Picture();
    const int start = tk::Round32(H - fob.Func(0) * FobScaleY(fob, H));
    for (int y = 0; y < H; ++y)
        plotted.setPixel(0, y, y == start ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    for (int x = 0; x < W; ++x) {
        if (Curve.Dashed && (x / DashColumns) % 2 != 0)
            continue;
        for (int y = 0; y < H; ++y)
            if ((plotted.pixel(x, y) | 0xFF000000u) != qRgb(255, 255, 255))
                for (const int row : {y - 1, y})
                    if (row >= 0)
                        Picture.setPixel(x, row, Curve.Colour);
    }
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
    return GraphBackgroundColours();
}

void DrawChordGraph(const TChordCurves& Curves, tk::TImage* Graph)
{
    // Labelled lines every 30 degrees and every 10 minutes.
    DrawPageGraph(GraphRange(), {30, 1}, {10, 1}, QStringLiteral("φ, градусы"), QStringLiteral("t, мин"),
                  [&Curves](QImage& Picture) {
                      for (const TGraphCurve& curve : CurvesOf(Curves))
                          DrawCurve(Picture, curve);
                  },
                  Graph);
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

QList<tk::TTextRoom> ChordLegendRooms(int Width)
{
    QList<tk::TTextRoom> rooms;
    for (const TLegendEntry& entry : LegendEntries)
        rooms.append({QString::fromUtf8(entry.Words), Width / 2 - LegendWordsLeft});
    return rooms;
}

QString ChordLegendText()
{
    return QStringLiteral("Время из конца в конец от угла: сплошные линии - прямой тоннель, пунктир - "
                          "быстрейший; красно-оранжевые - однородная планета, синие - слоистая Земля; "
                          "чёрная черта - выбранный угол");
}
