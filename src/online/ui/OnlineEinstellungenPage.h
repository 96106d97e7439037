#pragma once

#include "online/OnlineSendChecks.h"

#include <QWidget>

class QLineEdit;

namespace kd {

struct AppContext;

// The online application's SMTP settings page `EinstellungenPage`: whether the user knows a
// server, the server, user and password boxes for "ja", and for the other answers the relay
// server the installation names, or the advice that the user's own server is needed.
class OnlineEinstellungenPage : public QWidget
{
    Q_OBJECT

public:
    OnlineEinstellungenPage(AppContext &ctx, QWidget *parent);

    // Checks the answer and shows its frame: "ja" fills empty boxes with the kept server and
    // user, the other answers clear the boxes.
    void setSmtpOption(OnlineSendInput::Smtp option);
    // The answer checked, `None` when there is none.
    OnlineSendInput::Smtp smtpOption() const;
    // The installation names a relay server for the answers "nein" and "weiß nicht".
    bool hasRelay() const;

    QLineEdit *server() const { return m_server; }
    QLineEdit *user() const { return m_user; }
    QLineEdit *password() const { return m_password; }

private:
    AppContext &m_ctx;
    QLineEdit *m_server = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
};

} // namespace kd
