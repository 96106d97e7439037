#pragma once

#include "session/PreviewTarget.h"

#include <QString>

namespace kd {

class RichTextEditor;

// The CV wizard's preview pane `Toc1` as the generator's target: each preview is loaded into the
// read-only editor, and the caret is put where the generator counted and scrolled into view.
class EditorPreviewTarget : public PreviewTarget
{
public:
    explicit EditorPreviewTarget(RichTextEditor &editor) : m_editor(editor) {}

    qsizetype passLength(const QByteArray &rtf) override;
    void showPreview(const QString &path, const QByteArray &rtf,
                     const std::function<int(const QString &plainText)> &caretFor) override;
    void previewFailed(const QString &error) override;

    // The caret the generator asked for last (1-based).
    int caret() const { return m_caret; }
    QString error() const { return m_error; }

private:
    RichTextEditor &m_editor;
    int m_caret = 1;
    QString m_error;
};

} // namespace kd
