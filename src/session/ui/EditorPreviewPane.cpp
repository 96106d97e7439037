#include "session/ui/EditorPreviewPane.h"

#include "richtext/RichDocument.h"
#include "richtext/ui/RichTextEditor.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTextDocument>

namespace kd {

qsizetype EditorPreviewPane::passLength(const QByteArray &rtf)
{
    return RichDocument::plainTextLength(rtf);
}

void EditorPreviewPane::showPreview(const QString &, const QByteArray &rtf,
                                    const std::function<int(const QString &plainText)> &caretFor)
{
    if (const RichTextDone shown = m_editor.updateRtf(rtf); !shown) {
        previewFailed(richTextErrorText(shown.error()));
        return;
    }
    // One character per paragraph break, as the editor counts caret positions.
    const QString plain = m_editor.document().body()->toPlainText();
    m_text = plain;
    const int caret = caretFor(plain);
    m_editor.setCaretPosition(caret);
    m_caret = caret;
    m_error.clear();
    if (m_reason)
        m_reason->hide();
    ++m_shown;
}

void EditorPreviewPane::previewFailed(const QString &error)
{
    // A stale preview of other data would mislead: the pane is emptied.
    m_editor.document().clear();
    m_editor.viewport()->update();
    m_error = error;
    showReason(error);
}

void EditorPreviewPane::showReason(const QString &error)
{
    if (!m_reason) {
        // At the top of the empty pane, across its width; a note the window put there (the
        // CV wizard's "Die Vorschau wird erstellt …") shares the viewport's layout.
        QWidget *viewport = m_editor.viewport();
        auto *place = qobject_cast<QBoxLayout *>(viewport->layout());
        if (!place) {
            place = new QVBoxLayout(viewport);
            place->addStretch();
        }
        m_reason = new QLabel(viewport);
        m_reason->setObjectName(QStringLiteral("VorschauGrundLabel"));
        m_reason->setWordWrap(true);
        m_reason->setFrameShape(QFrame::Box);
        m_reason->setMargin(8);
        m_reason->setAutoFillBackground(true);
        m_reason->setTextInteractionFlags(Qt::TextSelectableByMouse);
        place->insertWidget(0, m_reason);
    }
    m_reason->setText(QStringLiteral("Die Vorschau kann nicht gezeigt werden.\n\n") + error);
    m_reason->show();
}

} // namespace kd
