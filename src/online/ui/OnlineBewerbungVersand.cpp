// OnlineBewerbung's send run: the checks before a send, the mail built from the pages, and
// what its outcome shows on the sending page.
#include "online/ui/OnlineBewerbung.h"
#include "online/ui/OnlineAnlagenPage.h"
#include "online/ui/OnlineBewerbungText.h"
#include "online/ui/OnlineEinstellungenPage.h"
#include "online/ui/OnlineTextPage.h"
#include "online/ui/OnlineVersandPage.h"

#include "online/OnlineAttachments.h"
#include "session/AppContext.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>

namespace kd {

using namespace OnlineBewerbungText;

OnlineSendInput OnlineBewerbung::sendInput() const
{
    OnlineSendInput in;
    in.firma = boxText(u"FirmaBox");
    in.name = boxText(u"NameBox");
    in.mail = boxText(u"EmailAdresseBox");
    in.firmaMail = boxText(u"FirmaMailBox");
    in.smtpServer = m_einstellungen->server()->text();
    in.relay = m_einstellungen->hasRelay();
    in.smtp = m_einstellungen->smtpOption();
    in.attachments = m_attachments->rowCount();
    in.failures = m_OnlineVersandFehlversuche;
    in.subject = m_text->subject()->text();
    in.body = plainText(m_text->text());
    return in;
}

void OnlineBewerbung::showSeite1Direkt()
{
    m_stack->setCurrentWidget(m_pages.value(s(u"btnAdresse")));
    // The toolbar shows the page that is shown, not the send page left behind.
    toolButton(s(u"btnAdresse"))->setChecked(true);
    setVisibleControl(s(u"WechselZumSendenButton"), true);
    setVisibleControl(s(u"OnlineBewerbungWeiter"), true);
}

void OnlineBewerbung::goTo(OnlineSendProblem::Target target)
{
    using T = OnlineSendProblem::Target;
    switch (target) {
    case T::None:
        break;
    case T::Adresse:
        select(s(u"btnAdresse"));
        setVisibleControl(s(u"WechselZumSendenButton"), true);
        setVisibleControl(s(u"OnlineBewerbungWeiter"), true);
        break;
    case T::Firma:
        select(s(u"btnFirma"));
        setVisibleControl(s(u"WechselZumSendenButton2"), true);
        setVisibleControl(s(u"OnlineBewerbungWeiter"), true);
        break;
    case T::Seite1Direkt:
        showSeite1Direkt();
        break;
    case T::Text:
        select(s(u"btnText"));
        break;
    }
}

bool OnlineBewerbung::runChecks(bool test)
{
    // The mail carries the text of the current input, whether or not its page was opened.
    buildMailText();
    const OnlineSendInput in = sendInput();
    if (const std::optional<OnlineSendProblem> problem = OnlineSendChecks::ersterFehler(in, test)) {
        const Prompt::Answer answer = m_ctx.asker.ask(problem->prompt);
        if (answer == Prompt::Answer::Yes)
            goTo(problem->onYes);
        else if (answer == Prompt::Answer::Ok)
            goTo(problem->onOk);
        return false;
    }
    for (const Prompt &question : OnlineSendChecks::rueckfragen(in, test))
        if (m_ctx.asker.ask(question) != Prompt::Answer::Ok)
            return false;
    return true;
}

void OnlineBewerbung::sendenCommand()
{
    if (sendRunning())
        return;
    m_ctx.state.online.TestmailFlag = 0;
    if (!runChecks(false))
        return;
    m_versand->started(false);
    Senden_Test();
}

void OnlineBewerbung::testversandCommand()
{
    if (sendRunning())
        return;
    m_ctx.state.online.TestmailFlag = 1;
    if (!runChecks(true))
        return;
    m_versand->started(true);
    Senden_Test();
}

std::pair<MailAccount, QString> OnlineBewerbung::sendAccount() const
{
    if (sendInput().smtp == OnlineSendInput::Smtp::Ja)
        return {{MailAccount::Kind::Own, m_einstellungen->server()->text().trimmed(), m_einstellungen->user()->text().trimmed()},
                m_einstellungen->password()->text()};
    using Key = InstallationSettings::Key;
    return {{MailAccount::Kind::Relay, m_ctx.platform.settings.value(Key::RelayServer),
             m_ctx.platform.settings.value(Key::RelayBenutzer)},
            QString()};
}

void OnlineBewerbung::Senden_Test()
{
    ProgramState &st = m_ctx.state;
    const bool test = st.online.TestmailFlag == 1;
    // Without the program's mail part nothing is packed or asked for a mail that cannot go out.
    if (const QString missing = m_dispatch->unavailableText(); !missing.isEmpty()) {
        m_watchdog->stop();
        m_versand->stopped();
        message(missing, Prompt::Icon::Exclamation);
        return;
    }
    const auto [account, password] = sendAccount();

    // The row is the one of this send, whatever is opened, started or switched to before it ends.
    m_sentRow = {};
    m_sentRow.jobTitle = st.record.Beruf;
    m_sentRow.employer = st.app.online.OnlineFirma;
    m_sentRow.department = st.app.online.OnlineFirmaAbteilung;
    m_sentRow.salutationWord = st.record.Geschlecht;
    m_sentRow.contactName = st.app.online.OnlineFirmaAnrede;
    m_sentRow.postcodeAndTown = st.app.online.OnlineFirmaOrt;
    m_sentRow.street = st.app.online.OnlineFirmaStrasse;
    // A test send is recorded too, dated "nur Testmail", so that the user sees it; the lists
    // of applications leave such rows out.
    m_sentRow.testSend = test;
    m_sentRow.dataFile = ApplicationLogEntry::dataFileOf(st);
    m_sentRow.SchuelerversionFlag = st.SchuelerversionFlag;
    m_sentRow.PraktikumFlag = st.PraktikumFlag;
    m_sentRow.user = m_user;

    MailMessage mail;
    mail.senderAddress = boxText(u"EmailAdresseBox").trimmed();
    // The sender is named as a person signs: first name and surname.
    mail.senderName = QStringList{boxText(u"VornameBox").trimmed(), boxText(u"NameBox").trimmed()}.join(u' ').trimmed();
    mail.recipient = test ? mail.senderAddress : boxText(u"FirmaMailBox").trimmed();
    mail.copyRecipient = test ? QString() : mail.senderAddress;
    mail.subject = m_text->subject()->text();
    mail.body = plainText(m_text->text());
    mail.readReceipt = m_versand->readReceipt();

    // Every attachment must be there before anything goes out; a missing one stops the send.
    // What is to be packed is packed in the background first, and can be cancelled.
    m_preparing = true;
    if (m_anlagen->packedTogether() || std::any_of(m_attachments->rows().cbegin(), m_attachments->rows().cend(),
                                                   [](const OnlineAttachment &row) { return row.zip; }))
        m_versand->setStatus(s(u"Die Anlagen werden gepackt..."));
    m_attachments->prepareMailFiles(
        m_anlagen->packedTogether(),
        [this, account, mail, password](const std::optional<QStringList> &files, const QString &packError) {
            m_preparing = false;
            MailMessage withFiles = mail;
            QString error = packError;
            bool started = false;
            if (files) {
                withFiles.attachments = *files;
                const MailDispatch::Started sent = m_dispatch->send(account, withFiles, password);
                started = sent.has_value();
                if (!sent)
                    error = MailDispatch::refusalText(sent.error());
            }
            if (!started) {
                m_watchdog->stop();
                m_versand->stopped();
                // A cancel needs no message: the user asked for it.
                if (!m_sendCancelled)
                    message(error, Prompt::Icon::Exclamation);
            }
            m_sendCancelled = false;
        });
}

bool OnlineBewerbung::sendRunning() const
{
    return m_preparing || m_dispatch->isBusy();
}

bool OnlineBewerbung::cancelSend()
{
    if (m_preparing) {
        m_sendCancelled = true;
        m_attachments->cancelPacking();
        return false;
    }
    // Once the whole mail is out, the cancel only ends the wait for the server's answer: the
    // outcome then says that the mail may have arrived.
    return m_dispatch->cancel();
}

QString OnlineBewerbung::mayHaveArrivedText(bool test)
{
    return test ? s(u"Möglicherweise ist die Testmail trotzdem angekommen: Bitte sehen Sie in Ihrem Postfach nach.")
                : s(u"Möglicherweise hat der Arbeitgeber Ihre Bewerbung trotzdem erhalten. Bitte sehen Sie nach, ob die "
                    u"Kopie an Ihre eigene Mailadresse angekommen ist, bevor Sie die Bewerbung noch einmal abschicken.");
}

void OnlineBewerbung::progressed(qint64 sent, qint64 total)
{
    m_versand->setProgress(total > 0 ? int(sent * 100 / total) : 0);
    if (total > 0 && sent >= total && m_dispatch->isBusy() && !m_dataOut) {
        m_dataOut = true;
        m_versand->awaitingAnswer();
        m_versand->setStatus(s(u"Die Daten sind übertragen. Der Mailserver bestätigt den Empfang..."));
        // The server has the mail: its answer is bounded by the transport's own limits, and a
        // watchdog that ended the send now would call a mail that may have arrived a failure.
        m_watchdog->stop();
        return;
    }
    transferMoved();
}

bool OnlineBewerbung::closeRequested()
{
    if (!sendRunning())
        return true;
    // Once the whole mail is out only the server's answer is awaited; the user may stop
    // waiting for it, knowing that the mail may have arrived.
    const QString text = m_dataOut ? s(u"Die Bewerbung ist vollständig übertragen; der Mailserver hat den Empfang noch "
                                       u"nicht bestätigt.") + crlf + s(u"Soll nicht länger auf seine Antwort gewartet werden?")
                                   : s(u"Die Online-Bewerbung wird gerade verschickt.") + crlf
                                         + s(u"Soll der Versand abgebrochen werden?");
    Prompt question = windowMessage(text, Prompt::Icon::Question);
    question.buttons = Prompt::Buttons::YesNo;
    // Enter keeps the send going: ending it takes a deliberate "Ja".
    question.defaultAnswer = Prompt::Answer::No;
    if (m_ctx.asker.ask(question) != Prompt::Answer::Yes || !sendRunning())
        return !sendRunning();
    // The window goes with the cancel: what the outcome would say is said now.
    const bool test = m_sentRow.testSend;
    if (cancelSend()) {
        // Said once: the send's own end, which can come before the window is gone, says nothing
        // more of it.
        disconnect(m_dispatch, &MailDispatch::finished, this, &OnlineBewerbung::sendFinished);
        message(s(u"Der Versand wurde abgebrochen, nachdem die Nachricht vollständig übertragen war.") + crlf + crlf
                    + mayHaveArrivedText(test),
                Prompt::Icon::Exclamation);
    }
    return true;
}

void OnlineBewerbung::transferMoved()
{
    if (m_ctx.state.online.TestmailFlag == 1 && m_dispatch->isBusy())
        m_watchdog->start(60000);
}

void OnlineBewerbung::sendFinished(const MailSendOutcome &outcome, int failuresBefore)
{
    using R = MailSendOutcome::Result;
    using C = MailSendOutcome::Cause;
    m_OnlineVersandFehlversuche = m_dispatch->failures();
    m_dataOut = false;
    // The send ended, whatever its outcome: the watchdog has nothing left to guard (a repeat
    // starts it again).
    m_watchdog->stop();
    m_versand->ended();
    const bool test = m_sentRow.testSend;
    switch (outcome.result) {
    case R::Sent:
        m_versand->setStatus(s(u"Übertragung abgeschlossen"));
        m_versand->setTitle(s(u"Mailversand abgeschlossen"));
        // The row before the message: an end while the message is open keeps it.
        if (m_ctx.applicationLog)
            m_ctx.applicationLog->BewerbungsZeileAnfuegen(m_sentRow);
        m_ctx.asker.ask(Prompt{s(u"Online-Bewerbung"), s(u"*** Ihre Bewerbung wurde erfolgreich verschickt! ***")});
        m_versand->hideStatus(true);
        return;
    case R::Cancelled:
        m_versand->stopped();
        // Cancelled after the whole mail was out: no row, as nothing is confirmed, but the user
        // learns that it may have arrived.
        if (outcome.cause == C::Unconfirmed)
            message(outcome.error + crlf + crlf + mayHaveArrivedText(test), Prompt::Icon::Exclamation);
        return;
    case R::ConnectionFailed:
    case R::SendFailed:
        break;
    }
    // Every failed attempt says its own reason, the first one too, before the repeat.
    const bool repeat = m_dispatch->repeatDue(failuresBefore);
    QStringList lines;
    if (outcome.cause == C::Unconfirmed) {
        // The server may have the mail: the user looks before sending it again, never the program.
        lines << outcome.error << QString() << mayHaveArrivedText(test) << s(u"Der Versand wird nicht von selbst wiederholt.");
    } else if (outcome.result == R::ConnectionFailed) {
        lines << s(u"Fehler beim Verbinden mit dem Mailserver") << outcome.error;
        // A server refused as unsafe was reached: the mail layer's reason is the whole story,
        // a firewall hint would mislead.
        if (!repeat && !outcome.unsafeServer())
            lines << s(u"Möglicherweise sperrt Ihre Firewall den Versand.") << s(u"Bitte freigeben und nochmals durchführen.")
                  << QString() << QString(73, u'-') << s(u"Hinweis: Es können verschiedene Firewalls aktiv sein, z. B.:")
                  << s(u"- Spezielle Software wie Zonealarm") << s(u"- Windowsinterne Firewall (siehe Systemsteuerung)")
                  << s(u"- AOL-spezifische Firewall") << s(u"- u.s.w. ");
    } else {
        lines << s(u"Fehler beim Versenden der Nachricht") << outcome.error;
    }
    // The addresses are named only when the server refused one: a line that broke off, a mail
    // too large or a refused login is no matter of the addresses.
    const bool addresses = outcome.cause == C::Address;
    if (addresses)
        lines << s(u"Bitte Mail-Adressen überprüfen!");
    if (repeat)
        lines << QString() << s(u"Der Versand wird jetzt noch einmal versucht.");
    m_versand->hideStatus();
    message(lines.join(crlf), outcome.result == R::ConnectionFailed || outcome.cause == C::Unconfirmed
                                  ? Prompt::Icon::Exclamation
                                  : Prompt::Icon::None);
    if (repeat)
        runQueuedWhileAlive([this] { repeatSend(); });
    else if (addresses)
        showSeite1Direkt();
}

void OnlineBewerbung::repeatSend()
{
    // The end of the session starts nothing new: a repeat now could only be cut off.
    if (sendRunning() || m_ctx.state.start.sessionEnding)
        return;
    m_versand->started(m_sentRow.testSend);
    if (!m_dispatch->sendAgain(sendAccount().second))
        m_versand->stopped();
}

void OnlineBewerbung::watchdogExpired()
{
    m_watchdog->stop();
    message(s(u"Die Datenübetragung war nicht erfolgreich!") + crlf + crlf + s(u"Mögliche Ursachen sind:") + crlf
            + s(u"- Ihre Firewall sperrt den Versand --> Bitte Genehmigung erteilen."));
    m_dispatch->cancel();
    requestUnload();
}

} // namespace kd
