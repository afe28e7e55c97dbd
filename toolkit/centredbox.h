#pragma once
// The message box that every box of ours is: it stands in the middle of the
// screen. Qt would centre a box over the active window, and by a guessed
// frame, before the box has taken its final size.

#include <QMessageBox>

namespace tk {

class TScreenCentredBox : public QMessageBox {
    Q_OBJECT

public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* Event) override;
};

} // namespace tk
