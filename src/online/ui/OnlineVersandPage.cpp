/*
 * Shows the state of a send and passes the user's clicks on as signals; it transmits nothing
 * itself. A status group with bar, text and cancel button serves both kinds of send, above one
 * panel for the real send and one for the test. The caller first picks a panel with showTest or
 * showSend, reports started when a send begins, feeds setProgress and setStatus, and closes with
 * ended or stopped. Both panels stay visible until one of them has been picked.
 */
#include "online/ui/OnlineVersandPage.h"
#include "online/ui/OnlineBewerbungText.h"
#include "online/ui/OnlinePageWidgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kd {

using namespace OnlineBewerbungText;
using OnlinePage::button;
using OnlinePage::label;

OnlineVersandPage::OnlineVersandPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(s(u"VersandPage"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label(this, s(u"Schritt7Label"), s(u"Schritt 7 von 7")));
    m_title = label(this, s(u"VersandLabel"), s(u"Versenden der Online-Bewerbung:"));
    layout->addWidget(m_title);
    m_status = new QGroupBox(s(u"Sendestatus:"), this);
    m_status->setObjectName(s(u"Frame5"));
    auto *statusLayout = new QVBoxLayout(m_status);
    m_progress = new QProgressBar(m_status);
    m_progress->setObjectName(s(u"ProgressBar1"));
    // The range makes the bar's value a percentage, which is what setProgress takes.
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    statusLayout->addWidget(m_progress);
    m_statusText = label(m_status, s(u"StatusLabel"), QString());
    statusLayout->addWidget(m_statusText);
    // A large application may take minutes through a slow upload: it can be stopped, and
    // nothing counts as sent then.
    m_cancel = button(m_status, s(u"VersandAbbrechenCommand"), s(u"Versand abbrechen"));
    m_cancel->hide();
    // A click is merely reported: the button stays as it is until the caller answers with ended or
    // stopped.
    connect(m_cancel, &QPushButton::clicked, this, &OnlineVersandPage::cancelClicked);
    statusLayout->addWidget(m_cancel, 0, Qt::AlignLeft);
    m_status->hide();
    layout->addWidget(m_status);

    m_sendPanel = new QFrame(this);
    m_sendPanel->setObjectName(s(u"SendenPanel"));
    auto *sendLayout = new QVBoxLayout(m_sendPanel);
    m_sendNotice = label(m_sendPanel, s(u"Label43"), s(u"Die Bewerbung wird an den neuen Arbeitgeber verschickt!"));
    m_copyNotice = label(m_sendPanel, s(u"Label48"), s(u"Sie erhalten gleichzeitig eine identische Kopie per Mail"));
    sendLayout->addWidget(m_sendNotice);
    sendLayout->addWidget(m_copyNotice);
    m_receipt = new QCheckBox(s(u"Lesebestätigung vom Arbeitgeber anfordern"), m_sendPanel);
    m_receipt->setObjectName(s(u"LesebestaetigungCheck"));
    m_receipt->setToolTip(s(u"Bei der Lesebestätigung erhält der Empfänger eine Nachricht, dass Sie bei Erhalt eine "
                            u"Bestätigung erhalten möchten. Wenn der Empfänger dies gestattet, erhalten Sie eine Info-Mail "
                            u"zurück.\nBitte beachten Sie, dass diese Funktion nicht bei allen Mailprogrammen funktioniert"));
    sendLayout->addWidget(m_receipt);
    m_send = button(m_sendPanel, s(u"SendenCommand"), s(u">>> Bewerbung abschicken <<<"));
    connect(m_send, &QPushButton::clicked, this, &OnlineVersandPage::sendClicked);
    sendLayout->addWidget(m_send);
    layout->addWidget(m_sendPanel);

    m_testPanel = new QFrame(this);
    m_testPanel->setObjectName(s(u"TestPanel"));
    auto *testLayout = new QVBoxLayout(m_testPanel);
    m_ownNotice = label(m_testPanel, s(u"Label41"), s(u"Die Bewerbung wird nur an Ihre eigene Mailadresse geschickt"));
    // Hidden while a test send runs, the note keeps its room: the button stays where it was.
    NamedWidgets::keepPlaceWhenHidden(m_ownNotice);
    testLayout->addWidget(m_ownNotice);
    m_test = button(m_testPanel, s(u"TestversandCommand"), s(u"Testversand starten"));
    connect(m_test, &QPushButton::clicked, this, &OnlineVersandPage::testClicked);
    testLayout->addWidget(m_test);
    layout->addWidget(m_testPanel);
    // The stretch takes the spare height, so the panels stay at the top even while the status
    // group is hidden.
    layout->addStretch();
}

