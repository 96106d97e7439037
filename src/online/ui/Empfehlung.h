#pragma once

#include "online/ui/MailWindowSupport.h"

class QLineEdit;
class QTextEdit;

namespace kd {

// The recommendation window `Empfehlung` ("Vielen Dank für die Weiterempfehlung!"): recommends
// the program to a friend by mail, from the user's own address.
class Empfehlung : public MailWindow
{
    Q_OBJECT

public:
    explicit Empfehlung(AppContext &ctx);

    static QString name() { return QStringLiteral("Empfehlung"); }

protected:
    void abschicken() override;
    QString thanksText() const override;
    QString failureText() const override;

private:
    void fillFromRecord();

    QLineEdit *m_senderName = nullptr;
    QLineEdit *m_senderAddress = nullptr;
    QLineEdit *m_recipientName = nullptr;
    QLineEdit *m_recipientAddress = nullptr;
    QTextEdit *m_message = nullptr;
};

} // namespace kd
