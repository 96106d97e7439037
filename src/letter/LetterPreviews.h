#pragma once

#include "session/DocumentPreviews.h"

namespace kd {

struct AppContext;

// The letter generator's preview pass, run for the status panel's letter steps and the letter
// wizard; the CV and the third page are other modules' previews.
class LetterPreviews : public DocumentPreviews
{
public:
    explicit LetterPreviews(AppContext &ctx) : m_ctx(ctx) {}

    void cvPreview(const QString &, const QString &) override {}
    void letterPreview(const QString &TXTPoint, const QString &TXTSelstartWort) override;
    void thirdPagePreview(const QString &, const QString &) override {}

private:
    AppContext &m_ctx;
};

} // namespace kd
