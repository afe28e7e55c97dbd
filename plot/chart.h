// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A graph a student reads values from, at any size: a title, axes named with
// their units, scale steps of 1, 2 or 5 times a power of ten, a grid, a
// legend in words above the plot (so that no label covers a curve), curves
// told apart by colour and line style, a "now" mark on each curve, and a
// cursor (the pointer, or the arrow keys with the focus) whose readout below
// the plot gives every shown curve's value there. The readout is the
// graph's accessible description, so a screen reader hears it.

#include "plot/static_layer.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// One curve: its name in the legend and the readout, its value at any
// argument (NaN where it has none), and how it is drawn.
struct TChartCurve {
    QString Name;
    std::function<double(double)> Value;
    QColor Colour;
    Qt::PenStyle Style = Qt::SolidLine;
    bool Shown = true;
};

// Points of a table, drawn as crosses, named in the legend.
struct TChartPoints {
    QString Name;
    QList<QPointF> Points;
    QColor Colour;
};

// One axis: its name and unit ("t", "мин") and its range.
struct TChartAxis {
    QString Name;
    QString Unit;
    double From = 0;
    double To = 1;
};

// Repaints the rectangles, those close to each other as one: each
// rectangle of a region costs its paint and flush more than a few hundred
// pixels more of a copy.
void UpdateParts(QWidget* Widget, QList<QRect> Parts);
// Where a mark was and is, as one rectangle when they overlap, which keeps
// the region to paint simple.
void AddMoved(QList<QRect>& Parts, const QRect& Was, const QRect& Is);

// The step of a scale over Span with about Ticks steps: 1, 2 or 5 × 10^n.
double NiceStep(double Span, int Ticks);

class TChart : public QWidget {
    Q_OBJECT

public:
    explicit TChart(QWidget* Parent = nullptr);

    // The whole graph at once; the value axis widens to whole steps.
    void SetGraph(const QString& Title, const TChartAxis& Argument, const TChartAxis& Value,
                  const QList<TChartCurve>& Curves, const QList<TChartPoints>& Points = {});
    const QString& Title() const { return FTitle; }
    const QList<TChartCurve>& Curves() const { return FCurves; }
    void SetCurveShown(int Curve, bool Shown);
    // Decimals of the readout's argument and values.
    void SetReadoutDecimals(int Argument, int Value);
    // The cursor takes only multiples of Step (0: any argument).
    void SetCursorStep(double Step) { FCursorStep = Step; }

    // A mark on each curve (in the curves' order), at the argument where
    // that curve's "now" is; none for a curve without one.
    void SetNowMarks(const QList<std::optional<double>>& Arguments);
    // The marks' places, as (argument, value) of their curves.
    const QList<std::optional<QPointF>>& NowMarks() const;

    std::optional<double> CursorArgument() const { return FCursor; }
    void SetCursorArgument(double Argument);
    QString Readout() const;

    // Where the plot lies in the widget, and the mapping between it and
    // the axes' values.
    QRectF PlotArea() const;
    double ArgumentAt(double Column) const;
    double ColumnOf(double Argument) const;
    double RowOf(double Value) const;
    const TChartAxis& ArgumentAxis() const { return FArgument; }
    const TChartAxis& ValueAxis() const { return FValue; }
    double ValueStep() const { return FValueStep; }
    double ArgumentStep() const { return FArgumentStep; }

    // The graph as shown, into any painter (a picture, an SVG file).
    void Render(QPainter& Painter) const;

    // The colours the graph is drawn on.
    static QColor Background();
    static QColor GridColour();

signals:
    void ReadoutChanged(const QString& Text);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    struct TLayout {
        QRectF Plot;
        QRectF TitleBox;
        QRectF LegendBox;
        QRectF ReadoutBox;
        int LegendRows = 1;
    };
    TLayout LayoutFor(const QSize& Size) const;
    // The layout and the argument's steps for the size, font and graph now.
    void Relayout();
    void DrawStatic(QPainter& Painter, const TLayout& Layout) const;
    void DrawCurves(QPainter& Painter, const TLayout& Layout) const;
    void DrawLegend(QPainter& Painter, const TLayout& Layout) const;
    // Only what meets Part, when there is one.
    void DrawDynamic(QPainter& Painter, const TLayout& Layout, const QRect* Part = nullptr) const;
    // Whether Part holds nothing that moves but the marks' stamps.
    bool OnlyStamps(const QRect& Part) const;
    // The marks' places from their arguments and the curves shown.
    void FindMarks() const;
    // Where each mark's disc is stamped and what it covers, for the layout
    // now on a raster of Ratio, adding to Moved where a stamp moved; the
    // discs' sprites once per look.
    void PlaceStamps(qreal Ratio, QList<QRect>* Moved = nullptr);
    double MarkRadius() const;
    int MarkOutline() const;
    void ReadoutMoved();
    int LineWidth() const;
    QString Number(double Value, int Decimals) const;

    QString FTitle;
    TChartAxis FArgument;
    TChartAxis FValue;
    double FArgumentStep = 1;
    double FValueStep = 1;
    QList<TChartCurve> FCurves;
    QList<TChartPoints> FPoints;
    QList<std::optional<double>> FNow;
    mutable QList<std::optional<QPointF>> FMarks;
    // A hidden graph keeps only the marks' arguments at a tick: their
    // places are found when asked for or painted.
    mutable bool FMarksStale = false;
    // Each mark's stamp (none for a mark not shown), the pixels it covers,
    // and its sprite, at FStampRatio: a tick measures them several times.
    QList<std::optional<QPointF>> FStamps;
    QList<QRect> FStampRects;
    QList<QPixmap> FSprites;
    QList<QImage> FSpriteImages;
    // The stamps shown, for the parts written straight.
    QList<TStamp> FShownStamps;
    qreal FStampRatio = 0;
    double FSpriteRadius = 0;
    int FSpriteOutline = 0;
    std::optional<double> FCursor;
    double FCursorStep = 0;
    int FArgumentDecimals = 2;
    int FValueDecimals = 2;
    TLayout FLayout;
    int FFontHeight = 0;
    // Everything but the marks, the cursor and the readout, drawn once per
    // size or change: a tick repaints only where marks moved.
    TStaticLayer FStatic;
};
