#include "toolkit/button.h"

#include "toolkit/application.h"

namespace tk {

TButton::TButton(QWidget* Parent)
    : QPushButton(Parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Outside a dialog Qt ignores Enter on a focused button; we want it to click.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            Guarded([this] { OnClick(this); });
    });
}

} // namespace tk
