#pragma once

#include "record/AtomicFile.h"
#include "record/Bewerbungsdaten.h"

#include <QByteArray>
#include <QString>

namespace kd {

enum class DataFileLayout {
    Data,      // the data file ".kvf" and the autosave file "Sicherung.kvs"
    BasicData, // the per-user basic-data file ".kvg"
};

// Turns the record into the bytes of a data file: Windows-1252, CR LF, the header line,
// one line per field in table order, the end tag. What the code page cannot hold, and a "<*"
// inside a value, is kept as a character reference (CharacterReferences), so that every text
// reads back as it was typed.
namespace DataFileWriter {

QByteArray toBytes(const Bewerbungsdaten &record, DataFileLayout layout);

// Writes the file atomically; on failure the old file stays whole and the error is returned.
[[nodiscard]] FileWritten write(const QString &path, const Bewerbungsdaten &record, DataFileLayout layout);

} // namespace DataFileWriter

} // namespace kd
