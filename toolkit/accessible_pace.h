// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pace at which our news reaches a screen reader. Readouts, bars and
// anything else that follows the timer's ticks would change some thirty
// times a second, each change an event on the accessibility bus; a screen
// reader drowns in them and falls ever further behind the keys it is
// asked to speak for. So a control that keeps changing is held: its news
// goes out a few times a second in all, in turn with the other busy ones,
// and once more when it has come to rest, carrying what it shows then.
// What a reader asks for is never held back: it is always what the
// control shows. The control with the focus, and every rarely changing
// control, is told at once. A changed name goes out once the change is
// complete (the end of the event loop's pass), so that it carries the
// whole new name.
//
// Installed by InstallAccessibility(); it takes every event Qt and we send.

class QAccessibleEvent;

namespace tk::pace {

// Between two turns of held news. Each turn the held controls that have
// come to rest send where they stopped, and the one held longest what it
// shows now: while the motion runs, two a second in all.
constexpr int SendIntervalMs = 500;
// A control that changed again within this time keeps changing; one that
// did not for this long has come to rest.
constexpr int RestMs = 1500;
// However it is asked to (turns, commands in quick succession, a control that
// rests and starts again), no control sends more news of one kind than this
// in any second: the rest stays held for a later turn.
constexpr int MostNewsPerSecond = 4;

void Install();

// Takes one piece of news, as Qt hands it over while a reader listens.
void Take(QAccessibleEvent* Event);

// Where the news goes on instead of the platform's bridge (a test's
// listener; Qt hands news over only while a reader listens, which on the
// offscreen platform none does). Nothing: the bridge again.
using TOutput = void (*)(QAccessibleEvent*);
void SetOutput(TOutput Output);

// Sends every piece of held news now (a command changed what is shown),
// or, within a turn of the last such sending, at the turn's end.
void SendHeld();

} // namespace tk::pace
