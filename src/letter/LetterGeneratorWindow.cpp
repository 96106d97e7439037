/*
 * Runs the letter generator either for a preview or for the final document. Both paths fill
 * m_genState from the program state, make sure the temporary folder exists and call klassisch1 on
 * the one m_generator. Afterwards keepValues carries back what the run learned, except after a dry
 * run. Only the final path opens an output document, sets the separation colours and records the
 * letter as the document generated last.
 */
#include "letter/LetterGeneratorWindow.h"

#include "letter/LetterGeneratorInput.h"
#include "platform/Paths.h"
#include "richtext/GeneratorHeader.h"
#include "session/DocumentOutput.h"
#include "session/ProgramState.h"

#include <QDir>

namespace kd {

// The base class copies from services before m_services takes it over by move, so later
// initialisers must read m_services. They also rely on the declaration order in the header:
// m_services and m_genState come before the members built from them.
LetterGeneratorWindow::LetterGeneratorWindow(ProgramState &state, Services services)
    : GeneratorWindowCore(state, services,
                          {QStringLiteral("Anschreiben"), &ApplicationState::OutputHandOver::AusgabeAnschreibenAktiv,
                           &ApplicationState::OutputHandOver::TextNameAnschreiben,
                           &ApplicationState::OutputHandOver::TextPfadAnschreiben})
    , m_services(std::move(services))
    , m_dateForms(m_services.today)
    , m_translation(state.app.translations.UebersetzungSchreiben, state.app.translations.UebersetzungSchreibenQuelle, m_services.translation,
                    m_services.ask, QStringLiteral("Anschreiben"))
    , m_generator(state.record, m_genState, m_services.measurer, m_dateForms)
{
    // Base class and generator share this one object, so the dryRun that OK checks belongs to the
    // translation the run used.
    setTranslation(&m_translation);
    m_generator.setTranslation(&m_translation);
    m_generator.setOutputWindow(&m_services.output, m_services.paths.datenOrdner());
    m_generator.setPreviewFile(m_services.paths.tempDocument(Paths::TempDocument::TXTSchreiben));
}

void LetterGeneratorWindow::unloadOwn()
{
    m_state.app.StandardtextprogrammGeoeffnetFlag = 0;
}

void LetterGeneratorWindow::takeState(int VorschauFlag)
{
    readProgramState(m_genState, m_state, m_services.today ? m_services.today() : QDate::currentDate());
    m_genState.VorschauFlag = VorschauFlag;
    // Page and frames only steer preview highlights, so a final run does not ask the windows for
    // them.
    if (VorschauFlag == 1 && m_services.readWindows)
        m_services.readWindows(m_genState);
    // The document's language decides, whatever the interface speaks.
    m_translation.setInterfaceEnglish(false);
}

// keepRunValues stands first in the condition so that the values are taken back even when no ask
// callback is set.
void LetterGeneratorWindow::keepValues()
{
    // The hint comes after the run: the generation itself never waits for an answer.
    if (keepRunValues(m_genState, m_state) && m_services.ask) {
        Prompt prompt;
        prompt.text = changedRatingHint();
        prompt.buttons = Prompt::Buttons::Ok;
        m_services.ask(prompt);
    }
}

GeneratorDone LetterGeneratorWindow::preview(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    takeState(1);
    QDir().mkpath(m_services.paths.tempOrdner());
    const GeneratorDone done = m_generator.klassisch1(TXTPoint, TXTSelstartWort);
    keepValues();
    return done;
}

GeneratorDone LetterGeneratorWindow::OK()
{
    ApplicationState &app = m_state.app;
    // Refused before takeState, because refilling m_genState would change the settings under a run
    // still in progress.
    if (app.handOver.RechtschreibpruefungAktivFlag == -1 || m_generator.running())
        return Unexpected<GeneratorError>{GeneratorError::of(GeneratorError::Code::NotNow, DocumentKind::Anschreiben)};
    takeState(0);
    m_state.hintLine.InfoZeileLeerenSub();

    m_FirmenDateiStamm = DruckenSchreiben::FirmenDateiStamm(m_state.record.Firmenname);
    m_NamealtLabel = m_state.record.Firmenname.isEmpty() ? QStringLiteral("Anschreiben_Firma")
                                                         : QString(u"Anschreiben_" + m_FirmenDateiStamm);
    // Must follow takeState, which could bring in a 1, and with 1 nothing is written.
    m_genState.ErstellungAussetzenFlag = 0;

    const LetterGeneratorState &s = m_genState;
    // Lines go before shading in the colour table because LetterHead draws the rule with \cf1 and
    // fills the band with \cbpat2.
    const auto [lines, shading] = GeneratorHeader::colourEntries(
        s.AnschreibenMitSchattierungFlag, s.AnschreibenMitLinienFlag, m_state.benutzerCfg.FarbSchema,
        m_state.schemeEntries());
    app.handOver.FarbeintragTrennlinienAktuell = lines;
    app.handOver.FarbeintragSchattierungAktuell = shading;

    QDir().mkpath(m_services.paths.tempOrdner());
    m_generator.beginFinalOutput(m_services.paths.tempDocument(Paths::TempDocument::AnschreibenTMP),
                                 GeneratorHeader::finalText(lines + shading + u"\\red0\\green0\\blue0;", s.DokumentSchrift));
    const GeneratorDone done = m_generator.klassisch1(QString(), QString());
    // A dry run made no letter: it asks nothing and nothing counts as generated yet.
    if (m_translation.dryRun())
        return done;
    keepValues();

    app.handOver.LebenslaufZuletztErstelltFlag = 0;
    app.handOver.AnschreibenZuletztErstelltFlag = 1;
    app.handOver.DeckblattZuletztErstelltFlag = 0;
    app.handOver.DritteSeiteZuletztErstelltFlag = 0;
    return done;
}

} // namespace kd
