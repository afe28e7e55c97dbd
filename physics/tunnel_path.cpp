// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/tunnel_path.h"

#include "physics/hermite.h"
#include "physics/swing_quarter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace phys {

namespace {

// Nodes and weights of the N-point Gauss-Legendre rule on [-1, 1], by
// Newton's method on the Legendre polynomial.
template <std::size_t N>
std::array<std::pair<double, double>, N> GaussLegendre()
{
    std::array<std::pair<double, double>, N> rule{};
    for (std::size_t i = 0; i < N; ++i) {
        // Starting guess close to the i-th root, counted down from 1: for N = 16 and i = 0 it is
        // cos(pi * 0.75 / 16.5), about 0.990. Starting this close, Newton's method settles on a
        // different root for each i.
        double x = std::cos(std::numbers::pi * (double(i) + 0.75) / (double(N) + 0.5));
        double slope = 1;
        // The cap ends the loop even if rounding keeps dx from falling below 1e-16.
        for (int iteration = 0; iteration < 100; ++iteration) {
            double p = x;
            double previous = 1;
            for (std::size_t k = 2; k <= N; ++k) {
                // The three-term recurrence k P_k = (2k - 1) x P_(k-1) - (k - 1) P_(k-2). After
                // the loop p holds P_N and previous P_(N-1), the two values the slope needs.
                const double next = ((2 * double(k) - 1) * x * p - (double(k) - 1) * previous) / double(k);
                previous = p;
                p = next;
            }
            slope = double(N) * (x * p - previous) / (x * x - 1);
            const double dx = p / slope;
            x -= dx;
            if (std::fabs(dx) < 1e-16)
                break;
        }
        rule[i] = {x, 2 / ((1 - x * x) * slope * slope)};
    }
    return rule;
}

// Spectral for the smooth rates over a whole piece.
const auto& Rule16()
{
    // Built on the first call and shared from then on; the language makes this initialisation run
    // once even with several threads.
    static const auto rule = GaussLegendre<16>();
    return rule;
}

// One narrow interval of the table, by the 5-point Gauss-Lobatto rule: its
// ends are two of its nodes, and their rates are the ones the table keeps
// for the lookup, so each interval costs three new evaluations and its
// end's, not the six of a Gauss rule of the same degree (7).
TPathRates LobattoInterval(const std::function<TPathRates(double)>& Rates, double A, double B,
                           const TPathRates& AtA, const TPathRates& AtB)
{
    const double middle = (A + B) / 2;
    const double half = (B - A) / 2;
    const double node = half * std::sqrt(3.0 / 7);
    const TPathRates left = Rates(middle - node);
    const TPathRates centre = Rates(middle);
    const TPathRates right = Rates(middle + node);
    const auto sum = [&](double TPathRates::*Rate) {
        // On [-1, 1] the weights are 1/10 at the ends, 49/90 at +-sqrt(3/7) and 32/45 at the
        // centre. They add up to 2, so a constant rate r gives 2 * half * r = r * (B - A).
        return half * ((AtA.*Rate + AtB.*Rate) / 10 + (left.*Rate + right.*Rate) * 49 / 90 + centre.*Rate * 32 / 45);
    };
    return {sum(&TPathRates::Time), sum(&TPathRates::Arc), sum(&TPathRates::Turn)};
}

template <typename TRule>
TPathRates Integrate(const TRule& Rule, const std::function<TPathRates(double)>& Rates, double A, double B)
{
    TPathRates sum{0, 0, 0};
    const double middle = (A + B) / 2;
    const double half = (B - A) / 2;
    for (const auto& [x, w] : Rule) {
        // Gauss nodes lie strictly inside the interval, so the rates are not asked for at A or B
        // themselves.
        const TPathRates r = Rates(middle + x * half);
        sum.Time += w * r.Time;
        sum.Arc += w * r.Arc;
        sum.Turn += w * r.Turn;
    }
    return {sum.Time * half, sum.Arc * half, sum.Turn * half};
}

// The segment's parameter cut at its kinks: the pieces' ends, ascending.
std::vector<double> PieceEnds(const TPathSegment& Segment)
{
    std::vector<double> ends{Segment.From};
    std::vector<double> kinks = Segment.Kinks;
    std::sort(kinks.begin(), kinks.end());
    // Comparing with the last end kept drops repeated kinks and those on or outside the segment's
    // ends: From 0, To 1 and kinks 0.5, 0, 0.5, 1 give 0, 0.5, 1.
    for (double kink : kinks)
        if (kink > ends.back() && kink < Segment.To)
            ends.push_back(kink);
    ends.push_back(Segment.To);
    return ends;
}

} // namespace

