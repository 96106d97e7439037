#pragma once

#include "frame/ManagedWindow.h"
#include "frame/ui/WidgetControls.h"

#include <QDialog>

namespace kd {

struct AppContext;
struct WindowSpec;

// The exit dialog: save the application ("Ja"), drop the changes ("Nein") or go back to the
// program ("Abbrechen"). Not modal; the autosave waits while it is loaded.
class Ende : public QDialog, public ManagedWindow
{
    Q_OBJECT

public:
    explicit Ende(AppContext &ctx);

    QString windowName() const override { return QStringLiteral("Ende"); }
    void closing() override;
    void showWindow() override;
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

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    // The buttons' handling runs once the click is over, since it may unload this dialog.
    void later(std::function<void(AppContext &)> handling);

    AppContext &m_ctx;
    const WindowSpec &m_spec;
    WidgetControls m_controls;
};

} // namespace kd
