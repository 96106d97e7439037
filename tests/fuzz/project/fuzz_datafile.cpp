// libFuzzer entry: any bytes go through the data-file reader with its kind detection; what reads
// as a tagged file is written and read once more.
#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    kd::Bewerbungsdaten record;
    kd::SequentialValue reserve;
    kd::DataFileReadOptions options;
    int squares = 0;
    options.progress = [&squares](int n) { squares = n; };
    options.benutzerReserve5 = &reserve;
    if (kd::DataFileReader::read(bytes, record, options) != kd::DataFileKind::Tagged)
        return 0;
    kd::Bewerbungsdaten again;
    kd::DataFileReader::read(kd::DataFileWriter::toBytes(record, kd::DataFileLayout::Data), again);
    return 0;
}
