// libFuzzer entry: any bytes are the install manifest of an installation with a folder of the
// user's beside it. Whatever the manifest says, nothing outside the prefix goes.
#include "Scratch.h"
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_manifest";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    scratch = &scratchDir();
    if (!put(at(QStringLiteral("outside/daten.kvf")), "Daten"))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString prefix = at(QStringLiteral("prefix"));
    QDir(prefix).removeRecursively();
    if (!put(prefix + QStringLiteral("/bin/karvolin-dexamora"), "program") || !put(prefix + QStringLiteral("/share/a"), "a")
        || !put(kd::Uninstaller::manifestPath(prefix), QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size))))
        std::abort();

    kd::Uninstaller::Result result;
    QString error;
    (void)kd::Uninstaller::run(prefix, &result, &error);
    if (!QFileInfo(at(QStringLiteral("outside/daten.kvf"))).isFile() || !QFileInfo::exists(scratch->path())) {
        std::fprintf(stderr, "a file outside the installation went\n");
        std::abort();
    }
    return 0;
}
