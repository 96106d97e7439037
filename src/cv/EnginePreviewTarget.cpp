#include "cv/EnginePreviewTarget.h"

#include "richtext/RtfReader.h"

#include <QTextDocument>

namespace kd {

QString EnginePreviewTarget::plainText(const QByteArray &rtf)
{
    return passText(rtf);
}

QString EnginePreviewTarget::passText(const QByteArray &rtf)
{
    RichDocument pass(RichDocument::Layout::None);
    RtfReader::read(rtf, pass);
    // One character per paragraph break, as the editor counts caret positions.
    return pass.body()->toPlainText();
}

void EnginePreviewTarget::showPreview(const QString &path, int caret)
{
    QString error;
    if (!m_document.load(path, &error)) {
        previewFailed(error);
        return;
    }
    m_caret = caret;
    m_error.clear();
}

void EnginePreviewTarget::previewFailed(const QString &error)
{
    // The document keeps nothing of an earlier application: a stale preview is worse than none.
    m_document.clear();
    m_error = error;
}

} // namespace kd
