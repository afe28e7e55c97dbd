// SPDX-License-Identifier: GPL-3.0-or-later
// A rich-text box as a screen reader walks it line by line: each line as
// the box lays it out, wrapped paragraphs too, at its own place on the
// screen, so that the reader's read-current, previous and next line read
// what is under the caret (Qt's own interface gives every line of a
// paragraph the paragraph's top, and takes a box of plain lines for one).
#include "toolkit/accessible_controls.h"

#include "toolkit/richedit.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace tk {

namespace {

class TRichEditAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TRichEditAccessible(TRichEdit* Box)
        : QAccessibleWidget(Box, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        if (Type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (Type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Box()->isReadOnly();
        state.editable = !Box()->isReadOnly();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Value)
            return Box()->toPlainText();
        return QAccessibleWidget::text(Kind);
    }

    // The text, caret and selection, at the document's positions.
    QString text(int Start, int End) const override { return Box()->toPlainText().mid(Start, End - Start); }
    int characterCount() const override { return Box()->document()->characterCount() - 1; }

    int cursorPosition() const override { return Box()->textCursor().position(); }
    void setCursorPosition(int Position) override
    {
        QTextCursor cursor = Box()->textCursor();
        cursor.setPosition(Bounded(Position));
        Box()->setTextCursor(cursor);
    }

    int selectionCount() const override { return Box()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int Index, int* Start, int* End) const override
    {
        *Start = *End = 0;
        const QTextCursor cursor = Box()->textCursor();
        if (Index == 0 && cursor.hasSelection()) {
            *Start = cursor.selectionStart();
            *End = cursor.selectionEnd();
        }
    }
    void addSelection(int Start, int End) override { setSelection(0, Start, End); }
    void removeSelection(int) override
    {
        QTextCursor cursor = Box()->textCursor();
        cursor.clearSelection();
        Box()->setTextCursor(cursor);
    }
    void setSelection(int, int Start, int End) override
    {
        QTextCursor cursor = Box()->textCursor();
        cursor.setPosition(Bounded(Start));
        cursor.setPosition(Bounded(End), QTextCursor::KeepAnchor);
        Box()->setTextCursor(cursor);
    }

    QString attributes(int, int* Start, int* End) const override
    {
        *Start = 0;
        *End = characterCount();
        return QString();
    }

    void scrollToSubstring(int Start, int) override
    {
        QTextCursor cursor = Box()->textCursor();
        cursor.setPosition(Bounded(Start));
        Box()->setTextCursor(cursor);
        Box()->ensureCursorVisible();
    }

    // Where a character is drawn: its line's place in its paragraph's.
    QRect characterRect(int Offset) const override
    {
        if (Offset < 0 || Offset >= characterCount())
            return QRect();
        const TLine line = LineAt(Offset);
        if (!line.Line.isValid())
            return QRect();
        const int inBlock = Offset - line.Block.position();
        const qreal left = line.Line.cursorToX(inBlock);
        const qreal right = line.Line.cursorToX(inBlock + 1);
        const QRectF block = Box()->BlockRect(line.Block);
        const QRectF at(block.left() + left, block.top() + line.Line.y(), std::max<qreal>(right - left, 1),
                        line.Line.height());
        return QRect(Box()->viewport()->mapToGlobal(at.topLeft().toPoint()), at.size().toSize());
    }

    int offsetAtPoint(const QPoint& Point) const override
    {
        const QPoint local = Box()->viewport()->mapFromGlobal(Point);
        if (!Box()->viewport()->rect().contains(local))
            return -1;
        return Box()->cursorForPosition(local).position();
    }

    // Lines as laid out; other units as Qt's text interface finds them.
    QString textAtOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start, int* End) const override
    {
        if (Boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(Offset, Boundary, Start, End);
        return LineText(LineAt(Bounded(Offset)), Start, End);
    }

    QString textBeforeOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start,
                             int* End) const override
    {
        if (Boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(Offset, Boundary, Start, End);
        return LineText(Neighbour(LineAt(Bounded(Offset)), -1), Start, End);
    }

    QString textAfterOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start,
                            int* End) const override
    {
        if (Boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(Offset, Boundary, Start, End);
        return LineText(Neighbour(LineAt(Bounded(Offset)), +1), Start, End);
    }

    // Editing, as typing would, where the box is not read-only.
    void deleteText(int Start, int End) override { replaceText(Start, End, QString()); }
    void insertText(int Offset, const QString& Text) override { replaceText(Offset, Offset, Text); }
    void replaceText(int Start, int End, const QString& Text) override
    {
        if (Box()->isReadOnly())
            return;
        QTextCursor cursor(Box()->document());
        cursor.setPosition(Bounded(Start));
        cursor.setPosition(Bounded(End), QTextCursor::KeepAnchor);
        cursor.insertText(Text);
    }

private:
    struct TLine {
        QTextBlock Block;
        QTextLine Line;
    };

    TRichEdit* Box() const { return static_cast<TRichEdit*>(widget()); }

    int Bounded(int Offset) const { return std::clamp(Offset, 0, characterCount()); }

    // The box lays out only the paragraphs it has shown; asking for one's
    // place lays it out.
    QTextLayout* LaidOut(const QTextBlock& Block) const
    {
        Box()->document()->documentLayout()->blockBoundingRect(Block);
        return Block.layout();
    }

    // The laid-out line that holds the document position.
    TLine LineAt(int Offset) const
    {
        QTextBlock block = Box()->document()->findBlock(Offset);
        if (!block.isValid())
            block = Box()->document()->lastBlock();
        QTextLayout* layout = LaidOut(block);
        if (!layout || layout->lineCount() == 0)
            return {block, QTextLine()};
        const QTextLine line = layout->lineForTextPosition(Offset - block.position());
        return {block, line.isValid() ? line : layout->lineAt(layout->lineCount() - 1)};
    }

    // The line Step lines on from From (across paragraphs); none beyond the text.
    TLine Neighbour(const TLine& From, int Step) const
    {
        if (!From.Line.isValid())
            return {};
        const int next = From.Line.lineNumber() + Step;
        if (next >= 0 && next < From.Block.layout()->lineCount())
            return {From.Block, From.Block.layout()->lineAt(next)};
        QTextBlock block = Step > 0 ? From.Block.next() : From.Block.previous();
        while (block.isValid() && (!LaidOut(block) || block.layout()->lineCount() == 0))
            block = Step > 0 ? block.next() : block.previous();
        if (!block.isValid())
            return {};
        QTextLayout* layout = block.layout();
        return {block, layout->lineAt(Step > 0 ? 0 : layout->lineCount() - 1)};
    }

    // A line's text up to the next line's start: a paragraph's last line
    // with the break after it.
    QString LineText(const TLine& Line, int* Start, int* End) const
    {
        *Start = *End = -1;
        if (!Line.Line.isValid())
            return QString();
        *Start = Line.Block.position() + Line.Line.textStart();
        *End = *Start + Line.Line.textLength();
        const bool lastOfBlock = Line.Line.lineNumber() == Line.Block.layout()->lineCount() - 1;
        if (lastOfBlock && Line.Block.next().isValid())
            *End += 1;
        *End = std::min(*End, characterCount());
        return text(*Start, *End);
    }
};

} // namespace

QAccessibleInterface* RichEditInterface(QWidget* Box)
{
    return new TRichEditAccessible(static_cast<TRichEdit*>(Box));
}

} // namespace tk
