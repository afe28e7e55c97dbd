#include "toolkit/infobox.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace tk {

void ShowInformation(const QString& text)
{
    // A carriage return alone is no line break to Qt.
    QString lines = text;
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), lines);
    box.setObjectName(QStringLiteral("InformationBox"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // A plain label without text interaction paints through QPainter, which
    // expands tabs to stops eight 'x' widths apart; the selectable label
    // would use a text document with fixed 80-pixel stops instead.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    box.exec();
}

} // namespace tk
