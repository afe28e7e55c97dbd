// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gauss-Legendre quadrature, the tests' own way of integrating, kept apart
// from the physics they check.

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace testing {

// 16-point Gauss-Legendre over [A, B] in Pieces equal parts.
inline double Integrate(const std::function<double(double)>& F, double A, double B, int Pieces = 1)
{
    // The nodes and weights for [-1, 1] are computed once, on the first call, and reused by later
    // ones.
    static const std::vector<std::pair<double, double>> rule = [] {
        const int n = 16;
        std::vector<std::pair<double, double>> nodes;
        for (int i = 0; i < n; ++i) {
            // Starting guess for a root of the Legendre polynomial P16, which Newton's method then
            // refines: i = 0 gives about 0.9898 and settles near 0.9894.
            double x = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
            double slope = 0;
            for (int iteration = 0; iteration < 100; ++iteration) {
                double p = x, previous = 1;
                // After this recurrence p is P16(x) and previous is P15(x), the two values the
                // slope needs.
                for (int k = 2; k <= n; ++k) {
                    const double next = ((2 * k - 1) * x * p - (k - 1) * previous) / k;
                    previous = p;
                    p = next;
                }
                slope = n * (x * p - previous) / (x * x - 1);
                const double dx = p / slope;
                x -= dx;
                if (std::fabs(dx) < 1e-16)
                    break;
            }
            nodes.emplace_back(x, 2 / ((1 - x * x) * slope * slope));
        }
        return nodes;
    }();
    double sum = 0;
    const double width = (B - A) / Pieces;
    for (int piece = 0; piece < Pieces; ++piece) {
        // Over [0, 4] in 2 pieces, width is 2 and the middles are 1 and 3; x then reaches half a
        // width to either side.
        const double middle = A + (piece + 0.5) * width;
        for (const auto& [x, w] : rule)
            sum += w * F(middle + x * width / 2);
    }
    return sum * width / 2;
}

} // namespace testing
