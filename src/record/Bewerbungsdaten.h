#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kd {

// The application record: everything the program knows about the one application that is open.
// One member per data-file field, named like its tag (umlauts spelled out); texts may hold CR LF.
// The option fields (the third page's reasons) are texts that hold "", a Boolean word or the word
// read from a file; use optionChosen() to test them.
struct Bewerbungsdaten
{
#define KD_MEMBER_Text(member) QString member;
#define KD_MEMBER_Option(member) QString member;
#define KD_MEMBER_Int(member) qint16 member = 0;
#define KD_MEMBER_Bool(member) bool member = false;
#define KD_FIELD(kind, member, tag, basic, file) KD_MEMBER_##kind(member)
#include "record/BewerbungsdatenFields.inc"
#undef KD_FIELD
#undef KD_MEMBER_Text
#undef KD_MEMBER_Option
#undef KD_MEMBER_Int
#undef KD_MEMBER_Bool

    // The first line of the data file last read or written.
    QString Dateikennung;

    bool operator==(const Bewerbungsdaten &) const = default;
};

// The header line of every tagged data file.
inline constexpr QStringView kDateikennung = u"KARVOLINDEXAMORA";
// The last line of a data file: a file without it was cut off.
inline constexpr QStringView kEndTag = u"<*EndePlatzhalterMussSein*>";

// Boolean words: written as "True"/"False" whatever the locale; read from "True"/"False",
// "Wahr"/"Falsch" in any case, or an integer (0 false, anything else true).
QString booleanWord(bool value);
std::optional<bool> parseBooleanWord(QStringView word);

// An option field counts as chosen when it holds a word for true.
bool optionChosen(QStringView value);
QString optionValue(bool chosen);

// The letter has a contact person: "Gibt es einen Ansprechpartner?" was answered "ja" and the
// name is given. Otherwise the name and salutation the record still holds (of an earlier
// application) greet nobody: the letter, the table of applications and its lists leave them out.
bool contactPersonGiven(const Bewerbungsdaten &r);

} // namespace kd
