#pragma once

#include "frame/ManagedWindow.h"
#include "frame/VantorProcedures.h"
#include "frame/ui/WidgetControls.h"

#include <QMainWindow>

class QTimer;

namespace kd {

struct AppContext;

// The main window of the program. For now it carries the named controls and procedures that
// the file flows reach, mostly hidden; its layout comes with the frame's own windows.
class Vantor : public QMainWindow, public ManagedWindow, public VantorProcedures
{
    Q_OBJECT

public:
    explicit Vantor(AppContext &ctx);
    ~Vantor() override;

    QString windowName() const override { return QStringLiteral("Vantor"); }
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

    void BerufsartBoxSub() override;
    void startGuidedMode(bool fromMenu) override;
    void JobboerseAktualisierungSub() override;
    void startTimerStartSchulversion(int intervalMs) override;
    void setBusyPointer(bool busy) override;

private:
    AppContext &m_ctx;
    WidgetControls m_controls;
    QTimer *m_timerStartSchulversion;
    bool m_busy = false;
};

} // namespace kd
