#pragma once

#include <QString>

namespace kd {

// The generators' live previews as the windows that trigger them see them: the status panel's
// step switches and the wizards ask for a preview pass stopped at an anchor (`TXTPoint`) with
// the word to put the caret on. The document modules implement it; the program wires it in.
class DocumentPreviews
{
public:
    virtual ~DocumentPreviews() = default;

    virtual void cvPreview(const QString &TXTPoint, const QString &TXTSelstartWort) = 0;
    virtual void letterPreview(const QString &TXTPoint, const QString &TXTSelstartWort) = 0;
    virtual void thirdPagePreview(const QString &TXTPoint, const QString &TXTSelstartWort) = 0;
};

} // namespace kd
