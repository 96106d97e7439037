#pragma once

#include "session/DocumentOutput.h"
#include "session/PlainWindow.h"

#include <QString>
#include <QStringList>

namespace kd {

struct AppContext;
class GeneratorWindowCore;

// A generator's window in the window registry, never seen: its load hides the main window's
// feedback panel and closes the windows of its list, showing it hands over to the output
// window, and its unload runs the generator's own unload and then what concerns the other
// windows (the spell check closes, the main window's output entry is released).
class GeneratorWindow : public PlainWindow, public DocumentGenerator
{
public:
    struct Kind
    {
        QString name;
        QStringList controls;
        QString outputButton;       // the main window's output entry of this document
        QStringList closesOnLoad;   // windows its load closes
        bool showsLanguagePanel = false; // its unload shows the main window's language panel again
    };

    GeneratorWindow(AppContext &ctx, Kind kind);

    void closing() override;
    // The window hides itself at once and lets the output window show its document.
    void showWindow() override;
    void showModal() override { showWindow(); }

protected:
    // The load's steps that concern other windows; a derived window calls it from its
    // constructor once its generator is built.
    void loadWindows();
    virtual GeneratorWindowCore &core() = 0;

    AppContext &m_ctx;

private:
    Kind m_kind;
};

} // namespace kd
