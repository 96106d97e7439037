#pragma once

#include "frame/windows/FrameWindowDesign.h"
#include "session/ui/AppWindow.h"

#include <QHash>
#include <QList>

#include <memory>

namespace kd {

struct AppContext;

// A frame window on widgets: builds its controls from the design at their places (twips) and
// runs the window's behaviour on clicks, pointer moves, activation and closing.
class FrameDialog : public AppWindow
{
    Q_OBJECT

public:
    FrameDialog(AppContext &ctx, const FrameWindowDesign &design);

    void closing() override;
    void showWindow() override;

    QVariant controlProperty(const QString &control, ControlProperty property) override;
    void setControlProperty(const QString &control, ControlProperty property, const QVariant &value) override;
    // Runs the control's handling directly, as a click would.
    void pressControl(const QString &control) override;

    FrameWindowLogic &logic() { return *m_logic; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *build(const FrameControl &control, QWidget *parent);
    void applyHeight();
    void pressLater(const QString &control);
    void afterHandling();
    // Panels lie over each other as alternatives: while a panel shows, a panel built before it
    // that it partly covers hides, so that no control peeks out from under it; it shows again
    // when the cover goes.
    void coverPanels();

    const FrameWindowDesign &m_design;
    std::unique_ptr<FrameWindowLogic> m_logic;
    QString m_preview; // the file the preview editor shows
    QList<QWidget *> m_panels;              // the window's own panels, in building order
    QHash<QWidget *, QWidget *> m_coveredBy; // a hidden panel and the panel over it
    bool m_covering = false;
};

} // namespace kd
