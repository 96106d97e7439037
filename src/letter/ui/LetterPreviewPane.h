#pragma once

#include "session/ui/EditorPreviewPane.h"

#include <functional>

namespace kd {

// The letter wizard's preview pane `Toc1` as the generator's target. The wizard hears of each
// letter shown, so that its style buttons follow the letter.
class LetterPreviewPane : public EditorPreviewPane
{
public:
    using EditorPreviewPane::EditorPreviewPane;

    void showPreview(const QString &path, const QByteArray &rtf,
                     const std::function<int(const QString &plainText)> &caretFor) override
    {
        EditorPreviewPane::showPreview(path, rtf, caretFor);
        if (m_shown)
            m_shown();
    }
    void onShown(std::function<void()> shown) { m_shown = std::move(shown); }

private:
    std::function<void()> m_shown;
};

} // namespace kd
