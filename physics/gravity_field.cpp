// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/gravity_field.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace phys {

namespace {

constexpr double FourPi = 4 * std::numbers::pi;

// 4 pi r^3 (Q0/3 + Q1 r/4 + Q2 r^2/5): the integral of 4 pi s^2 rho(s) from 0
// to r for the density Q0 + Q1 s + Q2 s^2.
double PolynomialMass(const TShell& Shell, double R)
{
    return FourPi * R * R * R * (Shell.Q0 / 3 + R * (Shell.Q1 / 4 + R * Shell.Q2 / 5));
}

// The layer's quadratic in the depth d = Radius - r, rewritten in r.
TShell ShellFromLayer(const TDensityLayer& Layer, double Radius, double Inner, double Outer)
{
    const double a = Layer.AtTop;
    const double b = Layer.PerMetre;
    const double c = Layer.PerSquareMetre;
    return {Inner, Outer, a + b * Radius + c * Radius * Radius, -b - 2 * c * Radius, c, 0.0};
}

double Density(const TShell& Shell, double R)
{
    return Shell.Q0 + R * (Shell.Q1 + R * Shell.Q2);
}

} // namespace

double TShell::MassWithin(double R) const
{
    return MassOffset + PolynomialMass(*this, R);
}

TGravityField::TGravityField(const TLayeredPlanet& Planet, double G)
    : FG(G)
{
    double outer = Planet.Radius;
    for (const TDensityLayer& layer : Planet.Layers) {
        const double inner = Planet.Radius - layer.BottomDepth;
        FShells.push_back(ShellFromLayer(layer, Planet.Radius, inner, outer));
        outer = inner;
    }
    std::reverse(FShells.begin(), FShells.end());
    // Each shell's offset makes M continuous at its inner radius; at the
    // centre the polynomial itself starts from 0.
    double massBelow = 0.0;
    for (TShell& shell : FShells) {
        shell.MassOffset = massBelow - PolynomialMass(shell, shell.Inner);
        massBelow = shell.MassWithin(shell.Outer);
    }
}

double TGravityField::TotalMass() const
{
    return FShells.back().MassWithin(Radius());
}

std::size_t TGravityField::ShellOf(double R) const
{
    const auto holding = std::find_if(FShells.begin(), FShells.end(),
                                      [R](const TShell& shell) { return R <= shell.Outer; });
    return holding == FShells.end() ? FShells.size() - 1 : std::size_t(holding - FShells.begin());
}

double TGravityField::MassWithin(double R) const
{
    const double r = std::fabs(R);
    if (r >= Radius())
        return TotalMass();
    return FShells[ShellOf(r)].MassWithin(r);
}

double TGravityField::Acceleration(double R) const
{
    const double r = std::fabs(R);
    if (r >= Radius())
        return FG * TotalMass() / (r * r);
    return AccelerationInShell(ShellOf(r), r);
}

double TGravityField::AccelerationInShell(std::size_t Shell, double R) const
{
    const TShell& shell = FShells[Shell];
    // G M(r) / r^2 with the r^2 divided out of the polynomial, so that the
    // innermost shell, which has no offset, gives 0 at the centre and a force
    // smooth through it.
    const double polynomialPart =
        FG * FourPi * R * (shell.Q0 / 3 + R * (shell.Q1 / 4 + R * shell.Q2 / 5));
    if (shell.Inner == 0.0)
        return polynomialPart;
    return FG * shell.MassOffset / (R * R) + polynomialPart;
}

double TGravityField::GreatestDensity() const
{
    double greatest = 0.0;
    for (const TShell& shell : FShells) {
        greatest = std::max({greatest, Density(shell, shell.Inner), Density(shell, shell.Outer)});
        // A quadratic may peak inside its shell.
        if (shell.Q2 < 0) {
            const double peak = -shell.Q1 / (2 * shell.Q2);
            if (peak > shell.Inner && peak < shell.Outer)
                greatest = std::max(greatest, Density(shell, peak));
        }
    }
    return greatest;
}

const TGravityField& EarthGravity()
{
    static const TGravityField earth(TheEarth());
    return earth;
}

} // namespace phys
