#include "letter/ui/LetterPreviewPane.h"

#include "richtext/RichDocument.h"
#include "richtext/RtfReader.h"
#include "richtext/ui/RichTextEditor.h"

#include <QTextDocument>

namespace kd {

QString LetterPreviewPane::plainText(const QByteArray &rtf)
{
    RichDocument pass(RichDocument::Layout::None);
    RtfReader::read(rtf, pass);
    // One character per paragraph break, as the editor counts caret positions.
    return pass.body()->toPlainText();
}

void LetterPreviewPane::showPreview(const QString &path, int caret)
{
    QString error;
    if (!m_editor.loadFile(path, &error)) {
        previewFailed(error);
        return;
    }
    m_editor.setCaretPosition(caret);
    m_caret = caret;
    ++m_shown;
    m_error.clear();
}

void LetterPreviewPane::previewFailed(const QString &error)
{
    // A stale preview of other data would mislead: the pane is emptied.
    m_editor.document().clear();
    m_editor.viewport()->update();
    m_error = error;
}

} // namespace kd
