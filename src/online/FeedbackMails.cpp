/*
 * Turns the feedback and recommendation forms into ready mails, or into the message that tells the
 * user what to correct; nothing is sent here. check() tests a feedback form rule by rule and
 * reports the first that fails. feedbackMail() and recommendationMail() take addresses from the
 * installation settings and the typed text, and give nullopt with the reason in *problem when one
 * cannot be used. feedbackMail() does not run check() itself, so the caller has to do so first if
 * the form rules are to hold.
 */
#include "online/FeedbackMails.h"

#include "platform/InstallationSettings.h"

#include <QStringList>

namespace kd::FeedbackMails {

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString askSuffix = QStringLiteral("Bitte eingeben ... vielen Dank!");

// Blanks and line breaks alone count as nothing entered.
bool empty(const QString &text)
{
    return text.trimmed().isEmpty();
}

// The user's own address as the sender, or the message that asks for it.
std::optional<QString> ownAddress(const QString &typed, const QString &box, FormProblem *problem)
{
    // The trimmed form is both tested and returned, so a stray blank around a pasted address
    // neither fails the test nor reaches the mail.
    const QString address = typed.trimmed();
    if (MailComposer::isUsableAddress(address))
        return address;
    // A caller may pass null when it needs no reason; the result is nullopt either way.
    if (problem) {
        problem->focus = box;
        problem->text = address.isEmpty()
            ? QStringLiteral("Bitte geben Sie Ihre Mail-Adresse ein:") + crlf
                  + QStringLiteral("Die Nachricht wird mit Ihrer Adresse als Absender verschickt.")
            : QStringLiteral("Die Mail-Adresse \"%1\" ist ungültig.").arg(address) + crlf
                  + QStringLiteral("Bitte überprüfen!");
    }
    return std::nullopt;
}

// Lets a builder report and leave in one return statement. The whole FormProblem is replaced, so
// nothing from an earlier check stays in it.
std::optional<MailMessage> refuse(FormProblem *problem, const QString &text, const QString &focus = {})
{
    if (problem)
        *problem = {text, focus, false};
    return std::nullopt;
}

} // namespace

const QStringList &ratings()
{
    // The positions carry meaning: check() asks for a reason from index 3 ("ausreichend") on, so a
    // caption added or moved here shifts that limit.
    static const QStringList list = {QStringLiteral("sehr gut"),    QStringLiteral("gut"),
                                     QStringLiteral("befriedigend"), QStringLiteral("ausreichend"),
                                     QStringLiteral("mangelhaft"),   QStringLiteral("ungenügend")};
    return list;
}

QString rejectedWord(const QString &text)
{
    // Entries must be lower case, as they are compared with lowered text. Lowering does not turn
    // "ß" into "ss", hence both spellings.
    static const QStringList words = {
        QStringLiteral("scheisse"), QStringLiteral("scheiße"), QStringLiteral("mist"),
        QStringLiteral("arschloch"), QStringLiteral("fotze"), QStringLiteral("scheiss"),
        QStringLiteral("scheiß"), QStringLiteral("schwul"), QStringLiteral("hure"),
        QStringLiteral("fick"), QStringLiteral("fuck"), QStringLiteral("quatsch"),
    };
    // "Quatsch!" becomes "quatsch!" and gives "quatsch": the result is the list's spelling, not
    // the user's. With several hits the earlier list entry wins, wherever it stands in the text.
    const QString lower = text.toLower();
    for (const QString &word : words) {
        if (lower.contains(word))
            return word;
    }
    return {};
}

std::optional<FormProblem> check(const FeedbackForm &f)
{
    using C = FeedbackForm::Category;
    const bool problem = f.category == C::Problem;
    const bool question = f.category == C::Question;
    const QString phoneBox = QStringLiteral("TelefonFeedbackBox");
    const QString mailBox = QStringLiteral("MailFeedbackBox");
    const QString messageBox = QStringLiteral("Text1");
    // Must come before the two single checks: with both boxes blank, the next one would already
    // match and ask for the mail address alone.
    if (problem && empty(f.phone) && empty(f.mail))
        return FormProblem{QStringLiteral("Zur Bearbeitung Ihres Problems benötigen wir die Mailadresse") + crlf
                               + QStringLiteral("und für eventuelle Rückfragen die Telefonnummer.") + crlf + askSuffix,
                           phoneBox};
    if (problem && empty(f.mail))
        return FormProblem{QStringLiteral("Zur Bearbeitung Ihres Problems wird Ihre Mailadresse benötigt.") + crlf
                               + askSuffix,
                           mailBox};
    if (problem && empty(f.phone))
        return FormProblem{QStringLiteral("Zur Bearbeitung Ihres Problems kann die Angabe Ihrer Telefonnummer "
                                          "sinnvoll sein.")
                               + crlf + askSuffix,
                           phoneBox};
    if (question && empty(f.mail))
        return FormProblem{QStringLiteral("Zur Beantwortung Ihrer Frage wird Ihre Mailadresse benötigt.") + crlf
                               + askSuffix,
                           mailBox};
    if (problem && empty(f.message))
        return FormProblem{QStringLiteral("Bitte beschreiben Sie Ihr Problem im Textfeld!"), messageBox};
    if (question && empty(f.message))
        return FormProblem{QStringLiteral("Bitte Ihre Frage in das Textfeld eingeben!"), messageBox};
    // Reached for every category, so a problem or a question needs a rating too. There is no
    // control to focus.
    if (f.rating.isEmpty())
        return FormProblem{QStringLiteral("Bitte beurteilen Sie das Programm!"), {}};
    // "ausreichend" (index 3) with the message "ok" is stopped, with "nix" it passes;
    // "befriedigend" (index 2) needs no message. The final true has the window select the rating
    // category as well.
    if (ratings().indexOf(f.rating) >= 3 && f.message.size() <= 2)
        return FormProblem{QStringLiteral("Bitte teilen Sie uns mit, was Ihnen am Programm nicht gefällt ... vielen Dank!"),
                           messageBox, true};
    // Applies to every category. The word found only decides the refusal; the text shown does not
    // name it.
    if (!f.message.isEmpty() && !rejectedWord(f.message).isEmpty())
        return FormProblem{QStringLiteral("Gerne möchten wir Ihre Kritik verstehen.") + crlf
                               + QStringLiteral("Kraftausdrücke helfen uns hier jedoch leider nicht weiter!") + crlf
                               + QStringLiteral("Bitte geben Sie uns doch konkrete und sachliche Hinweise.") + crlf
                               + crlf + QStringLiteral("Vielen Dank!"),
                           {}};
    return std::nullopt;
}

