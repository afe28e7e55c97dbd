// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the page "Падение - сравнение": its numbers in the locale's
// form at every start height, the table of the three falls, the explanation
// that goes with the start height, and each ball's present state.

#include "infos/page_text.h"
#include "physics/constant_gravity_fall.h"
#include "physics/layered_fall.h"
#include "physics/uniform_fall.h"

#include <QFontMetrics>
#include <QStringList>

#include <optional>

// The falls from one start height, as the page shows them: through the main
// window's uniform planet, through the layered Earth (from within it), and,
// for a start at the surface, under the surface's g held constant.
struct TFallPair {
    explicit TFallPair(double StartHeight);

    double StartHeight;
    phys::TUniformFall Uniform;
    phys::TLayeredFall Layered;
    std::optional<phys::TConstantGravityFall> Constant;
};

// The page's box sets its tab stops this far apart: its table has a column
// of names and three of numbers.
constexpr int FallTabStop = 24;

// The layered Earth's facts: its radius (m), the pull at its surface
// (m/s^2), its mass (kg) and mean density (kg/m^3).
double EarthRadiusM();
double LayeredSurfaceGravity();
double LayeredMass();
double LayeredMeanDensity();
// The uniform planet's density with the physical 4/3 in place of the
// program's 3/4, kg/m^3: what its pull would take in a real planet.
double UniformPhysicalDensity();
// The layered Earth's density at the centre, kg/m^3, and the period of a
// small swing about it, s.
double CentralDensity();
double SmallSwingPeriod();
// The inner core's radius, m: starts below it swing within it alone.
double InnerCoreRadius();

// The start height as the main window shows it, kilometres with at most two
// decimals from 1 km up, metres below: "6370 км", "100,5 км", "1 м".
QString StartHeightText(double Metres);

// Value with as many decimals as give Top three significant digits (at
// least MinDecimals); where that would be more than six, in exponent form
// at Top's exponent ("2,20E-7").
QString ThreeDigits(double Value, double Top, int MinDecimals = 0);

// 10^Exponent, also where it lies below the normal doubles.
double PowerOfTen(int Exponent);

// The page's text: the start, the table of the falls in columns at the
// box's tab stops for text of these metrics, then why they differ and the
// facts to quote.
QStringList FallPageText(const TFallPair& Falls, const QFontMetrics& Metrics);

// One ball at one moment with the main window's signs: its displacement y
// from the centre (m, up positive), velocity (m/s) and acceleration
// (m/s^2); or, as its fall's greatest values, which set the digits, the
// amplitude, the top speed and the pull at the start.
struct TBallState {
    double Distance;
    double Speed;
    double Gravity;
};
// The distance from the centre in km from a start at 1 km up, else in m.
QString BallDistanceText(double Distance, double Top);
// A speed in km/s from 1 km/s up, below it in m/s.
QString SpeedText(double Speed, double TopSpeed);
// Two lines, each quantity named: "y = 526 км, v = -7,87 км/с", then
// "a = -0,81 м/с²".
QString BallStateText(const TBallState& Now, const TBallState& Top);
