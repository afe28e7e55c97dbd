// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/repaint_area.h"

#include "ShapeWithScale/gravityy.h"
#include "bench/stats.h"
#include "earth/form1.h"
#include "toolkit/label.h"
#include "toolkit/timer.h"
#include "toolkit/trackbar.h"

#include <QCoreApplication>
#include <QMap>
#include <QPaintEvent>
#include <QRegion>
#include <vector>

namespace bench {

namespace {

// The rectangles of a QRegion do not overlap, so adding up their areas counts each pixel once.
qint64 Pixels(const QRegion& Area)
{
    qint64 pixels = 0;
    for (const QRect& r : Area)
        pixels += qint64(r.width()) * r.height();
    return pixels;
}

// Body, readouts and paint events are all brought to window coordinates, so that their regions can
// be united and subtracted.
QRect InWindow(const QWidget& Widget)
{
    return QRect(Widget.mapTo(Widget.window(), QPoint(0, 0)), Widget.size());
}

// Collects the paint events of one window's widgets, by widget.
class PaintCollector : public QObject {
public:
    // A filter on the application sees the events of every widget in the main thread, including
    // widgets created later, so nothing has to be installed on them one by one.
    explicit PaintCollector(QWidget& Window)
        : FWindow(Window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintCollector() override { QCoreApplication::instance()->removeEventFilter(this); }

    void Clear() { FPainted.clear(); }
    const QMap<QString, QRegion>& ByWidget() const { return FPainted; }
    // Unites the regions, so a pixel painted by both a parent and its child counts once for the
    // tick.
    QRegion All() const
    {
        QRegion all;
        for (const QRegion& area : FPainted)
            all += area;
        return all;
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::Paint || !Watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(Watched);
        // Other top-level windows repaint too; their pixels do not belong to this measurement.
        if (widget->window() != &FWindow)
            return false;
        const QRegion area = static_cast<QPaintEvent*>(Event)->region();
        // Widgets without an object name are grouped under their class name, and those sharing a
        // name share one entry.
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        // The event's region is in the widget's own coordinates. It is added to the entry, not
        // assigned, as a widget may be painted more than once in a tick.
        FPainted[name] += area.translated(widget->mapTo(&FWindow, QPoint(0, 0)));
        return false;
    }

private:
    QWidget& FWindow;
    QMap<QString, QRegion> FPainted;
};

// What a readout showed before the tick.
struct Readout {
    // A label is compared by Text and a track bar by Position; the field that does not apply is
    // left empty or 0.
    QWidget* Widget;
    QString Text;
    int Position;
    QRect Place;
};

// Lists the readouts a tick may change. One that is missing here has its repaint counted as
// excess.
std::vector<Readout> ReadoutsOf(const TForm1& Form)
{
    std::vector<Readout> readouts;
    for (tk::TLabel* label : {Form.LabelY, Form.LabelV, Form.LabelA, Form.LabelT, Form.LabelVC})
        readouts.push_back({label, label->Caption(), 0, InWindow(*label)});
    for (tk::TTrackBar* bar : {Form.TrackBarY, Form.TrackBarV, Form.TrackBarA})
        readouts.push_back({bar, QString(), bar->Position(), InWindow(*bar)});
    return readouts;
}

// The area a tick may repaint: both places of the body and both places of
// every readout that changed.
QRegion NeededArea(const TForm1& Form, const QRect& BodyBefore, const std::vector<Readout>& Before)
{
    // A union, so overlap counts once: a 15x15 body moved by one pixel needs 16 x 15 = 240 pixels,
    // not 450.
    QRegion needed = QRegion(BodyBefore) + InWindow(*Form.GravityY1);
    for (const Readout& old : Before) {
        const auto* label = qobject_cast<const tk::TLabel*>(old.Widget);
        // ReadoutsOf stores just labels and track bars, so whatever is not a label can be cast to
        // a track bar. Another kind of readout would need its own branch here.
        const bool changed = label ? label->Caption() != old.Text
                                   : static_cast<const tk::TTrackBar*>(old.Widget)->Position() != old.Position;
        // Both places are needed because a new caption may change the label's size or position.
        if (changed)
            needed += QRegion(old.Place) + InWindow(*old.Widget);
    }
    return needed;
}

} // namespace

Results MeasureRepaintArea(TForm1& Form, int Ticks)
{
    // Delivers repaints still pending from before, so that the first tick is not charged for them.
    QCoreApplication::sendPostedEvents();
    PaintCollector collector(Form);
    std::vector<double> repainted, needed, body;
    QMap<QString, double> excessByWidget;
    double excessTicks = 0;
    double excessMax = 0;
    for (int i = 0; i < Ticks; ++i) {
        // Place and readouts must be noted before the handler runs, as it overwrites them. The
        // collector is emptied before it too, so that a paint made directly inside the handler is
        // counted.
        const QRect bodyBefore = InWindow(*Form.GravityY1);
        const std::vector<Readout> before = ReadoutsOf(Form);
        collector.Clear();
        Form.Timer1Timer(Form.Timer1);
        const QRegion allowed = NeededArea(Form, bodyBefore, before);
        // The handler's updates wait as posted events. Delivering them here paints this tick
        // before the next one starts, without returning to the event loop, so no timer adds a tick
        // of its own.
        QCoreApplication::sendPostedEvents();

        const QRegion painted = collector.All();
        repainted.push_back(double(Pixels(painted)));
        needed.push_back(double(Pixels(allowed)));
        body.push_back(double(Pixels(QRegion(bodyBefore) + InWindow(*Form.GravityY1))));
        // Region subtraction leaves just the painted pixels outside the allowed area; painting
        // less than allowed is not excess.
        const double excess = double(Pixels(painted - allowed));
        excessTicks += excess > 0 ? 1 : 0;
        excessMax = std::max(excessMax, excess);
        const auto& byWidget = collector.ByWidget();
        for (auto it = byWidget.cbegin(); it != byWidget.cend(); ++it) {
            // Taken widget by widget, so where a parent and its child both paint outside, the
            // pixels count for each. These sums can therefore exceed the excess of the tick as a
            // whole.
            const double outside = double(Pixels(it.value() - allowed));
            if (outside > 0)
                excessByWidget[it.key()] += outside;
        }
    }

    Results results;
    results.Set(QStringLiteral("repaint.ticks"), Ticks);
    results.Set(QStringLiteral("repaint.mean"), Mean(repainted));
    results.Set(QStringLiteral("repaint.max"), Quantile(repainted, 1.0));
    results.Set(QStringLiteral("needed.mean"), Mean(needed));
    results.Set(QStringLiteral("body.mean"), Mean(body));
    results.Set(QStringLiteral("excess.ticks"), excessTicks);
    results.Set(QStringLiteral("excess.max"), excessMax);
    // Widgets without excess get no entry. The report finds these names by their "excess.by."
    // part, so both places must use the same spelling.
    for (auto it = excessByWidget.cbegin(); it != excessByWidget.cend(); ++it)
        results.Set(QStringLiteral("excess.by.") + it.key(), it.value());
    return results;
}

} // namespace bench
