// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the X display that DISPLAY names answers: a server is there and
// lets us in. A DISPLAY left over from a session whose X server has gone
// names none.

bool XDisplayAnswers();
