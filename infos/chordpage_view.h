// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live view of the page "Хорда - сравнение": the uniform planet and the
// layered Earth side by side, each with the straight and the fastest tunnel
// between the same two places on its surface. The start end is at the top
// pole and the far end the angle between them clockwise from it, so that at
// 180 degrees the view is the fall page's.

#include "infos/fallpage_graphs.h"
#include "infos/page_controls.h"
#include "physics/tunnel_path.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>

struct TChordTunnels;

// Where the view lies on the page, and its planets in its picture: their
// radius and centres in pixels.
inline constexpr QRect ChordViewBounds(8, 8, 345, 110);
inline constexpr int ChordPlanetRadius = 40;
inline constexpr int ChordPlanetRow = 42;
inline constexpr int ChordUniformColumn = 68;
inline constexpr int ChordLayeredColumn = 226;
// Where the layers' names begin, right of the layered planet, and the rows
// of the planets' names.
inline constexpr int ChordLayerNameColumn = 276;
inline constexpr int ChordCaptionRow = 90;
// The layers' names' rows, in LayerCaptions' order; each name's leader line
// ends at its row.
inline constexpr TLayerRows ChordLayerNameRows{0, 18, 38, 58};

// The curves' colours and the balls' and marks' black: the fall page's.
inline constexpr QRgb ChordUniformColour = UniformCurveColour;
inline constexpr QRgb ChordLayeredColour = LayeredCurveColour;
inline constexpr QRgb ChordBallColour = BallColour;

// A point of the tunnel's plane (the planet's centre at the origin, the
// tunnel's middle on +Y, the start end at X < 0; m) in the view picture's
// pixels, for the planet of Radius m centred in the column Column, the ends
// Degrees apart.
QPointF ChordViewPoint(int Column, double Degrees, phys::TTunnelPoint Point, double Radius);

// The far end's place in the picture, and the angle 1..180 whose far end
// lies nearest to the picture's point Point, on the planet in Column.
QPointF ChordFarEnd(int Column, double Degrees);
int ChordAngleAt(int Column, QPointF Point);

// Both planets with both tunnels and their ends, the layers' leader lines
// ending NameMiddle pixels below their names' rows.
QImage ChordPlanetsPicture(const TChordTunnels& Tunnels, QRect UniformCaption, QRect LayeredCaption, int NameMiddle);

// The colours a ball can lie over: the tunnels, the planets and the layers.
QList<QRgb> ChordBackgroundColours();
