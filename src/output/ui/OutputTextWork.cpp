#include "output/ui/OutputTextWork.h"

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
    output->loadDocument(text, name.value(0), name.value(1));
    output->showOutput();
    m_ctx.state.app.output.TextGeaendertFlag = -1;
}

} // namespace kd
