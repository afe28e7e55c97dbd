// SPDX-License-Identifier: GPL-3.0-or-later
// The bare Qt programs the benchmark compares with. Plain, it shows one
// window of the main window's size with one label; with --first-paint it
// reports its first paint and exits, as earth-tunnel-startup does.
//
// With --ticks it does a tick's work as plain Qt widgets do it: a 710 x 455
// window, a 440 x 440 picture, a 15 x 15 body moved over it as a child
// widget, three disabled sliders with ticks below and four number labels,
// all in the program's font; a tick moves the body along the same swing,
// sets the sliders and labels from it and delivers the repaint it posted,
// as the benchmark times the program's own tick. It then answers, for each
// line "tick N S G" on standard input, N such ticks of S model seconds each,
// G us apart, with "median p99" in microseconds, and ends with its input.

#include "bench/clock.h"
#include "bench/first_paint.h"
#include "bench/stats.h"
#include "bench/wait_for_paint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QWidget>

#include <array>
#include <cstdio>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The main window's swing: from the surface, through the centre, in the
// main window's picture (centre 220, 220; 6370 km in 200 pixels).
constexpr double Radius = 6.37e6;
constexpr double Omega = 1.2383e-3; // sqrt(g / R)
constexpr double MetresPerPixel = Radius / 200;
constexpr int BodySize = 15;

class Body : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawEllipse(0, 0, width() - 1, height() - 1);
    }
};

QPixmap Planet()
{
    QPixmap planet(440, 440);
    planet.fill(Qt::black);
    QPainter painter(&planet);
    painter.setBrush(QColor(40, 90, 160));
    painter.setPen(Qt::white);
    painter.drawEllipse(20, 20, 400, 400);
    painter.fillRect(217, 20, 7, 400, Qt::white);
    return planet;
}

class TickWindow {
public:
    TickWindow()
    {
        FWindow.setWindowTitle(QStringLiteral("bare-qt-window"));
        FWindow.setFixedSize(710, 455);
        FPicture = new QLabel(&FWindow);
        FPicture->setGeometry(108, 10, 440, 440);
        FPicture->setPixmap(Planet());
        FBody = new Body(FPicture);
        FBody->setGeometry(220 - BodySize / 2, 20 - BodySize / 2, BodySize, BodySize);
        const int rows[] = {26, 99, 178};
        for (std::size_t i = 0; i < FBars.size(); ++i) {
            auto* bar = new QSlider(Qt::Horizontal, &FWindow);
            bar->setGeometry(566, rows[i], 137, 25);
            bar->setRange(0, 100);
            bar->setTickPosition(QSlider::TicksBelow);
            bar->setTickInterval(5);
            bar->setEnabled(false);
            FBars[i] = bar;
        }
        const int labelRows[] = {56, 128, 208, 264};
        for (std::size_t i = 0; i < FLabels.size(); ++i) {
            FLabels[i] = new QLabel(&FWindow);
            FLabels[i]->setGeometry(614, labelRows[i], 30, 13);
        }
    }

    QWidget& Window() { return FWindow; }

    void Tick(double Seconds)
    {
        FTime += Seconds;
        const double y = Radius * std::cos(Omega * FTime);
        const double v = -Radius * Omega * std::sin(Omega * FTime);
        const double a = -Omega * Omega * y;
        FBody->move(FBody->x(), int(std::lround(220 - y / MetresPerPixel)) - BodySize / 2);
        FBars[0]->setValue(int(std::lround(50 + 50 * y / Radius)));
        FBars[1]->setValue(int(std::lround(50 + 50 * v / (Radius * Omega))));
        FBars[2]->setValue(int(std::lround(50 + 50 * a / (Radius * Omega * Omega))));
        const QLocale locale;
        FLabels[0]->setText(locale.toString(y / 1000, 'f', 0));
        FLabels[1]->setText(locale.toString(v, 'f', 0));
        FLabels[2]->setText(locale.toString(a, 'f', 2));
        FLabels[3]->setText(locale.toString(FTime / 60, 'f', 1));
        QCoreApplication::sendPostedEvents();
    }

private:
    QWidget FWindow;
    QLabel* FPicture;
    QWidget* FBody;
    std::array<QSlider*, 3> FBars{};
    std::array<QLabel*, 4> FLabels{};
    double FTime = 0;
};

// The program's own font, where the system has it, so that both set the
// same glyphs.
void UseTheProgramsFont()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
        QApplication::setFont(QFont(families.first(), 8));
}


int ServeTicks()
{
    UseTheProgramsFont();
    TickWindow ticking;
    bench::ShowAndWaitForPaint(ticking.Window());
    QCoreApplication::processEvents();
    std::string line;
    while (std::getline(std::cin, line)) {
        int count = 0;
        double seconds = 0;
        int gap = 0;
        if (std::sscanf(line.c_str(), "tick %d %lf %d", &count, &seconds, &gap) != 3 || count <= 0 || count > 1000000
            || gap < 0 || gap > 1000000) {
            std::cout << "?" << std::endl;
            continue;
        }
        std::vector<double> ticks;
        ticks.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i) {
            bench::PauseUs(gap);
            const std::int64_t start = bench::MonotonicNs();
            ticking.Tick(seconds);
            ticks.push_back(double(bench::MonotonicNs() - start) / 1000.0);
        }
        std::cout << bench::Median(ticks) << ' ' << bench::Quantile(ticks, 0.99) << std::endl;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--ticks")))
        return ServeTicks();
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare-qt-window"));
    window.setFixedSize(710, 455);
    QLabel label(QStringLiteral("Земля"), &window);
    label.move(8, 8);
    if (arguments.contains(QStringLiteral("--first-paint")))
        new bench::FirstPaintProbe(&window);
    window.show();
    return QApplication::exec();
}
