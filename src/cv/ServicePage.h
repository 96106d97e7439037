#pragma once

#include "record/Bewerbungsdaten.h"

namespace kd {

// The option logic of the CV wizard's service page and the hobbies' flag, without a window.
namespace ServicePage {

enum class Option { Wehrdienst, Ersatzdienst, KeinWehrErsatz, Bundeswehr, WehrOrganisation };

// What the page shows after an option.
struct Display
{
    bool militaryFrame = false;
    bool civilFrame = false;
    bool organisationBox = false;
    bool period = false; // the period's labels and boxes
};

// The fields an option click sets; the three service options count `Statusleben` while
// `Wehrdienst` is empty.
void choose(Bewerbungsdaten &r, Option option);
// The page as the record stands: the frames of the chosen kind of service, the organisation box
// with "Andere Organisation:", the period with either kind.
Display display(const Bewerbungsdaten &r);

// 1 when the first or second hobby is filled; the third and fourth are not looked at.
void recomputeFlagFreizeit(Bewerbungsdaten &r);

} // namespace ServicePage

} // namespace kd
