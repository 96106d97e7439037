#pragma once

#include "online/MailDispatch.h"
#include "online/OnlineMailText.h"
#include "online/OnlineSendChecks.h"
#include "online/ui/OnlineMailTextFlags.h"
#include "record/OnlinebewerbungCfg.h"
#include "session/ApplicationLog.h"
#include "session/IntervalTimer.h"
#include "session/WorkLedger.h"
#include "session/ui/AppWindow.h"

#include <QHash>
#include <QPointer>

#include <memory>
#include <optional>

class QButtonGroup;
class QLineEdit;
class QStackedWidget;
class QToolButton;

namespace kd {

class OnlineAnlagenPage;
class OnlineAttachments;
class OnlineEinstellungenPage;
class OnlineTextPage;
class OnlineVersandPage;

// The online application window `OnlineBewerbung` ("Online-Bewerbung"): the applicant's and the
// employer's data, the job offer, the mail text, the attachments, a preview, the SMTP settings
// and the test or real send, as pages chosen through a keyed toolbar.
// Each page is a class of its own (OnlineAdressePage ... OnlineEinstellungenPage); the window
// loads, moves between the pages, runs the send (OnlineBewerbungVersand.cpp) and unloads.
class OnlineBewerbung : public AppWindow
{
    Q_OBJECT

public:
    explicit OnlineBewerbung(AppContext &ctx);
    ~OnlineBewerbung() override;

    static QString name() { return QStringLiteral("OnlineBewerbung"); }

    void showWindow() override;
    void closing() override;

    // Selects a toolbar button by its key, as the program does to move between pages.
    void select(const QString &key);
    QString selectedKey() const;

    // `Onlinebewerbung_Register_Enabled_Sub`: enables the later toolbar buttons once the job
    // title, the applicant's names and the job-offer answer are there; never disables them.
    void Onlinebewerbung_Register_Enabled_Sub();
    // `MailTexterstellungSub`: the subject and the mail text, protecting a hand-edited text.
    void MailTexterstellungSub();
    // The subject and the text alone, as every send builds them first.
    void buildMailText();

    // What the window holds as the user left it, for the ledger (OnlineWork): the settings
    // file's values with the server as typed, the subject and the mail text, and whether the
    // text was edited by hand.
    OnlinebewerbungCfg typedSettings() const;
    // The user typed into the sender's or the server's boxes since the settings were written.
    bool settingsTyped() const { return m_settingsTyped; }
    // What the settings file holds as the window read or wrote it; none where it held no
    // settings of ours.
    const std::optional<OnlinebewerbungCfg> &storedSettings() const { return m_storedSettings; }
    void settingsWritten(const OnlinebewerbungCfg &cfg)
    {
        m_storedSettings = cfg;
        m_settingsTyped = false;
    }
    QString mailSubject() const;
    QString mailText() const;
    bool mailTextByHand() const { return m_mailFlags.MailtextManuellFlag == -1; }

protected:
    void changeEvent(QEvent *event) override;
    // The close box and "Beenden" ask before they end a running send, or, once the whole mail
    // is out, before they stop waiting for the server's answer.
    bool closeRequested() override;
    // The focus colour and the arrow keys of pages 1 and 2, the hover hints.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Back from a data page to the sending page, once the data are in.
    void backToSending();
    void TextBoxFarbeSub(QLineEdit *focused);
    void toolbarSelected(const QString &key);
    void weiter();
    void zurueck();
    void fillFromKept();
    // The boxes from the kept values, as the program's own filling.
    void fillBoxesFromKept();
    OnlineMailInput mailInput() const;
    bool mailTextChecks(bool preview);

    // Sending.
    OnlineSendInput sendInput() const;
    bool runChecks(bool test);
    void goTo(OnlineSendProblem::Target target);
    void sendenCommand();
    void testversandCommand();
    void Senden_Test();
    // The automatic repeat: the mail of the failed attempt once more.
    void repeatSend();
    // The account a send goes through, with the password typed for it (empty: the stored one).
    std::pair<MailAccount, QString> sendAccount() const;
    // The attachments are packed or the mail is on its way.
    bool sendRunning() const;
    // True when the whole mail may have reached the server before the cancel.
    bool cancelSend();
    // What a user reads when a mail may have arrived without the server's word.
    static QString mayHaveArrivedText(bool test);
    void sendFinished(const MailSendOutcome &outcome, int failuresBefore);
    // The test send's watchdog runs from the hand-over to the transport and starts again
    // whenever data move: it ends a send that stands still, never one that moves.
    void transferMoved();
    void progressed(qint64 sent, qint64 total);
    void watchdogExpired();
    void showSeite1Direkt();

    QToolButton *toolButton(const QString &key) const;
    // The text of a box of the applicant's or the employer's page.
    QString boxText(const char16_t *name) const;

    QHash<QObject *, QString> m_hints;
    QPointer<QLineEdit> m_LetzteFarbigeTextBox;
    QHash<QString, QToolButton *> m_tools;
    QHash<QString, QWidget *> m_pages;
    QButtonGroup *m_toolGroup = nullptr;
    QStackedWidget *m_stack = nullptr;
    // The boxes of the applicant's and the employer's pages by name.
    QHash<QString, QLineEdit *> m_boxes;
    OnlineTextPage *m_text = nullptr;
    OnlineAnlagenPage *m_anlagen = nullptr;
    OnlineVersandPage *m_versand = nullptr;
    OnlineEinstellungenPage *m_einstellungen = nullptr;
    OnlineAttachments *m_attachments = nullptr;
    OnlineAttachments *m_preview = nullptr;
    MailDispatch *m_dispatch = nullptr;
    std::unique_ptr<IntervalTimer> m_watchdog;

    // Whose window this is: its settings and attachment list are that user's files, whoever is
    // chosen while it is open.
    QString m_user;
    // The row the send started last writes into its sender's table once it is sent: taken at
    // its start, so that a user switch, another application opened or a new one started
    // meanwhile changes nothing of it.
    ApplicationLogEntry m_sentRow;
    int m_OnlineVersandFehlversuche = 0;
    bool m_preparing = false;     // the attachments are packed for the send
    bool m_sendCancelled = false; // the user cancelled the packing
    bool m_dataOut = false;       // the whole mail is uploaded: the server's answer is awaited

    // The send and the packing in the ledger of running work, so that an end asks or waits.
    class SendWork : public WorkHolder
    {
    public:
        explicit SendWork(const OnlineBewerbung &window) : m_window(window) {}
        QString workName() const override;
        bool isRunning() const override { return m_window.sendRunning(); }
        // A running send or packing holds the window: an unload list passes it by.
        QString workWindow() const override { return name(); }

    private:
        const OnlineBewerbung &m_window;
    };
    SendWork m_sendWork{*this};
    WorkLedger::Membership m_sendInLedger;
    OnlineMailTextFlags m_mailFlags;
    bool m_settingsTyped = false;
    std::optional<OnlinebewerbungCfg> m_storedSettings;
    qint16 m_OnlineLadefehlerFlag = 0;
};

} // namespace kd
