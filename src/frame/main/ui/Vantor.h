#pragma once

#include "session/IntervalTimer.h"
#include "session/WindowNames.h"
#include "session/VantorProcedures.h"
#include "session/ui/WidgetWindow.h"
#include "session/InfoLineView.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QMenu;
class QToolBar;

namespace kd {

struct AppContext;
class JobFeedPanel;
class StatusPanel;
class SideBarTools;

// The main window: the left panel with room for the data-entry status panel and the output
// selector, the work area with the logo, the right-hand side bar, the info line, the status bar,
// the wait panel, the exit feedback panel and two notice panels. Its first activation runs the
// start sequence (VantorStart); a close request runs VantorClose. It owns the frame's timers.
class Vantor : public WidgetWindow<QMainWindow>, public VantorProcedures, public InfoLineView
{
    Q_OBJECT

public:
    explicit Vantor(AppContext &ctx);
    ~Vantor() override;

    QString windowName() const override { return WindowNames::Vantor; }
    void closing() override;
    // The named-control access builds the panels left for later before it looks a name up.
    bool hasControl(const QString &control) const override;
    QVariant controlProperty(const QString &control, ControlProperty property) override;
    void setControlProperty(const QString &control, ControlProperty property, const QVariant &value) override;
    void pressControl(const QString &control) override;


    void BerufsartBoxSub() override;
    void BerufsartSchuelerBoxSub() override;
    void startGuidedMode(bool fromMenu) override;
    void wizardWeiter(int document) override;
    void wizardZurueck(int document) override;
    void outputClosed() override;
    void JobboerseAktualisierungSub() override;
    void startTimerStartSchulversion(int intervalMs) override;
    void setBusyPointer(bool busy) override;
    void startNeuAltNachBenutzerTimer(int intervalMs) override;
    void startWindowTimer(const QString &timer, int intervalMs) override;
    void stopWindowTimer(const QString &timer) override;

    void showInfoText(const QString &text) override;
    void clearStatusPanel() override;

    // The activation: the start sequence until it has reached its end, then the layout.
    // `pause` lets the wait bar be seen during the start; empty in tests.
    void activate(const std::function<void(int)> &pause = {});
    // The close request as the close box, the menu and the feedback panel's end button run it.
    void requestClose();
    // Places the wait panel in the work area (after the start window showed this window).
    void placeWaitPanel();
    // While the window is hidden: builds what it left for later, makes its window on the desktop
    // (not yet mapped, with its pointer shapes) and paints it once off screen, so that its first
    // paint on screen finds the styles, layouts, fonts and icons ready.
    void prepareFirstPaint();
    // Runs `work` once the window has first been painted on screen (at once, queued, when it has).
    void afterFirstPaint(std::function<void()> work);
    IntervalTimer *timer(const QString &name) const { return m_timers.value(name); }
    // The names of the hidden notices' controls, which the window answers for before it has
    // built the notices.
    static const QStringList &noticeControlNames();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addKindLists();
    void buildLeftPanel(QWidget *area);
    void buildWorkArea(QWidget *area);
    void buildPanels(QWidget *area);
    // The hidden notices over the work area (exit feedback, failed update check, follow-up
    // reminder), built after the first paint or when one of their controls is asked for.
    void buildNotices();
    static bool isNoticeControlName(const QString &name) { return noticeControlNames().contains(name); }
    // Builds the controls left out at the start (the job-offer panel's): after the first
    // paint, or before when one of them is asked for by name.
    void buildDeferred();
    void buildFor(const QString &control);
    void createTimers();
    void layoutWindow();
    void timerStartSchulversion();
    void hovered(QObject *watched);

    AppContext &m_ctx;
    JobFeedPanel *m_jobFeed = nullptr; // owned by the panel `JobPicture`
    StatusPanel *m_entryPanel = nullptr; // owned by the window
    SideBarTools *m_sideBarTools = nullptr; // owned by the work area
    QtTimerSource m_qtTimers;
    QHash<QString, IntervalTimer *> m_timers;
    std::vector<std::unique_ptr<IntervalTimer>> m_ownedTimers;
    QWidget *m_area = nullptr;
    QToolBar *m_toolBar = nullptr;
    QMenu *m_fileMenu = nullptr;
    QLabel *m_statusPanel = nullptr;
    bool m_busy = false;
    bool m_activating = false;
    bool m_firstPaint = true; // until the work area first paints
    bool m_noticesBuilt = false;
    std::vector<std::function<void()>> m_afterFirstPaint;
};

} // namespace kd
