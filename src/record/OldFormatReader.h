#pragma once

#include "record/Bewerbungsdaten.h"
#include "record/SequentialValue.h"

#include <QByteArrayView>

namespace kd {

// Reads the older comma-separated data format (first value "VANTOR") into the record. Only the
// fields this format carries are set; the others keep their values. Nothing writes this format.
namespace OldFormatReader {

struct Result
{
    bool isDataFile = false;  // the first value was "VANTOR"
    bool complete = false;    // the reading went on to the last line of the layout
    SequentialValue benutzerReserve5; // the spare user-settings value the format carries
};

// Sets record.Dateikennung to the first value of the file.
Result read(QByteArrayView bytes, Bewerbungsdaten &record);

} // namespace OldFormatReader

} // namespace kd
