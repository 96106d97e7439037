#include "letter/LetterPreviews.h"

#include "letter/DruckenSchreibenWindow.h"
#include "letter/LetterWizardView.h"
#include "session/AppContext.h"
#include "session/WindowNames.h"

namespace kd {

LetterPreviews::LetterPreviews(AppContext &ctx)
    : m_ctx(ctx)
    , m_translation(ctx.platform)
{
}

void LetterPreviews::letterPreview(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    m_translation.show([this, TXTPoint, TXTSelstartWort] { run(TXTPoint, TXTSelstartWort, false); },
                       [this, TXTPoint, TXTSelstartWort] { run(TXTPoint, TXTSelstartWort, true); });
}

void LetterPreviews::run(const QString &TXTPoint, const QString &TXTSelstartWort, bool refresh)
{
    // The preview runs in the letter's generator window, loaded on first use: its translation
    // cache and the platform's web translation serve the English preview as they serve the final
    // letter.
    auto *window = refresh ? m_ctx.windows.find<DruckenSchreibenWindow>(WindowNames::DruckenSchreiben)
                           : m_ctx.windows.load<DruckenSchreibenWindow>(WindowNames::DruckenSchreiben);
    if (!window)
        return;
    auto *wizard = dynamic_cast<LetterWizardView *>(m_ctx.windows.find(WindowNames::Schreiben_Assi));
    LetterGeneratorWindow &generatorWindow = window->generatorWindow();
    // The pane is given for this call only: the generator window may outlive the wizard.
    generatorWindow.setPreviewTarget(wizard ? wizard->previewTarget() : nullptr);
    generatorWindow.preview(TXTPoint, TXTSelstartWort);
    generatorWindow.setPreviewTarget(nullptr);
}

} // namespace kd
