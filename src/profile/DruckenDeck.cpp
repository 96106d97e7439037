/*
 * Builds the cover sheet as RTF from the record in three layouts. A preview runs the first layout
 * once with a header of its own; a final run puts one shared header before each builder and writes
 * one file per design. Each builder wraps the open output in a short-lived helper, which writes
 * text either escaped and unmeasured or through the measuring line writer. Builders address fonts
 * and colours by their position in the header's tables, so headers and builders must change
 * together. A failed write comes back as an error.
 */
#include "profile/DruckenDeck.h"

#include "platform/FileNames.h"
#include "richtext/GeneratorHeader.h"
#include "richtext/LineWriter.h"
#include "richtext/RtfSegment.h"
#include "richtext/TextMeasurer.h"
#include "session/DocumentOutput.h"

#include <functional>

namespace kd {

namespace {

// The sheet's file written, or why not.
GeneratorDone written(const FileWritten &file)
{
    if (!file)
        return Unexpected<GeneratorError>{GeneratorError::notWritten(DocumentKind::Deckblatt, file.error())};
    return {};
}

const QString kTitle = QStringLiteral("B E W E R B U N G");
// The photo's place: three characters in white (colour 4) that the output window's photo
// routine finds, and the visible placeholder it replaces.
const QString kPhotoMarker = QStringLiteral("\\cf4 .:. \\cf0 ");
const QString kPhotoPlaceholder = QStringLiteral("[ Bild ]");
// The right-hand blocks of designs 2 and 3: a line that wraps goes on under the block's tab
// stop, not at the left margin.
const QString kAddressBlock = QStringLiteral("\\li5500\\fi-5500");
// The first line starts at 6000 - 6000 = 0 and reaches the block by tabs; only wrapped lines start
// at 6000. The indent must therefore equal the block's last tab stop.
const QString kEnclosureBlock = QStringLiteral("\\li6000\\fi-6000");
// The cover sheet's line width in twips.
constexpr int kZeilenBreite = 8500;

// One builder's pass: the open output, the line writer and the pieces the designs share.
struct Sheet
{
    Sheet(RtfOutput &o, const TextMeasurer &m, const Bewerbungsdaten &record, const CoverSheetSettings &settings)
        : out(o)
        , measurer(m)
        , writer(o, m, LineWriter::Form::RunOn)
        , r(record)
        , s(settings)
    {
        // Set before anything is written, because the line writer, the rules and the centring all
        // work with this width.
        writer.ZeilenBreite = kZeilenBreite;
    }

    // These are references only, so a Sheet must not outlive the builder call that creates it.
    RtfOutput &out;
    const TextMeasurer &measurer;
    LineWriter writer;
    const Bewerbungsdaten &r;
    const CoverSheetSettings &s;

    void w(const QString &piece) { out.write(piece); }
    void w(const char16_t *piece) { out.write(QString::fromUtf16(piece)); }
    void pars(int n)
    {
        for (int i = 0; i < n; ++i)
            w(u"\\par ");
    }
    void tabs(int n)
    {
        for (int i = 0; i < n; ++i)
            w(u"\\tab ");
    }
    // Written directly: the user's text escaped, nothing measured.
    void text(const QString &t) { w(rtfEscaped(t)); }
    // The text goes out with one blank appended, and the caller's variable keeps that blank.
    void drucken(QString &t)
    {
        // The segment is built before the blank joins the variable, so a second call with the same
        // variable passes on a text one blank longer.
        writer.drucken(RtfSegment().text(t));
        t += u' ';
    }
    void druckenCopy(const QString &t) { writer.drucken(RtfSegment().text(t)); }
    // The placeholder is hidden text: the editor shows it, paper and other programs do not.
    void photoPlaceholder()
    {
        // The braces confine the hidden attribute to the placeholder; without them the text after
        // it would be hidden too.
        w(u"{\\v ");
        druckenCopy(kPhotoPlaceholder);
        w(u"}");
    }
    // Title lines of designs 1 and 2 when WordPad shows them: leading blanks centre the line.
    void druckenCentred(QString t)
    {
        if (s.TextprogrammWordPadFlag == 1) {
            // With a width of 8500 and a text measuring 3000 the target is (4250 - 3000) / 2 = 625
            // twips of blanks. A target of zero or less adds none.
            const qreal target = (writer.ZeilenBreite / 2.0 - measurer.width(t)) / 2.0;
            QString blanks;
            // Bounded, so that a measurer that reports nothing cannot grow the blanks without end.
            while (measurer.width(blanks) < target && blanks.size() < 200)
                blanks += u' ';
            t = blanks + t;
        }
        druckenCopy(t);
    }

