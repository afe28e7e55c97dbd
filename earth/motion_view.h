// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window's readouts show of the motion: the three bars and the
// four motion labels of a tick, and what a restart shows besides. Each view
// is computed whole from the body's state before any of it is shown, so that
// a fault in it changes nothing on the screen.

#include "physics/motion_state.h"
#include "physics/tunnel_oscillator.h"

#include <QString>
#include <optional>

struct TMotionView {
    int BarV, BarA, BarY;
    QString V, A, Y, T;
};

// The body in State at model time Time (s), its bars scaled to Swing.
TMotionView TickViewOf(const phys::TAmplitudes& Swing, const phys::TMotionState& State, double Time);

// The body put back at the top of its swing: the tick's view of that place,
// but the acceleration label showing the size of the pull, and the start
// height and the speed at the centre. Swing is kept to place the body.
struct TRestartView {
    phys::TAmplitudes Swing;
    TMotionView Motion;
    QString Height, VelocityAtCentre;
};

// Raises what computing the view raises.
TRestartView RestartViewOf(const phys::TAmplitudes& Swing);

// The restart's view of Body's swing with the speed at the centre VelocityY0
// (m/s); none where it cannot be computed in doubles (a start height of
// 1e-321 km underflows the amplitudes, which would fault in the restart's
// bars and in every tick after it).
std::optional<TRestartView> RestartViewWith(const phys::TTunnelOscillator& Body, double VelocityY0);
