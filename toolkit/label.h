#pragma once
// A static text on the button-face colour. With AutoSize (the default) it
// takes the size of its caption in its font; without, it keeps its bounds
// and shows the text left-aligned at the top.

#include <QLabel>

namespace tk {

class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* Parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& Value);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

protected:
    void changeEvent(QEvent* Event) override;

private:
    void FitCaption();

    bool FAutoSize = true;
};

} // namespace tk
