/*
 * Carries out the clean-up actions behind the settings and file-deletion windows, and maps a typed
 * code or an option number to what it stands for there. The functions keep no state of their own;
 * those that act on files take the folders and the user's answers from the AppContext. The asked
 * deletions share one path: question() builds a Yes/No prompt, the asker shows it, and any answer
 * but Yes returns false before a file is touched. deleteConfigFiles() deletes without asking, so a
 * caller that wants a confirmation has to get it first.
 */
#include "frame/maintenance/Maintenance.h"

#include "session/AppContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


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
    // Only the letter case is forgiven: "JOV" gives DeleteConfig, while "jov " with a trailing
    // blank gives None.
    const QString code = text.toLower();
    if (code == u"jov")
        return ServiceCode::DeleteConfig;
    if (code == u"kyb")
        return ServiceCode::RemoteSupport;
    return ServiceCode::None;
}

void Maintenance::deleteConfigFiles(AppContext &ctx)
{
    ProgramState &s = ctx.state;
    s.start.KonfigurationGeloeschtFlag = -1;
    QFile::remove(ctx.paths().mainCfg());
    // The running mark outlives the settings: after a crash the next start has to tell it from
    // a clean end, or it would drop the autosave unasked. The file holds the factory values
    // with the mark, and the end removes it again.
    const bool running = s.start.StartBlockErledigtFlag == 1 && !s.start.endConfigurationWritten;
    if (running) {
        VantorCfg factory;
        factory.SitzungLaeuftFlag = 1;
        // Returning here keeps the freshly written file from the removal below. When the write
        // fails, the old settings are deleted after all.
        if (factory.write(ctx.paths().vantorCfg()))
            return;
    }
    QFile::remove(ctx.paths().vantorCfg());
}

bool Maintenance::deleteWordList(AppContext &ctx)
{
    const auto answer = ctx.asker.ask(question(QStringLiteral("Möchten Sie das von Ihnen erstellte Wörterbuch löschen?"),
                                               QStringLiteral("Rechtschreibung")));
    if (answer != Prompt::Answer::Yes)
        return false;
    // QFile::remove() returns false for a file that does not exist, so Yes without a word list
    // gives false too.
    return QFile::remove(ctx.paths().woerterbuch());
}

bool Maintenance::deleteRecentList(AppContext &ctx)
{
    const auto answer = ctx.asker.ask(question(QStringLiteral("Möchten Sie die Anzeige der letzten Bewerbungen löschen?"),
                                               QStringLiteral("Anzeige der letzten Bewerbungen beim Programmstart")));
    if (answer != Prompt::Answer::Yes)
        return false;
    const bool removed = QFile::remove(ctx.paths().letzteDateien(ctx.state.AktuellerBenutzer));
    // The names are emptied whether or not the file could be removed; only the return value tells
    // the two apart.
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

bool Maintenance::deleteFileAsked(AppContext &ctx, const QString &folder, const QString &fileName)
{
    // Without a name, the path built below would be the folder itself.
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
    // Option 3 lands here, as does a number outside 1 to 3.
    default:
        return {QStringLiteral("*")};
    }
}

} // namespace kd
