/*
 * Carries the design settings between the running program's state and the side file kept beside a
 * text. Saving collects them from the state into a DesignDatei; opening copies them back, either
 * with the data file's path or without it. Reading a side file starts from the values the state
 * holds now and lays the file over them, so the caller can apply the result whole. Reading changes
 * nothing in the state: that happens only when the caller passes the result to one of the apply
 * functions.
 */
#include "session/DesignValues.h"

#include "session/ProgramState.h"
#include "platform/Paths.h"

#include <QFileInfo>

namespace kd::DesignValues {

DesignDatei fromState(const ProgramState &state, const QString &kindWord)
{
    const ApplicationState &a = state.app;
    DesignDatei d;
    // Written with single separators whatever the path looked like.
    d.AktuelleDatenDatei = state.saveLoad.GewaehlteDateiPfad;
    d.AktuelleDatenDatei.replace(QStringLiteral("//"), QStringLiteral("/"));
    d.kindWord = kindWord;
    d.TrennungsstilGespeichert = a.handOver.TrennungsstilGespeichert;
    d.FarbSchema = state.benutzerCfg.FarbSchema;
    d.FarbeintragTrennlinienAktuell = a.handOver.FarbeintragTrennlinienAktuell;
    d.FarbeintragSchattierungAktuell = a.handOver.FarbeintragSchattierungAktuell;
    d.HintergrundBildID = a.handOver.HintergrundBildID;
    d.DesignNummerLebenslauf = a.handOver.DesignNummerLebenslauf;
    d.DesignNummerAnschreiben = a.handOver.DesignNummerAnschreiben;
    d.DesignNummerDritteSeite = a.handOver.DesignNummerDritteSeite;
    d.DesignNummerDeckblatt = a.handOver.DesignNummerDeckblatt;
    return d;
}

void applyDesign(const DesignDatei &d, ProgramState &state)
{
    ApplicationState &a = state.app;
    a.handOver.TrennungsstilGespeichert = d.TrennungsstilGespeichert;
    state.benutzerCfg.FarbSchema = d.FarbSchema;
    a.handOver.FarbeintragTrennlinienAktuell = d.FarbeintragTrennlinienAktuell;
    a.handOver.FarbeintragSchattierungAktuell = d.FarbeintragSchattierungAktuell;
    a.handOver.HintergrundBildID = d.HintergrundBildID;
    a.handOver.DesignNummerLebenslauf = d.DesignNummerLebenslauf;
    a.handOver.DesignNummerAnschreiben = d.DesignNummerAnschreiben;
    a.handOver.DesignNummerDritteSeite = d.DesignNummerDritteSeite;
    a.handOver.DesignNummerDeckblatt = d.DesignNummerDeckblatt;
}

void applyAll(const DesignDatei &d, ProgramState &state)
{
    // This path goes to `app.file`, while fromState takes its own from `saveLoad`, so applying and
    // collecting again need not give the same path.
    state.app.file.AktuelleDatenDatei = d.AktuelleDatenDatei;
    applyDesign(d, state);
}

} // namespace kd::DesignValues

namespace kd::DesignValues {

std::optional<DesignDatei> read(const Paths &paths, const QString &textPath, const ProgramState &state)
{
    const QString file = paths.designDatei(textPath);
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return std::nullopt;
    // Prefills the design so that values the file lacks survive; the kind word starts empty here.
    DesignDatei design = fromState(state);
    // Replaces the path fromState took from `saveLoad` by the one applyAll writes to, so a file
    // without a path puts back what was there.
    design.AktuelleDatenDatei = state.app.file.AktuelleDatenDatei;
    // Only a file that cannot be opened counts as no side file; with any other status the design
    // is returned as far as it was read.
    if (design.read(file).status == ConfigReadResult::Status::NotOpened)
        return std::nullopt;
    return design;
}

} // namespace kd::DesignValues
