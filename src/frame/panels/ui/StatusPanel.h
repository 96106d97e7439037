#pragma once

#include "frame/panels/ApplicationKind.h"
#include "frame/panels/CareerBar.h"
#include "frame/panels/PanelHooks.h"
#include "frame/panels/StatusPanelTables.h"
#include "frame/panels/StatusSwitch.h"

#include <QObject>

class QMainWindow;
class QTimer;
class QWidget;

namespace kd {

struct AppContext;

// The data-entry status panel on the main window's left, built from its design geometry: the
// document and step entries with their done marks, the sector panel and the career bar. Its
// widgets only report clicks, hovers and list choices; the switches decide what happens.
class StatusPanel : public QObject, public PanelHooks
{
    Q_OBJECT

public:
    // Makes the panel for the main window and returns it; the main window owns it. Its widgets,
    // all hidden at the start, are built by `ensureBuilt` into the main window's left panel
    // `BorderInnen` (the window itself when it has none).
    static StatusPanel *install(QMainWindow &mainWindow, AppContext &ctx);
    // Whether `name` is one of the panel's controls (`panelControls`), built or not.
    static bool isControlName(const QString &name);
    bool isBuilt() const { return m_built; }
    void ensureBuilt();
    // The panel of a main window, or null.
    static StatusPanel *of(const QObject &mainWindow);

    StatusSwitch &switchboard() { return m_switch; }
    ApplicationKind &kind() { return m_kind; }
    CareerBar &careerBar() { return m_career; }
    // `TimerTXT`: the wizards start it after showing their preview notice; it ticks once.
    void startTimerTxt(int intervalMs);
    QTimer *timerTxt() const { return m_timerTxt; }

    void cvPreview(const QString &TXTPoint, const QString &TXTSelstartWort) override;
    void letterPreview(const QString &TXTPoint, const QString &TXTSelstartWort) override;
    void thirdPagePreview(const QString &TXTPoint, const QString &TXTSelstartWort) override;
    void focus(const QString &window, const QString &control) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StatusPanel(QMainWindow &mainWindow, AppContext &ctx);
    void build(QWidget *container);
    void connectEntry(PanelArray array, int index, QWidget *entry);
    void connectKindLists();

    QMainWindow &m_mainWindow;
    AppContext &m_ctx;
    StatusSwitch m_switch;
    ApplicationKind m_kind;
    CareerBar m_career;
    QTimer *m_timerTxt;
    bool m_built = false;
};

} // namespace kd
