// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/chart.h"

#include "plot/disc.h"
#include "toolkit/numbers.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Samples taken to find a curve's range.
constexpr int RangeSamples = 400;
// Steps of the cursor's arrow keys across the plot (without its own step).
constexpr int CursorKeySteps = 200;

double FloorTo(double Value, double Step) { return std::floor(Value / Step + 1e-9) * Step; }
double CeilTo(double Value, double Step) { return std::ceil(Value / Step - 1e-9) * Step; }

int DecimalsOf(double Step)
{
    return std::max(0, -int(std::floor(std::log10(Step) + 1e-9)));
}

// Decimals past which a number is written with its exponent.
constexpr int MostFixedDecimals = 9;

// More lines than any scale of 1, 2 or 5 steps asks for: a step that the
// doubles cannot add to its start any more draws no more than these.
constexpr int MostGridLines = 100;

// The multiples of Step from From to To, each computed from the first, so
// that the count is bounded whatever the step's size against the start.
std::vector<double> GridLines(double From, double To, double Step)
{
    std::vector<double> lines;
    const double first = CeilTo(From, Step);
    for (int i = 0; i < MostGridLines; ++i) {
        const double line = first + i * Step;
        if (!(line <= To + Step * 1e-6))
            break;
        lines.push_back(line);
    }
    return lines;
}

} // namespace

void AddMoved(QList<QRect>& Parts, const QRect& Was, const QRect& Is)
{
    if (Was.intersects(Is)) {
        Parts.append(Was | Is);
        return;
    }
    for (const QRect& part : {Was, Is})
        if (!part.isEmpty())
            Parts.append(part);
}

void UpdateParts(QWidget* Widget, QList<QRect> Parts)
{
    // About four stamps' pixels: copying them costs less than a rectangle
    // more to clip, paint and flush (measured at 1920 x 1080).
    constexpr qint64 Slack = 4096;
    const auto area = [](const QRect& R) { return qint64(R.width()) * R.height(); };
    for (bool merged = true; merged;) {
        merged = false;
        for (qsizetype i = 0; i < Parts.size() && !merged; ++i)
            for (qsizetype j = i + 1; j < Parts.size() && !merged; ++j) {
                const QRect both = Parts[i] | Parts[j];
                if (area(both) <= area(Parts[i]) + area(Parts[j]) + Slack) {
                    Parts[i] = both;
                    Parts.removeAt(j);
                    merged = true;
                }
            }
    }
    // One region, one request: each costs the window's bookkeeping.
    if (Parts.size() == 1) {
        Widget->update(Parts.front());
        return;
    }
    QRegion region;
    for (const QRect& part : std::as_const(Parts))
        region += part;
    if (!region.isEmpty())
        Widget->update(region);
}

double NiceStep(double Span, int Ticks)
{
    if (!(Span > 0) || !std::isfinite(Span))
        return 1;
    const double raw = Span / std::max(Ticks, 1);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // Below the normal doubles the power of ten is not to be had (it is 0
    // for spans under about 1e-322): a scale of whole units instead.
    if (!std::isnormal(power))
        return 1;
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= raw * (1 - 1e-9))
            return factor * power;
    return 10 * power;
}

TChart::TChart(QWidget* Parent)
    : QWidget(Parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(240, 160);
    // Every pixel comes from the picture: nothing beneath to paint first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FFontHeight = fontMetrics().height();
}

QColor TChart::Background() { return Qt::white; }
// Light enough that every curve stands 3:1 against it, also as a
// deuteranope sees the vermilion one (3.02:1).
QColor TChart::GridColour() { return QColor(242, 242, 242); }

