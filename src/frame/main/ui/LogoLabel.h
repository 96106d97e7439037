#pragma once

#include <QTextDocument>
#include <QWidget>

namespace kd {

// The logo in the middle of the main window's work area: a rich text, centred in the widget as a
// QLabel with centred alignment shows it. The text is laid out once for the widget's width, where
// a QLabel lays its rich text out anew for each of its settings (text, options, margin, width).
class LogoLabel : public QWidget
{
public:
    LogoLabel(const QString &html, QWidget *parent);

    // The rich text it shows.
    const QString &html() const { return m_html; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The document with the widget's font, laid out for its width.
    QTextDocument &document();

    QString m_html;
    QTextDocument m_document;
    bool m_filled = false;
};

} // namespace kd
