#pragma once

#include "session/DocumentPreviews.h"

namespace kd {

struct AppContext;

// The third page's preview pass, run for the main window's step list; the wizard gives its
// own pane. The CV and letter previews belong to their modules.
class ProfilePreviews : public DocumentPreviews
{
public:
    explicit ProfilePreviews(AppContext &ctx) : m_ctx(ctx) {}

    void cvPreview(const QString &, const QString &) override {}
    void letterPreview(const QString &, const QString &) override {}
    void thirdPagePreview(const QString &TXTPoint, const QString &TXTSelstartWort) override;

private:
    AppContext &m_ctx;
};

} // namespace kd
