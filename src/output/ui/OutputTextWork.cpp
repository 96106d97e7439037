#include "output/ui/OutputTextWork.h"

#include "output/OutputDocuments.h"
#include "output/ui/TextausgabeForm.h"
#include "record/AtomicFile.h"
#include "session/AppContext.h"

#include <QFileInfo>

namespace kd {

void OutputTextWork::recover(const QString &folder)
{
    const QString text = folder + AutosavedText::rtf;
    if (!QFileInfo::exists(text))
        return;
    auto *output = m_ctx.windows.load<TextausgabeForm>(TextausgabeForm::name());
    if (!output)
        return;
    const std::optional<QByteArray> named = AtomicFile::read(folder + AutosavedText::name, 64 * 1024);
    const QStringList name = named ? QString::fromUtf8(*named).split(u'\n') : QStringList();
    // The document the text was, once the window's load has closed the wizards: the window's
    // title, its options and a new output (another language, "Textausgabe starten") are that
    // document's.
    ApplicationState &a = m_ctx.state.app;
    const int kind = name.value(2).toInt();
    if (qint16 *current = OutputDocuments::currentFlag(a, kind)) {
        a.handOver.AusgabeTextArt = qint16(kind);
        *current = -1;
    }
    output->loadDocument(text, name.value(0), name.value(1));
    output->keepShownText();
    output->showOutput();
    m_ctx.state.app.output.TextGeaendertFlag = -1;
}

} // namespace kd
