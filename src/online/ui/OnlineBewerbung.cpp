#include "online/ui/OnlineBewerbung.h"

#include "online/OnlineAttachments.h"
#include "online/ui/MailWindowSupport.h"
#include "platform/ui/TastenSenden.h"
#include "record/OnlinebewerbungCfg.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace kd {

namespace {

const QString crlf = QStringLiteral("\r\n");

QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// The values the online application keeps in its settings file between runs.
OnlinebewerbungCfg keptSettings(const ProgramState::OnlineKept &kept)
{
    OnlinebewerbungCfg cfg;
    cfg.OnlineVorname = kept.OnlineVorname;
    cfg.OnlineName = kept.OnlineName;
    cfg.OnlineStrasse = kept.OnlineStrasse;
    cfg.OnlinePLZ = kept.OnlinePLZ;
    cfg.OnlineOrt = kept.OnlineOrt;
    cfg.OnlineTelefon = kept.OnlineTelefon;
    cfg.OnlineMail = kept.OnlineMail;
    cfg.OnlineSMTPServer = kept.OnlineSMTPServer;
    cfg.OnlineSMTPBenutzer = kept.OnlineSMTPBenutzer;
    return cfg;
}

void keep(const OnlinebewerbungCfg &cfg, ProgramState::OnlineKept &kept)
{
    kept.OnlineVorname = cfg.OnlineVorname;
    kept.OnlineName = cfg.OnlineName;
    kept.OnlineStrasse = cfg.OnlineStrasse;
    kept.OnlinePLZ = cfg.OnlinePLZ;
    kept.OnlineOrt = cfg.OnlineOrt;
    kept.OnlineTelefon = cfg.OnlineTelefon;
    kept.OnlineMail = cfg.OnlineMail;
    kept.OnlineSMTPServer = cfg.OnlineSMTPServer;
    kept.OnlineSMTPBenutzer = cfg.OnlineSMTPBenutzer;
}

// The toolbar's keys and captions in their order; "Einstellungen" stands apart at the end.
const std::pair<const char16_t *, const char16_t *> toolKeys[] = {
    {u"btnAdresse", u"1) Adresse"},   {u"btnFirma", u"2) Firma"},      {u"btnAngebot", u"3) Stellenangebot"},
    {u"btnText", u"Bewerbungstext"},  {u"btnAnlagen", u"Anlagen"},     {u"btnVorschau", u"Vorschau"},
    {u"btnTestversand", u"Testversand"}, {u"btnVersand", u"Senden"}, {u"btnEinstellungen", u"Einstellungen"},
};
// The seven steps that "Weiter" and "Zurück" walk.
const QStringList steps = {s(u"btnAdresse"), s(u"btnFirma"), s(u"btnAngebot"), s(u"btnText"),
                           s(u"btnAnlagen"), s(u"btnVorschau"), s(u"btnTestversand"), s(u"btnVersand")};
const QStringList laterTools = {s(u"btnText"), s(u"btnAnlagen"), s(u"btnVorschau"), s(u"btnVersand"), s(u"btnTestversand")};

void clearOptions(const QList<QRadioButton *> &options)
{
    for (QRadioButton *o : options) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

QString plainText(const QTextEdit *edit)
{
    return edit->toPlainText().replace(u'\n', crlf);
}

void setPlain(QTextEdit *edit, const QString &text)
{
    edit->setPlainText(QString(text).replace(crlf, QStringLiteral("\n")));
}

} // namespace

OnlineBewerbung::OnlineBewerbung(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Online-Bewerbung"))
{
    ProgramState &st = ctx.state;
    st.language.SpracheEinstellenSub();
    const MainWindow main(ctx.windows);
    main.set(s(u"BerufsartBox"), ControlProperty::BackColor, palette().color(QPalette::Button));
    main.setVisible(s(u"FeedbackPicture"), false);
    ctx.windows.unload(UnloadLists::onlineBewerbungLaden());

    m_attachments = new OnlineAttachments(ctx.paths().onlineZipFolder(), this);
    m_preview = new OnlineAttachments(ctx.paths().onlineZipFolder(), this);
    connect(m_attachments, &OnlineAttachments::listChanged, this, [this] {
        writeList();
        showTotal();
    });
    m_dispatch = new MailDispatch(
        ctx, [this](const MailAccount &account) { return askMailPassword(this, account); }, this);
    connect(m_dispatch, &MailDispatch::finished, this, &OnlineBewerbung::sendFinished);
    connect(m_dispatch, &MailDispatch::progress, this, [this](int percent) { m_progress->setValue(percent); });
    // The test send's watchdog guards the transfer only: not the questions before it, nor the
    // password the user may still be typing.
    connect(m_dispatch, &MailDispatch::transferStarted, this, [this] {
        if (m_ctx.state.online.TestmailFlag == 1)
            m_watchdog->start(60000);
    });
    connect(m_dispatch, &MailDispatch::sendingStarted, this, [this] {
        m_controls.set(s(u"StatusLabel"), ControlProperty::Text, s(u"Nachricht wird versandt..."));
    });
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
    addPage(s(u"btnAdresse"), buildAdresse());
    addPage(s(u"btnFirma"), buildFirma());
    addPage(s(u"btnAngebot"), buildAngebot());
    addPage(s(u"btnText"), buildText());
    addPage(s(u"btnAnlagen"), buildAnlagen());
    addPage(s(u"btnVorschau"), buildVorschau());
    QWidget *send = buildVersand();
    addPage(s(u"btnTestversand"), send);
    m_pages.insert(s(u"btnVersand"), send);
    addPage(s(u"btnEinstellungen"), buildEinstellungen());
    layout->addWidget(m_stack, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton *back = button(s(u"OnlineBewerbungZurueck"), s(u"Zurück"));
    connect(back, &QPushButton::clicked, this, &OnlineBewerbung::zurueck);
    QPushButton *next = button(s(u"OnlineBewerbungWeiter"), s(u"Weiter"));
    connect(next, &QPushButton::clicked, this, &OnlineBewerbung::weiter);
    QPushButton *end = button(s(u"OnlineBeenden"), s(u"Beenden"));
    connect(end, &QPushButton::clicked, this, &AppWindow::requestUnload);
    buttons->addWidget(back);
    buttons->addWidget(next);
    buttons->addWidget(end);
    layout->addLayout(buttons);

    // Load: the job offer from the record, the kept values from the settings file.
    fillAngebot();
    const QString settingsFile = ctx.paths().onlinebewerbungCfgDatei(st.AktuellerBenutzer);
    MailDispatch::moveOldPassword(ctx, settingsFile);
    OnlinebewerbungCfg cfg = keptSettings(st.online);
    if (cfg.read(settingsFile).status != ConfigReadResult::Status::Damaged)
        keep(cfg, st.online);
    setSmtpOption(st.online.OnlineSMTPServer.isEmpty() ? OnlineSendInput::Smtp::Nein : OnlineSendInput::Smtp::Ja);

    for (const char16_t *box : {u"VornameBox", u"NameBox", u"StrasseBox", u"PostleitzahlBox", u"WohnortBox",
                                u"TelefonNrBox", u"EmailAdresseBox", u"BerufMailBox", u"FirmaBox", u"FirmaabteilungBox",
                                u"FirmaAnredeBox", u"FirmaStrasseBox", u"FirmaOrtBox", u"FirmaMailBox"})
        m_boxes.value(QString::fromUtf16(box))->installEventFilter(this);
    const QString smtpHint = s(u" Ein SMTP-Server ist ein Computer im Internet, der das Email entgegennimmt und an den "
                               u"Empfänger weiterleitet.");
    const std::pair<QObject *, QString> hints[] = {
        {m_mailText, s(u" Die ist der Bewerbungs-Kurztext, der im Mail erscheint: Gegebenenfalls bitte ändern.")},
        {m_betreff, s(u" Bitte prüfen Sie den Betreff: Gegebenenfalls bitte ändern.")},
        {m_boxes.value(s(u"SMTPBox")), s(u" Name des SMTP-Servers.")},
        {m_boxes.value(s(u"SMTPUserBox")), s(u" Manche SMTP-Server verlangen den Benutzername (ID) für die Nutzung des "
                                            u"SMTP-Servers: Gegebenenfalls eingeben.")},
        {m_boxes.value(s(u"PasswortBox")), s(u" Manche SMTP-Server verlangen ein Paßwort für die Nutzung des SMTP-Servers: "
                                            u"Gegebenenfalls eingeben.")},
        {findChild<QRadioButton *>(s(u"SMTPOptionJa")), smtpHint},
        {findChild<QRadioButton *>(s(u"SMTPOptionNein")), smtpHint},
        {findChild<QRadioButton *>(s(u"SMTPOptionWeissNicht")), smtpHint},
        {m_dirs, s(u" Wählen Sie das Verzeichnis, in dem Ihre Bewerbungs-Dateien abgelegt sind.")},
    };
    for (const auto &[control, hint] : hints) {
        m_hints.insert(control, hint);
        control->installEventFilter(this);
    }

    resize(900, 640);
    placeWhenShown(500, 400);
}

bool OnlineBewerbung::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter && m_hints.contains(watched))
        m_ctx.state.hintLine.InfoTextHinweisSub(m_hints.value(watched));
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box || !m_boxes.contains(box->objectName()) || m_hints.contains(watched))
        return AppWindow::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        TextBoxFarbeSub(box);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const QString name = box->objectName();
        if (key == Qt::Key_Down && name != s(u"BerufMailBox")) {
            TastenSenden(s(u"{tab}"));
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
    if (m_LetzteFarbigeTextBox) {
        m_LetzteFarbigeTextBox->setPalette(QPalette());
    }
    QPalette highlighted = focused->palette();
    highlighted.setColor(QPalette::Base, QColor(0xC0FFFF & 0xFF, (0xC0FFFF >> 8) & 0xFF, (0xC0FFFF >> 16) & 0xFF));
    focused->setPalette(highlighted);
    m_LetzteFarbigeTextBox = focused;
}

OnlineBewerbung::~OnlineBewerbung() = default;

QLineEdit *OnlineBewerbung::lineBox(const QString &boxName)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(boxName);
    m_boxes.insert(boxName, edit);
    return edit;
}

