// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader reads a text box line by line through its text
// interface: the line at, before and after an offset, and each
// character's place. On every page of the information window each line
// must be the one the box shows at that height, wrapped paragraphs
// included, as the caret walks them with Down.

#include "support/program.h"

#include "infos/chordpage.h"
#include "infos/fallpage.h"
#include "infos/form2.h"
#include "toolkit/richedit.h"

#include <QAccessible>
#include <QScrollBar>
#include <QtTest>

namespace {

tk::TRichEdit* BoxOf(const QString& Name)
{
    return Form2->findChild<tk::TRichEdit*>(Name);
}

} // namespace

class TestTextLines : public QObject {
    Q_OBJECT

private slots:
    void linesAreTheLinesShown_data();
    void linesAreTheLinesShown();
};

void TestTextLines::linesAreTheLinesShown_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("box");
    QTest::newRow("about") << "TabSheet5" << "RichEdit4";
    QTest::newRow("density graph") << "TabSheet1" << "RichEdit5";
    QTest::newRow("density table") << "TabSheet2" << "RichEdit1";
    QTest::newRow("temperature table") << "TabSheet3" << "RichEdit2";
    QTest::newRow("acceleration table") << "TabSheet4" << "RichEdit3";
    QTest::newRow("fall page") << "TabSheet6" << "RichEditFall";
    QTest::newRow("chord page") << "TabSheet7" << "RichEditChord";
}

// From the top, Down moves the caret a line at a time; at each stop the
// interface's line starts at the caret, lies where the box draws the caret
// (its own reckoning, not the interface's), lower than the line before,
// and the line after it is where the next Down goes.
void TestTextLines::linesAreTheLinesShown()
{
    QFETCH(QString, page);
    QFETCH(QString, box);
    testing::Program program;
    QVERIFY(testing::OpenInfoPage(Form2->findChild<tk::TTabSheet*>(page)));
    tk::TRichEdit* text = BoxOf(box);
    QVERIFY(text);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    QAccessibleTextInterface* lines = QAccessible::queryAccessibleInterface(text)->textInterface();
    QVERIFY(lines);
    int previousTop = INT_MIN;
    int scrolled = text->verticalScrollBar()->value();
    int walked = 0;
    for (; walked < 400; ++walked) {
        const int caret = text->textCursor().position();
        QCOMPARE(lines->cursorPosition(), caret);
        int start = -1;
        int end = -1;
        const QString line = lines->textAtOffset(caret, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, caret);
        QVERIFY(end > start || caret == lines->characterCount());
        const QRect drawn(text->viewport()->mapToGlobal(text->cursorRect().topLeft()), text->cursorRect().size());
        if (caret < lines->characterCount()) {
            const QRect at = lines->characterRect(caret);
            QVERIFY2(std::abs(at.top() - drawn.top()) <= 1,
                     qPrintable(QStringLiteral("line '%1' at %2, drawn at %3").arg(line).arg(at.top()).arg(drawn.top())));
            // Lower than the line before, unless Down scrolled the box.
            if (text->verticalScrollBar()->value() == scrolled)
                QVERIFY2(at.top() > previousTop, qPrintable(line));
            previousTop = at.top();
            scrolled = text->verticalScrollBar()->value();
        }
        int nextStart = -1;
        int nextEnd = -1;
        lines->textAfterOffset(caret, QAccessible::LineBoundary, &nextStart, &nextEnd);
        QTest::keyClick(text, Qt::Key_Down);
        if (text->textCursor().position() == caret || nextStart < 0)
            break;
        QCOMPARE(text->textCursor().position(), nextStart);
        // The line before the next one is this one.
        int backStart = -1;
        int backEnd = -1;
        lines->textBeforeOffset(nextStart, QAccessible::LineBoundary, &backStart, &backEnd);
        QCOMPARE(backStart, start);
    }
    QVERIFY2(walked >= 4, qPrintable(QString::number(walked)));
}

QTEST_MAIN(TestTextLines)
#include "test_text_lines.moc"
