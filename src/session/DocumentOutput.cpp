#include "session/DocumentOutput.h"

#include "session/ProgramState.h"
#include "session/WindowNames.h"
#include "session/WindowRegistry.h"

namespace kd {

void forgetCurrentDocument(ApplicationState &app)
{
    auto &h = app.handOver;
    h.AusgabeLebenslaufAktiv = 0;
    h.AusgabeAnschreibenAktiv = 0;
    h.AusgabeDritteSeiteAktiv = 0;
    h.AusgabeDeckblattAktiv = 0;
    h.AusgabeTextArt = 0;
}

DocumentOutputWindow *OutputWindowLink::window() const
{
    return dynamic_cast<DocumentOutputWindow *>(m_windows.load(WindowNames::TextausgabeForm));
}

void OutputWindowLink::loadDocument(const QString &rtfPath, const QString &proposedName, const QString &proposedFolder)
{
    if (DocumentOutputWindow *w = window())
        w->loadDocument(rtfPath, proposedName, proposedFolder);
}

void OutputWindowLink::setSaveName(const QString &name, const QString &folder)
{
    if (DocumentOutputWindow *w = window())
        w->setSaveName(name, folder);
}

void OutputWindowLink::showOutput()
{
    if (DocumentOutputWindow *w = window())
        w->showOutput();
}

void OutputWindowLink::setProgress(int value)
{
    if (DocumentOutputWindow *w = window())
        w->setProgress(value);
}

} // namespace kd
