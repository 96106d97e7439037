#pragma once

#include <QWidget>

class QLineEdit;
class QTextEdit;
class QVBoxLayout;

namespace kd {

// A page of the online application window with a subject line over a mail text, under its step
// and title labels; the mail text page and the preview are two of them.
class OnlineMailPage : public QWidget
{
    Q_OBJECT

public:
    // The object names and captions of the page's controls.
    struct Names
    {
        const char16_t *page, *stepLabel, *step, *titleLabel, *title, *subjectLabel, *subjectCaption, *subjectBox,
            *textBox;
    };

    OnlineMailPage(const Names &names, QWidget *parent);

    QLineEdit *subject() const { return m_subject; }
    QTextEdit *text() const { return m_text; }

protected:
    // The page's column, for what a page shows under the text.
    QVBoxLayout *column() const { return m_column; }

private:
    QVBoxLayout *m_column = nullptr;
    QLineEdit *m_subject = nullptr;
    QTextEdit *m_text = nullptr;
};

} // namespace kd
