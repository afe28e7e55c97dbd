// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules the running program keeps between any two user events, whatever
// the user did before: the readout bars in range, the speed settings applied,
// the body inside the tunnel, the buttons' captions matching the state, one
// information window and no box left open.

#include <QString>

namespace testing {

// The first rule that does not hold for the program that is up (Form1 and
// Form2), with the values that break it; empty when every rule holds.
QString BrokenInvariant();

} // namespace testing
