#pragma once

#include <QString>

namespace kd {

// Amounts of the cost lists, kept in cents so that sums stay exact.
namespace CostAmount {

// The leading number of a text in cents: "12,50" and "12.50" alike; with both separators
// ("1.234,50") the last one is the decimal separator; more than two decimals are rounded to the
// cent. An empty or unreadable text is 0.
qint64 cents(const QString &text);
// Kilometres times a rate per kilometre, rounded to the cent: both given in hundredths.
qint64 travelCents(qint64 kmHundredths, qint64 rateCents);
// "23,44": two decimals after a decimal comma.
QString text(qint64 cents);
// A stored rate ("3.44", "0.3", "2") as a German reader expects it ("3,44", "0,30", "2,00"); a
// text that is not a plain number is shown as it is.
QString shownRate(const QString &stored);
// A rate typed in the German form as it is stored: with a decimal point.
QString storedRate(QString shown);

} // namespace CostAmount

} // namespace kd
