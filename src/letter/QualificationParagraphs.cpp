#include "letter/QualificationParagraphs.h"

#include "letter/KnowledgeParagraph.h"
#include "letter/LetterFields.h"
#include "letter/LetterRun.h"
#include "letter/OpeningParagraph.h"
#include "letter/WorkExperienceParagraph.h"
#include "record/GermanNoun.h"
#include "record/ValueFrames.h"
#include "richtext/RtfSegment.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace kd {

namespace {

// A region left in German after an English verb: one that is a common noun takes "the" where
// German gives it its article ("the Altstadt", "the Saarland", "the DACH-Region", a typed "die
// Innenstadt" too); a name without one stands bare ("Bayern", "Norddeutschland").
QString englishRegion(const QString &typed)
{
    static const QRegularExpression article(QStringLiteral("^(der|die|das) (?=\\p{Lu})"));
    QString region = typed.simplified();
    if (region.contains(article))
        return region.replace(article, QStringLiteral("the "));
    const QString german = GermanNoun::withArticle(region);
    return german != region && german.contains(article) && !region.contains(u" und ") ? QString(u"the " + region) : region;
}

bool anyRated(const Bewerbungsdaten &r, const LetterFields::Text *fields, int count)
{
    for (int i = 0; i < count; ++i) {
        if (r.*fields[i] == u"j")
            return true;
    }
    return false;
}

// A studies slot (0 or 1) that counts for the education: rated "j" and filled.
bool studiesCounts(const Bewerbungsdaten &r, int slot)
{
    return r.*LetterFields::WerdegangStudium[slot] == u"j" && r.*LetterFields::Flagstudium[slot] == 1;
}

// A sector typed as a noun that names it, after "in" with its article: "im Gesundheitswesen",
// "im Einzelhandel", "in der Logistik"; empty where the endings do not tell its gender.
QString sectorNoun(const QString &B)
{
    if (B.contains(u' '))
        return {};
    const QString lower = B.toLower();
    const auto ends = [&lower](std::initializer_list<const char16_t *> endings) {
        return std::any_of(endings.begin(), endings.end(), [&lower](const char16_t *e) { return lower.endsWith(QStringView(e)); });
    };
    if (ends({u"wesen", u"handwerk", u"gewerbe", u"marketing", u"management", u"banking", u"consulting", u"engineering",
              u"recruiting", u"controlling", u"design", u"bau", u"handel", u"vertrieb", u"verkehr", u"transport",
              u"einkauf", u"tourismus", u"sektor", u"bereich", u"markt", u"dienst", u"service", u"journalismus", u"sport",
              u"export", u"import", u"vertrieb", u"versand", u"lager"}))
        return u"im " + B;
    if (ends({u"ie", u"ik", u"ung", u"ion", u"tät", u"schaft", u"branche", u"pflege", u"medizin", u"gastronomie",
              u"industrie", u"technologie", u"fertigung", u"mode", u"werbung"}))
        return u"in der " + B;
    return {};
}

// "IT", "KFZ": an abbreviation, spoken letter by letter.
bool sectorAbbreviation(const QString &B)
{
    return B.size() >= 2 && B == B.toUpper() && !B.contains(u' ');
}

// The knowledge of a sector, with the article of the sector's name: "Branchenkenntnisse im
// Bankwesen", "Branchenkenntnisse in der Logistik"; a name whose gender the endings do not tell
// is named as the sector's: "Kenntnisse der Branche Automotive".
QString sectorKnowledge(const QString &B)
{
    // A sector typed with its adjective ("öffentlicher Dienst") or a noun whose gender is told:
    // "Branchenkenntnisse im öffentlichen Dienst".
    if (const QString in = ValueFrames::knowledgeIn(B); B.at(0).isLower() && in != u"in " + B.simplified())
        return u"Branchenkenntnisse " + in;
    if (sectorAbbreviation(B))
        return u"Branchenkenntnisse in der " + B;
    if (const QString in = sectorNoun(B); !in.isEmpty())
        return u"Branchenkenntnisse " + in;
    return u"Kenntnisse der Branche " + B;
}

// Work in a sector, as its kind of name needs it: a noun that names the sector with its article
// ("im Gesundheitswesen", "in der Logistik"), an abbreviation or another single word joined to
// "Branche" ("in der IT-Branche", "in der Automotive-Branche"), a sector typed with its adjective
// by its own phrase ("im öffentlichen Dienst", not "in der Branche öffentlicher Dienst").
QString inSector(const QString &B)
{
    if (const QString in = ValueFrames::knowledgeIn(B); !B.isEmpty() && B.at(0).isLower() && in != u"in " + B.simplified())
        return in;
    if (const QString in = sectorNoun(B); !in.isEmpty())
        return in;
    if (!B.isEmpty() && !B.contains(u' ') && !B.contains(u'-'))
        return u"in der " + B + u"-Branche";
    return u"in der Branche " + B;
}

} // namespace

