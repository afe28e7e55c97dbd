// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disc of one colour ringed in black: the graphs' "now" marks and the
// planets' balls. On a raster it is stamped from a picture drawn once per
// colour and size (smooth discs drawn anew cost most of a tick); into a
// vector painter (SVG) it is drawn as a shape.

#include <QColor>
#include <QPointF>
#include <QRect>

#include <QPixmap>

class QPainter;

void DrawDisc(QPainter& Painter, QPointF Centre, double Radius, const QColor& Fill, double Outline);

// The picture DrawDisc stamps for that disc on a raster of Ratio device
// pixels to a pixel, to be drawn at DiscStampPlace: kept by a mark that is
// stamped at every tick, it is looked for once.
QPixmap DiscSprite(double Radius, const QColor& Fill, double Outline, qreal Ratio);

// Where DrawDisc stamps that disc on a raster of Ratio device pixels to a
// pixel: a mark whose stamp stays in place needs no repaint.
QPointF DiscStampPlace(QPointF Centre, double Radius, double Outline, qreal Ratio);
// The pixels that stamp covers, all that a moved disc needs repainted.
QRect DiscStampRect(QPointF Centre, double Radius, double Outline, qreal Ratio);
