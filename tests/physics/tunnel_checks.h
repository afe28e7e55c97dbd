// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tunnels' second opinions, computed without the tunnel classes: the
// speed from the work of the pull by Gauss quadrature, the ball's motion
// along a chord and a ray of the fastest path followed step by step with the
// classical Runge-Kutta method; and the pulls the tunnels' tests go through.

#include "physics/central_pull.h"
#include "physics/planet_data.h"
#include "physics/uniform_fall.h"
#include "near.h"
#include "support/quadrature.h"

#include <QString>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace testing {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kR = phys::EarthRadius;

// The pull named "uniform", "layered" or "constant", as the tests' rows name it.
inline const phys::TCentralPull& Pull(const QString& Name)
{
    static const phys::TCentralPull uniform = phys::TCentralPull::Uniform();
    static const phys::TCentralPull layered = phys::TCentralPull::Layered();
    static const phys::TCentralPull constant = phys::TCentralPull::Constant();
    return Name == "uniform" ? uniform : Name == "layered" ? layered : constant;
}

// The uniform planet's swing, rad/s.
inline double Omega()
{
    return phys::TUniformFall(kR).Omega();
}

// The work of the pull on a unit mass from B down to A: its strength
// integrated piece by piece between the layers' boundaries.
inline double WorkOfPull(const phys::TCentralPull& Pull, double A, double B)
{
    std::vector<double> cuts{A};
    for (double kink : Pull.Kinks())
        if (kink > A && kink < B)
            cuts.push_back(kink);
    cuts.push_back(B);
    double work = 0;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
        work += Integrate([&](double s) { return Pull.Acceleration(s); }, cuts[i], cuts[i + 1], 2);
    return work;
}

// Speed at the distance R from the centre, from rest at the surface.
inline double SpeedAtRadius(const phys::TCentralPull& Pull, double R)
{
    return std::sqrt(2 * WorkOfPull(Pull, R, Pull.Radius()));
}

// One classical Runge-Kutta step of y' = f(y) for a state of N numbers.
template <std::size_t N, typename F>
std::array<double, N> RungeKuttaStep(const std::array<double, N>& Y, double H, const F& Rates)
{
    const auto along = [&](const std::array<double, N>& k, double scale) {
        std::array<double, N> y = Y;
        for (std::size_t i = 0; i < N; ++i)
            y[i] += scale * k[i];
        return y;
    };
    const std::array<double, N> k1 = Rates(Y);
    const std::array<double, N> k2 = Rates(along(k1, H / 2));
    const std::array<double, N> k3 = Rates(along(k2, H / 2));
    const std::array<double, N> k4 = Rates(along(k3, H));
    std::array<double, N> y = Y;
    for (std::size_t i = 0; i < N; ++i)
        y[i] += H / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
    return y;
}

// The ball on the chord whose middle is P from the centre, at X from the
// middle with the velocity V: x'' = -g(r) x / r, r = sqrt(P^2 + x^2).
inline std::array<double, 2> ChordRates(const phys::TCentralPull& Pull, double P, const std::array<double, 2>& S)
{
    const double r = std::hypot(P, S[0]);
    return {S[1], r > 0 ? -Pull.Acceleration(r) * S[0] / r : 0.0};
}

// The ball's position and velocity along the chord at each of the Times
// (ascending), let go at rest at its end, X = HalfLength, at time 0: steps
// of at most Step seconds, each sample time landed on.
inline std::vector<std::array<double, 2>> ChordMotion(const phys::TCentralPull& Pull, double P, double HalfLength,
                                                      const std::vector<double>& Times, double Step)
{
    std::vector<std::array<double, 2>> states;
    std::array<double, 2> s{HalfLength, 0.0};
    double t = 0;
    const auto rates = [&](const std::array<double, 2>& y) { return ChordRates(Pull, P, y); };
    for (double until : Times) {
        while (t < until) {
            const double h = std::min(Step, until - t);
            s = RungeKuttaStep(s, h, rates);
            t = h == until - t ? until : t + h;
        }
        states.push_back(s);
    }
    return states;
}

// The first time the ball, let go at rest at the chord's end, passes the
// middle, and its speed there: fixed steps until it has passed, then the
// crossing within the last step by its cubic Hermite interpolant (position
// and velocity known at both ends), solved by bisection.
inline std::pair<double, double> ChordMiddlePassage(const phys::TCentralPull& Pull, double P, double HalfLength,
                                                    double Step)
{
    const auto rates = [&](const std::array<double, 2>& y) { return ChordRates(Pull, P, y); };
    std::array<double, 2> s{HalfLength, 0.0};
    double t = 0;
    for (;;) {
        const std::array<double, 2> next = RungeKuttaStep(s, Step, rates);
        if (next[0] <= 0) {
            const auto x = [&](double u) {
                const double w = 1 - u;
                return w * w * ((1 + 2 * u) * s[0] + u * Step * s[1]) +
                       u * u * ((3 - 2 * u) * next[0] - w * Step * next[1]);
            };
            double lo = 0, hi = 1;
            for (int i = 0; i < 200 && hi - lo > 1e-17; ++i)
                (x((lo + hi) / 2) > 0 ? lo : hi) = (lo + hi) / 2;
            const double u = (lo + hi) / 2;
            const double middle = RungeKuttaStep(s, u * Step, rates)[1];
            return {t + u * Step, -middle};
        }
        s = next;
        t += Step;
    }
}

// A ray of the fastest path: position (x, y) and unit direction (ex, ey) in
// the tunnel's plane, moving with the ball's speed v(r). The path of least
// time where the speed is v bends as light does where the refractive index
// is 1/v: de/dt = (g / v) (r^ - (r^ . e) e), r^ the outward unit vector.
struct TRay {
    double T;
    std::array<double, 4> S;
};

// Followed from the deepest point (0, R0) towards the far end (+x) in steps
// of Step seconds until its speed falls below SlowestSpeed: the states at
// each step. The speed is the pull's work, by quadrature.
inline std::vector<TRay> FollowRay(const phys::TCentralPull& Pull, double R0, double Step, double SlowestSpeed)
{
    const auto rates = [&](const std::array<double, 4>& y) -> std::array<double, 4> {
        const double r = std::hypot(y[0], y[1]);
        const double v = SpeedAtRadius(Pull, r);
        const double outX = y[0] / r, outY = y[1] / r;
        const double along = outX * y[2] + outY * y[3];
        const double bend = Pull.Acceleration(r) / v;
        return {v * y[2], v * y[3], bend * (outX - along * y[2]), bend * (outY - along * y[3])};
    };
    std::vector<TRay> rays{{0.0, {0.0, R0, 1.0, 0.0}}};
    while (SpeedAtRadius(Pull, std::hypot(rays.back().S[0], rays.back().S[1])) > SlowestSpeed)
        rays.push_back({rays.back().T + Step, RungeKuttaStep(rays.back().S, Step, rates)});
    return rays;
}

} // namespace testing
