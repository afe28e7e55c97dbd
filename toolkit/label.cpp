#include "toolkit/label.h"

#include "toolkit/colors.h"

#include <QEvent>
#include <QFontMetrics>

namespace tk {

TLabel::TLabel(QWidget* Parent)
    : QLabel(Parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(clBtnFace));
    colours.setColor(QPalette::WindowText, ToQColor(clWindowText));
    setPalette(colours);
    FitCaption();
}

void TLabel::SetCaption(const QString& Value)
{
    setText(Value);
    FitCaption();
}

void TLabel::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    FitCaption();
}

void TLabel::changeEvent(QEvent* Event)
{
    QLabel::changeEvent(Event);
    if (Event->type() == QEvent::FontChange)
        FitCaption();
}

void TLabel::FitCaption()
{
    if (!FAutoSize)
        return;
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

} // namespace tk
