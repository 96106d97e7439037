/*
 * Reads the update server's version text and works out whether it offers a newer version and
 * whether the quick update is enough. VersionsText::parse cuts out the tail and hands its last
 * eight characters to ProgramVersion::parse; UpdateOffer::evaluate compares the result with the
 * installed values. Text that does not fit comes back as nullopt, not as a default version.
 */
#include "updater/VersionText.h"

#include <QByteArray>

namespace kd {

namespace {

bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

std::optional<ProgramVersion> ProgramVersion::parse(const QString &text)
{
    // "YYYY/M.m": eight characters, beginning with "20".
    if (text.size() != 8 || !text.startsWith(u"20") || text.at(4) != u'/' || text.at(6) != u'.')
        return std::nullopt;
    const QStringView view(text);
    if (!allDigits(view.first(4)) || !allDigits(view.sliced(5, 1)) || !allDigits(view.sliced(7, 1)))
        return std::nullopt;
    return ProgramVersion{view.first(4).toInt(), view.sliced(5, 1).toInt(), view.sliced(7, 1).toInt()};
}

QString ProgramVersion::text() const
{
    return QStringLiteral("%1/%2.%3").arg(year, 4, 10, QLatin1Char('0')).arg(major).arg(minor);
}

std::optional<VersionsText> VersionsText::parse(const QByteArray &data)
{
    QByteArray trimmed = data;
    while (!trimmed.isEmpty() && (trimmed.endsWith('\n') || trimmed.endsWith('\r') || trimmed.endsWith(' ')))
        trimmed.chop(1);
    if (trimmed.size() < 13)
        return std::nullopt;
    // "2012 2012/4.3" gives the key "2012" and the version "2012/4.3"; the separator between them
    // may be any character.
    const QString tail = QString::fromLatin1(trimmed.right(13));
    const std::optional<ProgramVersion> newest = ProgramVersion::parse(tail.right(8));
    const QString key = tail.left(4);
    if (!newest || key.trimmed().size() != 4)
        return std::nullopt;
    // Trimming only finds blanks at the key's ends; this loop also refuses one inside it, as in
    // "20 2".
    for (QChar c : key) {
        if (!c.isLetterOrNumber())
            return std::nullopt;
    }
    return VersionsText{key, *newest};
}

QString UpdateOffer::displayText(const QString &versionText)
{
    return u"KARVOLINDEXAMORA " + versionText.left(4) + u" / Version " + versionText.mid(5, 3);
}

UpdateOffer UpdateOffer::evaluate(const VersionsText &server, const QString &installedVersion,
                                  const QString &installedJahrgang, int komplettFlag)
{
    UpdateOffer offer;
    offer.server = server;
    // An installed version that cannot be read is older than any: the update repairs it.
    const std::optional<ProgramVersion> installed = ProgramVersion::parse(installedVersion);
    offer.newer = !installed || server.newest > *installed;
    // Independent of `newer`. Every komplettFlag other than 0 rules the quick update out, not just
    // -1.
    offer.quick = komplettFlag == 0 && installedJahrgang == server.ServerJahrgang;
    return offer;
}

} // namespace kd
