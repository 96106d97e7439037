#pragma once

#include "session/DocumentPreviews.h"
#include "session/PreviewTranslation.h"

namespace kd {

struct AppContext;

// The third page's preview pass, run for the main window's step list; the wizard gives its
// own pane. The CV and letter previews belong to their modules.
class ProfilePreviews : public DocumentPreviews
{
public:
    explicit ProfilePreviews(AppContext &ctx);

    void cvPreview(const QString &, const QString &) override {}
    void letterPreview(const QString &, const QString &) override {}
    void thirdPagePreview(const QString &TXTPoint, const QString &TXTSelstartWort) override;

private:
    // refresh: the texts came in; a generator window unloaded meanwhile stays unloaded.
    void run(const QString &TXTPoint, const QString &TXTSelstartWort, bool refresh);

    AppContext &m_ctx;
    // An English preview is shown at once and again when its translations are in.
    PreviewTranslation m_translation;
};

} // namespace kd
