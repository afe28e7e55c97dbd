// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison for the program's start-up: a bare Qt program that shows one
// window of the main window's size with one label. With --first-paint it
// reports its first paint and exits, as earth-tunnel-startup does.

#include "bench/first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare-qt-window"));
    window.setFixedSize(710, 455);
    QLabel label(QStringLiteral("Земля"), &window);
    label.move(8, 8);
    if (QCoreApplication::arguments().contains(QStringLiteral("--first-paint")))
        new bench::FirstPaintProbe(&window);
    window.show();
    return QApplication::exec();
}
