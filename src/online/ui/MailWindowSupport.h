#pragma once

#include "online/FeedbackMails.h"
#include "online/MailDispatch.h"
#include "session/ui/AppWindow.h"

#include <QString>

#include <optional>

class QBoxLayout;
class QFrame;

namespace kd {

// Asks for the password of a mail account in a masked input box; nullopt when cancelled.
std::optional<QString> askMailPassword(QWidget *parent, const MailAccount &account);

// What the feedback and recommendation windows share: the hints under the form, the waiting
// panel, "Abschicken" and "Abbrechen", the send through the mail dispatch with its one silent
// repeat, the thanks and the failure report, and the main window's context menu.
class MailWindow : public AppWindow
{
    Q_OBJECT

protected:
    MailWindow(AppContext &ctx, const QString &name, const QString &caption, const QStringList &closes);

    // The hint labels, the thanks label, the waiting panel and the two buttons, at the end of
    // the window's layout.
    void addSendControls(QBoxLayout *layout);
    // Shows a check's message and moves the focus.
    void showProblem(const FormProblem &problem);
    // Sends a checked mail through the feedback account; refusals are shown at once.
    void sendMail(const MailMessage &mail);

    // "Abschicken": checks the form and calls sendMail(); also the automatic repeat.
    virtual void abschicken() = 0;
    virtual QString thanksText() const = 0;
    // Runs after a successful send, before the thanks.
    virtual void sent() {}
    // The window's failure message, without the reason the dispatch gives.
    virtual QString failureText() const = 0;

    void contextMenuEvent(QContextMenuEvent *event) override;

    MailDispatch *m_dispatch = nullptr;

private:
    void sendFinished(const MailSendOutcome &outcome, int failuresBefore);
    void showWaiting(bool waiting);

    QFrame *m_waiting = nullptr;
};

} // namespace kd
