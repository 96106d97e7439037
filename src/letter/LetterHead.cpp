#include "letter/LetterHead.h"

#include "letter/JobTitle.h"
#include "letter/LetterGeneratorState.h"
#include "letter/LetterRun.h"
#include "richtext/TextMeasurer.h"

#include <QStringList>
#include <QtMath>

namespace kd {

namespace {

// An English letter addresses a doctor or professor by the title in place of "Mr."/"Mrs.":
// "Dr. Schneider", "Prof. Weber"; other names get the courtesy title.
QString englishAddress(const QString &courtesy, const QString &name)
{
    QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    QString title;
    while (!words.isEmpty() && (words.first() == u"Dr." || words.first() == u"Prof." || words.first() == u"Professor")) {
        if (title.isEmpty() || words.first() != u"Dr.")
            title = words.first() == u"Dr." ? QStringLiteral("Dr.") : QStringLiteral("Prof.");
        words.removeFirst();
    }
    if (title.isEmpty() || words.isEmpty())
        return courtesy + u" " + name;
    return title + u" " + words.join(u' ');
}

QString monthName(int month)
{
    static const char *const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    return QString::fromLatin1(names[month - 1]);
}

} // namespace

// A numeric date ("14-12-2026") is read differently on each side of the Atlantic: the letter
// names the month.
QString LetterHead::englishDate(const QDate &date, bool american)
{
    if (!date.isValid())
        return {};
    const QString day = QString::number(date.day());
    const QString month = monthName(date.month());
    const QString year = QString::number(date.year());
    return american ? QString(month + u" " + day + u", " + year) : QString(day + u" " + month + u" " + year);
}

QString LetterHead::englishDate(const QString &numeric, bool american)
{
    const QStringList parts = numeric.split(u'/');
    bool ok = true;
    QList<int> numbers;
    for (const QString &part : parts) {
        bool number = false;
        numbers << part.toInt(&number);
        ok = ok && number;
    }
    if (ok && numbers.size() == 3) {
        const QDate date = american ? QDate(numbers.at(2), numbers.at(0), numbers.at(1))
                                    : QDate(numbers.at(2), numbers.at(1), numbers.at(0));
        if (date.isValid())
            return englishDate(date, american);
    }
    if (ok && numbers.size() == 2 && numbers.at(0) >= 1 && numbers.at(0) <= 12)
        return monthName(numbers.at(0)) + u" " + QString::number(numbers.at(1));
    return numeric;
}

QString LetterHead::contactLine(const Bewerbungsdaten &r, bool english)
{
    const QString name = r.Anrede.trimmed();
    if (name.isEmpty())
        return QString();
    if (r.Geschlecht == u"Herr")
        return english ? englishAddress(QStringLiteral("Mr."), name) : QString(u"Herrn " + name);
    if (r.Geschlecht == u"Frau")
        // "Ms." whatever her marriage: "Mrs." would tell it.
        return english ? englishAddress(QStringLiteral("Ms."), name) : QString(u"Frau " + name);
    if (r.Geschlecht == u"Fräulein")
        return english ? englishAddress(QStringLiteral("Ms."), name) : QString(u"Fräulein " + name);
    return QString();
}

QString LetterHead::subject(const Bewerbungsdaten &r, const LetterGeneratorState &s)
{
    // A job left unnamed leaves no "als" behind. A title written for every gender
    // ("Verwaltungsfachangestellte (m/w/d)", "Tischler/in") may not be the applicant's own form:
    // the subject names the position, with the mark at the title's end.
    const bool position = s.SchuelerversionFlag == 1 || JobTitle::forEveryGender(r.Beruf);
    const QString title = position ? JobTitle::advertised(r.Beruf) : JobTitle::own(r.Beruf);
    const QString job = title.isEmpty() ? QString() : QString(u" als " + title);
    if (s.SchuelerversionFlag == 1 && s.PraktikumFlag == 1)
        return u"Bewerbung um eine Praktikantenstelle" + job;
    if (s.SchuelerversionFlag == 1)
        return u"Bewerbung um eine Ausbildungsstelle" + job;
    if (position && !title.isEmpty())
        return (r.StellenAngebot == u"n" ? u"Bewerbung um eine Stelle" : u"Bewerbung um die Stelle") + job;
    return u"Bewerbung" + job;
}

LetterHead::Salutation LetterHead::salutation(const Bewerbungsdaten &r, const LetterGeneratorState &s)
{
    const bool en = s.AusgabeSprache == u"EN";
    if (contactPersonGiven(r)) {
        const QString name = r.Anrede.trimmed();
        if (en && (r.Geschlecht == u"Frau" || r.Geschlecht == u"Fräulein" || r.Geschlecht == u"Herr"))
            return {u"Dear " + contactLine(r, true) + u",", false};
        // "Fräulein" stands in the address only: she is greeted as "Frau".
        if (r.Geschlecht == u"Frau" || r.Geschlecht == u"Fräulein")
            return {u"Sehr geehrte Frau " + name + u",", false};
        if (r.Geschlecht == u"Herr")
            return {u"Sehr geehrter Herr " + name + u",", false};
        // The phrases have no personal salutation for other forms of address: the letter greets
        // in general rather than not at all.
    }
    // The general salutation is the program's own text: an English letter has its English form.
    if (en)
        return {QStringLiteral("Dear Sir or Madam,"), true};
    QString text = QStringLiteral("Sehr geehrte Damen und Herren,");
    if (s.TextvarianteSelbstsicher == 1)
        text = QStringLiteral("Guten Tag,");
    if (s.SchuelerversionFlag == 1) {
        text = QStringLiteral("Sehr geehrte Damen und Herren,");
        if (r.BerufsSegment >= 3 && r.BerufsSegment <= 5)
            text = QStringLiteral("Guten Tag,");
    }
    return {text, true};
}

int LetterHead::dateTabStop(int ZeilenBreite, qreal dateWidth)
{
    return qMax(0, qRound(ZeilenBreite - dateWidth + 1400));
}

QString LetterHead::rule(const LetterRun &run)
{
    // Bounded, so that a measurer that reports nothing cannot grow the rule without end.
    constexpr int kLongestRule = 400;
    QString rule(22, u'_');
    while (run.measurer.width(rule) < run.ZeilenBreite - 400 && rule.size() < kLongestRule)
        rule += u'_';
    return rule;
}

bool LetterHead::write(LetterRun &run)
{
    const Bewerbungsdaten &r = run.r;
    const LetterGeneratorState &s = run.s;
    const bool en = run.english();
    const bool ohneLinien = run.AnschreibenOhneLinienFlag == 1;

    // Name, bold at 12 points; italic unless the letter has no graphic separation.
    if (!run.preview() && ohneLinien)
        run.write(QStringLiteral("\\plain\\f2\\fs24\\b "));
    if (!s.SchreibenOptionOhneLinien)
        run.write(QStringLiteral("\\plain\\f2\\fs24\\b\\i "));
    if (ohneLinien)
        run.write(QStringLiteral("\\plain\\f2\\fs24\\b "));
    run.drucken(r.Vorname + u" " + r.NName);
    if (run.stopsAt(u"S1010"))
        return true;

    // The date at the right margin, in the name's paragraph; English letters date below.
    const QString date = en ? QString() : s.DatumText;
    run.write(u"\\deflang1031\\pard\\tx" + QString::number(dateTabStop(run.ZeilenBreite, run.measurer.width(date)))
              + u"\\plain\\f2\\fs22 ");
    run.write(QStringLiteral("\\plain\\f2\\fs22\\tab "));
    run.drucken(date);
    run.par();

    // The rule in the lines slot and the band in the shading slot: always written, so that a
    // change of the separation style only rewrites the colour table.
    run.write(QStringLiteral("\\cf1 "));
    run.write(rule(run));
    run.write(QStringLiteral("\\plain\\f2\\fs22 "));
    run.write(QStringLiteral("\\pard\\fs8 "));
    run.par();
    run.write(QStringLiteral("\\plain\\f2\\fs8\\b\\i\\cfpat1\\cbpat2 "));
    run.write(QStringLiteral("\\par\\pard\\fs12 "));
    run.par();
    run.write(QStringLiteral("\\plain\\f2\\fs22 "));

    // Sender. An entry left empty leaves no empty line.
    const bool street = !r.Strasse.trimmed().isEmpty();
    if (street)
        run.drucken(r.Strasse);
    if (run.stopsAt(u"S1030"))
        return true;
    if (street)
        run.par();
    const QString town = r.Postleitzahl + u" " + r.Wohnort;
    if (!town.trimmed().isEmpty())
        run.drucken(town);
    if (run.stopsAt(u"S1020"))
        return true;
    if (!town.trimmed().isEmpty())
        run.par();
    if (!r.TelefonNr.isEmpty())
        run.drucken((en ? QStringLiteral("phone: ") : QStringLiteral("Telefon: ")) + r.TelefonNr);
    if (!r.Handynummer.isEmpty()) {
        run.par();
        run.drucken((en ? QStringLiteral("mobile: ") : QStringLiteral("Mobil-Nr.: ")) + r.Handynummer);
        run.par();
    }
    if (run.stopsAt(u"S1040"))
        return true;
    if (!r.EmailAdresse.isEmpty()) {
        run.par();
        run.drucken(QStringLiteral("Email: ") + r.EmailAdresse);
    }
    if (run.stopsAt(u"S1045"))
        return true;
    run.previewP2();

    // Company, each line only with its entry, two empty lines below the sender's last line
    // whichever it is. Without any sender line there is no line to end.
    run.highlight(run.pageShows(LetterWizardPage::AssiFirmenadresse) && run.TXTPoint != u"S2010");
    if (street || !town.trimmed().isEmpty() || !r.TelefonNr.isEmpty() || !r.Handynummer.isEmpty() || !r.EmailAdresse.isEmpty()) {
        run.parsAfterText(3);
    } else {
        run.par();
        run.par();
    }
    const bool company = !r.Firmenname.trimmed().isEmpty();
    if (company)
        run.drucken(r.Firmenname);
    if (run.stopsAt(u"S2010"))
        return true;
    if (company)
        run.par();
    const bool department = !r.FirmenAbteilung.trimmed().isEmpty();
    if (department) {
        run.drucken(r.FirmenAbteilung);
        run.par();
    }
    if (run.stopsAt(u"S2040"))
        return true;
    const QString contact = contactLine(r, en);
    const bool contactWritten = !contact.isEmpty() && contactPersonGiven(r);
    if (contactWritten)
        run.drucken(contact);
    if (run.stopsAt(u"S2050"))
        return true;
    if (contactWritten)
        run.par();
    const bool companyStreet = !r.Firmenstrasse.trimmed().isEmpty();
    if (companyStreet)
        run.drucken(r.Firmenstrasse);
    if (run.stopsAt(u"S2020"))
        return true;
    if (companyStreet)
        run.par();
    // The last line of the address waits for its end.
    bool open = !r.Firmenort.trimmed().isEmpty();
    if (open)
        run.drucken(r.Firmenort.toUpper());
    if (run.stopsAt(u"S2030"))
        return true;
    if (r.LandInAdresseAngebenFlag && !r.FirmaLand.trimmed().isEmpty()) {
        if (open)
            run.par();
        run.drucken(r.FirmaLand.toUpper());
        open = true;
    }

    // Space; English letters carry their date here. The date is this run's own: the program's
    // German date text stays as it is.
    if (open)
        run.par();
    if (!en) {
        run.par();
        run.par();
        run.par();
    } else {
        run.par();
        run.par();
        run.drucken(englishDate(s.heute, run.american()));
        run.par();
    }

    // Subject, German letters only.
    run.write(QStringLiteral("\\plain\\b\\f2\\fs22 "));
    if (run.stopsAt(u"S9999"))
        return true;
    run.highlight(run.pageShows(LetterWizardPage::AssiFirmenadresse) && run.TXTPoint == u"S2010");
    if (!en)
        run.drucken(subject(r, s));
    if (run.stopsAt(u"S1050"))
        return true;

    // Salutation.
    run.write(QStringLiteral("\\plain\\f3\\fs22 "));
    if (!en) {
        run.par();
        run.par();
    }
    run.par();
    const Salutation greeting = salutation(r, s);
    if (en && !greeting.general)
        run.par();
    run.drucken(greeting.text);
    run.beginBody(!en && greeting.text.endsWith(u','));
    if (run.stopsAt(u"S2110"))
        return true;
    run.previewP2();
    return false;
}

} // namespace kd
