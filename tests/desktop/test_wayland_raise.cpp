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

// Asks sway to focus the window with this title, as a click on it would.
bool SwayFocus(const QString& Title)
{
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"), {QStringLiteral("[title=\"^%1$\"] focus").arg(Title)});
    return swaymsg.waitForFinished() && swaymsg.exitStatus() == QProcess::NormalExit && swaymsg.exitCode() == 0;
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

QString SwayFocused()
{
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")});
    if (!swaymsg.waitForFinished())
        return {};
    return FocusedNodeName(QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object());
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
        Form2->PageControl1->SetActivePage(Form2->PageControl1->Pages(2));
        for (int time = 1; time <= 10; ++time) {
            const QByteArray press = "press " + QByteArray::number(time);
            QVERIFY2(SwayFocus(f->windowTitle()), press);
            QTRY_VERIFY2(SwayFocused() == f->windowTitle(), press + " : sway focused " + SwayFocused().toUtf8());
            QTRY_COMPARE(QApplication::activeWindow(), f);
            QVERIFY(Form2->isVisible());
            QTest::mouseClick(f->Button1, Qt::LeftButton);
            // The compositor's focus, not only what the program believes.
            QTRY_COMPARE(SwayFocused(), Form2->windowTitle());
            QTRY_COMPARE(QApplication::activeWindow(), Form2);
            QCOMPARE(Form2->PageControl1->ActivePageIndex(), 2);
        }
    }
};

QTEST_MAIN(TestWaylandRaise)
#include "test_wayland_raise.moc"
