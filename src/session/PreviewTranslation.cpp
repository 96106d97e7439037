#include "session/PreviewTranslation.h"

#include "platform/PlatformServices.h"
#include "platform/TranslationPrefetch.h"
#include "platform/WebTranslation.h"

namespace kd {

PreviewTranslation::PreviewTranslation(PlatformServices &platform)
    : m_platform(platform)
{
}

PreviewTranslation::~PreviewTranslation() = default;

void PreviewTranslation::show(std::function<void()> preview)
{
    m_latest = std::move(preview);
    if (!m_prefetch) {
        m_prefetch = std::make_unique<TranslationPrefetch>(m_platform.translation.get());
        // The refresh collects again: what was typed during the fetch is fetched next.
        QObject::connect(m_prefetch.get(), &TranslationPrefetch::finished, m_prefetch.get(), [this] {
            if (m_latest)
                m_prefetch->start(m_latest, false);
        });
    }
    m_prefetch->start(m_latest, false);
}

bool PreviewTranslation::fetching() const
{
    return m_prefetch && m_prefetch->isRunning();
}

} // namespace kd
