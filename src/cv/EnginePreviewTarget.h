#pragma once

#include "session/PreviewTarget.h"
#include "richtext/RichDocument.h"

#include <QString>

namespace kd {

// The CV wizard's preview pane on the rich-text engine: each pass is counted in the engine's
// characters for the caret, and the preview is read into the document that the wizard's preview
// editor shows.
class EnginePreviewTarget : public PreviewTarget
{
public:
    qsizetype passLength(const QByteArray &rtf) override;
    // A pass's plain text as the engine counts caret positions.
    static QString passText(const QByteArray &rtf);
    void showPreview(const QString &path, const QByteArray &rtf,
                     const std::function<int(const QString &plainText)> &caretFor) override;
    void previewFailed(const QString &error) override;

    RichDocument &document() { return m_document; }
    // 1-based caret position of the last preview shown.
    int caret() const { return m_caret; }
    // Why the last preview could not be shown; empty after a shown one.
    QString error() const { return m_error; }

private:
    RichDocument m_document;
    int m_caret = 1;
    QString m_error;
};

} // namespace kd