QToolButton *OnlineBewerbung::toolButton(const QString &key) const
{
    return m_tools.value(key);
}

QWidget *OnlineBewerbung::buildAdresse()
{
    ProgramState &st = m_ctx.state;
    auto *page = new QWidget(this);
    page->setObjectName(s(u"AdressePage"));
    auto *grid = new QGridLayout(page);
    grid->addWidget(label(s(u"Schritt1Label"), s(u"Schritt 1 von 7")), 0, 0);
    grid->addWidget(label(s(u"AdresseTitelLabel"), s(u"Bitte Ihre Daten eingeben:")), 0, 1);
    struct Row
    {
        const char16_t *box;
        const char16_t *caption;
        QString *kept;
    };
    const Row rows[] = {
        {u"VornameBox", u"Vorname:", nullptr},          {u"NameBox", u"Nachname:", &st.online.OnlineName},
        {u"StrasseBox", u"Straße:", &st.online.OnlineStrasse}, {u"PostleitzahlBox", u"PLZ:", &st.online.OnlinePLZ},
        {u"WohnortBox", u"Ort:", &st.online.OnlineOrt},        {u"TelefonNrBox", u"Telefon:", &st.online.OnlineTelefon},
        {u"EmailAdresseBox", u"Mailadresse:", &st.online.OnlineMail},
    };
    int r = 1;
    for (const Row &row : rows) {
        const QString boxName = QString::fromUtf16(row.box);
        grid->addWidget(label(boxName + s(u"Label"), QString::fromUtf16(row.caption)), r, 0);
        QLineEdit *box = lineBox(boxName);
        grid->addWidget(box, r, 1);
        ++r;
        QString *kept = row.kept;
        const bool enables = boxName == s(u"NameBox");
        connect(box, &QLineEdit::textChanged, this, [this, kept, enables](const QString &text) {
            if (kept)
                *kept = text;
            markMailText();
            if (enables)
                Onlinebewerbung_Register_Enabled_Sub();
        });
    }
    // The first name is kept when a key is released in its box, not when it is filled.
    QLineEdit *first = m_boxes.value(s(u"VornameBox"));
    connect(first, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_ctx.state.online.OnlineVorname = text;
        Onlinebewerbung_Register_Enabled_Sub();
    });
    grid->addWidget(backToSending(s(u"WechselZumSendenButton")), r, 1);
    grid->setRowStretch(r + 1, 1);
    return page;
}

QPushButton *OnlineBewerbung::backToSending(const QString &name)
{
    QPushButton *back = button(name, s(u"Nach Eingabe der Daten  --> zurück zum Versand-Formular"));
    back->hide();
    connect(back, &QPushButton::clicked, this, [this, back] {
        if (m_ctx.state.online.TestmailFlag == 1) {
            select(s(u"btnTestversand"));
        } else {
            select(s(u"btnVersand"));
            setVisibleControl(s(u"OnlineBewerbungWeiter"), false);
        }
        back->hide();
    });
    return back;
}

QWidget *OnlineBewerbung::buildFirma()
{
    ProgramState &st = m_ctx.state;
    auto *page = new QWidget(this);
    page->setObjectName(s(u"FirmaPage"));
    auto *grid = new QGridLayout(page);
    grid->addWidget(label(s(u"Schritt2Label"), s(u"Schritt 2 von 7")), 0, 0);
    grid->addWidget(label(s(u"BewerbungAlsLabel"), s(u"Bewerbung als ...")), 1, 0);
    grid->addWidget(label(s(u"BerufMailBoxLabel"), s(u"Berufsbezeichnung:")), 2, 0);
    QLineEdit *beruf = lineBox(s(u"BerufMailBox"));
    grid->addWidget(beruf, 2, 1);
    connect(beruf, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_ctx.state.record.Beruf = text;
        // The first prepared sentence follows the job title unless one was chosen and stored.
        if (auto *box = findChild<QTextEdit *>(s(u"Einleitungssatz1Box"));
            box && m_ctx.state.record.Einleitungssatz1.isEmpty()) {
            ++m_filling;
            setPlain(box, OnlineMailText::einleitungssatz1(text, m_ctx.state.SchuelerversionFlag == 1));
            --m_filling;
        }
        markMailText();
        Onlinebewerbung_Register_Enabled_Sub();
    });
    grid->addWidget(label(s(u"AnFirmaLabel"), s(u"An Firma/Arbeitgeber:")), 3, 0);
    struct Row
    {
        const char16_t *box;
        const char16_t *caption;
        QString *kept;
        bool marks;
    };
    const Row rows[] = {
        {u"FirmaBox", u"Firmenname:", &st.app.online.OnlineFirma, true},
        {u"FirmaabteilungBox", u"(Abteilung:)", &st.app.online.OnlineFirmaAbteilung, false},
        {u"FirmaAnredeBox", u"(Ansprechpartner:)", &st.app.online.OnlineFirmaAnrede, false},
        {u"FirmaStrasseBox", u"Straße:", &st.app.online.OnlineFirmaStrasse, false},
        {u"FirmaOrtBox", u"PLZ Ort:", &st.app.online.OnlineFirmaOrt, false},
        {u"FirmaMailBox", u"Email-Adresse:", &st.app.online.OnlineFirmaMail, true},
    };
    int r = 4;
    for (const Row &row : rows) {
        const QString boxName = QString::fromUtf16(row.box);
        if (boxName == s(u"FirmaAnredeBox")) {
            auto *options = new QWidget(page);
            auto *optionRow = new QHBoxLayout(options);
            optionRow->setContentsMargins(0, 0, 0, 0);
            for (const auto &[optionName, word] : {std::pair{u"HerrOption", u"Herr"}, std::pair{u"FrauOption", u"Frau"},
                                                   std::pair{u"FraeuleinOption", u"Fräulein"}}) {
                QRadioButton *o = option(QString::fromUtf16(optionName), QString::fromUtf16(word));
                o->setParent(options);
                optionRow->addWidget(o);
                const QString w = QString::fromUtf16(word);
                connect(o, &QRadioButton::toggled, this, [this, w](bool on) {
                    if (on)
                        m_ctx.state.record.Geschlecht = w;
                });
            }
            grid->addWidget(options, r++, 1);
        }
        grid->addWidget(label(boxName + s(u"Label"), QString::fromUtf16(row.caption)), r, 0);
        QLineEdit *box = lineBox(boxName);
        grid->addWidget(box, r++, 1);
        QString *kept = row.kept;
        const bool marks = row.marks;
        const bool firm = boxName == s(u"FirmaBox");
        const bool mail = boxName == s(u"FirmaMailBox");
        connect(box, &QLineEdit::textChanged, this, [this, kept, marks, firm, mail](const QString &text) {
            *kept = text;
            if (mail)
                m_ctx.state.record.FirmaMailadresse = text;
            if (marks)
                markMailText();
            if (firm)
                Onlinebewerbung_Register_Enabled_Sub();
        });
    }
    grid->addWidget(backToSending(s(u"WechselZumSendenButton2")), r, 1);
    grid->setRowStretch(r + 1, 1);
    return page;
}

