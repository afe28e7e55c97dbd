// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The angle at the centre between a tunnel's two ends, in degrees, as the
// page sets it: degrees so that 180 is exact (pi in radians is not a
// double), and both the half angle and its complement come out exact at
// the ends of the range.

#include <numbers>
#include <stdexcept>

namespace phys {

// The smallest angle a tunnel may span: 1e-6 degrees, a tunnel of 11 cm. Its
// straight tunnel dips 0.2 nm below the surface, a quarter of the spacing of
// the doubles near the planet's radius; below it the tunnel could no longer
// be placed in the plane.
inline constexpr double SmallestTunnelAngle = 1e-6;
inline constexpr double LargestTunnelAngle = 180;

// Refuses angles outside [SmallestTunnelAngle, 180] degrees, and NaN.
inline double CheckedTunnelAngle(double Degrees)
{
    if (!(Degrees >= SmallestTunnelAngle && Degrees <= LargestTunnelAngle))
        throw std::invalid_argument("the angle between the tunnel's ends must lie within [1e-6, 180] degrees");
    return Degrees;
}

// Half the angle, and half its complement to 180 degrees, in radians.
inline double HalfAngle(double Degrees) { return Degrees * (std::numbers::pi / 360); }
inline double HalfComplement(double Degrees) { return (180 - Degrees) * (std::numbers::pi / 360); }

} // namespace phys
