// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings that the main window stores for its body.

#include "ShapeWithScale/gravityy.h"

// Names a freshly constructed body "GravityY1" and applies the stored
// settings in their stored order, each through its setter.
void ApplyGravityY1Settings(TGravityY& Body);
