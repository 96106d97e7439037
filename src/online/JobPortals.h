#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace kd {

// The job portals of the portal window, one list per country: "deutsch", "schweiz",
// "österreich" (`JobbörseLand`).
namespace JobPortals {

struct Portal
{
    QString caption;
    QUrl address; // the portal's start page
};

inline constexpr int optionCount = 21; // `JobOption(1)` to `JobOption(21)`

// The country as kept in `JobbörseLand`: an unknown or empty value counts as "deutsch".
QString country(const QString &jobboerseLand);
// The portals of a country, option 1 first.
const QList<Portal> &portals(const QString &jobboerseLand);
// "Deutschland", "Schweiz", "Österreich".
QString countryName(const QString &jobboerseLand);

} // namespace JobPortals

} // namespace kd
