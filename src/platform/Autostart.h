#pragma once

#include <QString>

namespace kd {

// The program's autostart entry for the update check (`AutoRun`). The program only ever
// removes it; other programs' entries are never touched.
class Autostart
{
public:
    virtual ~Autostart() = default;
    // True when no entry of the program is left; a missing entry is no error.
    [[nodiscard]] virtual bool removeEntry() = 0;
};

// The entry as an XDG autostart file of the program's own name.
class XdgAutostart : public Autostart
{
public:
    // configHome: the XDG configuration home, e.g. ~/.config.
    explicit XdgAutostart(const QString &configHome);

    bool removeEntry() override;
    QString entryPath() const;

private:
    QString m_configHome;
};

} // namespace kd