QualificationParagraphs::Flags QualificationParagraphs::flags(const Bewerbungsdaten &r,
                                                             const std::array<QString, 10> &ratings)
{
    Flags f;
    f.internship = anyRated(r, LetterFields::WerdegangBerufspraktikum, 4);
    f.studies = anyRated(r, LetterFields::WerdegangStudium, 2);
    f.apprenticeship = anyRated(r, LetterFields::WerdegangAusbildung, 4);
    f.career = std::any_of(ratings.cbegin(), ratings.cend(), [](const QString &v) { return v == u"j" || v == u"m"; });
    return f;
}

QString QualificationParagraphs::qualification(const Bewerbungsdaten &r, const LetterGeneratorState &s, const Flags &f)
{
    const QString lead = r.StellenAngebot == u"n" ? QStringLiteral(" Auf Grund ") : QStringLiteral("Auf Grund ");
    // "Schulbildung" only where school is the highest education: an applicant with a vocational
    // training or a degree speaks of that. A pupil has his schooling, not yet a qualification.
    const bool trained = std::any_of(std::begin(LetterFields::AusbildungBezeichnung), std::end(LetterFields::AusbildungBezeichnung),
                                     [&r](LetterFields::Text field) { return !(r.*field).trimmed().isEmpty(); });
    const bool graduated = r.Flagstudium1 == 1 || r.Flagstudium2 == 1;
    const bool pupil = s.SchuelerversionFlag == 1;
    const QString schooling = pupil || (!trained && !graduated) ? QStringLiteral("meiner Schulbildung ")
                              : graduated && !trained            ? QStringLiteral("meines Studiums ")
                                                                 : QStringLiteral("meiner Ausbildung ");
    QString begin = pupil ? lead + schooling : QStringLiteral("Auf Grund meiner Qualifikation ");
    if (f.internship)
        begin = lead + schooling;
    if (f.studies)
        begin = lead + u"meines Studiums ";
    if (f.apprenticeship)
        begin = lead + u"meiner Ausbildung ";
    if (f.career)
        begin = lead + u"meines beruflichen Werdeganges ";
    if (f.apprenticeship && f.career)
        begin = lead + u"meiner Ausbildung und meines beruflichen Werdeganges ";
    if ((f.internship || f.studies) && f.career)
        begin = lead + (f.studies ? QStringLiteral("meines Studiums ") : schooling) + u"und meines beruflichen Werdeganges ";

    const QString &e = r.Eignung;
    const bool good = e == u"j" || e == u"J";
    const bool medium = e == u"m" || e == u"M" || e.isEmpty();
    if (!good && !medium)
        return {};
    const bool self = s.TextvarianteSelbstsicher == 1;
    // Only an applicant who rated himself medium said that qualification is missing; pupils and
    // unsolicited letters are never asked.
    const bool lacking = e == u"m" || e == u"M";
    // "diese" points back to the job the opening named; where it named none, the work is meant.
    const QString work = r.BerufsArt == 3 ? QStringLiteral("verantwortungsvolle Tätigkeit") : QStringLiteral("Tätigkeit");
    const QString duty = OpeningParagraph::namesJob(r) ? QString(u"diese " + work) : QString(u"eine " + work + u" in Ihrem Haus");
    QString ending;
    if (good && !self)
        ending = u"bin ich davon überzeugt, für " + duty + u" geeignet zu sein.";
    else if (medium && !self)
        ending = u"hoffe ich, für " + duty + u" geeignet zu sein.";
    else if (good)
        ending = u"bin ich davon überzeugt, für " + duty + u" geeignet zu sein. "
                 + (r.BerufsArt == 3 ? QStringLiteral("Neue Themen") : QStringLiteral("Neue Arbeitsfelder und Themen"))
                 + u" sehe ich als reizvolle Herausforderung an.";
    else if (lacking)
        ending = u"meine ich, für " + duty + u" geeignet zu sein, da ich mir fehlende Kenntnisse sicher in Kürze aneignen werde.";
    else
        ending = u"meine ich, für " + duty + u" geeignet zu sein.";
    return begin + ending;
}

bool QualificationParagraphs::callsNewFieldsAChallenge(const Bewerbungsdaten &r, const LetterGeneratorState &s)
{
    return (r.Eignung == u"j" || r.Eignung == u"J") && s.TextvarianteSelbstsicher == 1;
}

