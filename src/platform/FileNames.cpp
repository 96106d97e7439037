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

bool isUsableName(const QString &name, QString *reason)
{
    auto fail = [reason](const QString &text) {
        if (reason)
            *reason = text;
        return false;
    };
    if (name.trimmed().isEmpty())
        return fail(QStringLiteral("Bitte einen Dateinamen eingeben."));
    if (name == u"." || name == u"..")
        return fail(QStringLiteral("Dieser Dateiname ist nicht möglich."));
    if (name.size() > 200)
        return fail(QStringLiteral("Der Dateiname ist zu lang."));
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar c : name) {
        if (refused.contains(c) || isControl(c))
            return fail(QStringLiteral("Der Dateiname darf diese Zeichen nicht enthalten: / \\ : * ? \" < > |"));
    }
    return true;
}

} // namespace kd::FileNames
