#pragma once

#include "richtext/RichDocument.h"

#include <QString>

namespace kd::rtf {

// A field ({\\field}): its instruction, and how many of its result's characters were read.
struct FieldRecord
{
    QString instruction;
    int inserted = 0;

    FieldKind kind() const;
};

} // namespace kd::rtf
