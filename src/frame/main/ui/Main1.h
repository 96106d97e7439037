#pragma once

#include "session/ui/AppWindow.h"

#include <functional>
#include <memory>

class QFrame;
class QLabel;

namespace kd {

struct AppContext;
class IntervalTimer;

// The start window: a short animated title, then the main window. It reads "main.cfg", sets
// the interface language and the version values and keeps the command line (ProgramStart); the
// instance lock and the folders come before it. The data-file type is registered once the main
// window is shown.
class Main1 : public AppWindow
{
    Q_OBJECT

public:
    struct Options
    {
        QString kommandozeile;
        QString programPath;
        bool animate = true; // the title animation (about 5.5 s); off in tests
        // A short wait that lets the wait bar be seen; empty in tests.
        std::function<void(int)> pause = {};
    };

    explicit Main1(AppContext &ctx);
    ~Main1() override;

    // Runs the start: the values of the start window and the title. With the animation the main
    // window follows by itself once the title has run; without it the caller goes on with
    // showMainWindow().
    void start(const Options &options);

    // Shows the main window, runs its start sequence and unloads the start window.
    static void showMainWindow(AppContext &ctx, const std::function<void(int)> &pause = {});

private:
    // The title's frame and texts, built only when the title runs.
    void buildTitle();
    void step(int index);

    Options m_options;
    QFrame *m_frame = nullptr;
    QFrame *m_shape = nullptr;
    QLabel *m_line1 = nullptr;
    QLabel *m_line2 = nullptr;
    QLabel *m_shadow1 = nullptr;
    QLabel *m_shadow2 = nullptr;
    QLabel *m_edition = nullptr;
    QLabel *m_editionShadow = nullptr;
    QLabel *m_version = nullptr;
    // The title's steps, one after the other, on the context's timers.
    std::unique_ptr<IntervalTimer> m_titleTimer;
    int m_nextStep = 0;
};

} // namespace kd
