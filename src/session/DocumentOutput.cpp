/*
 * Hands texts to the output window and keeps the record of which document is current there. A text
 * that is none of the four documents first clears that record, then is loaded and shown. The link
 * looks the window up in the registry at each call instead of keeping a pointer, so it holds none
 * that could go stale when the window is closed.
 */
#include "session/DocumentOutput.h"

#include "session/AppContext.h"
#include "session/OtherText.h"
#include "session/ProgramState.h"
#include "session/WindowNames.h"
#include "session/WindowRegistry.h"

#include <QFile>
#include <QFileInfo>

namespace kd {

void forgetCurrentDocument(ApplicationState &app)
{
    auto &h = app.handOver;
    h.AusgabeLebenslaufAktiv = 0;
    h.AusgabeAnschreibenAktiv = 0;
    h.AusgabeDritteSeiteAktiv = 0;
    h.AusgabeDeckblattAktiv = 0;
    h.AusgabeTextArt = 0;
    h.AusgabeTextBezeichnung.clear();
}

bool isRtfFile(const QString &path)
{
    QFile file(path);
    // A file shorter than five bytes yields fewer and so fails the comparison, as does an empty
    // one.
    return file.open(QIODevice::ReadOnly) && file.read(5) == "{\\rtf";
}

bool showOtherText(AppContext &ctx, const QString &rtfPath, const QString &proposedFolder, const QString &name)
{
    if (!ctx.letterOutput || !isRtfFile(rtfPath))
        return false;
    forgetCurrentDocument(ctx.state.app);
    // Must follow forgetCurrentDocument, which clears this very field.
    ctx.state.app.handOver.AusgabeTextBezeichnung = name;
    // Only the last ending is cut from the proposed name: "Brief.v2.rtf" proposes "Brief.v2".
    ctx.letterOutput->loadDocument(rtfPath, QFileInfo(rtfPath).completeBaseName(), proposedFolder);
    ctx.letterOutput->showOutput();
    return true;
}

DocumentOutputWindow *OutputWindowLink::window() const
{
    // The cast also gives null for a window that does not implement DocumentOutputWindow, and the
    // callers then do nothing.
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
