#include "record/TextRoutines.h"

#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

class TestTextRoutines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textErsetzen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<qsizetype>("start");
        QTest::addColumn<qsizetype>("maxCount");
        QTest::addColumn<bool>("caseInsensitive");
        QTest::addColumn<QString>("expected");

        const qsizetype all = 2147483647;
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("empty search") << u"abc"_s << QString() << u"x"_s << qsizetype(1) << all << false << u"abc"_s;
        row("not found") << u"abc"_s << u"z"_s << u"x"_s << qsizetype(1) << all << false << u"abc"_s;
        row("empty text") << QString() << u"a"_s << u"x"_s << qsizetype(1) << all << false << QString();
        row("no second pass") << u"aab"_s << u"ab"_s << u"b"_s << qsizetype(1) << all << false << u"ab"_s;
        row("inserted text not searched") << u"axa"_s << u"x"_s << u"xx"_s << qsizetype(1) << all << false << u"axxa"_s;
        row("no overlap") << u"aaaaa"_s << u"aa"_s << u"b"_s << qsizetype(1) << all << false << u"bba"_s;
        row("same length in place") << u"Hallo Welt, Welt"_s << u"Welt"_s << u"Erde"_s << qsizetype(1) << all << false
                                    << u"Hallo Erde, Erde"_s;
        row("longer replacement") << u"a\nb\nc"_s << u"\n"_s << u"\\par "_s << qsizetype(1) << all << false
                                  << u"a\\par b\\par c"_s;
        row("to empty") << u"<*a*>1<*b*>"_s << u"*"_s << QString() << qsizetype(1) << all << false << u"<a>1<b>"_s;
        row("start 3 skips earlier") << u"abab"_s << u"ab"_s << u"X"_s << qsizetype(3) << all << false << u"abX"_s;
        row("start inside a match") << u"abab"_s << u"ab"_s << u"X"_s << qsizetype(2) << all << false << u"abX"_s;
        row("start 0 is the beginning") << u"abab"_s << u"ab"_s << u"X"_s << qsizetype(0) << all << false << u"XX"_s;
        row("start beyond the end") << u"abab"_s << u"ab"_s << u"X"_s << qsizetype(9) << all << false << u"abab"_s;
        row("at most one") << u"aaa"_s << u"a"_s << u"b"_s << qsizetype(1) << qsizetype(1) << false << u"baa"_s;
        row("at most none") << u"aaa"_s << u"a"_s << u"b"_s << qsizetype(1) << qsizetype(0) << false << u"aaa"_s;
        row("case matters by default") << u"ABC abc"_s << u"abc"_s << u"x"_s << qsizetype(1) << all << false
                                       << u"ABC x"_s;
        row("case ignored, rest keeps case") << u"FooBARfoo bar"_s << u"bar"_s << u"-"_s << qsizetype(1) << all << true
                                             << u"Foo-foo -"_s;
        row("umlauts ignore case") << u"GRÜSSE grüsse"_s << u"grüsse"_s << u"Grüße"_s << qsizetype(1) << all << true
                                   << u"Grüße Grüße"_s;
    }
    void textErsetzen()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(qsizetype, start);
        QFETCH(qsizetype, maxCount);
        QFETCH(bool, caseInsensitive);
        QFETCH(QString, expected);
        QCOMPARE(TextRoutines::TextErsetzen(text, search, replacement, start, maxCount, caseInsensitive), expected);
    }

    void leerTextAbfrage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << QString() << 1;
        QTest::newRow("one blank") << u" "_s << 1;
        QTest::newRow("three blanks") << u"   "_s << 1;
        QTest::newRow("blank letter blank") << u" a "_s << 0;
        QTest::newRow("tab") << u"\t"_s << 0;
        QTest::newRow("line break") << u"  \r\n"_s << 0;
        QTest::newRow("no-break space") << u"\u00a0"_s << 0;
    }
    void leerTextAbfrage()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(TextRoutines::LeerTextAbfrage(text), qint16(expected));
    }

    // The user's own sentence starts with a capital and ends with its mark.
    void ownSentence_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lower case, no stop") << u" die Arbeit auf einer größeren Intensivstation reizt mich "_s
                                             << u"Die Arbeit auf einer größeren Intensivstation reizt mich."_s;
        QTest::newRow("whole") << u"Ich ziehe nach Köln."_s << u"Ich ziehe nach Köln."_s;
        QTest::newRow("exclamation") << u"endlich wieder im Norden!"_s << u"Endlich wieder im Norden!"_s;
        QTest::newRow("quote after the stop") << u"„Ich will.“"_s << u"„Ich will.“"_s;
        QTest::newRow("umlaut first") << u"überstunden sind kein Problem"_s << u"Überstunden sind kein Problem."_s;
        QTest::newRow("empty") << u"  "_s << QString();
    }
    void ownSentence()
    {
        QFETCH(QString, typed);
        QTEST(TextRoutines::ownSentence(typed), "expected");
    }

    // A piece typed into a phrase that goes on loses the punctuation at its end; an
    // abbreviation keeps its full stop.
    void fragment_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full stop") << u"3 Monate."_s << u"3 Monate"_s;
        QTest::newRow("comma and blanks") << u" Logistik, "_s << u"Logistik"_s;
        QTest::newRow("two marks") << u"46.000 EUR.!"_s << u"46.000 EUR"_s;
        QTest::newRow("inner full stops") << u"Dipl.-Ing."_s << u"Dipl.-Ing."_s;
        QTest::newRow("common abbreviation") << u"Planung, Einkauf usw."_s << u"Planung, Einkauf usw."_s;
        QTest::newRow("nothing to drop") << u"drei Monate"_s << u"drei Monate"_s;
    }
    void fragment()
    {
        QFETCH(QString, typed);
        QTEST(TextRoutines::fragment(typed), "expected");
    }
};

QTEST_APPLESS_MAIN(TestTextRoutines)
#include "tst_textroutines.moc"
