#include "cv/ui/EditorPreviewTarget.h"

#include "cv/EnginePreviewTarget.h"
#include "richtext/ui/RichTextEditor.h"

namespace kd {

QString EditorPreviewTarget::plainText(const QByteArray &rtf)
{
    return EnginePreviewTarget::passText(rtf);
}

void EditorPreviewTarget::showPreview(const QString &path, int caret)
{
    QString error;
    if (!m_editor.loadFile(path, &error)) {
        previewFailed(error);
        return;
    }
    m_editor.setCaretPosition(caret);
    m_caret = caret;
    m_error.clear();
}

void EditorPreviewTarget::previewFailed(const QString &error)
{
    // A stale preview of other data would mislead: the pane is emptied.
    m_editor.document().clear();
    m_editor.viewport()->update();
    m_error = error;
}

} // namespace kd
