#include "frame/Maintenance.h"

#include "session/AppContext.h"
#include "frame/DataBackup.h"
#include "platform/VerifiedDownload.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace kd {

namespace {

Prompt message(const QString &text, const QString &title = QString(), Prompt::Icon icon = Prompt::Icon::None)
{
    Prompt prompt;
    prompt.title = title;
    prompt.text = text;
    prompt.icon = icon;
    return prompt;
}

Prompt question(const QString &text, const QString &title, Prompt::Icon icon = Prompt::Icon::Question)
{
    Prompt prompt = message(text, title, icon);
    prompt.buttons = Prompt::Buttons::YesNo;
    return prompt;
}

} // namespace

Maintenance::ServiceCode Maintenance::serviceCode(const QString &text)
{
    const QString code = text.toLower();
    if (code == u"jov")
        return ServiceCode::DeleteConfig;
    if (code == u"kyb")
        return ServiceCode::RemoteSupport;
    return ServiceCode::None;
}

void Maintenance::deleteConfigFiles(AppContext &ctx)
{
    ctx.state.KonfigurationGeloeschtFlag = -1;
    QFile::remove(ctx.paths().mainCfg());
    QFile::remove(ctx.paths().vantorCfg());
}

bool Maintenance::deleteWordList(AppContext &ctx)
{
    const auto answer = ctx.asker.ask(question(QStringLiteral("Möchten Sie das von Ihnen erstellte Wörterbuch löschen?"),
                                               QStringLiteral("Rechtschreibung")));
    if (answer != Prompt::Answer::Yes)
        return false;
    return QFile::remove(ctx.paths().woerterbuch());
}

bool Maintenance::deleteRecentList(AppContext &ctx)
{
    const auto answer = ctx.asker.ask(question(QStringLiteral("Möchten Sie die Anzeige der letzten Bewerbungen löschen?"),
                                               QStringLiteral("Anzeige der letzten Bewerbungen beim Programmstart")));
    if (answer != Prompt::Answer::Yes)
        return false;
    const bool removed = QFile::remove(ctx.paths().letzteDateien(ctx.state.AktuellerBenutzer));
    LetzteDateien &recent = ctx.state.letzteDateien;
    recent.LetzteDatenDateiName.clear();
    recent.LetzterLebenslaufName.clear();
    recent.LetztesSchreibenName.clear();
    recent.LetzteDritteSeiteName.clear();
    recent.LetztesDeckblattName.clear();
    ctx.state.app.welcomeDialogHeight = welcomeDialogHeightWithoutRecentFiles;
    return removed;
}

QString Maintenance::remoteSupportPath(const AppContext &ctx)
{
    return ctx.paths().programmDatenOrdner() + remoteSupportFileName();
}

Maintenance::RemoteSupportOutcome
Maintenance::fetchRemoteSupport(AppContext &ctx, const std::function<void(RemoteSupportStage)> &stage, int timeoutMs)
{
    const Prompt failed = message(QStringLiteral("Der Download ist fehgeschlagen!"));
    const QUrl server = ctx.platform.settings.webAddress(InstallationSettings::Key::DownloadServerAdresse);
    if (server.isEmpty() || !ctx.platform.programLauncher) {
        ctx.asker.ask(failed);
        return RemoteSupportOutcome::Failed;
    }
    QUrl url = server;
    url.setPath(DataBackup::withDownloadPath(url.path(), remoteSupportFileName()));

    const auto answer = ctx.asker.ask(question(
        QStringLiteral("Für die Fernwartung durch den Hersteller wird das Programm „%1“ von %2 heruntergeladen "
                       "und gestartet. Es erlaubt dem Hersteller, Ihren Bildschirm zu sehen und zu bedienen.\n\n"
                       "Das Programm wird nur gestartet, wenn seine Signatur bestätigt, dass es unverändert vom "
                       "Hersteller stammt.\n\nMöchten Sie „%1“ jetzt herunterladen und starten?")
            .arg(remoteSupportFileName(), url.host()),
        QStringLiteral("Fernwartung"), Prompt::Icon::Exclamation));
    if (answer != Prompt::Answer::Yes)
        return RemoteSupportOutcome::Declined;

    if (stage)
        stage(RemoteSupportStage::Downloading);
    const QString path = remoteSupportPath(ctx);
    QDir().mkpath(QFileInfo(path).path());
    const std::unique_ptr<VerifiedDownload> download(ctx.platform.newDownload(nullptr));
    // The download keeps the file only when its signature matches; otherwise nothing is left.
    if (!download->runBlocking(url, path, timeoutMs)) {
        ctx.asker.ask(failed);
        return RemoteSupportOutcome::Failed;
    }
    if (stage)
        stage(RemoteSupportStage::Starting);
    if (!ctx.platform.programLauncher->startProgram(path)) {
        ctx.asker.ask(message(QStringLiteral("Das Serviceprogramm konnte nicht gestartet werden.")));
        return RemoteSupportOutcome::Failed;
    }
    return RemoteSupportOutcome::Started;
}

bool Maintenance::deleteFileAsked(AppContext &ctx, const QString &folder, const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    const QString path = QDir(folder).filePath(fileName);
    const auto answer = ctx.asker.ask(question(u"Folgende Datei löschen?\n" + QDir::toNativeSeparators(path),
                                               QStringLiteral("Wichtiger Hinweis"), Prompt::Icon::Stop));
    if (answer != Prompt::Answer::Yes)
        return false;
    return QFile::remove(path);
}

QStringList Maintenance::deletionPatterns(int option)
{
    switch (option) {
    case 1:
        return {QStringLiteral("*.kvf")};
    case 2:
        return {QStringLiteral("*.doc"), QStringLiteral("*.rtf"), QStringLiteral("*.pdf"), QStringLiteral("*.odt"),
                QStringLiteral("*.wps"), QStringLiteral("*.wpd"), QStringLiteral("*.jpg"), QStringLiteral("*.bmp")};
    default:
        return {QStringLiteral("*")};
    }
}

} // namespace kd
