/*
 * Holds the fixed portal lists of three countries and picks one by the stored country word.
 * portals() and countryName() both pass their argument through country() first, so an unknown word
 * gives the German list and "Deutschland" together. The lists are built on first use and then stay
 * unchanged.
 */
#include "online/JobPortals.h"

namespace kd::JobPortals {

namespace {

// No length is passed, so both texts must end in a zero, as u"" literals do.
Portal portal(const char16_t *caption, const char16_t *address)
{
    return {QString::fromUtf16(caption), QUrl(QString::fromUtf16(address))};
}

// One start page per portal. "Job-Consult" and "Job-Consultant" are one portal; the job monitor
// has a Swiss and an Austrian section.
const QList<Portal> &germany()
{
    // The order is the option order: index 0 is option 1. The list holds 12 entries, fewer than
    // optionCount, so an option number has to be checked against the list's size before it is used
    // as an index.
    static const QList<Portal> list = {
        portal(u"Arbeitsagentur", u"https://www.arbeitsagentur.de/jobsuche/"),
        portal(u"Jobscout 24", u"https://www.jobscout24.de/"),
        portal(u"JobRobot", u"https://www.jobrobot.de/"),
        portal(u"Stellen-Online", u"https://www.stellen-online.de/"),
        portal(u"Stellenanzeige", u"https://www.stellenanzeigen.de/"),
        portal(u"Joboter", u"https://www.joboter.de/"),
        portal(u"Jobware", u"https://www.jobware.de/"),
        portal(u"Job-Consultant", u"https://www.job-consultant.de/"),
        portal(u"jobinstown", u"https://www.jobinstown.de/"),
        portal(u"Top-Jobs", u"https://www.topjobs.de/"),
        portal(u"Indeed", u"https://de.indeed.com/"),
        portal(u"Hotelcareer", u"https://www.hotelcareer.de/"),
    };
    return list;
}

const QList<Portal> &switzerland()
{
    static const QList<Portal> list = {
        portal(u"www.jobs.ch", u"https://www.jobs.ch/"),
        portal(u"Jobscout", u"https://www.jobscout24.ch/"),
        portal(u"Jobsuchmaschine", u"https://www.jobsuchmaschine.ch/"),
        portal(u"JobAgent", u"https://www.jobagent.ch/"),
        portal(u"JobMonitor", u"https://www.jobmonitor.com/ch/"),
        portal(u"Job-Consult", u"https://www.job-consultant.de/"),
        portal(u"EDV-Jobs", u"https://www.edv-jobs.ch/"),
    };
    return list;
}

const QList<Portal> &austria()
{
    static const QList<Portal> list = {
        portal(u"JobMonitor", u"https://www.jobmonitor.com/at/"),
        portal(u"Job-Consultant", u"https://www.job-consultant.de/"),
    };
    return list;
}

} // namespace

QString country(const QString &jobboerseLand)
{
    // The comparison is exact: "Schweiz" with a capital letter falls through to "deutsch".
    if (jobboerseLand == u"schweiz" || jobboerseLand == u"österreich")
        return jobboerseLand;
    return QStringLiteral("deutsch");
}

// The reference points to a static list, so callers may keep it while the program runs.
const QList<Portal> &portals(const QString &jobboerseLand)
{
    const QString land = country(jobboerseLand);
    if (land == u"schweiz")
        return switzerland();
    if (land == u"österreich")
        return austria();
    // country() returns one of three words, so only "deutsch" is left here. A further country
    // needs a branch in country(), here and in countryName().
    return germany();
}

QString countryName(const QString &jobboerseLand)
{
    const QString land = country(jobboerseLand);
    if (land == u"schweiz")
        return QStringLiteral("Schweiz");
    if (land == u"österreich")
        return QStringLiteral("Österreich");
    return QStringLiteral("Deutschland");
}

} // namespace kd::JobPortals
