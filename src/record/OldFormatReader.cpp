#include "record/OldFormatReader.h"

#include "record/FieldTable.h"
#include "record/SequentialReader.h"

#include <QList>
#include <QStringView>

namespace kd {

namespace {

const char16_t *const kLayout[] = {
#include "record/OldFormatLayout.inc"
};
constexpr int kFirstLine = 2;
constexpr int kLastLine = kFirstLine + int(std::size(kLayout)) - 1;
// Up to this line a value that cannot be read is skipped; from the next line on it ends reading.
constexpr int kLastSkippingLine = 41;
// Older versions left a one-character placeholder in the first key point of job 11.
constexpr int kPlaceholderLine = 94;

QString variantText(const SequentialValue &value)
{
    switch (value.type()) {
    case SequentialValue::Type::Boolean:
        return booleanWord(value.toBool());
    case SequentialValue::Type::Number:
        return QString::number(value.toNumber());
    default:
        return value.toText();
    }
}

// Reads one value of the layout into its target; false when it could not be read.
bool readToken(QStringView token, SequentialReader &in, Bewerbungsdaten &record, OldFormatReader::Result &result)
{
    if (token == u"-")
        return in.skip();
    if (token == u"@BenutzerReserve5") {
        const auto v = in.readValue();
        if (v)
            result.benutzerReserve5 = *v;
        return v.has_value();
    }
    QStringView tag = token;
    if (tag.endsWith(u'#'))
        tag.chop(1);
    else if (tag.endsWith(u"(B)"))
        tag.chop(3);
    const FieldInfo *field = fieldByTag(tag);
    if (!field)
        return in.skip();
    switch (field->kind) {
    case FieldKind::Text:
        if (const auto v = in.readText()) {
            record.*field->text = *v;
            return true;
        }
        return false;
    case FieldKind::Option:
        if (const auto v = in.readValue()) {
            record.*field->text = variantText(*v);
            return true;
        }
        return false;
    case FieldKind::Int:
        if (const auto v = in.readInt()) {
            record.*field->integer = *v;
            return true;
        }
        return false;
    case FieldKind::Bool:
        if (const auto v = in.readBool()) {
            record.*field->boolean = *v;
            return true;
        }
        return false;
    }
    return false;
}

} // namespace

OldFormatReader::Result OldFormatReader::read(QByteArrayView bytes, Bewerbungsdaten &record)
{
    Result result;
    SequentialReader in(bytes);
    record.Dateikennung = in.readText().value_or(QString());
    if (record.Dateikennung != u"VANTOR")
        return result;
    result.isDataFile = true;

    for (int line = kFirstLine; line <= kLastLine; ++line) {
        const QStringView layout(kLayout[line - kFirstLine]);
        for (const QStringView token : layout.split(u' ')) {
            if (!readToken(token, in, record, result) && line > kLastSkippingLine)
                return result;
        }
        if (line == kPlaceholderLine && record.Schwerpunkt1Stelle11.size() <= 1)
            record.Schwerpunkt1Stelle11.clear();
    }
    result.complete = true;
    return result;
}

} // namespace kd
