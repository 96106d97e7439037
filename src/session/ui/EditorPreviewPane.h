#pragma once

#include "session/PreviewTarget.h"

#include <QPointer>
#include <QString>

class QLabel;

namespace kd {

class RichTextEditor;

// A wizard's preview editor `Toc1` as the generator's target: each pass is counted in the
// engine's characters, the written preview is loaded read-only and the caret put where the
// generator counted it. A preview that cannot be shown leaves the pane empty, with the reason
// over it (`VorschauGrundLabel`) until the next preview shows.
class EditorPreviewPane : public PreviewTarget
{
public:
    explicit EditorPreviewPane(RichTextEditor &editor) : m_editor(editor) {}

    qsizetype passLength(const QByteArray &rtf) override;
    void showPreview(const QString &path, const QByteArray &rtf,
                     const std::function<int(const QString &plainText)> &caretFor) override;
    void previewFailed(const QString &error) override;

    // The caret the generator asked for last (1-based).
    int caret() const { return m_caret; }
    QString error() const { return m_error; }
    // The plain text of the last preview shown (the wizard's `TXT`).
    QString text() const { return m_text; }
    // How many previews were shown.
    int shownCount() const { return m_shown; }

private:
    void showReason(const QString &error);

    RichTextEditor &m_editor;
    QPointer<QLabel> m_reason; // the editor's child, made at the first failure
    int m_caret = 1;
    int m_shown = 0;
    QString m_error;
    QString m_text;
};

} // namespace kd
