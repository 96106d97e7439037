#pragma once

#include "online/MailDispatch.h"
#include "online/OnlineMailText.h"
#include "online/OnlineSendChecks.h"
#include "session/IntervalTimer.h"
#include "session/ui/AppWindow.h"

#include <QHash>
#include <QPointer>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class QTextEdit;
class QToolButton;
class QTreeView;

namespace kd {

class OnlineAttachments;

// The online application window `OnlineBewerbung` ("Online-Bewerbung"): the applicant's and the
// employer's data, the job offer, the mail text, the attachments, a preview, the SMTP settings
// and the test or real send, as pages chosen through a keyed toolbar.
// The pages are built in OnlineBewerbungDaten.cpp, OnlineBewerbungAnlagen.cpp and OnlineBewerbungVersand.cpp.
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

protected:
    void changeEvent(QEvent *event) override;
    // The focus colour and the arrow keys of pages 1 and 2, the hover hints.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildAdresse();
    QWidget *buildFirma();
    QWidget *buildAngebot();
    QWidget *buildText();
    QWidget *buildAnlagen();
    QWidget *buildVorschau();
    QWidget *buildVersand();
    QWidget *buildEinstellungen();
    QLineEdit *lineBox(const QString &name);
    // The hidden button that leads back to the sending page once the data are in.
    QPushButton *backToSending(const QString &name);
    // The object names and captions of a page with a subject line over a mail text.
    struct MailPageNames
    {
        const char16_t *page, *stepLabel, *step, *titleLabel, *title, *subjectLabel, *subjectCaption, *subjectBox,
            *textBox;
    };
    QWidget *mailPage(const MailPageNames &names, QLineEdit *&subject, QTextEdit *&text);

    void TextBoxFarbeSub(QLineEdit *focused);
    void toolbarSelected(const QString &key);
    void weiter();
    void zurueck();
    void fillFromKept();
    void markMailText();
    OnlineMailInput mailInput() const;
    bool mailTextChecks(bool preview);

    // Job-offer page.
    void fillAngebot();
    void stellenangebot(bool ja);
    void zeitungOption(bool ja);
    void einleitungOption(int which);
    void applyArtikel(const QString &name, QWidget *frame, const QString &optionPrefix);

    // Attachments.
    void writeList();
    void showTotal();
    void addAttachment(const QString &path);
    void addSelectedFile();
    void startRename();
    void finishRename();
    void gesamtZipChanged();
    void setFilePattern(const QString &pattern);

    // Sending.
    void setSmtpOption(OnlineSendInput::Smtp option);
    OnlineSendInput sendInput() const;
    // The installation names a relay server for the options "nein" and "weiß nicht".
    bool hasRelay() const;
    bool runChecks(bool test);
    void goTo(OnlineSendProblem::Target target);
    void sendenCommand();
    void testversandCommand();
    void Senden_Test();
    void sendFinished(const MailSendOutcome &outcome, int failuresBefore);
    void watchdogExpired();
    void showSeite1Direkt();

    QToolButton *toolButton(const QString &key) const;
    // A mail text box's text with CRLF line ends, as the mail and the settings keep it, and back.
    static QString plainText(const QTextEdit *edit);
    static void setPlain(QTextEdit *edit, const QString &text);

    QHash<QObject *, QString> m_hints;
    QPointer<QLineEdit> m_LetzteFarbigeTextBox;
    QHash<QString, QToolButton *> m_tools;
    QHash<QString, QWidget *> m_pages;
    QButtonGroup *m_toolGroup = nullptr;
    QStackedWidget *m_stack = nullptr;
    QHash<QString, QLineEdit *> m_boxes;
    QTextEdit *m_mailText = nullptr;
    QTextEdit *m_mailPreview = nullptr;
    QLineEdit *m_betreff = nullptr;
    QLineEdit *m_betreffPreview = nullptr;
    QFrame *m_sendPanel = nullptr;
    QFrame *m_testPanel = nullptr;
    QProgressBar *m_progress = nullptr;
    QCheckBox *m_gesamtZip = nullptr;
    QTableView *m_grid = nullptr;
    QTableView *m_previewGrid = nullptr;
    QTreeView *m_dirs = nullptr;
    QListView *m_files = nullptr;
    QFileSystemModel *m_dirModel = nullptr;
    QFileSystemModel *m_fileModel = nullptr;
    QComboBox *m_pattern = nullptr;
    OnlineAttachments *m_attachments = nullptr;
    OnlineAttachments *m_preview = nullptr;
    MailDispatch *m_dispatch = nullptr;
    std::unique_ptr<IntervalTimer> m_watchdog;

    int m_OnlineVersandFehlversuche = 0;
    qint16 m_MailtextManuellFlag = 0;
    qint16 m_MailtextDatenGeaendertFlag = 0;
    qint16 m_OnlineLadefehlerFlag = 0;
    int m_filling = 0; // >0 while the program fills boxes (no hand edit)
    bool m_renameOnClick = false;
    QString m_renameOld;
};

} // namespace kd
