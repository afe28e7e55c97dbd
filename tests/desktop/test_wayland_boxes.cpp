// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes where Qt draws their title bars itself (natively on
// Wayland under weston, which draws none): each box is wide enough for its
// whole caption between the title bar's icon and its buttons, and asks for
// no maximize button. With SHOTS set, a picture of each box is left there.
#include "app/startup.h"
#include "earth/form1.h"
#include "support/modal.h"
#include "support/program.h"
#include "toolkit/application.h"

#include <QDir>
#include <QFontMetrics>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

struct SeenTitleBar {
    QString caption;
    int width = 0;
    int needed = 0;
    Qt::WindowFlags flags;
};

// What the box shows in Qt's title bar: its caption in the program's font,
// 14 pixels high, centred, clipped 89 pixels from either edge.
SeenTitleBar Look(QMessageBox* box)
{
    QFont font = box->font();
    font.setPixelSize(14);
    return {box->windowTitle(), box->width(), QFontMetrics(font).horizontalAdvance(box->windowTitle()) + 2 * 89,
            box->windowFlags()};
}

void Shoot(const QString& name)
{
    const QString folder = qEnvironmentVariable("SHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(300);
    QProcess shooter;
    shooter.setWorkingDirectory(folder);
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    shooter.waitForFinished();
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("wayland-screenshot*.png")}))
        QFile::rename(dir.filePath(file), dir.filePath(name + QStringLiteral(".png")));
}

// Answers the next box with its last button, after a look at it.
void LookAndAnswer(testing::SeenBox& seen, SeenTitleBar& bar, const QString& shot)
{
    testing::AnswerNextBox(seen, [&bar, shot](QMessageBox* box) {
        if (QTest::qWaitForWindowExposed(box))
            bar = Look(box);
        Shoot(shot);
        box->buttons().last()->click();
    });
}

} // namespace

class TestWaylandBoxes : public testing::ProgramTest {
    Q_OBJECT

private slots:
    void theErrorBoxShowsItsWholeCaption()
    {
        testing::SeenBox seen;
        SeenTitleBar bar;
        LookAndAnswer(seen, bar, QStringLiteral("wayland-error-box"));
        tk::ShowErrorBox(QStringLiteral("Ошибка при вычислении"));
        QVERIFY(seen.shown);
        QCOMPARE(bar.caption, ProgramTitle());
        QVERIFY2(bar.width >= bar.needed, qPrintable(QStringLiteral("%1 < %2").arg(bar.width).arg(bar.needed)));
        QVERIFY(!(bar.flags & Qt::WindowMaximizeButtonHint));
    }

    void theExitQuestionShowsItsWholeCaption()
    {
        testing::SeenBox seen;
        SeenTitleBar bar;
        LookAndAnswer(seen, bar, QStringLiteral("wayland-exit-question"));
        f->AExit->Execute();
        QVERIFY(seen.shown);
        QVERIFY(f->isVisible());
        QCOMPARE(bar.caption, QStringLiteral("Confirm"));
        QVERIFY(bar.width >= bar.needed);
        QVERIFY(!(bar.flags & Qt::WindowMaximizeButtonHint));
    }
};

QTEST_MAIN(TestWaylandBoxes)
#include "test_wayland_boxes.moc"
