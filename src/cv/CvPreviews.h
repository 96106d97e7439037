#pragma once

#include "record/Bewerbungsdaten.h"
#include "session/DocumentPreviews.h"
#include "session/PreviewTranslation.h"

namespace kd {

struct AppContext;

// The CV generator's preview pass, run for the status panel and the wizard; the letter and
// third page have no preview until their generators exist.
class CvPreviews : public DocumentPreviews
{
public:
    explicit CvPreviews(AppContext &ctx);

    // A record whose texts make a CV of some hundred pages, whose preview takes a second or
    // more to lay out: the wizard opens first and makes the preview when its window shows.
    static constexpr qsizetype LargeRecordCharacters = 300'000;
    static bool largeRecord(const Bewerbungsdaten &record);

    void cvPreview(const QString &TXTPoint, const QString &TXTSelstartWort) override;
    void letterPreview(const QString &, const QString &) override {}
    void thirdPagePreview(const QString &, const QString &) override {}

private:
    // refresh: the texts came in; a generator window unloaded meanwhile stays unloaded.
    void run(const QString &TXTPoint, const QString &TXTSelstartWort, bool refresh);

    AppContext &m_ctx;
    // An English preview is shown at once and again when its translations are in.
    PreviewTranslation m_translation;
};

} // namespace kd
