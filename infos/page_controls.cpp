// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/page_controls.h"

#include "toolkit/colors.h"
#include "toolkit/fonts.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/richedit.h"

#include <QColor>

// Creates the images, text boxes, marks and labels of a page, each a child of the page, which
// thereby owns it, with an object name and in most cases a spoken one. The label makers build on
// one another, from a bare see-through label up to the whole set of layer names. TPacedShow limits
// how often a callback runs: Soon either calls Now or leaves one timer to do so later.
tk::TImage* NewPageImage(QWidget* Page, const char* Name, QRect Bounds, const QString& SpokenName)
{
    auto* image = new tk::TImage(Page);
    image->setObjectName(QLatin1String(Name));
    image->SetBounds(Bounds.left(), Bounds.top(), Bounds.width(), Bounds.height());
    image->setAccessibleName(SpokenName);
    return image;
}

tk::TRichEdit* NewTextBox(QWidget* Page, const char* Name, QRect Bounds, const QString& SpokenName)
{
    auto* box = new tk::TRichEdit(Page);
    box->setObjectName(QLatin1String(Name));
    box->SetBounds(Bounds.left(), Bounds.top(), Bounds.width(), Bounds.height());
    box->setAccessibleName(SpokenName);
    return box;
}

tk::TRichEdit* NewReadOnlyTextBox(QWidget* Page, const char* Name, QRect Bounds)
{
    // The spoken name is read once, here, so the page needs its own before this call.
    tk::TRichEdit* box = NewTextBox(Page, Name, Bounds, Page->accessibleName());
    box->SetReadOnly(true);
    box->SetColor(tk::clBtnFace);
    return box;
}

tk::TShape* NewPageMark(QWidget* Page, const char* Name, tk::TShapeType Type, QRgb Colour, const QString& SpokenName)
{
    auto* shape = new tk::TShape(Page);
    shape->setObjectName(QLatin1String(Name));
    shape->SetShape(Type);
    shape->SetBrushColor(tk::FromQColor(QColor(Colour)));
    shape->SetPenColor(tk::FromQColor(QColor(Colour)));
    shape->setAccessibleName(SpokenName);
    return shape;
}

namespace {

tk::TLabel* NewSeeThroughLabel(QWidget* Page, const char* Name, const QString& Caption)
{
    auto* label = new tk::TLabel(Page);
    label->setObjectName(QLatin1String(Name));
    label->SetCaption(Caption);
    label->setAutoFillBackground(false);
    return label;
}

} // namespace

tk::TLabel* NewViewLabel(QWidget* Page, const char* Name, const QString& Caption)
{
    tk::TLabel* label = NewSeeThroughLabel(Page, Name, Caption);
    label->setAccessibleName(Caption);
    return label;
}

tk::TLabel* NewLayerLabel(QWidget* Page, const char* Name, const char* Caption)
{
    tk::TLabel* label = NewSeeThroughLabel(Page, Name, QString::fromUtf8(Caption));
    label->setFont(tk::ItalicOf(Page->font()));
    return label;
}

tk::TLabel* NewLayerName(QWidget* Page, const char* Name, const char* Caption, QPoint At)
{
    // The italic font is set in this call, before adjustSize, because the size depends on the
    // font.
    tk::TLabel* label = NewLayerLabel(Page, Name, Caption);
    label->setAccessibleName(label->Caption());
    label->adjustSize();
    label->move(At);
    return label;
}

void NewLayerNames(QWidget* Page, QPoint At, const TLayerRows& Rows, const TLayerLabels& Labels)
{
    // One index ties caption, row and destination together, so Rows and Labels must keep the order
    // of LayerCaptions. The caller's pointers are overwritten through Labels.
    for (std::size_t i = 0; i < Labels.size(); ++i)
        *Labels[i] = NewLayerName(Page, LayerCaptions[i].Name, LayerCaptions[i].Caption, At + QPoint(0, Rows[i]));
}

TPacedShow::TPacedShow(QWidget* Page, int Interval, std::function<void()> Show)
    : FPage(Page)
    , FInterval(Interval)
    , FShow(std::move(Show))
{
    FLater.setSingleShot(true);
    // With Page as the context, Qt drops the connection when the page is destroyed. If the page is
    // hidden when the timer ends, that showing is dropped, not put off.
    QObject::connect(&FLater, &QTimer::timeout, Page, [this] {
        if (FPage->isVisible())
            Now();
    });
}

void TPacedShow::Soon()
{
    // The clock is invalid until the first showing, which therefore comes at once. With an
    // interval of 1000 ms and 300 ms gone, the timer gets 700; further calls leave it running,
    // since restarting it at every tick could put the showing off.
    if (!FShown.isValid() || FShown.elapsed() >= FInterval)
        Now();
    else if (!FLater.isActive())
        FLater.start(int(FInterval - FShown.elapsed()));
}

void TPacedShow::Now()
{
    // A showing still waiting is cancelled, as this one already tells the latest state. The
    // interval is counted from before FShow runs.
    FLater.stop();
    FShown.start();
    FShow();
}

void DrawOver(tk::TImage* Picture, std::initializer_list<tk::TShape*> Marks)
{
    for (tk::TShape* mark : Marks)
        mark->SetDrawnBy(Picture);
}

void CoverWhatIsBeneath(QWidget* Control)
{
    // Qt no longer clears the background first, so a pixel the control fails to paint would keep
    // whatever was there.
    Control->setAttribute(Qt::WA_OpaquePaintEvent);
}
