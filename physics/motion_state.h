// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the body in the tunnel is at one moment.

namespace phys {

// Along the tunnel, positive towards the pole the body starts from: position
// from the centre (m), velocity (m/s), acceleration (m/s^2).
struct TMotionState {
    double Y;
    double V;
    double A;
};

} // namespace phys
