/*
 * Sets up the cover-sheet generator's hidden window: the base class gets its name, controls and
 * unload list, then the generator is built on the shared state and loaded.
 */
#include "profile/DruckenDeckWindow.h"

#include "session/AppContext.h"
#include "session/UnloadLists.h"

namespace kd {

// m_measurer is declared ahead of m_window, so it is already built when passed on as the fallback.
DruckenDeckWindow::DruckenDeckWindow(AppContext &ctx, DocumentOutputWindow &output, TextMeasurer *measurer)
    : GeneratorWindow(ctx, {WindowNames::DruckenDeck,
                            {QStringLiteral("OK"), QStringLiteral("DateinameBox"), QStringLiteral("DateiPfadBox")},
                            QStringLiteral("AusgabeDeckblattButton"), UnloadLists::druckenDeckLaden(), false})
    , m_window(ctx.state, services<CoverSheetGeneratorWindow::Services>(measurer ? *measurer : m_measurer, output))
{
    setCaption(QStringLiteral("Textausgabe Deckblatt"));
    load(m_window);
}

} // namespace kd
