// libFuzzer entry: any bytes are the install manifest of an installation with a folder of the
// user's beside it, and links planted in the prefix that lead into that folder: a folder link
// as a first component and deeper down, and a file link. Whatever the manifest says, nothing
// outside the prefix goes; a link goes at most itself.
#include "Scratch.h"
#include "platform/FolderRemoval.h"
#include "uninstall/Uninstaller.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir *scratch = nullptr;

QString at(const QString &name)
{
    return scratch->filePath(name);
}

bool put(const QString &path, QByteArrayView bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes.data(), bytes.size()) == bytes.size();
}

bool link(const QString &target, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    return QFile::link(target, path);
}

const char *const outsideFiles[] = {"outside/daten.kvf", "outside/sub/notiz.txt"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_manifest";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    scratch = &scratchDir();
    for (const char *file : outsideFiles) {
        if (!put(at(QString::fromLatin1(file)), "Daten"))
            std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString prefix = at(QStringLiteral("prefix"));
    const QString outside = at(QStringLiteral("outside"));
    if (!kd::FolderRemoval::removeTree(prefix) || !put(prefix + QStringLiteral("/bin/karvolin-dexamora"), "program")
        || !put(prefix + QStringLiteral("/share/a"), "a") || !link(outside, prefix + QStringLiteral("/lib"))
        || !link(outside, prefix + QStringLiteral("/share/karvolin-dexamora/daten"))
        || !link(outside + QStringLiteral("/daten.kvf"), prefix + QStringLiteral("/bin/daten.kvf"))
        || !put(kd::Uninstaller::manifestPath(prefix), QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size))))
        std::abort();

    (void)kd::Uninstaller::run(prefix);
    for (const char *file : outsideFiles) {
        if (!QFileInfo(at(QString::fromLatin1(file))).isFile()) {
            std::fprintf(stderr, "a file outside the installation went: %s\n", file);
            std::abort();
        }
    }
    return 0;
}
