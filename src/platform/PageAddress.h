#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

namespace kd {

// Addresses of web pages with values in their query: the map of the company and the route to it
// (the places as folded text), the job-offer feed and the maker's pages. Used by the letter
// wizard, the maps window and the main window.
namespace PageAddress {

// `page` with the items appended to its query, each value percent-encoded except the signs in
// `keep` ("+" for a folded blank). Empty when the page is empty.
QUrl withQuery(const QUrl &page, const QList<std::pair<QString, QString>> &items, const QByteArray &keep = {});
// `page` with `file` as the last step of its path ("https://site.example/" + "a.htm" ->
// "https://site.example/a.htm"); empty when the page is empty.
QUrl pageUnder(const QUrl &page, const QString &file);

// Lower case, blanks as "+", umlauts and "ß" written out ("Große Allee" -> "grosse+allee").
QString fold(const QString &text);
// The company's place: folded town, "+", folded street.
QString companyPlace(const QString &Firmenort, const QString &Firmenstrasse);
// The applicant's place: the postcode as typed and "+" when there is one, then folded town, "+",
// folded street.
QString homePlace(const QString &Postleitzahl, const QString &Wohnort, const QString &Strasse);

// The map page with "ort" and the route page with "ortstelle" and "orthome". Every value is
// percent-encoded (the "+" of a folded blank stays), so no character of an address can change
// the query. Empty when the page's address is empty.
QUrl mapUrl(const QUrl &page, const QString &place);
QUrl routeUrl(const QUrl &page, const QString &companyPlace, const QString &homePlace);

} // namespace PageAddress

} // namespace kd
