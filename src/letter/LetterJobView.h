#pragma once

#include "record/Bewerbungsdaten.h"

namespace kd {

// The letter shows ten jobs: the ten highest used slots when the CV uses slots above 10. This is
// a view over the record, never a move of its slots, so that a save while the letter is open
// writes the jobs as the user entered them.
namespace LetterJobView {

// How far the shown jobs lie above the slots 1 to 10: the highest used slot among 11 to 20
// minus 10, or 0.
int offset(const Bewerbungsdaten &record);
// The record's slot (1 to 20) of the shown job 1 to 10.
inline int slot(int shown, int offset)
{
    return shown + offset;
}
// The employer (`Stelle`) of a record slot 1 to 20; empty outside.
QString employer(const Bewerbungsdaten &record, int slot);

} // namespace LetterJobView

} // namespace kd
