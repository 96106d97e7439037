/*
 * Runs the online application's window: it builds the pages, moves the user between them and
 * carries the typed values from the state and settings file into the boxes and back. Toolbar keys
 * such as "btnFirma" are the common thread, naming the tool button, the page in m_pages and the
 * step in weiter and zurueck. The constructor reads the user's settings file into the program
 * state, showWindow fills the boxes from there, and closing copies them back before it writes the
 * file. Page changes go through toolbarSelected, which checks the text pages' requirements first.
 * Sending lies with MailDispatch, whose signals drive the sending page and the watchdog.
 */
#include "online/ui/OnlineBewerbung.h"
#include "online/ui/OnlineAdressePage.h"
#include "online/ui/OnlineAnlagenPage.h"
#include "online/ui/OnlineAngebotPage.h"
#include "online/ui/OnlineBewerbungText.h"
#include "online/ui/OnlineEinstellungenPage.h"
#include "online/ui/OnlineFirmaPage.h"
#include "online/ui/OnlineTextPage.h"
#include "online/ui/OnlineVersandPage.h"
#include "online/ui/OnlineVorschauPage.h"
#include "online/ui/OnlineWork.h"

#include "online/OnlineAttachments.h"
#include "online/ui/MailWindowSupport.h"
#include "platform/ui/TastenSenden.h"
#include "record/FileErrorText.h"
#include "record/OnlinebewerbungCfg.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"
#include "session/ui/ReadableColours.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace kd {

using namespace OnlineBewerbungText;

namespace {

// The toolbar's keys and captions in their order; "Einstellungen" stands apart at the end.
const std::pair<const char16_t *, const char16_t *> toolKeys[] = {
    {u"btnAdresse", u"1) Adresse"},   {u"btnFirma", u"2) Firma"},      {u"btnAngebot", u"3) Stellenangebot"},
    {u"btnText", u"Bewerbungstext"},  {u"btnAnlagen", u"Anlagen"},     {u"btnVorschau", u"Vorschau"},
    {u"btnTestversand", u"Testversand"}, {u"btnVersand", u"Senden"}, {u"btnEinstellungen", u"Einstellungen"},
};
// The seven steps that "Weiter" and "Zurück" walk.
const QStringList steps = {s(u"btnAdresse"), s(u"btnFirma"), s(u"btnAngebot"), s(u"btnText"),
                           s(u"btnAnlagen"), s(u"btnVorschau"), s(u"btnTestversand"), s(u"btnVersand")};
// Greyed out when the window is built, until Onlinebewerbung_Register_Enabled_Sub finds the
// answers they depend on.
const QStringList laterTools = {s(u"btnText"), s(u"btnAnlagen"), s(u"btnVorschau"), s(u"btnVersand"), s(u"btnTestversand")};

} // namespace

