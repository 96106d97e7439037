/*
 * Connects a generator core to the window registry, so that opening, pressing, showing and closing
 * a window drive the generator. The derived window must call load() in its constructor: the other
 * steps use the core through a pointer they do not check, and the core has to live until closing()
 * is done.
 */
#include "session/GeneratorWindow.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/WindowNames.h"

namespace kd {

// The base is initialised before the members, so it reads the name and controls before `kind` is
// moved from.
GeneratorWindow::GeneratorWindow(AppContext &ctx, Kind kind)
    : PlainWindow(kind.name, QString(), kind.controls)
    , m_ctx(ctx)
    , m_kind(std::move(kind))
{
}

const Paths &GeneratorWindow::paths() const
{
    return m_ctx.paths();
}

AskFunction GeneratorWindow::ask() const
{
    return m_ctx.asker.function();
}

WebTranslation *GeneratorWindow::webTranslation() const
{
    return m_ctx.platform.translation.get();
}

void GeneratorWindow::load(GeneratorWindowCore &core)
{
    m_core = &core;
    core.load();
    // Building the English CV or page loads its generators without closing anything.
    if (m_kind.englishLoadClosesNothing && m_ctx.state.app.outputLanguage.AusgabeSprache == u"EN")
        return;
    MainWindow(m_ctx.windows).setVisible(QStringLiteral("FeedbackPicture"), false);
    m_ctx.windows.unload(m_kind.closesOnLoad);
}

void GeneratorWindow::pressed(const QString &control)
{
    // The result is dropped here; a caller that needs the reason calls OK() itself.
    if (control == u"OK")
        (void)OK();
}

void GeneratorWindow::closing()
{
    // Resets the spell check flag before the spell check window is unloaded below.
    m_core->unload();
    const MainWindow main(m_ctx.windows);
    if (m_kind.showsLanguagePanel)
        main.setVisible(QStringLiteral("SprachePicture"), true);
    m_ctx.windows.unload(WindowNames::RechtschreibpruefungForm);
    main.set(m_kind.outputButton, ControlProperty::Value, false);
}

void GeneratorWindow::showWindow()
{
    hideWindow();
    m_core->activate();
}

} // namespace kd
