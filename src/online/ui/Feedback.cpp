/*
 * Builds the feedback window and turns its entries into a mail to the maker. Choosing a category
 * recolours the boxes to show what is required and moves the focus; choosing a poor rating asks
 * for a reason. abschicken() takes a snapshot through form(), has FeedbackMails check it and only
 * then build the mail, which goes to sendMail(). After success sent() sets a flag in the session
 * state, and abschicken() tests that flag first, so the same feedback is not mailed twice.
 */
#include "online/ui/Feedback.h"

#include "session/AppContext.h"
#include "session/UnloadLists.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kd {

namespace {

const QString crlf = QStringLiteral("\r\n");

// Object names by rating index. The constructor reads this array at the positions of
// FeedbackMails::ratings(), so both must keep the same order, and this one needs at least as many
// entries or the loop reads past its end.
const char16_t *const ratingNames[] = {u"OptionSehrGut", u"OptionGut", u"OptionBefriedigend",
                                       u"OptionAusreichend", u"OptionMangelhaft", u"OptionUngenuegend"};

} // namespace

Feedback::Feedback(AppContext &ctx)
    : MailWindow(ctx, name(), QStringLiteral("Vielen Dank für Ihre Meinung"), UnloadLists::feedbackLaden())
{
    auto *layout = new QVBoxLayout(this);
    auto *categoryBox = new QGroupBox(this);
    auto *categoryLayout = new QVBoxLayout(categoryBox);
    m_categories = new QButtonGroup(this);
    const QList<std::pair<QString, QString>> categories = {
        {QStringLiteral("Option1"), QStringLiteral("Ich habe ein Problem und benötige Hilfe")},
        {QStringLiteral("Option2"), QStringLiteral("Meine Beurteilung der Software")},
        {QStringLiteral("Option3"), QStringLiteral("Ich habe eine allgemeine Frage:")},
    };
    for (int i = 0; i < categories.size(); ++i) {
        QRadioButton *o = option(categories.at(i).first, categories.at(i).second);
        categoryLayout->addWidget(o);
        // Ids run from 1 to 3 and are cast straight to FeedbackForm::Category, here and in form().
        // The order of the list above must therefore match the values of the enumerators;
        // inserting or moving an entry changes what the buttons mean.
        m_categories->addButton(o, i + 1);
        const auto category = FeedbackForm::Category(i + 1);
        // A change of choice also emits toggled(false) from the button being left, which must not
        // count as a choice. The category is captured by value because the lambda outlives the
        // loop.
        connect(o, &QRadioButton::toggled, this, [this, category](bool on) {
            if (on)
                chooseCategory(category);
        });
    }
    layout->addWidget(categoryBox);

    auto *ratingRow = new QHBoxLayout;
    ratingRow->addWidget(label(QStringLiteral("Label9"), QStringLiteral("Meine Beurteilung:")));
    m_ratings = new QButtonGroup(this);
    for (int i = 0; i < FeedbackMails::ratings().size(); ++i) {
        QRadioButton *o = option(QString::fromUtf16(ratingNames[i]), FeedbackMails::ratings().at(i));
        ratingRow->addWidget(o);
        // Rating ids start at 0 and equal the position in ratings(), so form() can look up the
        // chosen text directly.
        m_ratings->addButton(o, i);
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            // Only the newly chosen button decides about the hint. If the button being left did so
            // too, the result would depend on the order of the two signals.
            if (!on)
                return;
            // The first three ratings (0 to 2) hide the hint and the later ones show it: going
            // from index 4 to index 1 takes it away again.
            setVisibleControl(QStringLiteral("Label10"), i >= 3);
            if (i >= 3)
                m_message->setFocus();
        });
    }
    ratingRow->addStretch();
    layout->addLayout(ratingRow);
    QLabel *reasonHint = label(QStringLiteral("Label10"), QStringLiteral("Bitte teilen Sie uns im Textfeld mit, was Ihnen nicht gefällt."));
    reasonHint->hide();
    layout->addWidget(reasonHint);

    layout->addWidget(label(QStringLiteral("Label7"), QStringLiteral("Ihre Nachricht:")));
    m_message = new QTextEdit(this);
    m_message->setObjectName(QStringLiteral("Text1"));
    m_message->setTabChangesFocus(true);
    m_message->setAcceptRichText(false);
    layout->addWidget(m_message, 1);

    auto lineEdit = [this](const QString &objectName) {
        // The object name is the handle by which chooseCategory() colours the mail and phone
        // boxes, so the names passed in must match the ones used there.
        auto *edit = new QLineEdit(this);
        edit->setObjectName(objectName);
        return edit;
    };
    auto *grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("Label8"), QStringLiteral("Mail-Adresse:")), 0, 0);
    m_mail = lineEdit(QStringLiteral("MailFeedbackBox"));
    grid->addWidget(m_mail, 0, 1);
    QLabel *required = label(QStringLiteral("Label13"), QStringLiteral("Eingabe bei Support-Anfragen notwendig!"));
    required->setStyleSheet(QStringLiteral("color: #a00000;"));
    required->hide();
    grid->addWidget(required, 0, 2);
    grid->addWidget(label(QStringLiteral("Label11"), QStringLiteral("Freiwillige Angaben:")), 1, 0, 1, 3);
    grid->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Vorname:")), 2, 0);
    m_firstName = lineEdit(QStringLiteral("VornameFeedbackBox"));
    grid->addWidget(m_firstName, 2, 1);
    grid->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Nachname:")), 3, 0);
    m_surname = lineEdit(QStringLiteral("NachnameFeedbackBox"));
    grid->addWidget(m_surname, 3, 1);
    grid->addWidget(label(QStringLiteral("Label3"), QStringLiteral("Telefon (Festnetz):")), 4, 0);
    m_phone = lineEdit(QStringLiteral("TelefonFeedbackBox"));
    grid->addWidget(m_phone, 4, 1);
    layout->addLayout(grid);

    addSendControls(layout);
    resize(640, 620);
    placeWhenShown(500, 400);
}

