#pragma once

#include "frame/maintenance/Maintenance.h"

#include <QObject>
#include "platform/VerifiedDownload.h"

#include <QPointer>

namespace kd {

struct AppContext;


// The service code "kyb": asks for an explicit confirmation that names the program, downloads
// it with its signature without blocking the windows, and starts it only when the signature
// matches. Destroying the object meanwhile cancels the download and leaves no file.
class RemoteSupport : public QObject
{
    Q_OBJECT

public:
    using Stage = Maintenance::RemoteSupportStage;
    using Outcome = Maintenance::RemoteSupportOutcome;

    explicit RemoteSupport(AppContext &ctx, QObject *parent = nullptr);

    // Asks, and on Yes starts the download. finished() follows once, at once when nothing is
    // downloaded. False (and nothing emitted) while a download runs.
    [[nodiscard]] bool start(int timeoutMs = 5 * 60 * 1000);
    bool isRunning() const { return m_download != nullptr; }

Q_SIGNALS:
    // The download starts (after the user agreed), the checked program is about to start.
    void stage(kd::Maintenance::RemoteSupportStage stage);
    void finished(kd::Maintenance::RemoteSupportOutcome outcome);

private:
    void downloaded(bool ok);
    void fail();

    AppContext &m_ctx;
    QPointer<VerifiedDownload> m_download;
};

} // namespace kd
