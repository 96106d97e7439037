#include "profile/DruckenDeckWindow.h"

#include "platform/Paths.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"

#include <QDir>

namespace kd {

QString DruckenDeckWindow::name()
{
    return WindowNames::DruckenDeck;
}

DruckenDeckWindow::DruckenDeckWindow(AppContext &ctx, DocumentOutputWindow &output, TextMeasurer *measurer)
    : GeneratorWindow(ctx, {WindowNames::DruckenDeck,
                            {QStringLiteral("OK"), QStringLiteral("DateinameBox"), QStringLiteral("DateiPfadBox")},
                            QStringLiteral("AusgabeDeckblattButton"), UnloadLists::druckenDeckLaden(), false})
    , m_output(output)
    , m_core(ctx.state, ctx.paths(), output, &ApplicationState::OutputHandOver::AusgabeDeckblattAktiv)
    , m_measurer(measurer ? *measurer : m_ownMeasurer)
    , m_generator(ctx.state.record, m_measurer)
{
    setCaption(QStringLiteral("Textausgabe Deckblatt"));
    loadWindows();

    // A text opened from disk without a data file: say so in the main window's caption, once.
    markCaptionWithoutData(ctx.state, u"Deckblatt");
}

QString DruckenDeckWindow::klassischPreview(QString *error)
{
    if (m_running)
        return {};
    m_running = true;
    const CoverSheetSettings settings = CoverSheetSettings::fromState(m_ctx.state);
    m_measurer.setFamily(settings.DokumentSchrift);
    const Paths &paths = m_ctx.paths();
    QDir().mkpath(paths.tempOrdner());
    const QString path = paths.tempDocument(Paths::TempDocument::DeckblattTMP);
    const bool ok = m_generator.preview(path, settings, error);
    m_running = false;
    return ok ? path : QString();
}

bool DruckenDeckWindow::OK(QString *error)
{
    ProgramState &s = m_ctx.state;
    ApplicationState &app = s.app;
    if (app.handOver.RechtschreibpruefungAktivFlag == -1 || m_running)
        return false;
    m_running = true;
    const CoverSheetSettings settings = CoverSheetSettings::fromState(s);
    m_measurer.setFamily(settings.DokumentSchrift);

    const Paths &paths = m_ctx.paths();
    QDir().mkpath(paths.tempOrdner());
    DruckenDeck::FinalFiles files;
    files.design1 = paths.tempDocument(Paths::TempDocument::DeckblattTMP1);
    files.design2 = paths.tempDocument(Paths::TempDocument::DeckblattTMP2);
    files.design3 = paths.tempDocument(Paths::TempDocument::DeckblattTMP3);
    QString lines;
    QString shading;
    const bool ok = m_generator.finalRun(files, settings, &lines, &shading, error);
    m_running = false;
    if (!ok)
        return false;

    app.handOver.FarbeintragTrennlinienAktuell = lines;
    app.handOver.FarbeintragSchattierungAktuell = shading;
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
        m_output.setSaveName(name, folder);
    else
        m_output.loadDocument(shown, name, folder);
    return true;
}

void DruckenDeckWindow::pressed(const QString &control)
{
    if (control == u"OK")
        OK(nullptr);
}

} // namespace kd
