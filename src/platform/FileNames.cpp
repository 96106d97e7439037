/*
 * Turns text into a file name stem, judges names typed by the user, and finds a free numbered
 * name. stem() repairs by replacing characters, whereas isUsableName() changes nothing and returns
 * the first reason for refusal.
 */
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
        // A cut through a surrogate pair would leave half a character, so that half goes too.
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
    // The length counts UTF-16 units, so a character outside the basic plane counts twice.
    if (name.size() > 200)
        return Unexpected<Refusal>{Refusal::TooLong};
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar c : name) {
        if (refused.contains(c) || isControl(c))
            return Unexpected<Refusal>{Refusal::RefusedCharacter};
    }
    return {};
}

QString numbered(const QString &name, const std::function<bool(const QString &)> &taken)
{
    // The extension is what follows the last dot of the name's last part.
    const qsizetype slash = name.lastIndexOf(u'/');
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot in a folder name or at the start of the last part begins no extension: "v1.0/Brief"
    // becomes "v1.0/Brief (2)", and ".rtf" becomes ".rtf (2)".
    const qsizetype cut = dot > slash + 1 ? dot : name.size();
    QString candidate = name;
    for (int n = 2; taken(candidate); ++n)
        candidate = name.left(cut) + u" (" + QString::number(n) + u')' + name.mid(cut);
    return candidate;
}

} // namespace kd::FileNames
