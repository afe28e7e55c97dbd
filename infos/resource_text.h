// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the information window shows, as compiled into the program.

#include <QString>

// The UTF-8 text of a resource (":/texts/about.txt"). One that cannot be read
// is a fault of the build, not an empty page: it raises tk::Exception naming
// the resource.
QString ResourceText(const QString& Path);
