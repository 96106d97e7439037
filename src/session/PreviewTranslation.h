#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace kd {

struct PlatformServices;
class TranslationPrefetch;

// A wizard's live preview never waits for the translation page: the preview is shown at once
// from the translation cache (texts still lacking stay German) while those texts are fetched in
// the background, and it is shown again when they are in. A keystroke meanwhile shows its
// preview at once as well; the refresh then shows the latest one.
class PreviewTranslation
{
public:
    // The platform's web translation is looked up at the first preview.
    explicit PreviewTranslation(PlatformServices &platform);
    ~PreviewTranslation();
    PreviewTranslation(const PreviewTranslation &) = delete;
    PreviewTranslation &operator=(const PreviewTranslation &) = delete;

    // Runs `preview` now and keeps `refresh` for when the texts are in. The refresh may come
    // when the windows are gone: it finds them anew and loads none.
    void show(const std::function<void()> &preview, std::function<void()> refresh);

    bool fetching() const;

private:
    PlatformServices &m_platform;
    std::unique_ptr<TranslationPrefetch> m_prefetch;
    std::function<void()> m_latest;
};

} // namespace kd
