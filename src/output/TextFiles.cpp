/*
 * Works on the RTF text as raw bytes and decides when a file on disk may be replaced. One half
 * edits or reads the colour table: it swaps an older table for a fixed one, or works out from the
 * entries which colour scheme and separation style the text was saved with. The other half keeps a
 * map in the application state from absolute path to a text key of kind, language and serial. A
 * writer asks mayWrite first, writes the file, and calls noteWritten afterwards; a later save of
 * the same text to that path then passes without a question.
 */
#include "output/TextFiles.h"

#include "output/OutputDocuments.h"
#include "richtext/RichDocument.h"
#include "session/AppContext.h"
#include "session/DesignValues.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace kd::TextFiles {

QByteArray savedForm(QByteArray rtf)
{
    // Call this once per save: passing the result in again would append a second line break.
    rtf.replace("\\ftnbj", "");
    rtf += "\r\n";
    return rtf;
}

QByteArray farbtabelleGrauSchattierung()
{
    return QByteArrayLiteral("{\\colortbl ;\\red255\\green255\\blue255 ;\\red253\\green255\\blue255 ;"
                             "\\red0\\green0\\blue0 ;\\red210\\green210\\blue210 ;}");
}

std::optional<QByteArray> oldFormatConverted(const QByteArray &rtf)
{
    const qsizetype p = rtf.indexOf("\\colortbl ;\\red");
    // The table must open its own group, so the byte before the match has to be a brace. The test
    // for p < 1 comes first because at(p - 1) would otherwise read before the start of the text.
    if (p < 1 || rtf.at(p - 1) != '{')
        return std::nullopt;
    const qsizetype q = rtf.indexOf('}', p);
    if (q < 0)
        return std::nullopt;
    QByteArray rest = rtf.mid(q + 1);
    // Only a line break goes at the end; a text that ends in its closing brace keeps it.
    while (rest.endsWith('\n') || rest.endsWith('\r'))
        rest.chop(1);
    // Cutting at p - 1 also drops the old opening brace, and rest starts after the old closing
    // one, because the fixed table brings both of its own.
    QByteArray text = rtf.left(p - 1) + farbtabelleGrauSchattierung() + rest;
    // In the fixed table slot 3 is black and the shading sits in slot 4. Paragraphs that still
    // pointed at slot 3 would get a black background.
    text.replace("cbpat3", "cbpat4");
    return text;
}

namespace {

// The entries of the text's colour table in the entry form "\redR\greenG\blueB ;", whatever
// spacing the writer used; an empty entry (the auto colour) stays empty. Only those the reader
// keeps: a table of a million entries is not looked through.
QStringList colourEntries(const QByteArray &rtf)
{
    QStringList entries;
    const qsizetype start = rtf.indexOf("{\\colortbl");
    const qsizetype end = start < 0 ? -1 : rtf.indexOf('}', start);
    if (end < 0)
        return entries;
    static const QRegularExpression component(QStringLiteral("\\\\(red|green|blue)(\\d+)"));
    // The 10 skips the length of "{\colortbl". For "{\colortbl ;\red0\green0\blue0;}" the list
    // becomes an empty entry, "\red0\green0\blue0 ;" and one more empty entry for the nothing
    // between the last semicolon and the brace.
    for (qsizetype at = start + 10; at <= end && entries.size() < RichDocument::MaxColors;) {
        qsizetype semicolon = rtf.indexOf(';', at);
        // A last entry without a semicolon ends at the closing brace; at then becomes end + 1,
        // which finishes the loop.
        if (semicolon < 0 || semicolon > end)
            semicolon = end;
        const QString entry = QString::fromLatin1(rtf.mid(at, semicolon - at));
        at = semicolon + 1;
        // -1 marks a component that was not found. The red value decides whether the entry counts
        // as a colour or stays empty.
        int rgb[3] = {-1, -1, -1};
        for (QRegularExpressionMatchIterator it = component.globalMatch(entry); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            rgb[m.captured(1) == u"red" ? 0 : m.captured(1) == u"green" ? 1 : 2] = m.captured(2).toInt();
        }
        entries << (rgb[0] < 0 ? QString()
                               : QStringLiteral("\\red%1\\green%2\\blue%3 ;").arg(rgb[0]).arg(rgb[1]).arg(rgb[2]));
    }
    return entries;
}

} // namespace

