#pragma once

#include "frame/ManagedWindow.h"
#include "frame/ui/WidgetControls.h"

#include <QWidget>

#include <functional>

namespace kd {

struct AppContext;
struct WindowSpec;

// The start window: a short animated title, then the main window. It reads "main.cfg", sets
// the interface language and the version values, keeps the command line and registers the
// data-file type (ProgramStart); the instance lock and the folders come before it.
class Main1 : public QWidget, public ManagedWindow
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

    QString windowName() const override { return QStringLiteral("Main1"); }
    void closing() override;
    void showWindow() override { show(); }
    void hideWindow() override { hide(); }
    bool isWindowVisible() const override { return isVisible(); }
    QString caption() const override { return windowTitle(); }
    void setCaption(const QString &caption) override { setWindowTitle(caption); }

    bool hasControl(const QString &control) const override { return m_controls.has(control); }
    QVariant controlProperty(const QString &control, ControlProperty property) const override
    {
        return m_controls.get(control, property);
    }
    void setControlProperty(const QString &control, ControlProperty property, const QVariant &value) override
    {
        m_controls.set(control, property, value);
    }
    void pressControl(const QString &control) override { m_controls.press(control); }

    // Runs the start: the values of the start window and the title. With the animation the main
    // window follows by itself once the title has run; without it the caller goes on with
    // showMainWindow().
    void start(const Options &options);

    // Shows the main window, runs its start sequence and unloads the start window.
    static void showMainWindow(AppContext &ctx, const std::function<void(int)> &pause = {});

private:
    void step(int index);

    AppContext &m_ctx;
    const WindowSpec &m_spec;
    WidgetControls m_controls;
    Options m_options;
};

} // namespace kd
