#pragma once

#include "record/AtomicFile.h"
#include "record/Bewerbungsdaten.h"

#include <QString>

namespace kd {

// The sample application the program ships: a complete fictional applicant with school,
// training, five jobs with their key points, further training, hobbies and a cover-letter
// recipient. The program writes it with its own data-file writer.
namespace SampleApplication {

inline QString fileName() { return QStringLiteral("muster.kvf"); }
Bewerbungsdaten record();
// Writes the sample to `path` atomically.
[[nodiscard]] FileWritten install(const QString &path);

} // namespace SampleApplication

} // namespace kd
