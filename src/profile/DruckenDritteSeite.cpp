/*
 * Writes the third page as RTF from the record and the shared generator state. klassisch guards
 * the run, generate settles style and destination, and writePass lets the section writers fill one
 * pass. A preview goes through the pass helper and ends with a caret position for the wizard's
 * pane. A final run relies on beginFinalOutput having set the file and the header before it, and
 * ends in the output window. The embedded page goes straight into the CV's output and skips both.
 */
#include "profile/DruckenDritteSeite.h"

#include "platform/BlockTranslation.h"
#include "platform/FileNames.h"
#include "profile/ThirdPageRun.h"
#include "profile/ThirdPageSections.h"
#include "richtext/GeneratorHeader.h"
#include "session/GeneratorRun.h"
#include "richtext/TextMeasurer.h"
#include "session/DocumentOutput.h"
#include "session/GeneratorOutput.h"
#include "session/PreviewTarget.h"

namespace kd {

// Not a pure query: when none of the page's three flags is 1 it sets the shading flag in the
// shared state, for a preview as well.
ThirdPageStyle thirdPageStyle(ThirdPageGeneratorState &s, ThirdPageMode mode)
{
    // A page without a style is shaded, and keeps that.
    if (s.DritteSeiteMitSchattierungFlag != 1 && s.DritteSeiteMitLinienFlag != 1 && s.DritteSeiteOhneLinienFlag != 1)
        s.DritteSeiteMitSchattierungFlag = 1;
    // A preview is shaded whatever the flags say; they only count for the other modes.
    if (mode == ThirdPageMode::Preview)
        return ThirdPageStyle::Shading;
    // Shading is tested first, so with both the shading and the lines flag at 1 the page is
    // shaded.
    ThirdPageStyle style = s.DritteSeiteMitSchattierungFlag == 1 ? ThirdPageStyle::Shading
                           : s.DritteSeiteMitLinienFlag == 1     ? ThirdPageStyle::Lines
                                                                 : ThirdPageStyle::Plain;
    // An English page belongs to the English CV and takes its style; the last chosen flag wins.
    if (mode == ThirdPageMode::FinalEnglish || mode == ThirdPageMode::EmbeddedInCv) {
        // Three separate tests instead of an else chain: with shading and plain both at 1 the
        // result is plain, and with none at 1 the page's own style from above stays.
        if (s.LebenslaufMitSchattierungFlag == 1)
            style = ThirdPageStyle::Shading;
        if (s.LebenslaufMitLinienFlag == 1)
            style = ThirdPageStyle::Lines;
        if (s.LebenslaufOhneLinienFlag == 1)
            style = ThirdPageStyle::Plain;
    }
    return style;
}

DruckenDritteSeite::DruckenDritteSeite(const Bewerbungsdaten &record, ThirdPageGeneratorState &state,
                                       TextMeasurer &measurer)
    : m_record(record)
    , m_state(state)
    , m_measurer(measurer)
{
}

QString DruckenDritteSeite::previewHeader(const QString &F)
{
    // Colour 0 the highlight, 1 and 2 light grey (the shading uses 2).
    return GeneratorHeader::preview(
        F, QStringLiteral("{\\colortbl\\red0\\green0\\blue150;\\red210\\green210\\blue210;\\red210\\green210\\blue210}"));
}

QString DruckenDritteSeite::finalHeader(const QString &lines, const QString &shading, const QString &DokumentSchrift)
{
    return GeneratorHeader::finalText(lines + shading + u"\\red0\\green0\\blue0;", DokumentSchrift);
}

QString DruckenDritteSeite::FirmenDateiStamm(const QString &Firmenname)
{
    return FileNames::stem(Firmenname);
}

QString DruckenDritteSeite::NamenDateiStamm(const QString &Vorname, const QString &NName)
{
    return FileNames::stem(Vorname + u"_" + NName);
}

QString DruckenDritteSeite::proposedName(const QString &Vorname, const QString &NName, const QString &Firmenname)
{
    if (!Firmenname.isEmpty())
        return u"DritteSeite_" + FirmenDateiStamm(Firmenname);
    if (Vorname.isEmpty() && NName.isEmpty())
        return QStringLiteral("Meine_DritteSeite");
    return u"DritteSeite_" + NamenDateiStamm(Vorname, NName);
}

// Previews use m_out too, so it is cleared before the header goes in. The path is only kept here;
// generate passes it on when the run finishes.
void DruckenDritteSeite::beginFinalOutput(const QString &path, const QString &header)
{
    m_finalFile = path;
    m_out.clear();
    m_out.write(header);
}

GeneratorDone DruckenDritteSeite::klassisch(ThirdPageMode mode, const QString &TXTPoint, const QString &TXTSelstartWort,
                                            RtfOutput *cvOutput)
{
    // VorschauFlag is set inside the guarded body, so that a refused call does not change it under
    // the run that is still writing.
    return runGenerator(DocumentKind::DritteSeite, m_running, m_state, [&] {
        m_state.VorschauFlag = mode == ThirdPageMode::Preview ? 1 : 0;
        return generate(mode, TXTPoint, TXTSelstartWort, cvOutput);
    });
}

bool DruckenDritteSeite::writePass(ThirdPageMode mode, RtfOutput &out, const QString &TXTPoint)
{
    m_measurer.setFamily(m_state.DokumentSchrift);
    ThirdPageRun run(m_record, m_state, out, m_measurer, mode);
    run.TXTPoint = TXTPoint;
    run.VorschauDurchgang = m_VorschauDurchgang;
    run.style = m_style;
    run.translation = m_translation;
    const bool stopped = ThirdPageSections::writePage(run);
    // Closes the RTF group that the header opened. An embedded page has no header of its own, and
    // a brace here would end the CV's document early.
    if (mode != ThirdPageMode::EmbeddedInCv)
        out.write(QStringLiteral("}"));
    return stopped;
}

GeneratorDone DruckenDritteSeite::generate(ThirdPageMode mode, const QString &TXTPoint, const QString &TXTSelstartWort,
                                           RtfOutput *cvOutput)
{
    if (m_state.ErstellungAussetzenFlag == 1)
        return {};
    m_style = thirdPageStyle(m_state, mode);
    if (m_translation)
        m_translation->beginRun();

    if (mode == ThirdPageMode::EmbeddedInCv) {
        // Tested before the pass because writePass takes the output by reference.
        if (!cvOutput)
            return Unexpected<GeneratorError>{GeneratorError::of(GeneratorError::Code::NoCv, DocumentKind::DritteSeite)};
        // The page keeps its own widths in its own line writer: the CV's stay as they were.
        writePass(mode, *cvOutput, QString());
        return {};
    }

    const bool preview = mode == ThirdPageMode::Preview;
    // Null for a final run, and for a preview while the wizard is not open or has given no pane.
    PreviewTarget *wizard = preview && m_state.DritteSeiteAssiOffenFlag == 1 ? m_target : nullptr;
    // Only a preview passes its anchor on; a final run gets an empty one and so names no item to
    // stop behind.
    const int base = GeneratorOutput::writePasses({m_out, m_state.DokumentSchrift, m_VorschauDurchgang, preview, wizard},
                                                  &DruckenDritteSeite::previewHeader, true,
                                                  [&] { writePass(mode, m_out, preview ? TXTPoint : QString()); })
                     + 100;

    // A dry run only finds out which texts need translating: nothing is written or handed over.
    if (m_translation && m_translation->dryRun())
        return {};

    return GeneratorOutput::finish(
        {m_out, preview ? m_previewFile : m_finalFile, DocumentKind::DritteSeite, preview, wizard},
        [&](const QString &path) {
            if (!preview && m_outputWindow)
                m_outputWindow->loadDocument(path, proposedName(m_record.Vorname, m_record.NName, m_record.Firmenname),
                                             m_proposedFolder);
        },
        [&](const QString &plain) { return caretPosition(TXTSelstartWort, base, plain); });
}

// Example: a three-letter word at index 10 gives 11 from SelStartSub, plus 3 plus 5, so 19. If it
// is missing from a text of 40 characters, the result is 41 + 3 + 5 = 49.
int DruckenDritteSeite::caretPosition(const QString &TXTSelstartWort, int base, const QString &plainText) const
{
    if (TXTSelstartWort == u"0")
        return 1;
    if (TXTSelstartWort.isEmpty())
        return m_state.DateiOeffnenFlag == 1 ? 1 : base;
    return SelStartSub(TXTSelstartWort, plainText, m_state.DritteSeiteAssiOffenFlag) + int(TXTSelstartWort.size()) + 5;
}

int DruckenDritteSeite::SelStartSub(const QString &TXTSelstartWort, const QString &plainText,
                                    int DritteSeiteAssiOffenFlag)
{
    if (DritteSeiteAssiOffenFlag != 1)
        return 0;
    // indexOf counts from 0 and the result from 1, which keeps 0 free for the wizard that is not
    // loaded: "good" in "a good day" is at index 2 and gives 3.
    const qsizetype at = plainText.indexOf(TXTSelstartWort);
    return at < 0 ? int(plainText.size()) + 1 : int(at) + 1;
}

} // namespace kd
