#include "profile/CoverSheetGeneratorWindow.h"

#include "platform/Paths.h"
#include "richtext/TextMeasurer.h"
#include "session/DocumentOutput.h"
#include "session/ProgramState.h"

#include <QDir>
#include <QScopedValueRollback>

namespace kd {

CoverSheetGeneratorWindow::CoverSheetGeneratorWindow(ProgramState &state, Services services)
    : GeneratorWindowCore(state, services,
                          {QStringLiteral("Deckblatt"), &ApplicationState::OutputHandOver::AusgabeDeckblattAktiv})
    , m_services(std::move(services))
    , m_generator(state.record, m_services.measurer)
{
}

Expected<QString, GeneratorError> CoverSheetGeneratorWindow::klassischPreview()
{
    if (m_running)
        return Unexpected<GeneratorError>{GeneratorError::of(GeneratorError::Code::NotNow, DocumentKind::Deckblatt)};
    const QScopedValueRollback running(m_running, true);
    const CoverSheetSettings settings = CoverSheetSettings::fromState(m_state);
    m_services.measurer.setFamily(settings.DokumentSchrift);
    const Paths &paths = m_services.paths;
    QDir().mkpath(paths.tempOrdner());
    const QString path = paths.tempDocument(Paths::TempDocument::DeckblattTMP);
    if (const GeneratorDone done = m_generator.preview(path, settings); !done)
        return Unexpected<GeneratorError>{done.error()};
    return path;
}

GeneratorDone CoverSheetGeneratorWindow::OK()
{
    ProgramState &s = m_state;
    ApplicationState &app = s.app;
    if (app.handOver.RechtschreibpruefungAktivFlag == -1 || m_running)
        return Unexpected<GeneratorError>{GeneratorError::of(GeneratorError::Code::NotNow, DocumentKind::Deckblatt)};
    const CoverSheetSettings settings = CoverSheetSettings::fromState(s);
    const Paths &paths = m_services.paths;
    DruckenDeck::FinalFiles files;
    files.design1 = paths.tempDocument(Paths::TempDocument::DeckblattTMP1);
    files.design2 = paths.tempDocument(Paths::TempDocument::DeckblattTMP2);
    files.design3 = paths.tempDocument(Paths::TempDocument::DeckblattTMP3);
    const Expected<DruckenDeck::Colours, GeneratorError> colours = [&] {
        const QScopedValueRollback running(m_running, true);
        m_services.measurer.setFamily(settings.DokumentSchrift);
        QDir().mkpath(paths.tempOrdner());
        return m_generator.finalRun(files, settings);
    }();
    if (!colours)
        return Unexpected<GeneratorError>{colours.error()};

    app.handOver.FarbeintragTrennlinienAktuell = colours->lines;
    app.handOver.FarbeintragSchattierungAktuell = colours->shading;
    BenutzerCfg &cfg = s.benutzerCfg;
    if (cfg.DeckblattMitSchattierungFlag != 1 && cfg.DeckblattMitLinienFlag != 1 && cfg.DeckblattOhneLinienFlag != 1)
        cfg.DeckblattMitSchattierungFlag = 1;
    app.handOver.LebenslaufZuletztErstelltFlag = 0;
    app.handOver.AnschreibenZuletztErstelltFlag = 0;
    app.handOver.DritteSeiteZuletztErstelltFlag = 0;
    app.handOver.DeckblattZuletztErstelltFlag = 1;

    const QString name = DruckenDeck::proposedName(s.record);
    const QString folder = paths.datenOrdner();
    const QString shown = settings.DeckblattDesign1Flag == 1   ? files.design1
                          : settings.DeckblattDesign2Flag == 1 ? files.design2
                          : settings.DeckblattDesign3Flag == 1 ? files.design3
                                                               : QString();
    if (shown.isEmpty())
        m_services.output.setSaveName(name, folder);
    else
        m_services.output.loadDocument(shown, name, folder);
    return {};
}

} // namespace kd
