#pragma once

#include "frame/maintenance/Maintenance.h"
#include "session/LongWork.h"
#include "session/ui/AppWindow.h"
#include "session/WindowNames.h"

#include <optional>

class QLineEdit;

namespace kd {

class RemoteSupport;

// The settings window "Einstellungen": factory reset, deleting the spell check's word list and
// the recent-files list, and the service box for the maker's codes. The remote-support download
// runs without blocking; closing the window meanwhile cancels it.
class Einstellungen : public AppWindow
{
    Q_OBJECT

public:
    explicit Einstellungen(AppContext &ctx);

    static QString name() { return WindowNames::Einstellungen; }

private:
    void factoryReset();
    void serviceTextChanged(const QString &text);
    void remoteSupportStage(Maintenance::RemoteSupportStage stage);
    void remoteSupportFinished(Maintenance::RemoteSupportOutcome outcome);

    QLineEdit *m_service = nullptr;
    RemoteSupport *m_remoteSupport = nullptr;
    std::optional<LongWork::Guard> m_working;
    bool m_windowsStyle = true; // the "ein" / "aus" options; nothing reads the value
};

} // namespace kd
