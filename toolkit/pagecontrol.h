// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page control: pages behind tabs along its left edge, read from bottom
// to top. Unlike Qt's own tab widget it can wrap the tabs into several rows
// (MultiLine); the row that holds the selected tab always lies next to the
// page, and RaggedRight keeps each tab as long as its caption needs instead
// of stretching the rows to the full edge.

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

namespace tk {

class TPageControl;

// One page; it belongs to the control that AddPage was given it.
class TTabSheet : public QWidget {
    Q_OBJECT

public:
    explicit TTabSheet(QWidget* Parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);

private:
    QString FCaption;
};

class TPageControl : public QWidget {
    Q_OBJECT

public:
    explicit TPageControl(QWidget* Parent = nullptr);

    void SetBounds(int Left, int Top, int AWidth, int AHeight);

    // Appends a page behind a new last tab; the first page becomes active.
    void AddPage(TTabSheet* Page);
    int PageCount() const { return int(FPages.size()); }
    TTabSheet* Pages(int Index) const { return FPages.at(Index); }
    // The page's index, -1 for a page not of this control.
    int IndexOf(const TTabSheet* Page) const { return int(FPages.indexOf(const_cast<TTabSheet*>(Page))); }

    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* Value);
    int ActivePageIndex() const { return FActive; }
    void SetActivePageIndex(int Value);

    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool Value);
    bool RaggedRight() const { return FRaggedRight; }
    void SetRaggedRight(bool Value);

    // Where a page's tab lies, in the control's coordinates.
    QRect TabRect(int Index) const;
    int RowCount() const { return FRowCount; }
    // The area the pages fill.
    QRect PageRect() const;

    // Lays the tabs out again after a caption or the font changed.
    void TabsChanged();

signals:
    // The user or the program made another page active.
    void Change();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    int TabThickness() const;
    int TabLength(int Index) const;
    QList<QList<int>> Rows() const;
    void LayoutTabs();
    void ShowActivePage();
    void PaintTab(QPainter& Painter, int Index);
    QImage TurnedCaption(const QString& Caption) const;
    void Cycle(int Step);

    QList<TTabSheet*> FPages;
    QList<QRect> FTabRects;
    int FActive = -1;
    int FRowCount = 0;
    bool FMultiLine = false;
    bool FRaggedRight = false;
};

} // namespace tk
