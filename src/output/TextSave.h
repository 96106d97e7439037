#pragma once

#include <QByteArray>
#include <QString>

namespace kd {

struct AppContext;
class RichDocument;

// Saving the output window's text: the save button, "save as" and "save as PDF". Every file is
// written atomically; the flags, the recent-files list and the design side file change only
// once the text is on disk; a failure is reported with a German message.
namespace TextSave {

struct Request
{
    int kind = 0;          // the shown document (`TextArt`)
    QByteArray rtf;        // the editor's text as RTF
    QString folder;        // folder box, ending in "/"
    QString name;          // name box, without ".rtf"
    int trennungsstil = -1; // the selected separation option (0 shading, 1 lines, 2 none), -1 none
    bool pdf = false;      // "auch PDF erstellen"
    // The laid-out document `rtf` was written from: the PDF is drawn from it, not from the RTF
    // read back. Without it the saved file is read.
    const RichDocument *document = nullptr;
};

enum class Outcome { Saved, Cancelled, Failed };

// `SpeichernButton`.
Outcome speichern(AppContext &ctx, const Request &request);

// "Bewerbungstext speichern unter": the text under a chosen path, for this save only. The
// dialog proposes the document's `name` (the name box); a name typed without ".rtf" gets it.
Outcome speichernUnter(AppContext &ctx, const QByteArray &rtf, const QString &name = QString());

// "Bewerbungstext als PDF speichern": the PDF under a chosen path; the RTF of the same base
// beside it only where no file of that name exists or it was written for the texts.
Outcome speichernAlsPdf(AppContext &ctx, const RichDocument &document, const QByteArray &rtf,
                        const QString &name = QString());

// The dialog's folder for the two commands.
QString dialogFolder(const AppContext &ctx);

} // namespace TextSave

} // namespace kd
