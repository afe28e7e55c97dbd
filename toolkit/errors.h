// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The errors our code raises where the platform we port from raised them: the
// floating-point faults, the conversion errors of the number readers and the
// lack of a system timer. Each carries the message that the error box shows.

#include <QString>
#include <exception>
#include <string>

namespace tk {

class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& Message() const { return FMessage; }
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    QString FMessage;
    std::string FUtf8;
};

// A floating-point fault: the base of the three kinds below.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};

class EOverflow : public EMathError {
public:
    EOverflow();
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

// Checked arithmetic: each raises the fault the hardware would have trapped.
// x/0 raises EZeroDivide, 0/0 EInvalidOp, a finite quotient that does not fit
// a double EOverflow.
double Divide(double numerator, double denominator);
// The square root of a negative number raises EInvalidOp.
double Sqrt(double value);
// Raises EOverflow when an operation on finite operands gave an infinity, and
// EInvalidOp when it gave a NaN.
double CheckFinite(double result);

} // namespace tk