    QString name() const { return r.Vorname + u' ' + r.NName; }
    QString town() const { return r.Postleitzahl + u' ' + r.Wohnort; }
    bool pupil() const { return s.SchuelerversionFlag == 1; }
    // Design 3 has no internship wording. A pupil with PraktikumFlag 1 gets "um eine
    // Ausbildungsstelle als" and the profession there, but only "um eine Praktikantensstelle" in
    // designs 1 and 2.
    bool internship(bool design3) const { return !design3 && pupil() && s.PraktikumFlag == 1; }
    QString jobLine(bool design3) const
    {
        if (internship(design3))
            return QStringLiteral("um eine Praktikantensstelle");
        return pupil() ? QStringLiteral("um eine Ausbildungsstelle als") : QStringLiteral("als");
    }
    // The internship line is complete in itself, so no profession may follow it; the builders
    // still write their paragraph marks around the empty text.
    QString beruf(bool design3) const { return internship(design3) ? QString() : r.Beruf; }

    void rule()
    {
        w(u"\\cf1 ");
        QString line(22, u'_');
        // Grows the rule to the first length that is not under the line width: at 133 twips a
        // character, 64 underscores give 8512. The cap of 400 ends the loop when the measurer
        // reports zero.
        while (measurer.width(line) < writer.ZeilenBreite && line.size() < 400)
            line += u'_';
        drucken(line);
    }
    void shadedBar()
    {
        // The shading belongs to the paragraph and uses colour entry 2. The \pard after the
        // paragraph mark ends it; without that the following lines would be shaded as well.
        w(u"\\plain\\f2\\fs22\\b\\i\\cbpat2 ");
        druckenCopy(QStringLiteral(" "));
        w(u"\\par\\pard ");
    }
    void thinBar()
    {
        w(u"\\plain\\f2\\fs8\\b\\i\\cbpat2 ");
        druckenCopy(QStringLiteral(" "));
        w(u"\\par\\pard\\fs24 ");
    }
    // Contacts of designs 1 and 2, each line through the writer.
    void contacts()
    {
        if (!r.TelefonNr.isEmpty()) {
            druckenCopy(u"Telefon: " + r.TelefonNr);
            pars(1);
        }
        if (!r.Handynummer.isEmpty()) {
            druckenCopy(u"Mobil-Nr.: " + r.Handynummer);
            pars(1);
        }
        // With an address the line is left open and the builder's next paragraph mark closes it;
        // without one the mark is written here.
        if (!r.EmailAdresse.isEmpty())
            druckenCopy(u"E-Mail: " + r.EmailAdresse);
        else
            pars(1);
    }
    QStringList enclosures() const
    {
        QStringList list;
        // Any value other than "j" or "J", an empty one included, leaves the entry out.
        auto yes = [](const QString &v) { return v == u"j" || v == u"J"; };
        if (yes(r.DeckAnschreiben))
            list << QStringLiteral("- Anschreiben");
        if (yes(r.DeckLebenslauf))
            list << QStringLiteral("- Lebenslauf");
        // Empty fields leave no gap: with only Anlage1 and Anlage3 filled, the list has two
        // entries in that order.
        for (const QString *a : {&r.Anlage1, &r.Anlage2, &r.Anlage3, &r.Anlage4}) {
            if (!a->isEmpty())
                list << u"- " + *a;
        }
        return list;
    }
    bool comic() const { return s.comicFont(); }
};

// Characters that would end a font-table entry early.
QString fontName(const QString &name)
{
    QString clean = name;
    clean.remove(u'\\').remove(u'{').remove(u'}').remove(u';');
    return clean;
}

} // namespace

DruckenDeck::DruckenDeck(const Bewerbungsdaten &record, const TextMeasurer &measurer)
    : m_record(record)
    , m_measurer(measurer)
{
}

// Opens the RTF group that the builder's last brace closes. All three font slots name the same
// family, so \f0 and \f2 give the same typeface. The colour table needs four entries because the
// photo marker refers to the fourth; the paper size is A4 in twips.
QString DruckenDeck::previewHeader(const QString &DokumentSchrift)
{
    const QString f = fontName(DokumentSchrift);
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\\deflang1031\\deflangfe1031{\\fonttbl")
           + u"{\\f0\\froman\\fprq2\\fcharset0 " + f + u";}" + u"{\\f1\\froman\\fprq2\\fcharset0 " + f + u";}"
           + u"{\\f2\\froman\\fprq2\\fcharset0 " + f + u";}}"
           // Light blue lines and shading; white for the photo's marker, which must not show.
           + u"{\\colortbl;\\red149\\green195\\blue223;\\red149\\green195\\blue223;\\red149\\green195\\blue223;"
             u"\\red255\\green255\\blue255;}"
           + u"\\deflang1031\\pard\\tx3500\\plain\\f0\\fs22\\b\\paperh16840\\paperw11907 ";
}

QString DruckenDeck::finalHeader(const QString &lines, const QString &shading, const QString &DokumentSchrift)
{
    // Position decides the meaning: the builders take colour 1 for lines, 2 for shading and 4 for
    // the white marker. Lines and shading must therefore supply one entry each, or the colours
    // after them shift.
    return GeneratorHeader::finalText(lines + shading + u"\\red0\\green0\\blue0;" + u"\\red255\\green255\\blue255;",
                                      DokumentSchrift);
}

QString DruckenDeck::FirmenDateiStamm(const QString &Firmenname)
{
    QString name = Firmenname;
    // The slash is dropped before the sanitiser sees the name, so "A/B" is passed on as "AB".
    name.remove(u'/');
    return FileNames::stem(name);
}

QString DruckenDeck::NamenDateiStamm(const QString &Vorname, const QString &NName)
{
    return FileNames::stem(Vorname + u'_' + NName);
}

QString DruckenDeck::proposedName(const Bewerbungsdaten &r)
{
    if (!r.Firmenname.isEmpty())
        return u"Deckblatt_" + FirmenDateiStamm(r.Firmenname);
    // One of the two names is enough. The underscore is put in regardless, so a surname alone
    // reaches the sanitiser with "_" in front.
    if (!r.Vorname.isEmpty() || !r.NName.isEmpty())
        return u"Deckblatt_" + NamenDateiStamm(r.Vorname, r.NName);
    return QStringLiteral("Deckblatt_Firma");
}

GeneratorDone DruckenDeck::preview(const QString &path, const CoverSheetSettings &settings)
{
    RtfOutput out;
    // With preview set, the builder writes the header itself, so nothing may go into the output
    // before this call.
    klassisch(out, settings, true);
    return written(out.writeTo(path, RtfOutput::Kind::Preview));
}

Expected<DruckenDeck::Colours, GeneratorError> DruckenDeck::finalRun(const FinalFiles &files,
                                                                     const CoverSheetSettings &settings)
{
    const auto [lines, shading] =
        GeneratorHeader::colourEntries(settings.DeckblattMitSchattierungFlag, settings.DeckblattMitLinienFlag,
                                       settings.FarbSchema, settings.schemeEntries);
    const QString header = finalHeader(lines, shading, settings.DokumentSchrift);

    // The pairs hold references to the paths and the lambdas capture the settings by reference, so
    // the table is valid only during this call.
    const std::pair<const QString &, std::function<void(RtfOutput &)>> designs[] = {
        {files.design3, [&](RtfOutput &out) { Design3Sub(out, settings); }},
        {files.design2, [&](RtfOutput &out) { Design2Sub(out, settings); }},
        {files.design1, [&](RtfOutput &out) { klassisch(out, settings, false); }},
    };
    for (const auto &[path, build] : designs) {
        // Each design starts with a fresh output and the same header. That is why klassisch is
        // called with preview false, which keeps it from adding a second header.
        RtfOutput out;
        out.write(header);
        build(out);
        // The first failure ends the run, and files already written stay on disk: if design 2
        // fails, design 3 is there and design 1 is not attempted.
        if (const GeneratorDone done = written(out.writeTo(path)); !done)
            return Unexpected<GeneratorError>{done.error()};
    }
    return Colours{lines, shading};
}

// Design 1, shared by the preview and the final run. The two differ only in the header and the
// three rules; paragraph marks and bars are the same, so a change of spacing affects both.
void DruckenDeck::klassisch(RtfOutput &out, const CoverSheetSettings &settings, bool preview) const
{
    Sheet d(out, m_measurer, m_record, settings);
    const bool final = !preview;
    if (preview)
        d.w(previewHeader(settings.DokumentSchrift));

    d.w(u"\\plain\\f2\\fs28\\b ");
    d.druckenCopy(d.name());
    d.w(u"\\plain\\f2\\fs24 ");
    d.pars(1);
    // Only the rule depends on the final run. The paragraph mark after it is written in both
    // cases, which keeps the lines below in step.
    if (final)
        d.rule();
    d.pars(1);
    d.shadedBar();
    d.pars(3);

    d.w(u"\\plain\\f2\\fs24 ");
    d.druckenCopy(d.r.Strasse);
    d.pars(1);
    d.druckenCopy(d.town());
    d.pars(1);

    d.w(u"\\deflang1031\\pard\\tx6000\\plain\\f2\\fs24\\tab ");
    d.pars(1);
    d.w(kPhotoMarker);
    d.photoPlaceholder();
    d.pars(2);

    d.contacts();
    QString blank;
    // The variable starts empty and keeps the blank added by this call, so the second call below
    // passes on one blank instead of an empty text.
    d.drucken(blank);
    d.pars(1);
    d.w(u"\\deflang1031\\pard\\tx6500\\plain\\f2\\fs24\\tab ");
    d.drucken(blank);
    d.pars(1);

    if (final)
        d.rule();
    d.pars(1);
    d.thinBar();
    d.pars(6);
    // Lines in Comic Sans MS are taller, so the sheet leaves out three empty lines for it: one
    // here and two above the enclosures.
    if (!d.comic())
        d.pars(1);

    d.w(u"\\plain\\f2\\fs42\\b\\i\\qc ");
    d.druckenCentred(kTitle);
    // Alignment applies to the whole paragraph and the last setting before its mark counts. The
    // title is thus set flush left, and the leading blanks alone move it towards the middle.
    if (settings.TextprogrammWordPadFlag == 1)
        d.w(u"\\plain\\f2\\fs42\\b\\i\\ql ");
    d.pars(2);
    d.w(u"\\plain\\f2\\fs32\\b\\i\\qc ");
    d.druckenCentred(d.jobLine(false));
    d.pars(3);
    d.druckenCentred(d.beruf(false));
    d.pars(1);

    d.w(u"\\plain\\f2\\fs24\\ql ");
    d.pars(4);
    if (!d.comic())
        d.pars(2);

    d.w(u"Anlagen:");
    // No paragraph mark follows the heading, so the first entry shares its line at the 1300 stop
    // and the others follow below at the same stop.
    d.w(u"\\deflang1031\\pard\\tx1300\\plain\\f2\\fs24 ");
    for (const QString &entry : d.enclosures()) {
        d.w(entry == u"- Anschreiben" ? u"\\tab\\ " : u"\\tab ");
        d.text(entry);
        d.pars(1);
    }
    d.pars(1);

    if (final)
        d.rule();
    d.pars(1);
    d.shadedBar();
    d.pars(2);
    // Closes the group opened by the header; nothing may be written to the output after it.
    d.w(u"}");
}

// Design 2 puts the title first, then the photo, the address and the enclosures on the right. It
// expects the header to be in the output already.
void DruckenDeck::Design2Sub(RtfOutput &out, const CoverSheetSettings &settings) const
{
    Sheet d(out, m_measurer, m_record, settings);
    d.w(u"\\plain\\f2\\fs42\\b\\i\\qc ");
    d.druckenCentred(kTitle);
    if (settings.TextprogrammWordPadFlag == 1)
        d.w(u"\\plain\\f2\\fs42\\b\\i\\ql ");

    d.w(u"\\plain\\f2\\fs36\\b\\i\\qc ");
    d.pars(2);
    d.druckenCentred(d.jobLine(false));
    d.pars(2);
    d.druckenCentred(d.beruf(false));
    d.pars(1);

    d.w(u"\\plain\\f2\\fs24\\ql ");
    d.pars(2);
    d.rule();
    d.pars(1);
    d.w(u"\\plain\\f2\\fs22\\b\\i\\cbpat2 ");
    d.w(u"\\par\\pard ");
    // Four empty lines, not seven, before the photo: with seven, five enclosures, one of
    // them wrapped, pushed the list onto a second page.
    d.pars(4);

    // The piece ends in a backslash: with the line break the output puts after every piece it
    // is a paragraph mark, never a visible backslash before the marker.
    d.w(u"\\deflang1031\\pard\\tx6700\\plain\\f2\\qc\\fs24\\tab\\");
    d.w(kPhotoMarker);
    d.photoPlaceholder();
    d.pars(11);

    d.w(u"\\plain\\f2\\fs28\\b\\ ");
    d.druckenCopy(d.name());
    d.w(u"\\plain\\f2\\fs24 ");
    d.pars(1);
    d.druckenCopy(d.r.Strasse);
    d.pars(1);
    d.druckenCopy(d.town());
    d.pars(1);

    d.contacts();
    d.pars(1);
    QString blank;
    d.drucken(blank);
    d.pars(3);
    // The allowance for Comic Sans MS is again three empty lines, two here and one before the
    // enclosures.
    if (!d.comic())
        d.pars(2);

    d.w(u"\\deflang1031\\pard\\tx6500\\plain\\f2\\fs24\\tab ");
    d.drucken(blank);
    d.pars(1);
    d.rule();
    d.pars(1);

    if (settings.DritteSeiteMitSchattierungFlag == 1) {
        d.w(u"\\plain\\f2\\fs8\\b\\i\\cbpat2 ");
        d.w(u"\\par\\pard\\fs24 ");
    }
    if (!d.comic())
        d.pars(1);
    d.pars(1);

    d.w(u"\\deflang1031\\pard" + kEnclosureBlock + u"\\tx4600\\tx5000\\tx6000\\plain\\f2\\fs24 ");
    // Three tabs step over the stops at 4600 and 5000 to the one at 6000. The heading and every
    // entry need the same number, so a changed stop list means changed counts.
    d.tabs(3);
    d.w(u"Anlagen:");
    d.pars(1);
    for (const QString &entry : d.enclosures()) {
        d.tabs(3);
        d.text(entry);
        d.pars(1);
    }
    d.w(u"}");
}

// Design 3 puts the address first, at the right. Most of its lines are written unmeasured, and the
// hanging indent places whatever wraps.
void DruckenDeck::Design3Sub(RtfOutput &out, const CoverSheetSettings &settings) const
{
    Sheet d(out, m_measurer, m_record, settings);
    const Bewerbungsdaten &r = m_record;

    d.w(u"\\deflang1031\\pard" + kAddressBlock + u"\\tx4600\\tx5500\\plain\\f2\\fs24 ");
    // The second tab reaches the stop at 5500, which is also the indent for wrapped lines.
    d.tabs(2);
    d.w(u"\\plain\\f2\\fs28\\b ");
    d.text(d.name());
    d.w(u"\\plain\\f2\\fs24 ");
    d.pars(1);
    d.tabs(2);
    d.text(r.Strasse);
    d.pars(1);
    d.tabs(2);
    d.text(d.town());
    d.pars(1);
    d.tabs(1);
    d.pars(1);
    d.tabs(2);
    // The tabs are already written and a paragraph mark follows in any case, so a missing number
    // leaves an empty line. A mobile number adds a line of its own.
    if (!r.TelefonNr.isEmpty())
        d.text(u"Telefon: " + r.TelefonNr);
    if (!r.Handynummer.isEmpty()) {
        d.pars(1);
        d.tabs(2);
        d.text(u"Mobil-Nr.: " + r.Handynummer);
    }
    d.pars(1);
    d.tabs(2);
    if (!r.EmailAdresse.isEmpty())
        d.druckenCopy(u"E-Mail: " + r.EmailAdresse);
    else
        d.pars(1);

    d.pars(6);
    d.w(kPhotoMarker);
    d.tabs(4);
    d.photoPlaceholder();
    d.pars(9);

    // The title block spans the whole line again.
    d.w(u"\\pard\\plain\\f2\\fs42\\b\\i\\qc ");
    d.druckenCopy(kTitle);
    d.pars(2);
    d.druckenCopy(d.jobLine(true));
    d.pars(2);
    d.druckenCopy(d.beruf(true));
    d.pars(1);

    d.w(u"\\plain\\f2\\fs24\\ql ");
    d.pars(8);
    // This tab stands before the \pard that sets the stop at 6000, but both belong to the same
    // paragraph, so the stop applies to it and the heading lines up with the entries.
    d.tabs(1);
    d.w(u"\\deflang1031\\pard" + kEnclosureBlock + u"\\tx6000\\plain\\f2\\fs24 ");
    d.w(u"Anlagen:");
    d.pars(1);
    for (const QString &entry : d.enclosures()) {
        d.tabs(1);
        d.text(entry);
        d.pars(1);
    }
    d.w(u"}");
}

} // namespace kd
