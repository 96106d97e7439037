#pragma once

#include <QString>
#include <QStringList>

namespace kd {

// The greetings that close a cover letter: the letter generator writes one of them, and the
// output window puts a signature inserted into the letter under it, where the generator puts
// the signature it is given.
namespace LetterGreetings {

inline QString gruessen() { return QStringLiteral("Mit freundlichen Grüßen"); }
inline QString gruss() { return QStringLiteral("Mit freundlichem Gruß"); }
inline QString sincerely() { return QStringLiteral("Sincerely, "); }

// Whether a paragraph's text is one of the greetings.
inline bool isGreeting(const QString &paragraph)
{
    const QString text = paragraph.trimmed();
    for (const QString &greeting : {gruessen(), gruss(), sincerely()}) {
        if (text == greeting.trimmed())
            return true;
    }
    return false;
}

} // namespace LetterGreetings

} // namespace kd
