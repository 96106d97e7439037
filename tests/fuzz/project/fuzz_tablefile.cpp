// libFuzzer entry: any bytes are read as the table of applications (then written and read
// again) and as a notes file.
#include "Scratch.h"
#include "management/ApplicationTableFile.h"
#include "record/NotesFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QString notesPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    notesPath = scratchDir().filePath(QStringLiteral("notizen.ntz"));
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
    // Read only: writing back forces every run to the disk, which would slow the fuzzer down a
    // hundredfold; the writer is the config files' and data files' tested one.
    (void)kd::NotesFile::read(notesPath);
    return 0;
}
