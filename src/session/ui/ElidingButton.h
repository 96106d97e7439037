#pragma once

#include <QPushButton>

namespace kd {

// A button that shows a text of any length (a file name, a title the user or a feed wrote): where
// its room is too narrow, the text is shortened in its middle with "…" and shown whole in the
// tool tip, instead of being cut at both ends. text() keeps the whole text.
class ElidingButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ElidingButton(QWidget *parent = nullptr);

    // The text as the button shows it in its present width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};

} // namespace kd
