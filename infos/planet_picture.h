// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planets of the information window's live pages: the main window's
// uniform planet in one colour, the layered Earth in the colours of its
// crust, mantle, outer and inner core, and the short coloured line that ties
// a planet's name to its curves.

#include <QColor>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QRect>
#include <QRgb>

class QPainter;

// The colours a ball can lie over: the tunnel, the uniform planet, the
// layered Earth's layers.
QList<QRgb> PlanetBackgroundColours();

// A planet of Radius pixels around Centre, outlined in black; Shells from
// the surface inwards, as their inner radii in pixels with their colours.
void DrawPlanet(QPainter& Painter, QPointF Centre, double Radius, const QList<QPair<double, QColor>>& Shells);
void DrawUniformPlanet(QPainter& Painter, QPointF Centre, double Radius);
// The layers at their depths in a planet of EarthRadius metres, the crust
// thicker than it is, to be seen.
void DrawLayeredPlanet(QPainter& Painter, QPointF Centre, double Radius, double EarthRadius);

// A short line of a curve's colour left of its planet's name (Caption, in
// the picture's pixels): the view tells which colour is which planet, as
// the legend does.
void DrawSwatch(QPainter& Painter, const QRect& Caption, QRgb Colour);
