#include "cv/JobSlots.h"

#include "cv/CvEntryBoxes.h"

#include <array>

namespace kd::JobSlots {

namespace {

QString textTag(Text field, int n)
{
    const QString number = QString::number(n);
    switch (field) {
    case Text::Stelle:
        return u"Stelle" + number;
    case Text::Arbeitsort:
        return u"Arbeitsort" + number;
    case Text::Taetigkeit:
        return u"Taetigkeit" + number;
    case Text::Bvon:
        return u"Bvon" + number;
    case Text::Bbis:
        return u"Bbis" + number;
    case Text::Schwerpunkt1:
        return u"Schwerpunkt1Stelle" + number;
    case Text::Schwerpunkt2:
        return u"Schwerpunkt2Stelle" + number;
    case Text::Schwerpunkt3:
        return u"Schwerpunkt3Stelle" + number;
    case Text::ArbeitslosVon:
        return u"ArbeitslosVon" + number;
    case Text::ArbeitslosBis:
        return u"ArbeitslosBis" + number;
    }
    return QString();
}

QString flagTag(Flag field, int n)
{
    const QString number = QString::number(n);
    switch (field) {
    case Flag::FlagStelle:
        return u"FlagStelle" + number;
    case Flag::Arbeitslos:
        return u"Arbeitslos" + number + u"Flag";
    case Flag::ElternZeit:
        return u"ElternZeit" + number + u"Flag";
    }
    return QString();
}

QString Bewerbungsdaten::*textMember(Text field, int n)
{
    QString Bewerbungsdaten::*member = CvEntryBoxes::textField(textTag(field, n));
    Q_ASSERT(member);
    return member;
}

qint16 Bewerbungsdaten::*flagMember(Flag field, int n)
{
    // The flags are looked up once; the tag search would run on every cell.
    static const auto table = [] {
        std::array<std::array<qint16 Bewerbungsdaten::*, kCount>, 3> t{};
        for (Flag f : {Flag::FlagStelle, Flag::Arbeitslos, Flag::ElternZeit}) {
            for (int i = 1; i <= kCount; ++i)
                t[size_t(f)][size_t(i - 1)] = CvEntryBoxes::intField(flagTag(f, i));
        }
        return t;
    }();
    qint16 Bewerbungsdaten::*member = table[size_t(field)][size_t(n - 1)];
    Q_ASSERT(member);
    return member;
}

} // namespace

QString &text(Bewerbungsdaten &r, Text field, int n)
{
    return r.*textMember(field, n);
}

const QString &text(const Bewerbungsdaten &r, Text field, int n)
{
    return r.*textMember(field, n);
}

qint16 &flag(Bewerbungsdaten &r, Flag field, int n)
{
    return r.*flagMember(field, n);
}

qint16 flag(const Bewerbungsdaten &r, Flag field, int n)
{
    return r.*flagMember(field, n);
}

QString jobAnchor(int n)
{
    return QStringLiteral("L510%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString gapAnchor(int n)
{
    return QStringLiteral("LA510%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString keyPointCaption(const Bewerbungsdaten &r, int n)
{
    if (n < 1 || n > kCount)
        return QStringLiteral("Hier können Sie Schwerpunkte Ihrer Tätigkeit eingeben");
    const QString &employer = text(r, Text::Stelle, n);
    if (employer.isEmpty())
        return QStringLiteral("Hier können Sie Schwerpunkte Ihrer Tätigkeit eingeben");
    if (text(r, Text::Schwerpunkt1, n).isEmpty())
        return u"Ggf. Schwerpunkte bei '" + employer.left(25) + u"' eingeben";
    return u"Schwerpunkte '" + employer.left(30) + u"' bearbeiten";
}

QString blankAfterPunctuation(const QString &text)
{
    QString result = text;
    for (QChar mark : {u',', u'.', u';'}) {
        const qsizetype size = result.size();
        if (size < 2 || result.at(size - 2) != mark || result.at(size - 1) == u' ')
            continue;
        const QChar before = size >= 3 ? result.at(size - 3) : QChar();
        const QChar after = result.at(size - 1);
        // A decimal number ("1.5", "3,5") keeps its form.
        if (before.isDigit() && after.isDigit())
            continue;
        // A web or mail address ("www.firma.de"): a dot between lower-case letters, or one of
        // several dots in a word without blanks.
        if (mark == u'.') {
            const qsizetype wordStart = result.lastIndexOf(u' ', size - 2) + 1;
            const QStringView word = QStringView(result).mid(wordStart, size - 2 - wordStart);
            if ((before.isLower() && after.isLower()) || word.contains(u'.') || word.contains(u'@'))
                continue;
        }
        result = result.left(size - 1) + u' ' + after;
    }
    return result;
}

} // namespace kd::JobSlots