QString QualificationParagraphs::englishQualification(const Bewerbungsdaten &r, const LetterGeneratorState &s,
                                                      const Flags &f)
{
    const QString &e = r.Eignung;
    const bool good = e == u"j" || e == u"J";
    const bool medium = e == u"m" || e == u"M" || e.isEmpty();
    if (!good && !medium)
        return {};
    // A pupil has his schooling, not yet qualifications; a degree and a training are one's
    // education.
    QString basis = s.SchuelerversionFlag == 1 ? QStringLiteral("my school education") : QStringLiteral("my qualifications");
    if (f.internship)
        basis = QStringLiteral("my schooling");
    if (f.studies)
        basis = QStringLiteral("my studies");
    if (f.apprenticeship)
        basis = f.studies ? QStringLiteral("my education") : QStringLiteral("my vocational training");
    if (f.career)
        basis = QStringLiteral("my professional career");
    if (f.apprenticeship && f.career)
        basis = f.studies ? QStringLiteral("my education and my professional career")
                          : QStringLiteral("my vocational training and my professional career");
    if ((f.internship || f.studies) && f.career)
        basis = QStringLiteral("my education and my professional career");
    // An unsolicited letter has asked whether a position is free: it is "such a position".
    // A pupil applies for an apprenticeship or an internship, not a position.
    const bool unsolicited = r.StellenAngebot == u"n";
    const QString place = s.SchuelerversionFlag != 1 ? QStringLiteral("position")
                          : s.PraktikumFlag == 1     ? QStringLiteral("internship")
                                                     : QStringLiteral("apprenticeship");
    const QString duty = (unsolicited ? QString(u"such " + LetterRun::englishArticle(place) + u" ") : QStringLiteral("this "))
                         + place + (s.SchuelerversionFlag != 1 && r.BerufsArt == 3 ? QStringLiteral(" of responsibility") : QString());
    const bool self = s.TextvarianteSelbstsicher == 1;
    QString text = u"Based on " + basis + u", ";
    if (good && !self)
        return text + u"I am convinced that I am well suited for " + duty + u".";
    if (medium && !self)
        return text + u"I hope that I am well suited for " + duty + u".";
    if (good)
        return text + u"I am convinced that I am well suited for " + duty + u". I consider new "
               + (r.BerufsArt == 3 ? QStringLiteral("topics") : QStringLiteral("fields of work and topics"))
               + u" an attractive challenge.";
    if (e.isEmpty())
        return text + u"I believe I am suited for " + duty + u".";
    return text + u"I believe I am suited for " + duty + u", as I will soon acquire any qualification I still lack.";
}

QString QualificationParagraphs::requirementInEnglish(const Bewerbungsdaten &r,
                                                      const std::function<QString(const QString &)> &translate)
{
    const int variant = r.VarianteStellenangebotArbeitgeberForderung;
    if (variant < 0 || variant > 3)
        return {};
    const QString B = r.Branche.trimmed().isEmpty() ? QString() : translate(r.Branche.trimmed());
    QStringList fields;
    for (const QString *field : {&r.FirmaFachwissen1, &r.FirmaFachwissen2, &r.FirmaFachwissen3}) {
        if (!field->trimmed().isEmpty())
            fields << translate(field->trimmed());
    }
    if (B.isEmpty() && fields.isEmpty())
        return {};
    const QString list = LetterRun::listed(fields, u" and ");
    const QString sector = u"the " + B + u" sector";
    switch (variant) {
    case 0:
        if (fields.isEmpty())
            return u"It is an advantage that I have already worked in " + sector + u".";
        if (B.isEmpty())
            return u"In addition, I have experience in " + list + u".";
        return u"In addition, I have already worked in " + sector + u" and have experience in " + list + u".";
    case 1:
        if (fields.isEmpty())
            return u"As you require, I have already worked in " + sector + u".";
        if (B.isEmpty())
            return u"As you require, I have experience in " + list + u".";
        return u"As you require, I have already worked in " + sector + u" and have expert knowledge of " + list + u".";
    case 2:
        if (fields.isEmpty())
            return u"My knowledge of " + sector + u" will certainly be an advantage.";
        if (B.isEmpty())
            return u"My experience and knowledge in " + list + u" will certainly be an advantage.";
        return u"My knowledge of " + sector + u" will certainly be an advantage, and I bring experience in " + list + u".";
    default:
        if (fields.isEmpty())
            return u"I consider my knowledge of " + sector + u" very important for the new position.";
        if (B.isEmpty())
            return u"I consider my experience and knowledge in " + list + u" very important for the new position.";
        return u"I consider my knowledge of " + sector + u" very important for the new position. I also bring experience in "
               + list + u".";
    }
}