TPathRates IntegratePath(const std::vector<TPathSegment>& Segments, double MaxPiece)
{
    TPathRates total{0, 0, 0};
    for (const TPathSegment& segment : Segments) {
        const std::vector<double> ends = PieceEnds(segment);
        for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
            // A piece of length 1 with MaxPiece 0.3 gives ceil(3.33) = 4 parts of 0.25 each.
            const int parts = std::max(1, int(std::ceil((ends[i + 1] - ends[i]) / MaxPiece)));
            const double width = (ends[i + 1] - ends[i]) / parts;
            for (int part = 0; part < parts; ++part) {
                const double a = ends[i] + part * width;
                // The last part takes the piece's end itself, so rounding in width leaves no gap
                // or overlap at a kink.
                const double b = part + 1 == parts ? ends[i + 1] : a + width;
                const TPathRates piece = Integrate(Rule16(), segment.Rates, a, b);
                total.Time += piece.Time;
                total.Arc += piece.Arc;
                total.Turn += piece.Turn;
            }
        }
    }
    return total;
}

namespace {

// The intervals of a piece, counted in a double, so that no length however
// long overflows the count unseen; not a number stays one, and is refused.
double IntervalsOf(double From, double To)
{
    const double intervals = std::ceil((To - From) / THalfPathTable::MaxWidth);
    // A length of 1 gives 96 intervals; 0.1 would give 10 and is raised to 48. The comparison is
    // false for not a number, which is therefore returned as it is.
    return intervals < THalfPathTable::MinIntervals ? THalfPathTable::MinIntervals : intervals;
}

} // namespace

THalfPathTable::THalfPathTable(const std::vector<TPathSegment>& Segments, std::size_t MaxSize)
{
    std::vector<std::vector<double>> pieceEnds;
    double size = 0;
    for (const TPathSegment& segment : Segments) {
        pieceEnds.push_back(PieceEnds(segment));
        const std::vector<double>& ends = pieceEnds.back();
        for (std::size_t i = 0; i + 1 < ends.size(); ++i)
            size += IntervalsOf(ends[i], ends[i + 1]);
    }
    // Written as a negated <= so that a size that is not a number is refused too.
    if (!(size <= double(MaxSize)))
        throw std::length_error("the tunnel's table would be longer than its bound");
    // AddPiece counts its intervals by the same function, so this is the exact number of rows.
    FSteps.reserve(std::size_t(size));
    for (std::size_t s = 0; s < Segments.size(); ++s) {
        const std::vector<double>& ends = pieceEnds[s];
        for (std::size_t i = 0; i + 1 < ends.size(); ++i)
            AddPiece(Segments[s], ends[i], ends[i + 1]);
    }
}

