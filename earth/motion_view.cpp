// SPDX-License-Identifier: GPL-3.0-or-later
#include "earth/motion_view.h"

#include "toolkit/errors.h"
#include "toolkit/numbers.h"
#include "toolkit/rounding.h"

namespace {

// Position of a bar showing `Value` out of `-Amplitude..Amplitude`.
int BarPosition(double Value, double Amplitude)
{
    // Maps -Amplitude to 0, rest to 50 and +Amplitude to 100: half the amplitude gives 25 + 50 =
    // 75.
    return int(tk::Round(tk::Divide(50 * Value, Amplitude))) + 50;
}

QString RoundedText(double Value)
{
    return tk::IntToStr(tk::Round(Value));
}

// The value with at most `Decimals` decimals, in the general format.
QString WithDecimals(double Value, int Decimals)
{
    // Any Decimals other than 1 gives two decimals. With 1, 9.81 becomes 98.1, rounds to 98 and
    // shows as 9.8.
    const double scale = Decimals == 1 ? 10.0 : 100.0;
    return tk::FloatToStr(double(tk::Round(Value * scale)) / scale);
}

// The start height in km with at most two decimals. One below 0.005 km,
// which reads 0 there, keeps two significant digits instead: the edit never
// shows a height it would refuse.
QString HeightText(double Km)
{
    if (tk::Round(Km * 100) != 0)
        return WithDecimals(Km, 2);
    return tk::FloatToStr(QString::number(Km, 'e', 1).toDouble());
}

} // namespace

TMotionView TickViewOf(const phys::TAmplitudes& Swing, const phys::TMotionState& State, double Time)
{
    return {BarPosition(State.V, Swing.V),
            BarPosition(State.A, Swing.A),
            BarPosition(State.Y, Swing.Y),
            RoundedText(State.V),
            WithDecimals(State.A, 1),
            RoundedText(State.Y / 1000),
            RoundedText(Time / 60)};
}

TRestartView RestartViewOf(const phys::TAmplitudes& Swing)
{
    TMotionView motion = TickViewOf(Swing, {Swing.Y, 0, -Swing.A}, 0);
    motion.A = WithDecimals(Swing.A, 1);
    return {Swing, motion, HeightText(Swing.Y / 1000), RoundedText(Swing.V)};
}

std::optional<TRestartView> RestartViewWith(const phys::TTunnelOscillator& Body, double VelocityY0)
{
    // The trial speed is set on a copy, so Body keeps its swing whether or not the view succeeds.
    phys::TTunnelOscillator candidate = Body;
    candidate.SetVelocityY0(VelocityY0);
    try {
        return RestartViewOf(candidate.Amplitudes());
    } catch (const tk::EMathError&) {
        return std::nullopt;
    }
}
