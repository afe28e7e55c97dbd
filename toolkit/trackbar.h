// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A horizontal track bar used as a display: the program moves it, the user
// can neither move nor focus it. Ticks every Frequency positions below it.
//
// A QSlider under the design's names (Position, Min, Max, Frequency), set up
// as a display in one place: disabled, out of the tab order, ticks below.
// Beyond that it adds only a cheaper repaint for a move (the tick marks, most
// of the cost, are left out when the repaint does not reach them); it stays
// for those names, which the windows' stored settings use.

#include <QImage>
#include <QSlider>

#include <vector>

namespace tk {

class TTrackBar : public QSlider {
    Q_OBJECT

public:
    explicit TTrackBar(QWidget* Parent = nullptr);

    // Kept within Min..Max.
    int Position() const { return value(); }
    void SetPosition(int Value) { setValue(Value); }
    int Min() const { return minimum(); }
    void SetMin(int Value) { setMinimum(Value); }
    int Max() const { return maximum(); }
    void SetMax(int Value) { setMaximum(Value); }
    int Frequency() const { return tickInterval(); }
    void SetFrequency(int Value) { setTickInterval(Value); }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void sliderChange(SliderChange Change) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    QRect HandleRect() const;
    QRect HandleRectAt(int Value) const;
    QImage Rendered(int Value) const;
    bool PaintMoveFromCache(QPainter& Painter);
    void DropCache();

    // Where the handle was last drawn, so that a move repaints only the
    // stretch between its old and new places.
    QRect FHandle;

    // A move's repaint without the style: the bar as the style draws it
    // with the handle at either end (the groove left and right of any
    // handle) and the handle at one place, put together for each position,
    // once checked against the style's own drawing there.
    struct TMoveCache {
        QImage LeftPart;  // the handle at the maximum
        QImage RightPart; // the handle at the minimum
        QImage Handle;
        QRect HandleAt;
        std::vector<signed char> Checked; // by position: 1 composes, -1 does not, 0 not yet known
    };
    TMoveCache FCache;
};

} // namespace tk
