#pragma once

#include "record/AtomicFile.h"
#include "record/FileErrorText.h"

#include <QString>

namespace kd {

// For a caller that hands a failed write on as the message's words: whether it was written,
// else false with the usual words (fileErrorText) in *error.
inline bool writtenOrReason(const FileWritten &written, QString *error)
{
    if (!written && error)
        *error = fileErrorText(written.error());
    return written.has_value();
}

} // namespace kd