// The order matters: the attachment lists and the dispatcher come before the pages that use them,
// the pages before the boxes are collected from them, and the settings file is read last, once
// there are widgets to show its values.
OnlineBewerbung::OnlineBewerbung(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Online-Bewerbung"))
{
    ProgramState &st = ctx.state;
    st.language.SpracheEinstellenSub();
    const MainWindow main(ctx.windows);
    // Greys the box in the main window while this window is open; closing paints it white again.
    main.set(s(u"BerufsartBox"), ControlProperty::BackColor, palette().color(QPalette::Button));
    main.setVisible(s(u"FeedbackPicture"), false);
    ctx.windows.unload(UnloadLists::onlineBewerbungLaden());

    // Two lists over the same ZIP folder: m_attachments is the one the user edits and the list
    // file holds, m_preview receives a copy of its rows each time the preview is opened.
    m_attachments = new OnlineAttachments(ctx.paths().onlineZipFolder(), this);
    m_preview = new OnlineAttachments(ctx.paths().onlineZipFolder(), this);
    m_dispatch = new MailDispatch(
        ctx, [this](const MailAccount &account) { return askMailPassword(this, account); }, this);
    // Connected to a member function, so closing can cut this one connection and leave the
    // following one, which records a sent mail, in place.
    connect(m_dispatch, &MailDispatch::finished, this, &OnlineBewerbung::sendFinished);
    // The application sent (not a test mail): its text is no unsaved work any more.
    connect(m_dispatch, &MailDispatch::finished, this, [this](const MailSendOutcome &outcome) {
        // There may be no work object, hence the null check. Only a real send with the result Sent
        // counts; a test mail leaves the text as unsaved work.
        OnlineWork *work = OnlineWork::of(m_ctx);
        if (work && outcome.result == MailSendOutcome::Result::Sent && m_ctx.state.online.TestmailFlag != 1)
            work->mailSent(mailText());
    });
    // A text edited by hand stays protected when the window opens again.
    m_mailFlags.MailtextManuellFlag = st.online.MailtextManuellFlag;
    connect(m_dispatch, &MailDispatch::progress, this, &OnlineBewerbung::progressed);
    // Signs the send up with the ledger of running work; closing gives the place up again through
    // leave().
    m_sendInLedger = ctx.ledger.join(m_sendWork);
    // The test send's watchdog guards the transfer only: not the packing and the questions
    // before it, nor the password the user may still be typing.
    connect(m_dispatch, &MailDispatch::transferStarted, this, &OnlineBewerbung::transferMoved);
    connect(m_dispatch, &MailDispatch::sendingStarted, this, [this] {
        m_versand->setStatus(s(u"Nachricht wird versandt..."));
        transferMoved();
    });
    // The list also packs for the attachments page's total archive; only while a send is being
    // prepared does the percentage belong on the sending page.
    connect(m_attachments, &OnlineAttachments::packingProgress, this, [this](int percent) {
        if (m_preparing)
            m_versand->setProgress(percent);
    });
    // A timer source given in the context takes precedence; without one a Qt timer is used.
    m_watchdog = ctx.timers ? ctx.timers->create(s(u"TimeLimitTimer")) : QtTimerSource().create(s(u"TimeLimitTimer"));
    m_watchdog->onTimeout = [this] { watchdogExpired(); };

    auto *layout = new QVBoxLayout(this);
    auto *toolbar = new QToolBar(this);
    toolbar->setObjectName(s(u"Toolbar1"));
    m_toolGroup = new QButtonGroup(this);
    m_toolGroup->setExclusive(true);
    for (const auto &[key, caption] : toolKeys) {
        if (QString::fromUtf16(key) == s(u"btnEinstellungen"))
            toolbar->addSeparator();
        auto *tool = new QToolButton(toolbar);
        tool->setObjectName(QString::fromUtf16(key));
        tool->setText(QString::fromUtf16(caption));
        tool->setCheckable(true);
        toolbar->addWidget(tool);
        toolbar->addSeparator();
        m_toolGroup->addButton(tool);
        m_tools.insert(tool->objectName(), tool);
        // The key is copied into the lambda, since the loop's variables are gone by the time the
        // button is clicked.
        const QString k = tool->objectName();
        connect(tool, &QToolButton::clicked, this, [this, k] { toolbarSelected(k); });
    }
    for (const QString &key : laterTools)
        m_tools.value(key)->setEnabled(false);
    layout->addWidget(toolbar);

    m_stack = new QStackedWidget(this);
    auto addPage = [this](const QString &key, QWidget *page) {
        m_pages.insert(key, page);
        m_stack->addWidget(page);
    };
    auto toSending = [this] { backToSending(); };
    auto *adresse = new OnlineAdressePage(ctx, m_mailFlags, toSending, this);
    addPage(s(u"btnAdresse"), adresse);
    auto *firma = new OnlineFirmaPage(ctx, m_mailFlags, toSending, this);
    addPage(s(u"btnFirma"), firma);
    auto *angebot = new OnlineAngebotPage(ctx, m_mailFlags, this);
    addPage(s(u"btnAngebot"), angebot);
    // Both pages' boxes share one map, looked up by object name, so the names must differ between
    // the two pages; a second box of the same name would replace the first.
    for (QLineEdit *box : adresse->boxes() + firma->boxes())
        m_boxes.insert(box->objectName(), box);
    // The sender's and the server's boxes as the user types them: settings not yet written.
    const auto typed = [this] { m_settingsTyped = true; };
    // textEdited fires for the user's typing only, not for setText, so filling the boxes from kept
    // values doesn't count as unsaved settings.
    for (QLineEdit *box : adresse->boxes())
        connect(box, &QLineEdit::textEdited, this, typed);
    connect(adresse, &OnlineAdressePage::requirementsChanged, this, &OnlineBewerbung::Onlinebewerbung_Register_Enabled_Sub);
    connect(firma, &OnlineFirmaPage::requirementsChanged, this, &OnlineBewerbung::Onlinebewerbung_Register_Enabled_Sub);
    connect(angebot, &OnlineAngebotPage::requirementsChanged, this, &OnlineBewerbung::Onlinebewerbung_Register_Enabled_Sub);
    connect(firma, &OnlineFirmaPage::jobTitleChanged, angebot, &OnlineAngebotPage::followJobTitle);
    auto tell = [this](const QString &text) { message(text); };
    m_text = new OnlineTextPage(ctx, m_mailFlags, this);
    addPage(s(u"btnText"), m_text);
    m_anlagen = new OnlineAnlagenPage(ctx, *m_attachments, tell, this);
    addPage(s(u"btnAnlagen"), m_anlagen);
    addPage(s(u"btnVorschau"), new OnlineVorschauPage(ctx, *m_preview, *m_text, m_mailFlags, tell, this));
    m_versand = new OnlineVersandPage(this);
    connect(m_versand, &OnlineVersandPage::sendClicked, this, &OnlineBewerbung::sendenCommand);
    connect(m_versand, &OnlineVersandPage::cancelClicked, this, &OnlineBewerbung::cancelSend);
    connect(m_versand, &OnlineVersandPage::testClicked, this, &OnlineBewerbung::testversandCommand);
    addPage(s(u"btnTestversand"), m_versand);
    // Test send and real send share one page under two keys; toolbarSelected switches it with
    // showTest or showSend. It is inserted into the map only, because it is already in the stack.
    m_pages.insert(s(u"btnVersand"), m_versand);
    m_einstellungen = new OnlineEinstellungenPage(ctx, this);
    addPage(s(u"btnEinstellungen"), m_einstellungen);
    for (QLineEdit *box : {m_einstellungen->server(), m_einstellungen->user()})
        connect(box, &QLineEdit::textEdited, this, typed);
    // clicked, not toggled, for the same reason as textEdited above: options set by the program
    // don't count as the user's change.
    for (QRadioButton *option : m_einstellungen->findChildren<QRadioButton *>())
        connect(option, &QRadioButton::clicked, this, typed);
    layout->addWidget(m_stack, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton *back = button(s(u"OnlineBewerbungZurueck"), s(u"Zurück"));
    connect(back, &QPushButton::clicked, this, &OnlineBewerbung::zurueck);
    QPushButton *next = button(s(u"OnlineBewerbungWeiter"), s(u"Weiter"));
    connect(next, &QPushButton::clicked, this, &OnlineBewerbung::weiter);
    QPushButton *end = button(s(u"OnlineBeenden"), s(u"Beenden"));
    connect(end, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(back);
    buttons->addWidget(next);
    buttons->addWidget(end);
    layout->addLayout(buttons);

    // Load: the job offer from the record, the kept values from the settings file.
    {
        // A counter and not a switch, so fills may nest; the rollback restores the former value
        // when the block is left, however that happens.
        const QScopedValueRollback<int> filling(m_mailFlags.filling, m_mailFlags.filling + 1);
        angebot->fill();
        if (!st.record.Beruf.isEmpty())
            m_boxes.value(s(u"BerufMailBox"))->setText(st.record.Beruf);
    }
    // Fixed once here. The list file and the settings file are later written for this user, even
    // if another one is current by then.
    m_user = st.AktuellerBenutzer;
    // The values another user typed are that user's: none of them shows here or goes into
    // this user's file.
    OnlineWork::keepFor(st.online, m_user);
    const QString settingsFile = ctx.paths().onlinebewerbungCfgDatei(m_user);
    // Runs before the file is read, so the read below sees the file as this call leaves it.
    MailDispatch::moveOldPassword(ctx, settingsFile);
    // The reading starts from the values already kept in the state, not from an empty set.
    OnlinebewerbungCfg cfg = OnlineWork::settingsOf(st.online);
    const ConfigReadResult::Status read = cfg.read(settingsFile).status;
    // A damaged file changes nothing in the state. A file that could not be opened passes this
    // test, and cfg is kept all the same.
    if (read != ConfigReadResult::Status::Damaged)
        OnlineWork::keep(cfg, st.online);
    // What the file holds, for the question whether typed settings are in it: a file read in
    // part holds nothing the typed ones can be compared with.
    cfg.OldPassword.clear();
    // Only a file read completely is a basis for comparison. One that could not be opened counts
    // as holding nothing; after any other result m_storedSettings stays as it was.
    if (read == ConfigReadResult::Status::Complete)
        m_storedSettings = cfg;
    else if (read == ConfigReadResult::Status::NotOpened)
        m_storedSettings = OnlinebewerbungCfg{};
    // Comes after the settings have been kept, because the answer follows from them: a stored
    // server name selects Ja, none selects Nein.
    m_einstellungen->setSmtpOption(st.online.OnlineSMTPServer.isEmpty() ? OnlineSendInput::Smtp::Nein : OnlineSendInput::Smtp::Ja);

    for (QLineEdit *box : std::as_const(m_boxes))
        box->installEventFilter(this);
    const QString smtpHint = s(u" Ein SMTP-Server ist ein Computer im Internet, der das Email entgegennimmt und an den "
                               u"Empfänger weiterleitet.");
    // The radio buttons are looked up by object name in the finished settings page. A renamed one
    // would give a null pointer here, and installing the filter below would crash.
    const std::pair<QObject *, QString> hints[] = {
        {m_text->text(), s(u" Die ist der Bewerbungs-Kurztext, der im Mail erscheint: Gegebenenfalls bitte ändern.")},
        {m_text->subject(), s(u" Bitte prüfen Sie den Betreff: Gegebenenfalls bitte ändern.")},
        {m_einstellungen->server(), s(u" Name des SMTP-Servers.")},
        {m_einstellungen->user(), s(u" Manche SMTP-Server verlangen den Benutzername (ID) für die Nutzung des "
                                            u"SMTP-Servers: Gegebenenfalls eingeben.")},
        {m_einstellungen->password(), s(u" Manche SMTP-Server verlangen ein Paßwort für die Nutzung des SMTP-Servers: "
                                            u"Gegebenenfalls eingeben.")},
        {findChild<QRadioButton *>(s(u"SMTPOptionJa")), smtpHint},
        {findChild<QRadioButton *>(s(u"SMTPOptionNein")), smtpHint},
        {findChild<QRadioButton *>(s(u"SMTPOptionWeissNicht")), smtpHint},
        {m_anlagen->folderTree(), s(u" Wählen Sie das Verzeichnis, in dem Ihre Bewerbungs-Dateien abgelegt sind.")},
    };
    for (const auto &[control, hint] : hints) {
        m_hints.insert(control, hint);
        control->installEventFilter(this);
    }

    resize(900, 640);
    placeWhenShown(500, 400);
}

void OnlineBewerbung::backToSending()
{
    // Returns to the kind of send the user came from, as kept in TestmailFlag: 1 for the test
    // mail, anything else for the real one.
    if (m_ctx.state.online.TestmailFlag == 1) {
        select(s(u"btnTestversand"));
    } else {
        select(s(u"btnVersand"));
        setVisibleControl(s(u"OnlineBewerbungWeiter"), false);
    }
}

// Serves two groups of controls. Those with an entry in m_hints show their text when the mouse
// enters; the address and company boxes get a coloured background on focus and move on with the
// arrow and Enter keys.
bool OnlineBewerbung::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter && m_hints.contains(watched))
        m_ctx.state.hintLine.InfoTextHinweisSub(m_hints.value(watched));
    auto *box = qobject_cast<QLineEdit *>(watched);
    // Hint controls stop here and keep their normal keys. The mail text needs this, as Enter and
    // the arrows must work inside it.
    if (!box || !m_boxes.contains(box->objectName()) || m_hints.contains(watched))
        return AppWindow::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        TextBoxFarbeSub(box);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const QString name = box->objectName();
        // Down acts as Tab, except in BerufMailBox, where the key is passed on as usual. The same
        // holds for Up in VornameBox below.
        if (key == Qt::Key_Down && name != s(u"BerufMailBox")) {
            TastenSenden(s(u"{tab}"));
            // Returning true swallows the original key, so the box doesn't act on it as well as on
            // the Tab sent in its place.
            return true;
        }
        if (key == Qt::Key_Up && name != s(u"VornameBox")) {
            TastenSenden(s(u"+{tab}"));
            return true;
        }
        // `TabCommand`, the window's default button: Enter moves on.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            TastenSenden(s(u"{tab}"));
            return true;
        }
    }
    return AppWindow::eventFilter(watched, event);
}

