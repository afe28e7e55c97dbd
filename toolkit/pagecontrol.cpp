// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/pagecontrol.h"

#include "toolkit/accessibility.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTimer>
#include <algorithm>

namespace tk {

namespace {

// Lays tabs out along the left edge and shows one page beside them. Changes to the pages,
// captions, size, font or row settings lead to TabsChanged, which places the tabs, then the pages,
// then asks for a repaint; the tabs come first because PageRect depends on the row count
// LayoutTabs stores. Mouse and keyboard both select through SetActivePageIndex, which also informs
// the screen reader and emits Change. FActive is -1 only until the first page is added.
constexpr int EdgeMargin = 2;   // free pixels before the first and after the last tab
constexpr int CaptionPadding = 6; // each end of a caption, along the tab
constexpr int FrameInset = 4;   // the page frame around a page's area

} // namespace

// ------------------------------------------------------------ TTabSheet

TTabSheet::TTabSheet(QWidget* Parent)
    : QWidget(Parent)
{
    setAutoFillBackground(true);
}

void TTabSheet::SetCaption(const QString& Value)
{
    FCaption = Value;
    // A sheet not yet inside a page control just stores its caption; AddPage measures it later.
    if (auto* control = qobject_cast<TPageControl*>(parentWidget()))
        control->TabsChanged();
}

// --------------------------------------------------------- TPageControl

TPageControl::TPageControl(QWidget* Parent)
    : QWidget(Parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TPageControl::SetBounds(int Left, int Top, int AWidth, int AHeight)
{
    setGeometry(Left, Top, AWidth, AHeight);
    // Qt holds back the resize event of a hidden widget until it is shown, so the layout is done
    // here for TabRect and PageRect to be right before that.
    TabsChanged();
}

void TPageControl::AddPage(TTabSheet* Page)
{
    // The control now owns the page as its child. Changing the parent hides a widget; TabsChanged
    // below shows it again if it is the active one.
    Page->setParent(this);
    FPages.append(Page);
    // The first page becomes active without a Change signal.
    if (FActive < 0)
        FActive = 0;
    TabsChanged();
}

TTabSheet* TPageControl::ActivePage() const
{
    return FActive < 0 ? nullptr : FPages.at(FActive);
}

void TPageControl::SetActivePage(TTabSheet* Value)
{
    // A page of another control, or null, has index -1, which is ignored.
    SetActivePageIndex(int(FPages.indexOf(Value)));
}

void TPageControl::SetActivePageIndex(int Value)
{
    // Out-of-range values are dropped, which callers such as the Down key rely on. Selecting the
    // active page again neither announces nor emits anything.
    if (Value < 0 || Value >= PageCount() || Value == FActive)
        return;
    TTabSheet* previous = ActivePage();
    FActive = Value;
    TabsChanged();
    // Both tabs changed their selected state, so both are reported, after FActive already holds
    // the new index.
    if (previous)
        NotifySelectedChanged(previous);
    NotifySelectedChanged(ActivePage());
    if (hasFocus())
        NotifyFocusMoved(ActivePage());
    // Comes last, so that a handler finds the new page in place.
    emit Change();
}

void TPageControl::SetMultiLine(bool Value)
{
    FMultiLine = Value;
    TabsChanged();
}

void TPageControl::SetRaggedRight(bool Value)
{
    FRaggedRight = Value;
    TabsChanged();
}

QRect TPageControl::TabRect(int Index) const
{
    // An index without a tab gives an empty rectangle; paintEvent asks for -1 while there are no
    // pages.
    return FTabRects.value(Index);
}

QRect TPageControl::PageRect() const
{
    // Rows stand upright side by side: two rows of 20 pixels put the frame at x 40 and the page at
    // x 44.
    const int left = FRowCount * TabThickness();
    return QRect(left, 0, width() - left, height())
        .adjusted(FrameInset, FrameInset, -FrameInset, -FrameInset);
}

void TPageControl::TabsChanged()
{
    LayoutTabs();
    ShowActivePage();
    update();
}

int TPageControl::TabThickness() const
{
    // The text height counts across the edge and the text width along it, since captions are
    // turned.
    return fontMetrics().height() + 6;
}

int TPageControl::TabLength(int Index) const
{
    return fontMetrics().horizontalAdvance(FPages.at(Index)->Caption()) + 2 * CaptionPadding;
}

// The tabs of each row, filled from the top while they fit along the edge.
QList<QList<int>> TPageControl::Rows() const
{
    const int room = height() - 2 * EdgeMargin;
    QList<QList<int>> rows;
    int used = 0;
    for (int i = 0; i < PageCount(); ++i) {
        const int length = TabLength(i);
        // A tab too long for the edge still gets a row to itself, so no row stays empty. With 196
        // pixels of room, lengths 80, 70 and 60 make a row of two and a row of one. Without
        // MultiLine everything stays in one row, which may run past the bottom.
        if (rows.isEmpty() || (FMultiLine && used + length > room && !rows.last().isEmpty())) {
            rows.append(QList<int>());
            used = 0;
        }
        rows.last().append(i);
        used += length;
    }
    return rows;
}

void TPageControl::LayoutTabs()
{
    const QList<QList<int>> rows = Rows();
    FRowCount = int(rows.size());
    // Sized beforehand because the loop fills it by page index.
    FTabRects = QList<QRect>(PageCount());
    const int thickness = TabThickness();
    const int room = height() - 2 * EdgeMargin;
    int activeRow = 0;
    for (int r = 0; r < FRowCount; ++r)
        if (rows[r].contains(FActive))
            activeRow = r;
    for (int r = 0; r < FRowCount; ++r) {
        // Rows turn round so that the active one lies next to the page.
        const int fromPage = (r - activeRow + FRowCount) % FRowCount;
        // With three rows and row 1 active, rows 0, 1 and 2 get fromPage 2, 0 and 1, so they stand
        // at 0, 2 and 1 thicknesses from the left. Adding FRowCount above keeps the remainder from
        // going negative.
        const int x = (FRowCount - 1 - fromPage) * thickness;
        int total = 0;
        for (int index : rows[r])
            total += TabLength(index);
        // A single row is never stretched, whatever RaggedRight says.
        const bool stretch = !FRaggedRight && FRowCount > 1;
        const int spare = stretch ? std::max(0, room - total) : 0;
        int y = EdgeMargin;
        for (int k = 0; k < rows[r].size(); ++k) {
            const int index = rows[r][k];
            // Taking the difference of running shares loses no pixel to rounding: 10 spare pixels
            // over three tabs give 3, 3 and 4.
            const int extra = spare * (k + 1) / int(rows[r].size()) - spare * k / int(rows[r].size());
            const int length = TabLength(index) + extra;
            FTabRects[index] = QRect(x, y, thickness, length);
            y += length;
        }
    }
}

void TPageControl::ShowActivePage()
{
    const QRect area = PageRect();
    for (int i = 0; i < PageCount(); ++i) {
        // Hidden pages are sized too, so PageRect holds for each of them.
        FPages[i]->setGeometry(area);
        FPages[i]->setVisible(i == FActive);
    }
}

void TPageControl::PaintTab(QPainter& Painter, int Index)
{
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedWest;
    option.rect = FTabRects[Index];
    // initFrom copies the control's focus state into the option of every tab; the focus is drawn
    // by hand below, round the active caption only.
    option.state &= ~QStyle::State_HasFocus;
    if (Index == FActive)
        option.state |= QStyle::State_Selected;
    option.position = QStyleOptionTab::Middle;
    style()->drawControl(QStyle::CE_TabBarTabShape, &option, &Painter, this);
    const QImage caption = TurnedCaption(FPages[Index]->Caption());
    const QRect tab = FTabRects[Index];
    // QRect::center lies half a pixel low for even sizes, which the + 1 makes up for: a tab 20
    // wide at x 0 has its centre at 9, and a caption 14 wide starts at 3, leaving 3 on both sides.
    const QPoint at(tab.center().x() - caption.width() / 2 + 1, tab.center().y() - caption.height() / 2 + 1);
    Painter.drawImage(at, caption);
    if (Index == FActive && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = QRect(at, caption.size()).adjusted(-1, -2, 1, 2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &Painter, this);
    }
}

// The caption read from bottom to top. Bitmap fonts cannot be drawn turned,
// so the caption is drawn upright and the picture of it turned.
QImage TPageControl::TurnedCaption(const QString& Caption) const
{
    const QFontMetrics metrics = fontMetrics();
    // An empty caption has no width, and QPainter cannot paint on an empty image.
    QImage upright(std::max(1, metrics.horizontalAdvance(Caption)), metrics.height(),
                   QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; clear ones let the tab show through round the letters.
    upright.fill(Qt::transparent);
    QPainter painter(&upright);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(0, metrics.ascent(), Caption);
    painter.end();
    // A quarter turn anticlockwise, which swaps width and height.
    return upright.transformed(QTransform().rotate(-90));
}

void TPageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.shape = QTabBar::RoundedWest;
    // Grows the page area back by the inset, so the frame surrounds the page and the page does not
    // cover it.
    frame.rect = PageRect().adjusted(-FrameInset, -FrameInset, FrameInset, FrameInset);
    frame.tabBarSize = QSize(FRowCount * TabThickness(), height());
    frame.selectedTabRect = TabRect(FActive);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
    // The selected tab comes last, so that it overlaps its neighbours.
    for (int i = 0; i < PageCount(); ++i)
        if (i != FActive)
            PaintTab(painter, i);
    if (FActive >= 0)
        PaintTab(painter, FActive);
}

void TPageControl::mousePressEvent(QMouseEvent* Event)
{
    for (int i = 0; i < PageCount(); ++i) {
        if (FTabRects[i].contains(Event->position().toPoint())) {
            // Focus comes before the selection, because SetActivePageIndex announces the new tab
            // only while the control has the focus.
            setFocus(Qt::MouseFocusReason);
            SetActivePageIndex(i);
            return;
        }
    }
    QWidget::mousePressEvent(Event);
}

void TPageControl::Cycle(int Step)
{
    // Wraps at both ends: from the first of four pages, a step of -1 gives (0 - 1 + 4) % 4 = 3.
    if (PageCount() > 0)
        SetActivePageIndex((FActive + Step + PageCount()) % PageCount());
}

void TPageControl::focusInEvent(QFocusEvent* Event)
{
    QWidget::focusInEvent(Event);
    // A screen reader hears the list, which Qt announces once this returns,
    // then the shown page's tab, where the arrows start.
    QTimer::singleShot(0, this, [this] {
        // Checked again because the focus may have moved on before the timer fires.
        if (hasFocus() && ActivePage())
            NotifyFocusMoved(ActivePage());
    });
}

void TPageControl::keyPressEvent(QKeyEvent* Event)
{
    // Ctrl+Tab turns the pages from anywhere inside; the arrows only while
    // the tabs have the focus.
    const bool control = Event->modifiers() & Qt::ControlModifier;
    if (control && Event->key() == Qt::Key_Tab) {
        Cycle(1);
    } else if (control && Event->key() == Qt::Key_Backtab) {
        // Qt reports Tab with Shift held as Key_Backtab.
        Cycle(-1);
    } else if (hasFocus() && (Event->key() == Qt::Key_Up || Event->key() == Qt::Key_Left)) {
        // The arrows stop at the first and last tab, unlike Ctrl+Tab, which wraps.
        if (FActive > 0)
            SetActivePageIndex(FActive - 1);
    } else if (hasFocus() && (Event->key() == Qt::Key_Down || Event->key() == Qt::Key_Right)) {
        SetActivePageIndex(FActive + 1);
    } else {
        QWidget::keyPressEvent(Event);
    }
}

void TPageControl::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    TabsChanged();
}

void TPageControl::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    // Tab sizes come from the font metrics, and a new style can bring another font.
    if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange)
        TabsChanged();
}

} // namespace tk
