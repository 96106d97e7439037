#include "record/SequentialReader.h"
#include "record/SequentialWriter.h"

#include <QRandomGenerator>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(kd::SequentialValue)

namespace {

QDateTime utc(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0)
{
    return QDateTime(QDate(y, m, d), QTime(hh, mm, ss), Qt::UTC);
}

QString failure(const SequentialReader &reader)
{
    switch (reader.status()) {
    case SequentialReader::Status::EndOfFile:
        return QStringLiteral("EOF");
    case SequentialReader::Status::WrongType:
        return QStringLiteral("WRONG");
    case SequentialReader::Status::Ok:
        break;
    }
    return QStringLiteral("?");
}

// One typed read, shown as text: t text, i integer, l long, b Boolean, d date, v variant, s skip.
QString readOne(SequentialReader &reader, QChar kind)
{
    switch (kind.unicode()) {
    case 't':
        if (const auto v = reader.readText())
            return u'[' + *v + u']';
        break;
    case 'i':
        if (const auto v = reader.readInt())
            return QString::number(*v);
        break;
    case 'l':
        if (const auto v = reader.readLong())
            return QString::number(*v);
        break;
    case 'b':
        if (const auto v = reader.readBool())
            return *v ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case 'd':
        if (const auto v = reader.readDate())
            return v->isNull() ? QStringLiteral("null") : v->toString(Qt::ISODate);
        break;
    case 'v':
        if (const auto v = reader.readValue())
            return v->describe();
        break;
    case 's':
        if (reader.skip())
            return QStringLiteral("skipped");
        break;
    }
    return failure(reader);
}

} // namespace