void OnlineBewerbung::TextBoxFarbeSub(QLineEdit *focused)
{
    // An empty palette lets the box inherit its colours again. Done before painting, so that
    // focusing the same box twice still leaves it coloured.
    if (m_LetzteFarbigeTextBox) {
        m_LetzteFarbigeTextBox->setPalette(QPalette());
    }
    // The colour number holds red in its lowest byte: 0xC0FFFF gives red 255, green 255 and blue
    // 192, a light yellow.
    ReadableColours::paintBox(focused, QColor(0xC0FFFF & 0xFF, (0xC0FFFF >> 8) & 0xFF, (0xC0FFFF >> 16) & 0xFF));
    m_LetzteFarbigeTextBox = focused;
}

OnlineBewerbung::~OnlineBewerbung() = default;

QToolButton *OnlineBewerbung::toolButton(const QString &key) const
{
    return m_tools.value(key);
}

QString OnlineBewerbung::boxText(const char16_t *name) const
{
    // The name must be one of the address or company boxes; for an unknown one the map returns
    // null and the call would crash.
    return m_boxes.value(QString::fromUtf16(name))->text();
}

// Unlocks the later tools once the answers suffice. It only ever enables: an answer emptied
// afterwards doesn't grey the tools out again here.
void OnlineBewerbung::Onlinebewerbung_Register_Enabled_Sub()
{
    const ProgramState &st = m_ctx.state;
    // The job title, the surname and the first name are all required.
    if (st.record.Beruf.isEmpty() || st.online.OnlineName.isEmpty() || st.online.OnlineVorname.isEmpty())
        return;
    // One of two is enough: a chosen opening sentence or an answer to the question about the job
    // offer. With Einleitung 2 and an empty StellenAngebotZ the tools are unlocked.
    if (st.record.Einleitung == 0 && st.record.StellenAngebotZ.isEmpty())
        return;
    for (const QString &key : laterTools)
        m_tools.value(key)->setEnabled(true);
}

