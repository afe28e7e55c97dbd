// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that must not delay the first sight of a window: it runs once the
// window's first paint has been flushed to the screen.

#include <functional>

class QWidget;

// Runs Action once, queued behind the window's first paint: the window's own
// paint event comes first in the pass that paints it and its controls, and a
// queued call runs after the whole pass. Nothing runs if the window goes first.
void AfterFirstPaint(QWidget& Window, std::function<void()> Action);
