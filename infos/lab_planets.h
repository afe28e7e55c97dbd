// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab's planets, side by side, each in a panel of its own under its
// name: drawn to scale (the layers at their true depths, outlined, named on
// the picture), each with its tunnels and their balls at their places now.
// The view zooms (wheel, + and −) onto the tunnels; its default shows a
// short tunnel large, the whole planet for a long one.

#include "plot/static_layer.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <functional>

// A tunnel in a planet's plane, m: the centre at the origin, the tunnel's
// middle on the positive Y axis (as the tunnel classes place it); its ball
// at Ball.
struct TLabTunnel {
    QList<QPointF> Path;
    QPointF Ball;
    QColor Colour;
    bool Dashed = false;
    QString Name;
};

struct TLabPlanet {
    QString Name;
    bool Layered = false;
    double Radius = 0; // m
    QList<TLabTunnel> Tunnels;
};

class TLabPlanets : public QWidget {
    Q_OBJECT

public:
    explicit TLabPlanets(QWidget* Parent = nullptr);

    // New planets and tunnels; Zoomable views frame the tunnels' extent by
    // default (the zoom goes back to it).
    void SetPlanets(const QList<TLabPlanet>& Planets, bool Zoomable);
    // Only the balls moved.
    void MoveBalls(const QList<QList<QPointF>>& Balls);
    // Hidden, the balls' places come from Places only once they are asked
    // for or shown: a hidden view's tick costs nothing; shown, at once.
    void MoveBallsLater(const std::function<QList<QList<QPointF>>()>& Places);
    const QList<TLabPlanet>& Planets() const;

    // Pixels per metre now, and the steps of zoom in (> 0) or out from the
    // default.
    double Scale() const;
    int ZoomSteps() const { return FZoomSteps; }
    void Zoom(int Steps);
    // A tunnel's length along its path in pixels, as drawn now.
    double TunnelPixels(int Planet, int Tunnel) const;
    // A point of a planet's plane in the widget's pixels.
    QPointF ToPixels(int Planet, QPointF Metres) const;
    QRectF PanelRect(int Planet) const;

    void Render(QPainter& Painter) const;

    // The colours of the uniform planet and of the layers from the surface in.
    static QColor UniformColour();
    static QList<QColor> LayerColours();
    static QColor OutlineColour();

    // The box around all the tunnels, m.
    struct TExtent {
        double MinX = 0;
        double MaxX = 0;
        double MinY = 0;
        double MaxY = 0;
        bool Any = false;
    };

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    QRectF PictureRect(int Planet) const;
    double DefaultScale() const;
    QPointF ViewCentre(int Planet) const;
    void DrawPanel(QPainter& Painter, int Planet) const;
    void DrawLayerNames(QPainter& Painter, int Planet) const;
    void DrawBalls(QPainter& Painter, int Planet) const;
    // The balls that meet Part of a paint, over the picture.
    void StampBalls(QPainter& Painter, const QRect& Part) const;
    // Each ball's stamp (planet by planet, tunnel by tunnel), the pixels
    // it covers, and whether they lie within its picture (a ball beyond
    // it is clipped to it); the stamps as the static layer takes them.
    // Kept for the view now: a tick moves a few of them.
    struct TBallStamp {
        QPointF Place;
        QRect Covers;
        bool Inside = false;
        QImage Sprite;
        QRectF Picture;
    };
    struct TBallStamps {
        QList<TBallStamp> Balls;
        QList<TStamp> Stamps;
        qreal Ratio = 0;
        QSize Size;
        double FontHeight = 0;
        bool Valid = false;
    };
    const TBallStamps& BallStamps() const;
    void PlaceBall(TBallStamp& Stamp, int Planet, QPointF Ball, qreal Ratio) const;
    void GatherStamps() const;
    double BallRadius() const;
    double BallOutline() const;
    // Where the ball's disc is stamped on a raster of Ratio: the same
    // place, the same pixels.
    QPointF BallStamp(int Planet, QPointF Ball, qreal Ratio) const;
    QRect BallRect(int Planet, QPointF Ball, qreal Ratio) const;
    void Invalidate();
    // The scale and the view's centre, found again only when the size,
    // the font, the planets or the zoom change: a tick places each ball
    // several times.
    struct TView {
        double Scale = 0;
        QPointF Centre;
        QSize Size;
        double FontHeight = 0;
        bool Valid = false;
    };
    const TView& View() const;

    // The balls' places once the pending ones are asked for.
    void CatchUp() const;

    mutable QList<TLabPlanet> FPlanets;
    mutable std::function<QList<QList<QPointF>>()> FPending;
    TExtent FExtent;
    bool FZoomable = false;
    int FZoomSteps = 0;
    // The planets and tunnels, drawn once per size, zoom or change: a tick
    // repaints only where balls moved.
    TStaticLayer FStatic;
    // Kept for the balls: a tick measures them several times.
    double FFontHeight = 0;
    mutable TView FView;
    mutable TBallStamps FBallStamps;
};