QString QualificationParagraphs::requirement(const Bewerbungsdaten &r)
{
    const QString B = r.Branche.trimmed();
    const QString F1 = r.FirmaFachwissen1.trimmed();
    const QString F2 = r.FirmaFachwissen2.trimmed();
    const QString F3 = r.FirmaFachwissen3.trimmed();
    const int variant = r.VarianteStellenangebotArbeitgeberForderung;
    if (variant < 0 || variant > 3)
        return {};

    // Each row's case, in the order the rules run; a later match replaces the sentence. F2 and
    // F3 are tested alone, so a field given without the ones before it still selects its row.
    const bool b = !B.isEmpty();
    const bool cases[7] = {b && F1.isEmpty(), !b && !F1.isEmpty(), !b && !F2.isEmpty(), !b && !F3.isEmpty(),
                           b && !F1.isEmpty(), b && !F2.isEmpty(), b && !F3.isEmpty()};
    int row = -1;
    for (int i = 0; i < 7; ++i) {
        if (cases[i])
            row = i;
    }
    if (row < 0)
        return {};
    // The fields the row names; one left empty is left out of the list.
    QStringList fields = QStringList{F1, F2, F3}.mid(0, row == 0 ? 0 : (row - 1) % 3 + 1);
    fields.removeIf([](const QString &field) { return field.isEmpty(); });
    const QString list = LetterRun::listed(fields);
    // One field or several: a field may name several itself ("Kommissionierung und Staplerfahren").
    const bool several = fields.size() > 1 || std::any_of(fields.cbegin(), fields.cend(), [](const QString &field) {
                             return field.contains(u", ") || field.contains(u" und ") || field.contains(u" sowie ");
                         });
    // One field stands in the genitive with its article ("auf dem Gebiet der Lagerlogistik"); a
    // name whose grammar cannot be told stays as typed.
    const QString genitive = several ? QString() : ValueFrames::studyGenitive(list);
    const QString gebiet = several ? QStringLiteral("auf den Gebieten ") : QStringLiteral("auf dem Gebiet ");
    const QString onField = gebiet + (genitive.isEmpty() ? list : genitive);
    const bool withB = row >= 4;
    // A keyword that is a proof or a quality ("Exporterfahrung", "Staplerschein") is no field
    // after "auf dem Gebiet": the keywords then follow a colon.
    if (!std::all_of(fields.cbegin(), fields.cend(), ValueFrames::namesAField)) {
        // A licence one holds is counted: "was Sie fordern: einen Staplerschein".
        QStringList items;
        for (const QString &field : std::as_const(fields)) {
            const QString licence = ValueFrames::certificate(field, false);
            items << (licence.isEmpty() ? field : licence);
        }
        const QString listed = ValueFrames::withFullStop(LetterRun::listed(items));
        const QString branche = inSector(B) + u" gearbeitet";
        switch (variant) {
        case 0:
            // After the inverted first clause the second keeps its subject.
            return (withB ? QString(u"Darüber hinaus habe ich bereits " + branche + u", und ich bringe mit, was Sie fordern: ")
                          : QStringLiteral("Darüber hinaus bringe ich mit, was Sie fordern: "))
                   + listed;
        case 1:
            return (withB ? QString(u"Entsprechend Ihrer Forderung habe ich bereits " + branche + u", und ich bringe mit: ")
                          : QStringLiteral("Entsprechend Ihrer Forderung bringe ich mit: "))
                   + listed;
        case 2:
            return (withB ? QString(u"Meine " + sectorKnowledge(B) + u" sind sicher von Vorteil, und ich bringe mit: ")
                          : QStringLiteral("Sicher von Vorteil ist, was ich mitbringe: "))
                   + listed;
        default:
            return (withB ? QString(u"Meine " + sectorKnowledge(B)
                                    + u" sehe ich für die neue Stelle als sehr wichtig an. Weiterhin bringe ich mit: ")
                          : QStringLiteral("Für die neue Stelle sehe ich als sehr wichtig an, was ich mitbringe: "))
                   + listed;
        }
    }

    // The library's "bringe ich Erfahrungen ein auf dem Gebiet ..." puts the verb's particle
    // before its object; it closes the sentence here. After an inverted first clause the second
    // keeps its subject ("..., und ich verfüge") or shares the first one's verb ("gearbeitet und
    // Erfahrungen ... gesammelt").
    switch (variant) {
    case 0:
        // The library's "... in der Branche B gearbeitet." lacks its verb.
        if (row == 0)
            return u"Von Vorteil ist, dass ich bereits " + inSector(B) + u" gearbeitet habe.";
        if (!withB)
            return u"Darüber hinaus habe ich Erfahrungen " + onField + u".";
        return u"Darüber hinaus habe ich bereits " + inSector(B) + u" gearbeitet und Erfahrungen " + onField
               + u" gesammelt.";
    case 1:
        if (row == 0)
            return u"Entsprechend Ihrer Forderung habe ich bereits " + inSector(B) + u" gearbeitet.";
        if (!withB)
            return u"Entsprechend Ihrer Forderung habe ich Erfahrungen " + onField + u".";
        return u"Entsprechend Ihrer Forderung habe ich bereits " + inSector(B)
               + u" gearbeitet, und ich verfüge über Fachwissen " + onField + u".";
    case 2:
        if (row == 0)
            return u"Meine " + sectorKnowledge(B) + u" sind sicher von Vorteil.";
        if (!withB)
            return u"Meine Erfahrungen und Kenntnisse " + onField + u" sind sicher von Vorteil.";
        return u"Meine " + sectorKnowledge(B) + u" sind sicher von Vorteil, und ich bringe Erfahrungen " + onField
               + u" ein.";
    default:
        if (row == 0)
            return u"Meine " + sectorKnowledge(B) + u" sehe ich für die neue Stelle als sehr wichtig an.";
        if (!withB)
            return u"Meine Erfahrungen und Kenntnisse " + onField + u" sehe ich für die neue Stelle als sehr wichtig an.";
        return u"Meine " + sectorKnowledge(B) + u" sehe ich für die neue Stelle als sehr wichtig an. Weiterhin bringe ich "
                                                        u"Erfahrungen "
               + onField + u" ein.";
    }
}

