// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/errors.h"

#include <utility>

namespace tk {

Exception::Exception(QString message)
    : phys::Exception(message.toStdString())
    , FMessage(std::move(message))
{
}

} // namespace tk
