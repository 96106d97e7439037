#include "letter/OpeningParagraph.h"

#include "letter/LetterGeneratorState.h"
#include "letter/LetterHead.h"
#include "letter/LetterRun.h"
#include "letter/LetterWizardAnswers.h"
#include "letter/LetterWizardTexts.h"
#include "letter/JobTitle.h"
#include "letter/NewspaperName.h"
#include "record/DateForms.h"
#include "record/ValueFrames.h"
#include "record/TextRoutines.h"

#include <QRegularExpression>

#include <optional>

namespace kd {

namespace {

enum class Source { Newspaper, Other, Internet };

// The three sets of phrases for adults: kinds 0 and 2 share one.
enum class KindGroup { Standard, Worker, Management };

KindGroup kindGroup(qint16 BerufsArt)
{
    if (BerufsArt == 1)
        return KindGroup::Worker;
    if (BerufsArt == 3)
        return KindGroup::Management;
    return KindGroup::Standard;
}

// Where a printed advert stood: "in der Rundschau vom 12.03.2010", "im Tagblatt" ("in dem" is
// always contracted), "in den Ruhr Nachrichten", "in der Süddeutschen Zeitung". Without an article the name is
// introduced by a noun that takes one: "in der Zeitung Westfalenpost" or, for another kind of
// source, "in der Quelle „Aushang“" would read badly, so that source is named apart:
// "vom 12.03.2010 (Quelle: Aushang)". A newspaper's date is its issue's and follows its name; any
// other source has no issues, so the date is the advert's and goes with it: "Ihre Anzeige vom
// 3.12.2026 habe ich auf Instagram gelesen", not "auf Instagram vom 3.12.2026".
struct PrintedPlace
{
    QString advert; // what follows the word for the advert: " vom 3.12.2026", " (Quelle: Aushang)"
    QString place;  // where it stood: "in der Welt vom 3.12.2026", "auf Instagram"; may be empty

