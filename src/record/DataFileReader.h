#pragma once

#include "record/Bewerbungsdaten.h"
#include "record/Expected.h"
#include "record/ReadError.h"
#include "record/SequentialValue.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>

namespace kd {

enum class DataFileKind {
    Tagged,         // header line "KARVOLINDEXAMORA", fields as tags
    OldCommaFormat, // the older comma-separated layout that starts with "VANTOR"
    NotADataFile,
};

struct DataFileReadOptions
{
    // Receives the length of the status bar's row of squares while the tags are read.
    std::function<void(int)> progress;
    // Receives the spare user-settings value that files of the old format carry.
    SequentialValue *benutzerReserve5 = nullptr;
    // Receives whether the file is complete: a tagged file without its end tag (kEndTag) was cut
    // off, and what stood behind the cut is missing from the record.
    bool *complete = nullptr;
};

// Reads any file of the data-file family into the record. Fields the file does not set keep
// their values, so a caller that wants a clean record resets it first. Damaged, truncated, binary
// or empty input never fails hard: what can be read is read and the kind tells the caller.
namespace DataFileReader {

// Real data files hold some tens of KB; anything beyond this is no data file of ours and is
// refused before it is read.
inline constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

DataFileKind detect(QStringView text);

DataFileKind read(QByteArrayView bytes, Bewerbungsdaten &record, const DataFileReadOptions &options = {});

// The kind of the file read into the record, or why it could not be read (it cannot be
// opened or is larger than MaxFileBytes); then the record is as it was.
Expected<DataFileKind, ReadError> readFile(const QString &path, Bewerbungsdaten &record,
                                                  const DataFileReadOptions &options = {});

} // namespace DataFileReader

} // namespace kd
