#pragma once

#include "record/SequentialValue.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

namespace kd {

// Writes records in the sequential notation of the configuration files: the values of a record
// separated by commas without blanks, each record ending in CR LF.
//
//   text      between double quotes; a double quote inside the text is doubled ("") so that it
//             cannot end the text early; line breaks stay as they are (the reader keeps them
//             inside the quotes)
//   integer   decimal, with a minus sign where needed
//   number    decimal with a point, shortest form that reads back to the same value
//   Boolean   #TRUE# or #FALSE#
//   date      #yyyy-mm-dd#, or #yyyy-mm-dd hh:mm:ss# when the time is not midnight
//   empty     nothing (a null date is written as empty, too)
//
// The bytes are Windows-1252; characters the code page lacks become '?'.
class SequentialWriter
{
public:
    void writeText(QStringView text);
    void writeInteger(qint64 value);
    void writeBool(bool value);
    void writeDate(const QDateTime &date);
    void writeEmpty();
    void writeValue(const SequentialValue &value);
    // Ends the current record with CR LF; the next value starts a new record.
    void endRecord();

    QString text() const { return m_text; }
    QByteArray bytes() const;

    // The notation of one value, without separators.
    static QString notation(const SequentialValue &value);
    static QString textNotation(QStringView text);
    static QString dateNotation(const QDateTime &date);
    static QString numberNotation(double number);

private:
    void separate();

    QString m_text;
    bool m_recordStarted = false;
};

} // namespace kd
