// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rich-text box as this program uses it: plain lines of text in the
// window's font, with tab stops every half inch, a sunken three-dimensional
// border and no scroll bars. Read-only text can still be walked with the
// keyboard's caret keys, as the platform's read-only box allows.
//
// A QPlainTextEdit set up once as every such box of the design: what it adds
// is that setting in one place (lines in and out, the tab stops, the 2-pixel
// border and 1-pixel margin the page texts were laid out to, measured by
// RichEditTextWidth) and the background taken from a stored colour or from
// the parent. ReadOnly and WordWrap only rename Qt's, under the design's
// names.

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QStringList>
#include <cstdint>

namespace tk {

class TRichEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TRichEdit(QWidget* Parent = nullptr);

    void SetBounds(int Left, int Top, int AWidth, int AHeight);

    // The text as lines, each followed by a line break.
    QStringList Lines() const;
    void SetLines(const QStringList& Value);

    bool ReadOnly() const { return isReadOnly(); }
    // Read-only text keeps a caret that the keys move, unlike Qt's, so that a
    // screen reader reads it line by line.
    void SetReadOnly(bool Value);
    bool WordWrap() const;
    void SetWordWrap(bool Value);

    // Background colour (see toolkit/colors.h); ParentColor takes the
    // parent's instead, as long as it is set.
    std::int32_t Color() const { return FColor; }
    void SetColor(std::int32_t Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);

    // Where a paragraph is laid out, in the viewport's pixels: each line of
    // it lies within, at its own height (for a screen reader's lines).
    QRectF BlockRect(const QTextBlock& Block) const
    {
        return blockBoundingGeometry(Block).translated(contentOffset());
    }

protected:
    void changeEvent(QEvent* Event) override;
    // Data that offers no format is nothing to insert: an empty clipboard or
    // selection on X, which Qt's own insertion would read past (a crash).
    bool canInsertFromMimeData(const QMimeData* Source) const override;
    void insertFromMimeData(const QMimeData* Source) override;

private:
    void ApplyColor();

    std::int32_t FColor;
    bool FParentColor = false;
};

// The most text a paste or a drop leaves in the box, as in a line edit.
constexpr qsizetype RichEditMaxLength = 32767;

// The box's default tab stop: half an inch at 96 dots per inch.
constexpr int RichEditTabStop = 48;

// The sunken border's width, and the margin between it and the text.
constexpr int RichEditBorder = 2;
constexpr int RichEditMargin = 1;

// The width a box AWidth pixels wide lays its lines out in.
constexpr int RichEditTextWidth(int AWidth)
{
    return AWidth - 2 * (RichEditBorder + RichEditMargin);
}

} // namespace tk