class TestSequentialNotation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void write_data()
    {
        QTest::addColumn<QList<SequentialValue>>("values");
        QTest::addColumn<QByteArray>("bytes");

        const auto text = SequentialValue::text;
        const auto number = SequentialValue::number;
        QTest::newRow("texts unchanged, comma inside")
            << QList{text(QStringLiteral("Meier, Jens")), text(QStringLiteral("c:"))} << QByteArray("\"Meier, Jens\",\"c:\"\r\n");
        QTest::newRow("integers") << QList{number(0), number(-1), number(25), number(-32768), number(12632256)}
                                  << QByteArray("0,-1,25,-32768,12632256\r\n");
        QTest::newRow("fractions") << QList{number(3.5), number(-0.25), number(0.1)} << QByteArray("3.5,-0.25,0.1\r\n");
        QTest::newRow("Booleans") << QList{SequentialValue::boolean(true), SequentialValue::boolean(false)}
                                  << QByteArray("#TRUE#,#FALSE#\r\n");
        QTest::newRow("dates") << QList{SequentialValue::date(utc(2012, 3, 5)), SequentialValue::date(utc(2010, 1, 2, 8, 30, 5))}
                               << QByteArray("#2012-03-05#,#2010-01-02 08:30:05#\r\n");
        QTest::newRow("five empty values are four commas") << QList<SequentialValue>(5) << QByteArray(",,,,\r\n");
        QTest::newRow("empty between values") << QList{number(1), SequentialValue(), text(QString())}
                                              << QByteArray("1,,\"\"\r\n");
        QTest::newRow("quote doubled") << QList{text(QStringLiteral("Firma \"Nord\"")), number(1)}
                                       << QByteArray("\"Firma \"\"Nord\"\"\",1\r\n");
        QTest::newRow("line break kept") << QList{text(QStringLiteral("a\r\nb"))} << QByteArray("\"a\r\nb\"\r\n");
        QTest::newRow("Windows-1252") << QList{text(QStringLiteral("€„“–äöüß"))}
                                      << QByteArray("\"\x80\x84\x93\x96\xe4\xf6\xfc\xdf\"\r\n");
        QTest::newRow("outside the code page") << QList{text(QStringLiteral("a\u0151b"))} << QByteArray("\"a?b\"\r\n");
    }
    void write()
    {
        QFETCH(QList<SequentialValue>, values);
        QFETCH(QByteArray, bytes);
        SequentialWriter writer;
        for (const SequentialValue &value : values)
            writer.writeValue(value);
        writer.endRecord();
        QCOMPARE(writer.bytes(), bytes);
    }

    void writeTypedAndRecords()
    {
        SequentialWriter writer;
        writer.writeText(u"DE");
        writer.writeInteger(-1);
        writer.writeBool(false);
        writer.writeDate(QDateTime());
        writer.writeDate(utc(2000, 1, 1));
        writer.endRecord();
        for (int i = 0; i < 5; ++i)
            writer.writeEmpty();
        writer.endRecord();
        QCOMPARE(writer.bytes(), QByteArray("\"DE\",-1,#FALSE#,,#2000-01-01#\r\n,,,,\r\n"));
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("reads");
        QTest::addColumn<QStringList>("expected");

        auto row = [](const char *name, const QByteArray &input, const char *reads, const QStringList &expected) {
            QTest::newRow(name) << input << QString::fromLatin1(reads) << expected;
        };
        row("comma inside quotes", "\"Meier, Jens\",5\r\n", "tit", {u"[Meier, Jens]"_s, u"5"_s, u"EOF"_s});
        row("empty values", ",,\r\n", "tid", {u"[]"_s, u"0"_s, u"null"_s});
        row("five empty values", ",,,,\r\n", "vvvvvv", {u"Empty"_s, u"Empty"_s, u"Empty"_s, u"Empty"_s, u"Empty"_s, u"EOF"_s});
        row("empty value at line end", "1,\r\n2\r\n", "iii", {u"1"_s, u"0"_s, u"2"_s});
        row("empty value at file end", "1,", "iii", {u"1"_s, u"0"_s, u"EOF"_s});
        row("negative numbers and range", "-1,-32768,32767,32768,-32769,7", "iiiiii",
            {u"-1"_s, u"-32768"_s, u"32767"_s, u"WRONG"_s, u"WRONG"_s, u"7"_s});
        row("long range", "-2147483648,2147483647,2147483648,+5", "llll",
            {u"-2147483648"_s, u"2147483647"_s, u"WRONG"_s, u"5"_s});
        row("integer forms", "#TRUE#,#FALSE#,2.5,\"25\",1e3,x", "iiiiii",
            {u"-1"_s, u"0"_s, u"WRONG"_s, u"WRONG"_s, u"WRONG"_s, u"WRONG"_s});
        row("Booleans", "#TRUE#,#FALSE#,-1,0,\"Wahr\",falsch,TRUE,,#true#,\"ja\",2.5", "bbbbbbbbbbb",
            {u"true"_s, u"false"_s, u"true"_s, u"false"_s, u"true"_s, u"false"_s, u"true"_s, u"false"_s,
             u"true"_s, u"WRONG"_s, u"WRONG"_s});
        row("dates", "#2012-03-05#,#2010-01-02 08:30:05#,#2012-13-01#,\"2012-03-05\",2012-03-05,", "dddddd",
            {u"2012-03-05T00:00:00Z"_s, u"2010-01-02T08:30:05Z"_s, u"WRONG"_s, u"WRONG"_s, u"WRONG"_s, u"null"_s});
        row("variants", "\"x\",25,-2.5,#TRUE#,#2001-02-03#,,Hallo,#NULL#,1e3", "vvvvvvvvv",
            {u"Text(\"x\")"_s, u"Number(25)"_s, u"Number(-2.5)"_s, u"Boolean(true)"_s,
             u"Date(2001-02-03T00:00:00Z)"_s, u"Empty"_s, u"Text(\"Hallo\")"_s, u"WRONG"_s, u"Number(1000)"_s});
        row("line ends separate like commas", "\"a\"\r\n\"b\"\r\n3\r\n", "ttit", {u"[a]"_s, u"[b]"_s, u"3"_s, u"EOF"_s});
        row("one record over several reads", "1,2,3\r\n4\r\n", "iiiii", {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"EOF"_s});
        row("LF and CR line ends", "1\n2\r3\n", "iiii", {u"1"_s, u"2"_s, u"3"_s, u"EOF"_s});
        row("blank lines are no values", "\r\n1\r\n\r\n\r\n2\r\n\r\n", "iii", {u"1"_s, u"2"_s, u"EOF"_s});
        row("blanks around values", "  25 ,\t\"a b\" ,  b c  ,-3 ", "ittit",
            {u"25"_s, u"[a b]"_s, u"[b c]"_s, u"-3"_s, u"EOF"_s});
        row("blanks inside a number", "2 5,1", "ii", {u"WRONG"_s, u"1"_s});
        row("signs alone or doubled", "-,+,--1,+-1,1-", "iiiii", {u"WRONG"_s, u"WRONG"_s, u"WRONG"_s, u"WRONG"_s, u"WRONG"_s});
        row("junk after a quoted text", "\"ab\"cd,5\r\n\"x\" \"y\"\r\n6", "titi", {u"[ab]"_s, u"5"_s, u"[x]"_s, u"6"_s});
        row("unquoted text", "Hallo Welt,5", "ti", {u"[Hallo Welt]"_s, u"5"_s});
        row("text of other values", "25,#TRUE#,,#2001-02-03#", "tttt",
            {u"[25]"_s, u"[#TRUE#]"_s, u"[]"_s, u"[#2001-02-03#]"_s});
        row("doubled quote", "\"a\"\"b\",\"\"\"\",\"\",1", "ttti", {u"[a\"b]"_s, u"[\"]"_s, u"[]"_s, u"1"_s});
        row("line break inside quotes", "\"a\r\nb, c\",1\r\n", "ti", {u"[a\r\nb, c]"_s, u"1"_s});
        row("unclosed quote runs to the end", "\"abc,1\r\n2", "tt", {u"[abc,1\r\n2]"_s, u"EOF"_s});
        row("wrong type is consumed", "\"x\",5", "ii", {u"WRONG"_s, u"5"_s});
        row("end of file after last value", "5", "ii", {u"5"_s, u"EOF"_s});
        row("empty file", "", "itvbds", {u"EOF"_s, u"EOF"_s, u"EOF"_s, u"EOF"_s, u"EOF"_s, u"EOF"_s});
        row("skip any value", "#NULL#,\"a,b\",3", "ssi", {u"skipped"_s, u"skipped"_s, u"3"_s});
        row("Windows-1252", "\"\x80\x84\x93\x96\xe4\"", "t", {u"[€„“–ä]"_s});
    }
    void read()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, reads);
        QFETCH(QStringList, expected);
        SequentialReader reader(input);
        QStringList actual;
        for (const QChar kind : reads)
            actual << readOne(reader, kind);
        QCOMPARE(actual, expected);
    }

    void atEndAndStatus()
    {
        SequentialReader reader(QByteArrayView("1,\"x\"\r\n\r\n"));
        QVERIFY(!reader.atEnd());
        QCOMPARE(reader.readInt(), std::optional<qint16>(1));
        QCOMPARE(reader.status(), SequentialReader::Status::Ok);
        QVERIFY(!reader.atEnd());
        QVERIFY(!reader.readInt());
        QCOMPARE(reader.status(), SequentialReader::Status::WrongType);
        QVERIFY(reader.atEnd());
        QVERIFY(!reader.readText());
        QCOMPARE(reader.status(), SequentialReader::Status::EndOfFile);

        SequentialReader afterComma(QByteArrayView("1,"));
        afterComma.readInt();
        QVERIFY(!afterComma.atEnd()); // the comma promises one more (empty) value
    }

    // Any bytes at all are split into values and end; no read is stuck on the same place.
    void anyBytesEnd_data()
    {
        QTest::addColumn<QByteArray>("input");
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QTest::newRow("every byte") << all;
        QTest::newRow("lone quote") << QByteArray("\"");
        QTest::newRow("lone comma") << QByteArray(",");
        QTest::newRow("lone hash") << QByteArray("#");
        QTest::newRow("separators only") << QByteArray(",\r\n,\n\r,,");
        QByteArray noise;
        QRandomGenerator random(42);
        for (int i = 0; i < 4000; ++i)
            noise.append(char(QString::fromLatin1(",\"#\r\n 0-aT").at(random.bounded(10)).unicode()));
        QTest::newRow("noise") << noise;
    }
    void anyBytesEnd()
    {
        QFETCH(QByteArray, input);
        SequentialReader reader(input);
        const QString kinds = QStringLiteral("tivbdl");
        int reads = 0;
        while (readOne(reader, kinds[reads % kinds.size()]) != u"EOF"_s) {
            ++reads;
            QVERIFY2(reads <= input.size() + 1, "reading does not advance");
        }
        QVERIFY(reader.atEnd());
    }

    // Whatever a text holds, it reads back as written and leaves the values after it intact.
    void textRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("comma") << QStringLiteral("Meier, Jens");
        QTest::newRow("quotes") << QStringLiteral("Firma \"Nord\" GmbH");
        QTest::newRow("only a quote") << QStringLiteral("\"");
        QTest::newRow("ends in a quote") << QStringLiteral("a\"");
        QTest::newRow("quote and comma") << QStringLiteral("\",\"");
        QTest::newRow("CR LF") << QStringLiteral("Zeile 1\r\nZeile 2");
        QTest::newRow("LF") << QStringLiteral("Zeile 1\nZeile 2\n");
        QTest::newRow("blanks kept") << QStringLiteral("  a  ");
        QTest::newRow("empty") << QString();
        QTest::newRow("looks like a Boolean") << QStringLiteral("#TRUE#");
        QTest::newRow("looks like a number") << QStringLiteral("25");
        QTest::newRow("high range") << QStringLiteral("€ „Zitat“ – äöüß");
    }
    void textRoundTrip()
    {
        QFETCH(QString, text);
        SequentialWriter writer;
        writer.writeText(text);
        writer.writeInteger(-1);
        writer.writeText(text);
        writer.endRecord();
        writer.writeText(u"next");
        writer.endRecord();

        SequentialReader reader(writer.bytes());
        QCOMPARE(reader.readText(), std::optional<QString>(text));
        QCOMPARE(reader.readInt(), std::optional<qint16>(-1));
        const auto variant = reader.readValue();
        QVERIFY(variant);
        QCOMPARE(variant->describe(), SequentialValue::text(text).describe());
        QCOMPARE(reader.readText(), std::optional<QString>(QStringLiteral("next")));
        QVERIFY(reader.atEnd());
    }

    void valueRoundTrip()
    {
        const QList<SequentialValue> values = {
            SequentialValue(), SequentialValue::text(QStringLiteral("a,\"b\"")), SequentialValue::number(-32768),
            SequentialValue::number(3.25), SequentialValue::number(1e20), SequentialValue::boolean(true),
            SequentialValue::boolean(false), SequentialValue::date(utc(1999, 12, 31, 23, 59, 59)), SequentialValue(),
        };
        SequentialWriter writer;
        for (const SequentialValue &v : values)
            writer.writeValue(v);
        writer.endRecord();
        SequentialReader reader(writer.bytes());
        for (const SequentialValue &v : values) {
            const auto read = reader.readValue();
            QVERIFY(read);
            QCOMPARE(read->describe(), v.describe());
            QVERIFY(*read == v);
        }
        QVERIFY(reader.atEnd());
    }
};

QTEST_APPLESS_MAIN(TestSequentialNotation)
#include "tst_sequentialnotation.moc"