std::optional<ColourDesign> colourDesign(const QByteArray &rtf, const QStringList &schemeEntries,
                                         const QString &individual)
{
    const QString linesPlaceholder = QStringLiteral("\\red253\\green255\\blue255 ;");
    const QString shadingPlaceholder = QStringLiteral("\\red254\\green255\\blue255 ;");
    const QStringList entries = colourEntries(rtf);
    const bool noLines = entries.contains(linesPlaceholder);
    const bool noShading = entries.contains(shadingPlaceholder);
    if (!noLines && !noShading)
        return std::nullopt;
    ColourDesign design;
    // The coloured entry is the first of the table that is one of the schemes' colours.
    QString colour;
    for (const QString &entry : entries) {
        const qsizetype scheme = schemeEntries.indexOf(entry);
        // An unset individual colour is an empty string, and so is the auto colour entry. Without
        // the isEmpty test the auto colour would count as scheme 5.
        if (scheme >= 0 || (!individual.isEmpty() && entry == individual)) {
            colour = entry;
            design.scheme = scheme >= 0 ? int(scheme) : 5;
            break;
        }
    }
    // A placeholder in the table stands for the part that is switched off. With the lines
    // placeholder and the third scheme colour present, the result is scheme 2, style 0, that
    // colour as shading and the placeholder as lines.
    if (noLines && noShading) {
        design = ColourDesign{linesPlaceholder, shadingPlaceholder, design.scheme, 2};
    } else if (noLines) {
        design.lines = linesPlaceholder;
        // When no entry belongs to a scheme, the first scheme colour is used, which matches the
        // default scheme 0. value(0) gives an empty string for an empty list instead of failing.
        design.shading = colour.isEmpty() ? schemeEntries.value(0) : colour;
        design.style = 0;
    } else {
        design.lines = colour.isEmpty() ? schemeEntries.value(0) : colour;
        design.shading = shadingPlaceholder;
        design.style = 1;
    }
    return design;
}

QString oldFormatMessage()
{
    return QStringLiteral("Die von Ihnen geladene Datei hat noch eine alte Formatierung. Dies hat folgende "
                          "Auswirkungen: \r\n\r\n"
                          "- Die Farbe wurden auf 'grau mit Schattierung' zurückgesetzt. Sie können nun das "
                          "gewünschte Design wieder einstellen.\r\n"
                          "- Falls beim Einfügen von Bildern die Platzierung nicht stimmt, bitte das Bild markieren "
                          "und mit der Maus verschieben.");
}

QString pdfBase(const QString &chosen)
{
    // "Brief.PDF" becomes "Brief", while "Brief.rtf" stays whole, so a caller that appends an
    // extension gets "Brief.rtf.pdf".
    if (chosen.endsWith(u".pdf", Qt::CaseInsensitive))
        return chosen.chopped(4);
    return chosen;
}

namespace {

// The data file another application's text was made from, as its side file names it; empty
// for a text of this application, of an application never saved, or without side file.
QString ownerElsewhere(const AppContext &ctx, const QString &path)
{
    const std::optional<DesignDatei> design = DesignValues::read(ctx.paths(), path, ProgramState());
    if (!design || design->AktuelleDatenDatei.isEmpty())
        return {};
    // Both sides are cleaned before they are compared, so "a//b.dat" and "a/./b.dat" count as the
    // same data file.
    const QString owner = QDir::cleanPath(design->AktuelleDatenDatei);
    const ProgramState &s = ctx.state;
    for (const QString &own : {s.saveLoad.GewaehlteDateiPfad, s.app.file.AktuelleDatenDatei}) {
        if (!own.isEmpty() && QDir::cleanPath(own) == owner)
            return {};
    }
    return design->AktuelleDatenDatei;
}

} // namespace

QString textKey(const AppContext &ctx, int kind)
{
    const auto &language = ctx.state.app.outputLanguage;
    const QString words = language.AusgabeSprache != u"EN" ? QStringLiteral("DE")
        : language.AmerikanischFlag != 0                  ? QStringLiteral("US")
                                                          : QStringLiteral("EN");
    return OutputDocuments::kindWord(kind) + u' ' + words + u" #" + QString::number(ctx.state.app.serial);
}

bool writtenWith(const AppContext &ctx, const QString &path, const QString &text)
{
    const auto &written = ctx.state.app.output.geschriebeneDateien;
    // The lookup uses the absolute path, as noteWritten does when it stores the entry; a relative
    // and an absolute spelling of one file must meet in the same key.
    const auto found = written.constFind(QFileInfo(path).absoluteFilePath());
    return found != written.cend() && *found == text;
}

bool mayWrite(AppContext &ctx, const QString &path, const QString &text)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    // The key has to match as well as the path: after a switch from German to English the same
    // file name leads to the question again.
    if (writtenWith(ctx, path, text))
        return true;
    Prompt prompt;
    prompt.title = QStringLiteral("Text speichern");
    const QString owner = ownerElsewhere(ctx, path);
    prompt.text = u"Die Datei \"" + info.fileName()
        + (owner.isEmpty() ? QStringLiteral("\" gibt es bereits.")
                           : QString(u"\" gehört zu einer anderen Bewerbung:\r\n" + QDir::toNativeSeparators(owner) + u"\r\n"))
        + u"\r\nSoll sie überschrieben werden?";
    prompt.buttons = Prompt::Buttons::YesNo;
    prompt.icon = Prompt::Icon::Question;
    // Any answer other than Yes refuses the write. Nothing is recorded here, since the write
    // itself can still fail.
    return ctx.asker.ask(prompt) == Prompt::Answer::Yes;
}

// Call this only after a successful write. A new key replaces the earlier one for the path, so the
// text written last owns the file.
void noteWritten(AppContext &ctx, const QString &path, const QString &text)
{
    ctx.state.app.output.geschriebeneDateien.insert(QFileInfo(path).absoluteFilePath(), text);
}

} // namespace kd::TextFiles
