#include "session/ui/EditorPreviewPane.h"

#include "richtext/RichDocument.h"
#include "richtext/ui/RichTextEditor.h"

#include <QTextDocument>

namespace kd {

qsizetype EditorPreviewPane::passLength(const QByteArray &rtf)
{
    return RichDocument::plainTextLength(rtf);
}

void EditorPreviewPane::showPreview(const QString &, const QByteArray &rtf,
                                    const std::function<int(const QString &plainText)> &caretFor)
{
    QString error;
    if (!m_editor.updateRtf(rtf, &error)) {
        previewFailed(error);
        return;
    }
    // One character per paragraph break, as the editor counts caret positions.
    const QString plain = m_editor.document().body()->toPlainText();
    m_text = plain;
    const int caret = caretFor(plain);
    m_editor.setCaretPosition(caret);
    m_caret = caret;
    m_error.clear();
    ++m_shown;
}

void EditorPreviewPane::previewFailed(const QString &error)
{
    // A stale preview of other data would mislead: the pane is emptied.
    m_editor.document().clear();
    m_editor.viewport()->update();
    m_error = error;
}

} // namespace kd