QWidget *OnlineBewerbung::buildAngebot()
{
    auto *page = new QWidget(this);
    page->setObjectName(s(u"AngebotPage"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label(s(u"StellenangebotLabel"), s(u"Liegt Ihnen ein konkretes Stellenangebot vor?")));
    auto *yesNo = new QWidget(page);
    auto *yesNoRow = new QHBoxLayout(yesNo);
    QRadioButton *ja = option(s(u"StellenangebotOptionJa"), s(u"ja"));
    QRadioButton *nein = option(s(u"StellenangebotOptionNein"), s(u"nein"));
    for (QRadioButton *o : {ja, nein}) {
        o->setParent(yesNo);
        yesNoRow->addWidget(o);
    }
    connect(ja, &QRadioButton::clicked, this, [this] { stellenangebot(true); });
    connect(nein, &QRadioButton::clicked, this, [this] { stellenangebot(false); });
    layout->addWidget(yesNo);

    auto *zFrame = new QGroupBox(s(u"Stellenangebot aus einer Zeitung?"), page);
    zFrame->setObjectName(s(u"StellenangebotZFrame"));
    auto *zRow = new QHBoxLayout(zFrame);
    QRadioButton *zJa = option(s(u"StellenangebotZOptionJa"), s(u"ja"));
    QRadioButton *zNein = option(s(u"StellenangebotZOptionNein"), s(u"nein"));
    for (QRadioButton *o : {zJa, zNein}) {
        o->setParent(zFrame);
        zRow->addWidget(o);
    }
    connect(zJa, &QRadioButton::clicked, this, [this] { zeitungOption(true); });
    connect(zNein, &QRadioButton::clicked, this, [this] { zeitungOption(false); });
    zFrame->hide();
    layout->addWidget(zFrame);

    // The newspaper frame and the source frame: a name, the advert's date and the article.
    auto sourceFrame = [this, page, layout](const QString &frameName, const QString &caption, const QString &boxName,
                                            const QString &dateName, const QString &articleFrame) {
        auto *frame = new QGroupBox(caption, page);
        frame->setObjectName(frameName);
        auto *grid = new QGridLayout(frame);
        QLineEdit *box = lineBox(boxName);
        box->setParent(frame);
        grid->addWidget(box, 0, 0, 1, 2);
        grid->addWidget(new QLabel(s(u"Datum der Anzeige:"), frame), 1, 0);
        QLineEdit *date = lineBox(dateName);
        date->setParent(frame);
        grid->addWidget(date, 1, 1);
        connect(date, &QLineEdit::textChanged, this, [this](const QString &text) {
            m_ctx.state.record.Anzeigendatum = text;
            markMailText();
        });
        auto *articles = new QGroupBox(s(u"entnommen aus ..."), frame);
        articles->setObjectName(articleFrame);
        auto *articleRow = new QHBoxLayout(articles);
        for (const char16_t *word : {u"den", u"dem", u"der"}) {
            const QString w = QString::fromUtf16(word);
            auto *o = new QRadioButton(w, articles);
            o->setObjectName(articleFrame + u'_' + w);
            articleRow->addWidget(o);
            connect(o, &QRadioButton::toggled, this, [this, w](bool on) {
                if (on) {
                    m_ctx.state.record.Artikel = w;
                    markMailText();
                }
            });
        }
        articles->hide();
        grid->addWidget(articles, 2, 0, 1, 2);
        frame->hide();
        layout->addWidget(frame);
        return box;
    };
    QLineEdit *zeitung = sourceFrame(s(u"ZeitungFrame"), s(u"aus welcher Zeitung?"), s(u"ZeitungBox"),
                                     s(u"AnzeigendatumBox"), s(u"ZeitungArtikelFrame"));
    QLineEdit *quelle = sourceFrame(s(u"QuelleFrame"), s(u"aus welcher Quelle?"), s(u"QuelleBox"),
                                    s(u"AnzeigendatumQuelleBox"), s(u"QuelleArtikelFrame"));
    connect(zeitung, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_ctx.state.record.Zeitung = text;
        applyArtikel(text, findChild<QWidget *>(s(u"ZeitungArtikelFrame")), s(u"ZeitungArtikelFrame"));
        markMailText();
    });
    connect(quelle, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_ctx.state.record.Quelle = text;
        applyArtikel(text, findChild<QWidget *>(s(u"QuelleArtikelFrame")), s(u"QuelleArtikelFrame"));
        markMailText();
    });
    connect(zeitung, &QLineEdit::editingFinished, this, [this, quelle] {
        m_ctx.state.record.Quelle = quelle->text();
        applyArtikel(quelle->text(), findChild<QWidget *>(s(u"QuelleArtikelFrame")), s(u"QuelleArtikelFrame"));
    });

    auto *none = new QFrame(page);
    none->setObjectName(s(u"KeinStellenangebotFrame"));
    auto *noneGrid = new QGridLayout(none);
    noneGrid->addWidget(new QLabel(s(u"Das es sich um eine Bewerbung ohne Stellenangebot handelt, \n"
                                     u"nachfolgend 3 Varianten für den Einleitungssatz:"),
                                   none),
                        0, 0, 1, 2);
    const std::pair<const char16_t *, const char16_t *> sentences[] = {
        {u"Einleitung1Option", u"Einleitungssatz1Box"},
        {u"Einleitung2Option", u"Einleitungssatz2Box"},
        {u"EinleitungOption", u"EinleitungssatzBox"},
    };
    int which = 1;
    for (const auto &[optionName, boxName] : sentences) {
        auto *o = new QRadioButton(none);
        o->setObjectName(QString::fromUtf16(optionName));
        auto *box = new QTextEdit(none);
        box->setObjectName(QString::fromUtf16(boxName));
        box->setAcceptRichText(false);
        box->setTabChangesFocus(true);
        box->setMaximumHeight(60);
        noneGrid->addWidget(o, which, 0);
        noneGrid->addWidget(box, which, 1);
        connect(o, &QRadioButton::clicked, this, [this, which] { einleitungOption(which); });
        ++which;
    }
    none->hide();
    layout->addWidget(none);
    layout->addStretch();
    return page;
}

QWidget *OnlineBewerbung::mailPage(const MailPageNames &names, QLineEdit *&subject, QTextEdit *&text)
{
    auto *page = new QWidget(this);
    page->setObjectName(s(names.page));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label(s(names.stepLabel), s(names.step)));
    layout->addWidget(label(s(names.titleLabel), s(names.title)));
    auto *row = new QHBoxLayout;
    row->addWidget(label(s(names.subjectLabel), s(names.subjectCaption)));
    subject = lineBox(s(names.subjectBox));
    row->addWidget(subject, 1);
    layout->addLayout(row);
    text = new QTextEdit(page);
    text->setObjectName(s(names.textBox));
    text->setAcceptRichText(false);
    layout->addWidget(text, 1);
    return page;
}

QWidget *OnlineBewerbung::buildText()
{
    QWidget *page = mailPage({u"TextPage", u"Schritt3Label", u"Schritt 3 von 7", u"MailTextTitelLabel",
                              u"Festlegung des Mail-Textes", u"BetreffLabel", u" Betreff:", u"BetreffBox",
                              u"MailTextBox"},
                             m_betreff, m_mailText);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    layout->addWidget(label(s(u"AnlagenHinweisLabel"), s(u"Hinweis: Die Anlagen werden auf dem nächsten Blatt festgelegt!")));
    return page;
}

QWidget *OnlineBewerbung::buildVorschau()
{
    QWidget *page = mailPage({u"VorschauPage", u"Schritt5Label", u"Schritt 5 von 7", u"VorschauTitelLabel",
                              u"Vorschau Ihrer kompletten Online-Bewerbung", u"BetreffVorschauLabel", u"Betreff:",
                              u"BetreffVorschauBox", u"MailboxTextVorschau"},
                             m_betreffPreview, m_mailPreview);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    layout->addWidget(label(s(u"AnlagenVorschauLabel"), s(u"Anlagen:")));
    layout->addWidget(label(s(u"PruefungLabel"), s(u"Prüfung der Anlagen:")));
    m_previewGrid = new QTableView(page);
    m_previewGrid->setObjectName(s(u"VorschauGrid"));
    m_previewGrid->setModel(m_preview);
    m_previewGrid->setColumnHidden(OnlineAttachments::Pfad, true);
    m_previewGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_previewGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_previewGrid->setColumnWidth(OnlineAttachments::Anlage, 350);
    connect(m_previewGrid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (!index.isValid() || !m_ctx.platform.desktop)
            return;
        // The file itself, not its packed copy.
        const QString path = m_preview->rows().value(index.row()).path;
        if (!path.isEmpty() && !m_ctx.platform.desktop->openDocument(path))
            message(QStringLiteral("Die Datei '%1' kann nicht geöffnet werden.").arg(QDir::toNativeSeparators(path)));
    });
    layout->addWidget(m_previewGrid, 1);
    layout->addWidget(label(s(u"VorschauHinweisLabel"),
                            s(u"Zum Test können die Anlagen durch Doppelklick gestartet werden. Nach dem Schließen kommen "
                              u"Sie automatisch wieder zum Karvolindexamora zurück.")));

    // The subject and the text have one copy on each page.
    connect(m_betreff, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_betreffPreview->text() != text)
            m_betreffPreview->setText(text);
    });
    connect(m_betreffPreview, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_betreff->text() != text)
            m_betreff->setText(text);
    });
    auto mirror = [this](QTextEdit *from, QTextEdit *to) {
        connect(from, &QTextEdit::textChanged, this, [this, from, to] {
            if (m_filling == 0)
                m_MailtextManuellFlag = -1;
            const QString text = from->toPlainText();
            if (to->toPlainText() != text) {
                ++m_filling;
                to->setPlainText(text);
                --m_filling;
            }
        });
    };
    mirror(m_mailText, m_mailPreview);
    mirror(m_mailPreview, m_mailText);
    return page;
}

