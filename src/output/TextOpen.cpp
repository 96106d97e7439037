#include "output/TextOpen.h"

#include "output/HandOver.h"
#include "output/TextFiles.h"
#include "platform/Desktop.h"
#include "record/AtomicFile.h"
#include "record/FileErrorText.h"
#include "record/TextKindMarkers.h"
#include "richtext/RichDocument.h"
#include "session/AppContext.h"
#include "session/DesignValues.h"
#include "session/OtherText.h"
#include "session/LedgerPaths.h"
#include "session/MainWindow.h"

#include <QFileInfo>

namespace kd::TextOpen {

namespace {

Prompt notice(const QString &text)
{
    Prompt prompt;
    prompt.buttons = Prompt::Buttons::Ok;
    prompt.icon = Prompt::Icon::Information;
    prompt.text = text;
    return prompt;
}

} // namespace

Opened TextOeffnenSub(AppContext &ctx, const WorkHolder *asked)
{
    ProgramState &s = ctx.state;
    ApplicationState &a = s.app;
    Opened result;

    FileDialogs::Request request;
    request.caption = QStringLiteral("Früheren Bewerbungstext öffnen");
    request.folder = ctx.paths().datenOrdner();
    request.filter = QStringLiteral("Textdateien (*.doc;*.rtf;*.wps;*.odt)|*.doc;*.rtf;*.wps;*.odt|alle (*.*)|*.*");
    const QString path = ctx.fileDialogs.openFile(request);
    if (path.isEmpty())
        return result;

    const Expected<int, ReadError> recognised = TextKindMarkers::recogniseFile(path, RichDocument::MaxFileBytes);
    if (!recognised) {
        Prompt refusal = notice(unreadableFileText(recognised.error()));
        refusal.icon = Prompt::Icon::Exclamation;
        ctx.asker.ask(refusal);
        result.outcome = Opened::Outcome::Refused;
        return result;
    }
    int kind = *recognised;
    const std::optional<DesignDatei> design = DesignValues::read(ctx.paths(), path, s);
    if (design && TextKindMarkers::kindOfWord(design->kindWord) != 0)
        kind = TextKindMarkers::kindOfWord(design->kindWord);

    if (kind == 0) {
        // An RTF text of no document (a cost list, a follow-up letter) is shown as it is.
        if (showOtherText(ctx, path, QFileInfo(path).absolutePath() + u'/')) {
            result.outcome = Opened::Outcome::ShownAsItIs;
            return result;
        }
        // Only a document goes to the word processor; a program or script is never started.
        if (!DesktopPolicy::isOpenableDocument(path)) {
            ctx.asker.ask(notice(QStringLiteral("Die gewählte Datei ist kein Textdokument und wird nicht geöffnet.")));
            result.outcome = Opened::Outcome::Refused;
            return result;
        }
        ctx.asker.ask(notice(QStringLiteral("Der gewählte Datei-Typ wird mit Ihrem Standard-Textprogramm geöffnet,\r\n"
                                            "da der KARVOLINDEXAMORA nur RTF-Formate verarbeiten kann.")));
        if (ctx.platform.desktop)
            ctx.platform.desktop->openDocument(path);
        result.outcome = Opened::Outcome::HandedToDesktop;
        return result;
    }

    // The application the text was made from replaces the one in memory only once the work of
    // every holder was saved or asked about; `asked` had its question already.
    const QString dataFile = design ? design->AktuelleDatenDatei : QString();
    if (!dataFile.isEmpty()
        && !LedgerPaths::mayReplace(ctx, QStringLiteral("Früheren Bewerbungstext öffnen"),
                                    QStringLiteral("Danach können Sie den Text öffnen."), asked))
        return result;

    // Set before the text's application loads: the loader then loads it quietly, without the
    // navigator of a loaded file over the text.
    s.TextGeoeffnetFlag = -1;
    if (design) {
        DesignValues::applyAll(*design, s);
        const qsizetype slash = a.file.AktuelleDatenDatei.lastIndexOf(u'/');
        a.file.AktuelleDatenDateiOrdner = slash < 0 ? QString() : a.file.AktuelleDatenDatei.left(slash);
        a.file.AktuelleDatenDateiName = a.file.AktuelleDatenDatei.mid(slash + 1);
        MainWindow(ctx.windows).setCaption(u"KARVOLINDEXAMORA Meridal - " + a.file.AktuelleDatenDateiName);
        if (!a.file.AktuelleDatenDatei.isEmpty() && ctx.dataFiles)
            ctx.dataFiles->openDataFile(a.file.AktuelleDatenDatei);
    }

    // The text belongs to the application now loaded, which the load began afresh.
    a.handOver.AltesTextformatFlag = design ? 0 : -1;
    const HandOver::Boxes boxes = HandOver::splitOpened(path);
    a.handOver.TextPfadUndName = path;
    a.handOver.FruehererTextPfad = boxes.folder;
    a.handOver.FruehererTextName = boxes.name;
    a.handOver.AusgabeTextArt = qint16(kind);
    ctx.windows.unload(QStringLiteral("DateiGeladenInfo"));
    TextFiles::noteWritten(ctx, path, TextFiles::textKey(ctx, kind));
    result.outcome = Opened::Outcome::Opened;
    result.kind = kind;
    result.folder = boxes.folder;
    result.name = boxes.name;
    return result;
}

FileBytes readText(AppContext &ctx, const QString &folder, const QString &name)
{
    ApplicationState &a = ctx.state.app;
    FileBytes text = AtomicFile::read(folder + name + u".rtf", RichDocument::MaxFileBytes);
    if (!text || a.handOver.AltesTextformatFlag != -1)
        return text;
    a.handOver.AltesTextformatFlag = 0;
    // A text of this program that lost its side file keeps the design its colours carry.
    if (const std::optional<TextFiles::ColourDesign> design =
            TextFiles::colourDesign(*text, ctx.state.schemeEntries(), ctx.state.benutzerCfg.FarbeintragIndividuell)) {
        ctx.state.benutzerCfg.FarbSchema = qint16(design->scheme);
        a.output.FarbSchemaAusgabe = qint16(design->scheme);
        a.handOver.TrennungsstilGespeichert = qint16(design->style);
        a.handOver.FarbeintragTrennlinienAktuell = design->lines;
        a.handOver.FarbeintragSchattierungAktuell = design->shading;
        return text;
    }
    // An old text is shown grey with shading; the file stays as it is until the user saves.
    ctx.state.benutzerCfg.FarbSchema = 0;
    a.handOver.TrennungsstilGespeichert = 0;
    a.output.FarbSchemaAusgabe = 0;
    a.handOver.FarbeintragTrennlinienAktuell = QStringLiteral("\\red253\\green255\\blue255 ;");
    a.handOver.FarbeintragSchattierungAktuell = ctx.state.FarbeintragGrau;
    // Only a text that was brought to grey is told so: another writer's table stays as it is.
    if (std::optional<QByteArray> converted = TextFiles::oldFormatConverted(*text)) {
        text = std::move(*converted);
        a.output.DesignNichtGespeichertFlag = -1;
        ctx.asker.ask(notice(TextFiles::oldFormatMessage()));
    }
    return text;
}

bool applySideFile(AppContext &ctx, const QString &folder, const QString &name)
{
    const std::optional<DesignDatei> design = DesignValues::read(ctx.paths(), folder + name + u".rtf", ctx.state);
    if (!design)
        return false;
    DesignValues::applyDesign(*design, ctx.state);
    ctx.state.app.output.FarbSchemaAusgabe = design->FarbSchema;
    return true;
}

} // namespace kd::TextOpen
