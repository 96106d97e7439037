/*
 * Builds the feed address, turns the RSS answer into offers and works out the rows and pages for
 * them. No function keeps state between calls. The parser makes one forward pass: its helpers
 * share a single stream reader, and each consumes the element it stands on up to the end tag, so
 * the caller's loop goes on behind it. Both address functions leave the building of the query to
 * PageAddress::withQuery.
 */
#include "frame/jobfeed/JobFeed.h"

#include "platform/Desktop.h"
#include "platform/PageAddress.h"

#include <QUrlQuery>
#include <QXmlStreamReader>

#include <algorithm>

namespace kd::JobFeed {

QUrl address(const QUrl &page, const QString &suchtext, const QString &plz, const QString &umkreisKm,
             bool schuelerversion, bool praktikum)
{
    QList<std::pair<QString, QString>> items = {{QStringLiteral("v"), suchtext}};
    // Outside the pupils' version the kind is left out altogether and praktikum has no effect.
    if (schuelerversion)
        items.append({QStringLiteral("t"), praktikum ? QStringLiteral("praktika") : QStringLiteral("ausbildungen")});
    items.append({{QStringLiteral("plz"), plz},
                  {QStringLiteral("aps"), QStringLiteral("100")},
                  {QStringLiteral("s"), QStringLiteral("1")},
                  {QStringLiteral("sr"), QStringLiteral("desc")},
                  {QStringLiteral("r"), umkreisKm},
                  {QStringLiteral("campaign"), QStringLiteral("karvolindexamora")}});
    return PageAddress::withQuery(page, items);
}

namespace {

// The text of the element the reader stands on, CDATA included.
QString elementText(QXmlStreamReader &xml)
{
    // Child elements are taken in as text; by default the reader would raise an error on them and
    // the rest of the feed would be lost.
    return xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
}

Offer readItem(QXmlStreamReader &xml)
{
    Offer offer;
    while (xml.readNextStartElement()) {
        // This is a view into the reader's data, so it must not be used after the reader moves on;
        // each branch reads only after the last comparison.
        const QStringView name = xml.name();
        if (name == u"pubDate") {
            offer.datum = elementText(xml);
        } else if (name == u"title") {
            offer.titel = elementText(xml);
        } else if (name == u"author") {
            offer.firma = properCase(elementText(xml));
        } else if (name == u"description") {
            const QString description = elementText(xml);
            // "Baden-Baden - Koch gesucht" gives "Baden-Baden", as the hyphen counts only with a
            // space on both sides. Without such a separator the place stays empty.
            const qsizetype dash = description.indexOf(u" - ");
            offer.ort = dash < 0 ? QString() : description.left(dash).trimmed();
        } else if (name == u"guid") {
            offer.link = elementText(xml);
        } else {
            // Without the skip, the next readNextStartElement() could stop at this element's end
            // tag, return false and end the item early.
            xml.skipCurrentElement();
        }
    }
    return offer;
}

} // namespace

Content parse(const QByteArray &rss)
{
    Content content;
    // Searched in the whole text before parsing, so the notice is found even when the answer is
    // not XML.
    content.ueberlastet = QString::fromUtf8(rss).contains(u"Datenbank überlastet");
    QXmlStreamReader xml(rss);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"item") {
            // An item the fault broke into is no offer: it would show a row without title,
            // company or link. Nor is an item whose title is empty, as an entity the reader
            // cannot resolve leaves it.
            Offer offer = readItem(xml);
            if (!xml.hasError() && !offer.titel.isEmpty())
                content.offers.append(std::move(offer));
        } else if (xml.name() == u"description" && content.gesamt < 0) {
            // Descriptions inside an item were consumed by readItem(), so this one stands outside
            // the offers. Once a total is found, later ones are no longer read.
            const QString text = elementText(xml);
            static const QString marker = QStringLiteral("gesamtanzeigen=");
            if (text.startsWith(marker)) {
                bool ok = false;
                // Only the part before the first comma counts: "gesamtanzeigen=250,x" gives 250.
                // Text that is no number, or a negative one, leaves gesamt at -1.
                const int total = text.mid(marker.size()).section(u',', 0, 0).trimmed().toInt(&ok);
                if (ok && total >= 0)
                    content.gesamt = total;
            }
        }
    }
    content.wellFormed = !xml.hasError();
    return content;
}

QString properCase(const QString &text)
{
    // Everything is lowered first, then the first character after white space is raised. A hyphen
    // starts no word: "A-B GMBH" becomes "A-b Gmbh".
    QString out = text.toLower();
    bool wordStart = true;
    for (QChar &c : out) {
        if (c.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            c = c.toUpper();
            wordStart = false;
        }
    }
    return out;
}

QString foldUmlauts(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'ä': out += QStringLiteral("ae"); break;
        case u'ö': out += QStringLiteral("oe"); break;
        case u'ü': out += QStringLiteral("ue"); break;
        case u'ß': out += QStringLiteral("ss"); break;
        case u'Ä': out += QStringLiteral("Ae"); break;
        case u'Ö': out += QStringLiteral("Oe"); break;
        case u'Ü': out += QStringLiteral("Ue"); break;
        default: out += c;
        }
    }
    return out;
}

QUrl offerAddress(const QString &link)
{
    QUrl url = DesktopPolicy::webAddress(link);
    if (url.isEmpty())
        return {};
    // A null string removes the part entirely, where an empty one would leave a bare "?" or "#".
    // The path "/job/7?x=1#a" becomes "/job/7/" before the campaign is added.
    url.setQuery(QString());
    url.setFragment(QString());
    QString path = url.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path);
    return PageAddress::withQuery(url, {{QStringLiteral("campaign"), QStringLiteral("karvolindexamora")}});
}

int rowsPerPage(int panelHeightTwips, int rowsTopTwips, int footerTwips)
{
    const int room = panelHeightTwips - rowsTopTwips - footerTwips;
    // The division drops a row that fits only in part: 6000 high with rows from 600 and 400 for
    // the footer leaves 5000, and 5000 / 1180 gives 4. Negative room still gives 1.
    return std::clamp(room / rowHeightTwips, 1, maxRows);
}

int pageCount(int offers, int rows)
{
    // Keeps zero rows out of the division below and gives an empty list one page.
    if (rows < 1 || offers < 1)
        return 1;
    // Rounds up: 21 offers at 10 rows give 30 / 10 = 3 pages, 20 offers give 29 / 10 = 2.
    return (offers + rows - 1) / rows;
}

} // namespace kd::JobFeed
