#include "record/DateForms.h"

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

} // namespace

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
