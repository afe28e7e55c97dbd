// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/faults.h"

#include "toolkit/errors.h"

namespace testing {

QString FaultOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const tk::EZeroDivide&) {
        return QStringLiteral("EZeroDivide");
    } catch (const tk::EInvalidOp&) {
        return QStringLiteral("EInvalidOp");
    } catch (const tk::EOverflow&) {
        return QStringLiteral("EOverflow");
    }
    return QString();
}

} // namespace testing
