#pragma once
// A push button: takes the focus by Tab and by click; Space or Enter on the
// focused button clicks it. The click runs OnClick with the button as sender.

#include <QPushButton>
#include <functional>

namespace tk {

class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* Parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& Value) { setText(Value); }

    std::function<void(QObject*)> OnClick;
};

} // namespace tk