QString QualificationParagraphs::englishRequirement(const Flags &f, bool offer, bool challengeSaid)
{
    // The library's spelling is mended ("carreer", "chalenge", "my education make").
    const QString opening = offer ? QStringLiteral("The opportunity presented in this advertisement is very interesting")
                                  : QStringLiteral("A position in your company would be very interesting for me");
    const QString what = f.career ? QStringLiteral("my education, professional career and experience make")
                                  : QStringLiteral("my education makes");
    // The self-confident qualification sentence has called new fields a challenge already.
    const QString challenge = challengeSaid ? QStringLiteral(". ")
                                            : QStringLiteral(", not least because I see new fields of work and new tasks as a "
                                                             "welcome challenge. ");
    // "sure" and "the role": the qualification sentence before says "I am convinced" and "this
    // position".
    return opening + u", and I am sure that " + what + u" me a competitive candidate for the role" + challenge;
}

QString QualificationParagraphs::education(const Bewerbungsdaten &r, const std::array<QString, 10> &ratings)
{
    // A rated slot whose title is empty names nothing and is left out, as are its university or
    // town when empty.
    QStringList apprenticeships;
    for (int i = 0; i < 4; ++i) {
        const QString title = (r.*LetterFields::AusbildungBezeichnung[i]).trimmed();
        if (r.*LetterFields::WerdegangAusbildung[i] == u"j" && !title.isEmpty() && !apprenticeships.contains(title))
            apprenticeships << title;
    }
    // "meine Ausbildungen als Koch und Kellner", not the same words once for each.
    const bool apprenticeship = !apprenticeships.isEmpty();
    QString parts;
    // A trade is trained for: "meine Ausbildungen zum Industriekaufmann und zum Bürokaufmann";
    // a title whose grammar cannot be told stays after "als".
    QStringList trades;
    for (const QString &title : std::as_const(apprenticeships)) {
        if (const QString to = ValueFrames::courseQualification(title); !to.isEmpty())
            trades << to;
    }
    const QString ausbildung = apprenticeships.size() == 1 ? QStringLiteral("meine Ausbildung ") : QStringLiteral("meine Ausbildungen ");
    if (apprenticeship)
        parts = ausbildung
                + (trades.size() == apprenticeships.size() ? LetterRun::listed(trades) : QString(u"als " + LetterRun::listed(apprenticeships)))
                + u" ";
    const auto where = [&r](int slot) -> QString {
        const QString uni = (r.*LetterFields::Uni[slot]).trimmed();
        const QString town = (r.*LetterFields::StOrt[slot]).trimmed();
        if (uni.isEmpty())
            return town.isEmpty() ? QString() : QString(u"in " + town + u" ");
        return u"an der " + uni + u" " + (town.isEmpty() || uni.contains(town) ? QString() : QString(town + u" "));
    };
    const auto subject = [&r](int slot) { return (r.*LetterFields::Studium[slot]).trimmed(); };
    // "das Studium des Maschinenbaus", "der Sozialen Arbeit"; a subject of unknown grammar "im
    // Fach Jura".
    const auto studyOf = [](const QString &typed) {
        const QString genitive = ValueFrames::studyGenitive(typed);
        return genitive.isEmpty() ? QString(u"das Studium im Fach " + typed) : QString(u"das Studium " + genitive);
    };
    const bool first = studiesCounts(r, 0) && !subject(0).isEmpty();
    if (first)
        parts += (apprenticeship ? QStringLiteral("sowie ") : QString()) + studyOf(subject(0)) + u" " + where(0);
    if (studiesCounts(r, 1) && !subject(1).isEmpty()) {
        if (first)
            parts += u"und " + studyOf(subject(1)) + u" ";
        else
            parts += (apprenticeship ? QStringLiteral("sowie ") : QString()) + studyOf(subject(1)) + u" " + where(1);
    }
    if (parts.isEmpty())
        return {};

    const bool jobRated = std::any_of(ratings.cbegin(), ratings.cend(), [](const QString &v) { return v == u"j"; });
    const QString position = r.StellenAngebot == u"n" ? QStringLiteral("eine Stelle bei Ihnen") : QStringLiteral("diese Stelle");
    QString sentence = u"Als grundsätzliche Voraussetzung für " + position + u" bringe ich " + parts + u"mit. ";
    if (r.BerufsArt == 2)
        sentence = u"Als Vorbildung für " + position + u" kann ich " + parts + u"vorweisen. ";
    // Practice still to come only for one whose CV holds no job yet.
    const auto typed = [&r](LetterFields::Text field) { return !(r.*field).trimmed().isEmpty(); };
    const bool worked = std::any_of(std::begin(LetterFields::Stelle), std::end(LetterFields::Stelle), typed)
                        || std::any_of(std::begin(LetterFields::Taetigkeit), std::end(LetterFields::Taetigkeit), typed);
    if (r.BerufsArt == 3)
        sentence = u"Als Vorbildung für " + position + u" kann ich " + parts
                   + (worked ? QStringLiteral("vorweisen. Dieses Wissen habe ich in der Praxis vertieft. ")
                             : QStringLiteral("vorweisen. Gerne werde ich dieses Wissen durch die Praxis ergänzen. "));
    // The library writes two blanks before "vorweisen" here; one is enough. A manager who has
    // led brings practice already, whether or not a job is rated.
    if (r.BerufsArt == 3 && (jobRated || r.LeitendTaetigFlag == 1))
        sentence = u"Als Vorbildung für " + position + u" kann ich " + parts + u"vorweisen. ";
    if (r.BerufsArt == 3 && jobRated && (r.Flagstudium1 == 1 || r.Flagstudium2 == 1))
        sentence = u"Als Vorbildung für " + position + u" kann ich " + parts + u"als Wissensgrundlage vorweisen. ";
    return sentence;
}

