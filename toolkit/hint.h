// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint properties that controls of the stored design carry: the hint is
// the control's tool tip, shown while ShowHint is true. A control mixes this
// in beside QWidget and passes itself.
//
// Qt has the tool tip alone. This adds the design's switch for it and keeps
// ParentShowHint, so that the stored settings are written as the design
// names them; otherwise it is setToolTip.

#include <QString>

class QWidget;

namespace tk {

class THinted {
public:
    explicit THinted(QWidget* Control)
        : FControl(Control)
    {
    }

    QString Hint() const { return FHint; }
    void SetHint(const QString& Value);
    // Setting ShowHint decides for the control itself, as the design does.
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    // Kept for the stored settings; our parents carry no hint switch to follow.
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value) { FParentShowHint = Value; }

private:
    void ApplyToolTip();

    QWidget* FControl;
    QString FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
};

} // namespace tk
