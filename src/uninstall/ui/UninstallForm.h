#pragma once

#include "session/WindowNames.h"
#include "session/ui/AppWindow.h"

namespace kd {

// The uninstaller's one window `Form1` ("Karvolindexamora entfernen"): once shown, it asks
// whether to remove the installation it belongs to, removes it, reports what it removed and
// what it left, and ends.
class UninstallForm : public AppWindow
{
    Q_OBJECT

public:
    UninstallForm(AppContext &ctx, const QString &prefix);

    static QString name() { return WindowNames::Form1; }

Q_SIGNALS:
    // The program's exit status: 0 only when the installation was removed completely, so that
    // a script sees a missing manifest, a refused entry or a cancel.
    void finished(int exitStatus);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void removeInstallation();

    QString m_prefix;
    bool m_started = false;
};

} // namespace kd
