// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each graph of the information window shows, in one sentence with
// its key numbers now, for a screen reader: the graph's accessible
// description ("y(t): однородная 84,44 мин период, слоистая 76,71 мин").

#include <QString>

struct TChordTunnels;
struct TFallPair;
class TForm2;

QString DensityGraphDescription();
QString CrustGraphDescription();
QString MotionGraphDescription(const TFallPair& Falls);
QString GravityGraphDescription();
QString ChordGraphDescription(const TChordTunnels& Tunnels);

// Describes the window's graphs as they show now: the density graphs, and
// those of the live pages once built.
void DescribeGraphs(TForm2& Window);
