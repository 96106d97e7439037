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
    // instanceLockFile: the user's instance lock, whose holder is the program while it runs;
    // empty: none is looked for.
    UninstallForm(AppContext &ctx, const QString &prefix, const QString &instanceLockFile = QString());

    static QString name() { return WindowNames::Form1; }

Q_SIGNALS:
    // The program's exit status: 0 only when the installation was removed completely, so that
    // a script sees a missing manifest, a refused entry or a cancel.
    void finished(int exitStatus);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void removeInstallation();

    // The installation's program runs (it holds the instance lock).
    bool programRuns() const;

    QString m_prefix;
    QString m_instanceLockFile;
    bool m_started = false;
};

} // namespace kd
