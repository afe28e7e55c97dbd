// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a plot's scale labels: at most two significant digits and at
// most one decimal, whichever keeps fewer, always written with exactly one
// digit after the locale's decimal separator ("0,6", "11,0").

#include <QString>

// Argument labels: no thousands separator.
QString FobArgumentLabel(double Value);
// Value labels: the locale's thousands separator between groups of three.
QString FobValueLabel(double Value);
