// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/central_pull.h"

#include "physics/uniform_fall.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace phys {

namespace {

// The mean of one shell's own formula for g over [A, B], B >= A > 0 (or the
// innermost shell, which has no mass offset, from A = 0): its integral in
// closed form with the factor B - A divided out by hand, so that a thin
// stretch near the surface loses nothing to cancellation.
double ShellMean(const TShell& Shell, double G, double A, double B)
{
    const double k = G * 4 * std::numbers::pi;
    double mean = k * (Shell.Q0 * (A + B) / 6 + Shell.Q1 * (A * A + A * B + B * B) / 12 +
                       Shell.Q2 * (A + B) * (A * A + B * B) / 20);
    if (Shell.MassOffset != 0)
        mean += G * Shell.MassOffset / (A * B);
    return mean;
}

} // namespace

TCentralPull::TCentralPull(TKind Kind, double Radius, double Strength)
    : FKind(Kind)
    , FRadius(Radius)
    , FStrength(Strength)
{
}

TCentralPull TCentralPull::Uniform()
{
    return Uniform(TUniformFall(EarthRadius).Omega(), EarthRadius);
}

TCentralPull TCentralPull::Uniform(double Omega, double Radius)
{
    return TCentralPull(TKind::Uniform, Radius, Omega * Omega);
}

TCentralPull TCentralPull::Layered(const TGravityField& Field)
{
    TCentralPull pull(TKind::Layered, Field.Radius(), 0.0);
    pull.FField.emplace(Field);
    for (const TShell& shell : Field.Shells()) {
        if (shell.Inner > 0)
            pull.FKinks.push_back(shell.Inner);
        pull.FShellWork.push_back(ShellMean(shell, Field.G(), shell.Inner, shell.Outer) * (shell.Outer - shell.Inner));
    }
    return pull;
}

TCentralPull TCentralPull::Constant()
{
    const TGravityField& earth = EarthGravity();
    return Constant(earth.Acceleration(earth.Radius()), earth.Radius());
}

TCentralPull TCentralPull::Constant(double Strength, double Radius)
{
    return TCentralPull(TKind::Constant, Radius, Strength);
}

double TCentralPull::Acceleration(double R) const
{
    switch (FKind) {
    case TKind::Uniform:
        return FStrength * R;
    case TKind::Constant:
        return R > 0 ? FStrength : 0.0;
    case TKind::Layered:
        break;
    }
    return FField->Acceleration(R);
}

double TCentralPull::MeanAcceleration(double Inner, double Width) const
{
    switch (FKind) {
    case TKind::Uniform:
        return FStrength * (Inner + Width / 2);
    case TKind::Constant:
        return FStrength;
    case TKind::Layered:
        break;
    }
    return LayeredMean(Inner, Width);
}

double TCentralPull::LayeredMean(double Inner, double Width) const
{
    const std::vector<TShell>& shells = FField->Shells();
    const double outer = std::min(Inner + Width, FRadius);
    const std::size_t first = FField->ShellOf(std::max(Inner, std::numeric_limits<double>::min()));
    const std::size_t last = FField->ShellOf(std::max(outer, std::numeric_limits<double>::min()));
    if (first == last || Width == 0)
        return ShellMean(shells[first], FField->G(), Inner, outer);
    // Across boundaries, each shell's mean weighted by its share of the stretch.
    double work = 0.0;
    for (std::size_t shell = first; shell <= last; ++shell) {
        const double a = std::max(Inner, shells[shell].Inner);
        const double b = std::min(outer, shells[shell].Outer);
        // A shell crossed whole: its work, the same product computed once.
        if (a == shells[shell].Inner && b == shells[shell].Outer)
            work += FShellWork[shell];
        else if (b > a)
            work += ShellMean(shells[shell], FField->G(), a, b) * (b - a);
    }
    return work / Width;
}

double TCentralPull::SpeedAtDepth(double Depth) const
{
    return std::sqrt(2 * Depth * MeanAcceleration(FRadius - Depth, Depth));
}

} // namespace phys
