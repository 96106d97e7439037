#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace kd {

// A wizard's preview pane as a generator sees it: the hidden text box that takes each pass
// (`TXT`) and the read-only preview editor (`Toc1`). The wizards implement it with the
// rich-text engine.
class PreviewTarget
{
public:
    virtual ~PreviewTarget() = default;
    // The length of one pass's plain text, counted as the preview editor counts characters.
    virtual qsizetype passLength(const QByteArray &rtf) = 0;
    // Shows the preview, read-only, from the bytes in hand (the generator has written them to
    // `path` as well, for what reads the file later), with the caret at the 1-based position
    // `caretFor` gives for the shown plain text.
    virtual void showPreview(const QString &path, const QByteArray &rtf,
                             const std::function<int(const QString &plainText)> &caretFor) = 0;
    // The preview file could not be written; what the file held before is not this document.
    virtual void previewFailed(const QString &error) = 0;
};

} // namespace kd
