#include "toolkit/centredbox.h"

#include <QScreen>

namespace tk {

void TScreenCentredBox::showEvent(QShowEvent* Event)
{
    // The message box takes its final size here; a frame that a window
    // manager adds only later is not known yet.
    QMessageBox::showEvent(Event);
    QRect place = frameGeometry();
    place.moveCenter(screen()->availableGeometry().center());
    move(place.topLeft());
}

} // namespace tk
