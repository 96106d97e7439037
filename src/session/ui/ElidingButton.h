#pragma once

#include <QPushButton>

namespace kd {

// A button that shows a text of any length (a file name, a title the user or a feed wrote): where
// its room is too narrow, the text is shortened in its middle with "…" and shown whole in the
// tool tip, instead of being cut at both ends. text() keeps the whole text. The tip follows the
// text and the size; a text set through QAbstractButton's own setText gets its tip at the next
// resize or when the pointer asks for it.
class ElidingButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ElidingButton(QWidget *parent = nullptr);

    // The text as the button shows it in its present width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // QAbstractButton's setText, and the tool tip it needs.
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};

} // namespace kd
