// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader hears when the chord page's angle changes: the
// angle with the four times end to end ("90°: прямой 42,22 и 40,69 мин,
// быстрейший 36,56 и 34,27 мин"), as a notice (toolkit/notice.h), so that
// arrows or a drag bring the last angle's times within the second; and a
// refused angle told at once ("Угол от 1 до 180°").

#include <QString>

class TChordPage;
struct TChordTunnels;

QString ChordAngleNews(const TChordTunnels& Tunnels);

// The page shows a new angle, or the same one entered again.
void NoticeChordAngle(const TChordPage& Page);
// The angle typed lies outside the up-down's bounds and was put back.
void RefuseChordAngle(const TChordPage& Page);
