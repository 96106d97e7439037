/*
 * Passes the generator's calls on to the output window by control name. Loading and finding are
 * kept apart: loadCv() and show() load the window, while setSaveName() and setProgress() only look
 * for one and do nothing without it.
 */
#include "app/OutputWindowLink.h"

#include "session/AppContext.h"
#include "session/WindowNames.h"

namespace kd {

void OutputWindowLink::loadCv(const QString &rtfPath, const QString &proposedName, const QString &proposedFolder)
{
    Q_UNUSED(rtfPath)
    m_ctx.windows.load(WindowNames::TextausgabeForm);
    // Must follow the load, since setSaveName() fills the boxes only of a window it can find.
    setSaveName(proposedName, proposedFolder);
}

void OutputWindowLink::setSaveName(const QString &name, const QString &folder)
{
    // Only an output window that is open: the generator window also loads for a preview.
    if (ManagedWindow *w = m_ctx.windows.find(WindowNames::TextausgabeForm)) {
        w->setControlProperty(QStringLiteral("TextLadenSpeichernNameBox"), ControlProperty::Text, name);
        w->setControlProperty(QStringLiteral("TextLadenSpeichernPfadBox"), ControlProperty::Text, folder);
    }
}

void OutputWindowLink::show()
{
    if (ManagedWindow *w = m_ctx.windows.load(WindowNames::TextausgabeForm))
        w->showWindow();
}

void OutputWindowLink::setProgress(int value)
{
    // Progress reported while no output window is open is dropped, so generating a preview does
    // not load the window.
    if (ManagedWindow *w = m_ctx.windows.find(WindowNames::TextausgabeForm))
        w->setControlProperty(QStringLiteral("ProgressBar1"), ControlProperty::Value, value);
}

} // namespace kd
