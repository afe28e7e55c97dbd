// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/hint.h"

#include <QWidget>

namespace tk {

void THinted::SetHint(const QString& Value)
{
    FHint = Value;
    ApplyToolTip();
}

void THinted::SetShowHint(bool Value)
{
    FShowHint = Value;
    FParentShowHint = false;
    ApplyToolTip();
}

void THinted::ApplyToolTip()
{
    // FHint keeps its text while the tip is emptied, so switching ShowHint back on restores it
    // without another SetHint.
    FControl->setToolTip(FShowHint ? FHint : QString());
}

} // namespace tk
