// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A panel: a plain container with up to two 1-pixel bevels drawn inside its
// edge (outer first, then inner). Panels never take the focus by themselves,
// but can hold it when the window gives it to them.
//
// Not a QFrame: the style draws a frame's panel in colours and widths of its
// own choosing. These bevels are 1-pixel lines of the button-face palette
// exactly where the design puts them, which the screenshots hold to the pixel.

#include <QWidget>

namespace tk {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public QWidget {
    Q_OBJECT

public:
    explicit TPanel(QWidget* Parent = nullptr);

    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);

    // The pixels the bevels take on each side.
    int BevelsWidth() const;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
};

} // namespace tk