void OnlineBewerbung::showWindow()
{
    AppWindow::showWindow();
    // Done on each showing, so a window shown again takes up the kept values and starts on the
    // address page.
    fillFromKept();
}

void OnlineBewerbung::changeEvent(QEvent *event)
{
    // ActivationChange arrives for gaining and for losing the focus; isActiveWindow lets only the
    // return to the window through.
    AppWindow::changeEvent(event);
    // Files deleted or renamed meanwhile drop out when the user comes back to the window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_attachments->rowCount() > 0) {
        m_attachments->refresh();
        m_anlagen->showTotal();
    }
}

void OnlineBewerbung::fillFromKept()
{
    fillBoxesFromKept();
    ProgramState &st = m_ctx.state;
    // A folder remembered from earlier wins over the program's data folder.
    const QString folder =
        st.online.OnlineAnlagenOrdner.isEmpty() ? OnlineAnlagenPage::dataFolder(m_ctx) : st.online.OnlineAnlagenOrdner;
    m_anlagen->showFolder(folder);
    // Rows already in memory are not read over, since they may be newer than the file. The refresh
    // afterwards covers both cases.
    if (m_attachments->rowCount() == 0)
        m_attachments->readFile(m_ctx.paths().onlinebewerbungAnlagenCfgDatei(m_user));
    m_attachments->refresh();
    select(s(u"btnAdresse"));
}

