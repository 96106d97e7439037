/*
 * Writes the shown text to disk as RTF and PDF and brings the application state into line with
 * what was written. The plain save runs in a fixed order: check name and folder, get permission
 * for each target, write the RTF, update flags and paths, then write the design side file, the
 * recent list and the optional PDF. The two commands with a file dialog go through the same write
 * helpers but leave the remembered folder and name alone. Each successful write is recorded
 * through TextFiles, which is what lets the next save of the same text go ahead unasked.
 */
#include "output/TextSave.h"

#include "output/OutputDocuments.h"
#include "output/TextFiles.h"
#include "platform/FileNames.h"
#include "record/AtomicFile.h"
#include "record/FileErrorText.h"
#include "richtext/RtfPdfConverter.h"
#include "session/AppContext.h"
#include "session/DesignValues.h"

#include <QDir>
#include <QFileInfo>

namespace kd::TextSave {

namespace {

void failure(AppContext &ctx, const QString &text, const QString &error)
{
    Prompt prompt;
    prompt.title = QStringLiteral("Fehler bei der Textausgabe");
    // An empty error leaves out the second paragraph, for failures that have no system reason to
    // show.
    prompt.text = error.isEmpty() ? text : text + u"\r\n\r\n" + error;
    prompt.icon = Prompt::Icon::Exclamation;
    ctx.asker.ask(prompt);
}

// Why the name typed for the text cannot be saved under.
QString refusedNameText(FileNames::Refusal refusal)
{
    switch (refusal) {
    case FileNames::Refusal::Empty:
        return QStringLiteral("Bitte einen Dateinamen eingeben.");
    case FileNames::Refusal::DotName:
        return QStringLiteral("Dieser Dateiname ist nicht möglich.");
    case FileNames::Refusal::TooLong:
        return QStringLiteral("Der Dateiname ist zu lang.");
    // This case leaves the switch for the return below it. That return also covers a value outside
    // the listed cases, so the function has a text for every input.
    case FileNames::Refusal::RefusedCharacter:
        break;
    }
    return QStringLiteral("Der Dateiname darf diese Zeichen nicht enthalten: / \\ : * ? \" < > |");
}

// The path is recorded under the text's key only after the write succeeded. Recording it earlier
// would let a later save replace a file this text never reached.
bool writeText(AppContext &ctx, const QString &path, const QByteArray &bytes, const QString &text)
{
    if (const FileWritten written = AtomicFile::write(path, bytes); !written) {
        failure(ctx, u"Der Text konnte nicht gespeichert werden:\r\n" + QDir::toNativeSeparators(path),
                fileErrorText(written.error()));
        return false;
    }
    TextFiles::noteWritten(ctx, path, text);
    return true;
}

bool writePdf(AppContext &ctx, const QString &pdfPath, const RichDocument *document, const QString &rtfPath,
              const QString &text)
{
    // With a document the PDF is drawn from memory and rtfPath is not used. Without one the RTF is
    // read from disk, so it must have been written before this call.
    const RichTextDone written = document ? RtfPdfConverter::writePdf(*document, pdfPath)
                                          : RtfPdfConverter::convertFile(rtfPath, pdfPath);
    if (!written) {
        failure(ctx, u"Die PDF-Datei konnte nicht erstellt werden:\r\n" + QDir::toNativeSeparators(pdfPath),
                richTextErrorText(written.error()));
        return false;
    }
    TextFiles::noteWritten(ctx, pdfPath, text);
    return true;
}

// The document's name for a save dialog; without one the dialog shows only the kind.
QString proposedName(const QString &name, QStringView extension)
{
    // "  Brief " with ".rtf" gives "Brief.rtf"; a name of blanks gives "*.rtf".
    const QString trimmed = name.trimmed();
    return (trimmed.isEmpty() ? QStringLiteral("*") : trimmed) + extension;
}

} // namespace

QString dialogFolder(const AppContext &ctx)
{
    return ctx.paths().datenOrdner();
}

Outcome speichern(AppContext &ctx, const Request &r)
{
    ProgramState &s = ctx.state;
    ApplicationState &a = s.app;
    // The name is checked before the folder is created, so a refused name leaves no new directory
    // behind.
    if (const Expected<void, FileNames::Refusal> usable = FileNames::isUsableName(r.name); !usable) {
        failure(ctx, QStringLiteral("Der Text wurde nicht gespeichert."), refusedNameText(usable.error()));
        return Outcome::Failed;
    }
    QString folder = r.folder;
    // Paths are built by plain concatenation. Without the slash, "C:/Texte" and "Brief" would
    // become "C:/TexteBrief.rtf".
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        failure(ctx, QStringLiteral("Der Text wurde nicht gespeichert."),
                u"Der Ordner \"" + QDir::toNativeSeparators(folder) + u"\" ist nicht erreichbar.");
        return Outcome::Failed;
    }
    const QString rtfPath = folder + r.name + u".rtf";
    const QString pdfPath = folder + r.name + u".pdf";
    // The German and the English text of one document are two texts: neither replaces the other
    // unasked.
    const QString text = TextFiles::textKey(ctx, r.kind);
    // Both questions come before the first write, so a No to the PDF leaves the RTF untouched too.
    // The PDF is asked about only when one is wanted.
    if (!TextFiles::mayWrite(ctx, rtfPath, text) || (r.pdf && !TextFiles::mayWrite(ctx, pdfPath, text)))
        return Outcome::Cancelled;
    if (!writeText(ctx, rtfPath, TextFiles::savedForm(r.rtf), text))
        return Outcome::Failed;

