/*
 * Builds the German wording of an application mail from the values in OnlineMailInput: subject,
 * salutation, opening sentence and the whole letter. mailText() sets the lines in order and calls
 * anrede() and eroeffnung() for the two parts that depend on the addressee and the advertisement.
 * eroeffnung() takes the article and the introductory sentences ready-made from its input and does
 * not call the functions here that produce such texts. No state is kept between calls.
 */
#include "online/OnlineMailText.h"

#include <QStringList>

namespace kd::OnlineMailText {

namespace {

const QString crlf = QStringLiteral("\r\n");

} // namespace

// Picks the article by the ending of the name, upper and lower case being different: "Zeitung"
// gives "der", "Tagblatt" gives "dem", and "Z" matches "TZ" but not "Notiz". The loop does not
// stop at a hit, so a later entry would win if two endings fitted; the present ones do not
// overlap. A name without a listed ending gives an empty string.
QString artikelFuer(const QString &name)
{
    static const std::pair<const char16_t *, const char16_t *> endings[] = {
        {u"tung", u"der"}, {u"chten", u"den"}, {u"latt", u"dem"}, {u"Welt", u"der"},
        {u"Z", u"der"},    {u"N", u"den"},     {u"urier", u"dem"},
    };
    QString found;
    for (const auto &[ending, article] : endings)
        if (name.endsWith(QString::fromUtf16(ending), Qt::CaseSensitive))
            found = QString::fromUtf16(article);
    return found;
}

QString betreff(const QString &current, const QString &kept, const QString &beruf, bool pupil, bool internship)
{
    // With nothing kept, the current subject is ignored and a new one is built. Otherwise a
    // current subject other than the bare "Bewerbung" is returned untouched, so wording of one's
    // own survives.
    QString subject = kept.isEmpty() ? QStringLiteral("Bewerbung") : current;
    if (subject != QStringLiteral("Bewerbung") && !kept.isEmpty())
        return subject;
    // Later conditions override earlier ones: "Koch" gives "Bewerbung als Koch", but for a pupil
    // the occupation drops out of the subject. An internship counts only together with pupil.
    if (!beruf.isEmpty())
        subject = QStringLiteral("Bewerbung als ") + beruf;
    if (pupil && !internship)
        subject = QStringLiteral("Bewerbung um eine Ausbildungsstelle");
    if (pupil && internship)
        subject = QStringLiteral("Bewerbung um eine Praktikantenstelle");
    return subject;
}

QString einleitungssatz1(const QString &beruf, bool pupil)
{
    if (pupil)
        return QStringLiteral("hiermit bewerbe ich mich um eine Ausbildungsstelle als ") + beruf + QStringLiteral(". ");
    return QStringLiteral("hiermit bewerbe ich mich als ") + beruf + QStringLiteral(". ");
}

QString einleitungssatz2(int berufsArt, bool pupil, const QString &beruf)
{
    // For a pupil berufsArt is not looked at.
    if (pupil)
        return QStringLiteral("Brauchen Sie einen guten Auszubildenden? Dann würde ich mich gerne um einen geeigneten "
                              "Ausbildungsplatz als ")
               + beruf + QStringLiteral(" bewerben.");
    switch (berufsArt) {
    case 0:
    case 2:
        return QStringLiteral("Sie sind ein bekanntes Unternehmen und suchen sicher immer wieder gute Mitarbeiter. "
                              "Deshalb bitte ich Sie um Überprüfung, ob bei Ihnen ein geeigneter Arbeitsplatz frei ist.");
    case 1:
        return QStringLiteral("Sie sind eine bekannte Firma und brauchen sicher immer wieder gute Mitarbeiter. "
                              "Deshalb möchte ich nachfragen, ob bei Ihnen ein geeigneter Arbeitsplatz frei ist.");
    case 3:
        return QStringLiteral("Sie sind ein renommiertes Unternehmen und suchen sicher immer wieder gute Mitarbeiter. "
                              "Deshalb bitte ich Sie um Überprüfung, ob bei Ihnen eine geeignete Position frei ist.");
    // A number outside 0 to 3 gives an empty text, not a general sentence.
    default:
        return QString();
    }
}

QString eigenerVorschlag()
{
    return QStringLiteral("(Eigener Vorschlag: Bitte formulieren Sie selbst)") + crlf;
}

QString eroeffnung(const OnlineMailInput &in)
{
    // Brings its own leading space, so the sentences read correctly with and without a date.
    const QString d = in.anzeigendatum.isEmpty() ? QString() : QStringLiteral(" vom ") + in.anzeigendatum;
    const QString &a = in.artikel;
    const QString &b = in.beruf;
    QString s;
    // The blocks below overwrite s in turn: a source replaces the newspaper sentence, and a chosen
    // introduction replaces both. Their order is therefore their rank.
    if (!in.zeitung.isEmpty()) {
        QString read;
        // "in dem" is drawn together: "im Tagblatt", but "in der Zeitung".
        if (a == QStringLiteral("dem"))
            read = QStringLiteral("mit Interesse habe ich Ihre Anzeige im ") + in.zeitung + d + QStringLiteral(" gelesen.");
        else
            read = QStringLiteral("mit Interesse habe ich Ihre Anzeige in ") + a + u' ' + in.zeitung + d + QStringLiteral(" gelesen.");
        s = read + QStringLiteral(" Für die dort ausgeschriebene Stelle als ") + b + QStringLiteral(" möchte ich mich bewerben.");
        if (in.pupil)
            s = read + QStringLiteral(" Für die dort angebotene Ausbildungsstelle als '") + b
                + QStringLiteral("' möchte ich mich bewerben.");
        if (in.pupil && in.internship)
            s = read + QStringLiteral(" Für die dort angebotene Praktikantenstelle möchte ich mich bewerben.");
    }
    if (!in.quelle.isEmpty()) {
        const QString start = QStringLiteral("wie ich ") + a + u' ' + in.quelle + d + QStringLiteral(" entnehmen konnte, ");
        s = start + QStringLiteral("suchen Sie einen ") + b + QStringLiteral(". Hierfür möchte ich mich bewerben.");
        if (in.pupil)
            s = start + QStringLiteral("bieten Sie eine Ausbildungsstelle als '") + b
                + QStringLiteral("' an. Hierfür möchte ich mich bewerben.");
        if (in.pupil && in.internship)
            s = start + QStringLiteral("bieten Sie eine Praktikantenstelle an. Hierfür möchte ich mich bewerben.");
    }
    // Only the choices 1 to 3 replace the sentence, even with an empty text; another number leaves
    // what was built above.
    if (in.stellenAngebot == QStringLiteral("n")) {
        if (in.einleitung == 1)
            s = in.einleitungssatz1;
        else if (in.einleitung == 2)
            s = in.einleitungssatz2;
        else if (in.einleitung == 3)
            s = in.einleitungssatz;
    }
    // The general sentence steps in only when no mail text was kept. Otherwise the opening may
    // stay empty, and mailText() then has an empty line in its place.
    if (s.isEmpty() && in.keptMailtext.isEmpty())
        s = QStringLiteral("Ich möchte mich bei Ihnen bewerben.");
    return s;
}

QString anrede(const OnlineMailInput &in)
{
    const QString &name = in.ansprechpartner;
    // The name appears only with one of the three known forms of address. Another or an empty
    // geschlecht falls back to the general salutation, even when a name is given.
    if (name.isEmpty())
        return QStringLiteral("Sehr geehrte Damen und Herren,");
    if (in.geschlecht == QStringLiteral("Frau"))
        return QStringLiteral("Sehr geehrte Frau ") + name + u',';
    if (in.geschlecht == QStringLiteral("Fräulein"))
        return QStringLiteral("Sehr geehrtes Fräulein ") + name + u',';
    if (in.geschlecht == QStringLiteral("Herr"))
        return QStringLiteral("Sehr geehrter Herr ") + name + u',';
    return QStringLiteral("Sehr geehrte Damen und Herren,");
}

QString mailText(const OnlineMailInput &in)
{
    QStringList lines;
    // These lines appear even when their fields are empty, while the optional ones further down
    // are left out whole and leave no gap.
    lines << in.vorname + u' ' + in.name << in.strasse << in.plz + u' ' + in.ort << QStringLiteral("Tel.: ") + in.telefon;
    if (!in.mail.isEmpty())
        lines << in.mail;
    // An empty string in the list becomes a blank line, here two before the company.
    lines << QString() << QString() << in.firma;
    if (!in.abteilung.isEmpty())
        lines << in.abteilung;
    if (!in.ansprechpartner.isEmpty())
        lines << in.geschlecht + u' ' + in.ansprechpartner;
    if (!in.firmaStrasse.isEmpty())
        lines << in.firmaStrasse;
    if (!in.firmaOrt.isEmpty())
        lines << in.firmaOrt;
    lines << QString() << QString() << anrede(in) << QString() << eroeffnung(in) << QString()
          << QStringLiteral("Die kompletten Bewerbungsunterlagen bitte ich der Anlage zu dieser Mail zu entnehmen.")
          << QString()
          << QStringLiteral("Über eine Eingangsbestätigung meiner Bewerbung würde ich mich freuen. Vielen Dank!")
          << QString() << QStringLiteral("Mit freundlichen Grüßen") << in.vorname + u' ' + in.name;
    // Line breaks stand only between the lines, so the text ends with the name and no break.
    return lines.join(crlf);
}

} // namespace kd::OnlineMailText
