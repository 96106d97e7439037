#pragma once

#include "record/Bewerbungsdaten.h"

#include <QStringView>

#include <span>

namespace kd {

enum class FieldKind { Text, Option, Int, Bool };

// How a field appears in the basic-data file, which keeps the applicant's own data and drops
// what belongs to one company or one letter.
enum class BasicRule {
    Same,  // value as in the data file
    Blank, // bare tag, whatever the kind
    Zero,  // tag followed by " 0 "
    Omit,  // no line at all
};

// How often the data file writes the field's line.
enum class FileRule { Once, WrittenTwice, NotWritten };

struct FieldInfo
{
    FieldKind kind;
    QStringView tag; // the name between "<*" and "*>"
    BasicRule basic;
    FileRule file;
    QString Bewerbungsdaten::*text = nullptr;  // Text and Option fields
    qint16 Bewerbungsdaten::*integer = nullptr; // Int fields
    bool Bewerbungsdaten::*boolean = nullptr;  // Bool fields
};

// All fields of the record in data-file order.
std::span<const FieldInfo> fieldTable();

// The field with this tag (exact case), or nullptr.
const FieldInfo *fieldByTag(QStringView tag);

// The field's value as the data file writes it.
QString fieldValueText(const Bewerbungsdaten &record, const FieldInfo &field);

} // namespace kd
