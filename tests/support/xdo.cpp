// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/xdo.h"

#include <QPoint>
#include <QProcess>
#include <QTest>
#include <QWidget>

namespace testing {

// Every helper here that sends input ends in this call, which blocks until xdotool exits. A tool
// that cannot start or runs past 10 seconds gives false.
bool Xdo(const QStringList& Arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), Arguments);
    if (!xdotool.waitForFinished(10000))
        return false;
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

bool XKey(const QString& Keysym)
{
    // Modifiers still held down are released for the keystroke, so they cannot alter the keysym.
    return Xdo({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), Keysym});
}

bool XClick(const QWidget* Widget)
{
    return XClick(Widget, Widget->rect().center());
}

bool XClick(const QWidget* Widget, QPoint Point)
{
    const QPoint global = Widget->mapToGlobal(Point);
    // No --sync: it waits for a move that never comes when the pointer is
    // already there.
    return Xdo({QStringLiteral("mousemove"), QString::number(global.x()),
                QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
}

bool XNextGroup()
{
    return XKey(QStringLiteral("ISO_Next_Group"));
}

namespace {

// The window ids of a property of the root window.
QList<WId> RootWindows(const QString& Property)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), Property});
    xprop.waitForFinished();
    const QString line = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<WId> windows;
    // Ids follow the '#': "# 0x1a, 0x2b" gives 26 and 43, base 16 accepting the 0x prefix. Without
    // a '#' the list stays empty.
    for (const QString& id : line.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        windows << id.trimmed().toULongLong(nullptr, 16);
    return windows;
}

} // namespace

QList<WId> XStacking()
{
    return RootWindows(QStringLiteral("_NET_CLIENT_LIST_STACKING"));
}

WId XActiveWindow()
{
    // An empty list yields 0 here.
    return RootWindows(QStringLiteral("_NET_ACTIVE_WINDOW")).value(0);
}

bool XKeyToWindow(const QWidget* Window, const QString& Keysym)
{
    const WId id = Window->window()->winId();
    // qWaitFor keeps processing events while polling; if it times out, no key is sent.
    return QTest::qWaitFor([id] { return XActiveWindow() == id; }) && XKey(Keysym);
}

} // namespace testing
