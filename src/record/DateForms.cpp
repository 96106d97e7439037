#include "record/DateForms.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace kd {

namespace {

bool isSeparator(QChar ch)
{
    return ch == u'.' || ch == u'-' || ch == u'/' || ch == u'\\' || ch == u' ';
}

// Leading number of a text read like a numeric conversion that stops at the first character that
// is no digit: leading blanks and a sign are allowed, "12abc" gives 12, "abc" gives 0.
double leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    double sign = 1.0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            sign = -1.0;
        ++i;
    }
    double value = 0.0;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
        value = value * 10.0 + (text[i].unicode() - u'0');
        ++i;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        double scale = 0.1;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
            value += scale * (text[i].unicode() - u'0');
            scale /= 10.0;
            ++i;
        }
    }
    return sign * value;
}

bool isNumber(const QString &part)
{
    return !part.isEmpty() && leadingNumber(part) > 0;
}

bool isWord(const QString &part)
{
    return !part.isEmpty() && leadingNumber(part) == 0;
}

// 0-based index of the first occurrence of `what` strictly behind the 0-based index `after`,
// or -1. With `after` -1 the whole text is searched.
qsizetype firstBehind(const QString &text, QStringView what, qsizetype after)
{
    return text.indexOf(what, after + 1);
}

// The number of a German month's name or its short form ("März", "Mär.", "Sept"); 0 for another word.
int monthNumber(const QString &name)
{
    static const QStringList stems = {u"jan"_s, u"feb"_s, u"mär"_s, u"apr"_s, u"mai"_s, u"jun"_s,
                                      u"jul"_s, u"aug"_s, u"sep"_s, u"okt"_s, u"nov"_s, u"dez"_s};
    static const QStringList names = {u"januar"_s, u"februar"_s, u"märz"_s,     u"april"_s,   u"mai"_s,      u"juni"_s,
                                      u"juli"_s,   u"august"_s,  u"september"_s, u"oktober"_s, u"november"_s, u"dezember"_s};
    QString word = name.toLower();
    if (word.endsWith(u'.'))
        word.chop(1);
    word.replace(u"ae"_s, u"ä"_s);
    for (int i = 0; i < 12; ++i) {
        if (word == names.at(i) || (word.size() >= 3 && names.at(i).startsWith(word) && word.startsWith(stems.at(i))))
            return i + 1;
    }
    return 0;
}

} // namespace

QString DateForms::englishDate(const QString &typed, bool american) const
{
    static const QRegularExpression numeric(u"^(\\d{1,2})\\.\\s*(\\d{1,2})\\.\\s*(\\d{2}|\\d{4})$"_s);
    static const QRegularExpression named(u"^(?:(\\d{1,2})\\.?\\s*)?(\\p{L}+\\.?)\\s+(\\d{4})$"_s);
    static const QRegularExpression monthYear(u"^(\\d{1,2})\\s*[./]\\s*(\\d{4})$"_s);
    const QString text = typed.trimmed();
    int day = 0;
    int month = 0;
    int year = 0;
    if (const QRegularExpressionMatch m = numeric.match(text); m.hasMatch()) {
        day = m.captured(1).toInt();
        month = m.captured(2).toInt();
        year = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            year = fullYear(year, m_today().year());
    } else if (const QRegularExpressionMatch m = named.match(text); m.hasMatch()) {
        day = m.captured(1).toInt();
        month = monthNumber(m.captured(2));
        year = m.captured(3).toInt();
    } else if (const QRegularExpressionMatch m = monthYear.match(text); m.hasMatch()) {
        month = m.captured(1).toInt();
        year = m.captured(2).toInt();
    }
    if (month < 1 || month > 12 || year < 1000)
        return {};
    const QString mm = u"%1"_s.arg(month, 2, 10, QChar(u'0'));
    if (day == 0)
        return mm + u'/' + QString::number(year);
    if (!QDate(year, month, day).isValid())
        return {};
    const QString dd = u"%1"_s.arg(day, 2, 10, QChar(u'0'));
    return american ? QString(mm + u'/' + dd + u'/' + QString::number(year)) : QString(dd + u'/' + mm + u'/' + QString::number(year));
}

DateForms::DateForms(Clock today)
    : m_today(std::move(today))
{
}

int DateForms::fullYear(int twoDigitYear, int currentYear)
{
    const int century = currentYear - currentYear % 100;
    int year = century + twoDigitYear;
    // The window runs from 89 years back to 10 years ahead.
    if (year > currentYear + 10)
        year -= 100;
    else if (year <= currentYear - 90)
        year += 100;
    return year;
}

void DateForms::DatumKonvertierungSub(const QString &typed, QString &dayFirst, QString &monthFirst) const
{
    // A blank is a separator; one before or after the date must not make it a different date.
    const QString date = typed.trimmed();
    // Positions below are 0-based; -1 stands for "none".
    qsizetype s1 = -1;
    for (qsizetype i = 0; i < date.size(); ++i) {
        if (isSeparator(date[i])) {
            s1 = i;
            break;
        }
    }

    const QString day = s1 > 0 ? date.left(s1) : QString();

    qsizetype s2 = s1;
    qsizetype dotBlank = -1;
    if (s1 >= 0) {
        if (const qsizetype p = firstBehind(date, u".", s1); p >= 0)
            s2 = p;
        // The kinds are tested in this order, so the last one found wins wherever it stands.
        for (const QStringView kind : {QStringView(u"-"), QStringView(u"/"), QStringView(u"\\")}) {
            if (const qsizetype p = firstBehind(date, kind, s1); p >= 0)
                s2 = p;
        }
        dotBlank = firstBehind(date, u". ", s1);
        if (dotBlank < 0) {
            if (const qsizetype p = firstBehind(date, u" ", s1); p >= 0)
                s2 = p;
        }
    }

    QString month;
    if (s2 > s1) {
        // A month written with a dot before a blank ("Sept. 2005") keeps its dot.
        const qsizetype end = s2 == dotBlank ? s2 + 1 : s2;
        month = date.mid(s1 + 1, end - s1 - 1);
    }

    QString year = s2 >= 0 ? date.mid(s2 + 1) : date;
    if (year.size() == 2) {
        bool ok = false;
        const int twoDigits = year.toInt(&ok);
        if (ok && year[0].isDigit() && year[1].isDigit())
            year = QString::number(fullYear(twoDigits, m_today().year()));
        else
            year.prepend(u"20");
    }

    const bool number = isNumber(day) || isNumber(month);
    const bool word = isWord(day) || isWord(month);
    const bool all = !day.isEmpty() && !month.isEmpty() && !year.isEmpty();
    const bool dayAndYear = !day.isEmpty() && month.isEmpty() && !year.isEmpty();

    if (number) {
        if (all)
            dayFirst = day + u'/' + month + u'/' + year;
        else if (dayAndYear)
            dayFirst = day + u'/' + year;
    }
    if (word) {
        if (all)
            dayFirst = day + month + u' ' + year;
        else if (dayAndYear)
            dayFirst = day + u' ' + year;
    }

    if (number && all)
        monthFirst = month + u'/' + day + u'/' + year;
    if (word && all)
        monthFirst = month + day + u' ' + year;
}

} // namespace kd