// Enables the test button again, which started(true) had disabled. The status group is left alone,
// so a caller that wants it gone calls hideStatus as well.
void OnlineVersandPage::showTest()
{
    m_testPanel->show();
    m_sendPanel->hide();
    m_test->setEnabled(true);
    m_ownNotice->setVisible(true);
    setTitle(s(u"Versenden der Online-Bewerbung:"));
}

void OnlineVersandPage::showSend()
{
    m_testPanel->hide();
    m_sendPanel->show();
    setTitle(s(u"Die Online-Bewerbung wird an den Arbeitgeber verschickt!"));
    // A test send disables this button too, so it has to be enabled again when the real send is
    // picked.
    m_send->setEnabled(true);
    m_sendNotice->setVisible(true);
    m_copyNotice->setVisible(true);
}

void OnlineVersandPage::started(bool test)
{
    m_status->setVisible(true);
    // The title of the send before ("Mailversand abgeschlossen") does not stand over this one.
    setTitle(test ? s(u"Versenden der Online-Bewerbung:") : s(u"Die Online-Bewerbung wird an den Arbeitgeber verschickt!"));
    // A test send locks both send buttons. They stay locked through awaitingAnswer and ended,
    // until stopped, showTest or showSend enables them.
    if (test) {
        m_test->setEnabled(false);
        m_send->setEnabled(false);
        m_ownNotice->setVisible(false);
    } else {
        m_sendNotice->setVisible(true);
        m_copyNotice->setVisible(true);
    }
    setStatus(s(u"Die Übertragung wurde gestartet. Bitte warten..."));
    m_progress->setValue(0);
    // A previous send may have left the caption that awaitingAnswer sets, so it is put back for
    // each start.
    m_cancel->setText(s(u"Versand abbrechen"));
    // The button was hidden on its own, so showing the status group does not bring it back.
    m_cancel->show();
}

// The button stays visible and still emits cancelClicked; its caption alone tells the user that
// the click now means something else.
void OnlineVersandPage::awaitingAnswer()
{
    m_cancel->setText(s(u"Nicht länger warten"));
    m_ownNotice->setVisible(true);
}

// The status group stays open, so the last text and progress can still be read after the send.
void OnlineVersandPage::ended()
{
    m_cancel->hide();
    m_ownNotice->setVisible(true);
}

// Builds on ended for the cancel button and the note. The bar and text keep their values inside
// the hidden group; started overwrites them next time.
void OnlineVersandPage::stopped()
{
    ended();
    m_status->setVisible(false);
    m_test->setEnabled(true);
    m_send->setEnabled(true);
}

// With `cleared` false the group is just hidden and keeps its progress and text for the next time
// it is shown.
void OnlineVersandPage::hideStatus(bool cleared)
{
    if (cleared) {
        m_progress->setValue(0);
        setStatus(QString());
    }
    m_status->setVisible(false);
}

void OnlineVersandPage::setTitle(const QString &text)
{
    m_title->setText(text);
}

void OnlineVersandPage::setStatus(const QString &text)
{
    m_statusText->setText(text);
}

void OnlineVersandPage::setProgress(int percent)
{
    m_progress->setValue(percent);
}

// Nothing on the page resets the tick, so a choice made once holds for later sends as well.
bool OnlineVersandPage::readReceipt() const
{
    return m_receipt->isChecked();
}

} // namespace kd
