/*
 * Runs previews through one background fetch object and repeats the newest refresh when a fetch
 * finishes.
 */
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

void PreviewTranslation::show(const std::function<void()> &preview, std::function<void()> refresh)
{
    // Stored before the start, so a finish that arrives from an earlier preview's fetch already
    // runs this newer refresh.
    m_latest = std::move(refresh);
    if (!m_prefetch) {
        // Built once and kept, so the signal is connected a single time however often previews are
        // shown.
        m_prefetch = std::make_unique<TranslationPrefetch>(m_platform.translation.get());
        // The refresh collects again: what was typed during the fetch is fetched next.
        QObject::connect(m_prefetch.get(), &TranslationPrefetch::finished, m_prefetch.get(), [this] {
            if (m_latest)
                m_prefetch->start(m_latest, false);
        });
    }
    m_prefetch->start(preview, false);
}

bool PreviewTranslation::fetching() const
{
    return m_prefetch && m_prefetch->isRunning();
}

} // namespace kd
