#pragma once

#include "online/ui/MailWindowSupport.h"

class QButtonGroup;
class QLineEdit;
class QTextEdit;

namespace kd {

// The feedback window `Feedback` ("Vielen Dank für Ihre Meinung"): a help request, a rating or a
// question to the maker, checked and then sent through the mail dispatch.
class Feedback : public MailWindow
{
    Q_OBJECT

public:
    explicit Feedback(AppContext &ctx);

    static QString name() { return QStringLiteral("Feedback"); }

    // The form as the checks and the mail see it.
    FeedbackForm form() const;

protected:
    void abschicken() override;
    QString thanksText() const override;
    void sent() override;
    QString failureText() const override;

private:
    void chooseCategory(FeedbackForm::Category category);

    QButtonGroup *m_categories = nullptr;
    QButtonGroup *m_ratings = nullptr;
    QTextEdit *m_message = nullptr;
    QLineEdit *m_mail = nullptr;
    QLineEdit *m_firstName = nullptr;
    QLineEdit *m_surname = nullptr;
    QLineEdit *m_phone = nullptr;
};

} // namespace kd
