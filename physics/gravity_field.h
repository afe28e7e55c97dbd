// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gravity inside a layered planet. Only the matter nearer to the centre
// pulls (the outer shells' pulls cancel), so g(r) = G M(r) / r^2, with M(r)
// the mass within the radius r. Each layer's density is a quadratic in the
// depth, so also in r, and M(r) is a polynomial per layer, integrated exactly.

#include "physics/earth_layers.h"
#include "physics/planet_data.h"

#include <cstddef>
#include <vector>

namespace phys {

// One layer seen from the centre, from radius Inner to Outer (m): density
// Q0 + Q1 r + Q2 r^2, and M(r) = MassOffset + 4 pi r^3 (Q0/3 + Q1 r/4 + Q2 r^2/5).
struct TShell {
    double Inner;
    double Outer;
    double Q0;
    double Q1;
    double Q2;
    double MassOffset;

    // The shell's own formula for M(r), also outside [Inner, Outer].
    double MassWithin(double R) const;
};

// The pull of a planet whose densities are nowhere negative, so that it
// points towards the centre everywhere.
class TGravityField {
public:
    explicit TGravityField(const TLayeredPlanet& Planet, double G = GravitationalConstant);

    double Radius() const { return FShells.back().Outer; }
    double G() const { return FG; }
    double TotalMass() const;

    // Mass within the distance |R| of the centre, kg; beyond the surface, all of it.
    double MassWithin(double R) const;
    // Strength of gravity at the distance |R|, m/s^2, towards the centre; 0 at the centre.
    double Acceleration(double R) const;

    // From the centre outwards.
    const std::vector<TShell>& Shells() const { return FShells; }
    // The shell holding the distance R > 0: the one with Inner < R <= Outer,
    // so a body on a boundary, falling inwards, is already in the one below.
    std::size_t ShellOf(double R) const;
    // Gravity by the one shell's formula, continued beyond its radii: a
    // smooth force for an integration step within that shell.
    double AccelerationInShell(std::size_t Shell, double R) const;

    // The greatest density anywhere in the planet, kg/m^3: it bounds how
    // fast the pull can change with r (|dg/dr| <= 4 pi G rho).
    double GreatestDensity() const;

private:
    std::vector<TShell> FShells;
    double FG;
};

// The Earth of the information window's density model, with the body's G.
const TGravityField& EarthGravity();

} // namespace phys
