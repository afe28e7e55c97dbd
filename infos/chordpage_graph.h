// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph of the page "Хорда - сравнение": the time end to end against the
// angle between the tunnel's ends, 0 to 180 degrees, for the straight and the
// fastest tunnel in both planets, on the plot module's grid with its scale,
// the axes named with their units, and the legend that says in words which
// line is which: the planet by its colour, the tunnel by its line (the
// straight one solid, the fastest dashed), so that no line needs its colour
// to be told.

#include "toolkit/fonts.h"

#include <QList>
#include <QRgb>
#include <QString>

namespace tk {
class TImage;
}

struct TChordCurves;

// The graph's ranges: degrees, and minutes.
inline constexpr double ChordGraphDegrees = 180;
inline constexpr double ChordGraphMinutes = 50;

// What lies behind the angle mark: the graph's white, its grid's grey and silver.
QList<QRgb> ChordGraphBackgroundColours();

void DrawChordGraph(const TChordCurves& Curves, tk::TImage* Graph);

// The graph's column of the angle, within the graph's Width.
int ChordGraphColumn(double Degrees, int Width);

// The legend, two lines, and its text as spoken.
void DrawChordLegend(tk::TImage* Legend);
QString ChordLegendText();
// The legend's words, each with its room in a legend Width pixels wide.
QList<tk::TTextRoom> ChordLegendRooms(int Width);