    // The text is on disk: now it counts as saved, with its design and its place in the list.
    OutputState &o = a.output;
    a.handOver.FruehererTextPfad = folder;
    a.handOver.FruehererTextName = r.name;
    // A kind without such a flag yields a null pointer and is skipped. In these flags 0 means no
    // and -1 means yes.
    if (qint16 *changed = OutputDocuments::dataChangedFlag(a, r.kind))
        *changed = 0;
    if (qint16 *saved = OutputDocuments::savedFlag(a, r.kind))
        *saved = -1;
    o.DesignNichtGespeichertFlag = 0;
    o.TextGeaendertFlag = 0;
    a.handOver.TextPfadUndName = folder + r.name;
    // Kinds 1 to 4 map to slots 0 to 3; the range test keeps any other kind from indexing outside
    // the array.
    if (r.kind >= 1 && r.kind <= 4)
        o.savedTexts[std::size_t(r.kind - 1)] = folder + r.name;
    s.benutzerCfg.FarbSchema = o.FarbSchemaAusgabe;
    // Any value outside 0 to 2, such as -1 for no selection, keeps the style stored before.
    if (r.trennungsstil >= 0 && r.trennungsstil <= 2)
        a.handOver.TrennungsstilGespeichert = qint16(r.trennungsstil);

    OutputDocuments::setRecentText(s.letzteDateien, r.kind, folder, r.name);
    // From here on a failure no longer stops the save. Each step reports its own error and the
    // rest still run, so Failed can also mean that the text is on disk but a later step went
    // wrong.
    bool ok = true;
    const QString designFile = ctx.paths().designDatei(rtfPath);
    QDir().mkpath(ctx.paths().dtOrdner());
    const QString designFailed = QStringLiteral("Die Design-Einstellungen des Textes konnten nicht gespeichert werden.");
    if (designFile.isEmpty()) {
        failure(ctx, designFailed, QString());
        // The side file is built from the program state, so the colour scheme and separation style
        // have to be assigned above before this runs.
        ok = false;
    } else if (const FileWritten written = DesignValues::fromState(s, OutputDocuments::kindWord(r.kind)).write(designFile);
               !written) {
        failure(ctx, designFailed, fileErrorText(written.error()));
        ok = false;
    }
    // The list's file is named after the current user; without a user the list is updated in
    // memory only.
    if (!s.AktuellerBenutzer.isEmpty()) {
        if (const FileWritten written = s.letzteDateien.write(ctx.paths().letzteDateien(s.AktuellerBenutzer)); !written) {
            failure(ctx, QStringLiteral("Die Liste der zuletzt gespeicherten Texte konnte nicht geschrieben werden."),
                    fileErrorText(written.error()));
            ok = false;
        }
    }
    // This comes last because without a document the PDF is made from the RTF just written.
    if (r.pdf && !writePdf(ctx, pdfPath, r.document, rtfPath, text))
        ok = false;
    return ok ? Outcome::Saved : Outcome::Failed;
}

Outcome speichernUnter(AppContext &ctx, const QByteArray &rtf, const QString &name)
{
    FileDialogs::Request request;
    request.caption = QStringLiteral("Bewerbungstext speichern unter");
    request.folder = dialogFolder(ctx);
    request.fileName = proposedName(name, u".rtf");
    request.filter = QStringLiteral("RTF (*.rtf)|*.rtf");
    // The state's folder and name are not changed, so the next plain save still goes where it went
    // before. The bytes are written as passed, without savedForm.
    const QString path = ctx.fileDialogs.saveFileWithExtension(request);
    if (path.isEmpty())
        return Outcome::Cancelled;
    // The file dialog has asked about an existing file already.
    if (!writeText(ctx, path, rtf, TextFiles::textKey(ctx, OutputDocuments::currentKind(ctx.state.app))))
        return Outcome::Failed;
    ctx.state.app.output.DesignNichtGespeichertFlag = 0;
    return Outcome::Saved;
}

Outcome speichernAlsPdf(AppContext &ctx, const RichDocument &document, const QByteArray &rtf, const QString &name)
{
    FileDialogs::Request request;
    request.caption = QStringLiteral("Bewerbungstext als PDF speichern");
    request.folder = dialogFolder(ctx);
    request.fileName = proposedName(name, u".pdf");
    request.filter = QStringLiteral("PDF (*.pdf)|*.pdf");
    const QString chosen = ctx.fileDialogs.saveFile(request);
    if (chosen.isEmpty())
        return Outcome::Cancelled;
    const QString base = TextFiles::pdfBase(chosen);
    // The RTF beside the PDF never replaces a file of the user's, nor another text's.
    const QString text = TextFiles::textKey(ctx, OutputDocuments::currentKind(ctx.state.app));
    const QString rtfPath = base + u".rtf";
    // When "Brief.rtf" exists and belongs to something else, it is left alone without a question
    // and only "Brief.pdf" is written. A file this same text wrote earlier is refreshed.
    if (!QFileInfo::exists(rtfPath) || TextFiles::writtenWith(ctx, rtfPath, text)) {
        if (!writeText(ctx, rtfPath, rtf, text))
            return Outcome::Failed;
    }
    // The empty RTF path is never read, because the document is passed along.
    return writePdf(ctx, base + u".pdf", &document, QString(), text) ? Outcome::Saved : Outcome::Failed;
}

} // namespace kd::TextSave
