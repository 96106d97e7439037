/*
 * Turns typed amounts into whole cents and back into German text. cents() does the parsing for
 * shownRate(), and text() the printing. storedRate() only swaps the separator and checks nothing.
 */
#include "management/CostAmount.h"

#include <QRegularExpression>

namespace kd::CostAmount {

qint64 cents(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype end = 0;
    while (end < t.size() && (t.at(end).isDigit() || t.at(end) == u'.' || t.at(end) == u','))
        ++end;
    const QString number = t.left(end);
    const qsizetype separator = std::max(number.lastIndexOf(u'.'), number.lastIndexOf(u','));
    QString whole = separator < 0 ? number : number.left(separator);
    QString fraction = separator < 0 ? QString() : number.mid(separator + 1);
    whole.remove(u'.');
    whole.remove(u',');
    qint64 result = 0;
    for (QChar c : std::as_const(whole)) {
        if (result > Q_INT64_C(1000000000000)) // beyond any cost; keeps the sum from overflowing
            break;
        result = result * 10 + c.digitValue();
    }
    result *= 100;
    // Padding lets one, two or more decimals share one path: "2,345" gives fraction "345", so 200
    // + 34, and the third digit 5 rounds it up to 235.
    fraction = QString(fraction + QStringLiteral("000")).left(3);
    result += fraction.at(0).digitValue() * 10 + fraction.at(1).digitValue();
    if (fraction.at(2).digitValue() >= 5)
        ++result;
    return result;
}

qint64 travelCents(qint64 kmHundredths, qint64 rateCents)
{
    // 12,5 km at 0,30 is 1250 * 30 = 37500; with 50 added and divided by 100 that is 375 cents.
    return (kmHundredths * rateCents + 50) / 100;
}

QString text(qint64 cents)
{
    // The sign is split off first, as -5 / 100 is 0 and would lose it; -5 gives "-0,05".
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const qint64 value = cents < 0 ? -cents : cents;
    return sign + QString::number(value / 100) + u',' + QStringLiteral("%1").arg(value % 100, 2, 10, QLatin1Char('0'));
}

QString shownRate(const QString &stored)
{
    static const QRegularExpression plainNumber(QStringLiteral("^\\d+([.,]\\d{1,2})?$"));
    return plainNumber.match(stored.trimmed()).hasMatch() ? text(cents(stored)) : stored;
}

QString storedRate(QString shown)
{
    return shown.replace(u',', u'.');
}

} // namespace kd::CostAmount