QString QualificationParagraphs::pupilInternships(const Bewerbungsdaten &r)
{
    const QString par = QStringLiteral("\\par ");
    // A slot counts with its company; an occupation left empty is not named.
    QList<std::pair<QString, QString>> internships;
    for (int i = 0; i < 4; ++i) {
        const QString company = (r.*LetterFields::Ausbildungsstelle[i]).trimmed();
        const QString occupation = (r.*LetterFields::AusbildungBezeichnung[i]).trimmed();
        if (!company.isEmpty() && (i < 2 || !occupation.isEmpty()))
            internships.append({company, occupation});
    }
    if (r.Ausbildungsstelle1.trimmed().isEmpty())
        return {};
    if (internships.size() == 1) {
        const auto &[company, occupation] = internships.first();
        return rtfEscaped(QString(u"Einen kleinen Eindruck von der Berufspraxis konnte ich mir bereits in meinem Praktikum "
                                  + ValueFrames::atEmployer(company, !occupation.isEmpty())
                                  + (occupation.isEmpty() ? QString() : QString(u" als " + occupation))
                                  + u" verschaffen. Diese Tätigkeit hat mir sehr gut gefallen und hat mir geholfen, mich für "
                                    u"diesen Berufszweig zu entscheiden."));
    }
    // The list's lines stand apart; each sentence stays whole, the editor wraps it.
    QString text = rtfEscaped(QStringLiteral("Einen Eindruck von der Berufspraxis konnte ich mir bereits bei folgenden Praktika "
                                             "verschaffen:"))
                   + par;
    for (const auto &[company, occupation] : std::as_const(internships))
        text += rtfEscaped(occupation.isEmpty() ? QString(u"- Praktikum " + ValueFrames::atEmployer(company))
                                                : QString(u"- " + occupation + u" " + ValueFrames::atEmployer(company)))
                + par;
    return text
           + rtfEscaped(QStringLiteral("Diese Tätigkeiten haben mir sehr gut gefallen und haben mir geholfen, mich für diesen "
                                       "Berufszweig zu entscheiden."));
}

