// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting into the graph's explanation, the one box that takes typing, on a
// fresh X server where nothing has been copied or selected yet: the
// clipboard and the selection are owned by nobody, and Qt offers their data
// with no format at all. Each way of pasting, with real X events, leaves
// the box as it was and the program running.
#include "infos/form2.h"
#include "support/program.h"
#include "support/xdo.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/richedit.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

class TestX11EmptyPaste : public testing::ProgramTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The server is this test's own: nobody owns either selection.
        QVERIFY(QApplication::clipboard()->mimeData(QClipboard::Clipboard)->formats().isEmpty());
        QVERIFY(QApplication::clipboard()->mimeData(QClipboard::Selection)->formats().isEmpty());
    }

    void anEmptyPasteChangesNothing_data()
    {
        QTest::addColumn<QStringList>("xdotool");
        QTest::newRow("Ctrl+V") << QStringList{"key", "--clearmodifiers", "ctrl+v"};
        QTest::newRow("Shift+Insert") << QStringList{"key", "--clearmodifiers", "shift+Insert"};
        QTest::newRow("middle click") << QStringList{"click", "2"};
    }
    void anEmptyPasteChangesNothing()
    {
        QFETCH(QStringList, xdotool);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(testing::XClick(f->Button1));
        QTRY_VERIFY(Form2->isActiveWindow());
        tk::TPageControl* pages = Form2->PageControl1;
        QVERIFY(testing::XClick(pages, pages->TabRect(pages->IndexOf(Form2->TabSheet1)).center()));
        tk::TRichEdit* box = Form2->RichEdit5;
        QTRY_VERIFY(box->isVisible());
        QVERIFY(testing::XClick(box));
        QTRY_COMPARE(QApplication::focusWidget(), box);
        const QString before = box->toPlainText();
        const int caret = box->textCursor().position();

        QVERIFY(testing::Xdo(xdotool));
        // Something after the paste's events, to know they have been handled.
        QVERIFY(testing::XKey(QStringLiteral("7")));
        QTRY_COMPARE(box->toPlainText(), QString(before).insert(caret, QLatin1Char('7')));
    }
};

QTEST_MAIN(TestX11EmptyPaste)
#include "test_x11_empty_paste.moc"
