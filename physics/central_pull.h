// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pull inside a planet as a tunnel between two places on its surface
// feels it: towards the centre, its strength a function of the distance r
// alone. Three planets: the main window's uniform one (g = omega^2 r), a
// layered one, and the same strength everywhere, for comparison.

#include "physics/gravity_field.h"

#include <optional>
#include <vector>

namespace phys {

class TCentralPull {
public:
    // The main window's uniform planet: its body's omega and radius.
    static TCentralPull Uniform();
    static TCentralPull Uniform(double Omega, double Radius);
    static TCentralPull Layered(const TGravityField& Field = EarthGravity());
    // The layered Earth's surface gravity, at every depth.
    static TCentralPull Constant();
    static TCentralPull Constant(double Strength, double Radius);

    double Radius() const { return FRadius; }
    // Strength at the distance R (0 <= R <= Radius()) from the centre, m/s^2.
    double Acceleration(double R) const;
    double SurfaceAcceleration() const { return Acceleration(FRadius); }
    // The mean strength between the radii Inner and Inner + Width: the work
    // per unit mass over that stretch divided by Width, which is given apart
    // so that a thin stretch keeps its digits. Width 0 gives the strength at
    // Inner.
    double MeanAcceleration(double Inner, double Width) const;
    // The speed gained falling from the surface to the depth Depth, m/s.
    double SpeedAtDepth(double Depth) const;
    // The radii inside the planet where the slope of the strength jumps (the
    // layers' boundaries), ascending: no quadrature piece should straddle one.
    const std::vector<double>& Kinks() const { return FKinks; }

private:
    enum class TKind { Uniform, Layered, Constant };

    TCentralPull(TKind Kind, double Radius, double Strength);
    double LayeredMean(double Inner, double Width) const;

    TKind FKind;
    double FRadius;
    // omega^2 of the uniform planet, or the constant strength.
    double FStrength;
    std::optional<TGravityField> FField;
    // Each shell's work per unit mass from its inner radius to its outer.
    std::vector<double> FShellWork;
    std::vector<double> FKinks;
};

} // namespace phys
