// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interfaces our controls show a screen reader (toolkit/accessibility.h
// installs them). Each is chosen by the control's class through its
// meta-object, so that renaming a class cannot lose its interface unseen.

class QAccessibleInterface;
class QWidget;

namespace tk {

// Our interface for the control, or none where Qt's own one serves.
QAccessibleInterface* ControlInterface(QWidget* Control);

// An edit; with an up-down attached, the spin box the two make
// (toolkit/accessible_edit.cpp).
QAccessibleInterface* EditInterface(QWidget* Edit);

// A rich-text box, walked by its laid-out lines
// (toolkit/accessible_richedit.cpp).
QAccessibleInterface* RichEditInterface(QWidget* Box);

} // namespace tk
