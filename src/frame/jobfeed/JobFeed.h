#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

namespace kd {

// The job-offer feed of the main window's panel: its address, the offers read from the RSS text
// and the pages the panel shows them on. No widgets; the panel and the download use it.
namespace JobFeed {

struct Offer
{
    QString datum; // pubDate
    QString titel;
    QString firma; // proper case
    QString ort;   // the description up to its first " - "
    QString link;  // guid, as sent
};

struct Content
{
    bool ueberlastet = false; // the service reported "Datenbank überlastet"
    int gesamt = -1;           // the total the feed announces; -1 when it announces none
    QList<Offer> offers;
    bool wellFormed = true;   // false when the XML broke off; the complete offers before the fault stay
};

// The feed address: `page` (the installation's `JobFeedAdresse`) with the search word, the kind
// for pupils ("ausbildungen", or "praktika" for a pupils' internship), the postcode and the
// radius in its query, every value percent-encoded. Empty when the page is empty.
QUrl address(const QUrl &page, const QString &suchtext, const QString &plz, const QString &umkreisKm,
             bool schuelerversion, bool praktikum);

// The offers of an RSS text. Entities and CDATA are resolved by the XML reader, once.
Content parse(const QByteArray &rss);

// "MÜLLER GMBH" -> "Müller Gmbh".
QString properCase(const QString &text);
// The search word as it is stored: umlauts and "ß" written out.
QString foldUmlauts(const QString &text);

// The page of an offer: its link when it is an http or https address, without its own query,
// with "campaign=karvolindexamora"; empty for any other link.
QUrl offerAddress(const QString &link);

// Rows of offers that fit a panel of `panelHeightTwips` whose rows start at `rowsTopTwips` and
// leave `footerTwips` free at the bottom: 1 to 10, never less than 1.
int rowsPerPage(int panelHeightTwips, int rowsTopTwips, int footerTwips);
// Pages for `offers` offers at `rows` a page; at least 1.
int pageCount(int offers, int rows);

inline constexpr int rowHeightTwips = 1180;
inline constexpr int maxRows = 10;

} // namespace JobFeed

} // namespace kd
