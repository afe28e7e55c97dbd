// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/richedit.h"

#include "toolkit/colors.h"

#include <QEvent>
#include <QMimeData>
#include <QPalette>
#include <QTextDocumentFragment>

#include <algorithm>

namespace tk {

// Sets up a plain text box with a fixed frame, margin and tab stops, and converts its text to and
// from a list of lines. Pastes and drops go through insertFromMimeData, which cuts them to the
// room left under RichEditMaxLength. The background has two sources, FColor and the parent's
// palette. Each colour setter, and a change of parent, ends in ApplyColor, which picks one and
// writes it to the palette.
TRichEdit::TRichEdit(QWidget* Parent)
    : QPlainTextEdit(Parent)
    , FColor(clWindow)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabStopDistance(RichEditTabStop);
    // The text starts right inside the border, as in the platform's box.
    document()->setDocumentMargin(RichEditMargin);
    SetWordWrap(true);
    ApplyColor();
}

void TRichEdit::SetBounds(int Left, int Top, int AWidth, int AHeight)
{
    setGeometry(Left, Top, AWidth, AHeight);
}

QStringList TRichEdit::Lines() const
{
    // Undoes SetLines: "a\nb\n" splits into "a", "b" and "", and one trailing empty piece is
    // dropped. Empty text gives an empty list.
    QStringList lines = toPlainText().split(QLatin1Char('\n'));
    // The break after the last line leaves an empty remainder, not a line.
    if (lines.size() > 0 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TRichEdit::SetLines(const QStringList& Value)
{
    QString text;
    for (const QString& line : Value)
        text += line + QLatin1Char('\n');
    setPlainText(text);
}

bool TRichEdit::canInsertFromMimeData(const QMimeData* Source) const
{
    return Source && !Source->formats().isEmpty() && QPlainTextEdit::canInsertFromMimeData(Source);
}

void TRichEdit::insertFromMimeData(const QMimeData* Source)
{
    if (isReadOnly() || !Source || Source->formats().isEmpty() || !Source->hasText())
        return;
    // Whatever was copied, the box takes no more than a line edit would.
    QTextCursor cursor = textCursor();
    // characterCount includes the final paragraph separator, hence the 1. The selection is about
    // to be replaced, so it frees room: 32760 characters with 10 selected keep 32750 and leave 17.
    const qsizetype kept = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    // SetLines is not capped, so kept can exceed the limit; left() with a negative count would
    // return the whole text.
    const qsizetype room = std::max<qsizetype>(RichEditMaxLength - kept, 0);
    const QString text = Source->text();
    if (text.isEmpty())
        return;
    cursor.insertFragment(QTextDocumentFragment::fromPlainText(text.left(room)));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TRichEdit::SetReadOnly(bool Value)
{
    setReadOnly(Value);
    // Must follow setReadOnly, which resets these flags.
    if (Value)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool TRichEdit::WordWrap() const
{
    return lineWrapMode() != QPlainTextEdit::NoWrap;
}

void TRichEdit::SetWordWrap(bool Value)
{
    setLineWrapMode(Value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TRichEdit::SetColor(std::int32_t Value)
{
    FColor = Value;
    FParentColor = false;
    ApplyColor();
}

void TRichEdit::SetParentColor(bool Value)
{
    FParentColor = Value;
    ApplyColor();
}

void TRichEdit::changeEvent(QEvent* Event)
{
    QPlainTextEdit::changeEvent(Event);
    if (Event->type() == QEvent::ParentChange)
        ApplyColor();
}

void TRichEdit::ApplyColor()
{
    QColor color = ToQColor(FColor);
    // Without a parent the stored colour stays in use.
    if (FParentColor && parentWidget())
        color = parentWidget()->palette().color(parentWidget()->backgroundRole());
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color);
    setPalette(colors);
}

} // namespace tk