void OnlineBewerbung::fillBoxesFromKept()
{
    ProgramState &st = m_ctx.state;
    const Bewerbungsdaten &r = st.record;
    // A kept value wins; the record's value fills the box only where nothing was kept. With an
    // empty OnlineOrt, for instance, WohnortBox shows the record's Wohnort.
    auto fill = [this](const char16_t *box, const QString &kept, const QString &fallback) {
        m_boxes.value(QString::fromUtf16(box))->setText(kept.isEmpty() ? fallback : kept);
    };
    const QScopedValueRollback<int> filling(m_mailFlags.filling, m_mailFlags.filling + 1);
    fill(u"VornameBox", st.online.OnlineVorname, r.Vorname);
    fill(u"NameBox", st.online.OnlineName, r.NName);
    fill(u"StrasseBox", st.online.OnlineStrasse, r.Strasse);
    fill(u"PostleitzahlBox", st.online.OnlinePLZ, r.Postleitzahl);
    fill(u"WohnortBox", st.online.OnlineOrt, r.Wohnort);
    fill(u"TelefonNrBox", st.online.OnlineTelefon, r.TelefonNr);
    fill(u"EmailAdresseBox", st.online.OnlineMail, r.EmailAdresse);
    const ApplicationState &a = st.app;
    // Copied before the first company box is filled, so that nothing reacting to a box's new text
    // can alter the values still to be shown.
    const QString firma = a.online.OnlineFirma, abteilung = a.online.OnlineFirmaAbteilung, anrede = a.online.OnlineFirmaAnrede,
                  mail = a.online.OnlineFirmaMail, strasse = a.online.OnlineFirmaStrasse, ort = a.online.OnlineFirmaOrt;
    fill(u"FirmaBox", firma, r.Firmenname);
    fill(u"FirmaabteilungBox", abteilung, r.FirmenAbteilung);
    fill(u"FirmaAnredeBox", anrede, r.Anrede);
    fill(u"FirmaMailBox", mail, r.FirmaMailadresse);
    fill(u"FirmaStrasseBox", strasse, r.Firmenstrasse);
    fill(u"FirmaOrtBox", ort, r.Firmenort);
    // Any other value, an empty one included, leaves the options as they are.
    const char16_t *gender = r.Geschlecht == s(u"Herr")      ? u"HerrOption"
                             : r.Geschlecht == s(u"Frau")     ? u"FrauOption"
                             : r.Geschlecht == s(u"Fräulein") ? u"FraeuleinOption"
                                                              : nullptr;
    if (gender)
        findChild<QRadioButton *>(QString::fromUtf16(gender))->setChecked(true);
    if (!st.online.OnlineSMTPServer.isEmpty())
        m_einstellungen->server()->setText(st.online.OnlineSMTPServer);
    if (!st.online.OnlineSMTPBenutzer.isEmpty())
        m_einstellungen->user()->setText(st.online.OnlineSMTPBenutzer);
    if (!st.online.OnlineBetreff.isEmpty())
        m_text->subject()->setText(st.online.OnlineBetreff);
    // Kept text goes only into an empty editor, so a text already standing there is not
    // overwritten.
    if (!st.online.OnlineMailtext.isEmpty() && m_text->text()->toPlainText().isEmpty())
        setPlain(m_text->text(), st.online.OnlineMailtext);
}

