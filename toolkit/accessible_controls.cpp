// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessible_controls.h"

#include "toolkit/announcement.h"
#include "toolkit/bevel.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/numbers.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/richedit.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"
#include "toolkit/updown.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

namespace tk {

namespace {

// A label as read-only text. Its name is the accessible name when the window
// gave one (a readout's "Смещение, км"), else the caption itself; the caption
// is also its value and its text, which is what a screen reader reads out.
class TLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TLabelAccessible(TLabel* Label)
        : QAccessibleWidget(Label, QAccessible::StaticText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        if (Type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    // A readout, labelled by a caption, says its quantity and unit with its
    // number in name and value alike ("Смещение, км: 4687"), so that the
    // reader's "where am I" and its object review give words; its text is
    // what the screen shows.
    QString text(QAccessible::Text Kind) const override
    {
        const QString name = widget()->accessibleName();
        if (Kind == QAccessible::Name) {
            if (name.isEmpty())
                return Caption();
            return IsReadout() ? Quantity(name) : name;
        }
        if (Kind == QAccessible::Value)
            return IsReadout() && !name.isEmpty() ? Quantity(name) : Caption();
        return QAccessibleWidget::text(Kind);
    }

    // A caption label labels the readout it was given as its buddy
    // (QLabel::setBuddy); Qt's own interface knows only the other way round,
    // the readout labelled by its caption.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation Match = QAccessible::AllRelations) const override
    {
        auto related = QAccessibleWidget::relations(Match);
        QWidget* labelled = static_cast<const TLabel*>(widget())->buddy();
        if ((Match & QAccessible::Labelled) && labelled)
            if (QAccessibleInterface* other = QAccessible::queryAccessibleInterface(labelled))
                related.append({other, QAccessible::Labelled});
        return related;
    }

    // Nothing to select and no cursor: the text is only read.
    void selection(int, int* Start, int* End) const override { *Start = *End = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

    QString text(int Start, int End) const override { return Caption().mid(Start, End - Start); }
    int characterCount() const override { return int(Caption().size()); }

    QString attributes(int, int* Start, int* End) const override
    {
        *Start = 0;
        *End = characterCount();
        return QString();
    }

    // The caption stands at the label's top-left corner, one line high.
    QRect characterRect(int Offset) const override
    {
        const QString caption = Caption();
        if (Offset < 0 || Offset >= caption.size())
            return QRect();
        const QFontMetrics metrics(widget()->font());
        const QPoint topLeft(metrics.horizontalAdvance(caption.left(Offset)), 0);
        return QRect(widget()->mapToGlobal(topLeft),
                     QSize(metrics.horizontalAdvance(caption.at(Offset)), metrics.height()));
    }

    int offsetAtPoint(const QPoint& Point) const override
    {
        const QPoint local = widget()->mapFromGlobal(Point);
        const QString caption = Caption();
        const QFontMetrics metrics(widget()->font());
        if (local.x() < 0 || local.y() < 0 || local.y() >= metrics.height())
            return -1;
        for (int i = 0; i < caption.size(); ++i)
            if (local.x() < metrics.horizontalAdvance(caption.left(i + 1)))
                return i;
        return -1;
    }

private:
    QString Caption() const { return static_cast<const TLabel*>(widget())->Caption(); }

    QString Quantity(const QString& Name) const
    {
        const QString caption = Caption();
        return caption.isEmpty() ? Name : Name + QStringLiteral(": ") + caption;
    }

    // A caption beside it names it as its buddy.
    bool IsReadout() const
    {
        const QWidget* parent = widget()->parentWidget();
        if (!parent)
            return false;
        for (const TLabel* label : parent->findChildren<TLabel*>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == widget())
                return true;
        return false;
    }
};

// An up-down as the spin box it is: a value within bounds, stepped by the
// increase and decrease actions as the arrows step it.
class TUpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TUpDownAccessible(TUpDown* UpDown)
        : QAccessibleWidget(UpDown, QAccessible::SpinBox)
    {
    }

    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        if (Type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Value)
            return IntToStr(UpDown()->Position());
        return QAccessibleWidget::text(Kind);
    }

    QVariant currentValue() const override { return UpDown()->Position(); }
    void setCurrentValue(const QVariant& Value) override { UpDown()->SetPosition(Value.toInt()); }
    QVariant maximumValue() const override { return UpDown()->Max(); }
    QVariant minimumValue() const override { return UpDown()->Min(); }
    QVariant minimumStepSize() const override { return UpDown()->Increment(); }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }

