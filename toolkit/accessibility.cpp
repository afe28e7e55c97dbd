// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessibility.h"

#include "toolkit/bevel.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/numbers.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"
#include "toolkit/updown.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QHash>
#include <QVariant>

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

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? Caption() : name;
        }
        if (Kind == QAccessible::Value)
            return Caption();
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
};

// The controls that only need the role they play.
QAccessible::Role RoleOf(const QString& ClassName)
{
    static const QHash<QString, QAccessible::Role> roles = {
        {QStringLiteral("tk::TImage"), QAccessible::Graphic},
        {QStringLiteral("tk::TShape"), QAccessible::Graphic},
        {QStringLiteral("tk::TPanel"), QAccessible::Pane},
        {QStringLiteral("tk::TBevel"), QAccessible::Separator},
        {QStringLiteral("tk::TPageControl"), QAccessible::PageTabList},
    };
    return roles.value(ClassName, QAccessible::NoRole);
}

// Our windows are plain widgets, which Qt presents as a mere filler; a
// screen reader announces a window by its role. Qt asks first with the most
// derived class.
bool IsForm(const QString& ClassName, QWidget* Widget)
{
    const QMetaObject* meta = Widget->metaObject();
    return Widget->windowType() == Qt::Window && ClassName == QLatin1String(meta->className())
           && meta->superClass() == &QWidget::staticMetaObject;
}

// Qt asks with the class names of the object's classes, most derived first.
QAccessibleInterface* Interface(const QString& ClassName, QObject* Object)
{
    if (!Object || !Object->isWidgetType())
        return nullptr;
    if (ClassName == QLatin1String("tk::TLabel"))
        return new TLabelAccessible(static_cast<TLabel*>(Object));
    if (ClassName == QLatin1String("tk::TTabSheet"))
        return new TTabSheetAccessible(static_cast<TTabSheet*>(Object));
    if (ClassName == QLatin1String("tk::TUpDown"))
        return new TUpDownAccessible(static_cast<TUpDown*>(Object));
    auto* widget = static_cast<QWidget*>(Object);
    if (IsForm(ClassName, widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    const QAccessible::Role role = RoleOf(ClassName);
    if (role != QAccessible::NoRole)
        return new QAccessibleWidget(widget, role);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    // Once, however often the start-up runs (each window test starts it anew).
    static const bool installed = [] {
        QAccessible::installFactory(Interface);
        return true;
    }();
    Q_UNUSED(installed);
}

void NotifyTextChanged(QWidget* Control, const QString& OldText, const QString& NewText)
{
    if (OldText == NewText)
        return;
    QAccessibleTextUpdateEvent event(Control, 0, OldText, NewText);
    QAccessible::updateAccessibility(&event);
}

void NotifyValueChanged(QWidget* Control, int Value)
{
    QAccessibleValueChangeEvent event(Control, Value);
    QAccessible::updateAccessibility(&event);
}

void NotifyFocusMoved(QWidget* Control)
{
    QAccessibleEvent event(Control, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void NotifySelectedChanged(QWidget* Control)
{
    // A selection event, not a state change: Qt 6.4's AT-SPI bridge passes
    // on only the former, as the item's state-changed:selected.
    QAccessibleEvent event(Control, QAccessible::Selection);
    QAccessible::updateAccessibility(&event);
}

} // namespace tk
