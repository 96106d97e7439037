#include "letter/CircumstancesParagraphs.h"

#include "record/ValueFrames.h"

#include "letter/LetterHead.h"
#include "letter/LetterRun.h"
#include "record/DateForms.h"
#include "record/TextRoutines.h"
#include "record/ValueFrames.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <span>

using namespace Qt::StringLiterals;

namespace kd {

namespace {

bool yes(const QString &value)
{
    return value == u"j";
}

const QString kBold = QStringLiteral("\\plain\\f3\\fs22\\b\\cf0 ");

// A month's number from its German name or abbreviation ("März", "Mrz.", "Sept"); 0 for other words.
int germanMonth(const QString &word)
{
    static const char16_t *const prefixes[12][3] = {
        {u"jan", nullptr, nullptr}, {u"feb", nullptr, nullptr}, {u"mär", u"mae", u"mrz"}, {u"apr", nullptr, nullptr},
        {u"mai", nullptr, nullptr}, {u"jun", nullptr, nullptr}, {u"jul", nullptr, nullptr}, {u"aug", nullptr, nullptr},
        {u"sep", nullptr, nullptr}, {u"okt", nullptr, nullptr}, {u"nov", nullptr, nullptr}, {u"dez", nullptr, nullptr},
    };
    QString lower = word.toLower();
    if (lower.endsWith(u'.'))
        lower.chop(1);
    if (lower.size() < 3)
        return 0;
    for (int m = 0; m < 12; ++m) {
        for (const char16_t *prefix : prefixes[m]) {
            if (prefix && lower.startsWith(QStringView(prefix)))
                return m + 1;
        }
    }
    return 0;
}

QString germanMonthName(int month)
{
    static const char16_t *const names[] = {u"Januar", u"Februar", u"März",      u"April",   u"Mai",      u"Juni",
                                            u"Juli",   u"August",  u"September", u"Oktober", u"November", u"Dezember"};
    return QString::fromUtf16(names[month - 1]);
}

QString englishMonth(int month)
{
    static const char *const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    return QString::fromLatin1(names[month - 1]);
}

// The start of work (or, for pupils, of the apprenticeship) as the applicant typed it, read as a
// sentence needs it: a day ("01.08.2027", "1. März 2027"), a span of time ("März 2027", "08/2027",
// "Sommer 2027", "2027"), at once ("sofort"), or other words that stand as typed ("nach
// Vereinbarung", "Anfang März", "ab April").
struct Start
{
    enum Kind { Day, Span, AtOnce, Words };
    Kind kind = Words;
    QString german;  // after a verb: "zum 01.08.2027", "im Sommer 2027", "ab sofort", "Anfang März"
    QString english; // "on 01/08/2027", "in summer 2027", "immediately"; empty when only a translation tells
    QString named;   // a month typed in figures by its name, without a preposition: "April 2027"
};

QString englishPeriod(const QString &typed);

// "zur Verfügung stehen" at a time means then only: a month, a season, a part of a month, a
// calendar week or a year is the time from which the applicant is free ("Ab Anfang Mai 2027
// stehe ich …"). Words with their own preposition ("zum nächstmöglichen Zeitpunkt", "nach
// Vereinbarung", "in drei Monaten", "ab sofort") keep it.
QString availableFrom(const QString &german)
{
    static const QRegularExpression from(
        u"^(?:im Jahr |im |ab )?((?:anfang|mitte|ende|frühjahr|frühling|sommer|herbst|winter|januar|februar|märz|april|mai|"
        u"juni|juli|august|september|oktober|november|dezember|der |dem |\\d{4}\\b).*)$"_s,
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = from.match(german);
    if (!m.hasMatch())
        return u"Ich stehe Ihnen " + german + u" gerne zur Verfügung.";
    return u"Ab " + m.captured(1) + u" stehe ich Ihnen gerne zur Verfügung.";
}

bool byAgreement(const QString &start)
{
    static const QRegularExpression agreement(u"^nach\\s+(Absprache|Vereinbarung|Rücksprache)\\b"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    return agreement.match(start.trimmed()).hasMatch();
}

// The Monday of ISO week `week` of `year`; without a year, of the first such week that has not
// passed by `today`. Invalid for a week the year does not have.
QDate weekMonday(int week, int year, const QDate &today)
{
    const auto mondayOf = [week](int y) {
        const QDate fourth(y, 1, 4);
        const QDate monday = fourth.addDays(1 - fourth.dayOfWeek()).addDays(7 * (week - 1));
        int weekYear = 0;
        return week >= 1 && monday.weekNumber(&weekYear) == week && weekYear == y ? monday : QDate();
    };
    if (year > 0)
        return mondayOf(year);
    if (!today.isValid())
        return {};
    for (int y = today.year(); y <= today.year() + 1; ++y) {
        const QDate monday = mondayOf(y);
        if (monday.isValid() && monday.addDays(6) >= today)
            return monday;
    }
    return {};
}

Start readStart(const QString &typed, bool american, const DateForms &forms)
{
    Start start;
    const QString text = typed.trimmed().simplified();
    start.german = text;
    if (text.isEmpty())
        return start;
    const QString lower = text.toLower();
    if (lower == u"sofort" || lower == u"ab sofort") {
        start.kind = Start::AtOnce;
        start.german = QStringLiteral("ab sofort");
        start.english = QStringLiteral("immediately");
        return start;
    }
    static const QHash<QString, QString> words = {
        {u"umgehend"_s, u"immediately"_s},          {u"jederzeit"_s, u"at any time"_s},
        {u"kurzfristig"_s, u"at short notice"_s},   {u"nach vereinbarung"_s, u"at a time to be agreed"_s},
        {u"nach absprache"_s, u"at a time to be agreed"_s},
        {u"zum nächstmöglichen zeitpunkt"_s, u"at the earliest possible date"_s},
        {u"zum nächstmöglichen termin"_s, u"at the earliest possible date"_s},
        {u"zum frühestmöglichen zeitpunkt"_s, u"at the earliest possible date"_s},
        {u"zum frühestmöglichen termin"_s, u"at the earliest possible date"_s},
        {u"nächstmöglich"_s, u"at the earliest possible date"_s},
        {u"frühestmöglich"_s, u"at the earliest possible date"_s},
        {u"nach den sommerferien"_s, u"after the summer holidays"_s},
        // The events a pupil or graduate waits for: his own, so "my".
        {u"nach den abschlussprüfungen"_s, u"after my final examinations"_s},
        {u"nach meinen abschlussprüfungen"_s, u"after my final examinations"_s},
        {u"nach der abschlussprüfung"_s, u"after my final examination"_s},
        {u"nach meiner abschlussprüfung"_s, u"after my final examination"_s},
        {u"nach den prüfungen"_s, u"after my examinations"_s},
        {u"nach dem abitur"_s, u"after my Abitur"_s},
        {u"nach meinem abitur"_s, u"after my Abitur"_s},
        {u"nach meinem schulabschluss"_s, u"after leaving school"_s},
        {u"nach der schule"_s, u"after leaving school"_s},
        {u"nach der kündigungsfrist"_s, u"after my notice period"_s},
        {u"nach ablauf der kündigungsfrist"_s, u"once my notice period has ended"_s},
        {u"nach den herbstferien"_s, u"after the autumn holidays"_s},
        {u"nach den osterferien"_s, u"after the Easter holidays"_s},
        {u"nach den winterferien"_s, u"after the winter holidays"_s},
        {u"nach dem schulabschluss"_s, u"after leaving school"_s},
        {u"nach schuljahresende"_s, u"after the end of the school year"_s},
        {u"nach dem schuljahresende"_s, u"after the end of the school year"_s},
    };
    if (words.contains(lower)) {
        start.english = words.value(lower);
        return start;
    }

    static const QRegularExpression numericDay(u"^\\d{1,2}\\.\\s*\\d{1,2}\\.\\s*(\\d{2}|\\d{4})?$|^\\d{1,2}/\\d{1,2}/\\d{2,4}$"_s);
    static const QRegularExpression namedDay(u"^\\d{1,2}\\.\\s*(\\p{L}+\\.?)(?:\\s+(\\d{4}))?$"_s);
    static const QRegularExpression namedMonth(u"^(\\p{L}+\\.?)(?:\\s+(\\d{4}))?$"_s);
    static const QRegularExpression numericMonth(u"^(\\d{1,2})\\s*(?:[./]\\s*(\\d{4})|/\\s*(\\d{2}))$"_s);
    static const QRegularExpression year(u"^\\d{4}$"_s);
    static const QRegularExpression season(u"^(frühjahr|frühling|sommer|herbst|winter)(?:\\s+(\\d{4}))?$"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression partOf(u"^(anfang|mitte|ende)\\s+(\\p{L}+\\.?\\s+\\d{4}|\\p{L}+\\.?|\\d{4})$"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    const auto englishWhen = [&](const QString &date) -> QString {
        const QString numeric = forms.englishDate(date, american);
        if (numeric.count(u'/') >= 2)
            return u"on " + LetterHead::englishDate(numeric, american);
        return {};
    };
    // "ab dem 01.03.2027", "zum 1. März", "ab März 2027", "in der KW 14": the applicant's own
    // preposition stays in German; the English says the same of the time it names.
    struct Preposition
    {
        const char16_t *german;
        const char16_t *english; // in place of "in " before a span; empty: the span's own
    };
    static const Preposition prepositions[] = {{u"ab dem ", u"from "}, {u"ab der ", u"from "}, {u"ab ", u"from "},
                                               {u"zum ", u"by "},      {u"am ", u""},          {u"in der ", u""},
                                               {u"im ", u""},          {u"in ", u""}};
    for (const Preposition &p : prepositions) {
        if (!text.startsWith(QStringView(p.german), Qt::CaseInsensitive))
            continue;
        const qsizetype length = qsizetype(std::char_traits<char16_t>::length(p.german));
        const Start inner = readStart(text.mid(length), american, forms);
        // "ab 04/2027": the month by its name in running text.
        if (!inner.named.isEmpty())
            start.german = text.left(length) + inner.named;
        if (inner.kind == Start::Day)
            start.english = inner.english;
        else if (inner.kind == Start::Span && inner.english.startsWith(u"in ") && *p.english)
            start.english = QString::fromUtf16(p.english) + inner.english.mid(3);
        else if (inner.kind == Start::Span)
            start.english = inner.english;
        return start;
    }
    if (numericDay.match(text).hasMatch()
        || (namedDay.match(text).hasMatch() && germanMonth(namedDay.match(text).captured(1)) > 0)) {
        start.kind = Start::Day;
        start.german = u"zum " + text;
        start.english = englishWhen(text);
        if (start.english.isEmpty()) {
            // "01.08." without a year, "1. März".
            QString dayFirst;
            QString monthFirst;
            forms.DatumKonvertierungSub(text, dayFirst, monthFirst);
            const QString converted = american ? monthFirst : dayFirst;
            if (!converted.isEmpty() && std::none_of(converted.cbegin(), converted.cend(), [](QChar c) { return c.isLetter(); }))
                start.english = u"on " + LetterHead::englishDate(converted, american);
        }
        if (const QRegularExpressionMatch m = namedDay.match(text); start.english.isEmpty() && m.hasMatch()) {
            const QString day = QString::number(text.section(u'.', 0, 0).toInt());
            const QString month = englishMonth(germanMonth(m.captured(1)));
            const QString yearText = m.captured(2).isEmpty() ? QString() : QString(u" " + m.captured(2));
            start.english = american ? QString(u"on " + month + u" " + day + (yearText.isEmpty() ? QString() : u"," + yearText))
                                     : QString(u"on " + day + u" " + month + yearText);
        }
        return start;
    }
    if (const QRegularExpressionMatch m = namedMonth.match(text); m.hasMatch() && germanMonth(m.captured(1)) > 0) {
        start.kind = Start::Span;
        start.german = u"im " + text;
        start.english = u"in " + englishMonth(germanMonth(m.captured(1))) + (m.captured(2).isEmpty() ? QString() : u" " + m.captured(2));
        return start;
    }
    if (const QRegularExpressionMatch m = numericMonth.match(text); m.hasMatch() && m.captured(1).toInt() >= 1
                                                                     && m.captured(1).toInt() <= 12) {
        // "04/2027", "4/27": the month by its name, "ab April 2027".
        const QString yearText = m.captured(2).isEmpty() ? QString(u"20" + m.captured(3)) : m.captured(2);
        start.kind = Start::Span;
        start.named = germanMonthName(m.captured(1).toInt()) + u" " + yearText;
        start.german = u"ab " + start.named;
        start.english = u"in " + englishMonth(m.captured(1).toInt()) + u" " + yearText;
        return start;
    }
    if (year.match(text).hasMatch()) {
        start.kind = Start::Span;
        start.german = u"im Jahr " + text;
        start.english = u"in " + text;
        return start;
    }
    if (const QRegularExpressionMatch m = season.match(text); m.hasMatch()) {
        static const QHash<QString, QString> seasons = {{u"frühjahr"_s, u"spring"_s}, {u"frühling"_s, u"spring"_s},
                                                        {u"sommer"_s, u"summer"_s},   {u"herbst"_s, u"autumn"_s},
                                                        {u"winter"_s, u"winter"_s}};
        start.kind = Start::Span;
        start.german = u"im " + text;
        start.english = u"in " + seasons.value(m.captured(1).toLower())
                        + (m.captured(2).isEmpty() ? QString() : u" " + m.captured(2));
        return start;
    }
    if (const QRegularExpressionMatch m = partOf.match(text); m.hasMatch()) {
        // "Anfang März 2027": what follows is a month, perhaps with its year, or a year.
        const QString rest = m.captured(2);
        const int month = germanMonth(rest.section(u' ', 0, 0));
        const QString yearText = rest.section(u' ', 1, 1);
        QString what;
        if (month > 0)
            what = englishMonth(month) + (yearText.isEmpty() ? QString() : u" " + yearText);
        else if (year.match(rest).hasMatch())
            what = rest;
        if (!what.isEmpty()) {
            const QString part = m.captured(1).toLower();
            start.english = part == u"anfang" ? QString(u"at the beginning of " + what)
                            : part == u"mitte" ? QString(u"in mid-" + what)
                                               : QString(u"at the end of " + what);
        }
        return start;
    }
    // A span from now ("3 Monate", "vier Wochen"), as a pupil may answer when he could start.
    if (const QString period = englishPeriod(text); !period.isEmpty()) {
        start.kind = Start::Span;
        start.german = u"in " + CircumstancesParagraphs::noticePeriod(text, true);
        start.english = u"in " + period;
        return start;
    }
    // A calendar week ("KW 14", "Kalenderwoche 14/2027").
    static const QRegularExpression week(u"^(?:KW|Kalenderwoche)\\s*(\\d{1,2})(?:\\s*[/.]\\s*(\\d{4})|\\s+(\\d{4}))?$"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = week.match(text); m.hasMatch()) {
        const QString yearText = m.captured(2) + m.captured(3);
        start.kind = Start::Span;
        // From that week on, as a month is "ab April": "in der KW 14" would offer that week only.
        start.german = u"ab der " + text;
        // An English reader counts no weeks: the week's Monday, in the year given or the next
        // such week from today.
        const int number = m.captured(1).toInt();
        const QDate monday = weekMonday(number, yearText.isEmpty() ? 0 : yearText.toInt(), forms.today());
        start.english = monday.isValid()
                            ? QString(u"in the week of " + LetterHead::englishDate(monday, american))
                            : QString(u"in calendar week " + QString::number(number)
                                      + (yearText.isEmpty() ? QString() : u" of " + yearText));
        return start;
    }
    // A span after an event ("3 Monate nach Zusage"): the event takes the word a sentence needs
    // where it was typed as a note ("3 Monate nach Ihrer Zusage", "nach meiner Kündigung").
    static const QRegularExpression after(u"^(.+?)\\s+nach\\s+(Ihrer\\s+|der\\s+|meiner\\s+)?(Zusage|Vertragsunterzeichnung|"
                                          u"Vertragsabschluss|Vertragsschluss|Kündigung)$"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    if (QRegularExpressionMatch m = after.match(text); m.hasMatch()) {
        if (m.captured(2).isEmpty()) {
            const QString event = m.captured(3);
            const QString whose = event.compare(u"Zusage", Qt::CaseInsensitive) == 0      ? QStringLiteral("Ihrer ")
                                  : event.compare(u"Kündigung", Qt::CaseInsensitive) == 0 ? QStringLiteral("meiner ")
                                  : event.endsWith(u"schluss", Qt::CaseInsensitive)   ? QStringLiteral("dem ")
                                                                                      : QStringLiteral("der ");
            start.german = m.captured(1) + u" nach " + whose + event;
        }
        if (const QString period = englishPeriod(m.captured(1)); !period.isEmpty())
            start.english = period + (m.captured(3).compare(u"Zusage", Qt::CaseInsensitive) == 0 ? QStringLiteral(" after receiving your offer")
                                      : m.captured(3).compare(u"Kündigung", Qt::CaseInsensitive) == 0
                                          ? QStringLiteral(" after giving notice")
                                          : QStringLiteral(" after signing the contract"));
        return start;
    }
    // Other forms that begin with an ordinal ("3. Quartal 2027") are a point in time; a number
    // alone is no date ("3 Monate ...").
    static const QRegularExpression ordinal(u"^\\d{1,2}\\.\\s"_s);
    if (ordinal.match(text).hasMatch()) {
        start.kind = Start::Span;
        start.german = u"zum " + text;
    }
    return start;
}

// The classes of a driving licence as typed: "B, BE, C1", "B/BE", "B und BE", "B BE C1"; other
// words ("B (Pkw)") stand as one.
QStringList licenceClasses(const QString &typed)
{
    static const QRegularExpression between(u"\\s*(?:[,;/+&]|\\bund\\b)\\s*"_s);
    static const QRegularExpression licenceClass(u"^[A-Z]{1,2}\\d{0,2}[A-Z]?$"_s);
    QStringList classes = typed.trimmed().split(between, Qt::SkipEmptyParts);
    if (classes.size() == 1) {
        const QStringList words = classes.first().split(u' ', Qt::SkipEmptyParts);
        if (std::all_of(words.cbegin(), words.cend(), [](const QString &w) { return licenceClass.match(w).hasMatch(); }))
            classes = words;
    }
    return classes;
}

// A notice period typed as a number of days, weeks, months or years, perhaps to the end of a
// month, quarter or year ("3 Monate", "vier Wochen zum Monatsende"), in English; empty for
// other words.
QString englishPeriod(const QString &typed)
{
    static const QRegularExpression period(
        u"^(\\d+|ein|eine|einen|einem|einer|zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn|elf|zwölf|one|two|three|four|"
        u"five|six|seven|eight|nine|ten|eleven|twelve)\\s+"
        u"(tag|tage|tagen|woche|wochen|monat|monate|monaten|jahr|jahre|jahren|days?|weeks?|months?|years?)"
        u"(?:\\s+zum\\s+(monatsende|quartalsende|jahresende|halbjahresende|monatsletzten))?$"_s,
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = period.match(typed.trimmed());
    if (!m.hasMatch())
        return {};
    static const QHash<QString, QString> numbers = {
        {u"ein"_s, u"one"_s},    {u"eine"_s, u"one"_s},   {u"einen"_s, u"one"_s},  {u"einem"_s, u"one"_s},
        {u"einer"_s, u"one"_s},  {u"zwei"_s, u"two"_s},   {u"drei"_s, u"three"_s}, {u"vier"_s, u"four"_s},
        {u"fünf"_s, u"five"_s},  {u"sechs"_s, u"six"_s},  {u"sieben"_s, u"seven"_s}, {u"acht"_s, u"eight"_s},
        {u"neun"_s, u"nine"_s},  {u"zehn"_s, u"ten"_s},   {u"elf"_s, u"eleven"_s}, {u"zwölf"_s, u"twelve"_s},
    };
    // Small numbers are words in running text: "three months", not "3 months".
    static const QStringList words = {u"one"_s, u"two"_s,   u"three"_s, u"four"_s,   u"five"_s,   u"six"_s,
                                      u"seven"_s, u"eight"_s, u"nine"_s,  u"ten"_s,    u"eleven"_s, u"twelve"_s};
    const QString count = m.captured(1).toLower();
    QString number = numbers.value(count, count);
    if (const int digits = number.toInt(); digits >= 1 && digits <= 12)
        number = words.at(digits - 1);
    const bool one = number == u"one";
    const QString unit = m.captured(2).toLower();
    // Typed in English ("three months") it is said as typed.
    const QString english = unit.startsWith(u"tag") || unit.startsWith(u"day")       ? QStringLiteral("day")
                            : unit.startsWith(u"woche") || unit.startsWith(u"week")  ? QStringLiteral("week")
                            : unit.startsWith(u"monat") || unit.startsWith(u"month") ? QStringLiteral("month")
                                                                                     : QStringLiteral("year");
    QString text = number + u' ' + english + (one ? QString() : QStringLiteral("s"));
    static const QHash<QString, QString> ends = {
        {u"monatsende"_s, u"month"_s}, {u"monatsletzten"_s, u"month"_s}, {u"quartalsende"_s, u"quarter"_s},
        {u"jahresende"_s, u"year"_s},  {u"halbjahresende"_s, u"half-year"_s},
    };
    if (!m.captured(3).isEmpty())
        text += u" to the end of the " + ends.value(m.captured(3).toLower());
    return text;
}

} // namespace

QString CircumstancesParagraphs::travel(const Bewerbungsdaten &r)
{
    const int VR = r.VarianteReise;
    if (VR < 0 || VR > 2)
        return {};
    const bool R = yes(r.ReiseBereitschaft);
    const bool U = yes(r.UmzugsBereitschaft);
    const bool F = yes(r.Fuehrerschein);
    // Without a class the licence is named in general, never "der Klasse  "; several classes
    // ("B, BE, C1", "B/BE") are listed: "der Klassen B, BE und C1".
    const QStringList classes = licenceClasses(r.Fuehrerscheinklasse);
    // An unsolicited letter was written for no particular position: "this one" points nowhere.
    const QString stelle = r.StellenAngebot == u"n" ? QStringLiteral("einer Stelle bei Ihnen")
                                                    : QStringLiteral("dieser Arbeitsstelle");
    const QString K = classes.isEmpty()      ? QString()
                      : classes.size() == 1 ? QString(u" der Klasse " + classes.first())
                                            : QString(u" der Klassen " + LetterRun::listed(classes));
    struct Row
    {
        QString r, u, f, ru, rf, fu, rfu;
    };
    const Row rows[3] = {
        {QStringLiteral("Zur Reisetätigkeit bin ich gerne bereit."), QStringLiteral("Einem Wohnortwechsel würde nichts im Wege stehen."),
         u"Der Führerschein" + K + u" ist vorhanden.",
         QStringLiteral("Zur Reisetätigkeit bin ich gerne bereit und einem Wohnortwechsel würde nichts im Wege stehen."),
         u"Zur Reisetätigkeit bin ich gerne bereit und der Führerschein" + K + u" ist vorhanden.",
         u"Der Führerschein" + K + u" ist vorhanden. Einem Wohnortwechsel würde nichts im Wege stehen.",
         u"Zur Reisetätigkeit bin ich gerne bereit und der Führerschein" + K
             + u" ist vorhanden; einem Wohnortwechsel würde nichts im Wege stehen."},
        {QStringLiteral("Sinnvolle Dienstreisen absolviere ich gerne."),
         u"Ein Wohnortwechsel zugunsten " + stelle + u" ist für mich keine Frage.",
         u"Den Führerschein" + K + u" besitze ich.",
         u"Sinnvolle Dienstreisen absolviere ich gerne und ein Wohnortwechsel zugunsten " + stelle
             + u" ist für mich keine Frage.",
         u"Sinnvolle Dienstreisen absolviere ich gerne und den Führerschein" + K + u" besitze ich.",
         u"Den Führerschein" + K
             + u" besitze ich. Ein Wohnortwechsel zugunsten " + stelle + u" ist für mich keine Frage.",
         u"Sinnvolle Dienstreisen absolviere ich gerne und den Führerschein" + K
             + u" besitze ich; ein Wohnortwechsel zugunsten " + stelle + u" ist keine Frage."},
        {QStringLiteral("Reisetätigkeit würde ich begrüßen."), QStringLiteral("Einen Wohnortwechsel würde ich gerne in Kauf nehmen."),
         u"Der Führerschein" + K + u" ist vorhanden.",
         QStringLiteral("Reisetätigkeit würde ich begrüßen und einen Wohnortwechsel würde ich gerne in Kauf nehmen."),
         u"Reisetätigkeit würde ich begrüßen und der Führerschein" + K + u" ist vorhanden.",
         u"Der Führerschein" + K + u" ist vorhanden. Einen Wohnortwechsel würde ich gerne in Kauf nehmen.",
         u"Reisetätigkeit würde ich begrüßen und der Führerschein" + K
             + u" ist vorhanden; einen Wohnortwechsel würde ich gerne in Kauf nehmen."},
    };
    const Row &row = rows[VR];
    QString text;
    if (R)
        text = row.r;
    if (U)
        text = row.u;
    if (F)
        text = row.f;
    if (R && U)
        text = row.ru;
    if (R && F)
        text = row.rf;
    if (F && U)
        text = row.fu;
    if (R && F && U)
        text = row.rfu;
    return text;
}

QString CircumstancesParagraphs::unsuited()
{
    return QStringLiteral("Ich bin mir dessen bewusst, dass die angebotene Stelle viel Neuland für mich bringt; ich bin gerne "
                          "bereit, mich einzuarbeiten und mir das notwendige Fachwissen anzueignen.");
}

QString CircumstancesParagraphs::age(const Bewerbungsdaten &r)
{
    bool number = false;
    const int years = r.Alter.toInt(&number);
    // Exactly the texts "51" to "60": no blanks, no sign, no leading zero.
    if (!number || years < 51 || years > 60 || r.Alter != QString::number(years))
        return {};
    // The library's "Mein Alter von 53 lässt mich ..." names a number without its years.
    return u"Mit meinen " + r.Alter
           + u" Jahren kann ich auf einen umfangreichen Erfahrungsschatz zurückgreifen, ohne die Einsatzbereitschaft, "
             u"Flexibilität oder den Elan vermissen zu lassen.";
}

QString CircumstancesParagraphs::salary(const Bewerbungsdaten &r)
{
    if (r.StellenAngebot != u"j" || !yes(r.Gehaltsvorstellung))
        return {};
    // A sentence that names the salary is left out while none is given (the box shows " EUR"
    // until the applicant types one).
    if (!salaryAmountGiven(r) && r.VarianteGehalt >= 0 && r.VarianteGehalt <= 2)
        return {};
    // An amount "liegt bei" (or "zwischen", "bei mindestens"); a pay scale names no amount and is
    // the pay the applicant seeks ("Ich strebe eine Vergütung nach TVöD E8 an").
    const ValueFrames::Salary G = ValueFrames::salary(r.Gehalt);
    const bool scale = G.kind == ValueFrames::Salary::Kind::PayScale;
    const QString named = !salaryAmountGiven(r) ? QString()
                          : scale ? QString(u"Ich strebe eine Vergütung " + G.words + u" an. ")
                                  : QString(u"Meine Gehaltsvorstellung liegt " + ValueFrames::withFullStop(G.words) + u" ");
    // The library's VG 1 and 2 lack their subject ("und würde", "und hoffe"); its VG 1 calls
    // the amount the current salary, but the applicant gives the salary wished for.
    switch (r.VarianteGehalt) {
    case 0:
        return (scale ? QString(u"Ich strebe eine Vergütung " + G.words + u" an")
                      : QString(u"Meine Gehaltsvorstellung liegt " + G.words))
               + u", jedoch würde ich mich gerne mit Ihnen persönlich darüber unterhalten.";
    case 1:
        return (scale ? QString(u"Ich wünsche mir eine Vergütung " + G.words) : QString(u"Mein Gehaltswunsch liegt " + G.words))
               + u"; im Vordergrund stehen für mich jedoch die Aufgabe und ihre Perspektiven.";
    case 2:
        return scale ? QString(u"Ich wünsche mir eine Vergütung " + G.words + u" und hoffe, damit in Ihr Gehaltsgefüge zu passen.")
                     : QString(u"Mein Wunschgehalt liegt " + G.words + u", und ich hoffe, damit in Ihr Gehaltsgefüge zu passen.");
    // The variants 3 and 4 name no amount: a typed one is named before them. No answer says the
    // starting salary matters little to the applicant, so variant 4 does not say it.
    case 3:
        return named
               + u"Das Gehalt ist natürlich wichtig, jedoch ist für mich erste Priorität, dass der Arbeitsplatz zu mir "
                 u"passt und dass ich dort Ihre Erwartungen erfüllen oder sogar übertreffen kann. Deshalb würde ich "
                 u"mich gerne mit Ihnen darüber austauschen.";
    // Variant 4's "... und nach der Einarbeitungszeit das Gehalt fair anzupassen" has the
    // applicant adjust the salary: it is adjusted.
    case 4:
        return named
               + u"Ich wünsche mir die Chance, Sie durch Leistung zu überzeugen, sodass das Gehalt nach der Einarbeitungszeit "
                 u"fair angepasst wird.";
    default:
        return {};
    }
}

bool CircumstancesParagraphs::salaryAmountGiven(const Bewerbungsdaten &r)
{
    return std::any_of(r.Gehalt.cbegin(), r.Gehalt.cend(), [](QChar c) { return c.isDigit(); })
           || ValueFrames::salary(r.Gehalt).kind == ValueFrames::Salary::Kind::PayScale;
}

QString CircumstancesParagraphs::reason(const Bewerbungsdaten &r)
{
    if (r.Grund == 9)
        return TextRoutines::ownSentence(r.Begruendung);
    const int VGr = r.VarianteGrund;
    if (r.Grund < 1 || r.Grund > 7 || VGr < 0 || VGr > 2)
        return {};
    // Mended from the library: "dass ich den ich bei Ihnen", "Ich  bewerbe", "den der meinen",
    // "suche in nun", "aber das auf dieses".
    static const char16_t *const rows[7][3] = {
        {u"Der Grund für meine Bewerbung ist, dass ich einen neuen Wirkungskreis suche, in dem ich meine Kenntnisse und "
         u"Fähigkeiten unter Beweis stellen kann.",
         u"Ich bewerbe mich bei Ihnen, da ich mir einen neuen Wirkungskreis wünsche. Ich bin überzeugt, dass ich ihn bei "
         u"Ihnen finde, und würde mich mit voller Kraft für Ihr Haus einsetzen.",
         u"Warum bewerbe ich mich? Ich suche eine neue Herausforderung mit Perspektive, bei der ich meine Kenntnisse und "
         u"Fähigkeiten unter Beweis stellen kann!"},
        {u"Als Grund für meine Bewerbung möchte ich angeben, dass die von Ihnen angebotene Stelle für mich einen beruflichen "
         u"Aufstieg darstellt, den ich gerne wahrnehmen würde und bei dem ich meine Fähigkeiten unter Beweis stellen kann.",
         u"Ich bewerbe mich bei Ihnen, da die von Ihnen angebotene Stelle für mich einen beruflichen Aufstieg darstellt, der "
         u"meinen beruflichen Zielen entspricht und bei dem ich meine Fähigkeiten unter Beweis stellen kann.",
         u"Warum bewerbe ich mich gerade bei Ihnen? Die angebotene Stelle stellt für mich den von mir angestrebten beruflichen "
         u"Aufstieg dar, bei dem ich meine Kenntnisse und Fähigkeiten unter Beweis stellen kann!"},
        {u"Als Grund für meine Bewerbung möchte ich angeben, dass ich nach meiner Umschulung eine geeignete Stelle, wie diese, "
         u"suche.",
         u"Ich bewerbe mich bei Ihnen, da ich nach meiner Umschulung eine geeignete Stelle suche. Bei Ihnen könnte ich die "
         u"erworbenen Kenntnisse und Fähigkeiten sicher effizient einbringen.",
         u"Warum bewerbe ich mich? Nach meiner Umschulung suche ich eine geeignete Stelle, bei der ich die erworbenen "
         u"Kenntnisse und Fähigkeiten unter Beweis stellen kann."},
        {u"Als Grund für meine Bewerbung möchte ich angeben, dass ich umgezogen bin und nun meinen Wirkungskreis hier suche.",
         u"Der Grund für meine Bewerbung bei Ihnen ist, dass ich umgezogen bin und nun hier meine berufliche Herausforderung "
         u"suche.",
         u"Warum bewerbe ich mich bei Ihnen? Umzugsbedingt suche ich nun hier einen ansprechenden Wirkungskreis entsprechend "
         u"Ihrem Angebot, bei dem ich meine Kenntnisse und Fähigkeiten unter Beweis stellen kann."},
        {u"Auch wenn die Gründe für den gewünschten Stellenwechsel privater Art sind, bewerbe ich mich vor allem wegen des "
         u"interessanten Stellenangebotes bei Ihnen.",
         u"Den gewünschten Stellenwechsel mache ich aus privaten Gründen. Dass ich mich bei Ihnen bewerbe, liegt an dem "
         u"interessanten Stellenangebot, das mich sehr anspricht.",
         u"Der geplante Stellenwechsel hat zwar private Gründe, aber auf dieses interessante Stellenangebot hätte ich mich "
         u"auch unter anderen Umständen beworben."},
        {u"Wie Sie dem Lebenslauf entnehmen können, bewerbe ich mich hiermit um meinen ersten Arbeitsplatz.",
         u"Dies wäre meine erste Arbeitsstelle. Es wäre toll, wenn ich meinen beruflichen Werdegang gleich mit einer so "
         u"reizvollen Stelle beginnen dürfte.",
         u"Wie Sie dem Lebenslauf entnehmen können, bewerbe ich mich hiermit um meinen ersten Arbeitsplatz. Schwierigen "
         u"Aufgaben und Herausforderungen werde ich mich gerne stellen."},
        {u"Da ich derzeit arbeitssuchend bin, suche ich nach einer zu meiner Qualifikation passenden Arbeit. Ihr Angebot würde "
         u"meinem Berufsziel entsprechen.",
         u"Auch wenn ich momentan arbeitssuchend bin, habe ich die Zeit sinnvoll für meine berufliche Orientierung und "
         u"Weiterbildung genutzt.",
         u"Dass ich zurzeit ohne Beschäftigung bin, liegt auch daran, dass ich eine für beide Seiten optimale Arbeitsstelle "
         u"suche. Ihr Angebot würde meinem Berufsziel entsprechen."},
    };
    // An unsolicited application answers no offer: the sentences that speak of one say it of
    // the company.
    static const char16_t *const unsolicited[7][3] = {
        {nullptr, nullptr, nullptr},
        {u"Als Grund für meine Bewerbung möchte ich angeben, dass ich einen beruflichen Aufstieg anstrebe, bei dem ich meine "
         u"Fähigkeiten unter Beweis stellen kann.",
         u"Ich bewerbe mich bei Ihnen, da ich einen beruflichen Aufstieg anstrebe, der meinen beruflichen Zielen entspricht und "
         u"bei dem ich meine Fähigkeiten unter Beweis stellen kann.",
         u"Warum bewerbe ich mich gerade bei Ihnen? In Ihrem Unternehmen sehe ich die Chance auf den von mir angestrebten "
         u"beruflichen Aufstieg, bei dem ich meine Kenntnisse und Fähigkeiten unter Beweis stellen kann!"},
        {u"Als Grund für meine Bewerbung möchte ich angeben, dass ich nach meiner Umschulung eine geeignete Stelle suche.",
         nullptr, nullptr},
        {nullptr, nullptr,
         u"Warum bewerbe ich mich bei Ihnen? Umzugsbedingt suche ich nun hier einen ansprechenden Wirkungskreis, in dem ich "
         u"meine Kenntnisse und Fähigkeiten unter Beweis stellen kann."},
        {u"Die Gründe für den gewünschten Stellenwechsel sind zwar privater Art; bei Ihnen bewerbe ich mich aber vor allem, "
         u"weil mich Ihr Unternehmen überzeugt.",
         u"Den gewünschten Stellenwechsel mache ich aus privaten Gründen. Dass ich mich bei Ihnen bewerbe, liegt an Ihrem "
         u"Unternehmen, das mich sehr anspricht.",
         u"Der geplante Stellenwechsel hat zwar private Gründe, aber bei Ihnen hätte ich mich auch unter anderen Umständen "
         u"beworben."},
        {nullptr, nullptr, nullptr},
        {u"Da ich derzeit arbeitssuchend bin, suche ich nach einer zu meiner Qualifikation passenden Arbeit. Eine Stelle in "
         u"Ihrem Unternehmen würde meinem Berufsziel entsprechen.",
         nullptr,
         u"Dass ich zurzeit ohne Beschäftigung bin, liegt auch daran, dass ich eine für beide Seiten optimale Arbeitsstelle "
         u"suche. Eine Stelle in Ihrem Unternehmen würde meinem Berufsziel entsprechen."},
    };
    if (r.StellenAngebot == u"n" && unsolicited[r.Grund - 1][VGr])
        return QString::fromUtf16(unsolicited[r.Grund - 1][VGr]);
    return QString::fromUtf16(rows[r.Grund - 1][VGr]);
}

QString CircumstancesParagraphs::noticePeriod(const QString &typed, bool dative)
{
    // The plural of a unit and the article of one unit carry the case; "Wochen" and numbers do not.
    struct Change
    {
        const char16_t *from;
        const char16_t *to;
    };
    static const Change toDative[] = {
        {u"Monate", u"Monaten"},          {u"Tage", u"Tagen"},             {u"Jahre", u"Jahren"},
        {u"einen Monat", u"einem Monat"}, {u"ein Monat", u"einem Monat"},  {u"einen Tag", u"einem Tag"},
        {u"ein Tag", u"einem Tag"},       {u"ein Jahr", u"einem Jahr"},    {u"eine Woche", u"einer Woche"},
    };
    static const Change toAccusative[] = {
        {u"Monaten", u"Monate"},          {u"Tagen", u"Tage"},             {u"Jahren", u"Jahre"},
        {u"einem Monat", u"einen Monat"}, {u"ein Monat", u"einen Monat"},  {u"einem Tag", u"einen Tag"},
        {u"ein Tag", u"einen Tag"},       {u"einem Jahr", u"ein Jahr"},    {u"einer Woche", u"eine Woche"},
    };
    struct Rule
    {
        QString from;
        QRegularExpression word;
        QString to;
    };
    // Compiled once: the letter's preview asks at every keystroke.
    const auto compile = [](std::span<const Change> changes) {
        const auto capitalized = [](QString words) {
            words[0] = words.at(0).toUpper();
            return words;
        };
        QList<Rule> rules;
        for (const Change &change : changes) {
            const QString from = QString::fromUtf16(change.from);
            const QString to = QString::fromUtf16(change.to);
            // An article also at the start of the answer, with its capital.
            for (const bool capital : {false, true}) {
                const QString words = capital ? capitalized(from) : from;
                rules.append({words,
                              QRegularExpression(u"(?<![\\p{L}])" + QRegularExpression::escape(words) + u"(?![\\p{L}])"),
                              capital ? capitalized(to) : to});
            }
        }
        return rules;
    };
    static const QList<Rule> dativeRules = compile(toDative);
    static const QList<Rule> accusativeRules = compile(toAccusative);
    QString text = typed.trimmed();
    if (text.isEmpty())
        return text;
    for (const Rule &rule : dative ? dativeRules : accusativeRules) {
        if (text.contains(rule.from))
            text.replace(rule.word, rule.to);
    }
    return text;
}

// The English of a point in time the start reads ("from 1 April 2027", "at the end of March").
constexpr const char16_t *kPointWords[] = {u"on ", u"from ", u"by ", u"in ", u"at the end of ", u"at the beginning of "};

QString CircumstancesParagraphs::startOfWork(const Bewerbungsdaten &r, const LetterGeneratorState &s, const DateForms &forms,
                                             const std::function<QString(const QString &)> &translate)
{
    const QString AB = r.Arbeitsbeginn.trimmed();
    const QString Frist = r.Frist.trimmed();
    const bool a = r.JetzigeStelle == u"n" || yes(r.Frei);
    const bool b = r.Frei == u"n" && !AB.isEmpty();
    const bool c = yes(r.JetzigeStelle);
    const bool d = c && !Frist.isEmpty();
    const bool american = s.AmerikanischFlag == -1;
    const Start start = readStart(AB, american, forms);
    // A pupil's "Frist" is the answer to "Wann können Sie beginnen?"; an employee may answer the
    // notice period with the day it ends ("ab 1. April 2027", "KW 14"): a point in time, not a span.
    const Start pupilStart = readStart(Frist, american, forms);
    const bool noticeEnds = !Frist.isEmpty() && englishPeriod(Frist).isEmpty()
                            && (pupilStart.kind == Start::Day || pupilStart.kind == Start::Span
                                || std::any_of(std::begin(kPointWords), std::end(kPointWords), [&](const char16_t *w) {
                                       return pupilStart.english.startsWith(QStringView(w));
                                   }));
    // After "von" and before "beträgt", in the one sentence that names the period; a day the
    // notice ends follows "nach Ablauf der Kündigungsfrist".
    const QString vonFrist = d ? noticePeriod(Frist, true) : QString();
    const QString fristBetraegt = d ? noticePeriod(Frist, false) : QString();
    const QString afterNotice = noticeEnds ? QString(u"nach Ablauf der Kündigungsfrist " + pupilStart.german)
                                           : QString(u"nach der Kündigungsfrist von " + vonFrist);
    const QString afterNoticeOf = noticeEnds ? QString(u"nach Ablauf der Kündigungsfrist " + pupilStart.german)
                                             : QString(u"nach der Kündigungsfrist, die " + fristBetraegt + u" beträgt,");
    // The English of the applicant's words; empty when neither the letter nor a translation has
    // one, so that no German stands in an English sentence.
    const auto english = [&translate](const Start &when) -> QString {
        if (!when.english.isEmpty())
            return when.english;
        const QString translated = translate ? translate(when.german) : QString();
        return translated == when.german ? QString() : translated;
    };
    QString texts[4];
    if (s.AusgabeSprache == u"EN" && s.SchuelerversionFlag == 1) {
        const QString W = s.PraktikumFlag == 1 ? QStringLiteral("the internship") : QStringLiteral("the apprenticeship");
        const auto could = [&](const Start &when) {
            // One starts at a time, and is available from one.
            if (when.english.startsWith(u"from "))
                return QString(u"I am available for " + W + u" " + when.english + u". ");
            if (!when.english.isEmpty())
                return QString(u"I could start " + W + u" " + when.english + u". ");
            const QString translated = english(when);
            // An arrangement still to come takes the conditional; not "glad" or "pleased": a
            // pupil's closing sentence begins "I would be very pleased".
            return translated.isEmpty() ? QString(u"I would be happy to agree on a start date for " + W + u" with you. ")
                                        : QString(u"My earliest possible start date for " + W + u" is " + translated + u". ");
        };
        texts[0] = u"I could start " + W + (yes(r.Frei) ? QStringLiteral(" at once. ") : QStringLiteral(" at the next possible date. "));
        texts[1] = could(start);
        texts[2] = u"I could start " + W + u" after the end of the school year. ";
        texts[3] = could(pupilStart);
    } else if (s.AusgabeSprache == u"EN") {
        // "after notice period" of the library gets its article.
        // Free at once: "immediately"; "at short notice" is "kurzfristig".
        texts[0] = yes(r.Frei) ? QStringLiteral("I could start work immediately. ")
                               : QStringLiteral("I could start work at short notice. ");
        const QString translated = english(start);
        texts[1] = start.english.startsWith(u"from ") ? QString(u"I am available " + start.english + u". ")
                   : !start.english.isEmpty()            ? QString(u"I could start work " + start.english + u". ")
                   : translated.isEmpty()   ? QStringLiteral("I would be glad to agree on a start date with you. ")
                                            : QString(u"My earliest possible start date is " + translated + u". ");
        texts[2] = QStringLiteral("Since I am currently employed, I could start after the notice period. ");
        QString period = englishPeriod(Frist);
        if (period.isEmpty() && !noticeEnds && translate && translate(Frist) != Frist)
            period = translate(Frist);
        // A day or a span typed for the notice is when it ends, and work starts after it; one
        // typed with "ab" is the start itself.
        QString ends = pupilStart.english;
        if (ends.startsWith(u"by "))
            ends = u"on " + ends.mid(3);
        if (ends.startsWith(u"on ") && Frist.startsWith(u"ab ", Qt::CaseInsensitive))
            ends = u"from " + ends.mid(3);
        if (noticeEnds && ends.startsWith(u"from "))
            texts[3] = u"Since I am currently employed, I will be available " + ends + u", once my notice period has ended. ";
        else if (noticeEnds && !ends.isEmpty())
            texts[3] = u"Since I am currently employed, I could start work once my notice period ends " + ends + u". ";
        else if (!noticeEnds && !period.isEmpty())
            texts[3] = u"Since I am currently employed, the earliest possible commencement date would be after a notice period of "
                       + period + u". ";
        else
            texts[3] = texts[2];
    } else if (s.SchuelerversionFlag == 1) {
        const QString W = s.PraktikumFlag == 1 ? QStringLiteral("Das Praktikum") : QStringLiteral("Die Ausbildung");
        // "Ab sofort" answered "yes": at once, not at a later date.
        texts[0] = W + (yes(r.Frei) ? QStringLiteral(" bei Ihnen könnte ich sofort beginnen.")
                                    : QStringLiteral(" bei Ihnen könnte ich zum nächsten Termin beginnen."));
        texts[1] = W + u" bei Ihnen könnte ich " + start.german + u" beginnen.";
        texts[2] = W + u" könnte ich nach Schuljahresende beginnen.";
        texts[3] = W + u" könnte ich " + pupilStart.german + u" beginnen.";
    } else {
        // Mended from the library: the two blanks before "aufnehmen", "Es wär", "Arbeitaufnahme",
        // "die Arbeit bei Ihnen beginnen" without "zu", "die Arbeit bei zu jedem".
        switch (r.VarianteArbeitsBeginn) {
        case 0:
            texts[0] = QStringLiteral("Die Arbeit bei Ihnen könnte ich kurzfristig beginnen.");
            texts[1] = u"Die Arbeit bei Ihnen könnte ich " + start.german + u" aufnehmen.";
            texts[2] = QStringLiteral("Ich bin in ungekündigter Stellung beschäftigt und könnte die Arbeit bei Ihnen nach Ablauf "
                                      "der Kündigungsfrist aufnehmen.");
            texts[3] = u"Da ich in ungekündigter Stellung beschäftigt bin, könnte ich die Arbeit bei Ihnen " + afterNotice
                       + u" aufnehmen.";
            break;
        case 1:
            texts[0] = QStringLiteral("Es wäre schön, wenn ich die Arbeit bei Ihnen kurzfristig beginnen könnte.");
            // A start left to an agreement is no time one wishes for.
            texts[1] = byAgreement(start.german) ? QString(u"Die Arbeit bei Ihnen könnte ich " + start.german + u" aufnehmen.")
                                                 : QString(u"Es wäre schön, wenn ich die Arbeit bei Ihnen " + start.german
                                                           + u" aufnehmen könnte.");
            texts[2] = QStringLiteral("Ich bin in ungekündigter Stellung beschäftigt und würde mich freuen, wenn ich die Arbeit "
                                      "bei Ihnen nach Ablauf der Kündigungsfrist aufnehmen könnte.");
            texts[3] = u"Da ich in ungekündigter Stellung beschäftigt bin, kann ich die Arbeit bei Ihnen leider erst "
                       + afterNoticeOf + u" aufnehmen.";
            break;
        case 2:
            texts[0] = QStringLiteral("Die Arbeit bei Ihnen würde ich gerne kurzfristig beginnen.");
            // "Einen Arbeitsbeginn" takes a day or a span; other words need a verb.
            texts[1] = start.kind == Start::AtOnce ? QStringLiteral("Einen sofortigen Arbeitsbeginn würde ich sehr begrüßen.")
                       : start.kind == Start::Words
                           ? QString(u"Die Arbeit bei Ihnen würde ich gerne " + start.german + u" aufnehmen.")
                           : QString(u"Einen Arbeitsbeginn " + start.german + u" würde ich sehr begrüßen.");
            texts[2] = QStringLiteral("Ich bin in ungekündigter Stellung beschäftigt und würde die Arbeitsaufnahme direkt nach "
                                      "Ablauf der Kündigungsfrist sehr begrüßen.");
            texts[3] = u"Da ich in ungekündigter Stellung beschäftigt bin, wäre der Arbeitsbeginn " + afterNotice + u" möglich.";
            break;
        case 3:
            texts[0] = QStringLiteral("Wann kann ich die Arbeit bei Ihnen beginnen? Ich stehe jederzeit zur Verfügung.");
            // The library's "Zum genannten Arbeitsbeginn" speaks of a date the employer named; the
            // date is the applicant's.
            texts[1] = start.kind == Start::Day ? QString(u"Zum " + AB + u" stehe ich Ihnen gerne zur Verfügung.")
                                                : availableFrom(start.german);
            texts[2] = QStringLiteral("Ich bin in ungekündigter Stellung beschäftigt. Nach Ablauf der Kündigungsfrist stehe ich "
                                      "gern zur Verfügung.");
            texts[3] = u"Da ich in ungekündigter Stellung beschäftigt bin, stünde ich " + afterNoticeOf + u" zur Verfügung.";
            break;
        case 4:
            texts[0] = QStringLiteral("Ich kann es kaum erwarten, die Arbeit bei Ihnen zu beginnen. Ich stehe jederzeit zur "
                                      "Verfügung.");
            // A day is the date of entry; a span or other words say when entry is possible.
            texts[1] = start.kind == Start::Day ? QString(u"Mein Eintrittstermin in Ihr Unternehmen kann der " + AB + u" sein.")
                                                : QString(u"Mein Eintritt in Ihr Unternehmen wäre " + start.german + u" möglich.");
            texts[2] = QStringLiteral("Leider kann ich erst nach Ablauf der Kündigungsfrist zur Verfügung stehen, da ich noch in "
                                      "einem festen Arbeitsverhältnis stehe.");
            texts[3] = u"Ich stünde " + afterNotice + u" zur Verfügung, da ich noch in einem festen Arbeitsverhältnis stehe.";
            break;
        case 5:
            texts[0] = QStringLiteral("Sollte meine Bewerbung Gefallen finden, könnte ich die Arbeit bei Ihnen zu jedem "
                                      "gewünschten Termin beginnen.");
            texts[1] = u"Sollte meine Bewerbung Gefallen finden, könnte ich die Arbeit " + start.german + u" beginnen.";
            texts[2] = QStringLiteral("Ich bin in ungekündigter Stellung beschäftigt. Sollte meine Bewerbung Gefallen finden, "
                                      "könnte ich die Stelle nach Ablauf der Kündigungsfrist antreten.");
            texts[3] = u"Da ich in ungekündigter Stellung beschäftigt bin, könnte ich die Arbeit " + afterNotice + u" beginnen.";
            break;
        default:
            return {};
        }
    }
    QString text;
    if (a)
        text = texts[0];
    if (b)
        text = texts[1];
    if (c)
        text = texts[2];
    if (d)
        text = texts[3];
    return text;
}

QString CircumstancesParagraphs::confidentiality(const Bewerbungsdaten &r, const LetterGeneratorState &s, bool employmentSaid)
{
    if (!yes(r.Vertraulich))
        return {};
    if (s.AusgabeSprache == u"EN")
        // "would": the letter's other conventions are American ("Ms.", "Sincerely").
        return QStringLiteral("I would be grateful if you could keep this application confidential. ");
    switch (r.VarianteSonstiges) {
    case 0:
        return QStringLiteral(" Meine Bewerbung bitte ich vertraulich zu behandeln.");
    case 1:
        return QStringLiteral(" Ich bitte um diskrete Behandlung meiner Bewerbung.");
    case 2:
        // The start of work may have said it already: a letter says it once.
        return yes(r.JetzigeStelle) && !employmentSaid
                   ? QStringLiteral(" Da ich mich in ungekündigter Stellung befinde, bitte ich um strikte Vertraulichkeit meiner "
                                    "Bewerbung.")
                   : QStringLiteral(" Bitte haben Sie Verständnis, dass ich Sie um strikte Vertraulichkeit meiner Bewerbung "
                                    "bitten muss.");
    default:
        return {};
    }
}

bool CircumstancesParagraphs::write(LetterRun &run)
{
    const Bewerbungsdaten &r = run.r;
    const LetterGeneratorState &s = run.s;
    const bool en = run.english();

    if (!en && s.TextlaengeAnschreiben != 2) {
        run.previewP2();
        run.highlight(run.TXTPoint == u"S8010");
        run.highlight(run.TXTPoint == u"S8011");
        if (yes(r.ReiseBereitschaft) || yes(r.UmzugsBereitschaft) || yes(r.Fuehrerschein))
            run.par();
        const QString text = travel(r);
        if (!text.isEmpty()) {
            run.drucken(text);
            run.par();
        }
        if (run.stopsAt(u"S8010") || run.stopsAt(u"S11010"))
            return true;
        run.previewP3();
    }

    if (!en && r.Eignung == u"n") {
        // The bold code comes in every preview, with or without the wizard.
        if (run.preview())
            run.write(kBold);
        run.par();
        run.drucken(unsuited());
        run.par();
        run.previewP3();
    }

    if (!en && !run.pupil()) {
        const QString text = age(r);
        if (!text.isEmpty()) {
            run.par();
            run.drucken(text);
            run.par();
        }
        run.previewP3();
    }

    if (!en && r.StellenAngebot == u"j") {
        run.previewP2();
        if (run.preview() && run.TXTPoint == u"S3080")
            run.write(kBold);
        const QString text = salary(r);
        if (!text.isEmpty()) {
            run.par();
            run.drucken(text);
            run.par();
        }
        if (run.stopsAt(u"S3080"))
            return true;
        run.previewP3();
    }

    if (!en) {
        run.previewP2();
        run.highlight(run.pageShows(LetterWizardPage::AssiGrund));
        const QString text = reason(r);
        if (!text.isEmpty()) {
            run.par();
            run.drucken(text);
        }
        if (run.stopsAt(u"S11010"))
            return true;
        if (!text.isEmpty())
            run.par();
        run.previewP3();
    }

    run.previewP2();
    run.highlight(run.pageShows(LetterWizardPage::AssiArbeitsbeginn));
    run.highlight(run.pageShows(LetterWizardPage::AssiSonstiges) && run.TXTPoint == u"S9010");
    const QString start = startOfWork(r, s, run.dateForms, [&run](const QString &typed) { return run.translated(typed, 0); });
    if (!start.isEmpty()) {
        run.par();
        run.drucken(start);
    }
    if (!en && run.stopsAt(u"S9010"))
        return true;
    if (en)
        run.previewP3();

    // In a German letter the sentence on the start of an applicant who is still employed says so.
    const QString confidential = confidentiality(r, s, !en && yes(r.JetzigeStelle) && !start.isEmpty());
    run.highlight(run.pageShows(LetterWizardPage::AssiSonstiges) && run.TXTPoint == u"S11010");
    run.drucken(confidential);
    if (en && !confidential.isEmpty())
        run.par();
    if (run.stopsAt(u"S11010"))
        return true;
    run.previewP3();
    return false;
}

} // namespace kd
