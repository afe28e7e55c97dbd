// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page "Хорда - сравнение" shows for one angle between the tunnel's
// ends: the straight tunnel in the uniform planet, the layered Earth and
// under constant gravity, and the fastest tunnel in both planets; and, once
// for all angles, the four curves of the time end to end against the angle.

#include "physics/central_pull.h"
#include "physics/fastest_tunnel.h"
#include "physics/straight_tunnel.h"

#include <QFontMetrics>
#include <QStringList>

#include <vector>

// The three planets, made once: the main window's uniform one, the layered
// Earth, the layered Earth's surface gravity everywhere.
const phys::TCentralPull& UniformPull();
const phys::TCentralPull& LayeredPull();
const phys::TCentralPull& ConstantPull();

// The five tunnels between two places Degrees apart (whole degrees 1..180).
struct TChordTunnels {
    explicit TChordTunnels(int Degrees);

    int Degrees;
    phys::TStraightTunnel StraightUniform;
    phys::TStraightTunnel StraightLayered;
    phys::TStraightTunnel StraightConstant;
    phys::TFastestTunnel FastestUniform;
    phys::TFastestTunnel FastestLayered;
};

// The time end to end, s, at every whole degree from 0 to 180 (0 taken as
// the smallest angle a tunnel may span) of the graph's four curves.
struct TChordCurves {
    TChordCurves();

    static constexpr int Samples = 181;
    std::vector<double> StraightUniform;
    std::vector<double> StraightLayered;
    std::vector<double> FastestUniform;
    std::vector<double> FastestLayered;
};

// A curve's time at any angle 0..180 degrees, straight between its samples.
double CurveAt(const std::vector<double>& Curve, double Degrees);

// The page's text: the numbers for the angle, in columns at the tab stops
// (ChordTabStop apart) for text of these metrics, then why they differ.
inline constexpr int ChordTabStop = 8;
QStringList ChordPageText(const TChordTunnels& Tunnels, const QFontMetrics& Metrics);
