#include "frame/files/FrameDataFileCommands.h"

#include "frame/files/ApplicationWork.h"
#include "frame/files/DateiOeffnen.h"
#include "session/AppContext.h"

namespace kd {

void FrameDataFileCommands::openDataFile(const QString &path)
{
    // The wizards close with the application they showed before another file is current.
    ApplicationWork::closeWriters(m_ctx);
    ApplicationState &a = m_ctx.state.app;
    a.file.AktuelleDatenDatei = path;
    const qsizetype slash = path.lastIndexOf(u'/');
    a.file.AktuelleDatenDateiName = path.mid(slash + 1);
    a.file.AktuelleDatenDateiOrdner = slash < 0 ? QString() : path.left(slash);
    DateiOeffnen::Oeffnen(m_ctx);
}

} // namespace kd
