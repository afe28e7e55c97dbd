// SPDX-License-Identifier: GPL-3.0-or-later
// "Дополнительно" on a compositor that refuses to raise a shown window when
// a program asks: the information window, shown but behind the main window,
// comes forward with the focus all the same, on the page it was on. Runs
// natively on Wayland under a headless sway (sway-session.sh), and through X
// on sway's XWayland (sway-session.sh --xwayland), as the program runs there
// by default; the focus is moved to the main window as a user's click would
// move it, by the compositor's own command, and the compositor is asked
// which window it has focused.
#include "earth/form1.h"
#include "infos/form2.h"
#include "support/program.h"
#include "toolkit/pagecontrol.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

bool Run(const QString& Program, const QStringList& Arguments, QByteArray* Output = nullptr,
         const QString& Display = {})
{
    QProcess process;
    if (!Display.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), Display);
        process.setProcessEnvironment(environment);
    }
    process.start(Program, Arguments);
    const bool ran = process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (Output)
        *Output = process.readAllStandardOutput();
    return ran;
}

bool UnderSway()
{
    return !qEnvironmentVariableIsEmpty("SWAYSOCK");
}

// The title of the window sway has given the focus, as it shows it: the
// focused node of its tree.
QString FocusedNodeName(const QJsonObject& Node)
{
    if (Node.value(QStringLiteral("focused")).toBool())
        return Node.value(QStringLiteral("name")).toString();
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : Node.value(QLatin1String(children)).toArray())
            if (const QString name = FocusedNodeName(child.toObject()); !name.isEmpty())
                return name;
    return {};
}

// The title of the window the compositor has given the focus, in its own
// words: sway's tree; under weston its X window manager's _NET_ACTIVE_WINDOW
// through XWayland, and natively the keyboard focus Qt was sent.
QString Focused()
{
    QByteArray output;
    if (UnderSway())
        return Run(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")}, &output)
            ? FocusedNodeName(QJsonDocument::fromJson(output).object())
            : QString();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (!Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}, &output))
            return {};
        const QWidget* window = QWidget::find(WId(output.mid(output.lastIndexOf(' ') + 1).trimmed().toULong(nullptr, 16)));
        return window ? window->windowTitle() : QString();
    }
    return QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : QString();
}

// Gives the window with this title the focus as the user would: sway's own
// command, or weston's window switcher (Super+Tab), typed into the X server
// weston runs in.
// Tried again, as a user would click again, while the compositor has not
// yet focused it: through XWayland, Qt may take a new window for active
// before the compositor has mapped it and given it the focus.
bool Focus(const QString& Title)
{
    const QString outer = qEnvironmentVariable("WESTON_INPUT_DISPLAY");
    for (int tries = 0; tries < 3 && Focused() != Title; ++tries) {
        const bool asked = UnderSway()
            ? Run(QStringLiteral("swaymsg"), {QStringLiteral("[title=\"^%1$\"] focus").arg(Title)})
            : Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("super+Tab")}, nullptr, outer);
        if (!asked)
            return false;
        QTest::qWait(300);
    }
    return true;
}

} // namespace

class TestWaylandRaise : public testing::ProgramTest {
    Q_OBJECT

private slots:
    // Ten times over: each time the user goes back to the main window,
    // which covers the information window, and presses the button.
    void theButtonBringsTheCoveredWindowForward()
    {
        QTest::mouseClick(f->Button1, Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), Form2);
        // The new window mapped and focused by the compositor.
        QTRY_COMPARE(Focused(), Form2->windowTitle());
        Form2->PageControl1->SetActivePage(Form2->PageControl1->Pages(2));
        for (int time = 1; time <= 10; ++time) {
            const QByteArray press = "press " + QByteArray::number(time);
            QVERIFY2(Focus(f->windowTitle()), press);
            QTRY_VERIFY2(Focused() == f->windowTitle(), press + " : focused " + Focused().toUtf8());
            QTRY_COMPARE(QApplication::activeWindow(), f);
            QVERIFY(Form2->isVisible());
            const QPoint place = Form2->pos();
            QTest::mouseClick(f->Button1, Qt::LeftButton);
            // The compositor's focus, not only what the program believes.
            QTRY_VERIFY2(Focused() == Form2->windowTitle(), press + " : focused " + Focused().toUtf8());
            QTRY_COMPARE(QApplication::activeWindow(), Form2);
            QCOMPARE(Form2->PageControl1->ActivePageIndex(), 2);
            // Through X the window keeps its place (natively on Wayland the
            // compositor places every window it maps).
            if (QGuiApplication::platformName() == QLatin1String("xcb"))
                QCOMPARE(Form2->pos(), place);
        }
    }
};

QTEST_MAIN(TestWaylandRaise)
#include "test_wayland_raise.moc"