    void doAction(const QString& Name) override
    {
        if (Name == increaseAction())
            UpDown()->Step(+1);
        else if (Name == decreaseAction())
            UpDown()->Step(-1);
    }

private:
    TUpDown* UpDown() const { return static_cast<TUpDown*>(widget()); }
};

// A page as its tab: selectable, and selected while it is the one shown,
// which is how a screen reader tells the shown page among the tabs.
class TTabSheetAccessible : public QAccessibleWidget {
public:
    explicit TTabSheetAccessible(TTabSheet* Page)
        : QAccessibleWidget(Page, QAccessible::PageTab)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        auto* control = qobject_cast<TPageControl*>(widget()->parentWidget());
        state.selected = control && control->ActivePage() == widget();
        // The tabs take the focus with the control, as a tab bar's do.
        state.focusable = true;
        state.focused = state.selected && control->hasFocus();
        return state;
    }

    // Where its tab lies in the tab strip, shown page or not: a magnifier
    // and the mouse review follow it (the page's area is its children's).
    QRect rect() const override
    {
        auto* control = qobject_cast<TPageControl*>(widget()->parentWidget());
        if (!control)
            return QRect();
        const QRect tab = control->TabRect(control->IndexOf(static_cast<TTabSheet*>(widget())));
        return tab.isEmpty() ? QRect() : QRect(control->mapToGlobal(tab.topLeft()), tab.size());
    }
};

// A panel can hold the focus when the window gives it (the picture panel
// at start-up, so that letters act as shortcuts), though neither Tab nor a
// click gives it: it is focusable while it holds its window's focus.
class TPanelAccessible : public QAccessibleWidget {
public:
    explicit TPanelAccessible(TPanel* Panel)
        : QAccessibleWidget(Panel, QAccessible::Pane)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (widget()->window()->focusWidget() == widget())
            state.focusable = true;
        return state;
    }
};

// The controls that only need the role they play, by their classes.
struct TRoleOfClass {
    const QMetaObject* Class;
    QAccessible::Role Role;
};

const TRoleOfClass RolesOfClasses[] = {
    {&TImage::staticMetaObject, QAccessible::Graphic},
    {&TShape::staticMetaObject, QAccessible::Graphic},
    {&TBevel::staticMetaObject, QAccessible::Separator},
    {&TPageControl::staticMetaObject, QAccessible::PageTabList},
    {&TAnnouncement::staticMetaObject, QAccessible::Notification},
};

} // namespace

QAccessibleInterface* ControlInterface(QWidget* Control)
{
    if (auto* label = qobject_cast<TLabel*>(Control))
        return new TLabelAccessible(label);
    if (auto* page = qobject_cast<TTabSheet*>(Control))
        return new TTabSheetAccessible(page);
    if (auto* upDown = qobject_cast<TUpDown*>(Control))
        return new TUpDownAccessible(upDown);
    if (auto* panel = qobject_cast<TPanel*>(Control))
        return new TPanelAccessible(panel);
    if (qobject_cast<TEdit*>(Control))
        return EditInterface(Control);
    if (qobject_cast<TRichEdit*>(Control))
        return RichEditInterface(Control);
    for (const TRoleOfClass& entry : RolesOfClasses)
        if (Control->metaObject()->inherits(entry.Class))
            return new QAccessibleWidget(Control, entry.Role);
    return nullptr;
}

} // namespace tk
