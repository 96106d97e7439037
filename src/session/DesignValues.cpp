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
    d.AktuelleDatenDatei = state.GewaehlteDateiPfad;
    d.AktuelleDatenDatei.replace(QStringLiteral("//"), QStringLiteral("/"));
    d.kindWord = kindWord;
    d.TrennungsstilGespeichert = a.TrennungsstilGespeichert;
    d.FarbSchema = state.benutzerCfg.FarbSchema;
    d.FarbeintragTrennlinienAktuell = a.FarbeintragTrennlinienAktuell;
    d.FarbeintragSchattierungAktuell = a.FarbeintragSchattierungAktuell;
    d.HintergrundBildID = a.HintergrundBildID;
    d.DesignNummerLebenslauf = a.DesignNummerLebenslauf;
    d.DesignNummerAnschreiben = a.DesignNummerAnschreiben;
    d.DesignNummerDritteSeite = a.DesignNummerDritteSeite;
    d.DesignNummerDeckblatt = a.DesignNummerDeckblatt;
    return d;
}

void applyDesign(const DesignDatei &d, ProgramState &state)
{
    ApplicationState &a = state.app;
    a.TrennungsstilGespeichert = d.TrennungsstilGespeichert;
    state.benutzerCfg.FarbSchema = d.FarbSchema;
    a.FarbeintragTrennlinienAktuell = d.FarbeintragTrennlinienAktuell;
    a.FarbeintragSchattierungAktuell = d.FarbeintragSchattierungAktuell;
    a.HintergrundBildID = d.HintergrundBildID;
    a.DesignNummerLebenslauf = d.DesignNummerLebenslauf;
    a.DesignNummerAnschreiben = d.DesignNummerAnschreiben;
    a.DesignNummerDritteSeite = d.DesignNummerDritteSeite;
    a.DesignNummerDeckblatt = d.DesignNummerDeckblatt;
}

void applyAll(const DesignDatei &d, ProgramState &state)
{
    state.app.AktuelleDatenDatei = d.AktuelleDatenDatei;
    applyDesign(d, state);
}

} // namespace kd::DesignValues

namespace kd::DesignValues {

std::optional<DesignDatei> read(const Paths &paths, const QString &textPath, const ProgramState &state)
{
    const QString file = paths.designDatei(textPath);
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return std::nullopt;
    DesignDatei design = fromState(state);
    design.AktuelleDatenDatei = state.app.AktuelleDatenDatei;
    if (design.read(file).status == ConfigReadResult::Status::NotOpened)
        return std::nullopt;
    return design;
}

} // namespace kd::DesignValues