void TChart::SetGraph(const QString& Title, const TChartAxis& Argument, const TChartAxis& Value,
                      const QList<TChartCurve>& Curves, const QList<TChartPoints>& Points)
{
    FTitle = Title;
    FArgument = Argument;
    FCurves = Curves;
    FPoints = Points;
    FNow = QList<std::optional<double>>(Curves.size());
    // The value axis holds every curve and point, out to whole steps.
    double low = std::min(Value.From, Value.To);
    double high = std::max(Value.From, Value.To);
    for (const TChartCurve& curve : FCurves)
        for (int i = 0; i <= RangeSamples; ++i) {
            const double v = curve.Value(Argument.From + (Argument.To - Argument.From) * i / RangeSamples);
            if (std::isfinite(v)) {
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
    for (const TChartPoints& points : FPoints)
        for (const QPointF& p : points.Points) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    if (!(high > low))
        high = low + 1;
    FValueStep = NiceStep(high - low, 6);
    FValue = Value;
    FValue.From = FloorTo(low, FValueStep);
    FValue.To = CeilTo(high, FValueStep);
    // The rounding forgives a billionth of a step, which for values far
    // smaller than the step is all of them: the axis still holds them.
    if (FValue.From > low)
        FValue.From -= FValueStep;
    if (FValue.To < high)
        FValue.To += FValueStep;
    setAccessibleName(Title);
    FSprites.clear();
    FSpriteImages.clear();
    FindMarks();
    Relayout();
    ReadoutMoved();
    update();
}

void TChart::SetCurveShown(int Curve, bool Shown)
{
    if (Curve < 0 || Curve >= FCurves.size() || FCurves[Curve].Shown == Shown)
        return;
    FCurves[Curve].Shown = Shown;
    FindMarks();
    // The legend may take another row.
    Relayout();
    ReadoutMoved();
    update();
}

void TChart::SetReadoutDecimals(int Argument, int Value)
{
    FArgumentDecimals = Argument;
    FValueDecimals = Value;
    ReadoutMoved();
}

void TChart::SetNowMarks(const QList<std::optional<double>>& Arguments)
{
    // Only where a mark's stamp moved is drawn again: most ticks move none
    // by a whole pixel.
    FNow = Arguments;
    // Shared with Arguments, a list of the same size is not copied.
    if (FNow.size() != FCurves.size())
        FNow.resize(FCurves.size());
    if (!isVisible()) {
        FMarksStale = true;
        return;
    }
    FindMarks();
    // A mark moves by a few pixels: one rectangle over where it was and is
    // keeps the region to be painted simple.
    QList<QRect> parts;
    PlaceStamps(devicePixelRatioF(), &parts);
    UpdateParts(this, parts);
}

const QList<std::optional<QPointF>>& TChart::NowMarks() const
{
    if (FMarksStale)
        FindMarks();
    return FMarks;
}

void TChart::FindMarks() const
{
    FMarksStale = false;
    FMarks.clear();
    for (int i = 0; i < FCurves.size(); ++i) {
        const std::optional<double> at = i < FNow.size() ? FNow[i] : std::nullopt;
        const double v = at && FCurves[i].Shown ? FCurves[i].Value(*at) : std::numeric_limits<double>::quiet_NaN();
        FMarks.append(std::isfinite(v) ? std::optional<QPointF>(QPointF(*at, v)) : std::nullopt);
    }
}

void TChart::PlaceStamps(qreal Ratio, QList<QRect>* Moved)
{
    const double radius = MarkRadius();
    const int outline = MarkOutline();
    if (FSprites.size() != FCurves.size() || Ratio != FStampRatio || radius != FSpriteRadius
        || outline != FSpriteOutline) {
        FSprites.clear();
        FSpriteImages.clear();
        for (const TChartCurve& curve : FCurves) {
            FSprites.append(DiscSprite(radius, curve.Colour, outline, Ratio));
            FSpriteImages.append(FSprites.back().toImage());
        }
        FSpriteRadius = radius;
        FSpriteOutline = outline;
    }
    FStampRatio = Ratio;
    // In place: a tick places them all, and moves most by less than a
    // pixel.
    FStamps.resize(FMarks.size());
    FStampRects.resize(FMarks.size());
    FShownStamps.clear();
    for (int i = 0; i < FMarks.size(); ++i) {
        const std::optional<QPointF>& mark = FMarks[i];
        std::optional<QPointF> place;
        QRect covers;
        if (mark) {
            const QPointF centre(ColumnOf(mark->x()), RowOf(mark->y()));
            place = DiscStampPlace(centre, radius, outline, Ratio);
            covers = DiscStampRect(centre, radius, outline, Ratio);
            FShownStamps.append({*place, FSpriteImages[i], QRectF()});
        }
        if (Moved && place != FStamps[i])
            AddMoved(*Moved, FStampRects[i], covers);
        FStamps[i] = place;
        FStampRects[i] = covers;
    }
}

double TChart::MarkRadius() const { return FFontHeight * 0.4; }

int TChart::MarkOutline() const { return std::max(1, LineWidth() / 2); }

void TChart::SetCursorArgument(double Argument)
{
    double at = std::clamp(Argument, std::min(FArgument.From, FArgument.To), std::max(FArgument.From, FArgument.To));
    if (FCursorStep > 0)
        at = std::clamp(std::round(at / FCursorStep) * FCursorStep, CeilTo(FArgument.From, FCursorStep),
                        FloorTo(FArgument.To, FCursorStep));
    if (FCursor == at)
        return;
    FCursor = at;
    ReadoutMoved();
    update();
}

QString TChart::Number(double Value, int Decimals) const
{
    // Values from the tiniest start heights would want hundreds of
    // decimals: past a few, the general form with its exponent ("5E-301").
    const QString text = Decimals > MostFixedDecimals ? tk::FloatToStr(Value) : tk::FloatToStrFixed(Value, Decimals);
    return QString(text).replace(QLatin1Char('-'), QChar(0x2212));
}

QString TChart::Readout() const
{
    if (!FCursor)
        return QStringLiteral("Наведите указатель на график или нажмите стрелку, чтобы прочесть значения.");
    QStringList parts;
    for (const TChartCurve& curve : FCurves) {
        if (!curve.Shown)
            continue;
        const double v = curve.Value(*FCursor);
        parts << curve.Name + QStringLiteral(": ")
                     + (std::isfinite(v) ? Number(v, FValueDecimals) + QLatin1Char(' ') + FValue.Unit
                                         : QStringLiteral("нет"));
    }
    // Degrees stand close to their number: "78°".
    const QString gap = FArgument.Unit == QStringLiteral("°") ? QString() : QStringLiteral(" ");
    return FArgument.Name + QStringLiteral(" = ") + Number(*FCursor, FArgumentDecimals) + gap + FArgument.Unit
           + QStringLiteral(". ") + parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

void TChart::ReadoutMoved()
{
    const QString text = Readout();
    if (accessibleDescription() == text)
        return;
    setAccessibleDescription(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    update(FLayout.ReadoutBox.toAlignedRect());
    emit ReadoutChanged(text);
}

int TChart::LineWidth() const
{
    return std::max(2, FFontHeight / 7);
}

TChart::TLayout TChart::LayoutFor(const QSize& Size) const
{
    const QFontMetricsF metrics(font());
    const double fh = metrics.height();
    TLayout layout;
    const double w = Size.width();
    const double h = Size.height();
    layout.TitleBox = QRectF(0, 0, w, fh * 1.4);
    // The legend's rows: the value axis's name first, then each entry.
    double x = metrics.horizontalAdvance(FValue.Name + QStringLiteral(", ") + FValue.Unit) + fh;
    int rows = 1;
    const auto entry = [&](const QString& Name) {
        const double entryWidth = fh * 2.5 + metrics.horizontalAdvance(Name) + fh;
        if (x + entryWidth > w && x > 0) {
            ++rows;
            x = 0;
        }
        x += entryWidth;
    };
    for (const TChartCurve& curve : FCurves)
        if (curve.Shown)
            entry(curve.Name);
    for (const TChartPoints& points : FPoints)
        entry(points.Name);
    layout.LegendRows = rows;
    layout.LegendBox = QRectF(0, layout.TitleBox.bottom(), w, rows * fh * 1.2);
    double labelWidth = 0;
    for (const double v : GridLines(FValue.From, FValue.To, FValueStep))
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(Number(v, DecimalsOf(FValueStep))));
    const double readoutHeight = 3 * fh * 1.1 + fh * 0.3;
    layout.ReadoutBox = QRectF(fh * 0.3, h - readoutHeight, w - fh * 0.6, readoutHeight);
    const double top = layout.LegendBox.bottom() + fh * 0.6;
    const double bottom = layout.ReadoutBox.top() - fh * 2.4;
    const double left = labelWidth + fh * 0.6;
    const double right = w - fh * 1.2;
    layout.Plot = QRectF(QPointF(left, top), QPointF(std::max(left + 10, right), std::max(top + 10, bottom)));
    return layout;
}

QRectF TChart::PlotArea() const { return FLayout.Plot; }

double TChart::ArgumentAt(double Column) const
{
    const QRectF& p = FLayout.Plot;
    return FArgument.From + (Column - p.left()) / p.width() * (FArgument.To - FArgument.From);
}

double TChart::ColumnOf(double Argument) const
{
    const QRectF& p = FLayout.Plot;
    return p.left() + (Argument - FArgument.From) / (FArgument.To - FArgument.From) * p.width();
}

double TChart::RowOf(double Value) const
{
    const QRectF& p = FLayout.Plot;
    return p.bottom() - (Value - FValue.From) / (FValue.To - FValue.From) * p.height();
}

void TChart::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    Relayout();
}

void TChart::Relayout()
{
    // Kept for the marks: a tick measures them several times.
    FFontHeight = fontMetrics().height();
    FLayout = LayoutFor(size());
    // As many argument steps as their labels have room for.
    const QFontMetricsF metrics(font());
    const double labelWidth = std::max(metrics.horizontalAdvance(Number(FArgument.To, 0)),
                                       metrics.horizontalAdvance(Number(FArgument.From, 0)));
    FArgumentStep = NiceStep(FArgument.To - FArgument.From,
                             std::clamp(int(FLayout.Plot.width() / (labelWidth + metrics.height() * 2)), 2, 12));
    FStatic.Invalidate();
    PlaceStamps(devicePixelRatioF());
}

void TChart::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::FontChange) {
        Relayout();
        update();
    }
}

