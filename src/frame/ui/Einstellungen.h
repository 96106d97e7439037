#pragma once

#include "session/ui/AppWindow.h"
#include "session/WindowNames.h"

class QLineEdit;

namespace kd {

// The settings window "Einstellungen": factory reset, deleting the spell check's word list and
// the recent-files list, and the service box for the maker's codes.
class Einstellungen : public AppWindow
{
    Q_OBJECT

public:
    explicit Einstellungen(AppContext &ctx);

    static QString name() { return WindowNames::Einstellungen; }

protected:

private:
    void factoryReset();
    void serviceTextChanged(const QString &text);

    QLineEdit *m_service = nullptr;
    bool m_windowsStyle = true; // the "ein" / "aus" options; nothing reads the value
};

} // namespace kd
