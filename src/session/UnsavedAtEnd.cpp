#include "session/UnsavedAtEnd.h"

#include "session/AppContext.h"

#include <QDir>
#include <QFileInfo>

namespace kd::UnsavedAtEnd {

bool keep(AppContext &ctx, const Work &work, QString error)
{
    for (;;) {
        Prompt prompt;
        prompt.title = QStringLiteral("Beenden");
        prompt.icon = Prompt::Icon::Exclamation;
        prompt.buttons = Prompt::Buttons::YesNoCancel;
        prompt.labels = {QStringLiteral("Wiederholen"), QStringLiteral("Anderer Ort …"), QStringLiteral("Trotzdem beenden")};
        prompt.text = work.failed + u"\r\n" + QDir::toNativeSeparators(work.path) + u"\r\n" + error
            + u"\r\n\r\nWiederholen: noch einmal speichern, etwa nachdem Sie Platz auf dem Datenträger geschaffen haben."
              u"\r\nAnderer Ort: an einem Ort Ihrer Wahl speichern."
              u"\r\nTrotzdem beenden: ohne zu speichern beenden; die Eingaben gehen verloren.";
        const Prompt::Answer answer = ctx.asker.ask(prompt);
        if (answer == Prompt::Answer::Cancel)
            return false;
        if (answer == Prompt::Answer::No) {
            FileDialogs::Request request;
            request.caption = QStringLiteral("Speichern unter");
            request.folder = QFileInfo(ctx.paths().eigeneDateienPfad()).absoluteFilePath();
            request.fileName = work.fileName;
            request.filter = work.filter;
            const QString elsewhere = ctx.fileDialogs.saveFile(request);
            if (elsewhere.isEmpty())
                continue;
            if (work.writeTo(elsewhere, &error))
                return true;
            continue;
        }
        if (work.writeAgain(&error))
            return true;
    }
}

} // namespace kd::UnsavedAtEnd