void TChart::DrawStatic(QPainter& Painter, const TLayout& Layout) const
{
    const QFontMetricsF metrics(font());
    const double fh = metrics.height();
    Painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size())), Background());
    QFont titleFont = font();
    titleFont.setBold(true);
    Painter.setFont(titleFont);
    Painter.setPen(Qt::black);
    Painter.drawText(Layout.TitleBox, Qt::AlignCenter,
                     QFontMetrics(titleFont).elidedText(FTitle, Qt::ElideRight, int(Layout.TitleBox.width())));
    Painter.setFont(font());
    const QRectF& plot = Layout.Plot;
    // The grid, then the scales' labels outside the plot.
    Painter.setPen(QPen(GridColour(), 1));
    for (const double x : GridLines(FArgument.From, FArgument.To, FArgumentStep))
        Painter.drawLine(QPointF(ColumnOf(x), plot.top()), QPointF(ColumnOf(x), plot.bottom()));
    for (const double v : GridLines(FValue.From, FValue.To, FValueStep))
        Painter.drawLine(QPointF(plot.left(), RowOf(v)), QPointF(plot.right(), RowOf(v)));
    Painter.setPen(Qt::black);
    const int argumentDecimals = DecimalsOf(FArgumentStep);
    for (const double x : GridLines(FArgument.From, FArgument.To, FArgumentStep))
        Painter.drawText(QRectF(ColumnOf(x) - fh * 3, plot.bottom() + fh * 0.15, fh * 6, fh), Qt::AlignHCenter | Qt::AlignTop,
                         Number(std::abs(x) < FArgumentStep * 1e-6 ? 0 : x, argumentDecimals));
    const int valueDecimals = DecimalsOf(FValueStep);
    for (const double v : GridLines(FValue.From, FValue.To, FValueStep))
        Painter.drawText(QRectF(0, RowOf(v) - fh / 2, plot.left() - fh * 0.3, fh), Qt::AlignRight | Qt::AlignVCenter,
                         Number(std::abs(v) < FValueStep * 1e-6 ? 0 : v, valueDecimals));
    Painter.drawText(QRectF(plot.left(), plot.bottom() + fh * 1.15, plot.width(), fh * 1.1), Qt::AlignCenter,
                     FArgument.Name + QStringLiteral(", ") + FArgument.Unit);
    Painter.setPen(QPen(Qt::black, 1));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(plot);
    DrawLegend(Painter, Layout);
    DrawCurves(Painter, Layout);
}

