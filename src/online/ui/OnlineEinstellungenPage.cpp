/*
 * Lets the user choose between an own SMTP account and the installation's relay, and holds the
 * account's details until a send reads them. The checked radio button is the only place the answer
 * is stored; `smtpOption` reads it back from there. A click on an option and typing in the server
 * box both lead to `setSmtpOption`, which brings button, frames and boxes into line. When a mail
 * goes out, `OnlineBewerbung` takes the three boxes for "ja" and the relay settings for any other
 * answer.
 */
#include "online/ui/OnlineEinstellungenPage.h"
#include "online/ui/OnlineBewerbungText.h"
#include "online/ui/OnlinePageWidgets.h"

#include "session/AppContext.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kd {

using namespace OnlineBewerbungText;
using OnlinePage::label;

namespace {

// The answers' options in their order.
const std::pair<const char16_t *, OnlineSendInput::Smtp> smtpOptions[] = {
    {u"SMTPOptionJa", OnlineSendInput::Smtp::Ja},
    {u"SMTPOptionNein", OnlineSendInput::Smtp::Nein},
    {u"SMTPOptionWeissNicht", OnlineSendInput::Smtp::WeissNicht},
};

} // namespace

// Neither an answer nor the visibility of the two frames is set here; that takes a call of
// `setSmtpOption` after construction.
OnlineEinstellungenPage::OnlineEinstellungenPage(AppContext &ctx, QWidget *parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(s(u"EinstellungenPage"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label(this, s(u"Schritt6Label"), s(u"Schritt 6 von 7")));
    layout->addWidget(label(this, s(u"EinstellungTitelLabel"), s(u"Folgende Einstellung ist zum Mail-Versand notwendig:")));
    layout->addWidget(label(this, s(u"SMTPFrageLabel"), s(u"Kennen Sie Ihren SMTP-Server?")));
    auto *options = new QWidget(this);
    auto *optionRow = new QHBoxLayout(options);
    // The captions match `smtpOptions` by position, so both arrays need the same order and the
    // three entries the loop counts on.
    const char16_t *captions[] = {u"ja", u"nein", u"ich weiß nicht, was das ist"};
    for (int i = 0; i < 3; ++i) {
        QRadioButton *o = OnlinePage::option(options, s(smtpOptions[i].first), s(captions[i]));
        optionRow->addWidget(o);
        const OnlineSendInput::Smtp kind = smtpOptions[i].second;
        // `clicked` comes only from the user, not from `setChecked`, so `setSmtpOption` can check
        // a button without being called again.
        connect(o, &QRadioButton::clicked, this, [this, kind] { setSmtpOption(kind); });
    }
    layout->addWidget(options);

    auto *ja = new QGroupBox(s(u"Bitte Daten für Ihren SMTP-Zugang eingeben: "), this);
    ja->setObjectName(s(u"SMTPJaFrame"));
    auto *grid = new QGridLayout(ja);
    grid->addWidget(new QLabel(s(u"SMTP-Server:"), ja), 0, 0);
    m_server = OnlinePage::lineBox(this, s(u"SMTPBox"));
    grid->addWidget(m_server, 0, 1);
    grid->addWidget(new QLabel(s(u"(z. B. smtp.ihr-anbieter.de)"), ja), 0, 2);
    grid->addWidget(new QLabel(s(u"User-ID:"), ja), 1, 0);
    m_user = OnlinePage::lineBox(this, s(u"SMTPUserBox"));
    grid->addWidget(m_user, 1, 1);
    grid->addWidget(new QLabel(s(u"Passwort:"), ja), 2, 0);
    m_password = OnlinePage::lineBox(this, s(u"PasswortBox"));
    m_password->setEchoMode(QLineEdit::Password);
    grid->addWidget(m_password, 2, 1);
    grid->addWidget(new QLabel(s(u"Daten wie bei Ihrem Mailprogramm"), ja), 3, 1);
    layout->addWidget(ja);
    // `textEdited` stays silent when code changes the box. With `textChanged`, the clearing done
    // for "nein" would switch the answer straight back to "ja". Typing a first letter with no
    // answer given selects "ja": the letter stays, since the server box is no longer empty, while
    // an empty user box gets the kept name.
    connect(m_server, &QLineEdit::textEdited, this, [this] {
        if (smtpOption() != OnlineSendInput::Smtp::Ja)
            setSmtpOption(OnlineSendInput::Smtp::Ja);
    });

    auto *nein = new QGroupBox(s(u"Der SMTP-Server wird automatisch vergeben: "), this);
    nein->setObjectName(s(u"SMTPNeinFrame"));
    auto *neinLayout = new QVBoxLayout(nein);
    // The relay setting is read once for this frame; its title and text don't follow a later
    // change of the setting.
    if (hasRelay()) {
        neinLayout->addWidget(new QLabel(s(u"Als SMTP-Server wird der Server des Herstellers zur Verfügung gestellt. "
                                           u"Sie brauchen keine weiteren Angaben machen."),
                                         nein));
        neinLayout->addWidget(new QLabel(s(u"Sie können nun auf \"weiter\" klicken!"), nein));
    } else {
        // This installation names no server of its own: say at once that the user's is needed.
        nein->setTitle(s(u"Kein SMTP-Server verfügbar: "));
        auto *own = new QLabel(OnlineSendChecks::ohneRelayText(), nein);
        own->setObjectName(s(u"SMTPOhneRelayLabel"));
        own->setWordWrap(true);
        neinLayout->addWidget(own);
    }
    layout->addWidget(nein);
    layout->addStretch();
}

// The widgets are found by the object names given in the constructor. `None` matches no button, so
// it leaves the checked one as it is, but still shows the "nein" frame and clears the boxes.
void OnlineEinstellungenPage::setSmtpOption(OnlineSendInput::Smtp option)
{
    using S = OnlineSendInput::Smtp;
    for (const auto &[name, kind] : smtpOptions) {
        if (kind == option)
            findChild<QRadioButton *>(s(name))->setChecked(true);
    }
    findChild<QWidget *>(s(u"SMTPJaFrame"))->setVisible(option == S::Ja);
    findChild<QWidget *>(s(u"SMTPNeinFrame"))->setVisible(option != S::Ja);
    if (option == S::Ja) {
        const ProgramState &st = m_ctx.state;
        // Only an empty box is filled, so what the user typed wins over the kept value. The
        // password is not filled in here.
        if (m_server->text().isEmpty() && !st.online.OnlineSMTPServer.isEmpty())
            m_server->setText(st.online.OnlineSMTPServer);
        if (m_user->text().isEmpty() && !st.online.OnlineSMTPBenutzer.isEmpty())
            m_user->setText(st.online.OnlineSMTPBenutzer);
        return;
    }
    // Going from "ja" to "nein" and back therefore brings back the kept server and user, not
    // unsaved typing, and leaves the password empty.
    for (QLineEdit *box : {m_server, m_user, m_password})
        box->clear();
}

OnlineSendInput::Smtp OnlineEinstellungenPage::smtpOption() const
{
    for (const auto &[name, kind] : smtpOptions) {
        if (auto *o = findChild<QRadioButton *>(s(name)); o && o->isChecked())
            return kind;
    }
    return OnlineSendInput::Smtp::None;
}

// A setting of blanks only counts as no relay.
bool OnlineEinstellungenPage::hasRelay() const
{
    return !m_ctx.platform.settings.value(InstallationSettings::Key::RelayServer).trimmed().isEmpty();
}

} // namespace kd
