#pragma once

#include "record/Expected.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace kd {

// Hands web addresses, documents and folders to the desktop (every shell "Open" of the
// program). Addresses only with http or https; documents only of document types; never a
// program or script. Tests replace it to record the calls.
class Desktop
{
public:
    virtual ~Desktop() = default;
    // An empty address opens nothing and is no error to report: its feature is switched off.
    [[nodiscard]] virtual bool openWebAddress(const QString &address) = 0;
    [[nodiscard]] virtual bool openDocument(const QString &path) = 0;
    [[nodiscard]] virtual bool openFolder(const QString &path) = 0;
};

// Checks what may be opened; no desktop involved.
namespace DesktopPolicy {

// Why a file is not handed to the desktop as a document.
enum class Refusal {
    NotDocumentType, // its extension (or its link target's) is not on the list
    Missing,         // no regular file there
    Executable,      // it carries an execute bit
    Program,         // its content or name says program or script
};

// The address when it is an http or https address with a host; an empty URL otherwise.
QUrl webAddress(const QString &address);
// Passes an existing regular file of a document type that is no program: its extension is on
// the list, it carries no execute bit and its content is no program.
Expected<void, Refusal> isOpenableDocument(const QString &path);
bool isOpenableFolder(const QString &path);
const QStringList &documentExtensions();

} // namespace DesktopPolicy

// Checks with DesktopPolicy and passes what is allowed to the desktop's opener.
class SystemDesktop : public Desktop
{
public:
    bool openWebAddress(const QString &address) override;
    bool openDocument(const QString &path) override;
    bool openFolder(const QString &path) override;

    // The desktop's opener reports later whether it found a program for the address: this
    // receives the German message when it did not (no browser installed, say).
    void setFailureNotice(std::function<void(const QString &message)> notice) { m_notice = std::move(notice); }

    // The message for an address or file the desktop could not open.
    static QString failureMessage(const QUrl &url);

protected:
    // The one place that calls the desktop; every URL has passed the checks.
    [[nodiscard]] virtual bool launch(const QUrl &url);

private:
    std::function<void(const QString &)> m_notice;
};

} // namespace kd
