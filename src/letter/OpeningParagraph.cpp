#include "letter/OpeningParagraph.h"

#include "letter/LetterGeneratorState.h"
#include "letter/LetterRun.h"
#include "record/DateForms.h"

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

// "der Rundschau vom 12.03.2010" (R), or without the article (Rd, after "im").
QString sourceReference(const QString &article, const QString &name, const QString &date)
{
    QString reference = article.isEmpty() ? name : QString(article + u" " + name);
    if (!date.isEmpty())
        reference += u" vom " + date;
    return reference;
}

// The job title after "einen": a masculine title of the weak declension takes its ending
// ("einen Lageristen", "einen Pädagogen"). Titles of several words or with a second form
// ("Koch/Köchin") stay as typed.
QString accusative(const QString &Beruf)
{
    if (OpeningParagraph::feminine(Beruf) || Beruf.contains(u' ') || Beruf.contains(u'/'))
        return Beruf;
    const QString lower = Beruf.toLower();
    if (lower.endsWith(u"oge"))
        return Beruf + u"n";
    for (const char16_t *ending : {u"ist", u"ent", u"ant", u"and", u"at", u"ot", u"graf", u"graph", u"nom", u"ekt"}) {
        if (lower.endsWith(QStringView(ending)))
            return Beruf + u"en";
    }
    return Beruf;
}

