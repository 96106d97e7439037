#pragma once

#include "session/IntervalTimer.h"
#include "session/LongWork.h"
#include "session/WindowNames.h"
#include "session/WorkLedger.h"
#include "session/ui/AppWindow.h"
#include "updater/VersionText.h"

#include <memory>
#include <optional>

class QCheckBox;
class QFrame;
class QLineEdit;

namespace kd {

class TextRequest;
class VerifiedDownload;

// The update window `VersionUpdateForm`: asks the update server for the newest version, offers
// the quick or the full update when it is higher than the installed one, fetches the signed
// updater into the program folder and starts it; carries the switch of the automatic check and,
// once per load, ends the program when the updater left the flag file of a full update.
class VersionUpdateForm : public AppWindow
{
    Q_OBJECT

public:
    // programFolder: where the updater goes; empty: the running program's folder.
    explicit VersionUpdateForm(AppContext &ctx, const QString &programFolder = QString());
    ~VersionUpdateForm() override;

    static QString name() { return WindowNames::VersionUpdateForm; }
    static QString noticeCaption();

protected:
    void closing() override;
    // The window takes the size its shown panels need whenever they change.
    bool event(QEvent *event) override;

private:
    void keepOnScreen();
    void build();
    QFrame *panel(const QString &name, const QStringList &lines);
    std::unique_ptr<IntervalTimer> timer(const QString &name);

    void check();                        // `command1`
    void onVersionText(bool ok, const QByteArray &data, bool timedOut);
    void startUpdate();                  // `Command3`
    void updaterProgress(qint64 received, qint64 total);
    void onUpdaterDownloaded(bool ok);
    // reason: why the updater program was not taken, or empty.
    void updaterFailed(const QString &reason = {});
    void flagFileCheck();                // `KVEndevorUpdateSetupTimer`
    void automaticCheckSwitched();       // `Check1`
    void cancel();                       // `Command2`
    void offerAnyway();                  // double click on `Label2`
    void closeMainWindow();
    void openServerPage(const QString &path);
    // The decision on the kind of update goes into "version.dat", where the updater reads it.
    void writeDecision();

    QString m_programFolder;
    QCheckBox *m_check1 = nullptr;
    QLineEdit *m_text1 = nullptr;
    TextRequest *m_request = nullptr;
    VerifiedDownload *m_download = nullptr;
    std::unique_ptr<LongWork::Guard> m_busy;
    bool m_updaterStarted = false;
    // The updater's download holds the window: a window that unloads others passes it by.
    class DownloadWork : public WorkHolder
    {
    public:
        explicit DownloadWork(const VersionUpdateForm &window) : m_window(window) {}
        QString workName() const override { return QStringLiteral("der Download des Updates"); }
        bool isRunning() const override { return m_window.m_busy != nullptr; }
        QString workWindow() const override { return name(); }

    private:
        const VersionUpdateForm &m_window;
    };
    DownloadWork m_downloadWork{*this};
    WorkLedger::Membership m_downloadInLedger;
    std::optional<UpdateOffer> m_offer;
    std::unique_ptr<IntervalTimer> m_timer1;
    std::unique_ptr<IntervalTimer> m_lblStatusTimer;
    std::unique_ptr<IntervalTimer> m_flagTimer;
};

} // namespace kd
