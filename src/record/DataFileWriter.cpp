#include "record/DataFileWriter.h"

#include "record/AtomicFile.h"
#include "record/CharacterReferences.h"
#include "record/Cp1252Codec.h"
#include "record/FieldTable.h"

namespace kd {

namespace {

void appendLine(QString &out, QStringView tag, QStringView value)
{
    out += u"<*" + tag + u"*>" + value + u"\r\n";
}

} // namespace

QByteArray DataFileWriter::toBytes(const Bewerbungsdaten &record, DataFileLayout layout)
{
    QString out;
    out.reserve(32 * 1024);
    out += kDateikennung + u"\r\n";
    for (const FieldInfo &field : fieldTable()) {
        if (field.file == FileRule::NotWritten)
            continue;
        QString value;
        const BasicRule rule = layout == DataFileLayout::BasicData ? field.basic : BasicRule::Same;
        switch (rule) {
        case BasicRule::Omit:
            continue;
        case BasicRule::Blank:
            break;
        case BasicRule::Zero:
            value = QStringLiteral(" 0 ");
            break;
        case BasicRule::Same:
            value = fieldValueText(record, field);
            if (field.text)
                value = CharacterReferences::escape(value);
            break;
        }
        appendLine(out, field.tag, value);
        if (field.file == FileRule::WrittenTwice)
            appendLine(out, field.tag, value);
    }
    out += kEndTag + u"\r\n";
    return Cp1252Codec::encode(out);
}

FileWritten DataFileWriter::write(const QString &path, const Bewerbungsdaten &record, DataFileLayout layout)
{
    return AtomicFile::write(path, toBytes(record, layout));
}

} // namespace kd