// Newspaper and other-source rows of the adults.
std::optional<QString> printedSourcePhrase(const Bewerbungsdaten &r, Source source, const QString &name)
{
    const bool other = source == Source::Other;
    const bool fem = OpeningParagraph::feminine(r.Beruf);
    const QString &B = r.Beruf;
    const QString einen = fem ? QStringLiteral("eine") : QStringLiteral("einen");
    const QString einenB = einen + u" " + accusative(B);
    const QString R = u"in " + sourceReference(r.Artikel, name, r.Anzeigendatum);
    const QString dort = u" Für die dort ausgeschriebene Stelle als " + B + u" möchte ich mich bewerben. ";
    const KindGroup group = kindGroup(r.BerufsArt);

    // With the article "dem" the first variant contracts "in dem" to "im" (not for workers).
    if (r.VarianteStellenangebot == 0 && r.Artikel == u"dem" && group != KindGroup::Worker)
        return u"mit Interesse habe ich Ihre Annonce im " + sourceReference(QString(), name, r.Anzeigendatum)
               + u" gelesen." + dort;

    switch (group) {
    case KindGroup::Standard:
        switch (r.VarianteStellenangebot) {
        case 0:
            return u"mit Interesse habe ich Ihre Annonce " + R + u" gelesen." + dort;
        case 1:
            return u"Ihrer Annonce " + R + u" konnte ich entnehmen, dass Sie " + einenB
                   + u" suchen. Diese Stelle interessiert mich sehr. ";
        case 2:
            return (other ? QStringLiteral("die interessante Stellenanzeige ") : QStringLiteral("die interessante Zeitungsanzeige ")) + R
                   + u" hat meinen Wunsch an einer Anstellung bei Ihnen geweckt. Ich möchte mich daher bei Ihnen vorstellen. ";
        case 3:
            return u"mit Interesse habe ich Ihre Annonce " + R + u" gelesen." + u" Sie suchen " + einenB
                   + u"! Dann darf ich mich Ihnen mit dieser Bewerbung vorstellen. ";
        case 4:
            return u"mit Interesse habe ich Ihre Annonce " + R + u" gelesen."
                   + u" Da Ihre Anforderungen und meine Person hervorragend zueinander passen, freue ich mich darüber, mich bei Ihnen als "
                   + B + u" bewerben zu dürfen. ";
        case 5:
            return u"über die von Ihnen veröffentlichte Stellenanzeige " + R
                   + u" habe ich mich sehr gefreut, denn Ihre Anforderungen werden von meinem Profil weitgehend abgedeckt."
                   + u" Deshalb möchte ich mich um diese Stelle bewerben. ";
        }
        break;
    case KindGroup::Worker: {
        const QString anzeige = other ? QStringLiteral("Stellenanzeige") : QStringLiteral("Zeitungsanzeige");
        switch (r.VarianteStellenangebot) {
        case 0:
            return u"mit Interesse habe ich die Anzeige " + R + u" gelesen." + u" Für die Stelle als " + B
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
                   + u" Da Ihre Anforderungen gut zu mir passen, bewerbe ich mich bei Ihnen als " + B + u". ";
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
            return u"mit großem Interesse habe ich Ihre Annonce " + R + u" gelesen." + dort;
        case 1:
            return u"Ihrer Annonce " + R + u" konnte ich mit Freude entnehmen, dass Sie " + einenB
                   + u" suchen. Diese ansprechende Stelle interessiert mich sehr. ";
        case 2:
            return (other ? QStringLiteral("die interessante Stellenanzeige ") : QStringLiteral("die interessante Zeitungsanzeige ")) + R
                   + u" hat meinen Wunsch an einer Anstellung in Ihrem Hause geweckt. Daher möchte ich mich bei Ihnen vorstellen. ";
        case 3:
            return u"mit Interesse habe ich Ihre Annonce " + R + u" gelesen." + u" Sie suchen "
                   + (fem ? QString(u"eine passende " + B) : QString(u"einen passenden " + accusative(B)))
                   + u"! Dann darf ich mich Ihnen mit dieser Bewerbung vorstellen. ";
        case 4:
            return u"mit Interesse habe ich Ihre Annonce " + R + u" gelesen."
                   + u" Da die gewünschten Anforderungen und meine Person hervorragend zueinander passen, freue ich mich darüber, mich bei Ihnen als "
                   + B + u" bewerben zu dürfen. ";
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
    const bool fem = OpeningParagraph::feminine(B);
    const QString einen = fem ? QStringLiteral("eine") : QStringLiteral("einen");
    const QString einenB = einen + u" " + accusative(B);
    const QString place = home ? QStringLiteral("auf Ihrer Homepage")
                          : hp == 1 ? QString(u"in der Stellenbörse auf " + r.QuelleInternet)
                                    : QString(u"im Internet auf " + r.QuelleInternet);
    // The home page is "the" advert, the other places "your" advert.
    const QString dieIhre = home ? QStringLiteral("die") : QStringLiteral("Ihre");
    const QString derIhrer = home ? QStringLiteral("der") : QStringLiteral("Ihrer");
    const QString dort = u" Für die dort ausgeschriebene Stelle als " + B + u" möchte ich mich bewerben. ";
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
                   + u" hat meinen Wunsch an einer Anstellung bei Ihnen geweckt. Ich möchte mich daher bei Ihnen vorstellen. ";
        case 3:
            return u"mit Interesse habe ich " + dieIhre + u" Stellenanzeige " + place + u" gelesen." + suchen;
        case 4:
            return u"mit Interesse habe ich " + dieIhre + u" Stellenanzeige " + place + u" gelesen."
                   + u" Da Ihre Anforderungen und meine Person hervorragend zueinander passen, freue ich mich darüber, mich bei Ihnen als "
                   + B + u" bewerben zu dürfen. ";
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
                   + u" Da Ihre Anforderungen gut zu mir passen, bewerbe ich mich bei Ihnen als " + B + u". ";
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
                   + u" hat meinen Wunsch an einer Anstellung in Ihrem Hause geweckt. Daher möchte ich mich bei Ihnen vorstellen. ";
        case 3:
            return u"mit Interesse habe ich " + dieIhre + u" Stellenanzeige " + place + u" gelesen." + u" Sie suchen "
                   + (fem ? QString(u"eine passende " + B) : QString(u"einen passenden " + accusative(B)))
                   + u"! Dann darf ich mich Ihnen mit dieser Bewerbung vorstellen. ";
        case 4:
            return u"mit Interesse habe ich " + dieIhre + u" Stellenanzeige " + place + u" gelesen."
                   + u" Da die gewünschten Anforderungen und meine Person hervorragend zueinander passen, freue ich mich darüber, mich bei Ihnen als "
                   + B + u" bewerben zu dürfen. ";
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

    QString place;
    if (internet)
        place = hp == 0 ? QStringLiteral("auf Ihrer Homepage")
                : hp == 1 ? QString(u"in der Stellenbörse auf " + r.QuelleInternet)
                          : QString(u"im Internet auf " + r.QuelleInternet);
    else if (dem)
        place = u"im " + sourceReference(QString(), name, r.Anzeigendatum);
    else
        place = u"in " + sourceReference(r.Artikel, name, r.Anzeigendatum);

    QString opening = QStringLiteral("ich habe Ihre Anzeige");
    if (sector >= 2 && sector <= 4)
        opening = QStringLiteral("Ihre Anzeige habe ich");
    else if (sector == 5 && newspaperApprenticeship)
        opening = QStringLiteral("Ihre Anzeige habe ich");
    if ((sector == 0 || sector == 5) && internet && hp == 0)
        opening = QStringLiteral("ich habe die Anzeige");

    QString motive;
    switch (sector) {
    case 1:
        motive = newspaperApprenticeship
                     ? QStringLiteral(", da ich handwerklich geschickt bin und mir diese Tätigkeitsart schon immer Spaß macht. ")
                     : QStringLiteral(", zumal ich handwerklich geschickt bin und mir diese Tätigkeitsart schon immer Spaß macht. ");
        break;
    case 2:
        motive = QStringLiteral(", zumal ich auf technischem Gebiet ziemlich geschickt bin und mir diese Tätigkeitsart schon immer Spaß macht. ");
        break;
    case 3:
        motive = QStringLiteral(", zumal mir Tätigkeiten im Büro bestimmt Spaß machen. ");
        break;
    case 4:
        motive = QStringLiteral(", zumal mir der Umgang mit Menschen schon immer Spaß macht und ich dies in diese Tätigkeit gut einbringen könnte. ");
        break;
    case 5:
        motive = QStringLiteral(", da mir der Umgang mit Menschen schon immer Spaß macht. ");
        break;
    }

    QString job;
    if (internship) {
        job = sector == 0 ? QStringLiteral(" Für diese interessante Praktikantenstelle möchte ich mich gerne bewerben.")
                          : QString(u" Für die angebotene Praktikumsstelle möchte ich mich gerne bewerben" + motive);
    } else if (newspaperApprenticeship) {
        job = sector == 0 ? QString(u" Für diese interessante Ausbildungsstelle als " + r.Beruf + u" möchte ich mich gerne bewerben. ")
                          : QString(u" Für die angebotene Ausbildungsstelle als " + r.Beruf + u" möchte ich mich gerne bewerben" + motive);
    } else {
        job = sector == 0 ? QStringLiteral(" Für diese interessante Ausbildungsstelle möchte ich mich gerne bewerben.")
                          : QString(u" Für die angebotene Ausbildungsstelle möchte ich mich gerne bewerben" + motive);
    }
    if (sector == 0 && dem && !job.endsWith(u' '))
        job += u' ';
    return opening + u" " + place + u" gelesen." + job;
}

std::optional<QString> germanPhrase(const Bewerbungsdaten &r, const LetterGeneratorState &s, Source source,
                                    const QString &name)
{
    if (s.SchuelerversionFlag == 1)
        return pupilPhrase(r, s, source, name);
    return source == Source::Internet ? internetPhrase(r) : printedSourcePhrase(r, source, name);
}

// "I am writing to apply ... advertised in the <source> of <date>." A missing source or date
// leaves its words out instead of leaving a gap in the sentence.
QString englishSentence(const Bewerbungsdaten &r, const LetterGeneratorState &s, const DateForms &forms,
                        const QString &name)
{
    QString dayFirst;
    QString monthFirst;
    forms.DatumKonvertierungSub(r.Anzeigendatum, dayFirst, monthFirst);
    const QString date = s.AmerikanischFlag == -1 ? monthFirst : dayFirst;
    QString sentence = u"I am writing to apply for a position as " + LetterRun::englishArticle(r.Beruf) + u" " + r.Beruf
                       + u" advertised";
    if (!name.isEmpty())
        sentence += u" in the " + name;
    if (!date.isEmpty())
        sentence += (name.isEmpty() ? QStringLiteral(" on ") : QStringLiteral(" of ")) + date;
    return sentence + u".";
}

bool unsolicitedOpening(const Bewerbungsdaten &r)
{
    return r.StellenAngebot == u"n" && r.Einleitung >= 1 && r.Einleitung <= 3;
}

} // namespace

bool OpeningParagraph::feminine(const QString &Beruf)
{
    // A title with both forms ("Koch/Köchin") takes the article of its first one.
    const QString first = Beruf.section(u'/', 0, 0).trimmed();
    return first.endsWith(u"euse") || first.endsWith(u"frau") || first.endsWith(u"in");
}

QString OpeningParagraph::text(const Bewerbungsdaten &r, const LetterGeneratorState &s, const DateForms &forms)
{
    const bool en = s.AusgabeSprache == u"EN";
    QString text;
    auto apply = [&text](const std::optional<QString> &phrase) {
        if (phrase)
            text = *phrase;
    };
    // The rules in their order; a later rule that applies replaces an earlier one's text.
    if (!en && !r.Zeitung.isEmpty())
        apply(germanPhrase(r, s, Source::Newspaper, r.Zeitung));
    if (en)
        text = englishSentence(r, s, forms, r.Zeitung);
    if (!en && r.StellenAngebotZ == u"i")
        apply(germanPhrase(r, s, Source::Internet, QString()));
    if (r.StellenAngebotZ == u"n" && !r.Quelle.isEmpty())
        apply(germanPhrase(r, s, Source::Other, r.Quelle));
    if (en && r.StellenAngebotZ == u"n")
        text = englishSentence(r, s, forms, r.Quelle);
    if (unsolicitedOpening(r)) {
        const QString *chosen[] = {&r.Einleitungssatz1, &r.Einleitungssatz2, &r.Einleitungssatz};
        text = *chosen[r.Einleitung - 1];
    }
    return text;
}

void OpeningParagraph::StellenangebotSub(LetterRun &run)
{
    QString AusgabeText = text(run.r, run.s, run.dateForms);
    run.write(QStringLiteral("\\par "));
    // Only the applicant's own sentence needs translating; the other English text is fixed.
    if (run.english() && unsolicitedOpening(run.r))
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