void OnlineBewerbung::select(const QString &key)
{
    if (QToolButton *tool = toolButton(key)) {
        // setChecked doesn't emit clicked, so the page change has to be called explicitly. An
        // unknown key does nothing.
        tool->setChecked(true);
        toolbarSelected(key);
    }
}

QString OnlineBewerbung::selectedKey() const
{
    auto *checked = m_toolGroup->checkedButton();
    // Before the first choice no button is checked, and the key is empty.
    return checked ? checked->objectName() : QString();
}

void OnlineBewerbung::toolbarSelected(const QString &key)
{
    // Comes first so that the tools reflect the present answers even if the checks below refuse
    // the page.
    Onlinebewerbung_Register_Enabled_Sub();
    auto both = [this] {
        setVisibleControl(s(u"OnlineBewerbungWeiter"), true);
        setVisibleControl(s(u"OnlineBewerbungZurueck"), true);
    };
    if (key == s(u"btnText") || key == s(u"btnVorschau")) {
        const bool preview = key == s(u"btnVorschau");
        // These two pages need complete answers. On a refusal the method returns before the stack
        // is switched, and the mail text is not built either.
        if (!mailTextChecks(preview))
            return;
        m_stack->setCurrentWidget(m_pages.value(key));
        MailTexterstellungSub();
        if (preview) {
            both();
            // The preview works on a copy of the rows as they are now, renewed at each visit, so
            // changes made on the attachments page since the last one show up.
            m_preview->assign(m_attachments->rows());
            m_versand->setTitle(s(u"Versenden der Online-Bewerbung:"));
        }
        return;
    }
    m_stack->setCurrentWidget(m_pages.value(key));
    if (key == s(u"btnAdresse")) {
        m_boxes.value(s(u"VornameBox"))->setFocus();
        setVisibleControl(s(u"OnlineBewerbungWeiter"), true);
        setVisibleControl(s(u"OnlineBewerbungZurueck"), false);
    } else if (key == s(u"btnFirma")) {
        m_boxes.value(s(u"FirmaBox"))->setFocus();
        both();
    } else if (key == s(u"btnAnlagen")) {
        both();
        // The rows in memory are the list; the file follows every change. Reading it back here
        // would lose the rows whenever the file could not be written.
        m_anlagen->showTotal();
    } else if (key == s(u"btnTestversand")) {
        m_versand->showTest();
        both();
    } else if (key == s(u"btnVersand")) {
        m_versand->showSend();
        setVisibleControl(s(u"OnlineBewerbungZurueck"), true);
        setVisibleControl(s(u"OnlineBewerbungWeiter"), false);
    }
}

