#pragma once

#include "record/Bewerbungsdaten.h"

#include <QString>

namespace kd {

// The record's fields by data-file tag, as the letter wizard's controls name them.
namespace LetterWizardFields {

// The field's value as text ("" for an unknown tag); numbers as digits, a Boolean as "-1"/"0".
QString text(const Bewerbungsdaten &record, const QString &tag);
// Stores a value given as text; false for an unknown tag.
bool set(Bewerbungsdaten &record, const QString &tag, const QString &value);
bool exists(const QString &tag);

} // namespace LetterWizardFields

} // namespace kd
