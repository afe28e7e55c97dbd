// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bevel that draws only a groove along its bottom edge, to split a panel
// into groups. It paints nothing else and lets the mouse through.
//
// Not a QFrame line: the style draws that where and how it likes; the
// design's groove is the bevel's two bottom rows, drawn by DrawBottomGroove.

#include <QWidget>

namespace tk {

enum TBevelShape { bsBottomLine };

class TBevel : public QWidget {
    Q_OBJECT

public:
    explicit TBevel(QWidget* Parent = nullptr);

    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape Value);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TBevelShape FShape = bsBottomLine;
};

} // namespace tk
