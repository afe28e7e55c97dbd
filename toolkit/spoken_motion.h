// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The motion in the words a screen reader speaks: numbers with their
// thousands apart and the locale's decimal separator, Russian units, and
// the side or the direction in words ("4 687 км ниже центра", "скорость
// 5 123 м/с вниз"). The body starts above the centre; its positive
// direction is up.

#include <QString>

namespace tk {

// |Value| rounded to Decimals decimals, thousands set apart by spaces:
// "4 687", "21,3".
QString SpokenNumber(double Value, int Decimals = 0);

// Model time in minutes: "21,3 мин".
QString SpokenMinutes(double Seconds, int Decimals);

// "4 687 км ниже центра", "в центре".
QString SpokenPlace(double Y);

// "5 123 м/с вниз", "0 м/с".
QString SpokenVelocity(double V);

// The body's whole state: place Y (m), speed V (m/s), acceleration A
// (m/s^2), model time (s), and whether it runs ("движется") or is paused
// ("пауза").
QString SpokenBodyState(double Y, double V, double A, double Time, bool Running);

} // namespace tk
