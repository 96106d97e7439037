#include "cv/CvGeneratorWindow.h"

#include "cv/CvGeneratorInput.h"
#include "session/DocumentOutput.h"
#include "session/ProgramState.h"
#include "platform/Desktop.h"
#include "platform/OnlineState.h"
#include "platform/Paths.h"
#include "richtext/GeneratorHeader.h"

#include <QDir>

namespace kd {

CvGeneratorWindow::CvGeneratorWindow(ProgramState &state, Services services)
    : GeneratorWindowCore(state, services,
                          {QStringLiteral("Lebenslauf"), &ApplicationState::OutputHandOver::AusgabeLebenslaufAktiv,
                           &ApplicationState::OutputHandOver::TextNameLebenslauf,
                           &ApplicationState::OutputHandOver::TextPfadLebenslauf})
    , m_services(std::move(services))
    , m_dateForms(m_services.today)
    , m_translation(state.app.translations.UebersetzungLebenslauf, state.app.translations.UebersetzungLebenslaufQuelle, m_services.translation,
                    m_services.ask, QStringLiteral("Lebenslauf"))
    , m_generator(state.record, m_genState, m_services.measurer)
{
    setTranslation(&m_translation);
    m_generator.setDateForms(&m_dateForms);
    m_generator.setTranslation(&m_translation);
    m_generator.setThirdPageWriter(m_services.thirdPage);
    m_generator.setOutputWindow(&m_services.output, m_services.paths.datenOrdner());
    m_generator.setPreviewFile(m_services.paths.tempDocument(Paths::TempDocument::TXTLeben));
}

QString CvGeneratorWindow::onlineRequiredText()
{
    return QStringLiteral("Für die Übersetzungsfunktion müssen Sie online sein.") + u"\r\n"
           + QStringLiteral("Bitte online gehen und ggf. in der Firewall freigeben!");
}

void CvGeneratorWindow::unloadOwn()
{
    m_state.app.outputLanguage.StaerkenZuerstFlag = 0;
}

GeneratorDone CvGeneratorWindow::OK()
{
    DocumentOutputWindow &output = m_services.output;
    ApplicationState &app = m_state.app;
    output.setProgress(0);
    if (app.handOver.RechtschreibpruefungAktivFlag == -1 || m_generator.running())
        return Unexpected<GeneratorError>{GeneratorError::of(GeneratorError::Code::NotNow, DocumentKind::Lebenslauf)};

    CvGeneratorState &s = m_genState;
    s.VorschauFlag = 0;
    readProgramState(s, m_state);
    BenutzerCfg &cfg = m_state.benutzerCfg;
    m_state.EinzugLeerzeichen.clear();

    m_NamenDateiStamm = DruckenLeben::NamenDateiStamm(m_state.record.Vorname, m_state.record.NName);
    s.ErstellungAussetzenFlag = 0;

    const auto [lines, shading] = GeneratorHeader::colourEntries(
        s.LebenslaufMitSchattierungFlag, s.LebenslaufMitLinienFlag, cfg.FarbSchema,
        m_state.schemeEntries());
    app.handOver.FarbeintragTrennlinienAktuell = lines;
    app.handOver.FarbeintragSchattierungAktuell = shading;

    m_translation.setInterfaceEnglish(m_state.language.EingabeSprache() == u"EN");

    QDir().mkpath(m_services.paths.tempOrdner());
    m_generator.beginFinalOutput(m_services.paths.tempDocument(Paths::TempDocument::LebenslaufTMP),
                                 DruckenLeben::finalHeader(lines, shading, s.DokumentSchrift));
    const GeneratorDone done = m_generator.KlassischMit(QStringLiteral("0"), QStringLiteral("0"));
    // A dry run made no CV: nothing counts as generated yet.
    if (m_translation.dryRun())
        return done;

    cfg.LebenslaufMitSchattierungFlag = qint16(s.LebenslaufMitSchattierungFlag);
    cfg.LebenslaufMitLinienFlag = qint16(s.LebenslaufMitLinienFlag);
    cfg.LebenslaufOhneLinienFlag = qint16(s.LebenslaufOhneLinienFlag);
    app.handOver.LebenslaufZuletztErstelltFlag = 1;
    app.handOver.AnschreibenZuletztErstelltFlag = 0;
    app.handOver.DritteSeiteZuletztErstelltFlag = 0;
    app.handOver.DeckblattZuletztErstelltFlag = 0;
    return done;
}

bool CvGeneratorWindow::SpracheImageClick(int index)
{
    ApplicationState &app = m_state.app;
    // Only a translation needs the connection; German is made here and now.
    if (index != 0) {
        app.OnlineStatusFlag = qint16(m_services.online ? m_services.online->onlineStatusFlag() : 0);
        if (app.OnlineStatusFlag == 0) {
            if (m_services.ask) {
                Prompt prompt;
                prompt.text = onlineRequiredText();
                prompt.icon = Prompt::Icon::Exclamation;
                m_services.ask(prompt);
            }
            return false;
        }
    }
    if (index == 0) {
        app.outputLanguage.AusgabeSprache = QStringLiteral("DE");
    } else {
        app.outputLanguage.AusgabeSprache = QStringLiteral("EN");
        app.outputLanguage.AmerikanischFlag = index == 2 ? -1 : 0;
        // English and American CVs are European: newest and most important first.
        m_state.record.LebenslaufChronologischFlag = 2;
    }
    const bool ok = OK().has_value();
    if (app.outputLanguage.AusgabeSprache == u"EN")
        app.outputLanguage.SprachwechselLaeuftFlag = -1;
    return ok;
}

void CvGeneratorWindow::AbbrechenClick()
{
    ApplicationState &app = m_state.app;
    app.handOver.LebenslaufZuletztErstelltFlag = 0;
    app.handOver.AnschreibenZuletztErstelltFlag = 0;
    app.handOver.DritteSeiteZuletztErstelltFlag = 0;
    app.handOver.DeckblattZuletztErstelltFlag = 0;
    unload();
}

bool CvGeneratorWindow::hilfebuttonClick()
{
    if (!m_services.desktop || m_services.helpPage.isEmpty())
        return false;
    return m_services.desktop->openDocument(m_services.helpPage);
}

} // namespace kd
