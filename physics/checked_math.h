// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checked floating-point arithmetic and the faults it raises. Floating-point
// faults do not trap in C++, so the arithmetic whose faults the user must see
// raises them itself, with the messages that the error box shows.

#include <exception>
#include <string>

namespace phys {

// An error of the program, carrying the message that the error box shows
// (UTF-8).
class Exception : public std::exception {
public:
    explicit Exception(std::string Message);
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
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

// Each raises the fault the hardware would have trapped. x/0 raises
// EZeroDivide, 0/0 EInvalidOp, a finite quotient that does not fit a double
// EOverflow.
double Divide(double Numerator, double Denominator);
// The square root of a negative number raises EInvalidOp.
double Sqrt(double Value);
// Raises EOverflow when an operation on finite operands gave an infinity, and
// EInvalidOp when it gave a NaN.
double CheckFinite(double Result);

} // namespace phys
