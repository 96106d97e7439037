#pragma once

#include <QLabel>

namespace kd {

// A one-line label for a text of any length from outside (a feed's job title, company, place):
// where its room is too narrow, the text ends in "…" and shows whole in the tool tip, instead
// of being cut off. text() keeps the whole text; it is shown as plain text. The tip follows the
// text and the size; a text set through QLabel's own setText gets its tip at the next resize or
// when the pointer asks for it.
class ElidingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidingLabel(QWidget *parent = nullptr);

    // The text as the label shows it in its present width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

    // QLabel's setText, and the tool tip it needs.
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};

} // namespace kd
