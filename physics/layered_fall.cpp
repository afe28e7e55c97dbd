// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/layered_fall.h"

#include "physics/hermite.h"
#include "physics/swing_quarter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace phys {

namespace {

// Time steps per radian of the fastest swing the planet allows (about 2.6 s
// in the Earth). RK4's error goes as the fourth power of the step, the table
// lookup's as the fourth power of the spacing: this keeps the transit time
// within about 1e-11 of itself and the looked-up speed within 1e-9, far
// inside what teaching needs, with a fall from the surface in 440 steps.
constexpr double StepsPerRadian = 100;

// How close to a layer boundary (relative to the start height) a step must
// end to count as ending on it.
constexpr double LandingTolerance = 1e-12;

// Below this start height (m) the fall is the small-swing limit, the
// harmonic swing in the centre's density. The layered Earth's density falls
// off linearly from the centre, so its period departs from that limit by
// 1.5e-8 per metre of amplitude: at a millimetre by less than the
// integration's own error. Far below it the integration would lose its
// precision (and its landing tolerance) in subnormal numbers.
constexpr double SmallSwingAmplitude = 1e-3;

// No table is longer: a fall from the surface of the Earth takes about 440
// rows, one from a millimetre about 270. A planet whose fall would need more
// is refused rather than integrated without end.
constexpr std::size_t MostRows = 1 << 16;

struct TState {
    double Y;
    double V;
};

// The falling body within one shell: y'' = -g(y) by that shell's own formula,
// which is smooth, so each step keeps RK4's order.
class TShellFall {
public:
    TShellFall(const TGravityField& Field, std::size_t Shell)
        : FField(Field)
        , FShell(Shell)
    {
    }

    double Acceleration(double Y) const { return -FField.AccelerationInShell(FShell, Y); }

    // One classical Runge-Kutta step of length H.
    TState Step(TState S, double H) const
    {
        const double v1 = S.V;
        const double a1 = Acceleration(S.Y);
        const double v2 = S.V + H / 2 * a1;
        const double a2 = Acceleration(S.Y + H / 2 * v1);
        const double v3 = S.V + H / 2 * a2;
        const double a3 = Acceleration(S.Y + H / 2 * v2);
        const double v4 = S.V + H * a3;
        const double a4 = Acceleration(S.Y + H * v3);
        return {S.Y + H / 6 * (v1 + 2 * v2 + 2 * v3 + v4), S.V + H / 6 * (a1 + 2 * a2 + 2 * a3 + a4)};
    }

    // The length of the step from S that ends at the radius Boundary, which
    // the step of length H passes: Newton's method on the step length, kept
    // inside the bracket [0, H] by bisection.
    double StepLengthOnto(TState S, double H, double Boundary, double Tolerance) const
    {
        double shortOf = 0.0;
        double past = H;
        double length = H * (S.Y - Boundary) / (S.Y - Step(S, H).Y);
        for (int iteration = 0; iteration < 100; ++iteration) {
            const TState end = Step(S, length);
            const double miss = end.Y - Boundary;
            if (std::fabs(miss) <= Tolerance)
                break;
            (miss > 0 ? shortOf : past) = length;
            const double newton = length - miss / end.V;
            length = newton > shortOf && newton < past ? newton : (shortOf + past) / 2;
        }
        return length;
    }

private:
    const TGravityField& FField;
    std::size_t FShell;
};

} // namespace

TLayeredFall::TLayeredFall(double Y0, const TGravityField& Field)
    : FField(Field)
{
    if (!(Y0 > 0 && Y0 <= Field.Radius()))
        throw std::invalid_argument("the start height must lie above the centre and within the planet");

    // |dg/dr| <= 4 pi G rho: no swing in this planet is faster than this.
    const double fastest = std::sqrt(4 * std::numbers::pi * Field.G() * Field.GreatestDensity());
    const double step = 1 / (StepsPerRadian * fastest);

    const double centralDensity = Field.Shells().front().Q0;
    if (Y0 < SmallSwingAmplitude && centralDensity > 0) {
        TabulateSmallSwing(Y0, std::sqrt(4.0 / 3.0 * std::numbers::pi * Field.G() * centralDensity), step);
        return;
    }
    AppendRow({0.0, Y0, 0.0, -Field.Acceleration(Y0)});
    // Shell by shell inwards, each ending on its inner boundary, so that no
    // step straddles a jump of the density.
    for (std::size_t shell = Field.ShellOf(Y0) + 1; shell-- > 0;)
        FallThroughShell(shell, step, LandingTolerance * Y0);
}

void TLayeredFall::TabulateSmallSwing(double Y0, double Omega, double Step)
{
    // y = Y0 cos(wt) at the integration's own spacing, so that the lookup
    // keeps its accuracy; the last row lands on the centre exactly.
    const double fallTime = std::numbers::pi / (2 * Omega);
    const auto intervals = std::size_t(std::ceil(fallTime / Step));
    for (std::size_t row = 0; row < intervals; ++row) {
        const double t = fallTime * double(row) / double(intervals);
        const double y = Y0 * std::cos(Omega * t);
        AppendRow({t, y, -Y0 * Omega * std::sin(Omega * t), -Omega * Omega * y});
    }
    AppendRow({fallTime, 0.0, -Y0 * Omega, 0.0});
}

void TLayeredFall::FallThroughShell(std::size_t Shell, double Step, double Tolerance)
{
    const TShellFall fall(FField, Shell);
    const double inner = FField.Shells()[Shell].Inner;
    TState state{FFall.back().Y, FFall.back().V};
    double t = FFall.back().T;
    while (state.Y != inner) {
        double length = Step;
        TState next = fall.Step(state, length);
        if (next.Y - inner <= Tolerance) {
            if (next.Y < inner) {
                length = fall.StepLengthOnto(state, Step, inner, Tolerance);
                next = fall.Step(state, length);
            }
            next.Y = inner;
        }
        t += length;
        state = next;
        AppendRow({t, state.Y, state.V, fall.Acceleration(state.Y)});
    }
}

void TLayeredFall::AppendRow(const TNode& Row)
{
    if (FFall.size() == MostRows)
        throw std::length_error("the fall through this planet needs too many steps to tabulate");
    FFall.push_back(Row);
}

TMotionState TLayeredFall::FallAt(double T) const
{
    const double t = std::clamp(T, 0.0, FallTime());
    const auto after = std::upper_bound(FFall.begin() + 1, FFall.end() - 1, t,
                                        [](double time, const TNode& node) { return time < node.T; });
    const TNode& from = *(after - 1);
    const TNode& to = *after;
    const double span = to.T - from.T;
    const double u = (t - from.T) / span;
    return {Hermite(u, from.Y, from.V * span, to.Y, to.V * span),
            Hermite(u, from.V, from.A * span, to.V, to.A * span), 0.0};
}

TMotionState TLayeredFall::At(double T) const
{
    // The first quarter is the fall to the centre; the rest of the period
    // is that fall run backwards or mirrored through the centre.
    const TSwingQuarter quarter = FoldOntoFirstQuarter(T, FallTime());
    const TMotionState in = FallAt(quarter.FoldedTime);
    const double side = quarter.FarSide ? -1.0 : 1.0;
    const double way = quarter.WayBack ? -1.0 : 1.0;

    TMotionState state{side * in.Y, way * in.V, 0.0};
    state.A = -std::copysign(FField.Acceleration(state.Y), state.Y);
    return state;
}

} // namespace phys
