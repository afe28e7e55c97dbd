// SPDX-License-Identifier: GPL-3.0-or-later
// A long run of the tunnel oscillator: ten million steps of the largest time
// step (200 s, the top of the time-scale control) from each start height of
// the table below, with the planet data as the main window stores them for
// its body. After every step the position, velocity and acceleration must lie
// within their amplitudes and on the closed form of that time. The counts and
// the wall time are printed. (That the shape stays in the tunnel is the body
// component's test.)

#include "stored_swing.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

constexpr qint64 kSteps = 10'000'000;
constexpr double kLargestDeltaTime = 200;

// The worst relative error of one closed-form value against the reference.
// The body computes sin(omega t + pi/2) where the reference computes
// cos(omega t) from the same product omega t: they differ by the rounding of
// that sum (half an ulp of the phase, 2.3e-10 rad at t = 2e9 s, where the
// phase is 2.5e6 rad), the rounding of pi/2 itself and a few ulps of sin,
// cos and the products.
double Tolerance(double phase)
{
    const double halfUlpOfSum = std::ldexp(1.0, std::ilogb(std::fabs(phase) + 2) - 53);
    return halfUlpOfSum + 1e-16 + 8 * std::numeric_limits<double>::epsilon();
}

struct Deviation {
    double Worst = 0; // relative to the amplitude
    qint64 AtStep = 0;

    void Note(double Error, qint64 Step)
    {
        if (Error > Worst) {
            Worst = Error;
            AtStep = Step;
        }
    }
};

} // namespace

class TestModelSoak : public QObject {
    Q_OBJECT

private slots:
    void staysOnTheClosedForm_data();
    void staysOnTheClosedForm();
    void cleanupTestCase();

private:
    qint64 FTotalSteps = 0;
    QElapsedTimer FTotalTime;
};

void TestModelSoak::staysOnTheClosedForm_data()
{
    // "Every" start height, as a table: the edit takes any height above 0 up
    // to the planet's radius, so the table spans that range by decades from
    // 1 m (the body never leaves the centre row) to the surface (the largest
    // height, which "Максимум" gives), with half the radius between.
    QTest::addColumn<double>("height");
    QTest::newRow("1 m") << 1.0;
    QTest::newRow("1 km") << 1e3;
    QTest::newRow("100 km") << 1e5;
    QTest::newRow("1000 km") << 1e6;
    QTest::newRow("3185 km") << 3.185e6;
    QTest::newRow("6370 km") << 6.37e6;
}

void TestModelSoak::staysOnTheClosedForm()
{
    QFETCH(double, height);
    if (!FTotalTime.isValid())
        FTotalTime.start();

    phys::TTunnelOscillator swing = testing::StoredSwing();
    QVERIFY(height <= swing.RadiusPlanet());
    testing::RestartFrom(swing, height);

    const double omega = swing.Omega();
    const double u = swing.VelocityY0();
    const double maxY = swing.MaxY();
    const double maxA = swing.MaxAccelerationY();
    QCOMPARE(maxY, height); // within rounding: MaxY gives the height back

    Deviation position, velocity, acceleration;
    QElapsedTimer clock;
    clock.start();
    for (qint64 step = 1; step <= kSteps; ++step) {
        const phys::TMotionState state = swing.Step(kLargestDeltaTime);
        // Whole multiples of 200 add up exactly far beyond 2e9 s.
        const double t = kLargestDeltaTime * double(step);
        const double phase = omega * t;
        const double tolerance = Tolerance(phase);
        const double errorY = std::fabs(state.Y - maxY * std::cos(phase)) / maxY;
        const double errorV = std::fabs(state.V + u * std::sin(phase)) / u;
        const double errorA = std::fabs(state.A + maxA * std::cos(phase)) / maxA;
        position.Note(errorY, step);
        velocity.Note(errorV, step);
        acceleration.Note(errorA, step);
        const bool withinAmplitudes =
            std::fabs(state.Y) <= maxY && std::fabs(state.V) <= u && std::fabs(state.A) <= maxA;
        const bool onTheClosedForm =
            errorY <= tolerance && errorV <= tolerance && errorA <= tolerance;
        if (swing.Time() != t || !withinAmplitudes || !onTheClosedForm) {
            QFAIL(qPrintable(QStringLiteral("step %1, time %2 s: Y %3, VelocityY %4, AccelerationY %5")
                                 .arg(step)
                                 .arg(swing.Time(), 0, 'g', 17)
                                 .arg(state.Y, 0, 'g', 17)
                                 .arg(state.V, 0, 'g', 17)
                                 .arg(state.A, 0, 'g', 17)));
        }
    }
    FTotalSteps += kSteps;
    qInfo("%s", qPrintable(QStringLiteral("soak from %1 m: %2 steps of %3 s in %4 s wall time; "
                                          "largest relative deviation from the closed form: "
                                          "Y %5 (step %6), VelocityY %7, AccelerationY %8")
                               .arg(height)
                               .arg(kSteps)
                               .arg(kLargestDeltaTime)
                               .arg(double(clock.elapsed()) / 1000, 0, 'f', 1)
                               .arg(position.Worst, 0, 'g', 3)
                               .arg(position.AtStep)
                               .arg(velocity.Worst, 0, 'g', 3)
                               .arg(acceleration.Worst, 0, 'g', 3)));
}

void TestModelSoak::cleanupTestCase()
{
    if (FTotalTime.isValid())
        qInfo("%s", qPrintable(QStringLiteral("soak: %1 steps in all, %2 s wall time")
                                   .arg(FTotalSteps)
                                   .arg(double(FTotalTime.elapsed()) / 1000, 0, 'f', 1)));
}

QTEST_APPLESS_MAIN(TestModelSoak)
#include "test_model_soak.moc"
