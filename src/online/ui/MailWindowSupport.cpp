#include "online/ui/MailWindowSupport.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/ui/TitleBar.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace kd {

namespace {

const QString crlf = QStringLiteral("\r\n");

} // namespace

std::optional<QString> askMailPassword(QWidget *parent, const MailAccount &account)
{
    const QString host = MailDispatch::splitServer(account.server).value_or(std::pair{account.server, 0}).first;
    const QString text = QStringLiteral("Passwort für %1 auf dem Mailserver %2:").arg(account.user, host);
    const QString title = QStringLiteral("Passwort für den Mailversand");
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(text);
    dialog.setTextEchoMode(QLineEdit::Password);
    // The desktop's title bar needs more room than the question's text: a label as wide as the
    // title keeps it whole (the dialog's layout sets its size from its contents).
    if (auto *label = dialog.findChild<QLabel *>()) {
        const int margins = dialog.style()->pixelMetric(QStyle::PM_LayoutLeftMargin)
                            + dialog.style()->pixelMetric(QStyle::PM_LayoutRightMargin);
        label->setMinimumWidth(std::max(label->minimumSizeHint().width(), titleBarWidth(title) - margins));
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

MailWindow::MailWindow(AppContext &ctx, const QString &name, const QString &caption, const QStringList &closes)
    : AppWindow(ctx, name, caption)
{
    ctx.state.language.SpracheEinstellenSub();
    MainWindow(ctx.windows).setVisible(QStringLiteral("FeedbackPicture"), false);
    ctx.windows.unload(closes);
    m_dispatch = new MailDispatch(
        ctx, [this](const MailAccount &account) { return askMailPassword(this, account); }, this);
    connect(m_dispatch, &MailDispatch::finished, this, &MailWindow::sendFinished);
}

void MailWindow::addSendControls(QBoxLayout *layout)
{
    layout->addWidget(label(QStringLiteral("Label6"), QStringLiteral("Zum erfolgreichen Versand müssen Sie folgendes beachten:")));
    layout->addWidget(label(QStringLiteral("Label5"), QStringLiteral("- Sie müssen online sein")));
    layout->addWidget(label(QStringLiteral("Label4"), QStringLiteral("- Falls Sie eine Firewall haben, bitte den Internet-Zugang gestatten")));
    QLabel *thanks = label(QStringLiteral("Label12"), QStringLiteral("Vielen Dank!"));
    thanks->hide();
    layout->addWidget(thanks);
    m_waiting = new QFrame(this);
    m_waiting->setObjectName(QStringLiteral("FeedbackWartenPicture"));
    auto *waitingLayout = new QHBoxLayout(m_waiting);
    waitingLayout->addWidget(new QLabel(QStringLiteral(" Bitte warten ..."), m_waiting));
    m_waiting->hide();
    layout->addWidget(m_waiting);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton *send = button(QStringLiteral("AbschickenButton"), QStringLiteral("Abschicken"));
    connect(send, &QPushButton::clicked, this, [this] {
        if (!m_dispatch->isBusy())
            abschicken();
    });
    buttons->addWidget(send);
    QPushButton *cancel = button(QStringLiteral("AbbrechenButton"), QStringLiteral("Abbrechen"));
    connect(cancel, &QPushButton::clicked, this, &AppWindow::requestUnload);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

void MailWindow::showProblem(const FormProblem &problem)
{
    message(problem.text);
    if (auto *widget = qobject_cast<QWidget *>(m_controls.find(problem.focus)))
        widget->setFocus();
}

void MailWindow::sendMail(const MailMessage &mail)
{
    const std::optional<MailAccount> account = MailDispatch::feedbackAccount(m_ctx);
    if (!account) {
        message(QStringLiteral("Für den Versand ist kein Mailkonto eingerichtet.") + crlf
                + QStringLiteral("Bitte tragen Sie in der Online-Bewerbung Ihren SMTP-Server ein."));
        return;
    }
    showWaiting(true);
    if (const MailDispatch::Started started = m_dispatch->send(*account, mail); !started) {
        showWaiting(false);
        message(MailDispatch::refusalText(started.error()));
    }
}

void MailWindow::showWaiting(bool waiting)
{
    m_waiting->setVisible(waiting);
    for (const char16_t *hint : {u"Label6", u"Label5", u"Label4"})
        setVisibleControl(QString::fromUtf16(hint), !waiting);
    if (waiting)
        setVisibleControl(QStringLiteral("Label12"), false);
    m_controls.set(QStringLiteral("AbschickenButton"), ControlProperty::Enabled, !waiting);
}

void MailWindow::sendFinished(const MailSendOutcome &outcome, int failuresBefore)
{
    using R = MailSendOutcome::Result;
    showWaiting(false);
    if (outcome.result == R::Cancelled)
        return;
    if (outcome.result == R::Sent) {
        setVisibleControl(QStringLiteral("Label12"), true);
        setVisibleControl(QStringLiteral("AbschickenButton"), false);
        setVisibleControl(QStringLiteral("AbbrechenButton"), false);
        sent();
        Prompt thanks;
        thanks.title = QStringLiteral("Vielen Dank!");
        thanks.text = thanksText();
        m_ctx.asker.ask(thanks);
        requestUnload();
        return;
    }
    // The first failure passes silently into one repeat, which may try the other port; a
    // failure that no repeat follows is reported, with the reason, and the window stays open.
    if (m_dispatch->repeatDue(failuresBefore)) {
        QTimer::singleShot(0, this, [this] {
            if (!m_dispatch->isBusy())
                abschicken();
        });
        return;
    }
    Prompt prompt;
    prompt.title = QStringLiteral("Fehler");
    if (outcome.result == R::ConnectionFailed)
        prompt.icon = Prompt::Icon::Exclamation;
    prompt.text = failureText() + crlf + crlf + outcome.error;
    // A mail the server took without confirming it may have arrived: no advice to send it again.
    if (outcome.cause == MailSendOutcome::Cause::Unconfirmed) {
        prompt.title = QStringLiteral("Hinweis");
        prompt.text = outcome.error;
    }
    m_ctx.asker.ask(prompt);
}

void MailWindow::contextMenuEvent(QContextMenuEvent *event)
{
    auto *main = dynamic_cast<QWidget *>(m_ctx.windows.find(QStringLiteral("Vantor")));
    if (!main)
        return;
    if (auto *menu = main->findChild<QMenu *>(QStringLiteral("Mausmenue")))
        menu->popup(event->globalPos());
}

} // namespace kd