QWidget *OnlineBewerbung::buildAnlagen()
{
    auto *page = new QWidget(this);
    page->setObjectName(s(u"AnlagenPage"));
    auto *layout = new QGridLayout(page);
    layout->addWidget(label(s(u"Schritt4Label"), s(u"Schritt 4 von 7")), 0, 0);
    layout->addWidget(label(s(u"AnlagenTitelLabel"), s(u"   Anhänge zur Online-Bewerbung festlegen:")), 0, 1);
    layout->addWidget(label(s(u"AnlagenBeispielLabel"), s(u"(z. B. Deckklatt, Anschreiben, Lebenslauf, Zeugnisse. Lichtbild ...)")), 1, 1);

    auto *folderFrame = new QGroupBox(s(u"1) Verzeichnis der Anhänge wählen:"), page);
    auto *folderLayout = new QVBoxLayout(folderFrame);
    m_dirModel = new QFileSystemModel(this);
    m_dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_dirModel->setRootPath(QDir::rootPath());
    m_dirs = new QTreeView(folderFrame);
    m_dirs->setObjectName(s(u"Dir1"));
    m_dirs->setModel(m_dirModel);
    for (int c = 1; c < m_dirModel->columnCount(); ++c)
        m_dirs->hideColumn(c);
    m_dirs->setHeaderHidden(true);
    m_dirs->setToolTip(s(u"bitte Doppelklick auf das gewünschte Verzeichnis"));
    folderLayout->addWidget(m_dirs);
    layout->addWidget(folderFrame, 2, 0, 2, 1);

    auto *fileFrame = new QGroupBox(s(u"2) Wahl der angehängten Dateien:"), page);
    auto *fileLayout = new QVBoxLayout(fileFrame);
    m_fileModel = new QFileSystemModel(this);
    m_fileModel->setFilter(QDir::Files);
    m_fileModel->setNameFilterDisables(false);
    m_files = new QListView(fileFrame);
    m_files->setObjectName(s(u"File1"));
    m_files->setModel(m_fileModel);
    m_files->setToolTip(s(u"Bitte Doppelklick oder markieren und Schaltfläche \"hinzufügen\" drücken"));
    fileLayout->addWidget(m_files);
    connect(m_dirs->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        const QString folder = m_dirModel->filePath(current);
        m_files->setRootIndex(m_fileModel->setRootPath(folder));
    });
    connect(m_files, &QListView::doubleClicked, this, [this] { addSelectedFile(); });
    connect(m_files, &QListView::clicked, this, [this] {
        if (m_renameOnClick) {
            m_renameOnClick = false;
            startRename();
        }
    });
    m_pattern = new QComboBox(fileFrame);
    m_pattern->setObjectName(s(u"PatternBox"));
    m_pattern->setEditable(true);
    const std::pair<const char16_t *, const char16_t *> patterns[] = {
        {u"alle Dateien *.*", u"*.*"},
        {u"Dateien (*.doc;*.rtf;*.txt;*.pdf;*.jpg;*.jpeg;*.bmp;*.gif;*html)", u"*.doc;*.rtf;*.txt;*.pdf;*.jpg;*.jpeg;*.bmp;*.gif;*.html"},
        {u"Textdateien (*.doc; *.rtf; *.txt; *.pdf)", u"*.doc;*.rtf;*.txt;*.txt;*.pdf"},
        {u"Bilder (*.jpg; *.bmp; *.gif)", u"*.jpg;*.jpeg;*.bmp;*.gif"},
        {u"Dateityp selbst eingeben", u"X.X"},
    };
    for (const auto &[entry, pattern] : patterns)
        m_pattern->addItem(QString::fromUtf16(entry), QString::fromUtf16(pattern));
    m_pattern->setCurrentIndex(1);
    setFilePattern(m_pattern->currentData().toString());
    connect(m_pattern, &QComboBox::activated, this,
            [this](int index) { setFilePattern(m_pattern->itemData(index).toString()); });
    connect(m_pattern, &QComboBox::editTextChanged, this, [this](const QString &text) {
        if (m_pattern->findText(text) < 0) {
            QString typed = text;
            while (typed.endsWith(u';'))
                typed.chop(1);
            setFilePattern(typed);
        }
    });
    fileLayout->addWidget(m_pattern);
    auto *fileButtons = new QHBoxLayout;
    QPushButton *add = button(s(u"Command4"), s(u"Markierte Datei anhängen"));
    connect(add, &QPushButton::clicked, this, &OnlineBewerbung::addSelectedFile);
    QPushButton *rename = button(s(u"Umbenennencommand"), s(u"Datei umbenennen"));
    connect(rename, &QPushButton::clicked, this, &OnlineBewerbung::startRename);
    QPushButton *renameOk = button(s(u"UmbenennenOKCommand"), s(u"OK"));
    renameOk->hide();
    connect(renameOk, &QPushButton::clicked, this, &OnlineBewerbung::finishRename);
    QLineEdit *newName = lineBox(s(u"NeuerNameBox"));
    newName->hide();
    connect(newName, &QLineEdit::editingFinished, this, &OnlineBewerbung::finishRename);
    fileButtons->addWidget(add);
    fileButtons->addWidget(rename);
    fileButtons->addWidget(newName);
    fileButtons->addWidget(renameOk);
    fileLayout->addLayout(fileButtons);
    layout->addWidget(fileFrame, 2, 1);

    auto *listBox = new QWidget(page);
    auto *listLayout = new QVBoxLayout(listBox);
    m_grid = new QTableView(listBox);
    m_grid->setObjectName(s(u"Grid"));
    m_grid->setModel(m_attachments);
    m_grid->setColumnHidden(OnlineAttachments::Pfad, true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setColumnWidth(OnlineAttachments::Anlage, 170);
    listLayout->addWidget(m_grid, 1);
    auto *listButtons = new QHBoxLayout;
    QPushButton *remove = button(s(u"Command6"), s(u"Markierte Anlage löschen"));
    connect(remove, &QPushButton::clicked, this, [this] {
        m_attachments->remove(m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1);
        writeList();
        showTotal();
    });
    QPushButton *removeAll = button(s(u"Command2"), s(u"Alle Anhänge löschen"));
    connect(removeAll, &QPushButton::clicked, this, [this] {
        Prompt p{s(u"Hinweis"), s(u"Wollen Sie die komplette Liste leeren?"), Prompt::Buttons::YesNo};
        if (m_ctx.asker.ask(p) == Prompt::Answer::Yes)
            m_attachments->clear();
        writeList();
        showTotal();
    });
    listButtons->addWidget(remove);
    listButtons->addWidget(removeAll);
    listLayout->addLayout(listButtons);
    m_gesamtZip = new QCheckBox(s(u"Alle Dateien in einer einzigen ZIP-Datei versenden"), listBox);
    m_gesamtZip->setObjectName(s(u"GesamtZIPCheck"));
    connect(m_gesamtZip, &QCheckBox::toggled, this, &OnlineBewerbung::gesamtZipChanged);
    listLayout->addWidget(m_gesamtZip);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(label(s(u"SummeLabel"), s(u"Summe Dateigröße:")));
    sizeRow->addWidget(label(s(u"GroesseLabel"), s(u"0")));
    sizeRow->addWidget(label(s(u"KbLabel"), s(u"kB")));
    sizeRow->addWidget(label(s(u"SollLabel"), s(u"(SOLL max. 5000 kB)")));
    sizeRow->addStretch();
    listLayout->addLayout(sizeRow);
    QLabel *zipHint = label(s(u"ZipLabel"), s(u"Es wird dringend empfohlen, große Dateien zu zippen"));
    zipHint->hide();
    listLayout->addWidget(zipHint);
    layout->addWidget(listBox, 3, 1);

    auto *advice = new QGroupBox(s(u"Folgende Anlagen werden empfohlen:"), page);
    auto *adviceLayout = new QVBoxLayout(advice);
    for (const char16_t *line :
         {u"- Lebenslauf (mit Bild, falls nicht auf Deckblatt)", u"- Anschreiben", u"- Ausbildungszeugnis / Studienabschluss",
          u"- Letztes Arbeitszeugnis (falls sinnvoll weitere)", u"- Weiterbildungen (nur wenn relevant)",
          u"- Praktika (nur wenn relevant)", u"- Weitere Anlagen, falls gefordert oder sinnvoll",
          u"- Deckblatt (falls für Ihren Beruf passend)"})
        adviceLayout->addWidget(new QLabel(QString::fromUtf16(line), advice));
    QPushButton *choose = button(s(u"AnhangCommand"), s(u"Anhänge auswählen"));
    connect(choose, &QPushButton::clicked, this, [this] {
        FileDialogs::Request request;
        request.caption = s(u"Anhänge auswählen");
        request.folder = m_ctx.paths().eigeneDateienPfad() + s(u"/karvolindexamora");
        request.filter = s(u"Textdateien (*.doc;*.rtf;*.pdf;*.odt;*.wps;*.wpd;*.jpg;*.bmp)|*.doc;*.rtf;*.pdf;*.odt;*.wps;"
                           u"*.wpd;*.jpg;*.bmp|alle (*.*)|*.*");
        const QString path = m_ctx.fileDialogs.openFile(request);
        if (!path.isEmpty())
            addAttachment(path);
    });
    adviceLayout->addWidget(choose);
    layout->addWidget(advice, 1, 2, 3, 1);
    layout->addWidget(label(s(u"HinweisAnlagenLabel"),
                            s(u"Hinweis: Bitte beachten Sie, dass die Anhänge verständliche Bezeichnungen haben. "
                              u"Andernfalls empfehlen wir, diese Dateien mit obiger Funktion umzubenennen.")),
                      4, 0, 1, 3);
    return page;
}

