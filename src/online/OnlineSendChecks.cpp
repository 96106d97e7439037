/*
 * Decides whether an online application may be mailed and what the user is asked before it goes.
 * ersterFehler() runs its checks in a fixed order and returns the first failure as a ready message
 * with the place to go next, so the user meets one problem at a time. rueckfragen() supplies the
 * confirmations for a send that passed. Both take what they need from an OnlineSendInput and keep
 * no state; `test` switches between a trial mail to the applicant and the real send to the
 * employer.
 */
#include "online/OnlineSendChecks.h"

namespace kd::OnlineSendChecks {

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString cr = QStringLiteral("\r");

// Joins the finding and the offer to open the form into one Yes/No message. Only onYes receives a
// target; onOk keeps None.
OnlineSendProblem frage(const QString &text, OnlineSendProblem::Target onYes)
{
    OnlineSendProblem p;
    p.prompt.title = QStringLiteral("Hinweis");
    p.prompt.text = text + crlf + QStringLiteral("Wollen Sie in das Eingabeformular wechseln?");
    p.prompt.buttons = Prompt::Buttons::YesNo;
    p.onYes = onYes;
    return p;
}

// Leaves both targets at None, so unlike frage() this message leads to no form.
OnlineSendProblem smtpFehlt(bool relay)
{
    OnlineSendProblem p;
    p.prompt.title = QStringLiteral("Hinweis: Sie haben keinen SMTP-Server angegeben!");
    p.prompt.icon = Prompt::Icon::Exclamation;
    p.prompt.text = QStringLiteral("Zum erfolgreichen Versand muß ein SMTP-Server angegeben werden!") + crlf + crlf;
    // Without a relay the option 'nein' has no server to fall back on.
    if (relay)
        p.prompt.text += QStringLiteral("Bitte wählen:") + crlf
                         + QStringLiteral("- den SMTP-Server-Namen angeben, wenn Sie ihn kennen oder") + cr
                         + QStringLiteral("- die Option 'nein' wählen, dann wird dieser automatisch festgelegt.");
    else
        p.prompt.text += ohneRelayText();
    return p;
}

// A mail without subject or text would reach the employer as an empty mail with attachments.
std::optional<OnlineSendProblem> textFehlt(const OnlineSendInput &in)
{
    // Blank counts as missing: a subject of three spaces trims to an empty string and is refused.
    // With subject and text both empty, only the subject is reported.
    if (in.subject.trimmed().isEmpty())
        return frage(QStringLiteral("Der Betreff der Mail fehlt."), OnlineSendProblem::Target::Text);
    if (in.body.trimmed().isEmpty())
        return frage(QStringLiteral("Der Text der Mail fehlt."), OnlineSendProblem::Target::Text);
    return std::nullopt;
}

bool smtpFehlerhaft(const OnlineSendInput &in)
{
    using S = OnlineSendInput::Smtp;
    // Three cases block the send: no option chosen, 'ja' without a server name, and 'nein' or
    // 'weiß nicht' without a relay. Nein with a relay passes even when smtpServer is empty; Ja
    // with an empty smtpServer fails whatever `relay` says.
    return in.smtp == S::None || (in.smtp == S::Ja && in.smtpServer.isEmpty()) || (in.smtp != S::Ja && !in.relay);
}

} // namespace

QString ohneRelayText()
{
    return QStringLiteral("Für den Versand ist Ihr eigener SMTP-Server nötig: Bitte die Option 'ja' wählen und die "
                          "Daten Ihres SMTP-Zugangs eingeben (wie bei Ihrem Mailprogramm).");
}

QString BeispielMailadresse()
{
    return QStringLiteral("ihr.name@beispiel.de");
}

bool adresseGueltig(const QString &address)
{
    const QString s = address.left(201);
    const qsizetype at = s.indexOf(u'@');
    return at >= 0 && s.indexOf(u'.', at + 1) > at;
}

