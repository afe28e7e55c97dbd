// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting into the graph's explanation, the one box that takes typing, and
// into the start height, on a fresh X server where nothing has been copied
// or selected yet: the clipboard and the selection are owned by nobody, and
// Qt offers their data with no format at all. Each way of pasting, with
// real X events, leaves the text as it was and the program running.
#include "infos/form2.h"
#include "support/program.h"
#include "support/xdo.h"
#include "toolkit/edit.h"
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
        QTest::addColumn<bool>("intoTheBox");
        QTest::addColumn<QStringList>("xdotool");
        const std::pair<const char*, QStringList> ways[] = {
            {"Ctrl+V", {"key", "--clearmodifiers", "ctrl+v"}},
            {"Shift+Insert", {"key", "--clearmodifiers", "shift+Insert"}},
            {"middle click", {"click", "2"}}};
        for (const auto& [name, xdotool] : ways) {
            QTest::addRow("%s into the explanation", name) << true << xdotool;
            QTest::addRow("%s into the start height", name) << false << xdotool;
        }
    }
    void anEmptyPasteChangesNothing()
    {
        QFETCH(bool, intoTheBox);
        QFETCH(QStringList, xdotool);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        const auto textOf = [&]() -> QString {
            return intoTheBox ? Form2->RichEdit5->toPlainText() : f->EHeight->Text();
        };
        QWidget* target = f->EHeight;
        if (intoTheBox) {
            QVERIFY(testing::XClick(f->Button1));
            QTRY_VERIFY(Form2->isActiveWindow());
            tk::TPageControl* pages = Form2->PageControl1;
            QVERIFY(testing::XClick(pages, pages->TabRect(pages->IndexOf(Form2->TabSheet1)).center()));
            target = Form2->RichEdit5;
            QTRY_VERIFY(target->isVisible());
        }
        QVERIFY(testing::XClick(target));
        QTRY_COMPARE(QApplication::focusWidget(), target);
        // The caret at the end of the edit's text: a click may have selected it.
        if (!intoTheBox)
            QVERIFY(testing::XKey(QStringLiteral("End")));
        const QString before = textOf();
        const int caret = intoTheBox ? Form2->RichEdit5->textCursor().position() : f->EHeight->cursorPosition();

        QVERIFY(testing::Xdo(xdotool));
        // Something after the paste's events, to know they have been handled.
        QVERIFY(testing::XKey(QStringLiteral("7")));
        QTRY_COMPARE(textOf(), QString(before).insert(caret, QLatin1Char('7')));
    }
};

QTEST_MAIN(TestX11EmptyPaste)
#include "test_x11_empty_paste.moc"
