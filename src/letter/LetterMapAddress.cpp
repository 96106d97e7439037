/*
 * Turns typed address parts into place texts and puts them into the query of a page's address. The
 * place functions fold and join the parts; the URL functions take such a finished place and only
 * encode it, so folding has to come first.
 */
#include "letter/LetterMapAddress.h"

#include <QUrlQuery>

namespace kd::LetterMapAddress {

namespace {

// Encoded here, so that QUrlQuery takes the value as it stands: "+" is the folded blank.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArrayLiteral("+")));
}

QUrl withQuery(const QUrl &page, const QList<std::pair<QString, QString>> &items)
{
    if (page.isEmpty())
        return {};
    QUrl url = page;
    // Starting from the page's own query keeps parameters its address already has; the new ones
    // follow them.
    QUrlQuery query(url);
    for (const auto &[key, value] : items)
        query.addQueryItem(key, encoded(value));
    url.setQuery(query);
    return url;
}

} // namespace

QString fold(const QString &text)
{
    QString out;
    // Lowering first lets the cases below catch "Ä", "Ö" and "Ü" too.
    const QString lower = text.toLower();
    out.reserve(lower.size());
    for (const QChar c : lower) {
        switch (c.unicode()) {
        case u' ':
            out += u'+';
            break;
        case u'ä':
            out += QStringLiteral("ae");
            break;
        case u'ö':
            out += QStringLiteral("oe");
            break;
        case u'ü':
            out += QStringLiteral("ue");
            break;
        case u'ß':
            out += QStringLiteral("ss");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString companyPlace(const QString &Firmenort, const QString &Firmenstrasse)
{
    return fold(Firmenort) + u'+' + fold(Firmenstrasse);
}

QString homePlace(const QString &Postleitzahl, const QString &Wohnort, const QString &Strasse)
{
    // The joining "+" stays even when a part is empty: "Ulm" without a street gives "ulm+".
    QString place = fold(Wohnort) + u'+' + fold(Strasse);
    if (!Postleitzahl.isEmpty())
        place = Postleitzahl + u'+' + place;
    return place;
}

QUrl mapUrl(const QUrl &page, const QString &place)
{
    return withQuery(page, {{QStringLiteral("ort"), place}});
}

QUrl routeUrl(const QUrl &page, const QString &companyPlace, const QString &homePlace)
{
    return withQuery(page, {{QStringLiteral("ortstelle"), companyPlace}, {QStringLiteral("orthome"), homePlace}});
}

} // namespace kd::LetterMapAddress
