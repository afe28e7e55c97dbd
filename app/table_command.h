// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab's tables for worksheets, without a window:
//   earth-tunnel --table fall [--height KM] [--step MIN]
//   earth-tunnel --table chord [--step DEGREES]
// print the CSV to standard output (exit 0); a bad argument gets one line
// on standard error and exit code 2.

#include <optional>

// The exit code when the command line asks for a table (its first argument
// is --table); nothing otherwise, and the program starts as usual.
std::optional<int> RunTableCommand(int argc, char* argv[]);
