#pragma once

#include "session/DocumentPreviews.h"
#include "session/PreviewTranslation.h"

namespace kd {

struct AppContext;

// The letter generator's preview pass, run for the status panel's letter steps and the letter
// wizard; the CV and the third page are other modules' previews.
class LetterPreviews : public DocumentPreviews
{
public:
    explicit LetterPreviews(AppContext &ctx);

    void cvPreview(const QString &, const QString &) override {}
    void letterPreview(const QString &TXTPoint, const QString &TXTSelstartWort) override;
    void thirdPagePreview(const QString &, const QString &) override {}

private:
    // refresh: the texts came in; a generator window unloaded meanwhile stays unloaded.
    void run(const QString &TXTPoint, const QString &TXTSelstartWort, bool refresh);

    AppContext &m_ctx;
    // An English preview is shown at once and again when its translations are in.
    PreviewTranslation m_translation;
};

} // namespace kd