std::optional<MailMessage> feedbackMail(const FeedbackForm &f, const InstallationSettings &settings,
                                        FormProblem *problem)
{
    using Key = InstallationSettings::Key;
    using C = FeedbackForm::Category;
    // The defaults serve a rating and also a form without a category; the branches below replace
    // both values together, so recipient and subject always match.
    Key recipientKey = Key::HerstellerInfoAdresse;
    QString subject = QStringLiteral("Beurteilung des KARVOLINDEXAMORAS");
    if (f.category == C::Problem) {
        recipientKey = Key::HerstellerHilfeAdresse;
        subject = QStringLiteral("Hilfeanfrage zum KARVOLINDEXAMORA");
    } else if (f.category == C::Question) {
        recipientKey = Key::HerstellerMailAdresse;
        subject = QStringLiteral("Fragen zum KARVOLINDEXAMORA");
    }
    const QString recipient = settings.mailAddress(recipientKey);
    // Tested before the sender, since nothing the user types can supply this address; no control
    // gets the focus for the same reason.
    if (recipient.isEmpty())
        return refuse(problem, QStringLiteral("Für diese Installation ist keine Adresse für Rückmeldungen eingerichtet."));
    // Needed for every category: a rating without a mail address passes check() and is stopped
    // here. ownAddress() has already filled *problem by then.
    const std::optional<QString> sender = ownAddress(f.mail, QStringLiteral("MailFeedbackBox"), problem);
    if (!sender)
        return std::nullopt;

    // The body shows the mail address as typed, while the sender field takes the trimmed one. The
    // empty list entry becomes the blank line between the message and the details.
    MailMessage mail;
    mail.senderName = QStringLiteral("Feedback");
    mail.senderAddress = *sender;
    mail.recipient = recipient;
    mail.subject = subject;
    // Only what the form shows: no record data, system name or disk number added unseen.
    mail.body = QStringList{f.message,
                            QString(),
                            QStringLiteral("*Mailadresse: ") + f.mail,
                            QStringLiteral("*Adresse: ") + f.firstName + u' ' + f.surname + QStringLiteral(", ") + f.phone,
                            QStringLiteral("Beurteilung: ") + f.rating}
                    .join(crlf);
    return mail;
}

std::optional<MailMessage> recommendationMail(const RecommendationForm &f, const InstallationSettings &settings,
                                              FormProblem *problem)
{
    // The sender's address is optional: without it the recommendation goes out from the maker's
    // info address (one that is typed must be usable).
    const QString infoAddress = settings.mailAddress(InstallationSettings::Key::HerstellerInfoAdresse);
    // Three cases: a blank box with an info address set uses that address; a blank box without one
    // makes ownAddress() ask for it; a typed address must pass ownAddress(), and an unusable one
    // is refused rather than replaced by the info address.
    const std::optional<QString> sender = empty(f.senderAddress) && !infoAddress.isEmpty()
                                              ? std::optional<QString>(infoAddress)
                                              : ownAddress(f.senderAddress, QStringLiteral("Text2"), problem);
    if (!sender)
        return std::nullopt;
    const QString recipient = f.recipientAddress.trimmed();
    // Runs after the sender's check, so with both addresses wrong the user hears about the sender
    // first.
    if (!MailComposer::isUsableAddress(recipient))
        return refuse(problem, QStringLiteral("Bitte die Mailadresse des Empfängers überprüfen!"),
                      QStringLiteral("MailEmpfehlungBox"));

    MailMessage mail;
    mail.senderName = f.senderName.trimmed();
    mail.senderAddress = *sender;
    mail.recipient = recipient;
    mail.subject = QStringLiteral("Programmempfehlung");
    QString body = QStringLiteral("Dies ist eine Nachricht von ") + mail.senderName + QStringLiteral(" an ")
                   + f.recipientName.trimmed() + crlf + crlf
                   + QStringLiteral(".Er empfiehlt Ihnen die professionelle Bewerbungssoftware KARVOLINDEXAMORA.");
    // The homepage is optional: without it the sentence is left out and the mail still goes ahead.
    const QString homepage = settings.value(InstallationSettings::Key::HerstellerWebseiteAdresse);
    if (!homepage.isEmpty())
        body += QStringLiteral(" Nähere Infos erhalten Sie auf der Homepage: ") + homepage;
    // The personal text is added as typed, set off by a blank line; without one its heading is
    // dropped too.
    if (!f.message.isEmpty())
        body += crlf + crlf + QStringLiteral("Hier seine persönliche Nachricht an Sie:") + crlf + f.message;
    mail.body = body;
    return mail;
}

} // namespace kd::FeedbackMails
