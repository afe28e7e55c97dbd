// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/infobox.h"

#include "toolkit/centredbox.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QTextOption>

#include <cmath>

namespace tk {

namespace {

// The widths of each line's tab-separated cells.
using TCellWidths = QList<QList<qreal>>;

TCellWidths CellWidths(const QString& Text, const QFont& Font)
{
    const QFontMetricsF metrics(Font);
    TCellWidths lines;
    for (const QString& line : Text.split(QLatin1Char('\n'))) {
        QList<qreal> cells;
        for (const QString& cell : line.split(QLatin1Char('\t')))
            cells << metrics.horizontalAdvance(cell);
        lines << cells;
    }
    return lines;
}

// How many different places the lines' texts begin at with tab stops Stop
// apart: a tab goes on to the first stop past the text before it.
int ColumnCount(const TCellWidths& Lines, int Stop)
{
    QSet<int> starts;
    for (const QList<qreal>& cells : Lines) {
        qreal x = 0;
        for (int i = 0; i < cells.size(); ++i) {
            if (i > 0)
                x = (std::floor(x / Stop) + 1) * Stop;
            if (cells[i] > 0)
                starts.insert(qRound(x));
            x += cells[i];
        }
    }
    return int(starts.size());
}

// The distance of the tab stops for a text of '\n'-separated lines.
int ColumnTabStop(const QString& Text, const QFont& Font)
{
    const TCellWidths lines = CellWidths(Text, Font);
    // Eight 'x' widths, the platform's spacing, suits the font the texts
    // were written in. In another face a caption that falls just short of a
    // stop ends a column early, so the stops go, as near to that as they
    // can, where the lines form the fewest columns.
    const int usual = qRound(8 * QFontMetricsF(Font).horizontalAdvance(QLatin1Char('x')));
    int best = usual;
    int fewest = ColumnCount(lines, usual);
    for (int distance = 1; distance <= usual / 2; ++distance)
        for (int stop : {usual - distance, usual + distance}) {
            const int count = ColumnCount(lines, stop);
            if (count < fewest) {
                fewest = count;
                best = stop;
            }
        }
    return best;
}

// The box's text with its tabs at the stops ColumnTabStop gives, one row a
// line: the box's own label would space the stops eight 'x' widths apart,
// and wrap the lines on a narrow screen.
class TColumnsLabel : public QLabel {
public:
    explicit TColumnsLabel(const QLabel& Replaced)
        : QLabel(Replaced.text(), Replaced.parentWidget())
    {
        setObjectName(QStringLiteral("InformationText"));
        setTextFormat(Qt::PlainText);
        setAlignment(Replaced.alignment());
        setContentsMargins(Replaced.contentsMargins());
    }

    QSize sizeHint() const override
    {
        return fontMetrics().size(Qt::TextExpandTabs, text(), TabStop()).grownBy(contentsMargins());
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        QTextOption layout(alignment());
        layout.setWrapMode(QTextOption::NoWrap);
        layout.setTabStopDistance(TabStop());
        painter.drawText(QRectF(contentsRect()), text(), layout);
    }

private:
    int TabStop() const { return ColumnTabStop(text(), font()); }
};

// The box's own label makes way for the one above. It stays, hidden, as the
// keeper of the box's text.
void ShowInColumns(QMessageBox& Box)
{
    auto* own = Box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(Box.layout());
    if (!own || !grid)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(own), &row, &column, &rows, &columns);
    grid->addWidget(new TColumnsLabel(*own), row, column, rows, columns);
    own->hide();
}

} // namespace

void ShowInformation(const QString& Text)
{
    // A carriage return alone is no line break to Qt.
    QString lines = Text;
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    ShowCentredBox({.Name = QStringLiteral("InformationBox"),
                    .Icon = QMessageBox::Information,
                    .Caption = QStringLiteral("Information"),
                    .Text = lines,
                    .Buttons = {QStringLiteral("OK")},
                    .Arrange = ShowInColumns});
}

} // namespace tk
