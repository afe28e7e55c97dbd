// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/centredbox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace tk {

namespace {

QWidget* OwnerWindow()
{
    QWidget* active = QApplication::activeWindow();
    return active ? active->window() : nullptr;
}

class TScreenCentredBox : public QMessageBox {
    Q_OBJECT

public:
    TScreenCentredBox(QMessageBox::Icon Kind, const QString& Title, const QString& Text)
        : QMessageBox(Kind, Title, Text, QMessageBox::NoButton, OwnerWindow(),
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    {
    }

protected:
    void showEvent(QShowEvent* Event) override
    {
        // The message box takes its final size here; a frame that a window
        // manager adds only later is not known yet.
        QMessageBox::showEvent(Event);
        QRect place = frameGeometry();
        place.moveCenter(screen()->availableGeometry().center());
        move(place.topLeft());
    }
};

// The box is made wide enough for its whole caption in its title bar, up
// to the screen's width, and the caption elided where even the screen is too
// narrow.
//
// Where Qt draws the title bar itself (Wayland without the compositor's
// decorations), it centres the caption over the whole bar and clips it
// between the window icon and the three buttons, so that a caption wider
// than that gap loses both its ends. Its caption is 14 pixels high, in the
// program's font.
constexpr int QtTitleBarPixelSize = 14;
// 3 + 5 + 22 + 5 pixels at the left (frame, icon), 3 * 22 + 2 * 5 + 8 + 5 at
// the right (buttons), the caption centred: twice the larger side.
constexpr int QtTitleBarReserve = 2 * 89;
// Where a window manager draws it, the caption is in its theme's font,
// commonly a bold sans-serif of 8 to 11 points (openbox, xfwm4, KWin,
// mutter), which it ellipsizes or clips where the bar is too short: room is
// kept for 11 points at 96 dots per inch, and for the icon and three buttons
// on either side, since some centre the caption.
constexpr int WmTitleBarPixelSize = 15;
constexpr int WmTitleBarReserve = QtTitleBarReserve;

enum class TTitleBar { None, Qt, WindowManager };

TTitleBar TitleBarOf()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return TTitleBar::Qt;
    // Nothing is drawn around a window there.
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return TTitleBar::None;
    return TTitleBar::WindowManager;
}

void FitCaptionToTitleBar(QMessageBox& Box, TTitleBar Bar)
{
    QFont font = Box.font();
    int reserve = QtTitleBarReserve;
    if (Bar == TTitleBar::Qt) {
        font.setPixelSize(QtTitleBarPixelSize);
    } else {
        font = QFont(QStringLiteral("Sans Serif"));
        font.setBold(true);
        font.setPixelSize(WmTitleBarPixelSize);
        reserve = WmTitleBarReserve;
    }
    const QFontMetrics metrics(font);
    const QScreen* screen = Box.screen();
    const int widest = std::max((screen ? screen->availableGeometry().width() : 1024) - reserve, 0);
    const int needed = metrics.horizontalAdvance(Box.windowTitle());
    if (needed > widest)
        Box.setWindowTitle(metrics.elidedText(Box.windowTitle(), Qt::ElideRight, widest));
    // QMessageBox sizes itself from its layout: a strut as wide as the
    // caption needs widens it.
    if (auto* grid = qobject_cast<QGridLayout*>(Box.layout()))
        grid->addItem(new QSpacerItem(std::min(needed, widest) + reserve, 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

// A text line wider than the screen is elided in its middle, so that the
// box keeps both its ends on the screen: the start of what was typed and
// what is wrong with it. The box's margins and icon take the reserve.
constexpr int TextReserve = 2 * 89;

QString FitTextToScreen(const QMessageBox& Box, const QString& Text)
{
    const QScreen* screen = Box.screen();
    const int widest = std::max((screen ? screen->availableGeometry().width() : 1024) - TextReserve, 0);
    const QFontMetrics metrics(Box.font());
    QStringList lines = Text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (metrics.horizontalAdvance(line) > widest)
            line = metrics.elidedText(line, Qt::ElideMiddle, widest);
    return lines.join(QLatin1Char('\n'));
}

// A lone button stands where the platform puts an OK. Several share one
// role: every platform's button layout keeps such buttons in the order they
// were added.
QList<QPushButton*> AddButtons(QMessageBox& Box, const QStringList& Captions)
{
    const auto role = Captions.size() == 1 ? QMessageBox::AcceptRole : QMessageBox::ActionRole;
    QList<QPushButton*> buttons;
    for (const QString& caption : Captions)
        buttons << Box.addButton(caption, role);
    if (!buttons.isEmpty()) {
        Box.setDefaultButton(buttons.first());
        Box.setEscapeButton(buttons.last());
    }
    return buttons;
}

} // namespace

int ShowCentredBox(const TBoxContent& Content)
{
    TScreenCentredBox box(Content.Icon, Content.Caption, Content.Text);
    box.setObjectName(Content.Name);
    box.setTextFormat(Qt::PlainText);
    box.setText(FitTextToScreen(box, Content.Text));
    const QList<QPushButton*> buttons = AddButtons(box, Content.Buttons);
    if (Content.Arrange)
        Content.Arrange(box);
    if (const TTitleBar bar = TitleBarOf(); bar != TTitleBar::None)
        FitCaptionToTitleBar(box, bar);
    box.exec();
    const qsizetype clicked = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return int(clicked >= 0 ? clicked : buttons.size() - 1);
}

} // namespace tk

#include "centredbox.moc"
