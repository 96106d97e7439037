#include "updater/ui/VersionUpdateForm.h"
#include "updater/ui/DownloadProgress.h"

#include "platform/ProgramLauncher.h"
#include "platform/VerifiedDownload.h"
#include "record/FileErrorText.h"
#include "session/AppContext.h"
#include "session/LedgerPaths.h"
#include "session/MainWindow.h"
#include "updater/TextRequest.h"
#include "updater/UpdateRun.h"
#include "updater/UpdateServer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <sys/stat.h>
#include <cstdio>

namespace kd {

namespace {

const QString kWatchdog = QStringLiteral("TimerautomatischerUpdatecheckFehler");
const QChar kSquare(0x25A0); // the running squares of the waiting displays

QString thirdLine()
{
    return QStringLiteral("Bitte installieren Sie die neueste Version mit ihrem Setup. Ihre Daten bleiben dabei erhalten.");
}

// Double clicks on a label, which has no signal of its own for them.
class DoubleClickFilter : public QObject
{
public:
    DoubleClickFilter(QObject *parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_action();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

QString VersionUpdateForm::noticeCaption()
{
    return QString(26, u' ') + QStringLiteral("Wichtiger Hinweis: Es  gibt eine neue Version des Karvolindexamoras!!!");
}

VersionUpdateForm::VersionUpdateForm(AppContext &ctx, const QString &programFolder)
    : AppWindow(ctx, name(), QStringLiteral("Update-Check Karvolindexamora"))
    , m_programFolder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder)
{
    ctx.state.language.SpracheEinstellenSub();
    build();
    m_check1->setChecked(ctx.state.vantorCfg.AutomatischerUpdateCheckFlag == 1);
    m_text1->clear();

    m_timer1 = timer(QStringLiteral("Timer1"));
    m_timer1->onTimeout = [this] {
        QString text = m_controls.get(QStringLiteral("StatusLabel"), ControlProperty::Text).toString() + kSquare;
        if (text.size() > 23)
            text = QString(2, kSquare);
        m_controls.set(QStringLiteral("StatusLabel"), ControlProperty::Text, text);
    };
    m_lblStatusTimer = timer(QStringLiteral("lblStatusTimer"));
    m_lblStatusTimer->onTimeout = [this] {
        QString text = m_controls.get(QStringLiteral("lblStatus"), ControlProperty::Text).toString() + kSquare;
        if (text.size() > 27)
            text.clear();
        m_controls.set(QStringLiteral("lblStatus"), ControlProperty::Text, text);
    };
    m_lblStatusTimer->start(1500);
    m_flagTimer = timer(QStringLiteral("KVEndevorUpdateSetupTimer"));
    m_flagTimer->onTimeout = [this] { flagFileCheck(); };
    m_flagTimer->start(200);
    m_downloadInLedger = ctx.ledger.join(m_downloadWork);
    placeWhenShown(500, 350);
}

VersionUpdateForm::~VersionUpdateForm() = default;

bool VersionUpdateForm::event(QEvent *event)
{
    const bool handled = AppWindow::event(event);
    // The panels show one after the other as the check goes on; each wraps its lines at the
    // window's width, which the layout alone would leave at the first panel's size.
    if (event->type() == QEvent::LayoutRequest && isVisible()) {
        const int width = std::max(minimumSizeHint().width(), sizeHint().width());
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
        if (size() != QSize(width, height))
            resize(width, height);
    }
    // Placed over a main window that is small, hidden or not yet shown, or grown by a panel,
    // the window stays whole on the screen, its title bar included. The window manager frames
    // the window some time after the show: the place is looked at again once it has.
    if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) && isVisible())
        keepOnScreen();
    if (event->type() == QEvent::Show) {
        for (const int ms : {300, 1500})
            QTimer::singleShot(ms, this, [this] { keepOnScreen(); });
    }
    return handled;
}

void VersionUpdateForm::keepOnScreen()
{
    if (!isVisible())
        return;
    QRect frame = frameGeometry();
    // Until the window manager has framed the window, Qt counts no frame: room is kept for a
    // title bar and borders, and the window itself is placed, so that the title bar cannot land
    // above the screen whichever way the window manager reads the position.
    const bool unframed = frame == geometry() && QGuiApplication::platformName() == u"xcb";
    if (unframed)
        frame = frame.marginsAdded(QMargins(8, 32, 8, 8));
    const QRect inside = withinScreen(frame, this);
    if (inside.topLeft() == frame.topLeft())
        return;
    if (unframed)
        setGeometry(QRect(geometry().topLeft() + (inside.topLeft() - frame.topLeft()), size()));
    else
        move(inside.topLeft());
}

std::unique_ptr<IntervalTimer> VersionUpdateForm::timer(const QString &timerName)
{
    return m_ctx.timers ? m_ctx.timers->create(timerName) : QtTimerSource().create(timerName);
}

QFrame *VersionUpdateForm::panel(const QString &panelName, const QStringList &lines)
{
    auto *frame = new QFrame(this);
    frame->setObjectName(panelName);
    frame->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(frame);
    for (const QString &line : lines) {
        auto *text = new QLabel(line, frame);
        text->setWordWrap(true);
        layout->addWidget(text);
    }
    return frame;
}

void VersionUpdateForm::build()
{
    auto *layout = new QVBoxLayout(this);

    layout->addWidget(panel(QStringLiteral("TextPicture"),
                            {QStringLiteral("Sekundenschnelle Prüfung, ob es eine neuere Version gibt:"),
                             QStringLiteral("Bitte beachten:"), QStringLiteral("- Sie müssen online sein!"),
                             QStringLiteral("- Bei Firewall muss der Internetzugang gestattet werden")}));

    auto *versions = new QGridLayout;
    versions->addWidget(new QLabel(QStringLiteral(" Vorliegende Version:"), this), 0, 0);
    versions->addWidget(label(QStringLiteral("AktuelleVersionLabel"), UpdateOffer::displayText(m_ctx.state.ProgrammVersion)),
                        0, 1);
    QLabel *label7 = label(QStringLiteral("Label7"), QStringLiteral(" Neueste Version:"));
    versions->addWidget(label7, 1, 0);
    m_text1 = new QLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setReadOnly(true);
    versions->addWidget(m_text1, 1, 1);
    layout->addLayout(versions);
    label7->hide();
    m_text1->hide();

    auto *status = new QGroupBox(QStringLiteral("bitte warten ..."), this);
    status->setObjectName(QStringLiteral("StatusFrame"));
    auto *statusLayout = new QVBoxLayout(status);
    statusLayout->addWidget(label(QStringLiteral("StatusLabel"), QString()));
    layout->addWidget(status);
    status->hide();

    QLabel *label1 = label(QStringLiteral("Label1"), QStringLiteral("Sie haben nicht die aktuelle Version!"));
    QLabel *label2 = label(QStringLiteral("Label2"), QString());
    label2->installEventFilter(new DoubleClickFilter(label2, [this] { offerAnyway(); }));
    layout->addWidget(label1);
    layout->addWidget(label2);
    label1->hide();
    label2->hide();

    QFrame *quick = panel(QStringLiteral("Hinweis_SchnellDownload"),
                          {QStringLiteral("Schnell-Update möglich:"),
                           QStringLiteral("- Es werden nur die geänderten Programmteile geladen"),
                           QStringLiteral("- Start durch Klick auf folgenden Befehl")});
    layout->addWidget(quick);
    quick->hide();
    QFrame *full = panel(QStringLiteral("Hinweis_KomplettDownload"), {});
    full->layout()->addWidget(
        label(QStringLiteral("Label10"), QStringLiteral("Das Update erfordert eine Komplett-Installation. Diese wird vom")));
    full->layout()->addWidget(label(QStringLiteral("Label9"), QStringLiteral("Karvolindexamora automatisch durchgeführt:")));
    for (const QString &line : {QStringLiteral("1. Klicken Sie unten auf \"Download der neuesten Version\"."),
                                QStringLiteral("2. Der Karvolindexamora startet das Setup automatisch."),
                                QStringLiteral("Ihre Daten bleiben dabei erhalten.")}) {
        auto *text = new QLabel(line, full);
        text->setWordWrap(true);
        full->layout()->addWidget(text);
    }
    layout->addWidget(full);
    full->hide();

    QFrame *waiting = panel(QStringLiteral("DownloadWartenPicture"),
                            {QStringLiteral("Die neueste Version des KARVOLINDEXAMORAS wird nun auf Ihren PC geladen"),
                             QStringLiteral("Anschließend wird automatisch die Installation gestartet."),
                             QStringLiteral("... bitte warten!"), QStringLiteral("Ihre Daten bleiben dabei erhalten.")});
    waiting->layout()->addWidget(label(QStringLiteral("lblStatus"), QString()));
    layout->addWidget(waiting);
    waiting->hide();

    // The updater's own download: how far it has come; "Abbrechen" cancels it.
    QFrame *loading = panel(QStringLiteral("UpdaterDownloadFrame"), {});
    auto *progress = new QProgressBar(loading);
    progress->setObjectName(QStringLiteral("UpdaterProgressBar"));
    progress->setRange(0, 0);
    loading->layout()->addWidget(label(QStringLiteral("UpdaterProgressLabel"), QStringLiteral("Das Update-Programm wird geladen ...")));
    loading->layout()->addWidget(progress);
    layout->addWidget(loading);
    loading->hide();

    QFrame *error = panel(QStringLiteral("FehlerPicture"),
                          {QStringLiteral("Es ist ein Fehler aufgetreten. Mögliche Ursachen sind:"),
                           QStringLiteral("- Sie sind nicht online"), QStringLiteral("- Die Firewall blockiert den Internetzugang")});
    layout->addWidget(error);
    error->hide();

    QFrame *help = panel(QStringLiteral("HilfePicture"),
                         {QStringLiteral("Bitte gehen Sie folgendermaßen vor:"), QStringLiteral("1) KARVOLINDEXAMORA schließen"),
                          QStringLiteral("2) Die neueste Version von der Webseite des Karvolindexamoras herunterladen und "
                                         "installieren."),
                          QStringLiteral("Bei Update-Problemen kann auch eine Komplettinstallation durchgeführt werden.")});
    QPushButton *closeHelp = linkButton(QStringLiteral("Label18"), QStringLiteral("Schließen"));
    help->layout()->addWidget(closeHelp);
    layout->addWidget(help);
    help->hide();
    connect(closeHelp, &QPushButton::clicked, this, [this] { setVisibleControl(QStringLiteral("HilfePicture"), false); });

    QPushButton *command1 = button(QStringLiteral("command1"), QStringLiteral("Prüfung jetzt durchführen"));
    QPushButton *command3 = button(QStringLiteral("Command3"), QStringLiteral("Download der neuesten Version"));
    QPushButton *versionLog = button(QStringLiteral("VersionsLogButton"), QStringLiteral("Welche Änderungen bietet das neue Update?"));
    versionLog->setToolTip(QStringLiteral("Liste der Versionsänderungen"));
    QPushButton *helpImage = button(QStringLiteral("HilfeImage"), QStringLiteral("?"));
    helpImage->setToolTip(QStringLiteral("Hilfe bei Update-Problemen"));
    QPushButton *command2 = button(QStringLiteral("Command2"), QStringLiteral("Abbrechen"));
    command3->hide();
    versionLog->hide();
    helpImage->hide();
    layout->addWidget(versionLog);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(command1);
    buttons->addWidget(command3);
    buttons->addWidget(helpImage);
    buttons->addStretch();
    buttons->addWidget(command2);
    layout->addLayout(buttons);

    m_check1 = new QCheckBox(QStringLiteral("Automatischer Update-Check"), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setToolTip(QStringLiteral("Der automatische Updatecheck prüft bei jedem Programmstart ob es eine neuere "
                                        "Version gibt. Die Firewall muss hierfür den Internetzugang gestatten. "));
    layout->addWidget(m_check1);

    connect(command1, &QPushButton::clicked, this, &VersionUpdateForm::check);
    connect(command3, &QPushButton::clicked, this, &VersionUpdateForm::startUpdate);
    connect(command2, &QPushButton::clicked, this, &VersionUpdateForm::cancel);
    connect(versionLog, &QPushButton::clicked, this, [this] { openServerPage(UpdateServer::versionPagePath()); });
    connect(helpImage, &QPushButton::clicked, this, [this] { setVisibleControl(QStringLiteral("HilfePicture"), true); });
    connect(m_check1, &QCheckBox::clicked, this, &VersionUpdateForm::automaticCheckSwitched);
}

void VersionUpdateForm::check()
{
    ProgramState &s = m_ctx.state;
    // A check on the day of the last one means the last quick update did not take: a full
    // installation is due. A missing date cannot be compared and counts the same.
    const QDate today = QDate::currentDate();
    const QDateTime &last = s.versionDat.LetzterUpdateCheckDatum;
    s.versionDat.KomplettInstallationFlag = (!last.isValid() || last.date() == today) ? -1 : 0;
    if (s.versionDat.KomplettInstallationFlag == -1) {
        m_controls.set(QStringLiteral("Label10"), ControlProperty::Text,
                       QStringLiteral("Beim Schnellupdate ist ein Problem aufgetreten. Deshalb wird nun"));
        m_controls.set(QStringLiteral("Label9"), ControlProperty::Text, QStringLiteral("eine Komplettinstallation durchgeführt."));
    }
    s.versionDat.LetzterUpdateCheckDatum = QDateTime(today, QTime(0, 0));
    // Written now: the next check compares with this date, and the updater reads the flag.
    writeDecision();

    setVisibleControl(QStringLiteral("command1"), false);
    setVisibleControl(QStringLiteral("TextPicture"), false);
    setVisibleControl(QStringLiteral("FehlerPicture"), false);
    m_timer1->start(500);
    setVisibleControl(QStringLiteral("StatusFrame"), true);
    setCursor(Qt::WaitCursor);

    const MainWindow main(m_ctx.windows);
    if (VantorProcedures *procedures = main.procedures())
        procedures->startWindowTimer(kWatchdog, 10000);
    if (!m_request) {
        m_request = new TextRequest(this);
        m_request->setTimeLimit(10000);
        m_request->setModuleFile(m_ctx.platform.downloadOptions.moduleFile);
        connect(m_request, &TextRequest::finished, this, &VersionUpdateForm::onVersionText);
    }
    const UpdateServer server(m_ctx.platform.settings);
    (void)m_request->start(server.address(UpdateServer::versionTextPath()));
}

void VersionUpdateForm::onVersionText(bool ok, const QByteArray &data, bool timedOut)
{
    Q_UNUSED(timedOut)
    unsetCursor();
    m_timer1->stop();
    setVisibleControl(QStringLiteral("StatusFrame"), false);
    const std::optional<VersionsText> text = ok ? VersionsText::parse(data) : std::nullopt;
    const MainWindow main(m_ctx.windows);
    if (!text && (m_request->untrusted() || !m_request->missingPart().isEmpty())) {
        // The server was reached and refused as unsafe, or the program lacks its network part:
        // being offline or a firewall explains neither, so neither this window nor the main
        // window's watchdog says so.
        if (VantorProcedures *procedures = main.procedures())
            procedures->stopWindowTimer(kWatchdog);
        setVisibleControl(QStringLiteral("command1"), true);
        const QString reason = m_request->missingPart().isEmpty()
                                   ? UpdateRun::refusalText(VerifiedDownload::Refusal::Untrusted)
                                   : m_request->missingPart();
        message(u"Die Prüfung auf eine neuere Version ist fehlgeschlagen.\r\nGrund: " + reason, Prompt::Icon::Exclamation);
        return;
    }
    if (!text) {
        // The main window's watchdog reports a check without answer; this window shows it now.
        setVisibleControl(QStringLiteral("FehlerPicture"), true);
        setVisibleControl(QStringLiteral("command1"), true);
        return;
    }
    if (VantorProcedures *procedures = main.procedures())
        procedures->stopWindowTimer(kWatchdog);

    const ProgramState &s = m_ctx.state;
    m_offer = UpdateOffer::evaluate(*text, s.ProgrammVersion, s.ProgrammJahrgang, s.versionDat.KomplettInstallationFlag);
    // The kind offered is the kind the updater runs: another release needs the full installation.
    if (!m_offer->quick && s.versionDat.KomplettInstallationFlag != -1) {
        m_ctx.state.versionDat.KomplettInstallationFlag = -1;
        writeDecision();
    }
    m_text1->setText(UpdateOffer::displayText(text->newest.text()));
    setVisibleControl(QStringLiteral("Label7"), true);
    setVisibleControl(QStringLiteral("Text1"), true);
    if (!m_offer->newer) {
        m_controls.set(QStringLiteral("Label2"), ControlProperty::Text, QStringLiteral("Dies ist bereits die aktuelle Version!"));
        setVisibleControl(QStringLiteral("Label2"), true);
        return;
    }
    setVisibleControl(QStringLiteral("Command3"), true);
    setVisibleControl(QStringLiteral("HilfeImage"), true);
    setVisibleControl(QStringLiteral("Hinweis_SchnellDownload"), m_offer->quick);
    setVisibleControl(QStringLiteral("Hinweis_KomplettDownload"), !m_offer->quick);
    setVisibleControl(QStringLiteral("Label1"), true);
    setVisibleControl(QStringLiteral("VersionsLogButton"), true);
    // The notice of the automatic check shows itself last, so that it is placed with the size
    // of what it shows.
    if (s.vantorCfg.AutomatischerUpdateCheckFlag == 1) {
        setCaption(noticeCaption());
        adjustSize();
        showWindow();
    }
}

void VersionUpdateForm::writeDecision()
{
    if (const FileWritten written = m_ctx.state.versionDat.write(m_ctx.paths().versionDat()); !written)
        qWarning("version.dat: %s", qUtf8Printable(fileErrorText(written.error())));
}

void VersionUpdateForm::offerAnyway()
{
    if (!m_offer)
        return;
    Prompt prompt;
    prompt.title = QStringLiteral("Hinweis");
    prompt.text = QStringLiteral("Wollen Sie das Update durchgeführen, obwohl\r\nbereits die neueste Version installiert ist?");
    prompt.buttons = Prompt::Buttons::YesNo;
    prompt.icon = Prompt::Icon::Question;
    if (m_ctx.asker.ask(prompt) == Prompt::Answer::Yes)
        setVisibleControl(QStringLiteral("Command3"), true);
}

void VersionUpdateForm::startUpdate()
{
    ProgramState &s = m_ctx.state;
    if (!m_offer || (m_download && m_download->isRunning()))
        return;
    // The update ends the program: the work of every holder but the application is saved or
    // asked about first, and nothing may run that the end would cut off. The application has
    // the update's own question.
    WorkLedger &ledger = m_ctx.ledger;
    if (!LedgerPaths::mayReplace(m_ctx, QStringLiteral("Update"), QStringLiteral("Danach können Sie das Update starten."),
                                 ledger.application()))
        return;
    const WorkHolder *application = ledger.application();
    if (application ? application->isModified() : s.app.file.DatenGeaendertFlag == -1) {
        Prompt prompt;
        prompt.title = QStringLiteral("Wichtiger Hinweis");
        prompt.text = QStringLiteral("Ihre aktuellen Daten sind noch nicht gespeichert!\r\n"
                                     "Wollen Sie eine Sicherung durchführen?\r\nBei NEIN wird das Update gestartet.");
        prompt.buttons = Prompt::Buttons::YesNo;
        prompt.icon = Prompt::Icon::Question;
        if (m_ctx.asker.ask(prompt) == Prompt::Answer::Yes) {
            MainWindow(m_ctx.windows).press(QStringLiteral("btnSave"));
            return;
        }
    }
    // A system-wide installation is the package manager's to update.
    if (!UpdateRun::isInstallationWritable(m_programFolder)) {
        message(UpdateRun::systemInstallationText(), Prompt::Icon::Information);
        return;
    }
    s.start.UpdateLaeuftFlag = -1;
    setVisibleControl(QStringLiteral("Command3"), false);
    setCursor(Qt::WaitCursor);
    if (!m_download) {
        m_download = m_ctx.platform.newDownload(this);
        connect(m_download, &VerifiedDownload::finished, this, [this](bool ok, const QString &) { onUpdaterDownloaded(ok); });
        connect(m_download, &VerifiedDownload::progress, this, &VersionUpdateForm::updaterProgress);
    }
    findChild<QProgressBar *>(QStringLiteral("UpdaterProgressBar"))->setRange(0, 0);
    setVisibleControl(QStringLiteral("UpdaterDownloadFrame"), true);
    // Fetched under a name of its own: a failed download removes only that, never the
    // installed updater, which the verified one replaces in one rename.
    const QString target = QDir(m_programFolder).filePath(QStringLiteral(".vantor-update.download"));
    const UpdateServer server(m_ctx.platform.settings);
    m_busy = std::make_unique<LongWork::Guard>(m_ctx.ledger.longWork);
    if (!m_download->start(server.address(UpdateServer::updaterPath()), target))
        onUpdaterDownloaded(false);
}

void VersionUpdateForm::updaterProgress(qint64 received, qint64 total)
{
    m_controls.set(QStringLiteral("UpdaterProgressLabel"), ControlProperty::Text,
                   showDownloadProgress(findChild<QProgressBar *>(QStringLiteral("UpdaterProgressBar")),
                                        QStringLiteral("Das Update-Programm wird geladen"), received, total));
}

void VersionUpdateForm::onUpdaterDownloaded(bool ok)
{
    m_busy.reset();
    unsetCursor();
    setVisibleControl(QStringLiteral("UpdaterDownloadFrame"), false);
    if (!ok) {
        updaterFailed(UpdateRun::reasonText(m_download->refusal(), m_download->errorString()));
        return;
    }
    const QString updater = QDir(m_programFolder).filePath(QStringLiteral("vantor-update"));
    const QString downloaded = QDir(m_programFolder).filePath(QStringLiteral(".vantor-update.download"));
    // The new updater takes the installed one's rights (a program of the installation: 755).
    struct stat installed{};
    const QByteArray updaterPath = QFile::encodeName(updater);
    const QByteArray downloadedPath = QFile::encodeName(downloaded);
    const mode_t mode = ::stat(updaterPath.constData(), &installed) == 0 ? (installed.st_mode & 0777) | 0100 : 0755;
    if (::chmod(downloadedPath.constData(), mode) != 0 || ::rename(downloadedPath.constData(), updaterPath.constData()) != 0) {
        QFile::remove(downloaded);
        updaterFailed();
        return;
    }
    const bool started = m_ctx.platform.programLauncher && m_ctx.platform.programLauncher->startProgram(updater);
    if (!started) {
        updaterFailed();
        return;
    }
    // The updater asks this program to end before it replaces any of its files, with the
    // question about unsaved work that every end asks; until then the program stays open.
    m_updaterStarted = true;
    setVisibleControl(QStringLiteral("Hinweis_SchnellDownload"), false);
    setVisibleControl(QStringLiteral("VersionsLogButton"), false);
    setVisibleControl(QStringLiteral("Hinweis_KomplettDownload"), false);
    setVisibleControl(QStringLiteral("DownloadWartenPicture"), true);
    setVisibleControl(QStringLiteral("lblStatus"), true);
    m_lblStatusTimer->start(1500);
}

void VersionUpdateForm::updaterFailed(const QString &reason)
{
    // Named after the update that was offered, with the reason the download layer gave.
    message((m_offer->quick ? QStringLiteral("Beim Schnell-Update ist leider ein Problem aufgetreten.")
                            : QStringLiteral("Beim Update ist leider ein Problem aufgetreten."))
                + (reason.isEmpty() ? QString() : u"\r\n" + reason)
                + QStringLiteral("\r\nZum Download der neuesten Version wird Sie nun die Homepage geöffnet.\r\n")
                + thirdLine(),
            Prompt::Icon::Exclamation);
    openServerPage(UpdateServer::downloadPagePath());
    // Nothing was replaced, so the program stays open and its close asks about unsaved data
    // again: ending it here would lose the changes the user meant to keep through the update.
    m_ctx.state.start.UpdateLaeuftFlag = 0;
    requestUnload();
}

void VersionUpdateForm::flagFileCheck()
{
    m_flagTimer->stop();
    const QString flagFile = m_ctx.paths().updateTempFile();
    QFile file(flagFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray item = file.readLine(64).trimmed().split(',').value(0).trimmed();
    file.close();
    if (item.compare("True", Qt::CaseInsensitive) != 0 && item.compare("#TRUE#", Qt::CaseInsensitive) != 0)
        return;
    QFile::remove(flagFile);
    m_ctx.state.vantorCfg.SitzungLaeuftFlag = 0;
    m_ctx.state.start.BeendenOhneFeedbackFlag = -1;
    closeMainWindow();
}

void VersionUpdateForm::automaticCheckSwitched()
{
    ProgramState &s = m_ctx.state;
    const qint16 flag = m_check1->isChecked() ? 1 : 0;
    s.vantorCfg.AutomatischerUpdateCheckFlag = flag;
    if (s.NeuAltGeladenFlag == 1 && flag == 0) {
        if (ManagedWindow *welcome = m_ctx.windows.load(WindowNames::NeuAlt))
            welcome->setControlProperty(QStringLiteral("Check1"), ControlProperty::Value, false);
    }
    // Loading the welcome dialog reads its box into the flag; this switch decides.
    s.vantorCfg.AutomatischerUpdateCheckFlag = flag;
    // The autostart window brings the entry in line; without it the platform does directly.
    if (m_ctx.windows.isRegistered(WindowNames::AutoRun)) {
        if (ManagedWindow *autoRun = m_ctx.windows.load(WindowNames::AutoRun))
            autoRun->pressControl(QStringLiteral("cmdSave"));
    } else if (m_ctx.platform.autostart && !m_ctx.platform.autostart->removeEntry()) {
        message(QStringLiteral("Der automatische Start der Update-Prüfung konnte nicht abgeschaltet werden."),
                Prompt::Icon::Exclamation);
    }
}

void VersionUpdateForm::cancel()
{
    m_ctx.state.start.UpdateLaeuftFlag = 0;
    requestUnload();
}

void VersionUpdateForm::openServerPage(const QString &path)
{
    const QUrl url = UpdateServer(m_ctx.platform.settings).address(path);
    if (!url.isEmpty() && m_ctx.platform.desktop)
        (void)m_ctx.platform.desktop->openWebAddress(url.toString());
}

void VersionUpdateForm::closeMainWindow()
{
    const MainWindow main(m_ctx.windows);
    // The main window's own close runs its end handling; a main window without widgets (the
    // flows') is unloaded.
    if (auto *widget = dynamic_cast<QWidget *>(main.window()))
        widget->close();
    else if (main.window())
        m_ctx.windows.unload(WindowNames::Vantor);
}

void VersionUpdateForm::closing()
{
    // Whatever still runs ends without reaching this window again.
    if (m_request) {
        m_request->disconnect(this);
        m_request->abort();
    }
    if (m_download) {
        m_download->disconnect(this);
        m_download->abort();
    }
    m_busy.reset();
    // An update that did not reach its updater is no update: the next end asks as always.
    if (!m_updaterStarted)
        m_ctx.state.start.UpdateLaeuftFlag = 0;
    const MainWindow main(m_ctx.windows);
    main.set(QStringLiteral("OnlineButton"), ControlProperty::Enabled, true);
    main.setVisible(QStringLiteral("PictureWarten"), false);
}

} // namespace kd