QWidget *OnlineBewerbung::buildVersand()
{
    auto *page = new QWidget(this);
    page->setObjectName(s(u"VersandPage"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label(s(u"Schritt7Label"), s(u"Schritt 7 von 7")));
    layout->addWidget(label(s(u"VersandLabel"), s(u"Versenden der Online-Bewerbung:")));
    auto *status = new QGroupBox(s(u"Sendestatus:"), page);
    status->setObjectName(s(u"Frame5"));
    auto *statusLayout = new QVBoxLayout(status);
    m_progress = new QProgressBar(status);
    m_progress->setObjectName(s(u"ProgressBar1"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    statusLayout->addWidget(m_progress);
    QLabel *statusLabel = label(s(u"StatusLabel"), QString());
    statusLabel->setParent(status);
    statusLayout->addWidget(statusLabel);
    status->hide();
    layout->addWidget(status);

    m_sendPanel = new QFrame(page);
    m_sendPanel->setObjectName(s(u"SendenPanel"));
    auto *sendLayout = new QVBoxLayout(m_sendPanel);
    for (QLabel *l : {label(s(u"Label43"), s(u"Die Bewerbung wird an den neuen Arbeitgeber verschickt!")),
                      label(s(u"Label48"), s(u"Sie erhalten gleichzeitig eine identische Kopie per Mail"))}) {
        l->setParent(m_sendPanel);
        sendLayout->addWidget(l);
    }
    auto *receipt = new QCheckBox(s(u"Lesebestätigung vom Arbeitgeber anfordern"), m_sendPanel);
    receipt->setObjectName(s(u"LesebestaetigungCheck"));
    receipt->setToolTip(s(u"Bei der Lesebestätigung erhält der Empfänger eine Nachricht, dass Sie bei Erhalt eine "
                          u"Bestätigung erhalten möchten. Wenn der Empfänger dies gestattet, erhalten Sie eine Info-Mail "
                          u"zurück.\nBitte beachten Sie, dass diese Funktion nicht bei allen Mailprogrammen funktioniert"));
    sendLayout->addWidget(receipt);
    QPushButton *send = button(s(u"SendenCommand"), s(u">>> Bewerbung abschicken <<<"));
    send->setParent(m_sendPanel);
    connect(send, &QPushButton::clicked, this, &OnlineBewerbung::sendenCommand);
    sendLayout->addWidget(send);
    layout->addWidget(m_sendPanel);

    m_testPanel = new QFrame(page);
    m_testPanel->setObjectName(s(u"TestPanel"));
    auto *testLayout = new QVBoxLayout(m_testPanel);
    QLabel *own = label(s(u"Label41"), s(u"Die Bewerbung wird nur an Ihre eigene Mailadresse geschickt"));
    own->setParent(m_testPanel);
    testLayout->addWidget(own);
    QPushButton *test = button(s(u"TestversandCommand"), s(u"Testversand starten"));
    test->setParent(m_testPanel);
    connect(test, &QPushButton::clicked, this, &OnlineBewerbung::testversandCommand);
    testLayout->addWidget(test);
    layout->addWidget(m_testPanel);
    layout->addStretch();
    return page;
}

QWidget *OnlineBewerbung::buildEinstellungen()
{
    auto *page = new QWidget(this);
    page->setObjectName(s(u"EinstellungenPage"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label(s(u"Schritt6Label"), s(u"Schritt 6 von 7")));
    layout->addWidget(label(s(u"EinstellungTitelLabel"), s(u"Folgende Einstellung ist zum Mail-Versand notwendig:")));
    layout->addWidget(label(s(u"SMTPFrageLabel"), s(u"Kennen Sie Ihren SMTP-Server?")));
    auto *options = new QWidget(page);
    auto *optionRow = new QHBoxLayout(options);
    const std::pair<const char16_t *, const char16_t *> names[] = {
        {u"SMTPOptionJa", u"ja"}, {u"SMTPOptionNein", u"nein"}, {u"SMTPOptionWeissNicht", u"ich weiß nicht, was das ist"}};
    const OnlineSendInput::Smtp kinds[] = {OnlineSendInput::Smtp::Ja, OnlineSendInput::Smtp::Nein,
                                           OnlineSendInput::Smtp::WeissNicht};
    for (int i = 0; i < 3; ++i) {
        QRadioButton *o = option(QString::fromUtf16(names[i].first), QString::fromUtf16(names[i].second));
        o->setParent(options);
        optionRow->addWidget(o);
        const OnlineSendInput::Smtp kind = kinds[i];
        connect(o, &QRadioButton::clicked, this, [this, kind] { setSmtpOption(kind); });
    }
    layout->addWidget(options);

    auto *ja = new QGroupBox(s(u"Bitte Daten für Ihren SMTP-Zugang eingeben: "), page);
    ja->setObjectName(s(u"SMTPJaFrame"));
    auto *grid = new QGridLayout(ja);
    grid->addWidget(new QLabel(s(u"SMTP-Server:"), ja), 0, 0);
    QLineEdit *server = lineBox(s(u"SMTPBox"));
    grid->addWidget(server, 0, 1);
    grid->addWidget(new QLabel(s(u"(z. B. smtp.ihr-anbieter.de)"), ja), 0, 2);
    grid->addWidget(new QLabel(s(u"User-ID:"), ja), 1, 0);
    grid->addWidget(lineBox(s(u"SMTPUserBox")), 1, 1);
    grid->addWidget(new QLabel(s(u"Passwort:"), ja), 2, 0);
    QLineEdit *password = lineBox(s(u"PasswortBox"));
    password->setEchoMode(QLineEdit::Password);
    grid->addWidget(password, 2, 1);
    grid->addWidget(new QLabel(s(u"Daten wie bei Ihrem Mailprogramm"), ja), 3, 1);
    layout->addWidget(ja);
    connect(server, &QLineEdit::textEdited, this, [this] {
        if (auto *o = findChild<QRadioButton *>(s(u"SMTPOptionJa")); o && !o->isChecked())
            setSmtpOption(OnlineSendInput::Smtp::Ja);
    });

    auto *nein = new QGroupBox(s(u"Der SMTP-Server wird automatisch vergeben: "), page);
    nein->setObjectName(s(u"SMTPNeinFrame"));
    auto *neinLayout = new QVBoxLayout(nein);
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
    return page;
}

void OnlineBewerbung::setSmtpOption(OnlineSendInput::Smtp option)
{
    using S = OnlineSendInput::Smtp;
    const char16_t *name = option == S::Ja ? u"SMTPOptionJa" : option == S::Nein ? u"SMTPOptionNein" : u"SMTPOptionWeissNicht";
    if (auto *o = findChild<QRadioButton *>(QString::fromUtf16(name)))
        o->setChecked(true);
    setVisibleControl(s(u"SMTPJaFrame"), option == S::Ja);
    setVisibleControl(s(u"SMTPNeinFrame"), option != S::Ja);
    if (option == S::Ja) {
        ProgramState &st = m_ctx.state;
        QLineEdit *server = m_boxes.value(s(u"SMTPBox"));
        if (server->text().isEmpty() && !st.online.OnlineSMTPServer.isEmpty())
            server->setText(st.online.OnlineSMTPServer);
        QLineEdit *user = m_boxes.value(s(u"SMTPUserBox"));
        if (user->text().isEmpty() && !st.online.OnlineSMTPBenutzer.isEmpty())
            user->setText(st.online.OnlineSMTPBenutzer);
        return;
    }
    for (const char16_t *box : {u"SMTPBox", u"SMTPUserBox", u"PasswortBox"})
        m_boxes.value(QString::fromUtf16(box))->clear();
}

void OnlineBewerbung::fillAngebot()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    const bool pupil = m_ctx.state.SchuelerversionFlag == 1;
    ++m_filling;
    const QString artikel = r.Artikel;
    const QString datum = r.Anzeigendatum;
    m_boxes.value(s(u"ZeitungBox"))->setText(r.Zeitung);
    m_boxes.value(s(u"QuelleBox"))->setText(r.Quelle);
    m_boxes.value(s(u"AnzeigendatumBox"))->setText(datum);
    m_boxes.value(s(u"AnzeigendatumQuelleBox"))->setText(datum);
    for (const char16_t *frame : {u"ZeitungArtikelFrame", u"QuelleArtikelFrame"})
        if (auto *o = findChild<QRadioButton *>(QString::fromUtf16(frame) + u'_' + artikel))
            o->setChecked(true);
    m_ctx.state.record.Artikel = artikel.isEmpty() ? m_ctx.state.record.Artikel : artikel;
    if (r.StellenAngebot == s(u"j") || r.StellenAngebot == s(u"n")) {
        const bool ja = r.StellenAngebot == s(u"j");
        findChild<QRadioButton *>(ja ? s(u"StellenangebotOptionJa") : s(u"StellenangebotOptionNein"))->setChecked(true);
        setVisibleControl(s(u"StellenangebotZFrame"), ja);
        setVisibleControl(s(u"KeinStellenangebotFrame"), !ja);
    }
    if (r.StellenAngebotZ == s(u"j") || r.StellenAngebotZ == s(u"n")) {
        const bool ja = r.StellenAngebotZ == s(u"j");
        findChild<QRadioButton *>(ja ? s(u"StellenangebotZOptionJa") : s(u"StellenangebotZOptionNein"))->setChecked(true);
        if (r.StellenAngebot == s(u"j")) {
            setVisibleControl(s(u"ZeitungFrame"), ja);
            setVisibleControl(s(u"QuelleFrame"), !ja);
        }
    }
    if (!r.Beruf.isEmpty())
        m_boxes.value(s(u"BerufMailBox"))->setText(r.Beruf);
    setPlain(findChild<QTextEdit *>(s(u"Einleitungssatz1Box")),
             r.Einleitungssatz1.isEmpty() ? OnlineMailText::einleitungssatz1(r.Beruf, pupil) : r.Einleitungssatz1);
    setPlain(findChild<QTextEdit *>(s(u"Einleitungssatz2Box")),
             r.Einleitungssatz2.isEmpty() ? OnlineMailText::einleitungssatz2(r.BerufsArt, pupil, r.Beruf) : r.Einleitungssatz2);
    setPlain(findChild<QTextEdit *>(s(u"EinleitungssatzBox")),
             r.Einleitungssatz.isEmpty() ? OnlineMailText::eigenerVorschlag() : r.Einleitungssatz);
    const char16_t *sentenceOptions[] = {u"Einleitung1Option", u"Einleitung2Option", u"EinleitungOption"};
    if (r.Einleitung >= 1 && r.Einleitung <= 3)
        findChild<QRadioButton *>(QString::fromUtf16(sentenceOptions[r.Einleitung - 1]))->setChecked(true);
    --m_filling;
}

void OnlineBewerbung::stellenangebot(bool ja)
{
    Bewerbungsdaten &r = m_ctx.state.record;
    r.FlagStellenangebot = 1;
    if (r.StellenAngebot.isEmpty())
        r.StatusSchreiben = qint16(r.StatusSchreiben + 1);
    r.StellenAngebot = ja ? s(u"j") : s(u"n");
    setVisibleControl(s(u"StellenangebotZFrame"), ja);
    setVisibleControl(s(u"ZeitungFrame"), false);
    setVisibleControl(s(u"KeinStellenangebotFrame"), !ja);
    if (!ja)
        setVisibleControl(s(u"QuelleFrame"), false);
    clearOptions({findChild<QRadioButton *>(s(u"StellenangebotZOptionJa")),
                  findChild<QRadioButton *>(s(u"StellenangebotZOptionNein"))});
    if (!ja && m_ctx.state.BlindbewerbungFlag == -1) {
        const bool none = !findChild<QRadioButton *>(s(u"Einleitung1Option"))->isChecked()
                          && !findChild<QRadioButton *>(s(u"Einleitung2Option"))->isChecked()
                          && !findChild<QRadioButton *>(s(u"EinleitungOption"))->isChecked();
        if (none) {
            findChild<QRadioButton *>(s(u"Einleitung2Option"))->setChecked(true);
            einleitungOption(2);
        }
    }
    markMailText();
}

void OnlineBewerbung::zeitungOption(bool ja)
{
    m_ctx.state.record.StellenAngebotZ = ja ? s(u"j") : s(u"n");
    setVisibleControl(s(u"ZeitungFrame"), ja);
    setVisibleControl(s(u"QuelleFrame"), !ja);
    m_boxes.value(ja ? s(u"ZeitungBox") : s(u"QuelleBox"))->setFocus();
    Onlinebewerbung_Register_Enabled_Sub();
    markMailText();
}

void OnlineBewerbung::einleitungOption(int which)
{
    Bewerbungsdaten &r = m_ctx.state.record;
    if (which == 1) {
        r.Einleitungssatz1 = plainText(findChild<QTextEdit *>(s(u"Einleitungssatz1Box")));
    } else if (which == 2) {
        r.Einleitungssatz2 = plainText(findChild<QTextEdit *>(s(u"Einleitungssatz2Box")));
    } else {
        auto *box = findChild<QTextEdit *>(s(u"EinleitungssatzBox"));
        const QString text = plainText(box);
        if (!text.startsWith(s(u"(Eigener")))
            r.Einleitungssatz = text;
        box->setFocus();
    }
    r.Einleitung = qint16(which);
    Onlinebewerbung_Register_Enabled_Sub();
    markMailText();
}

void OnlineBewerbung::applyArtikel(const QString &name, QWidget *frame, const QString &optionPrefix)
{
    if (!frame)
        return;
    if (name.isEmpty()) {
        frame->hide();
        return;
    }
    const QString artikel = OnlineMailText::artikelFuer(name);
    if (artikel.isEmpty()) {
        frame->show();
        return;
    }
    m_ctx.state.record.Artikel = artikel;
    if (auto *o = findChild<QRadioButton *>(optionPrefix + u'_' + artikel))
        o->setChecked(true);
    frame->hide();
}

void OnlineBewerbung::markMailText()
{
    if (m_filling == 0)
        m_MailtextDatenGeaendertFlag = -1;
}

void OnlineBewerbung::Onlinebewerbung_Register_Enabled_Sub()
{
    const ProgramState &st = m_ctx.state;
    if (st.record.Beruf.isEmpty() || st.online.OnlineName.isEmpty() || st.online.OnlineVorname.isEmpty())
        return;
    if (st.record.Einleitung == 0 && st.record.StellenAngebotZ.isEmpty())
        return;
    for (const QString &key : laterTools)
        m_tools.value(key)->setEnabled(true);
}

void OnlineBewerbung::showWindow()
{
    AppWindow::showWindow();
    fillFromKept();
}

void OnlineBewerbung::changeEvent(QEvent *event)
{
    AppWindow::changeEvent(event);
    // Files deleted or renamed meanwhile drop out when the user comes back to the window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_attachments->rowCount() > 0) {
        m_attachments->refresh();
        showTotal();
    }
}

void OnlineBewerbung::fillFromKept()
{
    ProgramState &st = m_ctx.state;
    const Bewerbungsdaten &r = st.record;
    auto fill = [this](const char16_t *box, const QString &kept, const QString &fallback) {
        m_boxes.value(QString::fromUtf16(box))->setText(kept.isEmpty() ? fallback : kept);
    };
    ++m_filling;
    fill(u"VornameBox", st.online.OnlineVorname, r.Vorname);
    fill(u"NameBox", st.online.OnlineName, r.NName);
    fill(u"StrasseBox", st.online.OnlineStrasse, r.Strasse);
    fill(u"PostleitzahlBox", st.online.OnlinePLZ, r.Postleitzahl);
    fill(u"WohnortBox", st.online.OnlineOrt, r.Wohnort);
    fill(u"TelefonNrBox", st.online.OnlineTelefon, r.TelefonNr);
    fill(u"EmailAdresseBox", st.online.OnlineMail, r.EmailAdresse);
    const ApplicationState &a = st.app;
    const QString firma = a.online.OnlineFirma, abteilung = a.online.OnlineFirmaAbteilung, anrede = a.online.OnlineFirmaAnrede,
                  mail = a.online.OnlineFirmaMail, strasse = a.online.OnlineFirmaStrasse, ort = a.online.OnlineFirmaOrt;
    fill(u"FirmaBox", firma, r.Firmenname);
    fill(u"FirmaabteilungBox", abteilung, r.FirmenAbteilung);
    fill(u"FirmaAnredeBox", anrede, r.Anrede);
    fill(u"FirmaMailBox", mail, r.FirmaMailadresse);
    fill(u"FirmaStrasseBox", strasse, r.Firmenstrasse);
    fill(u"FirmaOrtBox", ort, r.Firmenort);
    const char16_t *gender = r.Geschlecht == s(u"Herr")      ? u"HerrOption"
                             : r.Geschlecht == s(u"Frau")     ? u"FrauOption"
                             : r.Geschlecht == s(u"Fräulein") ? u"FraeuleinOption"
                                                              : nullptr;
    if (gender)
        findChild<QRadioButton *>(QString::fromUtf16(gender))->setChecked(true);
    if (!st.online.OnlineSMTPServer.isEmpty())
        m_boxes.value(s(u"SMTPBox"))->setText(st.online.OnlineSMTPServer);
    if (!st.online.OnlineSMTPBenutzer.isEmpty())
        m_boxes.value(s(u"SMTPUserBox"))->setText(st.online.OnlineSMTPBenutzer);
    if (!st.online.OnlineBetreff.isEmpty())
        m_betreff->setText(st.online.OnlineBetreff);
    if (!st.online.OnlineMailtext.isEmpty() && m_mailText->toPlainText().isEmpty())
        setPlain(m_mailText, st.online.OnlineMailtext);
    --m_filling;

    const QString folder = st.online.OnlineAnlagenOrdner.isEmpty() ? m_ctx.paths().eigeneDateienPfad() + s(u"/karvolindexamora")
                                                            : st.online.OnlineAnlagenOrdner;
    const QModelIndex dir = m_dirModel->index(folder);
    if (dir.isValid()) {
        m_dirs->setCurrentIndex(dir);
        m_dirs->scrollTo(dir);
    }
    if (m_attachments->rowCount() == 0)
        m_attachments->readFile(m_ctx.paths().onlinebewerbungAnlagenCfgDatei(st.AktuellerBenutzer));
    m_attachments->refresh();
    select(s(u"btnAdresse"));
}

void OnlineBewerbung::select(const QString &key)
{
    if (QToolButton *tool = toolButton(key)) {
        tool->setChecked(true);
        toolbarSelected(key);
    }
}

QString OnlineBewerbung::selectedKey() const
{
    auto *checked = m_toolGroup->checkedButton();
    return checked ? checked->objectName() : QString();
}

bool OnlineBewerbung::mailTextChecks(bool preview)
{
    const ProgramState &st = m_ctx.state;
    if (st.record.StellenAngebot.isEmpty()) {
        message(s(u"Es fehlen noch Angaben zum Stellenangebot.") + crlf + s(u"Es wird das Eingabeformular gewechselt."));
        select(s(u"btnAngebot"));
        return false;
    }
    if (st.record.Beruf.isEmpty()) {
        message(s(u"Es fehlen noch Angaben zur Berufsbezeichnung.") + crlf
                + (preview ? s(u"Es wird in das Eingabeformular gewechselt") : s(u"Es wid in das Eingabeformular gewechselt")));
        select(s(u"btnFirma"));
        m_boxes.value(s(u"BerufMailBox"))->setFocus();
        return false;
    }
    if (st.app.online.OnlineFirma.isEmpty()) {
        Prompt p{s(u"Hinweis"), s(u"Es fehlen Angaben zur Firma fehlt.") + crlf + s(u"Wollen Sie in das Eingabeformular wechseln?"),
                 Prompt::Buttons::YesNo};
        if (m_ctx.asker.ask(p) != Prompt::Answer::Yes)
            return false;
        select(s(u"btnFirma"));
        MailTexterstellungSub();
        return false;
    }
    return true;
}

void OnlineBewerbung::toolbarSelected(const QString &key)
{
    Onlinebewerbung_Register_Enabled_Sub();
    auto both = [this] {
        setVisibleControl(s(u"OnlineBewerbungWeiter"), true);
        setVisibleControl(s(u"OnlineBewerbungZurueck"), true);
    };
    if (key == s(u"btnText") || key == s(u"btnVorschau")) {
        const bool preview = key == s(u"btnVorschau");
        if (!mailTextChecks(preview))
            return;
        m_stack->setCurrentWidget(m_pages.value(key));
        MailTexterstellungSub();
        if (preview) {
            both();
            m_preview->assign(m_attachments->rows());
            m_controls.set(s(u"VersandLabel"), ControlProperty::Text, s(u"Versenden der Online-Bewerbung:"));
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
        showTotal();
    } else if (key == s(u"btnTestversand")) {
        m_testPanel->show();
        m_sendPanel->hide();
        both();
        m_controls.set(s(u"TestversandCommand"), ControlProperty::Enabled, true);
        setVisibleControl(s(u"Label41"), true);
        m_controls.set(s(u"VersandLabel"), ControlProperty::Text, s(u"Versenden der Online-Bewerbung:"));
    } else if (key == s(u"btnVersand")) {
        m_testPanel->hide();
        m_sendPanel->show();
        setVisibleControl(s(u"OnlineBewerbungZurueck"), true);
        setVisibleControl(s(u"OnlineBewerbungWeiter"), false);
        m_controls.set(s(u"VersandLabel"), ControlProperty::Text, s(u"Die Online-Bewerbung wird an den Arbeitgeber verschickt!"));
        m_controls.set(s(u"SendenCommand"), ControlProperty::Enabled, true);
        setVisibleControl(s(u"Label43"), true);
        setVisibleControl(s(u"Label48"), true);
    }
}

void OnlineBewerbung::weiter()
{
    const QString current = selectedKey();
    const qsizetype at = steps.indexOf(current);
    setVisibleControl(s(u"OnlineBewerbungZurueck"), true);
    if (at < 0 || at == steps.size() - 1) {
        select(s(u"btnAdresse"));
        return;
    }
    select(steps.at(at + 1));
}

void OnlineBewerbung::zurueck()
{
    const qsizetype at = steps.indexOf(selectedKey());
    if (at > 0)
        select(steps.at(at - 1));
}

OnlineMailInput OnlineBewerbung::mailInput() const
{
    const ProgramState &st = m_ctx.state;
    const Bewerbungsdaten &r = st.record;
    auto box = [this](const char16_t *name) { return m_boxes.value(QString::fromUtf16(name))->text(); };
    OnlineMailInput in;
    in.vorname = box(u"VornameBox");
    in.name = box(u"NameBox");
    in.strasse = box(u"StrasseBox");
    in.plz = box(u"PostleitzahlBox");
    in.ort = box(u"WohnortBox");
    in.telefon = box(u"TelefonNrBox");
    in.mail = box(u"EmailAdresseBox");
    in.firma = box(u"FirmaBox");
    in.abteilung = box(u"FirmaabteilungBox");
    in.ansprechpartner = box(u"FirmaAnredeBox");
    in.firmaStrasse = box(u"FirmaStrasseBox");
    in.firmaOrt = box(u"FirmaOrtBox");
    in.geschlecht = r.Geschlecht;
    in.beruf = r.Beruf;
    in.stellenAngebot = r.StellenAngebot;
    in.zeitung = r.Zeitung;
    in.quelle = r.Quelle;
    in.artikel = r.Artikel;
    in.anzeigendatum = r.Anzeigendatum;
    in.einleitung = r.Einleitung;
    in.einleitungssatz1 = r.Einleitungssatz1;
    in.einleitungssatz2 = r.Einleitungssatz2;
    in.einleitungssatz = r.Einleitungssatz;
    in.pupil = st.SchuelerversionFlag == 1;
    in.internship = st.PraktikumFlag == 1;
    in.keptMailtext = st.online.OnlineMailtext;
    return in;
}

void OnlineBewerbung::MailTexterstellungSub()
{
    buildMailText();
    setVisibleControl(s(u"OnlineBewerbungZurueck"), true);
    setVisibleControl(s(u"OnlineBewerbungWeiter"), true);
}

void OnlineBewerbung::buildMailText()
{
    const ProgramState &st = m_ctx.state;
    const OnlineMailInput in = mailInput();
    m_betreff->setText(OnlineMailText::betreff(m_betreff->text(), st.online.OnlineBetreff, in.beruf, in.pupil, in.internship));
    const QString text = OnlineMailText::mailText(in);
    bool write = m_MailtextManuellFlag == 0;
    if (m_MailtextManuellFlag == -1 && m_MailtextDatenGeaendertFlag == -1) {
        Prompt p{s(u"Hinweis"),
                 s(u"Sie haben den Mailtext bereits manuell bearbeitet.") + crlf + s(u"Wollen Sie diesen überschreiben?"),
                 Prompt::Buttons::YesNo};
        if (m_ctx.asker.ask(p) == Prompt::Answer::Yes)
            write = true;
        else
            m_MailtextDatenGeaendertFlag = 0;
    }
    if (write) {
        ++m_filling;
        setPlain(m_mailText, text);
        --m_filling;
        m_MailtextManuellFlag = 0;
        m_MailtextDatenGeaendertFlag = 0;
    }
}

// Attachments.

void OnlineBewerbung::writeList()
{
    // A list file that cannot be written is ignored: the rows stay in the window.
    (void)m_attachments->writeFile(m_ctx.paths().onlinebewerbungAnlagenCfgDatei(m_ctx.state.AktuellerBenutzer));
}

void OnlineBewerbung::showTotal()
{
    const qint64 total = m_attachments->totalKb();
    if (!m_gesamtZip->isChecked())
        m_controls.set(s(u"GroesseLabel"), ControlProperty::Text, QString::number(total));
    setVisibleControl(s(u"ZipLabel"), total >= OnlineAttachments::ZipEmpfehlungKb);
}

void OnlineBewerbung::addAttachment(const QString &path)
{
    m_attachments->add(path);
    m_grid->setCurrentIndex(m_attachments->index(m_attachments->rowCount() - 1, 0));
}

void OnlineBewerbung::addSelectedFile()
{
    const QModelIndex current = m_files->currentIndex();
    if (!current.isValid())
        return;
    const QString path = m_fileModel->filePath(current);
    if (QFileInfo(path).fileName().toLower().startsWith(s(u"deckblatt"))) {
        Prompt p{s(u"Hinweis"),
                 s(u"Sie haben ein Deckblatt als Anlage gewählt.") + crlf + s(u"Dies ist bei einer Präsentation nicht notwendig,")
                     + crlf + s(u"da die automatische erstellte Hauptseite das Deckblatt ersetzt.") + crlf + crlf
                     + s(u"Soll die Anlage trotzdem angefügt werden?"),
                 Prompt::Buttons::YesNo};
        if (m_ctx.asker.ask(p) != Prompt::Answer::Yes)
            return;
    }
    addAttachment(path);
}

void OnlineBewerbung::startRename()
{
    const QModelIndex current = m_files->currentIndex();
    if (!current.isValid()) {
        Prompt p{s(u"Hinweis"), s(u"Bitte gewünschte Datei durch 1mal Klicken markieren."), Prompt::Buttons::OkCancel};
        m_ctx.asker.ask(p);
        m_renameOnClick = true;
        return;
    }
    m_renameOld = m_fileModel->filePath(current);
    QLineEdit *box = m_boxes.value(s(u"NeuerNameBox"));
    const QString name = QFileInfo(m_renameOld).fileName();
    box->setText(name);
    box->show();
    box->setFocus();
    box->setSelection(0, int(qMax<qsizetype>(0, name.size() - 4)));
    m_files->setEnabled(false);
    setVisibleControl(s(u"Umbenennencommand"), false);
    setVisibleControl(s(u"Command4"), false);
    setVisibleControl(s(u"UmbenennenOKCommand"), true);
}

void OnlineBewerbung::finishRename()
{
    QLineEdit *box = m_boxes.value(s(u"NeuerNameBox"));
    if (m_renameOld.isEmpty())
        return;
    const QString old = std::exchange(m_renameOld, QString());
    const QString newName = box->text().trimmed();
    box->hide();
    m_files->setEnabled(true);
    setVisibleControl(s(u"Umbenennencommand"), true);
    setVisibleControl(s(u"Command4"), true);
    setVisibleControl(s(u"UmbenennenOKCommand"), false);
    if (newName.isEmpty() || newName == QFileInfo(old).fileName())
        return;
    const QString target = QFileInfo(old).dir().filePath(newName);
    // Only a plain name in the same folder, and never over an existing file.
    const bool plainName = !newName.contains(u'/') && newName != s(u".") && newName != s(u"..");
    if (!plainName || QFileInfo::exists(target) || !QFile::rename(old, target))
        message(s(u"Das Umbenennen hat nicht funktioniert. Vermutlich ist die Datei mit einem anderen Programm geöffnet. "
                  u"Bitte schließen und nochmals probieren."));
}

void OnlineBewerbung::gesamtZipChanged()
{
    m_attachments->clearTotalFolder();
    if (m_gesamtZip->isChecked()) {
        m_grid->setColumnWidth(OnlineAttachments::Anlage, 270);
        QString error;
        const std::optional<QString> archive = m_attachments->buildTotalArchive(&error);
        m_controls.set(s(u"GroesseLabel"), ControlProperty::Text,
                       QString::number(archive ? OnlineAttachments::fileSizeKb(*archive) : 1));
    } else {
        m_grid->setColumnWidth(OnlineAttachments::Anlage, 170);
        showTotal();
    }
}

void OnlineBewerbung::setFilePattern(const QString &pattern)
{
    m_fileModel->setNameFilters(pattern.split(u';', Qt::SkipEmptyParts));
}

// Sending.

bool OnlineBewerbung::hasRelay() const
{
    return !m_ctx.platform.settings.value(InstallationSettings::Key::RelayServer).trimmed().isEmpty();
}

OnlineSendInput OnlineBewerbung::sendInput() const
{
    using S = OnlineSendInput::Smtp;
    auto box = [this](const char16_t *name) { return m_boxes.value(QString::fromUtf16(name))->text(); };
    OnlineSendInput in;
    in.firma = box(u"FirmaBox");
    in.name = box(u"NameBox");
    in.mail = box(u"EmailAdresseBox");
    in.firmaMail = box(u"FirmaMailBox");
    in.smtpServer = box(u"SMTPBox");
    in.relay = hasRelay();
    auto checked = [this](const char16_t *name) {
        auto *o = findChild<QRadioButton *>(QString::fromUtf16(name));
        return o && o->isChecked();
    };
    in.smtp = checked(u"SMTPOptionJa")     ? S::Ja
              : checked(u"SMTPOptionNein") ? S::Nein
              : checked(u"SMTPOptionWeissNicht") ? S::WeissNicht
                                                 : S::None;
    in.attachments = m_attachments->rowCount();
    in.failures = m_OnlineVersandFehlversuche;
    in.subject = m_betreff->text();
    in.body = plainText(m_mailText);
    return in;
}

void OnlineBewerbung::showSeite1Direkt()
{
    m_stack->setCurrentWidget(m_pages.value(s(u"btnAdresse")));
    setVisibleControl(s(u"WechselZumSendenButton"), true);
    setVisibleControl(s(u"OnlineBewerbungWeiter"), true);
}

void OnlineBewerbung::goTo(OnlineSendProblem::Target target)
{
    using T = OnlineSendProblem::Target;
    switch (target) {
    case T::None:
        break;
    case T::Adresse:
        select(s(u"btnAdresse"));
        setVisibleControl(s(u"WechselZumSendenButton"), true);
        setVisibleControl(s(u"OnlineBewerbungWeiter"), true);
        break;
    case T::Firma:
        select(s(u"btnFirma"));
        setVisibleControl(s(u"WechselZumSendenButton2"), true);
        setVisibleControl(s(u"OnlineBewerbungWeiter"), true);
        break;
    case T::Seite1Direkt:
        showSeite1Direkt();
        break;
    case T::Text:
        select(s(u"btnText"));
        break;
    }
}

bool OnlineBewerbung::runChecks(bool test)
{
    // The mail carries the text of the current input, whether or not its page was opened.
    buildMailText();
    const OnlineSendInput in = sendInput();
    if (const std::optional<OnlineSendProblem> problem = OnlineSendChecks::ersterFehler(in, test)) {
        const Prompt::Answer answer = m_ctx.asker.ask(problem->prompt);
        if (answer == Prompt::Answer::Yes)
            goTo(problem->onYes);
        else if (answer == Prompt::Answer::Ok)
            goTo(problem->onOk);
        return false;
    }
    for (const Prompt &question : OnlineSendChecks::rueckfragen(in, test))
        if (m_ctx.asker.ask(question) != Prompt::Answer::Ok)
            return false;
    return true;
}

void OnlineBewerbung::sendenCommand()
{
    if (m_dispatch->isBusy())
        return;
    m_ctx.state.online.TestmailFlag = 0;
    if (!runChecks(false))
        return;
    setVisibleControl(s(u"Frame5"), true);
    setVisibleControl(s(u"Label43"), true);
    setVisibleControl(s(u"Label48"), true);
    m_controls.set(s(u"StatusLabel"), ControlProperty::Text, s(u"Die Übertragung wurde gestartet. Bitte warten..."));
    Senden_Test();
}

void OnlineBewerbung::testversandCommand()
{
    if (m_dispatch->isBusy())
        return;
    m_ctx.state.online.TestmailFlag = 1;
    if (!runChecks(true))
        return;
    setVisibleControl(s(u"Frame5"), true);
    m_controls.set(s(u"TestversandCommand"), ControlProperty::Enabled, false);
    m_controls.set(s(u"SendenCommand"), ControlProperty::Enabled, false);
    setVisibleControl(s(u"Label41"), false);
    m_controls.set(s(u"StatusLabel"), ControlProperty::Text, s(u"Die Übertragung wurde gestartet. Bitte warten..."));
    Senden_Test();
}

void OnlineBewerbung::Senden_Test()
{
    ProgramState &st = m_ctx.state;
    const bool test = st.online.TestmailFlag == 1;
    auto box = [this](const char16_t *name) { return m_boxes.value(QString::fromUtf16(name))->text(); };
    const OnlineSendInput in = sendInput();

    MailAccount account;
    QString password;
    if (in.smtp == OnlineSendInput::Smtp::Ja) {
        account = {MailAccount::Kind::Own, box(u"SMTPBox").trimmed(), box(u"SMTPUserBox").trimmed()};
        password = box(u"PasswortBox");
    } else {
        using Key = InstallationSettings::Key;
        account = {MailAccount::Kind::Relay, m_ctx.platform.settings.value(Key::RelayServer),
                   m_ctx.platform.settings.value(Key::RelayBenutzer)};
    }

    MailMessage mail;
    mail.senderAddress = box(u"EmailAdresseBox").trimmed();
    mail.senderName = box(u"NameBox");
    mail.recipient = test ? mail.senderAddress : box(u"FirmaMailBox").trimmed();
    mail.copyRecipient = test ? QString() : mail.senderAddress;
    mail.subject = m_betreff->text();
    mail.body = plainText(m_mailText);
    mail.readReceipt = m_controls.get(s(u"LesebestaetigungCheck"), ControlProperty::Value).toBool();

    // Every attachment must be there before anything goes out; a missing one stops the send.
    QString error;
    const std::optional<QStringList> files = m_attachments->mailFiles(m_gesamtZip->isChecked(), &error);
    if (files)
        mail.attachments = *files;
    if (!files || !m_dispatch->send(account, mail, password, &error)) {
        m_watchdog->stop();
        setVisibleControl(s(u"Frame5"), false);
        m_controls.set(s(u"TestversandCommand"), ControlProperty::Enabled, true);
        m_controls.set(s(u"SendenCommand"), ControlProperty::Enabled, true);
        message(error, Prompt::Icon::Exclamation);
    }
}

void OnlineBewerbung::sendFinished(const MailSendOutcome &outcome, int failuresBefore)
{
    using R = MailSendOutcome::Result;
    ProgramState &st = m_ctx.state;
    m_OnlineVersandFehlversuche = m_dispatch->failures();
    // The send ended, whatever its outcome: the watchdog has nothing left to guard (a repeat
    // starts it again).
    m_watchdog->stop();
    switch (outcome.result) {
    case R::Sent: {
        m_controls.set(s(u"StatusLabel"), ControlProperty::Text, s(u"Übertragung abgeschlossen"));
        m_controls.set(s(u"VersandLabel"), ControlProperty::Text, s(u"Mailversand abgeschlossen"));
        m_ctx.asker.ask(Prompt{s(u"Online-Bewerbung"), s(u"*** Ihre Bewerbung wurde erfolgreich verschickt! ***")});
        m_progress->setValue(0);
        m_controls.set(s(u"StatusLabel"), ControlProperty::Text, QString());
        setVisibleControl(s(u"Frame5"), false);
        // A test send is recorded too, dated "nur Testmail", so that the user sees it; the lists
        // of applications leave such rows out.
        if (m_ctx.applicationLog) {
            ApplicationLogEntry entry;
            entry.jobTitle = st.record.Beruf;
            entry.employer = st.app.online.OnlineFirma;
            entry.department = st.app.online.OnlineFirmaAbteilung;
            entry.salutationWord = st.record.Geschlecht;
            entry.contactName = st.app.online.OnlineFirmaAnrede;
            entry.postcodeAndTown = st.app.online.OnlineFirmaOrt;
            entry.street = st.app.online.OnlineFirmaStrasse;
            entry.testSend = st.online.TestmailFlag == 1;
            entry.SchuelerversionFlag = st.SchuelerversionFlag;
            entry.PraktikumFlag = st.PraktikumFlag;
            m_ctx.applicationLog->BewerbungsZeileAnfuegen(entry);
        }
        return;
    }
    case R::Cancelled:
        setVisibleControl(s(u"Frame5"), false);
        m_controls.set(s(u"TestversandCommand"), ControlProperty::Enabled, true);
        m_controls.set(s(u"SendenCommand"), ControlProperty::Enabled, true);
        return;
    case R::ConnectionFailed:
        if (failuresBefore >= 1 && outcome.unsafeServer) {
            // The server was reached and refused as unsafe: the mail layer's reason is the whole
            // story, a firewall hint would mislead.
            message(s(u"Fehler beim Verbinden mit dem Mailserver") + crlf + outcome.error);
        } else if (failuresBefore >= 1) {
            const QString line(73, u'-');
            message(QStringList{s(u"Fehler beim Verbinden mit dem Mailserver"), outcome.error,
                                s(u"Möglicherweise sperrt Ihre Firewall den Versand."),
                                s(u"Bitte freigeben und nochmals durchführen."), QString(), line,
                                s(u"Hinweis: Es können verschiedene Firewalls aktiv sein, z. B.:"),
                                s(u"- Spezielle Software wie Zonealarm"),
                                s(u"- Windowsinterne Firewall (siehe Systemsteuerung)"), s(u"- AOL-spezifische Firewall"),
                                s(u"- u.s.w. ")}
                        .join(crlf));
        }
        setVisibleControl(s(u"Frame5"), false);
        break;
    case R::SendFailed:
        if (failuresBefore >= 1)
            message(s(u"Fehler beim Versenden der Nachricht") + crlf + outcome.error + crlf + s(u"Bitte Mail-Adressen überprüfen!"));
        setVisibleControl(s(u"Frame5"), false);
        showSeite1Direkt();
        break;
    }
    if (m_dispatch->failures() == 1) {
        const bool test = st.online.TestmailFlag == 1;
        runQueuedWhileAlive([this, test] { test ? testversandCommand() : sendenCommand(); });
    }
}

void OnlineBewerbung::watchdogExpired()
{
    m_watchdog->stop();
    message(s(u"Die Datenübetragung war nicht erfolgreich!") + crlf + crlf + s(u"Mögliche Ursachen sind:") + crlf
            + s(u"- Ihre Firewall sperrt den Versand --> Bitte Genehmigung erteilen."));
    m_dispatch->cancel();
    requestUnload();
}

void OnlineBewerbung::closing()
{
    ProgramState &st = m_ctx.state;
    writeList();
    m_watchdog->stop();
    const MainWindow main(m_ctx.windows);
    main.set(s(u"BerufsartBox"), ControlProperty::BackColor, QColor(Qt::white));
    if (m_OnlineLadefehlerFlag != 1) {
        st.online.OnlineSMTPServer = m_boxes.value(s(u"SMTPBox"))->text().trimmed();
        st.online.OnlineSMTPBenutzer = m_boxes.value(s(u"SMTPUserBox"))->text().trimmed();
        st.online.OnlineBetreff = m_betreff->text();
        st.online.OnlineMailtext = plainText(m_mailText);
        const QModelIndex dir = m_dirs->currentIndex();
        if (dir.isValid())
            st.online.OnlineAnlagenOrdner = m_dirModel->filePath(dir);
    }
    // The password goes to the secret store, never into the settings file.
    const QString password = m_boxes.value(s(u"PasswortBox"))->text();
    if (!password.isEmpty() && !st.online.OnlineSMTPServer.isEmpty() && !st.online.OnlineSMTPBenutzer.isEmpty()
        && m_ctx.platform.secrets)
        m_ctx.platform.secrets->write(
            MailDispatch::passwordKey({MailAccount::Kind::Own, st.online.OnlineSMTPServer, st.online.OnlineSMTPBenutzer}), password);

    main.set(s(u"OnlineButton"), ControlProperty::Value, false);
    main.set(s(u"OnlineButton"), ControlProperty::Enabled, true);
    const Bewerbungsdaten &r = st.record;
    if (!r.Firmenname.isEmpty())
        main.set(s(u"AusgabeAnschreibenButton"), ControlProperty::Enabled, true);
    for (const QString *field :
         {&r.Branche1, &r.Funktion1, &r.Aufgabenbereich1, &r.Staerke1, &r.Sprache1, &r.EDVKenntnisse1, &r.Fachwissen1}) {
        if (!field->isEmpty()) {
            main.set(s(u"AusgabeDritteSeiteButton"), ControlProperty::Enabled, true);
            break;
        }
    }
    if (r.DeckAnschreiben == s(u"j") || r.DeckLebenslauf == s(u"j"))
        main.set(s(u"AusgabeDeckblattButton"), ControlProperty::Enabled, true);
    if (!r.NName.isEmpty() && !r.Geburtsdatum.isEmpty() && !r.Schule1.isEmpty()) {
        main.set(s(u"AusgabeLebenslaufButton"), ControlProperty::Enabled, true);
        main.setVisible(s(u"Textausgabe"), true);
        main.set(s(u"btnOutput"), ControlProperty::Enabled, true);
        main.setVisible(s(u"AssistentLebenPicture"), false);
    }
    for (int i = 0; i < 4; ++i)
        main.set(u"AssistentStatus_" + QString::number(i), ControlProperty::Enabled, true);
    main.setVisible(s(u"PictureWarten"), false);
    // The left menu's entries close up around the step list just hidden.
    main.press(s(u"Command5"));

    OnlinebewerbungCfg cfg = keptSettings(st.online);
    QString error;
    if (!cfg.write(m_ctx.paths().onlinebewerbungCfgDatei(st.AktuellerBenutzer), &error))
        message(error, Prompt::Icon::Exclamation);
    m_attachments->clearTotalFolder();
}

} // namespace kd
