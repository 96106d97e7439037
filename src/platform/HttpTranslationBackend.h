#pragma once

#include "platform/TranslationBackend.h"

namespace kd {

// Loads the translation page over HTTP(S) and reads the element's text out of the HTML.
// The request runs on a thread of its own with its own event loop while the caller waits for it;
// it keeps no state, so it may be called from any thread (the fetches call it from a worker).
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
