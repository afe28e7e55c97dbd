// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology (a screen reader through AT-SPI) learns about our
// controls beyond Qt's own interfaces: a label exposes its caption as its
// text and value, so a readout can carry a name of its own ("Смещение, км")
// and still be read out; an up-down is a spin box with a value and
// increase/decrease actions; pictures, shapes, panels, bevels and pages get
// the roles they play; an edit with its up-down is one spin box; a page's
// tab lies where it is drawn (toolkit/accessible_controls.h). Names and
// descriptions themselves are set by each window on its controls
// (setAccessibleName/setAccessibleDescription). The news of what changes
// goes out at a pace a screen reader keeps up with (toolkit/accessible_pace.h),
// and what a command did is announced (toolkit/announcement.h). The start-up
// installs all this, before any control exists.

class QAccessibleEvent;
class QString;
class QWidget;

namespace tk {

// Makes our interfaces known to Qt. Qt keeps the interface it first makes for
// an object, so this comes before any control is created.
void InstallAccessibility();

// Takes one piece of news as Qt hands it over: a text box without the focus
// tells nothing of its caret or selection (the program moved them, not the
// user), the rest goes on at its pace (toolkit/accessible_pace.h).
void TakeAccessibleNews(QAccessibleEvent* Event);

// Tells a listening screen reader that a control's text went from OldText to
// NewText (nothing when they are the same). As with Qt's own controls, the
// platform's bridge drops the news when no assistive technology listens.
void NotifyTextChanged(QWidget* Control, const QString& OldText, const QString& NewText);

// Tells a listening screen reader that a spin control's value changed.
void NotifyValueChanged(QWidget* Control, int Value);

// Tells a listening screen reader that the focus is now on a control, or on
// an item within one (the shown page's tab of a focused page control).
void NotifyFocusMoved(QWidget* Control);

// Tells a listening screen reader that an item of a single-selection
// control (a page's tab) was selected or no longer is.
void NotifySelectedChanged(QWidget* Control);

} // namespace tk
