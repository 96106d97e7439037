#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace kd {

// Turns a German date entry ("01.09.2005", "1.9.05", "09.2005", "September 2005") into the two
// English forms: day first (British) and month first (American).
class DateForms
{
public:
    using Clock = std::function<QDate()>;

    // The clock gives today's date; two-digit years are read relative to its year.
    explicit DateForms(Clock today = &QDate::currentDate);

    // Sets each out that the date's form produces; an out that no rule produces keeps its value,
    // so a caller may pass the date field itself as an out to convert it in place.
    void DatumKonvertierungSub(const QString &date, QString &dayFirst, QString &monthFirst) const;

    // The English numeric form of a German date ("1. März 2027", "01.03.27", "März 2027",
    // "03/2027"): "01/03/2027", American "03/01/2027", a month "03/2027"; empty when the entry is
    // no date of these forms.
    QString englishDate(const QString &typed, bool american) const;

    // A two-digit year as the four-digit year that lies at most ten years ahead of today and
    // less than ninety years back ("05" → 2005, "85" → 1985, "37" → 1937 in 2026).
    static int fullYear(int twoDigitYear, int currentYear);

    QDate today() const { return m_today(); }

private:
    Clock m_today;
};

} // namespace kd
