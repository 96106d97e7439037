#pragma once

#include "record/SequentialValue.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

namespace kd {

// Reads values in the sequential notation (see SequentialWriter) into typed variables, one value
// per call, without regard to records: commas and line ends both separate values.
//
// Splitting the text into values:
// - Blanks (spaces, tabs) before a value are skipped; so are line ends, except right after a
//   comma, where a line end ends an empty value ("a,<CR LF>b" is a, empty, b; a blank line
//   between two values is no value). After a comma there is always one more value, even at the
//   end of the text.
// - A value that begins with a double quote is a quoted text; it runs to the next double quote
//   that is not doubled, across commas and line ends ("" inside stands for one quote). Anything
//   between the closing quote and the next comma or line end is dropped. A quote that is never
//   closed runs to the end of the text.
// - Any other value runs to the next comma or line end; blanks around it are dropped.
// Line ends are CR LF, LF or CR.
//
// Each read reports through its result and status():
// - a value: the read consumed it (with the comma or line end after it);
// - Status::WrongType: the value cannot be taken into the requested type; the read consumed
//   it all the same, so the next read takes the value after it (a caller that skips bad values
//   just goes on, one that stops at them stops);
// - Status::EndOfFile: no value is left; nothing was consumed.
//
// What each type accepts (anything else is WrongType):
//   text      any value: a quoted text as it stands, an unquoted value as its characters
//             (e.g. 25 gives "25", #TRUE# gives "#TRUE#"), an empty value gives ""
//   integer   an unquoted whole decimal number with optional sign, in range for 16 bits
//   long      the same, in range for 32 bits; both also read #TRUE# as -1, #FALSE# as 0 and an
//             empty value as 0. A quoted text ("25") and a fraction (2.5) are not integers.
//   Boolean   #TRUE#, #FALSE#, a whole number (0 false, any other true), the words True/False
//             or Wahr/Falsch in any letter case (quoted or not), an empty value (false)
//   date      #yyyy-mm-dd# or #yyyy-mm-dd hh:mm:ss# (a real date and time), and an empty
//             value, which gives a null date
//   variant   any value except a #...# form other than #TRUE#, #FALSE# and a date
//             (e.g. #NULL#); a quoted value gives a text, a decimal number (sign, point and
//             exponent allowed) a number, other unquoted characters a text, an empty value Empty
//
// The time of a date is kept as written, as UTC, so that no time zone can shift it.
class SequentialReader
{
public:
    enum class Status { Ok, EndOfFile, WrongType };

    // Windows-1252 bytes.
    explicit SequentialReader(QByteArrayView bytes);
    static SequentialReader fromText(const QString &text);

    std::optional<QString> readText();
    std::optional<qint16> readInt();
    std::optional<qint32> readLong();
    std::optional<bool> readBool();
    std::optional<QDateTime> readDate();
    std::optional<SequentialValue> readValue();
    // Consumes one value of any kind; false at the end of the file.
    bool skip();

    // True when no value is left (only blanks and line ends remain, and no comma is open).
    bool atEnd() const;
    // The result of the last read.
    Status status() const { return m_status; }

private:
    SequentialReader() = default;

    struct Field
    {
        QString text;
        bool quoted = false;
    };

    std::optional<Field> nextField();
    void consumeSeparator();
    template <typename T>
    std::optional<T> finish(std::optional<T> value);

    QString m_text;
    qsizetype m_pos = 0;
    bool m_afterComma = false;
    Status m_status = Status::Ok;
};

} // namespace kd
