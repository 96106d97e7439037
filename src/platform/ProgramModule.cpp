/*
 * Loads the program's modules with the system's loader, checks them and turns failures into German
 * messages. loadEntry() does the work and keeps each accepted entry by path; loadFirst() runs it
 * ahead on a pool thread and then tells those waiting. Two tables, each with its own mutex, hold
 * this state: one the loaded entries, the other the loads run ahead, including failed ones. An
 * empty path is resolved to the installed file before either table is asked, so both use the same
 * key.
 */
#include "platform/ProgramModule.h"

#include "platform/ModuleBuild.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QThreadPool>

#include <dlfcn.h>

#include <mutex>
#include <utility>

namespace kd::ProgramModule {

QString unavailableText(const QString &service, const LoadError &error)
{
    return failedText(service + u" ist nicht verfügbar", error);
}

QString failedText(const QString &failure, const LoadError &error)
{
    // With the failure "Der Mailversand ist nicht verfügbar" and a missing file the text reads
    // "Der Mailversand ist nicht verfügbar: Der Programmteil „<path>“ fehlt." and then, on a new
    // line, the advice to reinstall.
    return failure + u": " + loadErrorText(error) + u"\r\nBitte installieren Sie das Programm neu.";
}

QString pathFor(const QString &programFile, const char *fileName)
{
    // For the program file "/opt/x/bin/prog" and the module "m.so" this gives
    // "/opt/x/lib/karvolin-dexamora/m.so"; cleanPath() resolves the "..".
    return QDir::cleanPath(QFileInfo(programFile).absolutePath() + u"/../lib/karvolin-dexamora/"
                           + QLatin1StringView(fileName));
}

namespace {

// Where the running program's module file `fileName` lies.
QString installedPath(const char *fileName)
{
    // The program's own file, whatever folder it was started from and however it was named.
    return pathFor(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(), fileName);
}

} // namespace

namespace {

// The modules loaded for the program's run, by path.
struct Loaded
{
    std::mutex mutex;
    QHash<QString, const void *> entries;
};

Loaded &loaded()
{
    static Loaded all;
    return all;
}

// The loads run ahead (loadFirst), by path: those under way hold who waits for them.
struct Loads
{
    struct Load
    {
        // Set once the load has run, whether it succeeded or not; it is never reset.
        bool done = false;
        QList<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
    };
    std::mutex mutex;
    QHash<QString, Load> byPath;
};

Loads &loads()
{
    static Loads all;
    return all;
}

} // namespace

Expected<const void *, LoadError> loadEntry(const QString &given, const char *fileName, const char *entryName)
{
    const QString path = given.isEmpty() ? installedPath(fileName) : given;
    Loaded &all = loaded();
    // Held during the whole load, so two threads cannot open and enter one module at the same
    // time. isLoaded() waits for it too, and a module's entry function must not call back into
    // loadEntry(), as the mutex is not recursive.
    const std::lock_guard lock(all.mutex);
    // value() gives null for an unknown path; a null entry is never stored, so null always means
    // not loaded.
    if (const void *entry = all.entries.value(path))
        return entry;
    const auto refused = [&path](LoadError::Code code, const QString &detail = {}) {
        return Unexpected<LoadError>{{code, path, detail}};
    };
    if (!QFileInfo(path).isFile())
        return refused(LoadError::Code::Missing);
    // Kept for the program's run: libcurl's global state is made once and never taken down.
    void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return refused(LoadError::Code::NotLoadable, QString::fromLocal8Bit(dlerror()));
    using EntryFunction = const void *(*)();
    // dlsym() gives an untyped address; the cast relies on the module exporting a function without
    // parameters that returns a pointer.
    const auto function = reinterpret_cast<EntryFunction>(dlsym(handle, entryName));
    const void *entry = function ? function() : nullptr;
    if (!entry) {
        dlclose(handle);
        return refused(LoadError::Code::NoEntry);
    }
    // Another build's entry may be laid out otherwise: nothing beyond its build is read.
    if (*static_cast<const quint64 *>(entry) != ModuleBuild) {
        dlclose(handle);
        return refused(LoadError::Code::WrongVersion);
    }
    // Stored only after every check has passed, so a failed load leaves nothing behind and the
    // next call starts afresh.
    all.entries.insert(path, entry);
    return entry;
}

bool isLoaded(const QString &given, const char *fileName)
{
    const QString path = given.isEmpty() ? installedPath(fileName) : given;
    Loaded &all = loaded();
    const std::lock_guard lock(all.mutex);
    return all.entries.contains(path);
}

bool loadFirst(QObject *context, std::function<void()> then, const QString &given, const char *fileName,
               const char *entryName)
{
    const QString path = given.isEmpty() ? installedPath(fileName) : given;
    Loads &all = loads();
    {
        const std::lock_guard lock(all.mutex);
        const auto found = all.byPath.find(path);
        if (found != all.byPath.end()) {
            // After a failed load this is false as well; the caller's own loadEntry() then tries
            // again, on the caller's thread.
            if (found->done)
                return false;
            found->waiting.append({context, std::move(then)});
            return true;
        }
        // Entered before the task starts and under the lock, so a second caller joins the waiting
        // list instead of starting another load.
        all.byPath.insert(path, {false, {{context, std::move(then)}}});
    }
    // The task copies only the pointers fileName and entryName, so the strings must outlive the
    // call, as literals do.
    QThreadPool::globalInstance()->start([path, fileName, entryName] {
        (void)loadEntry(path, fileName, entryName);
        Loads &all = loads();
        QList<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
        {
            const std::lock_guard lock(all.mutex);
            Loads::Load &load = all.byPath[path];
            // Marking the load done and taking the list happen under one lock: a caller either got
            // onto the list before and is told, or finds the load done and goes on at once.
            load.done = true;
            waiting = std::exchange(load.waiting, {});
        }
        // Told on the window's thread, where the waiting objects live and are deleted.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [waiting = std::move(waiting)] {
            for (const auto &[context, then] : waiting) {
                if (context)
                    then();
            }
        }, Qt::QueuedConnection);
    });
    return true;
}

QString loadErrorText(const LoadError &error)
{
    const QString part = QStringLiteral("Der Programmteil „%1“ ").arg(error.path);
    switch (error.code) {
    // Leaves the switch for the "fehlt" text at the end.
    case LoadError::Code::Missing:
        break;
    case LoadError::Code::NotLoadable:
        if (error.detail.trimmed().isEmpty())
            return part + u"kann nicht geladen werden.";
        return part + u"kann nicht geladen werden (" + error.detail.trimmed() + u").";
    case LoadError::Code::NoEntry:
    case LoadError::Code::WrongVersion:
        return part + u"gehört zu einer anderen Ausgabe des Programms.";
    }
    return part + u"fehlt.";
}

} // namespace kd::ProgramModule