QString QualificationParagraphs::internships(const Bewerbungsdaten &r)
{
    QStringList names;
    for (int i = 0; i < 4; ++i) {
        if (r.*LetterFields::WerdegangBerufspraktikum[i] == u"j" && !(r.*LetterFields::BerufsPraktikumBezeichnung[i]).trimmed().isEmpty())
            names << (r.*LetterFields::BerufsPraktikumBezeichnung[i]).trimmed();
    }
    if (names.isEmpty())
        return {};
    // An internship named by its intern ("Praktikant im Einkauf") is named by what follows:
    // "mein Praktikum im Einkauf", not "Praktikum als Praktikant".
    static const QRegularExpression intern(QStringLiteral("^(Praktikant(in|/in|\\*in|:in)?|Intern|Praktikum)\\b\\s*"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList items;
    for (const QString &name : std::as_const(names)) {
        // Only where a place or a field with its preposition follows ("im Einkauf").
        const QString rest = QString(name).remove(intern).trimmed();
        const bool placeFollows = rest.isEmpty() || rest.at(0).isLower();
        items << (rest == name || !placeFollows ? QString(u"als " + name) : rest);
    }
    items.removeIf([](const QString &item) { return item.isEmpty(); });
    QString list;
    for (qsizetype i = 0; i < items.size(); ++i)
        list += (i == 0 ? QString() : i == items.size() - 1 ? QStringLiteral(" und ") : QStringLiteral(", ")) + items.at(i);
    const QString what = list.isEmpty() ? QString() : QString(u" " + list);
    // "für meinen berufliche Praxis" of the library is mended.
    if (names.size() == 1)
        return u"Nicht nur interessant, sondern vor allem hilfreich war mein Praktikum" + what + u". ";
    return u"Nicht nur interessant, sondern vor allem für meine berufliche Praxis hilfreich waren meine Praktika" + what
           + u". ";
}

QString QualificationParagraphs::keyStrengths(const Bewerbungsdaten &r, const LetterMemory &kept,
                                             const std::function<QString(const QString &)> &translate)
{
    const auto english = [&translate](const QString &german) {
        const QString typed = german.trimmed();
        return translate && !typed.isEmpty() ? translate(typed) : typed;
    };
    // Every apprenticeship rated important: the letter names all the CV holds, as the German does.
    QStringList apprenticeships;
    for (int i = 0; i < 4; ++i) {
        if (r.*LetterFields::WerdegangAusbildung[i] == u"j" && !(r.*LetterFields::AusbildungBezeichnung[i]).trimmed().isEmpty())
            apprenticeships << english(r.*LetterFields::AusbildungBezeichnung[i]);
    }
    QString studies;
    for (int i = 0; i < 2; ++i) {
        if (!studiesCounts(r, i) || (r.*LetterFields::Studium[i]).trimmed().isEmpty())
            continue;
        studies = u"my degree in " + english(r.*LetterFields::Studium[i]);
        const QString uni = english(r.*LetterFields::Uni[i]);
        const QString town = (r.*LetterFields::StOrt[i]).trimmed();
        if (!uni.isEmpty())
            studies += u" from the " + uni + (town.isEmpty() || uni.contains(town) ? QString() : QString(u" " + town));
    }
    // The strength named: the degree before the apprenticeship, as the library ranks them.
    QString strength;
    if (!apprenticeships.isEmpty()) {
        // "training": the qualification sentence before may already name "my vocational training".
        QStringList as;
        for (const QString &job : std::as_const(apprenticeships))
            as << u"as " + LetterRun::englishArticle(job) + u" " + job;
        strength = u"my training " + LetterRun::listed(as, u" and ");
    }
    if (!studies.isEmpty())
        strength = studies;
    // An unsolicited letter named no position "this" could point back to; not "such a position"
    // either, which the qualification sentence just before has said.
    const QString position = r.StellenAngebot == u"n" ? QStringLiteral("such a role") : QStringLiteral("this position");
    QString text;
    // "required" of the library is mended ("gained"); its verb agrees with what it names.
    if (!studies.isEmpty() && !kept.LetzterArbeitgeber.isEmpty())
        text = u"The key strengths that I possess for success in " + position + u" are " + studies
               + u" and the professional experience I have gained in this field. ";
    else if (studies.isEmpty() && apprenticeships.size() > 1)
        text = u"The key strengths that I possess for success in " + position + u" are " + strength + u". ";
    else if (!strength.isEmpty())
        text = u"The key strength that I possess for success in " + position + u" is " + strength + u". ";

    // The job and its own employer: the last important job need not be the most recent one.
    const QString L = english(kept.LetzteWichtigeTaetigkeit);
    const QString &A = kept.LetzteWichtigeTaetigkeitArbeitgeber;
    if (!L.isEmpty() && !A.isEmpty()) {
        int latest = 0;
        for (int n = 1; n <= 10; ++n) {
            if (r.*LetterFields::FlagStelle[n - 1] == 1)
                latest = n;
        }
        // "At present" only for the current job, "Most recently" only for the latest one.
        const bool isLatest = kept.LetzteWichtigeTaetigkeitNr == latest;
        const bool current = isLatest && r.JetzigeStelle == u"j";
        const QString as = LetterRun::englishArticle(L) + u" " + L + u" " + ValueFrames::englishAtEmployer(A) + u". ";
        // An applicant still employed whose important job is an earlier one: the past tense
        // belongs to that job, which the sentence places before the present one.
        const bool employed = r.JetzigeStelle == u"j";
        text += (current    ? QStringLiteral("At present I am working as ")
                 : isLatest ? QStringLiteral("Most recently I worked as ")
                 : employed ? QStringLiteral("Before my present position, I worked as ")
                            : QStringLiteral("Previously I worked as "))
                + as;
        // A sentence whose field was left empty would stand without its object.
        // The tasks are the typed tasks; the field of work is a sentence of its own.
        // Tasks left in German are one entry of the applicant's: its own "und" stays German.
        QString tasks = english(r.Aufgabe);
        const bool untranslated = tasks == r.Aufgabe.trimmed();
        if (untranslated)
            tasks = ValueFrames::englishTasks(tasks);
        const QString field = english(r.Gebiet);
        QString area = english(r.Bereich);
        if (area == r.Bereich.trimmed())
            area = englishRegion(area);
        // Tasks left in German that are no noun ("Kunden beraten") stand after a colon, which holds
        // any wording, as the German letter puts them.
        const bool listed = untranslated && ValueFrames::tasksObject(r.Aufgabe.trimmed()).isEmpty();
        if (!tasks.isEmpty())
            text += (current ? QStringLiteral("My main tasks include ") : QStringLiteral("My main tasks included "))
                    + (listed ? QStringLiteral("the following: ") : QString()) + ValueFrames::withFullStop(tasks) + u" ";
        if (!field.isEmpty())
            text += (current ? QStringLiteral("My field of work is ") : QStringLiteral("My field of work was "))
                    + ValueFrames::withFullStop(field) + u" ";
        if (!area.isEmpty())
            // The area is a region covered, not a field: a place name stands as it is.
            text += (current ? QStringLiteral("My area of operation is ") : QStringLiteral("My area of operation was "))
                    + area + u". ";
    }
    return text;
}

bool QualificationParagraphs::write(LetterRun &run)
{
    const Bewerbungsdaten &r = run.r;
    const LetterGeneratorState &s = run.s;
    const bool en = run.english();
    const bool pupil = run.pupil();

    // The qualification sentence.
    const Flags f = flags(r, run.kept.WerdegangTaetigkeit);
    QString sentence = qualification(r, s, f);
    run.highlight(run.pageShows(LetterWizardPage::AssiStellenangebot) && run.TXTPoint == u"S4110"
                  && s.StellenprofilOffenFlag == 0);
    if (en)
        sentence = englishQualification(r, s, f);
    run.drucken(sentence);
    run.par();
    run.previewP3();

    // The requirement sentence.
    QString requirementText = requirement(r);
    run.previewP2();
    if (!requirementText.isEmpty()) {
        run.par();
        if (pupil)
            run.par();
        run.previewP3();
        run.highlight(s.StellenangebotSchrittGewaehlt && s.StellenprofilOffenFlag == -1 && run.TXTPoint != u"SP1500");
        // After studies or an apprenticeship a fixed English sentence stands in for the translation.
        if (en)
            requirementText = f.studies || f.apprenticeship
                                  ? englishRequirement(f, r.StellenAngebot != u"n", callsNewFieldsAChallenge(r, s))
                                  : requirementInEnglish(r, [&run](const QString &term) { return run.translated(term, 0); });
        const QString &e = r.Eignung;
        if (pupil || e == u"j" || e == u"J" || e == u"m" || e == u"M" || e.isEmpty())
            run.drucken(requirementText);
        run.par();
    }
    if (run.stopsAt(u"S4110"))
        return true;

    if (!en && pupil) {
        // Pupils enter their internships in the apprenticeship slots.
        const QString text = pupilInternships(r);
        if (!text.isEmpty()) {
            run.par();
            run.writeEscaped(text);
            run.par();
        }
    } else {
        if (!en) {
            run.previewP3();
            const QString educationText = education(r, run.kept.WerdegangTaetigkeit);
            if (!educationText.isEmpty()) {
                run.par();
                const LetterWizardFrames &frames = s.SichtbareRahmen;
                run.highlight(run.pageShows(LetterWizardPage::AssiWerdegang)
                              && (frames.AusbildungFrame || frames.StudiumFrame));
                run.drucken(educationText);
                run.previewP3();
                if (run.stopsAt(u"S4210"))
                    return true;
                run.previewP3();
            }
        }
        if (!pupil) {
            run.previewP2();
            if (run.stopsAt(u"S4000"))
                return true;
            WorkExperienceParagraph::TaetigkeitenSub(run);
            if (run.stopsAt(u"S4410"))
                return true;

            // The internship sentence has no English form: an English letter leaves it out.
            run.previewP3();
            const QString internshipText = en ? QString() : internships(r);
            run.highlight(s.SichtbareRahmen.BerufspraktikumFrame || run.TXTPoint == u"S8110");
            run.drucken(internshipText);
            if (!internshipText.isEmpty())
                run.par();
            run.previewP2();
            if (run.stopsAt(u"S8110"))
                return true;

            if (en) {
                const QString strengths =
                    keyStrengths(r, run.kept, [&run](const QString &typed) { return run.translated(typed, 0); });
                if (!strengths.isEmpty()) {
                    run.drucken(strengths);
                    run.par();
                }
            }
            if (run.stopsAt(u"S4510"))
                return true;
        }
    }

    KnowledgeParagraph::KenntnisseSub(run);
    return run.stopsAt(u"S6010");
}

} // namespace kd
