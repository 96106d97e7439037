/*
 * Runs the third page's preview for callers outside the wizard. The translation helper gets two
 * runs of the same request: the first loads the generator window, the refresh only looks for it.
 */
#include "profile/ProfilePreviews.h"

#include "profile/DruckenDritteSeiteWindow.h"
#include "profile/ThirdPageWizardView.h"
#include "session/AppContext.h"
#include "session/WindowNames.h"

namespace kd {

ProfilePreviews::ProfilePreviews(AppContext &ctx)
    : m_ctx(ctx)
    , m_translation(ctx.platform)
{
}

void ProfilePreviews::thirdPagePreview(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    // Both strings are captured by value, because the refresh can run after the caller's
    // references have ended.
    m_translation.show([this, TXTPoint, TXTSelstartWort] { run(TXTPoint, TXTSelstartWort, false); },
                       [this, TXTPoint, TXTSelstartWort] { run(TXTPoint, TXTSelstartWort, true); });
}

void ProfilePreviews::run(const QString &TXTPoint, const QString &TXTSelstartWort, bool refresh)
{
    // Calling the generator loads its window (and a German load closes the windows of its list).
    auto *window = refresh ? m_ctx.windows.find<DruckenDritteSeiteWindow>(WindowNames::DruckenDritteSeite)
                           : m_ctx.windows.load<DruckenDritteSeiteWindow>(WindowNames::DruckenDritteSeite);
    if (!window)
        return;
    // Looked up on each run, since the wizard may have opened or closed before a refresh; without
    // it the preview gets no pane and an empty title.
    auto *wizard = dynamic_cast<ThirdPageWizardView *>(m_ctx.windows.find(WindowNames::DritteSeite));
    window->generatorWindow().preview(TXTPoint, TXTSelstartWort, wizard ? wizard->previewTarget() : nullptr,
                                      wizard ? wizard->titleBoxText() : QString());
}

} // namespace kd