void OnlineBewerbung::weiter()
{
    const QString current = selectedKey();
    const qsizetype at = steps.indexOf(current);
    // Set before select, because arriving at the address page hides the button again; the other
    // way round it would stay visible there.
    setVisibleControl(s(u"OnlineBewerbungZurueck"), true);
    // indexOf gives -1 for a key that is no step, such as "btnEinstellungen", or for no choice at
    // all. From there and from the last step the walk begins anew. Otherwise "btnFirma" at 1 leads
    // to "btnAngebot" at 2.
    if (at < 0 || at == steps.size() - 1) {
        select(s(u"btnAdresse"));
        return;
    }
    select(steps.at(at + 1));
}

void OnlineBewerbung::zurueck()
{
    const qsizetype at = steps.indexOf(selectedKey());
    // Nothing happens on the first step (0) or outside the steps (-1). "btnVersand" at 7 goes back
    // to "btnTestversand" at 6.
    if (at > 0)
        select(steps.at(at - 1));
}

OnlinebewerbungCfg OnlineBewerbung::typedSettings() const
{
    // A copy of the kept settings with the two server boxes laid over it; the state itself is not
    // changed. The boxes are trimmed exactly as in closing, so both yield the same values.
    OnlinebewerbungCfg cfg = OnlineWork::settingsOf(m_ctx.state.online);
    cfg.OnlineSMTPServer = m_einstellungen->server()->text().trimmed();
    cfg.OnlineSMTPBenutzer = m_einstellungen->user()->text().trimmed();
    return cfg;
}

QString OnlineBewerbung::mailSubject() const
{
    return m_text->subject()->text();
}

QString OnlineBewerbung::mailText() const
{
    return plainText(m_text->text());
}

QString OnlineBewerbung::SendWork::workName() const
{
    return s(u"der Versand der Online-Bewerbung");
}

