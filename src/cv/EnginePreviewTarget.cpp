#include "cv/EnginePreviewTarget.h"

#include "richtext/RtfReader.h"

#include <QTextDocument>

namespace kd {

qsizetype EnginePreviewTarget::passLength(const QByteArray &rtf)
{
    return RichDocument::plainTextLength(rtf);
}

QString EnginePreviewTarget::passText(const QByteArray &rtf)
{
    RichDocument pass(RichDocument::Layout::None);
    RtfReader::read(rtf, pass, true);
    // One character per paragraph break, as the editor counts caret positions.
    return pass.body()->toPlainText();
}

void EnginePreviewTarget::showPreview(const QString &, const QByteArray &rtf,
                                      const std::function<int(const QString &plainText)> &caretFor)
{
    if (const RichTextDone shown = m_document.setRtf(rtf); !shown) {
        previewFailed(richTextErrorText(shown.error()));
        return;
    }
    // The generator counts its caret in the text as its passes read it (the last paragraph kept).
    m_caret = caretFor(passText(rtf));
    m_error.clear();
}

void EnginePreviewTarget::previewFailed(const QString &error)
{
    // The document keeps nothing of an earlier application: a stale preview is worse than none.
    m_document.clear();
    m_error = error;
}

} // namespace kd
