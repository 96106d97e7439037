#pragma once

#include <QString>

namespace kd {

// Registers the data-file type ".kvf" with the desktop so that a double click opens the
// program (`RegisterFile`). Failures are silent; the result only helps tests.
class FileTypeRegistration
{
public:
    virtual ~FileTypeRegistration() = default;
    [[nodiscard]] virtual bool registerDataFileType(const QString &programPath) = 0;
};

// A shared-mime-info package and a desktop entry in the user's XDG data folder; the desktop's
// caches are brought up to date with update-mime-database and update-desktop-database where
// they are installed. Unchanged files are left alone, so a start normally runs no tool; a cache
// that does not know the type yet (the installation wrote the same files) is built all the same.
class XdgFileTypeRegistration : public FileTypeRegistration
{
public:
    // dataHome: the XDG data home, e.g. ~/.local/share.
    explicit XdgFileTypeRegistration(const QString &dataHome, bool updateCaches = true);

    bool registerDataFileType(const QString &programPath) override;

    // Takes the registration back where its desktop entry names `programPath` (the program
    // removed), and brings the caches up to date before it returns. True when it went.
    bool unregisterDataFileType(const QString &programPath);

    // Brings the mime and desktop caches below a data folder (`share` of an installation, or
    // the data home) up to date, where there are any, and waits for them; without the tools
    // nothing happens.
    static void updateCachesNow(const QString &dataFolder);

    static QString mimeType() { return QStringLiteral("application/x-karvolindexamora"); }
    QString mimePackagePath() const;
    QString desktopEntryPath() const;

    static QByteArray mimePackage();
    static QByteArray desktopEntry(const QString &programPath);
    // The program path as one argument of a desktop entry's Exec key.
    static QString quotedExecArgument(const QString &programPath);

private:
    QString m_dataHome;
    bool m_updateCaches;
};

} // namespace kd
