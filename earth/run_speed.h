// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run speed as the main window's controls set it: the interval control
// counts the timer's interval in steps of 10 ms, the time-scale control the
// model seconds of one tick; the four presets set both.

// Milliseconds of timer interval per step of the interval control.
constexpr int IntervalStepMs = 10;

constexpr int IntervalOfPosition(int Position)
{
    return Position * IntervalStepMs;
}

constexpr int PositionOfInterval(int IntervalMs)
{
    return IntervalMs / IntervalStepMs;
}

struct TSpeedPreset {
    int IntervalPosition; // the interval control's position
    int TimeScale;        // model seconds per tick
    constexpr int IntervalMs() const { return IntervalOfPosition(IntervalPosition); }
};

constexpr TSpeedPreset FastPreset{1, 150};
constexpr TSpeedPreset NormalPreset{3, 30};
constexpr TSpeedPreset SlowPreset{1, 1};
constexpr TSpeedPreset RealPreset{100, 1};
