// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls the information window's live pages build themselves from,
// named and spoken as the window's other controls are.

#include "toolkit/shape.h"

#include <QElapsedTimer>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <initializer_list>

class QWidget;

namespace tk {
class TImage;
class TLabel;
class TRichEdit;
} // namespace tk

tk::TImage* NewPageImage(QWidget* Page, const char* Name, QRect Bounds, const QString& SpokenName);

tk::TRichEdit* NewTextBox(QWidget* Page, const char* Name, QRect Bounds, const QString& SpokenName);
// A page's text: read-only, on the button face, named as its page is.
tk::TRichEdit* NewReadOnlyTextBox(QWidget* Page, const char* Name, QRect Bounds);

// A ball or a mark, filled and outlined in one colour.
tk::TShape* NewPageMark(QWidget* Page, const char* Name, tk::TShapeType Type, QRgb Colour, const QString& SpokenName);

// A text over a page's picture, seen through around its letters.
tk::TLabel* NewViewLabel(QWidget* Page, const char* Name, const QString& Caption);

// A layer's name over a picture: italic, as the density graph names the
// layers, and see-through around its letters.
tk::TLabel* NewLayerLabel(QWidget* Page, const char* Name, const char* Caption);

// A layer's name beside a live page's layered planet, sized to its caption,
// its top left at At.
tk::TLabel* NewLayerName(QWidget* Page, const char* Name, const char* Caption, QPoint At);

// The layers' names beside a live page's layered planet, from the surface
// inwards, as the density graph names them.
struct TLayerCaption {
    const char* Name;
    const char* Caption;
};
inline constexpr TLayerCaption LayerCaptions[] = {
    {"LabelCrust", "Кора"},
    {"LabelMantle", "Мантия"},
    {"LabelCore", "Ядро"},
    {"LabelInnerCore", "Внутр. ядро"},
};
using TLayerRows = std::array<int, std::size(LayerCaptions)>;
using TLayerLabels = std::array<tk::TLabel**, std::size(LayerCaptions)>;

// The layers' names into Labels, each its row below At.
void NewLayerNames(QWidget* Page, QPoint At, const TLayerRows& Rows, const TLayerLabels& Labels);

// Shows something at most once an interval of wall time, so that numbers
// that change with every tick stay readable and are not formatted for
// nothing; what came last shows when the interval is over, if the page is
// still visible then.
class TPacedShow {
public:
    TPacedShow(QWidget* Page, int Interval, std::function<void()> Show);
    TPacedShow(const TPacedShow&) = delete;
    TPacedShow& operator=(const TPacedShow&) = delete;

    // Now if the interval since the last showing is over, else at its end.
    void Soon();
    // At once, and the interval starts again.
    void Now();

private:
    QWidget* FPage;
    int FInterval;
    std::function<void()> FShow;
    QElapsedTimer FShown;
    QTimer FLater;
};

// Marks that move over a picture, drawn by it wherever they lie within it
// (tk::TShape::SetDrawnBy), in this order over each other.
void DrawOver(tk::TImage* Picture, std::initializer_list<tk::TShape*> Marks);

// The control paints all of itself: when a ball or a mark moves over it, or
// it moves, what lies beneath (the page, the tab control with all its tabs)
// needs no repaint.
void CoverWhatIsBeneath(QWidget* Control);
