#pragma once

#include "platform/TranslationBackend.h"

namespace kd {

// Loads the translation page over HTTP(S) and reads the element's text out of the HTML.
// The request runs on a worker thread of its own while the caller waits for it, so the caller's
// event loop does not run meanwhile: no handler can re-enter during a generator's translation.
class HttpTranslationBackend : public TranslationBackend
{
public:
    // Pages larger than this are not read.
    static constexpr qint64 MaximumPageBytes = 4 * 1024 * 1024;

    std::optional<QString> fetchElementText(const QUrl &address, const QString &elementId,
                                            QDeadlineTimer deadline) override;

    // The page's bytes decoded by the charset of its Content-Type header, else by its own
    // declaration or byte-order mark, else as UTF-8.
    static QString decodePage(const QByteArray &body, const QByteArray &contentType);
};

} // namespace kd
