// SPDX-License-Identifier: GPL-3.0-or-later
// An edit as a screen reader meets it: its text, caret and selection as
// Qt's own line edit shows them, and, when an up-down is attached, the one
// spin box the two make: a spin button whose value, minimum and maximum
// are the up-down's, stepped by the arrows in the edit. Orca speaks a
// focused spin button's value as it changes; the focus stays in the edit.
#include "toolkit/accessible_controls.h"

#include "toolkit/edit.h"
#include "toolkit/updown.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tk {

namespace {

class TEditAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface,
                        public QAccessibleValueInterface {
public:
    explicit TEditAccessible(TEdit* Edit)
        : QAccessibleWidget(Edit, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        if (Type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (Type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        if (Type == QAccessible::ValueInterface && UpDown())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    // Asked each time: the up-down may be attached after the interface
    // was made.
    QAccessible::Role role() const override
    {
        return UpDown() ? QAccessible::SpinBox : QAccessible::EditableText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Value)
            return Edit()->text();
        return QAccessibleWidget::text(Kind);
    }

    // The spin box's value.
    QVariant currentValue() const override { return UpDown()->Position(); }
    void setCurrentValue(const QVariant& Value) override { UpDown()->SetPosition(Value.toInt()); }
    QVariant maximumValue() const override { return UpDown()->Max(); }
    QVariant minimumValue() const override { return UpDown()->Min(); }
    QVariant minimumStepSize() const override { return UpDown()->Increment(); }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (UpDown())
            names << increaseAction() << decreaseAction();
        return names;
    }

    void doAction(const QString& Name) override
    {
        if (UpDown() && Name == increaseAction())
            UpDown()->Step(+1);
        else if (UpDown() && Name == decreaseAction())
            UpDown()->Step(-1);
        else
            QAccessibleWidget::doAction(Name);
    }

    // The text, caret and selection.
    void selection(int Index, int* Start, int* End) const override
    {
        *Start = *End = 0;
        if (Index == 0 && Edit()->hasSelectedText()) {
            *Start = Edit()->selectionStart();
            *End = Edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int Start, int End) override { setSelection(0, Start, End); }
    void removeSelection(int) override { Edit()->deselect(); }
    void setSelection(int, int Start, int End) override { Edit()->setSelection(Start, End - Start); }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int Position) override { Edit()->setCursorPosition(Position); }
    QString text(int Start, int End) const override { return Edit()->text().mid(Start, End - Start); }
    int characterCount() const override { return int(Edit()->text().size()); }
    void scrollToSubstring(int, int) override {}

    QString attributes(int, int* Start, int* End) const override
    {
        *Start = 0;
        *End = characterCount();
        return QString();
    }

    QRect characterRect(int Offset) const override
    {
        const QString text = Edit()->text();
        if (Offset < 0 || Offset >= text.size())
            return QRect();
        const QRect area = TextArea();
        const QFontMetrics metrics(Edit()->font());
        const int top = area.top() + (area.height() - metrics.height()) / 2;
        const QPoint at(area.left() + metrics.horizontalAdvance(text.left(Offset)), top);
        return QRect(Edit()->mapToGlobal(at), QSize(metrics.horizontalAdvance(text.at(Offset)), metrics.height()));
    }

    int offsetAtPoint(const QPoint& Point) const override
    {
        const QPoint local = Edit()->mapFromGlobal(Point);
        return Edit()->rect().contains(local) ? Edit()->cursorPositionAt(local) : -1;
    }

    // Editing, as typing would.
    void deleteText(int Start, int End) override { replaceText(Start, End, QString()); }
    void insertText(int Offset, const QString& Text) override { replaceText(Offset, Offset, Text); }
    void replaceText(int Start, int End, const QString& Text) override
    {
        if (Edit()->isReadOnly())
            return;
        QString text = Edit()->text();
        text.replace(Start, End - Start, Text);
        Edit()->setText(text);
    }

private:
    TEdit* Edit() const { return static_cast<TEdit*>(widget()); }

    // The up-down attached to the edit, a sibling of it.
    TUpDown* UpDown() const
    {
        if (!Edit()->parentWidget())
            return nullptr;
        for (TUpDown* upDown : Edit()->parentWidget()->findChildren<TUpDown*>(Qt::FindDirectChildrenOnly))
            if (upDown->Associate() == Edit())
                return upDown;
        return nullptr;
    }

    // Where the line edit draws its text: inside its frame and margins.
    QRect TextArea() const
    {
        QStyleOptionFrame option;
        option.initFrom(Edit());
        option.lineWidth = Edit()->hasFrame() ? Edit()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QRect contents = Edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, Edit());
        return contents.marginsRemoved(Edit()->textMargins()).adjusted(2, 1, -2, -1);
    }
};

} // namespace

QAccessibleInterface* EditInterface(QWidget* Edit)
{
    return new TEditAccessible(static_cast<TEdit*>(Edit));
}

} // namespace tk