void THalfPathTable::AddPiece(const TPathSegment& Segment, double From, double To)
{
    const int intervals = int(IntervalsOf(From, To));
    const double width = (To - From) / intervals;
    TStep step{};
    // Time, arc and turn run on from the last row, so pieces must be added in path order; the
    // first starts from zero.
    if (!FSteps.empty()) {
        const TStep& last = FSteps.back();
        step.T0 = last.T1;
        step.Arc0 = last.Arc1;
        step.Turn0 = last.Turn1;
    }
    step.U0 = From;
    // Computed afresh rather than taken from the last row: the previous segment's formula may give
    // other rates at the same point.
    step.R0 = Segment.Rates(From);
    for (int i = 0; i < intervals; ++i) {
        // Each end is computed from From, so rounding does not add up along the piece, and the
        // last is To exactly.
        step.U1 = i + 1 == intervals ? To : From + (i + 1) * width;
        step.R1 = Segment.Rates(step.U1);
        const TPathRates gained = LobattoInterval(Segment.Rates, step.U0, step.U1, step.R0, step.R1);
        step.T1 = step.T0 + gained.Time;
        step.Arc1 = step.Arc0 + gained.Arc;
        step.Turn1 = step.Turn0 + gained.Turn;
        FSteps.push_back(step);
        // The next row begins where this one ended. Its R0 is this row's R1, so rates at a shared
        // end are evaluated once; the zeros are overwritten on the next pass.
        step = {step.T1, step.U1, step.Arc1, step.Turn1, 0, 0, 0, 0, step.R1, {}};
    }
}

TPathPlace THalfPathTable::At(double T) const
{
    const double t = std::clamp(T, 0.0, Duration());
    // The first row whose end is not before t; this needs T1 never to decrease along the table.
    // Stopping the search one row short of the end means the result can be dereferenced whatever t
    // is.
    const auto holding = std::lower_bound(FSteps.begin(), FSteps.end() - 1, t,
                                          [](const TStep& step, double time) { return step.T1 < time; });
    const TStep& s = *holding;
    const double span = s.T1 - s.T0;
    const double width = s.U1 - s.U0;
    // The parameter as a function of time, from its slopes 1 / (dt/du).
    const double x = span > 0 ? (t - s.T0) / span : 0.0;
    // x runs from 0 to 1 over the row, so du/dt = 1 / R.Time is scaled by span. With a constant
    // Time rate of 2 and a width of 0.01, span is 0.02 and both slopes are 0.01, a straight line
    // in u.
    const double u = Hermite(x, s.U0, span / s.R0.Time, s.U1, span / s.R1.Time);
    // Arc and angle as functions of the parameter.
    const double y = width > 0 ? (u - s.U0) / width : 0.0;
    return {u, Hermite(y, s.Arc0, s.R0.Arc * width, s.Arc1, s.R1.Arc * width),
            Hermite(y, s.Turn0, s.R0.Turn * width, s.Turn1, s.R1.Turn * width)};
}

std::vector<TPathPlace> THalfPathTable::Places() const
{
    // Neighbouring rows share an end, so the first row's start and then each row's end give Size()
    // + 1 points without repeats. The table must have at least one row.
    std::vector<TPathPlace> places{{FSteps.front().U0, FSteps.front().Arc0, FSteps.front().Turn0}};
    for (const TStep& step : FSteps)
        places.push_back({step.U1, step.Arc1, step.Turn1});
    return places;
}

} // namespace phys

namespace phys {

TTunnelState SwingAt(double T, double Half, const std::function<TTunnelState(double)>& HalfAt)
{
    const TSwingQuarter quarter = FoldOntoFirstQuarter(T, Half);
    TTunnelState state = HalfAt(quarter.FoldedTime);
    // The far side mirrors position and acceleration. V stays as it is: the mirroring and the run
    // backwards each turn its sign, and the two cancel. Place.Y also stays, as the tunnel's middle
    // lies on the Y axis.
    if (quarter.FarSide) {
        state.Along.Y = -state.Along.Y;
        state.Along.A = -state.Along.A;
        state.Place.X = -state.Place.X;
    }
    // Going back, the ball passes the same places with the same acceleration and opposite
    // velocity. At T = 2.5 Half it is where it was at 1.5 Half, moving the other way.
    if (quarter.WayBack)
        state.Along.V = -state.Along.V;
    return state;
}

} // namespace phys
