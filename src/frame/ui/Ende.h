#pragma once

#include "session/ui/WidgetWindow.h"

#include <QDialog>

namespace kd {

struct AppContext;
struct WindowDescription;

// The exit dialog: save the application ("Ja"), drop the changes ("Nein") or go back to the
// program ("Abbrechen"). Not modal; the autosave waits while it is loaded.
class Ende : public WidgetWindow<QDialog>
{
    Q_OBJECT

public:
    explicit Ende(AppContext &ctx);

    QString windowName() const override { return QStringLiteral("Ende"); }
    void closing() override;
    void showWindow() override;


protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    // The buttons' handling runs once the click is over, since it may unload this dialog.
    void later(std::function<void(AppContext &)> handling);

    AppContext &m_ctx;
    const WindowDescription &m_description;
};

} // namespace kd
