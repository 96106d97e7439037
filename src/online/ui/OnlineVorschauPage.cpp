/*
 * Shows subject and mail text a second time, kept equal to the text page in both directions, above
 * a table of the attachments. Each pair of boxes is joined by two opposite connections, which stop
 * once both sides hold the same text. The shared flags tell the user's typing from this copying: a
 * change counts as an edit when `filling` is 0, and copies run with it raised.
 */
#include "online/ui/OnlineVorschauPage.h"
#include "online/ui/OnlineBewerbungText.h"
#include "online/ui/OnlineMailTextFlags.h"

#include "online/OnlineAttachments.h"
#include "session/AppContext.h"

#include <QDir>
#include <QScopedValueRollback>
#include <QTableView>
#include <QVBoxLayout>

namespace kd {

using namespace OnlineBewerbungText;
using OnlinePage::label;

OnlineVorschauPage::OnlineVorschauPage(AppContext &ctx, OnlineAttachments &preview, const OnlineMailPage &textPage,
                                       OnlineMailTextFlags &flags, OnlinePage::Message message, QWidget *parent)
    : OnlineMailPage({u"VorschauPage", u"Schritt5Label", u"Schritt 5 von 7", u"VorschauTitelLabel",
                      u"Vorschau Ihrer kompletten Online-Bewerbung", u"BetreffVorschauLabel", u"Betreff:",
                      u"BetreffVorschauBox", u"MailboxTextVorschau"},
                     parent)
    , m_ctx(ctx)
    , m_preview(preview)
    , m_flags(flags)
    , m_message(std::move(message))
{
    column()->addWidget(label(this, s(u"AnlagenVorschauLabel"), s(u"Anlagen:")));
    column()->addWidget(label(this, s(u"PruefungLabel"), s(u"Prüfung der Anlagen:")));
    m_grid = new QTableView(this);
    m_grid->setObjectName(s(u"VorschauGrid"));
    m_grid->setModel(&m_preview);
    // Hiding and sizing columns has to follow setModel, because the header has no columns before a
    // model is set.
    m_grid->setColumnHidden(OnlineAttachments::Pfad, true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setColumnWidth(OnlineAttachments::Anlage, 350);
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            openAttachment(index.row());
    });
    column()->addWidget(m_grid, 1);
    column()->addWidget(label(this, s(u"VorschauHinweisLabel"),
                              s(u"Zum Test können die Anlagen durch Doppelklick gestartet werden. Nach dem Schließen kommen "
                                u"Sie automatisch wieder zum Karvolindexamora zurück.")));

    // The subject and the text have one copy on each page.
    QLineEdit *betreff = textPage.subject();
    // The comparison ends the round trip: a change typed in the preview goes to the text page,
    // comes back here equal and stops. Setting it again would move the cursor to the end while the
    // user types.
    connect(betreff, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (subject()->text() != text)
            subject()->setText(text);
    });
    // The connection holds a bare pointer to the other page's box, so the text page must live as
    // long as this page's boxes can change.
    connect(subject(), &QLineEdit::textChanged, this, [betreff](const QString &text) {
        if (betreff->text() != text)
            betreff->setText(text);
    });
    connect(subject(), &QLineEdit::textEdited, this, [this] { m_flags.subjectTyped = true; });
    // Connecting copies nothing yet: a text already in the box would not appear on the other page
    // before its next change.
    mirror(textPage.text(), text());
    mirror(text(), textPage.text());
}

// Does nothing without a desktop, or when the row has no entry or no path; a failed opening is
// reported to the user.
void OnlineVorschauPage::openAttachment(int row)
{
    if (!m_ctx.platform.desktop)
        return;
    // The file itself, not its packed copy.
    const QString path = m_preview.rows().value(row).path;
    if (!path.isEmpty() && !m_ctx.platform.desktop->openDocument(path))
        m_message(QStringLiteral("Die Datei '%1' kann nicht geöffnet werden.").arg(QDir::toNativeSeparators(path)));
}

// The edit is recorded before `filling` is raised. Typing arrives with 0 and sets the flag, then
// the copy runs at 1, so the opposite connection neither sets the flag nor copies back. A text
// written by the program arrives with 1 and is copied at 2, leaving the flag alone.
void OnlineVorschauPage::mirror(QTextEdit *from, QTextEdit *to)
{
    connect(from, &QTextEdit::textChanged, this, [this, from, to] {
        m_flags.editedByHand();
        const QString text = from->toPlainText();
        if (to->toPlainText() != text) {
            const QScopedValueRollback<int> filling(m_flags.filling, m_flags.filling + 1);
            to->setPlainText(text);
        }
    });
}

} // namespace kd