// Ends the send, brings the boxes' values into the state, then the password into the secret store,
// puts the main window's controls back and finally writes the settings file. That write reads the
// state, so it has to come after the values are copied.
void OnlineBewerbung::closing()
{
    ProgramState &st = m_ctx.state;
    // Only an end that asked the ledger first unloads a window whose send runs: it ends unsent.
    m_sendInLedger.leave();
    // The closing window says nothing more of the send it ends (a close box's question did).
    disconnect(m_dispatch, &MailDispatch::finished, this, &OnlineBewerbung::sendFinished);
    // Only after the disconnect above, so that the cancelled send doesn't report to a window that
    // is closing.
    cancelSend();
    m_anlagen->writeList();
    m_watchdog->stop();
    const MainWindow main(m_ctx.windows);
    main.set(s(u"BerufsartBox"), ControlProperty::BackColor, QColor(Qt::white));
    // With this flag at 1 the boxes are not taken over, and the state keeps the values it had
    // before.
    if (m_OnlineLadefehlerFlag != 1) {
        st.online.OnlineSMTPServer = m_einstellungen->server()->text().trimmed();
        st.online.OnlineSMTPBenutzer = m_einstellungen->user()->text().trimmed();
        st.online.OnlineBetreff = m_text->subject()->text();
        st.online.OnlineMailtext = plainText(m_text->text());
        st.online.MailtextManuellFlag = m_mailFlags.MailtextManuellFlag;
        // No folder chosen in the tree leaves the remembered one in place.
        if (const QString folder = m_anlagen->folder(); !folder.isEmpty())
            st.online.OnlineAnlagenOrdner = folder;
    }
    // The password goes to the secret store, never into the settings file.
    const QString password = m_einstellungen->password()->text();
    // Server and user name are part of the key, so each account has its own entry and none is
    // written without both. An empty password box writes nothing and so leaves a stored password
    // as it is. A platform without a secret store is passed over.
    if (!password.isEmpty() && !st.online.OnlineSMTPServer.isEmpty() && !st.online.OnlineSMTPBenutzer.isEmpty()
        && m_ctx.platform.secrets)
        m_ctx.platform.secrets->write(
            MailDispatch::passwordKey({MailAccount::Kind::Own, st.online.OnlineSMTPServer, st.online.OnlineSMTPBenutzer}), password);

    main.set(s(u"OnlineButton"), ControlProperty::Value, false);
    main.set(s(u"OnlineButton"), ControlProperty::Enabled, true);
    const Bewerbungsdaten &r = st.record;
    if (!r.Firmenname.isEmpty())
        main.set(s(u"AusgabeAnschreibenButton"), ControlProperty::Enabled, true);
    // One filled field of these is enough for the third page, so the search ends at the first.
    for (const QString *field :
         {&r.Branche1, &r.Funktion1, &r.Aufgabenbereich1, &r.Staerke1, &r.Sprache1, &r.EDVKenntnisse1, &r.Fachwissen1}) {
        if (!field->isEmpty()) {
            main.set(s(u"AusgabeDritteSeiteButton"), ControlProperty::Enabled, true);
            break;
        }
    }
    if (r.DeckAnschreiben == s(u"j") || r.DeckLebenslauf == s(u"j"))
        main.set(s(u"AusgabeDeckblattButton"), ControlProperty::Enabled, true);
    // The CV output needs the surname, the date of birth and the first school together.
    if (!r.NName.isEmpty() && !r.Geburtsdatum.isEmpty() && !r.Schule1.isEmpty()) {
        main.set(s(u"AusgabeLebenslaufButton"), ControlProperty::Enabled, true);
        main.set(s(u"btnOutput"), ControlProperty::Enabled, true);
        // The CV wizard left open keeps its step list beside it, in the output selector's place.
        if (!st.LebenAssiOffenFlag())
            main.setVisible(s(u"AssistentLebenPicture"), false);
        // Must follow the hiding above, as it looks at what is visible now: Textausgabe appears
        // only when none of the three step lists is showing.
        bool steps = false;
        for (const char16_t *panel : {u"AssistentLebenPicture", u"AssistentSchreibenPicture", u"AssistentDritteSeitePicture"})
            steps = steps || main.isVisible(s(panel));
        main.setVisible(s(u"Textausgabe"), !steps);
    }
    // Frees AssistentStatus_0 to AssistentStatus_3.
    for (int i = 0; i < 4; ++i)
        main.set(u"AssistentStatus_" + QString::number(i), ControlProperty::Enabled, true);
    main.setVisible(s(u"PictureWarten"), false);
    // The left menu's entries close up around the step list just hidden.
    main.press(s(u"Command5"));

    // Built from the state after the boxes were copied into it. A failed write is reported, but
    // the window closes all the same.
    const OnlinebewerbungCfg cfg = OnlineWork::settingsOf(st.online);
    if (const FileWritten written = cfg.write(m_ctx.paths().onlinebewerbungCfgDatei(m_user)); !written)
        message(fileErrorText(written.error()), Prompt::Icon::Exclamation);
    // Last of all, the packed total archive's folder is cleared, as the window that used it is
    // going away.
    m_attachments->clearTotalFolder();
}

} // namespace kd
