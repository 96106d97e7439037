#pragma once

#include "session/PreviewTarget.h"

namespace kd {

class RichTextEditor;

// The wizard's preview editor as the generator's target: each pass is counted in the engine's
// characters, the written preview is loaded read-only and the caret put where the generator
// counted.
class ProfilePreviewPane : public PreviewTarget
{
public:
    explicit ProfilePreviewPane(RichTextEditor &editor) : m_editor(editor) {}

    qsizetype passLength(const QByteArray &rtf) override;
    void showPreview(const QString &path, const QByteArray &rtf,
                     const std::function<int(const QString &plainText)> &caretFor) override;
    void previewFailed(const QString &error) override;

    int caret() const { return m_caret; }
    QString error() const { return m_error; }
    // The plain text of the last preview shown (the wizard's `TXT`).
    QString text() const { return m_text; }

private:
    RichTextEditor &m_editor;
    int m_caret = 1;
    QString m_error;
    QString m_text;
};

} // namespace kd
