#include "record/DataFileReader.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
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

DataFileKind DataFileReader::read(QByteArrayView bytes, Bewerbungsdaten &record,
                                  const std::function<void(int)> &progress)
{
    const QString text = Cp1252Codec::decode(bytes);
    const DataFileKind kind = detect(text);
    switch (kind) {
    case DataFileKind::Tagged:
        TagReader::read(text, record, progress);
        break;
    case DataFileKind::OldCommaFormat:
    case DataFileKind::NotADataFile:
        break;
    }
    return kind;
}

DataFileKind DataFileReader::readFile(const QString &path, Bewerbungsdaten &record,
                                      const std::function<void(int)> &progress, QString *error)
{
    const auto bytes = AtomicFile::read(path, error);
    if (!bytes)
        return DataFileKind::NotADataFile;
    return read(*bytes, record, progress);
}

} // namespace kd
