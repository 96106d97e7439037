#include "record/DateForms.h"

#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

class TestDateForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void datumKonvertierung_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("dayFirst");   // "=" means: the out keeps its value
        QTest::addColumn<QString>("monthFirst");

        QTest::newRow("full date") << u"01.09.2005"_s << u"01/09/2005"_s << u"09/01/2005"_s;
        QTest::newRow("short date") << u"1.9.05"_s << u"1/9/2005"_s << u"9/1/2005"_s;
        QTest::newRow("month and year") << u"09.2005"_s << u"09/2005"_s << u"="_s;
        QTest::newRow("month and short year") << u"09/05"_s << u"09/2005"_s << u"="_s;
        QTest::newRow("month name and year") << u"September 2005"_s << u"September 2005"_s << u"="_s;
        QTest::newRow("month name with umlaut") << u"März 2001"_s << u"März 2001"_s << u"="_s;
        QTest::newRow("year only") << u"2005"_s << u"="_s << u"="_s;
        QTest::newRow("a word") << u"heute"_s << u"="_s << u"="_s;
        QTest::newRow("empty") << QString() << u"="_s << u"="_s;
        QTest::newRow("dashes") << u"15-03-2001"_s << u"15/03/2001"_s << u"03/15/2001"_s;
        QTest::newRow("backslashes") << u"15\\03\\2001"_s << u"15/03/2001"_s << u"03/15/2001"_s;
        QTest::newRow("blanks") << u"3 5 2005"_s << u"3/5/2005"_s << u"5/3/2005"_s;
        QTest::newRow("mixed separators") << u"10-12/2005"_s << u"10/12/2005"_s << u"12/10/2005"_s;
        QTest::newRow("the last kind tested wins") << u"1/2.3-2005"_s << u"1/2.3/2005"_s << u"2.3/1/2005"_s;
        QTest::newRow("trailing blank") << u"01.09.2005 "_s << u"01/09/2005"_s << u"09/01/2005"_s;
        QTest::newRow("leading blank") << u" 1.9.05"_s << u"1/9/2005"_s << u"9/1/2005"_s;
        QTest::newRow("blanks around month and year") << u"  09.2005  "_s << u"09/2005"_s << u"="_s;
        QTest::newRow("blank after month name") << u"September 2005 "_s << u"September 2005"_s << u"="_s;
        QTest::newRow("blank before a year only") << u" 2005"_s << u"="_s << u"="_s;
        QTest::newRow("leading separator") << u".09.2005"_s << u"="_s << u"="_s;
        // Two-digit years: today is 14 December 2026 in this test.
        QTest::newRow("85 is 1985") << u"1.9.85"_s << u"1/9/1985"_s << u"9/1/1985"_s;
        QTest::newRow("99 is 1999") << u"12.99"_s << u"12/1999"_s << u"="_s;
        QTest::newRow("00 is 2000") << u"1.1.00"_s << u"1/1/2000"_s << u"1/1/2000"_s;
        QTest::newRow("ten years ahead is this century") << u"1.1.36"_s << u"1/1/2036"_s << u"1/1/2036"_s;
        QTest::newRow("eleven years ahead is the last") << u"1.1.37"_s << u"1/1/1937"_s << u"1/1/1937"_s;
    }
    void datumKonvertierung()
    {
        QFETCH(QString, date);
        QFETCH(QString, dayFirst);
        QFETCH(QString, monthFirst);

        const DateForms forms([] { return QDate(2026, 12, 14); });
        const QString untouched = u"unverändert"_s;
        QString outDay = untouched;
        QString outMonth = untouched;
        forms.DatumKonvertierungSub(date, outDay, outMonth);
        QCOMPARE(outDay, dayFirst == u"=" ? untouched : dayFirst);
        QCOMPARE(outMonth, monthFirst == u"=" ? untouched : monthFirst);
    }

    void convertsInPlace()
    {
        // The CV generator passes the date field itself as the out it wants.
        const DateForms forms([] { return QDate(2026, 1, 1); });
        QString field = u"01.09.2005"_s;
        QString unused;
        forms.DatumKonvertierungSub(field, field, unused);
        QCOMPARE(field, u"01/09/2005"_s);
    }

    void pivotFollowsTheClock_data()
    {
        QTest::addColumn<int>("twoDigits");
        QTest::addColumn<int>("currentYear");
        QTest::addColumn<int>("expected");
        QTest::newRow("85 in 2026") << 85 << 2026 << 1985;
        QTest::newRow("05 in 2026") << 5 << 2026 << 2005;
        QTest::newRow("36 in 2026") << 36 << 2026 << 2036;
        QTest::newRow("37 in 2026") << 37 << 2026 << 1937;
        QTest::newRow("05 in 2095") << 5 << 2095 << 2105;
        QTest::newRow("99 in 2095") << 99 << 2095 << 2099;
        QTest::newRow("95 in 1999") << 95 << 1999 << 1995;
        QTest::newRow("05 in 1999") << 5 << 1999 << 2005;
    }
    void pivotFollowsTheClock()
    {
        QFETCH(int, twoDigits);
        QFETCH(int, currentYear);
        QFETCH(int, expected);
        QCOMPARE(DateForms::fullYear(twoDigits, currentYear), expected);
    }

    // A German date in its English numeric form, as the CV writes English dates.
    void englishDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("american");
        QTest::addColumn<QString>("expected");
        QTest::newRow("day") << u"01.03.2027"_s << false << u"01/03/2027"_s;
        QTest::newRow("day, American") << u"1.3.2027"_s << true << u"03/01/2027"_s;
        QTest::newRow("two-digit year") << u"01.03.27"_s << false << u"01/03/2027"_s;
        QTest::newRow("month's name") << u"1. März 2027"_s << false << u"01/03/2027"_s;
        QTest::newRow("month's name, American") << u"14. März 2026"_s << true << u"03/14/2026"_s;
        QTest::newRow("short name") << u"Sept. 2027"_s << false << u"09/2027"_s;
        QTest::newRow("month") << u"März 2027"_s << true << u"03/2027"_s;
        QTest::newRow("month with a slash") << u"03/2027"_s << true << u"03/2027"_s;
        QTest::newRow("month with a dot") << u"3.2027"_s << false << u"03/2027"_s;
        QTest::newRow("no such day") << u"31.02.2027"_s << false << QString();
        QTest::newRow("words") << u"nach Vereinbarung"_s << false << QString();
        QTest::newRow("other word with a year") << u"Ende 2027"_s << false << QString();
    }
    void englishDate()
    {
        QFETCH(QString, typed);
        QFETCH(bool, american);
        const DateForms forms([] { return QDate(2026, 12, 14); });
        QTEST(forms.englishDate(typed, american), "expected");
    }
};

QTEST_APPLESS_MAIN(TestDateForms)
#include "tst_dateforms.moc"
