// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/errors.h"

#include <utility>

namespace tk {

// Stores the message twice; the base, initialised first, converts Text before the move empties it.
Exception::Exception(QString Text)
    : phys::Exception(Text.toStdString())
    , FMessage(std::move(Text))
{
}

} // namespace tk
