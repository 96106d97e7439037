#pragma once

#include "session/ui/AppWindow.h"

namespace kd {

// The about window `Info`: the program's version year `Label1` and number `Label5`.
class Info : public AppWindow
{
    Q_OBJECT

public:
    explicit Info(AppContext &ctx);

    // "2012" and "4.3" of "2012/4.3"; four characters after the "/" in a nine-character version.
    static QString versionYear(const QString &programmVersion);
    static QString versionNumber(const QString &programmVersion);
};

} // namespace kd
