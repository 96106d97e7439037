#pragma once

#include <QString>
#include <QUrl>

namespace kd {

// The addresses of the map of the company and of the route to it: the places as folded text in
// the query of the installation's map and route pages.
namespace LetterMapAddress {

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

} // namespace LetterMapAddress

} // namespace kd
