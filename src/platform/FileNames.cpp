#include "platform/FileNames.h"

namespace kd::FileNames {

namespace {

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
}

} // namespace

QString stem(const QString &text, qsizetype maxLength)
{
    static const QString replaced = QStringLiteral(". -\\/:*?\"<>|");
    QString result = text;
    for (QChar &c : result) {
        if (replaced.contains(c) || isControl(c))
            c = u'_';
    }
    if (result.size() > maxLength) {
        result.truncate(maxLength);
        if (result.back().isHighSurrogate())
            result.chop(1);
    }
    return result;
}

Expected<void, Refusal> isUsableName(const QString &name)
{
    if (name.trimmed().isEmpty())
        return Unexpected<Refusal>{Refusal::Empty};
    if (name == u"." || name == u"..")
        return Unexpected<Refusal>{Refusal::DotName};
    if (name.size() > 200)
        return Unexpected<Refusal>{Refusal::TooLong};
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar c : name) {
        if (refused.contains(c) || isControl(c))
            return Unexpected<Refusal>{Refusal::RefusedCharacter};
    }
    return {};
}

} // namespace kd::FileNames
