#pragma once

#include <QByteArray>
#include <QString>

namespace kd {

// A wizard's preview pane as a generator sees it: the hidden text box that takes each pass
// (`TXT`) and the read-only preview editor (`Toc1`). The wizards implement it with the
// rich-text engine.
class PreviewTarget
{
public:
    virtual ~PreviewTarget() = default;
    // Imports one pass and returns its plain text, counted as the preview editor counts
    // characters; caret positions are measured in it.
    virtual QString plainText(const QByteArray &rtf) = 0;
    // Loads the written preview file, read-only, with the caret at the 1-based position.
    virtual void showPreview(const QString &path, int caret) = 0;
    // The preview file could not be written; what the file held before is not this document.
    virtual void previewFailed(const QString &error) = 0;
};

} // namespace kd
