/*
 * Ties the letter generator to the window registry. The constructor hands the inner
 * LetterGeneratorWindow its services, among them a callback to readWindows, which copies the
 * current state of the wizard and the main window into the generator's state. Either window may be
 * absent, and the state then gets neutral values.
 */
#include "letter/DruckenSchreibenWindow.h"

#include "letter/LetterWizardView.h"
#include "session/AppContext.h"
#include "session/UnloadLists.h"

namespace kd {

LetterGeneratorWindow::Services DruckenSchreibenWindow::letterServices(DocumentOutputWindow &output)
{
    auto s = services<LetterGeneratorWindow::Services>(m_measurer, output);
    // The callback holds this object, which owns m_window and so outlives it.
    s.readWindows = [this](LetterGeneratorState &state) { readWindows(state); };
    return s;
}

// m_measurer must stay declared before m_window: letterServices already passes it on while
// m_window is being built.
DruckenSchreibenWindow::DruckenSchreibenWindow(AppContext &ctx, DocumentOutputWindow &output)
    : GeneratorWindow(ctx, {WindowNames::DruckenSchreiben, {QStringLiteral("OK"), QStringLiteral("ProgressBar1")},
                            QStringLiteral("AusgabeAnschreibenButton"), UnloadLists::druckenSchreibenLaden(), true})
    , m_window(ctx.state, letterServices(output))
{
    load(m_window);
}

void DruckenSchreibenWindow::showWindow()
{
    // Calls PlainWindow directly and so passes over the generator window's own showWindow, which
    // would not leave it shown.
    PlainWindow::showWindow();
    m_window.activate();
}

void DruckenSchreibenWindow::readWindows(LetterGeneratorState &s) const
{
    ManagedWindow *window = m_ctx.windows.find(WindowNames::Schreiben_Assi);
    // A missing window also gives a null wizard, hence flag 0 and page None.
    auto *wizard = dynamic_cast<LetterWizardView *>(window);
    s.ErstellungAussetzenFlag = wizard ? wizard->ErstellungAussetzenFlag() : 0;
    s.SichtbareSeite = wizard ? wizard->visiblePage() : LetterWizardPage::None;
    // False for a missing window or control, so every frame flag is set anew and none survives
    // from an earlier call.
    const auto shown = [window](const char16_t *frame) {
        const QString name = QString::fromUtf16(frame);
        return window && window->hasControl(name) && window->controlProperty(name, ControlProperty::Visible).toBool();
    };
    LetterWizardFrames &frames = s.SichtbareRahmen;
    frames.AusbildungFrame = shown(u"AusbildungFrame");
    frames.StudiumFrame = shown(u"StudiumFrame");
    frames.StellenFrame = shown(u"StellenFrame");
    frames.StellenBeschreibungFrame = shown(u"StellenBeschreibungFrame");
    frames.BerufspraktikumFrame = shown(u"BerufspraktikumFrame");
    frames.WeiterbildungFrame = shown(u"WeiterbildungFrame");
    const QString step = QStringLiteral("AssistentStatusSchreiben_1");
    ManagedWindow *main = m_ctx.windows.find(WindowNames::Vantor);
    s.StellenangebotSchrittGewaehlt =
        main && main->hasControl(step) && main->controlProperty(step, ControlProperty::Value).toBool();
}

} // namespace kd
