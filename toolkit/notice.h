// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Notices of what happens while the motion runs (the ball passes the
// centre, a ball arrives): told through the window's announcement as a
// command's news is, but at most one a second a window, so that each can
// be heard to its end. A notice that comes sooner waits for the second to
// be up; a later one in that second takes its place, since it tells the
// newer news. Unlike a command, a notice sends none of the readouts' held
// news: they keep their own pace (toolkit/accessible_pace.h).

#include <QString>

class QWidget;

namespace tk {

// Between two notices of one window, ms.
constexpr int NoticeGapMs = 1000;

void Notice(QWidget* Window, const QString& News);

} // namespace tk
