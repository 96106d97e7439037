/*
 * Fills the mail page with a subject and a text composed from the application's data, and decides
 * when a new text may replace the present one. The decision rests on flags shared with the preview
 * page: the constructor records typing in the subject, and writeMail reads and resets the two mail
 * text flags.
 */
#include "online/ui/OnlineTextPage.h"
#include "online/ui/OnlineBewerbungText.h"
#include "online/ui/OnlineMailTextFlags.h"
#include "online/ui/OnlinePageWidgets.h"

#include "online/OnlineMailText.h"
#include "session/AppContext.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace kd {

using namespace OnlineBewerbungText;

OnlineTextPage::OnlineTextPage(AppContext &ctx, OnlineMailTextFlags &flags, QWidget *parent)
    : OnlineMailPage({u"TextPage", u"Schritt3Label", u"Schritt 3 von 7", u"MailTextTitelLabel", u"Festlegung des Mail-Textes",
                      u"BetreffLabel", u" Betreff:", u"BetreffBox", u"MailTextBox"},
                     parent)
    , m_ctx(ctx)
    , m_flags(flags)
{
    column()->addWidget(
        OnlinePage::label(this, s(u"AnlagenHinweisLabel"), s(u"Hinweis: Die Anlagen werden auf dem nächsten Blatt festgelegt!")));
    // textEdited comes from the user's typing, not from setText, so the subject set by writeMail
    // does not count as typed.
    connect(subject(), &QLineEdit::textEdited, this, [this] { m_flags.subjectTyped = true; });
}

void OnlineTextPage::writeMail(const OnlineMailInput &in)
{
    const ProgramState &st = m_ctx.state;
    if (!m_flags.subjectTyped)
        subject()->setText(OnlineMailText::betreff(subject()->text(), st.online.OnlineBetreff, in.beruf, in.pupil, in.internship));
    const QString mail = OnlineMailText::mailText(in);
    // An edited text whose data did not change is kept without a question.
    bool write = m_flags.MailtextManuellFlag == 0;
    if (m_flags.MailtextManuellFlag == -1 && m_flags.MailtextDatenGeaendertFlag == -1) {
        Prompt p{s(u"Hinweis"),
                 s(u"Sie haben den Mailtext bereits manuell bearbeitet.") + crlf + s(u"Wollen Sie diesen überschreiben?"),
                 Prompt::Buttons::YesNo};
        // Declining clears the data flag alone: the text stays marked as edited, and the question
        // returns after the next data change.
        if (m_ctx.asker.ask(p) == Prompt::Answer::Yes)
            write = true;
        else
            m_flags.MailtextDatenGeaendertFlag = 0;
    }
    if (write) {
        {
            // With filling above 0, the change signals set off by this write do not count as
            // editing by hand.
            const QScopedValueRollback<int> filling(m_flags.filling, m_flags.filling + 1);
            setPlain(text(), mail);
        }
        m_flags.MailtextManuellFlag = 0;
        m_flags.MailtextDatenGeaendertFlag = 0;
    }
}

} // namespace kd
