// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A panel: a plain container with up to two 1-pixel bevels drawn inside its
// edge (outer first, then inner). Panels never take the focus by themselves,
// but can hold it when the window gives it to them.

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
