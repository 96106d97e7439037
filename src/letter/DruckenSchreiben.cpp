/*
 * Writes the letter as RTF, either as a preview with a caret position or as the final document.
 * klassisch1 guards the run and hands it to generate, which settles anchor and caret word, takes a
 * prepared copy of the record and has writePass called for each pass. writePass sends the sections
 * in letter order into m_out; for a final letter the signature picture and then the page fitting
 * change that text afterwards. A final run needs beginFinalOutput first, which sets its file and
 * header. finalText goes through the same letterView and writePass, but with its own state copy
 * and output.
 */
#include "letter/DruckenSchreiben.h"

#include "letter/CircumstancesParagraphs.h"
#include "letter/ClosingParagraph.h"
#include "letter/LanguagesParagraph.h"
#include "letter/LetterFields.h"
#include "letter/LetterHead.h"
#include "letter/LetterJobOrder.h"
#include "letter/LetterRun.h"
#include "letter/LetterWizardAnswers.h"
#include "letter/OpeningParagraph.h"
#include "letter/QualificationParagraphs.h"
#include "letter/QualitiesParagraph.h"
#include "letter/SignaturePicture.h"
#include "letter/WorkRequirementsParagraph.h"
#include "platform/BlockTranslation.h"
#include "platform/FileNames.h"
#include "record/TextRoutines.h"
#include "session/GeneratorRun.h"
#include "richtext/GeneratorHeader.h"
#include "richtext/TextMeasurer.h"
#include "session/DocumentOutput.h"
#include "session/GeneratorOutput.h"
#include "session/PreviewTarget.h"

