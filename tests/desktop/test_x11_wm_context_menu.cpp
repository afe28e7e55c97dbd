// SPDX-License-Identifier: GPL-3.0-or-later
// The start height's context menu opened with a real right click under a
// window manager: while it is open the letters are its own, so neither F
// ("Быстро") nor P (the start) acts; once Esc has closed it, P starts again.
#include "earth/form1.h"
#include "support/program.h"
#include "support/xdo.h"

#include <QApplication>
#include <QPoint>
#include <QTest>

class TestX11WmContextMenu : public testing::ProgramTest {
    Q_OBJECT

private slots:
    void noShortcutActsWhileTheMenuIsOpen()
    {
        QTRY_VERIFY(f->isActiveWindow());
        QVERIFY(testing::XClick(f->EHeight));
        QTRY_VERIFY(f->EHeight->hasFocus());
        const QPoint centre = f->EHeight->mapToGlobal(f->EHeight->rect().center());
        QVERIFY(testing::Xdo({QStringLiteral("mousemove"), QString::number(centre.x()),
                              QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("3")}));
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        const int interval = f->UDInterval->Position();
        const int timeScale = f->UDTimeScale->Position();
        QVERIFY(testing::XKey(QStringLiteral("f")));
        QVERIFY(testing::XKey(QStringLiteral("p")));
        QVERIFY(testing::XKey(QStringLiteral("Escape")));
        // The server delivers the keys in order: with the menu gone, F and P
        // have been handled too.
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(f->UDInterval->Position(), interval);
        QCOMPARE(f->UDTimeScale->Position(), timeScale);
        QVERIFY(!f->Running());
        QCOMPARE(f->BStart->Caption(), QStringLiteral("Старт"));
        // With the menu gone, P acts again.
        QTRY_VERIFY(f->EHeight->hasFocus());
        QVERIFY(testing::XKey(QStringLiteral("p")));
        QTRY_VERIFY(f->Running());
        QCOMPARE(f->BStart->Caption(), QStringLiteral("Пауза"));
    }
};

QTEST_MAIN(TestX11WmContextMenu)
#include "test_x11_wm_context_menu.moc"