void TChart::DrawLegend(QPainter& Painter, const TLayout& Layout) const
{
    const QFontMetricsF metrics(font());
    const double fh = metrics.height();
    const double rowHeight = fh * 1.2;
    const QString valueName = FValue.Name + QStringLiteral(", ") + FValue.Unit;
    Painter.setPen(Qt::black);
    Painter.drawText(QRectF(fh * 0.3, Layout.LegendBox.top(), width(), rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     valueName);
    double x = metrics.horizontalAdvance(valueName) + fh;
    double y = Layout.LegendBox.top();
    const auto place = [&](const QString& Name) {
        const double entryWidth = fh * 2.5 + metrics.horizontalAdvance(Name) + fh;
        if (x + entryWidth > width() && x > 0) {
            y += rowHeight;
            x = 0;
        }
        const QPointF at(x, y);
        x += entryWidth;
        return at;
    };
    for (const TChartCurve& curve : FCurves) {
        if (!curve.Shown)
            continue;
        const QPointF at = place(curve.Name);
        Painter.setPen(QPen(curve.Colour, LineWidth(), curve.Style, Qt::FlatCap));
        Painter.drawLine(QPointF(at.x() + fh * 0.2, at.y() + rowHeight / 2), QPointF(at.x() + fh * 2.2, at.y() + rowHeight / 2));
        Painter.setPen(Qt::black);
        Painter.drawText(QRectF(at.x() + fh * 2.5, at.y(), width(), rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         curve.Name);
    }
    for (const TChartPoints& points : FPoints) {
        const QPointF at = place(points.Name);
        Painter.setPen(QPen(points.Colour, LineWidth()));
        const QPointF c(at.x() + fh * 1.2, at.y() + rowHeight / 2);
        const double r = fh * 0.3;
        Painter.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
        Painter.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
        Painter.setPen(Qt::black);
        Painter.drawText(QRectF(at.x() + fh * 2.5, at.y(), width(), rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         points.Name);
    }
}

void TChart::DrawCurves(QPainter& Painter, const TLayout& Layout) const
{
    const QRectF& plot = Layout.Plot;
    Painter.save();
    Painter.setClipRect(plot.adjusted(-LineWidth(), -LineWidth(), LineWidth(), LineWidth()));
    Painter.setRenderHint(QPainter::Antialiasing);
    const int columns = std::max(2, int(plot.width()));
    for (const TChartCurve& curve : FCurves) {
        if (!curve.Shown)
            continue;
        QPainterPath path;
        bool drawing = false;
        for (int i = 0; i <= columns; ++i) {
            const double x = FArgument.From + (FArgument.To - FArgument.From) * i / columns;
            const double v = curve.Value(x);
            if (!std::isfinite(v)) {
                drawing = false;
                continue;
            }
            const QPointF p(ColumnOf(x), RowOf(v));
            if (drawing)
                path.lineTo(p);
            else
                path.moveTo(p);
            drawing = true;
        }
        Painter.setPen(QPen(curve.Colour, LineWidth(), curve.Style, Qt::FlatCap, Qt::RoundJoin));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawPath(path);
    }
    const double r = fontMetrics().height() * 0.3;
    for (const TChartPoints& points : FPoints) {
        Painter.setPen(QPen(points.Colour, LineWidth()));
        for (const QPointF& p : points.Points) {
            const QPointF c(ColumnOf(p.x()), RowOf(p.y()));
            Painter.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
            Painter.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
        }
    }
    Painter.restore();
}

void TChart::DrawDynamic(QPainter& Painter, const TLayout& Layout, const QRect* Part) const
{
    const double fh = FFontHeight;
    // A tick repaints only around the marks: the readout's text is laid
    // out only where it is to be drawn.
    const bool readout = !Part || Layout.ReadoutBox.intersects(*Part);
    // Smoothing is for the cursor and the text: the stamps' pixels are the
    // same either way, and each change of it costs the painter its clip
    // anew.
    if ((FCursor || readout) && !Painter.testRenderHint(QPainter::Antialiasing))
        Painter.setRenderHint(QPainter::Antialiasing);
    if (FCursor) {
        const double x = ColumnOf(*FCursor);
        Painter.setPen(QPen(QColor(64, 64, 64), 1, Qt::DashLine));
        Painter.drawLine(QPointF(x, Layout.Plot.top()), QPointF(x, Layout.Plot.bottom()));
        for (const TChartCurve& curve : FCurves) {
            const double v = curve.Shown ? curve.Value(*FCursor) : std::numeric_limits<double>::quiet_NaN();
            if (!std::isfinite(v))
                continue;
            Painter.setPen(QPen(Qt::black, 1));
            Painter.setBrush(Background());
            Painter.drawEllipse(QPointF(x, RowOf(v)), fh * 0.22, fh * 0.22);
        }
    }
    // The "now" marks: a disc of the curve's colour ringed in black; in a
    // part of a paint, each stamped as placed.
    for (int i = 0; i < FMarks.size(); ++i) {
        if (!FMarks[i])
            continue;
        if (Part) {
            if (FStamps[i] && Part->intersects(FStampRects[i]))
                Painter.drawPixmap(*FStamps[i], FSprites[i]);
            continue;
        }
        DrawDisc(Painter, QPointF(ColumnOf(FMarks[i]->x()), RowOf(FMarks[i]->y())), MarkRadius(), FCurves[i].Colour,
                 MarkOutline());
    }
    if (readout) {
        Painter.setPen(Qt::black);
        Painter.drawText(Layout.ReadoutBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Readout());
    }
}

bool TChart::OnlyStamps(const QRect& Part) const
{
    if (FLayout.ReadoutBox.intersects(Part))
        return false;
    if (!FCursor)
        return true;
    // The cursor's line and rings, with a margin for their smoothing.
    const double reach = FFontHeight * 0.22 + 3;
    return !QRectF(ColumnOf(*FCursor) - reach, 0, 2 * reach, height()).intersects(Part);
}

void TChart::Render(QPainter& Painter) const
{
    if (FMarksStale)
        FindMarks();
    DrawStatic(Painter, FLayout);
    DrawDynamic(Painter, FLayout);
}

void TChart::paintEvent(QPaintEvent* Event)
{
    // Shown again, the marks catch up; moved to a screen of other pixels,
    // the stamps move with them.
    if (FMarksStale) {
        FindMarks();
        PlaceStamps(devicePixelRatioF());
    } else if (const qreal ratio = devicePixelRatioF(); ratio != FStampRatio) {
        PlaceStamps(ratio);
    }
    const auto plain = [this](const QRect& Part) { return OnlyStamps(Part); };
    // A tick moves only marks: their pixels need no painter (unless the
    // graph is rendered into another painter, which may move or clip it).
    QPoint offset;
    if (!sharedPainter() && FStatic.PaintStraight(*this, redirected(&offset), offset, Event->region(), FShownStamps, plain))
        return;
    QPainter painter(this);
    FStatic.Paint(
        painter, *this, Event->region(), [this](QPainter& Picture) { DrawStatic(Picture, FLayout); }, FShownStamps,
        plain, [this](QPainter& Shown, const QRect& Part) { DrawDynamic(Shown, FLayout, &Part); });
}

void TChart::mouseMoveEvent(QMouseEvent* Event)
{
    if (FLayout.Plot.contains(Event->position()))
        SetCursorArgument(ArgumentAt(Event->position().x()));
    QWidget::mouseMoveEvent(Event);
}

void TChart::mousePressEvent(QMouseEvent* Event)
{
    setFocus(Qt::MouseFocusReason);
    if (FLayout.Plot.contains(Event->position()))
        SetCursorArgument(ArgumentAt(Event->position().x()));
}

void TChart::keyPressEvent(QKeyEvent* Event)
{
    const double step = FCursorStep > 0 ? FCursorStep : (FArgument.To - FArgument.From) / CursorKeySteps;
    const double at = FCursor.value_or(FArgument.From);
    switch (Event->key()) {
    case Qt::Key_Left:
        SetCursorArgument(FCursor ? at - step : at);
        break;
    case Qt::Key_Right:
        SetCursorArgument(FCursor ? at + step : at);
        break;
    case Qt::Key_PageDown:
        SetCursorArgument(at - 10 * step);
        break;
    case Qt::Key_PageUp:
        SetCursorArgument(at + 10 * step);
        break;
    case Qt::Key_Home:
        SetCursorArgument(FArgument.From);
        break;
    case Qt::Key_End:
        SetCursorArgument(FArgument.To);
        break;
    default:
        QWidget::keyPressEvent(Event);
    }
}
