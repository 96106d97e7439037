#include "record/DataFileReader.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/OldFormatReader.h"
#include "record/TagReader.h"

namespace kd {

DataFileKind DataFileReader::detect(QStringView text)
{
    if (text.mid(1, 6) == u"VANTOR")
        return DataFileKind::OldCommaFormat;
    // Only a header on the first line makes a data file; "KARVOLINDEXAMORA" somewhere inside an
    // arbitrary text does not.
    if (text.startsWith(kDateikennung)) {
        const QStringView rest = text.mid(kDateikennung.size());
        if (rest.isEmpty() || rest.startsWith(u'\r') || rest.startsWith(u'\n'))
            return DataFileKind::Tagged;
    }
    return DataFileKind::NotADataFile;
}

DataFileKind DataFileReader::read(QByteArrayView bytes, Bewerbungsdaten &record, const DataFileReadOptions &options)
{
    if (bytes.size() > MaxFileBytes)
        return DataFileKind::NotADataFile;
    const QString text = Cp1252Codec::decode(bytes);
    const DataFileKind kind = detect(text);
    if (options.complete)
        *options.complete = kind != DataFileKind::Tagged || text.contains(kEndTag);
    switch (kind) {
    case DataFileKind::Tagged:
        TagReader::read(text, record, options.progress);
        break;
    case DataFileKind::OldCommaFormat: {
        const OldFormatReader::Result result = OldFormatReader::read(bytes, record);
        if (!result.isDataFile)
            return DataFileKind::NotADataFile;
        if (options.benutzerReserve5)
            *options.benutzerReserve5 = result.benutzerReserve5;
        break;
    }
    case DataFileKind::NotADataFile:
        break;
    }
    return kind;
}

Expected<DataFileKind, ReadError> DataFileReader::readFile(const QString &path, Bewerbungsdaten &record,
                                                           const DataFileReadOptions &options)
{
    const FileBytes bytes = AtomicFile::read(path, MaxFileBytes);
    if (!bytes)
        return Unexpected<ReadError>{bytes.error()};
    return read(*bytes, record, options);
}

} // namespace kd
