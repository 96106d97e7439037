#include "cv/ServicePage.h"

namespace kd::ServicePage {

void choose(Bewerbungsdaten &r, Option option)
{
    const auto count = [&r] {
        if (r.Wehrdienst.isEmpty())
            r.Statusleben = qint16(r.Statusleben + 1);
    };
    switch (option) {
    case Option::Wehrdienst:
        count();
        r.Wehrdienst = QStringLiteral("j");
        r.Ersatz = QStringLiteral("n");
        r.FlagWehrdienst = 1;
        break;
    case Option::Ersatzdienst:
        count();
        r.Ersatz = QStringLiteral("j");
        r.Wehrdienst = QStringLiteral("n");
        r.FlagWehrdienst = 1;
        break;
    case Option::KeinWehrErsatz:
        count();
        // The period stays: it is printed only with a service.
        r.Bundeswehr.clear();
        r.WehrOrganisation.clear();
        r.Ersatzdienst.clear();
        r.Wehrdienst.clear();
        r.Ersatz.clear();
        r.FlagWehrdienst = 0;
        break;
    case Option::Bundeswehr:
        r.Bundeswehr = QStringLiteral("j");
        r.WehrOrganisation.clear();
        break;
    case Option::WehrOrganisation:
        r.Bundeswehr = QStringLiteral("n");
        break;
    }
}

Display display(const Bewerbungsdaten &r)
{
    Display d;
    d.militaryFrame = r.Wehrdienst == u"j";
    d.civilFrame = !d.militaryFrame && r.Ersatz == u"j";
    d.organisationBox = d.militaryFrame && r.Bundeswehr == u"n";
    d.period = d.militaryFrame || d.civilFrame;
    return d;
}

void recomputeFlagFreizeit(Bewerbungsdaten &r)
{
    r.FlagFreizeit = r.Hobby1.isEmpty() && r.Hobby2.isEmpty() ? 0 : 1;
}

} // namespace kd::ServicePage
