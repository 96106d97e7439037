#pragma once

#include "record/Bewerbungsdaten.h"
#include "record/Prompt.h"

#include <QDate>
#include <QString>

#include <optional>

namespace kd {

class InterfaceLanguage;

// The rules of the CV wizard's basic and personal data pages that need no window.
namespace PersonalDataPage {

// What the check of the basic data finds when the birth date is first entered.
enum class Plausibility { Fine, Unrealistic, Incomplete };

// A surname whose first six places hold none of the vowels a, e, i, o, u (places past its end
// count as such), or whose first four characters are the same, looks made up; a missing first
// name or surname is incomplete.
Plausibility checkBasicData(const QString &NName, const QString &Vorname);
// The question for a finding other than Fine, in the interface's language, title "Hinweis".
Prompt plausibilityPrompt(Plausibility finding, bool jobEmpty, const InterfaceLanguage &language);

// A birth date typed in one of the German forms d.M.yyyy, dd.MM.yyyy or d.M.yy (two-digit years
// by the program's pivot rule), whatever the system's locale; nothing when it is no such date.
std::optional<QDate> readBirthDate(const QString &text, const QDate &today);
// The age in completed years; nothing for a date that cannot be read or lies in the future.
std::optional<int> ageInYears(const QString &Geburtsdatum, const QDate &today);

// Whether leaving the first-name box offers the first name as user 1's name: user 1 still has
// the default name, there is no other user, and the names are not the sample's.
bool firstNameNamesFirstUser(const Bewerbungsdaten &r, const QString &Benutzer1Name, bool otherUsers);

// The message for an address of the one mail provider's German domain, written all in capitals
// or all in lower case; empty for every other address.
QString mailDomainHint(const QString &EmailAdresse);

// The marital status chosen by option 0 (`ledig`) to 4 (`verwitwet`): "j" in that field, the
// empty text in the other four.
void setMaritalStatus(Bewerbungsdaten &r, int option);

} // namespace PersonalDataPage

} // namespace kd
