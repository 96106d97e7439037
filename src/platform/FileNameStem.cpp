/*
 * Replaces unsuitable characters one for one, so "A. B" becomes "A__B", and then shortens the
 * result.
 */
#include "platform/FileNameStem.h"

namespace kd {

QString FileNameStem::make(const QString &text)
{
    constexpr qsizetype kLongestStem = 120;
    QString stem = text;
    for (QChar &c : stem) {
        static const QString replaced = QStringLiteral(". -\\/:*?\"<>|");
        if (replaced.contains(c) || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = u'_';
    }
    if (stem.size() > kLongestStem) {
        stem.truncate(kLongestStem);
        // The cut may split a surrogate pair; the lone first half is dropped, leaving 119 units.
        if (stem.back().isHighSurrogate())
            stem.chop(1);
    }
    return stem;
}

} // namespace kd
