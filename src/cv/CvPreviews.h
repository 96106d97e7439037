#pragma once

#include "session/DocumentPreviews.h"

namespace kd {

struct AppContext;

// The CV generator's preview pass, run for the status panel and the wizard; the letter and
// third page have no preview until their generators exist.
class CvPreviews : public DocumentPreviews
{
public:
    explicit CvPreviews(AppContext &ctx) : m_ctx(ctx) {}

    void cvPreview(const QString &TXTPoint, const QString &TXTSelstartWort) override;
    void letterPreview(const QString &, const QString &) override {}
    void thirdPagePreview(const QString &, const QString &) override {}

private:
    AppContext &m_ctx;
};

} // namespace kd
