// libFuzzer entry: any bytes are read as the table of applications (then written and read
// again) and as a notes file, whose text must read back as it was written.
#include "management/ApplicationTableFile.h"
#include "record/NotesFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QString notesPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static QTemporaryDir scratch;
    if (!scratch.isValid())
        std::abort();
    notesPath = scratch.filePath(QStringLiteral("notizen.ntz"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<kd::ApplicationTable::Cells> rows = kd::ApplicationTableFile::parse(bytes);
    (void)kd::ApplicationTableFile::parse(kd::ApplicationTableFile::format(rows, true));

    QFile file(notesPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes.data(), bytes.size()) != bytes.size())
        std::abort();
    file.close();
    if (const std::optional<QString> notes = kd::NotesFile::read(notesPath)) {
        if (!kd::NotesFile::write(notesPath, *notes) || kd::NotesFile::read(notesPath) != notes) {
            std::fprintf(stderr, "notes do not read back as written\n");
            std::abort();
        }
    }
    return 0;
}
