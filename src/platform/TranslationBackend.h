#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QUrl>

#include <optional>

namespace kd {

// Whatever loads the translation page: it loads an address and reads the inner text of one of
// the page's elements by its id. Tests put a fake in its place.
class TranslationBackend
{
public:
    virtual ~TranslationBackend() = default;

    // The inner text of the element `elementId` of the page at `address`; nothing when the page
    // does not load before the deadline or holds no such element. Must return by the deadline.
    virtual std::optional<QString> fetchElementText(const QUrl &address, const QString &elementId,
                                                    QDeadlineTimer deadline) = 0;
};

} // namespace kd