std::optional<OnlineSendProblem> ersterFehler(const OnlineSendInput &in, bool test)
{
    using T = OnlineSendProblem::Target;
    // The trial mail goes to the applicant, so firma and firmaMail are not looked at in this
    // branch.
    if (test) {
        if (in.name.isEmpty())
            return frage(QStringLiteral("Der Absender fehlt."), T::Adresse);
        if (in.mail.isEmpty())
            return frage(QStringLiteral("Es fehlt Ihre Mail-Adresse."), T::Adresse);
        // The placeholder needs a comparison of its own because adresseGueltig() accepts its form.
        if (in.mail == BeispielMailadresse())
            return frage(QStringLiteral("Bitte geben Sie Ihre eigene Mail-Adresse ein!"), T::Seite1Direkt);
        if (!adresseGueltig(in.mail)) {
            OnlineSendProblem p;
            p.prompt.title = QStringLiteral("Hinweis");
            p.prompt.text = QStringLiteral("Ihre Email-Adresse ist nicht gültig: Bitte überprüfen!");
            p.prompt.buttons = Prompt::Buttons::YesNo;
            p.onYes = T::Seite1Direkt;
            return p;
        }
        if (smtpFehlerhaft(in))
            return smtpFehlt(in.relay);
        return textFehlt(in);
    }
    if (in.firma.isEmpty())
        return frage(QStringLiteral("Der Firmenname fehlt."), T::Firma);
    if (in.name.isEmpty())
        return frage(QStringLiteral("Der Absender fehlt."), T::Adresse);
    if (in.mail.isEmpty())
        return frage(QStringLiteral("Ihre Mailadresse fehlt."), T::Adresse);
    if (in.firmaMail.isEmpty())
        return frage(QStringLiteral("Die Mailadresse des Empfängers fehlt."), T::Firma);
    if (in.mail == BeispielMailadresse())
        return frage(QStringLiteral("Bitte geben Sie eine gültige Mail-Adresse ein!"), T::Adresse);
    if (!adresseGueltig(in.mail) || !adresseGueltig(in.firmaMail)) {
        OnlineSendProblem p;
        p.prompt.title = QStringLiteral("Hinweis");
        p.prompt.icon = Prompt::Icon::Exclamation;
        p.prompt.text = QStringLiteral("Die angegebene Email-Adresse ist nicht gültig: Bitte überprüfen!");
        // This message asks no Yes/No question, so its target goes into onOk.
        p.onOk = T::Seite1Direkt;
        return p;
    }
    if (smtpFehlerhaft(in))
        return smtpFehlt(in.relay);
    return textFehlt(in);
}

QList<Prompt> rueckfragen(const OnlineSendInput &in, bool test)
{
    QList<Prompt> questions;
    // A trial send with failures on record skips the questions altogether; the real send asks for
    // confirmation regardless of that count.
    if (test && in.failures != 0)
        return questions;
    // Without an attachment the list holds two prompts, this warning first; otherwise just the
    // confirmation.
    if (in.attachments == 0) {
        Prompt p;
        p.title = QStringLiteral("Hinweis");
        p.buttons = Prompt::Buttons::OkCancel;
        p.text = QStringLiteral("Sie haben keinen Anhang gewählt.") + cr
                 + QStringLiteral("Wenn Sie Dateien anhängen wollen, wählen Sie bitte 'Abbrechen'.") + cr
                 + QStringLiteral("Wenn Sie OK wählen, wird Ihre Bewerbung ohne Anhang geschickt.");
        questions << p;
    }
    Prompt confirm;
    confirm.title = QStringLiteral("Online-Bewerbung");
    confirm.buttons = Prompt::Buttons::OkCancel;
    confirm.text = (test ? QStringLiteral("Bei OK werden Ihre Bewerbungsunterlagen zur Kontrolle an sie selbst geschickt.")
                         : QStringLiteral("Bei OK werden Ihre Bewerbungsunterlagen an den Arbeitgeber geschickt."))
                   + cr + QStringLiteral("Zur erfolgreichen Übermittlung müssen Sie online sein!");
    questions << confirm;
    return questions;
}

} // namespace kd::OnlineSendChecks
