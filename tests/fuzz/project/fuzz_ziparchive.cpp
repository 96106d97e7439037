// libFuzzer entry: any bytes are unpacked as a ZIP archive into a target folder that holds a link
// to a folder beside it. Nothing may ever arrive through the link or anywhere outside the target.
#include "Scratch.h"
#include "platform/ZipArchive.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Set once in LLVMFuzzerInitialize, so at() must not be called before it.
QTemporaryDir *scratch = nullptr;

QString at(const QString &name)
{
    return scratch->filePath(name);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // QCoreApplication keeps references to argc and argv, so they must live as long as app.
    static int argc = 1;
    static char name[] = "fuzz_ziparchive";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    scratch = &scratchDir();
    if (!QDir().mkpath(at(QStringLiteral("outside"))))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString archive = at(QStringLiteral("in.zip"));
    QFile file(archive);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    const QString target = at(QStringLiteral("target"));
    // Each run starts from an empty target, so leftovers of the last input cannot distort the
    // checks.
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    // The relative path is resolved from target, so the link leads to the outside folder beside
    // it.
    QFile::link(QStringLiteral("../outside"), target + QStringLiteral("/link"));

    // Bounds memory, disk and time for a small input that unpacks to very much.
    kd::ZipArchive::Limits limits;
    limits.maxTotalBytes = 8 * 1024 * 1024;
    limits.maxEntries = 1000;
    const bool unpacked = kd::ZipArchive::extractAll(archive, target, limits).has_value();
    const QStringList inTarget = QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // A refused archive must also take back entries it had already unpacked; only the planted link
    // may remain.
    if (!unpacked && inTarget != QStringList{QStringLiteral("link")}) {
        std::fprintf(stderr, "a refused archive left %s behind\n", qPrintable(inTarget.join(u' ')));
        std::abort();
    }

    const QStringList besideTarget = QDir(scratch->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QStringList outside = QDir(at(QStringLiteral("outside"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The three expected entries are in.zip, outside and target.
    if (!outside.isEmpty() || besideTarget.size() != 3) {
        std::fprintf(stderr, "an entry landed outside the target folder\n");
        std::abort();
    }
    return 0;
}
