#pragma once

#include "record/Bewerbungsdaten.h"

#include <QStringView>

#include <functional>

namespace kd {

// Fills the record from the text of a tagged data file. Each field takes the value behind the
// first occurrence of its tag, up to the next "<*" less the two characters of the line break in
// front of it. A field whose tag is missing, or whose value is cut off or cannot be converted,
// keeps its value. Never fails; the caller decides whether the text was a data file.
class TagReader
{
public:
    // progress receives the length of the status bar's row of squares: 33, 60, then 92.
    static void read(QStringView text, Bewerbungsdaten &record,
                     const std::function<void(int)> &progress = {});
};

} // namespace kd
