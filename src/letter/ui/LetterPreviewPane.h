#pragma once

#include "session/PreviewTarget.h"

#include <QString>

namespace kd {

class RichTextEditor;

// The letter wizard's preview pane `Toc1` as the generator's target: each preview is loaded into
// the read-only editor with the caret where the generator counted it.
class LetterPreviewPane : public PreviewTarget
{
public:
    explicit LetterPreviewPane(RichTextEditor &editor) : m_editor(editor) {}

    qsizetype passLength(const QByteArray &rtf) override;
    void showPreview(const QString &path, const QByteArray &rtf,
                     const std::function<int(const QString &plainText)> &caretFor) override;
    void previewFailed(const QString &error) override;

    int caret() const { return m_caret; }
    QString error() const { return m_error; }
    int shownCount() const { return m_shown; }

private:
    RichTextEditor &m_editor;
    int m_caret = 1;
    int m_shown = 0;
    QString m_error;
};

} // namespace kd
