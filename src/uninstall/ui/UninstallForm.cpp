/*
 * Runs the uninstall from the window's first show to an exit status. showEvent() queues
 * removeInstallation(), which asks the user, checks through programRuns() that the installed
 * program has ended, lets Uninstaller::run() delete the files and reports the result. Each path
 * through it emits finished() once, with 0 only for a complete removal.
 */
#include "uninstall/ui/UninstallForm.h"

#include "session/AppContext.h"
#include "session/ui/Twips.h"
#include "platform/InstanceLock.h"
#include "uninstall/Uninstaller.h"

#include <QDir>
#include <QFileInfo>

#include <QTimer>

namespace kd {

UninstallForm::UninstallForm(AppContext &ctx, const QString &prefix, const QString &instanceLockFile)
    : AppWindow(ctx, name(), QStringLiteral("Karvolindexamora entfernen"), Frame{false, true})
    , m_prefix(prefix)
    , m_instanceLockFile(instanceLockFile)
{
    resize(Twips::toPixels(3960), Twips::toPixels(2490));
}

void UninstallForm::showEvent(QShowEvent *event)
{
    AppWindow::showEvent(event);
    // A window can be shown more than once; the flag lets only the first show start the removal.
    if (m_started)
        return;
    m_started = true;
    // The zero timer waits for the event loop, so the show event is over before
    // removeInstallation() hides the window and asks its question.
    QTimer::singleShot(0, this, &UninstallForm::removeInstallation);
}

bool UninstallForm::programRuns() const
{
    if (m_instanceLockFile.isEmpty())
        return false;
    const qint64 pid = UserInstanceLock::holder(m_instanceLockFile);
    if (pid == 0)
        return false;
    // The lock is the user's, whichever installation runs: only this one's program counts.
    const QString program = UserInstanceLock::programOf(pid);
    const QString bin = QDir::cleanPath(m_prefix) + u"/bin/";
    // A holder whose path is unknown counts as this program, so doubt stops the removal. The slash
    // that ends `bin` keeps neighbours out: for the prefix /opt/kd, /opt/kd/bin/x matches and
    // /opt/kd/bin2/x does not. The canonical path also catches a path that reaches the folder
    // through a symbolic link; for a file that no longer exists it is empty and matches nothing.
    return program.isEmpty() || program.startsWith(bin) || QFileInfo(program).canonicalFilePath().startsWith(bin);
}

void UninstallForm::removeInstallation()
{
    // The window has nothing to show: the question and the report stand on their own, centred
    // on the screen, with no empty window behind them.
    hide();
    Prompt question;
    question.title = windowTitle();
    question.text = u"Soll Karvolindexamora aus dem Ordner „" + m_prefix + u"“ entfernt werden?";
    question.buttons = Prompt::Buttons::YesNo;
    question.icon = Prompt::Icon::Question;
    if (m_ctx.asker.ask(question) != Prompt::Answer::Yes) {
        message(QStringLiteral("Es wurde nichts entfernt."), Prompt::Icon::Information);
        Q_EMIT finished(1);
        return;
    }

    // The program is not removed from under the user's open work.
    if (programRuns()) {
        message(QStringLiteral("Karvolindexamora läuft noch. Bitte beenden Sie das Programm und starten Sie das "
                               "Entfernen danach nochmals.\r\nEs wurde nichts entfernt."),
                Prompt::Icon::Exclamation);
        Q_EMIT finished(1);
        return;
    }
    const Expected<Uninstaller::Result, Uninstaller::Error> removed = Uninstaller::run(m_prefix);
    if (!removed) {
        message(Uninstaller::errorText(removed.error()) + u"\r\nEs wurde nichts entfernt.", Prompt::Icon::Stop);
        Q_EMIT finished(1);
        return;
    }
    const Uninstaller::Result &result = *removed;
    const QString lineBreak = QStringLiteral("\r\n");
    QString report = u"Karvolindexamora wurde aus dem Ordner „" + m_prefix + u"“ entfernt: "
                     + QString::number(result.removed) + (result.removed == 1 ? u" Datei." : u" Dateien.")
                     + lineBreak + u"Ihre Bewerbungen und Daten sind erhalten geblieben.";
    if (!result.refused.isEmpty())
        report += lineBreak + lineBreak
                  + u"Diese Einträge führen aus dem Installationsordner hinaus und wurden nicht entfernt:" + lineBreak
                  + result.refused.join(lineBreak);
    if (!result.failed.isEmpty())
        report += lineBreak + lineBreak + u"Diese Dateien konnten nicht entfernt werden:" + lineBreak
                  + result.failed.join(lineBreak);
    // Failed or refused entries turn the report into a warning and the status into 1, even though
    // the other files are gone.
    const bool complete = result.complete();
    message(report, complete ? Prompt::Icon::Information : Prompt::Icon::Exclamation);
    Q_EMIT finished(complete ? 0 : 1);
}

} // namespace kd