    // Both after the word for the advert: "vom 3.12.2026 auf Instagram".
    QString joined() const
    {
        return (advert.isEmpty() ? QString() : advert.mid(1)) + (advert.isEmpty() || place.isEmpty() ? QString() : QStringLiteral(" "))
               + place;
    }
};

PrintedPlace printedPlace(const QString &article, const QString &name, const QString &date, Source source)
{
    const QString from = date.trimmed().isEmpty() ? QString() : QString(u" vom " + date.trimmed());
    // A source that is no newspaper takes its own preposition: "bei der Agentur für Arbeit", "am
    // Schwarzen Brett", "auf StepStone".
    if (const QString place = ValueFrames::advertPlace(name); !place.isEmpty())
        return {from, place};
    if (article.isEmpty() && NewspaperName::ownArticle(name).article.isEmpty()) {
        if (source == Source::Newspaper)
            return {QString(), u"in der Zeitung " + name + from};
        return {from + u" (Quelle: " + name + u")", QString()};
    }
    return {QString(), NewspaperName::in(article, name) + from};
}

// The advert as the printed rows name it; a newspaper named without its article is introduced
// as "der Zeitung …" and the advert is then not called a newspaper's a second time.
QString advert(Source source, const QString &article, const QString &name)
{
    if (source == Source::Other || !ValueFrames::advertPlace(name).isEmpty())
        return QStringLiteral("Stellenanzeige");
    return article.isEmpty() ? QStringLiteral("Anzeige") : QStringLiteral("Zeitungsanzeige");
}

// The position applied for after "als": " als Lagerist", nothing when no title was given. The
// advert's mark stays with the title that names the position: without it
// "Verwaltungsfachangestellte (m/w/d)" would name a man by the feminine form.
QString asJob(const QString &Beruf)
{
    const QString title = JobTitle::advertised(Beruf);
    return title.isEmpty() ? QString() : QString(u" als " + title);
}

// The job where the applicant speaks of himself ("mich bei Ihnen als … bewerben"): a title
// written for every gender ("Koch/Köchin", "Steuerfachangestellte (m/w/d)") is the advert's and
// may not be the applicant's own form, so it names the position.
QString asOwnJob(const QString &Beruf)
{
    if (!JobTitle::own(Beruf).isEmpty() && JobTitle::forEveryGender(Beruf))
        return u" um die Stelle" + asJob(Beruf);
    return asJob(Beruf);
}

// Where on the internet: the employer's home page, a job exchange or another web site; a site
// left unnamed is not named.
QString internetPlace(const Bewerbungsdaten &r)
{
    const QString site = r.QuelleInternet.trimmed();
    if (r.HomePageOptionFlag == 0)
        return QStringLiteral("auf Ihrer Homepage");
    if (r.HomePageOptionFlag == 1)
        return site.isEmpty() ? QStringLiteral("in einer Stellenbörse im Internet") : QString(u"in der Stellenbörse auf " + site);
    return site.isEmpty() ? QStringLiteral("im Internet") : QString(u"im Internet auf " + site);
}

// The wish an advert woke, with the job it names, so that a later "diese Tätigkeit" points back
// to it: "meinen Wunsch nach einer Anstellung als Bürokaufmann bei Ihnen geweckt". A title for every
// gender names the position ("mein Interesse an der Stelle als Koch/Köchin"); without a title, the
// advertised post.
QString wishWoken(const QString &Beruf, const QString &where)
{
    const QString title = JobTitle::advertised(Beruf);
    if (title.isEmpty())
        return QStringLiteral("mein Interesse an der ausgeschriebenen Stelle geweckt");
    if (JobTitle::forEveryGender(Beruf))
        return u"mein Interesse an der Stelle als " + title + u" " + where + u" geweckt";
    return u"meinen Wunsch nach einer Anstellung als " + title + u" " + where + u" geweckt";
}

// Newspaper and other-source rows of the adults.
std::optional<QString> printedSourcePhrase(const Bewerbungsdaten &r, Source source, const QString &name)
{
    const QString &B = r.Beruf;
    const QString einenB = JobTitle::sought(B);
    const QString R = printedPlace(r.Artikel, name, r.Anzeigendatum, source).joined();
    // "Annonce" is a printed paper's word: an advert at the Agentur für Arbeit or on a portal is
    // a "Stellenanzeige".
    const QString annonce = ValueFrames::advertPlace(name).isEmpty() ? QStringLiteral("Annonce") : QStringLiteral("Stellenanzeige");
    const QString dort = u" Für die dort ausgeschriebene Stelle" + asJob(B) + u" möchte ich mich bewerben. ";
    const KindGroup group = kindGroup(r.BerufsArt);

    // With the article "dem" the first variant reads the same for every kind but workers.
    if (r.VarianteStellenangebot == 0 && r.Artikel == u"dem" && group != KindGroup::Worker)
        return u"mit Interesse habe ich Ihre " + annonce + u" " + R + u" gelesen." + dort;

    switch (group) {
    case KindGroup::Standard:
        switch (r.VarianteStellenangebot) {
        case 0:
            return u"mit Interesse habe ich Ihre " + annonce + u" " + R + u" gelesen." + dort;
        case 1:
            return u"Ihrer " + annonce + u" " + R + u" konnte ich entnehmen, dass Sie " + einenB
                   + u" suchen. Diese Stelle interessiert mich sehr. ";
        case 2:
            return u"die interessante " + advert(source, r.Artikel, name) + u" " + R
                   + u" hat " + wishWoken(B, QStringLiteral("bei Ihnen")) + u". Ich möchte mich daher bei Ihnen vorstellen. ";
        case 3:
            return u"mit Interesse habe ich Ihre " + annonce + u" " + R + u" gelesen." + u" Sie suchen " + einenB
                   + u"! Dann darf ich mich Ihnen mit dieser Bewerbung vorstellen. ";
        case 4:
            return u"mit Interesse habe ich Ihre " + annonce + u" " + R + u" gelesen."
                   + u" Da Ihre Anforderungen und meine Person hervorragend zueinander passen, freue ich mich darüber, mich bei Ihnen"
                   + asOwnJob(B) + u" bewerben zu dürfen. ";
        case 5:
            return u"über die von Ihnen veröffentlichte Stellenanzeige " + R
                   + u" habe ich mich sehr gefreut, denn Ihre Anforderungen werden von meinem Profil weitgehend abgedeckt."
                   + u" Deshalb möchte ich mich um diese Stelle bewerben. ";
        }
        break;
    case KindGroup::Worker: {
        const QString anzeige = advert(source, r.Artikel, name);
        switch (r.VarianteStellenangebot) {
        case 0:
            return u"mit Interesse habe ich die Anzeige " + R + u" gelesen." + u" Für die Stelle" + asJob(B)
                   + u" möchte ich mich bewerben. ";
        case 1:
            return u"In Ihrer " + anzeige + u" " + R + u" habe ich gelesen, dass Sie " + einenB
                   + u" suchen. Diese Stelle interessiert mich. ";
        case 2:
            return u"die " + anzeige + u" " + R + u" hat mein Interesse geweckt. Deshalb möchte ich mich bei Ihnen vorstellen. ";
        case 3:
            return u"mit Interesse habe ich in Ihrer " + anzeige + u" " + R + u" gelesen, dass Sie " + einenB
                   + u" suchen. Deshalb bewerbe ich mich hiermit. ";
        case 4:
            return u"mit Interesse habe ich Ihre " + anzeige + u" " + R + u" gelesen."
                   + u" Da Ihre Anforderungen gut zu mir passen, bewerbe ich mich bei Ihnen" + asOwnJob(B) + u". ";
        case 5:
            return u"über die von Ihnen veröffentlichte Stellenanzeige " + R
                   + u" habe ich mich sehr gefreut, denn ich kann Ihre Anforderungen weitgehend erfüllen."
                   + u" Deshalb möchte ich mich um diese Stelle bewerben. ";
        }
        break;
    }
    case KindGroup::Management:
        switch (r.VarianteStellenangebot) {
        case 0:
            return u"mit großem Interesse habe ich Ihre " + annonce + u" " + R + u" gelesen." + dort;
        case 1:
            return u"Ihrer " + annonce + u" " + R + u" konnte ich mit Freude entnehmen, dass Sie " + einenB
                   + u" suchen. Diese ansprechende Stelle interessiert mich sehr. ";
        case 2:
            return u"die interessante " + advert(source, r.Artikel, name) + u" " + R
                   + u" hat " + wishWoken(B, QStringLiteral("in Ihrem Hause")) + u". Daher möchte ich mich bei Ihnen vorstellen. ";
        case 3:
            return u"mit Interesse habe ich Ihre " + annonce + u" " + R + u" gelesen." + u" Sie suchen "
                   + JobTitle::sought(B, QStringLiteral("passend"))
                   + u"! Dann darf ich mich Ihnen mit dieser Bewerbung vorstellen. ";
        case 4:
            return u"mit Interesse habe ich Ihre " + annonce + u" " + R + u" gelesen."
                   + u" Da die gewünschten Anforderungen und meine Person hervorragend zueinander passen, freue ich mich darüber, mich bei Ihnen"
                   + asOwnJob(B) + u" bewerben zu dürfen. ";
        case 5:
            return u"über die von Ihnen veröffentlichte Stellenanzeige " + R
                   + u" habe ich mich sehr gefreut, denn Ihre Anforderungen werden von meinem Profil fast vollständig abgedeckt."
                   + u" Deshalb möchte ich mich um diese Stelle bewerben. ";
        }
        break;
    }
    return std::nullopt;
}

// Internet rows of the adults: the employer's home page (0), a job exchange (1) or another web
// site (2).
std::optional<QString> internetPhrase(const Bewerbungsdaten &r)
{
    const int hp = r.HomePageOptionFlag;
    if (hp < 0 || hp > 2)
        return std::nullopt;
    const bool home = hp == 0;
    const QString &B = r.Beruf;
    const QString einenB = JobTitle::sought(B);
    const QString place = internetPlace(r);
    // The home page is "the" advert, the other places "your" advert.
    const QString dieIhre = home ? QStringLiteral("die") : QStringLiteral("Ihre");
    const QString derIhrer = home ? QStringLiteral("der") : QStringLiteral("Ihrer");
    const QString dort = u" Für die dort ausgeschriebene Stelle" + asJob(B) + u" möchte ich mich bewerben. ";
    const QString suchen = u" Sie suchen " + einenB + u"! Dann darf ich mich Ihnen mit dieser Bewerbung vorstellen. ";
    const QString deshalb = QStringLiteral(" Deshalb möchte ich mich um diese Stelle bewerben. ");

    switch (kindGroup(r.BerufsArt)) {
    case KindGroup::Standard:
        switch (r.VarianteStellenangebot) {
        case 0:
            return u"mit Interesse habe ich Ihre Stellenanzeige " + place + u" gelesen." + dort;
        case 1:
            return derIhrer + u" Stellenanzeige " + place + u" konnte ich entnehmen, dass Sie " + einenB
                   + u" suchen. Diese Stelle interessiert mich sehr. ";
        case 2:
            return dieIhre + u" interessante Anzeige " + place
                   + u" hat " + wishWoken(B, QStringLiteral("bei Ihnen")) + u". Ich möchte mich daher bei Ihnen vorstellen. ";
        case 3:
            return u"mit Interesse habe ich " + dieIhre + u" Stellenanzeige " + place + u" gelesen." + suchen;
        case 4:
            return u"mit Interesse habe ich " + dieIhre + u" Stellenanzeige " + place + u" gelesen."
                   + u" Da Ihre Anforderungen und meine Person hervorragend zueinander passen, freue ich mich darüber, mich bei Ihnen"
                   + asOwnJob(B) + u" bewerben zu dürfen. ";
        case 5:
            return (hp == 2 ? QStringLiteral("über die von Ihnen ") : QStringLiteral("über die ")) + place
                   + u" veröffentlichte Stellenanzeige habe ich mich sehr gefreut, denn Ihre Anforderungen werden von meinem Profil weitgehend abgedeckt."
                   + deshalb;
        }
        break;
    case KindGroup::Worker:
        switch (r.VarianteStellenangebot) {
        case 0:
            return u"mit Interesse habe ich Ihre Stellenanzeige " + place + u" gelesen." + dort;
        case 1:
            return (home ? QStringLiteral("In der") : QStringLiteral("In Ihrer")) + u" Stellenanzeige " + place + u" habe ich gelesen, dass Sie "
                   + einenB + u" suchen. Diese Stelle interessiert mich. ";
        case 2:
            return dieIhre + u" Stellenanzeige " + place
                   + u" hat mein Interesse geweckt. Deshalb möchte ich mich bei Ihnen vorstellen. ";
        case 3:
            return u"mit Interesse habe ich " + (hp == 1 ? QString() : QStringLiteral("in Ihrer Stellenanzeige ")) + place
                   + u" gelesen, dass Sie " + einenB
                   + u" suchen. Deshalb bewerbe ich mich hiermit. ";
        case 4:
            return u"mit Interesse habe ich " + dieIhre + u" Stellenanzeige " + place + u" gelesen."
                   + u" Da Ihre Anforderungen gut zu mir passen, bewerbe ich mich bei Ihnen" + asOwnJob(B) + u". ";
        case 5:
            return u"über die " + place
                   + u" veröffentlichte Stellenanzeige habe ich mich sehr gefreut, denn ich kann Ihre Anforderungen weitgehend erfüllen."
                   + deshalb;
        }
        break;
    case KindGroup::Management:
        switch (r.VarianteStellenangebot) {
        case 0:
            return u"mit großem Interesse habe ich " + dieIhre + u" Stellenanzeige " + place + u" gelesen." + dort;
        case 1:
            return derIhrer + u" Stellenanzeige " + place + u" konnte ich mit Freude entnehmen, dass Sie " + einenB
                   + u" suchen. Diese ansprechende Stelle interessiert mich sehr. ";
        case 2:
            return dieIhre + u" interessante Stellenanzeige " + place
                   + u" hat " + wishWoken(B, QStringLiteral("in Ihrem Hause")) + u". Daher möchte ich mich bei Ihnen vorstellen. ";
        case 3:
            return u"mit Interesse habe ich " + dieIhre + u" Stellenanzeige " + place + u" gelesen." + u" Sie suchen "
                   + JobTitle::sought(B, QStringLiteral("passend"))
                   + u"! Dann darf ich mich Ihnen mit dieser Bewerbung vorstellen. ";
        case 4:
            return u"mit Interesse habe ich " + dieIhre + u" Stellenanzeige " + place + u" gelesen."
                   + u" Da die gewünschten Anforderungen und meine Person hervorragend zueinander passen, freue ich mich darüber, mich bei Ihnen"
                   + asOwnJob(B) + u" bewerben zu dürfen. ";
        case 5:
            return (home ? QStringLiteral("über die ") : QStringLiteral("über die von Ihnen ")) + place
                   + u" veröffentlichte Stellenanzeige habe ich mich sehr gefreut, denn Ihre Anforderungen werden von meinem Profil fast vollständig abgedeckt."
                   + deshalb;
        }
        break;
    }
    return std::nullopt;
}

// Pupils' rows: opening words, the place, " gelesen.", the job part and, for a sector, the motive.
std::optional<QString> pupilPhrase(const Bewerbungsdaten &r, const LetterGeneratorState &s, Source source,
                                   const QString &name)
{
    const int hp = r.HomePageOptionFlag;
    if (source == Source::Internet && (hp < 0 || hp > 2))
        return std::nullopt;
    const int sector = r.BerufsSegment >= 1 && r.BerufsSegment <= 5 ? r.BerufsSegment : 0;
    const bool internship = s.PraktikumFlag == 1;
    const bool internet = source == Source::Internet;
    const bool dem = !internet && r.Artikel == u"dem";
    const bool newspaperApprenticeship = source == Source::Newspaper && !internship;

    const PrintedPlace printed =
        internet ? PrintedPlace{QString(), internetPlace(r)} : printedPlace(r.Artikel, name, r.Anzeigendatum, source);

    // The advert's own date stays with the advert where the verb comes between.
    QString opening = QStringLiteral("ich habe Ihre Anzeige");
    QString place = printed.joined();
    if ((sector >= 2 && sector <= 4) || (sector == 5 && newspaperApprenticeship)) {
        opening = u"Ihre Anzeige" + printed.advert + u" habe ich";
        place = printed.place;
    }
    if ((sector == 0 || sector == 5) && internet && hp == 0)
        opening = QStringLiteral("ich habe die Anzeige");

    QString motive;
    switch (sector) {
    case 1:
        motive = newspaperApprenticeship
                     ? QStringLiteral(", da ich handwerklich geschickt bin und mir handwerkliche Arbeit schon immer Spaß gemacht hat. ")
                     : QStringLiteral(", zumal ich handwerklich geschickt bin und mir handwerkliche Arbeit schon immer Spaß gemacht hat. ");
        break;
    case 2:
        motive = QStringLiteral(", zumal ich auf technischem Gebiet ziemlich geschickt bin und mir technische Arbeit schon immer Spaß gemacht hat. ");
        break;
    case 3:
        motive = QStringLiteral(", zumal mir Tätigkeiten im Büro bestimmt Spaß machen. ");
        break;
    case 4:
        motive = QStringLiteral(", zumal mir der Umgang mit Menschen schon immer Spaß gemacht hat und ich dies in diese Tätigkeit gut einbringen könnte. ");
        break;
    case 5:
        motive = QStringLiteral(", da mir der Umgang mit Menschen schon immer Spaß gemacht hat. ");
        break;
    }

    QString job;
    if (internship) {
        job = sector == 0 ? QString(u" Für diese interessante Praktikantenstelle" + asJob(r.Beruf) + u" möchte ich mich gerne bewerben.")
                          : QString(u" Für die angebotene Praktikumsstelle" + asJob(r.Beruf) + u" möchte ich mich gerne bewerben" + motive);
    } else if (newspaperApprenticeship) {
        job = sector == 0 ? QString(u" Für diese interessante Ausbildungsstelle" + asJob(r.Beruf) + u" möchte ich mich gerne bewerben. ")
                          : QString(u" Für die angebotene Ausbildungsstelle" + asJob(r.Beruf) + u" möchte ich mich gerne bewerben" + motive);
    } else {
        job = sector == 0 ? QStringLiteral(" Für diese interessante Ausbildungsstelle möchte ich mich gerne bewerben.")
                          : QString(u" Für die angebotene Ausbildungsstelle möchte ich mich gerne bewerben" + motive);
    }
    if (sector == 0 && dem && !job.endsWith(u' '))
        job += u' ';
    return opening + (place.isEmpty() ? QString() : QString(u" " + place)) + u" gelesen." + job;
}

std::optional<QString> germanPhrase(const Bewerbungsdaten &r, const LetterGeneratorState &s, Source source,
                                    const QString &name)
{
    if (s.SchuelerversionFlag == 1)
        return pupilPhrase(r, s, source, name);
    return source == Source::Internet ? internetPhrase(r) : printedSourcePhrase(r, source, name);
}

// The English of the applicant's German words; kept when there is no translation.
QString englishWords(const QString &german, const OpeningParagraph::Translate &translate)
{
    const QString typed = german.trimmed();
    return translate && !typed.isEmpty() ? translate(typed) : typed;
}

// A source left in German that is a common noun, not a name, is said in English with its German
// name after it: "the notice board (Schwarzes Brett der Hochschule)".
QString englishSource(const QString &typed)
{
    static const QRegularExpression board(QStringLiteral("^Schwarze[sn]? Brett\\b"));
    const QString name = typed.trimmed();
    return board.match(name).hasMatch() ? QString(u"notice board (" + name + u")") : name;
}

// A title left in German that is written for every gender ("Steuerfachangestellte (m/w/d)",
// "Tischler/in", "Koch/Köchin") names the position, not the applicant, who is no "a Tischler/in":
// the title as the advert gives it, its mark of the genders included; empty for any other title.
QString positionTitle(const Bewerbungsdaten &r, const OpeningParagraph::Translate &translate)
{
    const QString own = JobTitle::own(r.Beruf).trimmed();
    if (own.isEmpty() || !JobTitle::forEveryGender(r.Beruf) || englishWords(own, translate) != own)
        return {};
    return JobTitle::advertised(r.Beruf).trimmed();
}

// The job applied for after a noun: " as an industrial clerk", " as Tischler/in" (a title for
// every gender names the position, so it stands without an article, and without the advert's
// mark of the genders where no advert is quoted), nothing when no title was given.
QString englishAs(const Bewerbungsdaten &r, const OpeningParagraph::Translate &translate)
{
    if (!positionTitle(r, translate).isEmpty())
        return u" as " + JobTitle::own(r.Beruf).trimmed();
    const QString job = englishWords(JobTitle::own(r.Beruf), translate);
    return job.isEmpty() ? QString() : QString(u" as " + LetterRun::englishArticle(job) + u" " + job);
}

// The proposed opening 1 or 2 of an unsolicited application in English: the program's own
// sentence, as the German proposal says it, with the job translated.
QString englishProposal(const Bewerbungsdaten &r, const LetterGeneratorState &s,
                        const OpeningParagraph::Translate &translate)
{
    using LetterWizardTexts::Applicant;
    const Applicant who = LetterWizardTexts::applicant(s.SchuelerversionFlag, s.PraktikumFlag);
    const QString as = englishAs(r, translate);
    if (r.Einleitung == 1)
        return u"I am writing to apply for "
               + (who == Applicant::Intern       ? QStringLiteral("an internship")
                  : who == Applicant::Apprentice ? QStringLiteral("an apprenticeship")
                                                 : QStringLiteral("a position"))
               + as + u".";
    // "Then" of the German "Dann" answers no question in English.
    if (who == Applicant::Intern)
        return u"Do you offer internships for pupils? If so, I would like to apply for a suitable internship" + as + u".";
    if (who == Applicant::Apprentice)
        return u"Do you need a good apprentice? If so, I would like to apply for a suitable apprenticeship" + as + u".";
    // The job typed is named, so that "such a position" after it has something to point to.
    const QString position = as.isEmpty() ? QStringLiteral("a suitable position") : QString(u"a position" + as);
    switch (r.BerufsArt) {
    case 0:
    case 2:
        return u"You are a well-known company and are surely always looking for good employees. "
               u"I would therefore ask you to consider whether " + position + u" is available.";
    case 1:
        // The library's blunt "You are a well-known firm and surely always need good workers" in
        // the words of its other versions.
        return u"As a well-known company, you are surely always looking for good employees. "
               u"I would therefore like to ask whether "
               + (as.isEmpty() ? QStringLiteral("a suitable job") : QString(u"a job" + as)) + u" is available.";
    case 3:
        return u"You are a renowned company and are surely always looking for good employees. "
               u"I would therefore ask you to consider whether " + position + u" is available.";
    default:
        return {};
    }
}

// The English sentence. An offer: "I am writing to apply for a position as an <job> advertised in
// the <newspaper> of <date>.", a missing source or date leaving its words out instead of a gap;
// an unsolicited application speaks of no advert. The job and another kind of source are the
// applicant's German words and are translated.
QString englishSentence(const Bewerbungsdaten &r, const LetterGeneratorState &s, const DateForms &forms,
                        const OpeningParagraph::Translate &translate)
{
    const auto english = [&translate](const QString &german) { return englishWords(german, translate); };
    const QString as = englishAs(r, translate);
    // A pupil applies for an apprenticeship or an internship, the subject line's words.
    // An advertised position of a title for every gender is named with it: "the position of
    // Steuerfachangestellte (m/w/d)".
    const QString position = positionTitle(r, translate);
    const QString what = s.SchuelerversionFlag != 1 && !position.isEmpty() && r.StellenAngebot != u"n"
                             ? QString(u"the position of " + position)
                         : s.SchuelerversionFlag != 1 ? QString(u"a position" + as)
                         : s.PraktikumFlag == 1     ? QString(u"an internship" + as)
                                                    : QString(u"an apprenticeship" + as);
    if (r.StellenAngebot == u"n")
        return u"I would like to apply for " + what + u" with your company.";

    QString where;
    bool dated = true;
    // "of" a date is a newspaper's issue; an advert elsewhere was seen "on" it.
    bool issue = false;
    if (r.StellenAngebotZ == u"i") {
        dated = false;
        const QString site = r.QuelleInternet.trimmed();
        where = r.HomePageOptionFlag == 0 ? QStringLiteral(" on your website")
                : site.isEmpty()          ? QStringLiteral(" online")
                                          : QString(u" on " + site);
    } else if (r.StellenAngebotZ == u"n") {
        QString source = english(r.Quelle);
        if (source == r.Quelle.trimmed())
            source = englishSource(source);
        if (!source.isEmpty())
            where = ValueFrames::englishAdvertPreposition(r.Quelle) + source;
        issue = ValueFrames::advertPlace(r.Quelle).isEmpty();
    } else if (!ValueFrames::advertPlace(r.Zeitung).isEmpty()) {
        where = ValueFrames::englishAdvertPreposition(r.Zeitung) + englishSource(r.Zeitung);
    } else if (!r.Zeitung.trimmed().isEmpty()) {
        issue = true;
        // "in Die Welt": a name with its own article takes no "the".
        const bool own = !NewspaperName::ownArticle(r.Zeitung).article.isEmpty();
        where = (own ? QStringLiteral(" in ") : QStringLiteral(" in the ")) + r.Zeitung.trimmed();
    }
    const bool american = s.AmerikanischFlag == -1;
    QString date = forms.englishDate(r.Anzeigendatum, american);
    if (date.isEmpty()) {
        QString dayFirst;
        QString monthFirst;
        forms.DatumKonvertierungSub(r.Anzeigendatum, dayFirst, monthFirst);
        date = american ? monthFirst : dayFirst;
    }
    date = dated ? LetterHead::englishDate(date, american) : QString();
    QString sentence = u"I am writing to apply for " + what + u" advertised" + where;
    if (!date.isEmpty())
        sentence += (issue ? QStringLiteral(" of ") : QStringLiteral(" on ")) + date;
    return sentence + u".";
}

bool unsolicitedOpening(const Bewerbungsdaten &r)
{
    return r.StellenAngebot == u"n" && r.Einleitung >= 1 && r.Einleitung <= 3;
}

// The chosen opening is a proposal the user did not edit: it is made from the record as it is now.
bool proposalChosen(const Bewerbungsdaten &r)
{
    return unsolicitedOpening(r) && LetterWizardAnswers::openingProposed(r, r.Einleitung);
}

} // namespace

bool OpeningParagraph::namesJob(const Bewerbungsdaten &r)
{
    if (r.StellenAngebot != u"n")
        return true;
    return proposalChosen(r) && !JobTitle::own(r.Beruf).isEmpty();
}

QString OpeningParagraph::text(const Bewerbungsdaten &r, const LetterGeneratorState &s, const DateForms &forms,
                               const Translate &translate)
{
    const bool en = s.AusgabeSprache == u"EN";
    if (proposalChosen(r)) {
        if (en)
            return englishProposal(r, s, translate);
        return TextRoutines::ownSentence(LetterWizardAnswers::proposedOpening(
            r, r.Einleitung, LetterWizardTexts::applicant(s.SchuelerversionFlag, s.PraktikumFlag)));
    }
    if (unsolicitedOpening(r)) {
        const QString *chosen[] = {&r.Einleitungssatz1, &r.Einleitungssatz2, &r.Einleitungssatz};
        return TextRoutines::ownSentence(*chosen[r.Einleitung - 1]);
    }
    if (en)
        return englishSentence(r, s, forms, translate);
    // An unsolicited application speaks of no advert, whatever source an earlier answer left.
    if (r.StellenAngebot == u"n")
        return {};
    QString text;
    auto apply = [&text](const std::optional<QString> &phrase) {
        if (phrase)
            text = *phrase;
    };
    // The rules in their order; a later rule that applies replaces an earlier one's text.
    if (!r.Zeitung.isEmpty())
        apply(germanPhrase(r, s, Source::Newspaper, r.Zeitung));
    if (r.StellenAngebotZ == u"i")
        apply(germanPhrase(r, s, Source::Internet, QString()));
    if (r.StellenAngebotZ == u"n" && !r.Quelle.isEmpty())
        apply(germanPhrase(r, s, Source::Other, r.Quelle));
    return text;
}

void OpeningParagraph::StellenangebotSub(LetterRun &run)
{
    QString AusgabeText = text(run.r, run.s, run.dateForms, [&run](const QString &typed) { return run.translated(typed, 0); });
    run.write(QStringLiteral("\\par "));
    // The applicant's own sentence is translated as a whole; the English sentences have their
    // German words translated already.
    if (run.english() && unsolicitedOpening(run.r) && !proposalChosen(run.r))
        AusgabeText = run.translated(AusgabeText, 20);
    run.drucken(AusgabeText);
}

bool OpeningParagraph::write(LetterRun &run)
{
    run.highlight(run.pageShows(LetterWizardPage::AssiStellenangebot) && run.TXTPoint != u"S3080"
                  && run.TXTPoint != u"S4110" && run.s.StellenprofilOffenFlag == 0);
    run.par();
    StellenangebotSub(run);
    if (run.stopsAt(u"S3010"))
        return true;
    run.previewP3();
    return false;
}

} // namespace kd