FeedbackForm Feedback::form() const
{
    FeedbackForm f;
    // checkedId() is -1 while no button is chosen; max() turns that into 0, a value none of the
    // buttons has.
    f.category = FeedbackForm::Category(std::max(0, m_categories->checkedId()));
    // Here 0 is a real choice, the first rating, so the test is for >= 0. With no button chosen
    // f.rating keeps its default.
    if (const int rating = m_ratings->checkedId(); rating >= 0)
        f.rating = FeedbackMails::ratings().at(rating);
    f.message = m_message->toPlainText().replace(u'\n', crlf);
    f.mail = m_mail->text();
    f.firstName = m_firstName->text();
    f.surname = m_surname->text();
    f.phone = m_phone->text();
    return f;
}

void Feedback::chooseCategory(FeedbackForm::Category category)
{
    using C = FeedbackForm::Category;
    // Required boxes have the window colour, optional ones the button face.
    const QVariant required = palette().color(QPalette::Base);
    const QVariant optional = QStringLiteral("ButtonFace");
    setVisibleControl(QStringLiteral("Label13"), category != C::Rating);
    m_controls.set(QStringLiteral("MailFeedbackBox"), ControlProperty::BackColor, category == C::Rating ? optional : required);
    m_controls.set(QStringLiteral("TelefonFeedbackBox"), ControlProperty::BackColor,
                   category == C::Problem ? required : optional);
    setVisibleControl(QStringLiteral("Label8"), true);
    if (category == C::Problem)
        m_phone->setFocus();
    else if (category == C::Question)
        m_mail->setFocus();
    else
        m_message->setFocus();
}

void Feedback::abschicken()
{
    // The flag lives in the session state and not in the window, so a window opened again later
    // still finds it, reports the earlier send and asks to be closed.
    if (m_ctx.state.start.FeedbackVerschicktFlag == -1) {
        message(QStringLiteral("Ihre Rückmeldung wurde bereits erfolgreich verschickt!"));
        requestUnload();
        return;
    }
    const FeedbackForm f = form();
    if (const std::optional<FormProblem> problem = FeedbackMails::check(f)) {
        // Some problems concern the rating; for those the rating category is selected first, so
        // that the message appears with the matching option chosen.
        if (problem->selectRating)
            m_controls.set(QStringLiteral("Option2"), ControlProperty::Value, true);
        showProblem(*problem);
        return;
    }
    // A form that passed check() can still yield no mail, in which case `problem` goes to the
    // user.
    FormProblem problem;
    if (const std::optional<MailMessage> mail = FeedbackMails::feedbackMail(f, m_ctx.platform.settings, &problem))
        sendMail(*mail);
    else
        showProblem(problem);
}

QString Feedback::thanksText() const
{
    return QStringLiteral("*** Ihre Rückmeldung wurde erfolgreich verschickt ***");
}

void Feedback::sent()
{
    // Must stay the same value that abschicken() compares with, or a second send would go through.
    m_ctx.state.start.FeedbackVerschicktFlag = -1;
}

QString Feedback::failureText() const
{
    const QString info = m_ctx.platform.settings.mailAddress(InstallationSettings::Key::HerstellerInfoAdresse);
    const FeedbackForm f = form();
    QString text = QStringLiteral("Es ist ein Fehler beim Versenden aufgetreten.");
    // Only a question with a non-blank mail address gets the checklist, which begins with that
    // address. The form is read afresh, so the text follows what the boxes hold at the moment of
    // failure.
    const bool question = f.category == FeedbackForm::Category::Question && !f.mail.trimmed().isEmpty();
    if (question)
        text += crlf + QStringLiteral("Bitte überprüfen Sie:") + crlf + QStringLiteral("- Ihre Mail-Adresse") + crlf
                + QStringLiteral("- Sind Sie online?") + crlf + QStringLiteral("- Ist bei aktiver Firewall die Freigabe erteilt?")
                + crlf + QStringLiteral("--> Anschließend bitte nochmals abschicken!");
    // With no address in the settings the alternative is left out. For a rating that leaves just
    // the first sentence; `question` also selects the closing verb.
    if (!info.isEmpty())
        text += crlf + crlf + QStringLiteral("Sie können alternativ eine Mail an '") + info
                + (question ? QStringLiteral("' schreiben.") : QStringLiteral("' schicken."));
    return text;
}

} // namespace kd
