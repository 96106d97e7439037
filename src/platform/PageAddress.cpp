/*
 * Builds web addresses from a page and typed text. The place functions fold town and street and
 * join them with "+"; mapUrl and routeUrl hand the result to withQuery, which leaves that "+"
 * alone and encodes the value's other special characters.
 */
#include "platform/PageAddress.h"

#include <QUrlQuery>

namespace kd::PageAddress {

// Encoded here, so that QUrlQuery takes the value as it stands.
QUrl withQuery(const QUrl &page, const QList<std::pair<QString, QString>> &items, const QByteArray &keep)
{
    if (page.isEmpty())
        return {};
    QUrl url = page;
    QUrlQuery query(url);
    // Only the values are encoded, the keys go in as given. The items follow any query the page
    // already has.
    for (const auto &[key, value] : items)
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value, keep)));
    url.setQuery(query);
    return url;
}

QUrl pageUnder(const QUrl &page, const QString &file)
{
    if (page.isEmpty())
        return {};
    QUrl url = page;
    QString path = url.path();
    // The paths "/app" and "/app/" both give "/app/a.htm".
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + file);
    return url;
}

QString fold(const QString &text)
{
    QString out;
    const QString lower = text.toLower();
    out.reserve(lower.size());
    // Lowering first lets one case cover both "Ä" and "ä". Characters without a case, such as
    // commas, pass unchanged.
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
    QString place = fold(Wohnort) + u'+' + fold(Strasse);
    // The postcode is not folded, and an empty one leaves no leading "+": "50667", "Köln", "Am
    // Ring 3" give "50667+koeln+am+ring+3".
    if (!Postleitzahl.isEmpty())
        place = Postleitzahl + u'+' + place;
    return place;
}

QUrl mapUrl(const QUrl &page, const QString &place)
{
    return withQuery(page, {{QStringLiteral("ort"), place}}, QByteArrayLiteral("+"));
}

QUrl routeUrl(const QUrl &page, const QString &companyPlace, const QString &homePlace)
{
    return withQuery(page, {{QStringLiteral("ortstelle"), companyPlace}, {QStringLiteral("orthome"), homePlace}},
                     QByteArrayLiteral("+"));
}

} // namespace kd::PageAddress