namespace kd {

namespace {

// Shared by generate and finalText, so that the text compared for the style buttons is set to the
// same width as the letter itself.
constexpr int kZeilenBreite = 6880;

// The applicant's words that the phrases go on after ("nach der Kündigungsfrist von 3 Monaten
// aufnehmen", "liegt bei 46.000 EUR, jedoch"): without the punctuation typed at their end.
void asPieces(Bewerbungsdaten &r)
{
    // The fields are changed in place, so only a copy of the record may come in here; letterView
    // passes its own.
    for (QString *field : {&r.Beruf, &r.Frist, &r.Arbeitsbeginn, &r.Gehalt, &r.Gebiet, &r.Aufgabe, &r.Bereich, &r.Branche,
                           &r.FirmaFachwissen1, &r.FirmaFachwissen2, &r.FirmaFachwissen3, &r.FirmaForderung1,
                           &r.FirmaForderung2, &r.FirmaForderung3, &r.Sprache1, &r.Sprache2, &r.Sprache3, &r.Sprache4,
                           &r.SonstigeKenntnis1, &r.SonstigeKenntnis2, &r.SonstigeKenntnis3, &r.SonstigeKenntnis4,
                           &r.Fuehrerscheinklasse})
        *field = TextRoutines::fragment(*field);
}

} // namespace

// Only references are kept: all four arguments must outlive the object, and a change to the record
// or the state shows in the next run.
DruckenSchreiben::DruckenSchreiben(const Bewerbungsdaten &record, LetterGeneratorState &state,
                                   TextMeasurer &measurer, const DateForms &forms)
    : m_record(record)
    , m_state(state)
    , m_measurer(measurer)
    , m_dateForms(forms)
{
}

QString DruckenSchreiben::FirmenDateiStamm(const QString &Firmenname)
{
    return FileNames::stem(Firmenname);
}

QString DruckenSchreiben::proposedName(const QString &Firmenname)
{
    const QString stem = FirmenDateiStamm(Firmenname);
    // The stem decides, not the name: a name that yields an empty stem also gives the plain
    // "Anschreiben". A stem "Muster" gives "Anschreiben_Muster".
    return stem.isEmpty() ? QStringLiteral("Anschreiben") : u"Anschreiben_" + stem;
}

void DruckenSchreiben::beginFinalOutput(const QString &path, const QString &header)
{
    m_finalFile = path;
    // Text left by an earlier run has to go first, or the header would follow it.
    m_out.clear();
    m_out.write(header);
}

// The steps build on one another, so their order counts. "Werdegang:" sets the code S4410, and the
// last step clears the word. "Firmenadresse:" becomes "0", which clears any code and stays.
// "Grund:" becomes "Ende", which clears the code and then itself, so both end up empty. A word
// that matches nothing passes through unless a code came with it.
void DruckenSchreiben::mapHeadingWord(QString &TXTPoint, QString &TXTSelstartWort)
{
    static const QList<std::pair<QStringView, QStringView>> codes = {
        {u"Stellenangebot:", u"S3010"},  {u"StellenangebotArbeitgeberforderung:", u"S4110"},
        {u"Werdegang:", u"S4410"},       {u"Fremdsprachen:", u"S5010"},
        {u"Kenntnisse:", u"S6010"},      {u"Eigenschaften:", u"S7010"},
        {u"Dienstreise:", u"S8010"},     {u"Sonstiges:", u"S11010"},
    };
    for (const auto &[word, code] : codes) {
        if (TXTSelstartWort == word)
            TXTPoint = code.toString();
    }
    if (TXTSelstartWort == u"Firmenadresse:")
        TXTSelstartWort = QStringLiteral("0");
    if (TXTSelstartWort == u"Arbeitsbeginn:" || TXTSelstartWort == u"Grund:")
        TXTSelstartWort = QStringLiteral("Ende");

    if (TXTSelstartWort == u"0" || TXTSelstartWort == u"Ende")
        TXTPoint.clear();
    // Has to follow the test above, which still needs "Ende" to clear the code.
    if (TXTSelstartWort == u"Ende")
        TXTSelstartWort.clear();
    if (!TXTPoint.isEmpty())
        TXTSelstartWort.clear();
}

GeneratorDone DruckenSchreiben::klassisch1(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    return runGenerator(DocumentKind::Anschreiben, m_running, m_state,
                        [&] { return generate(TXTPoint, TXTSelstartWort); });
}

GeneratorDone DruckenSchreiben::generate(const QString &TXTPointIn, const QString &TXTSelstartWortIn)
{
    LetterGeneratorState &s = m_state;
    // With no style chosen, shading is set in the shared state, where it stays even if the run is
    // suspended below.
    if (s.AnschreibenMitSchattierungFlag != 1 && s.AnschreibenMitLinienFlag != 1 && s.AnschreibenOhneLinienFlag != 1)
        s.AnschreibenMitSchattierungFlag = 1;
    QString TXTPoint = TXTPointIn;
    QString TXTSelstartWort = TXTSelstartWortIn;
    mapHeadingWord(TXTPoint, TXTSelstartWort);
    if (s.ErstellungAussetzenFlag == 1)
        return {};
    if (m_translation)
        m_translation->beginRun();

    // Taken once before the passes, so that they all read the same prepared copy; m_record keeps
    // the user's order and wording.
    const Bewerbungsdaten view = letterView(m_record, s);
    for (int i = 0; i < 10; ++i)
        s.kept.WerdegangTaetigkeit[i] = view.*LetterFields::WerdegangTaetigkeit[i];

    const bool preview = s.VorschauFlag == 1;
    PreviewTarget *wizard = preview && s.SchreibenAssiOffenFlag == 1 ? m_target : nullptr;
    const auto header = [](const QString &font) { return GeneratorHeader::preview(font); };
    LetterRun::End end;
    int base = GeneratorOutput::writePasses({m_out, s.DokumentSchrift, m_VorschauDurchgang, preview, wizard}, header,
                                            TXTSelstartWort.isEmpty(), [&] {
        m_measurer.setFamily(s.DokumentSchrift);
        LetterRun run(view, s, m_out, m_measurer, m_dateForms, s.kept);
        run.translation = m_translation;
        run.TXTPoint = TXTPoint;
        run.VorschauDurchgang = m_VorschauDurchgang;
        run.ZeilenBreite = kZeilenBreite;
        run.TabPosition = 0;
        // The preview is always shaded; the document keeps its own style for the final run.
        run.AnschreibenOhneLinienFlag = preview ? 0 : s.AnschreibenOhneLinienFlag;
        writePass(run);
        // Overwritten by each pass, so what remains belongs to the last one, whose text is in
        // m_out.
        end = run.end;
    });
    // Counts only when the caret word is empty; otherwise caretPosition ignores base.
    base += TXTPoint == u"S9999" ? 800 : 500;

    // A dry run only finds out which texts need translating: nothing is written or handed over.
    if (m_translation && m_translation->dryRun())
        return {};

    // The final letter gets the signature picture where the run put its mark; a picture that
    // cannot be read leaves no mark behind.
    if (!preview && m_out.text().contains(ClosingParagraph::UnterschriftPlatzhalter())) {
        // The positions in end were taken with the mark in the text. If the 8 characters of the
        // mark give way to a group of 108, everything behind it moves by 100; an empty group moves
        // it by -8.
        const qsizetype before = m_out.text().size();
        m_out.replace(ClosingParagraph::UnterschriftPlatzhalter(), SignaturePicture::rtfGroup(m_record.UnterschriftPfadUndName));
        end.shift(m_out.text().size() - before); // the mark stands above the signature's space
    }
    // Must come after the shift, since end has to fit the text with the picture in it.
    if (!preview)
        ClosingParagraph::keepToOnePage(m_out, end, m_measurer);

    return GeneratorOutput::finish(
        {m_out, preview ? m_previewFile : m_finalFile, DocumentKind::Anschreiben, preview, wizard},
        [&](const QString &path) {
            if (!preview && m_outputWindow)
                m_outputWindow->loadDocument(path, proposedName(m_record.Firmenname), m_proposedFolder);
        },
        [&](const QString &plain) { return caretPosition(TXTSelstartWort, base, plain); });
}

int DruckenSchreiben::caretPosition(const QString &TXTSelstartWort, int base, const QString &plainText) const
{
    // Right after a data file was opened the caret goes to the top, whatever was edited.
    if (TXTSelstartWort == u"0" || m_state.DateiOeffnenFlag == 1)
        return 1;
    if (TXTSelstartWort.isEmpty())
        return base;
    // For "Koch" at index 100 SelStartSub gives 101, and the caret position is 101 + 4 + 5 = 110.
    return SelStartSub(TXTSelstartWort, plainText, m_state.SchreibenAssiOffenFlag) + int(TXTSelstartWort.size()) + 5;
}

int DruckenSchreiben::SelStartSub(const QString &TXTSelstartWort, const QString &plainText, int SchreibenAssiOffenFlag)
{
    if (SchreibenAssiOffenFlag != 1)
        return 0;
    // The search is case-sensitive, and the index from 0 becomes a position from 1.
    const qsizetype at = plainText.indexOf(TXTSelstartWort);
    return at < 0 ? int(plainText.size()) + 1 : int(at) + 1;
}

Bewerbungsdaten DruckenSchreiben::letterView(const Bewerbungsdaten &record, const LetterGeneratorState &state)
{
    // The run reads the jobs in letter order; the record keeps the user's order.
    Bewerbungsdaten view = LetterWizardAnswers::shownAnswers(LetterJobOrder::letterView(record), state.SchuelerversionFlag == 1);
    // Works on the finished copy, so the answers are trimmed as the wizard shows them.
    asPieces(view);
    return view;
}

QString DruckenSchreiben::finalText(const Bewerbungsdaten &record, const LetterGeneratorState &state, TextMeasurer &measurer,
                                    const DateForms &forms)
{
    // A copy, because the preview flag and the kept activities are changed below and the caller's
    // state must stay as it is.
    LetterGeneratorState s = state;
    s.VorschauFlag = 0;
    const Bewerbungsdaten view = letterView(record, s);
    for (int i = 0; i < 10; ++i)
        s.kept.WerdegangTaetigkeit[i] = view.*LetterFields::WerdegangTaetigkeit[i];
    RtfOutput out;
    measurer.setFamily(s.DokumentSchrift);
    LetterRun run(view, s, out, measurer, forms, s.kept);
    run.ZeilenBreite = kZeilenBreite;
    run.AnschreibenOhneLinienFlag = s.AnschreibenOhneLinienFlag;
    writePass(run);
    // No signature picture is put in here, so a mark written by the closing paragraph stays in the
    // returned text and end needs no shift.
    ClosingParagraph::keepToOnePage(out, run.end, measurer);
    return out.text();
}

void DruckenSchreiben::writePass(LetterRun &run)
{
    // Each section returns true when the pass stopped at its anchor.
    const bool stopped = LetterHead::write(run) || OpeningParagraph::write(run) || QualificationParagraphs::write(run)
                         || QualitiesParagraph::write(run) || LanguagesParagraph::write(run)
                         || WorkRequirementsParagraph::write(run) || CircumstancesParagraphs::write(run);
    if (!stopped)
        ClosingParagraph::write(run);
    // Written after a stop as well, so that a shortened pass also closes its RTF group.
    run.write(QStringLiteral("}"));
}

} // namespace kd
