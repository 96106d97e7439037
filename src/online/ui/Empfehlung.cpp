/*
 * Builds and runs the window from which the user recommends the program by mail. The constructor
 * lays out the boxes for sender, recipient and message and then prefills the sender from the
 * application record. On sending, abschicken() gathers the boxes into a form and has FeedbackMails
 * turn it into a mail for sendMail(), or else shows the problem that prevented it. thanksText()
 * and failureText() supply the wording for the two outcomes.
 */
#include "online/ui/Empfehlung.h"

#include "session/AppContext.h"
#include "session/UnloadLists.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kd {

namespace {

const QString crlf = QStringLiteral("\r\n");

} // namespace

Empfehlung::Empfehlung(AppContext &ctx)
    : MailWindow(ctx, name(), QStringLiteral("Vielen Dank für die Weiterempfehlung!"), UnloadLists::empfehlungLaden())
{
    // One framed pair of entry boxes ("von:", "Empfänger: ").
    auto frame = [this](const QString &title, const QString &first, const QString &firstName, const QString &second,
                        const QString &secondName, bool optional) {
        // The edits come back in row order, so index 0 is the name and index 1 the address. The
        // object names matter beyond the layout: fillFromRecord() addresses the sender boxes as
        // "Text1" and "Text2" when it colours them.
        auto *box = new QGroupBox(title, this);
        auto *grid = new QGridLayout(box);
        const QList<std::pair<QString, QString>> rows = {{first, firstName}, {second, secondName}};
        QList<QLineEdit *> edits;
        for (int row = 0; row < rows.size(); ++row) {
            grid->addWidget(new QLabel(rows.at(row).first, box), row, 0);
            auto *edit = new QLineEdit(box);
            edit->setObjectName(rows.at(row).second);
            grid->addWidget(edit, row, 1);
            if (optional)
                grid->addWidget(new QLabel(QStringLiteral("(falls gewünscht)"), box), row, 2);
            edits << edit;
        }
        return std::pair{box, edits};
    };
    auto *layout = new QVBoxLayout(this);
    const auto [from, fromEdits] = frame(QStringLiteral("von:"), QStringLiteral("Ihr Name:"), QStringLiteral("Text1"),
                                         QStringLiteral("Ihre Mailadresse:"), QStringLiteral("Text2"), true);
    m_senderName = fromEdits.at(0);
    m_senderAddress = fromEdits.at(1);
    layout->addWidget(from);
    const auto [to, toEdits] = frame(QStringLiteral("Empfänger: "), QStringLiteral("Name:"),
                                     QStringLiteral("EmpfehlungNameBox"), QStringLiteral("Mailadresse:"),
                                     QStringLiteral("MailEmpfehlungBox"), false);
    m_recipientName = toEdits.at(0);
    m_recipientAddress = toEdits.at(1);
    layout->addWidget(to);

    layout->addWidget(label(QStringLiteral("Label14"), QStringLiteral("Ihre Nachricht (falls gwünscht):")));
    m_message = new QTextEdit(this);
    m_message->setObjectName(QStringLiteral("EmpfehlungNachrichtBox"));
    m_message->setTabChangesFocus(true);
    // Formatting of pasted text is dropped on entry, since abschicken() reads the message as plain
    // text anyway.
    m_message->setAcceptRichText(false);
    layout->addWidget(m_message, 1);
    QLabel *homepage = label(QStringLiteral("Label15"), QStringLiteral("Die Homepageadresse der Software wird automatisch mit übertragen!"));
    // Without an address of the maker's site the mail names none.
    homepage->setVisible(!ctx.platform.settings.value(InstallationSettings::Key::HerstellerWebseiteAdresse).isEmpty());
    layout->addWidget(homepage);

    addSendControls(layout);
    resize(560, 560);
    placeWhenShown(500, 400);
    // Filled once: a later activation (after a message box) must not overwrite what was typed.
    fillFromRecord();
}

void Empfehlung::fillFromRecord()
{
    // Writes into the line edits, so it may run only after the constructor has created them. Boxes
    // whose record fields are empty are left as they are.
    const Bewerbungsdaten &r = m_ctx.state.record;
    if (!r.EmailAdresse.isEmpty())
        m_senderAddress->setText(r.EmailAdresse);
    // Both parts are needed: with a Vorname but no NName the box stays empty, and the code below
    // then treats the sender as unnamed.
    if (!r.Vorname.isEmpty() && !r.NName.isEmpty())
        m_senderName->setText(r.Vorname + u' ' + r.NName);
    // Picks the box where typing starts: the recipient's name when the sender's name is known,
    // otherwise the sender's name. The test reads the box rather than the record, so it follows
    // the result of the step above.
    const bool named = !m_senderName->text().isEmpty();
    (named ? m_recipientName : m_senderName)->setFocus();
    if (!named) {
        const QVariant window = palette().color(QPalette::Base);
        m_controls.set(QStringLiteral("Text1"), ControlProperty::BackColor, window);
        m_controls.set(QStringLiteral("Text2"), ControlProperty::BackColor, window);
    }
}

void Empfehlung::abschicken()
{
    FeedbackMails::RecommendationForm f;
    f.senderName = m_senderName->text();
    f.senderAddress = m_senderAddress->text();
    f.recipientName = m_recipientName->text();
    f.recipientAddress = m_recipientAddress->text();
    // toPlainText() separates lines with a bare LF, while the form carries CR LF: "a", LF, "b"
    // becomes "a", CR, LF, "b".
    f.message = m_message->toPlainText().replace(u'\n', crlf);
    FormProblem problem;
    // Without a mail nothing is sent, and `problem` is what the user gets to see instead.
    if (const std::optional<MailMessage> mail = FeedbackMails::recommendationMail(f, m_ctx.platform.settings, &problem))
        sendMail(*mail);
    else
        showProblem(problem);
}

QString Empfehlung::thanksText() const
{
    return QStringLiteral("*** Ihre Empfehlung wurde erfolgreich verschickt ***");
}

QString Empfehlung::failureText() const
{
    return QStringLiteral("Es ist ein Fehler beim Versenden aufgetreten.") + crlf
           + QStringLiteral("- Bitte überprüfen Sie die Mailadresse.") + crlf + QStringLiteral("- Sind Sie online?");
}

} // namespace kd
