/*
 * Keeps asking after a failed save until the work is written or the user gives it up. keep() shows
 * the reason, then repeats the write, writes to a chosen place or stops, and each new failure
 * supplies the next prompt's reason. keepNotes() applies this loop to an application's notes by
 * supplying the two write functions, and reports just whether the notes file itself was written.
 */
#include "session/UnsavedAtEnd.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/FileErrorText.h"
#include "session/AppContext.h"
#include "session/ApplicationNotes.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace kd::UnsavedAtEnd {

using namespace Qt::StringLiterals;

namespace {

// What the user can do before "Wiederholen", after the reason the write failed for.
QString beforeAgain(const QString &reason)
{
    // Looks for the system's own wording inside the reason, so it works as long as the reason was
    // built from systemErrorText(); other reasons get the general advice.
    if (reason.contains(systemErrorText(ENOSPC)))
        return QStringLiteral("etwa nachdem Sie Platz auf dem Datenträger geschaffen haben");
    if (reason.contains(systemErrorText(EACCES)))
        return QStringLiteral("etwa nachdem Sie sich die Schreibrechte für den Ordner verschafft haben");
    if (reason.contains(systemErrorText(EROFS)))
        return QStringLiteral("etwa nachdem Sie den Schreibschutz des Datenträgers aufgehoben haben");
    return QStringLiteral("etwa nachdem Sie die Ursache behoben haben");
}

} // namespace

// `reason` is taken by value because the loop overwrites it. True means written somewhere, false
// means given up.
bool keep(AppContext &ctx, const Work &work, QString reason)
{
    for (;;) {
        const bool ending = work.title == u"Beenden";
        Prompt prompt;
        prompt.title = work.title;
        prompt.icon = Prompt::Icon::Exclamation;
        prompt.buttons = Prompt::Buttons::YesNoCancel;
        // The labels follow the button order: Yes repeats, No picks another place, Cancel goes on
        // without saving.
        prompt.labels = {QStringLiteral("Wiederholen"), QStringLiteral("Anderer Ort …"),
                         ending ? QStringLiteral("Trotzdem beenden") : QStringLiteral("Trotzdem fortfahren")};
        // The path stands once: in the reason where that names it, else on a line of its own.
        const QString path = QDir::toNativeSeparators(work.path);
        QString why = reason;
        // The reason may carry the path with forward slashes. Converted first, C:/a/b and C:\a\b
        // count as the same path in the test below.
        why.replace(work.path, path);
        const QString where = why.contains(path) ? QString() : path + u"\r\n";
        prompt.text = work.failed + u"\r\n" + where + why + u"\r\n\r\nWiederholen: noch einmal speichern, "
            + beforeAgain(reason)
            + u"."
              u"\r\nAnderer Ort: an einem Ort Ihrer Wahl speichern."
            + (ending ? u"\r\nTrotzdem beenden: ohne zu speichern beenden; die Eingaben gehen verloren."_s
                      : u"\r\nTrotzdem fortfahren: ohne zu speichern fortfahren; die Eingaben sind dann nur noch im "
                        u"Programm."_s);
        const Prompt::Answer answer = ctx.asker.ask(prompt);
        if (answer == Prompt::Answer::Cancel)
            return false;
        if (answer == Prompt::Answer::No) {
            FileDialogs::Request request;
            request.caption = QStringLiteral("Speichern unter");
            request.folder = QFileInfo(ctx.paths().eigeneDateienPfad()).absoluteFilePath();
            request.fileName = work.fileName;
            request.filter = work.filter;
            const QString elsewhere = ctx.fileDialogs.saveFileWithExtension(request);
            // A cancelled file dialog gives up nothing: the prompt returns with the same reason.
            if (elsewhere.isEmpty())
                continue;
            const Written written = work.writeTo(elsewhere);
            if (written)
                return true;
            reason = written.error();
            continue;
        }
        // Answers other than Cancel and No come here, so an unexpected one saves again and loses
        // nothing.
        const Written written = work.writeAgain();
        if (written)
            return true;
        reason = written.error();
    }
}

bool keepNotes(AppContext &ctx, const QString &dataFile, const QString &notes, const QString &reason)
{
    const QString path = ctx.paths().notizenDatei(dataFile);
    bool inPlace = false;
    Work work;
    work.failed = QStringLiteral("Die Notizen zu dieser Bewerbung konnten nicht gespeichert werden:");
    work.path = path;
    // completeBaseName() cuts just the last extension: "a.b.dat" gives "Notizen a.b.rtf".
    work.fileName = QStringLiteral("Notizen %1.rtf").arg(QFileInfo(dataFile).completeBaseName());
    work.filter = QStringLiteral("Notizen (*.rtf)|*.rtf");
    const auto inWords = [](const FileWritten &written) -> Written {
        if (written)
            return {};
        return Unexpected<QString>{fileErrorText(written.error())};
    };
    // Captures by reference are fine because keep() runs both functions before this method's
    // locals end. Each attempt resets `inPlace`, so a successful repeat turns it true.
    work.writeAgain = [&] {
        const FileWritten written = ApplicationNotes::write(ctx, dataFile, notes);
        inPlace = written.has_value();
        return inWords(written);
    };
    // Elsewhere in the notes file's own form, without its size limit: notes refused as too long
    // are kept whole there.
    work.writeTo = [&notes, inWords](const QString &elsewhere) {
        return inWords(AtomicFile::write(elsewhere, Cp1252Codec::encode(QString(notes + u"\r\n"))));
    };
    // The result is not used: notes saved elsewhere make keep() true, yet the notes file is still
    // unwritten, which `inPlace` tells.
    keep(ctx, work, reason);
    return inPlace;
}

} // namespace kd::UnsavedAtEnd
