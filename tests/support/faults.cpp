// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/faults.h"

#include "physics/checked_math.h"

namespace testing {

// Runs the action and gives the name of the checked-math exception it throws; an exception of
// another type passes on to the caller, and a normal return gives an empty string.
QString FaultOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const phys::EZeroDivide&) {
        return QStringLiteral("EZeroDivide");
    } catch (const phys::EInvalidOp&) {
        return QStringLiteral("EInvalidOp");
    } catch (const phys::EOverflow&) {
        return QStringLiteral("EOverflow");
    }
    return QString();
}

} // namespace testing
