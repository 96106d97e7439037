/*
 * Runs the third-page generator for three purposes: the final document, the wizard's preview and
 * the English part of a CV. Each run refreshes the one shared m_genState from the program state,
 * sets up the translation, calls klassisch with its mode and hands the separation style back to
 * the settings. The final run also fixes the colour entries, opens the output and records which
 * document was generated last.
 */
#include "profile/ThirdPageGeneratorWindow.h"

#include "platform/Paths.h"
#include "profile/ThirdPageGeneratorInput.h"
#include "richtext/GeneratorHeader.h"
#include "session/DocumentOutput.h"
#include "session/GeneratorTempFiles.h"
#include "session/ProgramState.h"

#include <QDir>

namespace kd {

ThirdPageGeneratorWindow::ThirdPageGeneratorWindow(ProgramState &state, Services services)
    : GeneratorWindowCore(state, services,
                          {QStringLiteral("Dritte Seite"), &ApplicationState::OutputHandOver::AusgabeDritteSeiteAktiv})
    , m_services(std::move(services))
    , m_translation(state.app.translations.UebersetzungDritteSeite, state.app.translations.UebersetzungDritteSeiteQuelle,
                    m_services.translation, m_services.ask, QStringLiteral("Persönlichen Profil"))
    , m_generator(state.record, m_genState, m_services.measurer)
{
    // The same translation object serves the base class and the generator; both get a pointer to
    // the member, which lives as long as this window.
    setTranslation(&m_translation);
    m_generator.setTranslation(&m_translation);
    m_generator.setOutputWindow(&m_services.output, m_services.paths.datenOrdner());
    m_generator.setPreviewFile(m_services.paths.tempDocument(Paths::TempDocument::TXTDritteSeite));
}

void ThirdPageGeneratorWindow::load()
{
    if (m_state.app.outputLanguage.AusgabeSprache == u"EN")
        return;
    m_offen = -1;
    GeneratorWindowCore::load();
}

void ThirdPageGeneratorWindow::unloadOwn()
{
    m_offen = 0;
}

void ThirdPageGeneratorWindow::prepareTranslation()
{
    // Read anew before each run, since the translation object outlives a run and the interface
    // language may have changed since.
    m_translation.setInterfaceEnglish(m_state.language.EingabeSprache() == u"EN");
}

GeneratorDone ThirdPageGeneratorWindow::OK()
{
    DocumentOutputWindow &output = m_services.output;
    ApplicationState &app = m_state.app;
    // Tested before anything is touched: a second call during a run must not overwrite the
    // m_genState that run is working with.
    if (m_generator.running())
        return Unexpected<GeneratorError>{GeneratorError::of(GeneratorError::Code::NotNow, DocumentKind::DritteSeite)};
    output.setProgress(0);

    ThirdPageGeneratorState &s = m_genState;
    readProgramState(s, m_state);
    s.ErstellungAussetzenFlag = 0;
    m_state.EinzugLeerzeichen.clear();
    const ThirdPageMode mode = app.outputLanguage.AusgabeSprache == u"EN" ? ThirdPageMode::FinalEnglish : ThirdPageMode::FinalGerman;

    // The colour slots follow the style the page is written with (an English page's is the CV's).
    const ThirdPageStyle style = thirdPageStyle(s, mode);
    // At most one argument is 1: Lines gives 0 and 1, Shading gives 1 and 0, and another style
    // gives 0 for both.
    const auto [lines, shading] =
        GeneratorHeader::colourEntries(style == ThirdPageStyle::Shading ? 1 : 0, style == ThirdPageStyle::Lines ? 1 : 0,
                                       m_state.benutzerCfg.FarbSchema, m_state.schemeEntries());
    app.handOver.FarbeintragTrennlinienAktuell = lines;
    app.handOver.FarbeintragSchattierungAktuell = shading;
    prepareTranslation();

    QDir().mkpath(m_services.paths.tempOrdner());
    // The header takes the colour entries and must be ready before klassisch writes the body, so
    // the style is settled above.
    m_generator.beginFinalOutput(m_services.paths.tempDocument(Paths::TempDocument::DritteSeiteTMP),
                                 DruckenDritteSeite::finalHeader(lines, shading, s.DokumentSchrift));
    const GeneratorDone done = m_generator.klassisch(mode, QString(), QString(), nullptr);
    // A dry run made no page: nothing counts as generated yet.
    if (m_translation.dryRun())
        return done;
    writeStyleBack(s, m_state);
    app.handOver.LebenslaufZuletztErstelltFlag = 0;
    app.handOver.AnschreibenZuletztErstelltFlag = 0;
    app.handOver.DritteSeiteZuletztErstelltFlag = 1;
    app.handOver.DeckblattZuletztErstelltFlag = 0;
    return done;
}

bool ThirdPageGeneratorWindow::preview(const QString &TXTPoint, const QString &TXTSelstartWort, PreviewTarget *target,
                                       const QString &titleBox)
{
    ThirdPageGeneratorState &s = m_genState;
    readProgramState(s, m_state);
    // readProgramState does not cover the title box, so each preview sets it and replaces the one
    // before.
    s.DritteSeiteTitelBox = titleBox;
    prepareTranslation();
    QDir().mkpath(m_services.paths.tempOrdner());
    // The pane is given for this call only: the generator window may outlive the wizard.
    m_generator.setPreviewTarget(target);
    // Only success or failure is kept; the generator's reason for failing does not reach the
    // caller.
    const bool ok = m_generator.klassisch(ThirdPageMode::Preview, TXTPoint, TXTSelstartWort).has_value();
    m_generator.setPreviewTarget(nullptr);
    writeStyleBack(s, m_state);
    return ok;
}

bool ThirdPageGeneratorWindow::embedInCv(RtfOutput &cvOutput)
{
    ThirdPageGeneratorState &s = m_genState;
    readProgramState(s, m_state);
    prepareTranslation();
    // The text goes into the output the CV has already opened, so no temporary folder or final
    // header is prepared here.
    const bool ok = m_generator.klassisch(ThirdPageMode::EmbeddedInCv, QString(), QString(), &cvOutput).has_value();
    writeStyleBack(s, m_state);
    return ok;
}

} // namespace kd
