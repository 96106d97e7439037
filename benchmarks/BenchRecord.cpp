/*
 * Fits one shared text length to the file limit: it measures a realistic record's file, divides
 * the room left by the copies each character gets, then writes the filled record and reads it back
 * as proof.
 */
#include "BenchRecord.h"

#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"
#include "record/FieldTable.h"

namespace kdbench {

qint64 fillLargest(kd::Bewerbungsdaten &r)
{
    fillRealistic(r, 20);
    qint64 written = 0; // characters the file holds per character of every text field
    for (const kd::FieldInfo &field : kd::fieldTable()) {
        if (field.kind == kd::FieldKind::Text && field.text)
            written += field.file == kd::FileRule::WrittenTwice ? 2 : field.file == kd::FileRule::Once ? 1 : 0;
    }
    const qint64 others = kd::DataFileWriter::toBytes(r, kd::DataFileLayout::Data).size();
    // The realistic texts still count in others though they are replaced below, which leaves slack
    // under the limit.
    const qint64 length = (kd::DataFileReader::MaxFileBytes - others) / written;
    // The phrase has 14 characters, so one extra repeat covers the remainder: length 30 gives 3
    // repeats, 42 characters, cut to 30.
    const QString text = u"Lagerlogistik "_s.repeated(length / 14 + 1).left(length);
    for (const kd::FieldInfo &field : kd::fieldTable()) {
        if (field.kind == kd::FieldKind::Text && field.text)
            r.*field.text = text;
    }
    const QByteArray bytes = kd::DataFileWriter::toBytes(r, kd::DataFileLayout::Data);
    if (bytes.size() > kd::DataFileReader::MaxFileBytes)
        qFatal("the largest record's file has %lld bytes", qint64(bytes.size()));
    kd::Bewerbungsdaten read;
    if (kd::DataFileReader::read(bytes, read) != kd::DataFileKind::Tagged || read.Vorname != text || read.Hobby4 != text)
        qFatal("the largest record's file cannot be read back");
    r = read;
    return bytes.size();
}


} // namespace kdbench
