// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The errors our code raises where the platform we port from raised them: the
// floating-point faults, the conversion errors of the number readers and the
// lack of a system timer. Each carries the message that the error box shows.

#include "physics/checked_math.h"

#include <QString>

namespace tk {

// The floating-point faults and the checked arithmetic live with the
// physics, which has no Qt; the rest of the program knows them by these names.
using phys::CheckFinite;
using phys::Divide;
using phys::EInvalidOp;
using phys::EMathError;
using phys::EOverflow;
using phys::EZeroDivide;
using phys::Sqrt;

// An error raised by the toolkit, its message kept as the error box shows it.
class Exception : public phys::Exception {
public:
    explicit Exception(QString Text);
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};

// Text that does not read as a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The system could not give us a resource, such as a timer.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

} // namespace tk
