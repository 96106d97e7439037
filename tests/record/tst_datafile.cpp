#include "record/FileErrorText.h"
#include "record/Cp1252Codec.h"
#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"
#include "record/FieldTable.h"
#include "record/TagReader.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;

namespace {

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A record in which every field holds something that differs from the reset value.
Bewerbungsdaten everythingSet()
{
    Bewerbungsdaten r;
    for (const FieldInfo &f : fieldTable()) {
        if (f.text)
            r.*f.text = f.kind == FieldKind::Option ? QStringLiteral("True") : f.tag + u" ü";
        else if (f.integer)
            r.*f.integer = 3;
        else
            r.*f.boolean = true;
    }
    return r;
}

const QByteArray kHeader = "KARVOLINDEXAMORA\r\n";
const QByteArray kEnd = "<*EndePlatzhalterMussSein*>\r\n";

} // namespace

class TestDataFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldTableMatchesTheRecord()
    {
        int texts = 0, integers = 0, booleans = 0, lines = 0;
        for (const FieldInfo &f : fieldTable()) {
            texts += f.kind == FieldKind::Text || f.kind == FieldKind::Option;
            integers += f.kind == FieldKind::Int;
            booleans += f.kind == FieldKind::Bool;
            lines += f.file == FileRule::NotWritten ? 0 : f.file == FileRule::WrittenTwice ? 2 : 1;
        }
        QCOMPARE(texts, 555);
        QCOMPARE(integers, 154);
        QCOMPARE(booleans, 3);
        QCOMPARE(lines, 712);
    }

    // Every fixture (and every file of KD_EXTRA_DATAFILES) reads into a record that writes back
    // to the same bytes, in the layout its extension stands for.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("path");
        QStringList folders{test::dataPath(QStringLiteral("datafiles"))};
        const QString extra = qEnvironmentVariable("KD_EXTRA_DATAFILES");
        if (!extra.isEmpty())
            folders << extra;
        for (const QString &folder : folders) {
            const QDir dir(folder);
            const auto entries = dir.entryInfoList({QStringLiteral("*.kvf"), QStringLiteral("*.kvs"), QStringLiteral("*.kvg")},
                                                   QDir::Files, QDir::Name);
            for (const QFileInfo &fi : entries)
                QTest::newRow(qPrintable(fi.fileName())) << fi.absoluteFilePath();
        }
    }
    void roundTrip()
    {
        QFETCH(QString, path);
        const QByteArray original = readBytes(path);
        Bewerbungsdaten record;
        QCOMPARE(DataFileReader::read(original, record), DataFileKind::Tagged);
        const auto layout = path.endsWith(QStringLiteral(".kvg"), Qt::CaseInsensitive) ? DataFileLayout::BasicData
                                                                                       : DataFileLayout::Data;
        const QByteArray written = DataFileWriter::toBytes(record, layout);
        const QString diff = test::firstDifference(original, written);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void resetRecordGivesTheEmptyFile()
    {
        const QByteArray bytes = DataFileWriter::toBytes(Bewerbungsdaten{}, DataFileLayout::Data);
        QCOMPARE(bytes.count("\r\n"), 714);
        const QString diff = test::firstDifference(readBytes(test::dataPath(QStringLiteral("datafiles/leer.kvf"))), bytes);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void basicDataDiffersInTheListedLines()
    {
        const Bewerbungsdaten record = everythingSet();
        QList<QByteArray> data = DataFileWriter::toBytes(record, DataFileLayout::Data).split('\n');
        const QList<QByteArray> basic = DataFileWriter::toBytes(record, DataFileLayout::BasicData).split('\n');
        QCOMPARE(basic.size(), data.size() - 1);
        QVERIFY(data.removeOne(QByteArray("<*Quelle*>Quelle \xfc\r")));

        const QSet<QByteArray> bareTags{
            "Firmenname", "Firmenstrasse", "Firmenort", "FirmenAbteilung", "Ansprech", "Anrede", "Geschlecht",
            "StellenAngebot", "StellenAngebotZ", "Zeitung", "Artikel", "Anzeigendatum", "QuelleInternet",
            "Einleitungssatz1", "Einleitungssatz2", "Einleitungssatz", "Gehaltsvorstellung", "Gehalt",
            "Eigenverantwortung", "Engagement", "Zuverlaessigkeit", "Flexibilitaet", "Umgangsformen", "Geschick",
            "Verhandlung", "Auftreten", "Durchsetzung", "Reise", "ReiseBereitschaft", "Umzug", "UmzugsBereitschaft",
            "Arbeitsbeginn", "Entwicklungsm\xf6glichkeitFlag", "IdentifizierungFlag", "AufstiegFlag",
            "FirmaFachwissen1", "FirmaFachwissen2", "FirmaFachwissen3", "FirmaForderung1", "FirmaForderung2",
            "FirmaForderung3", "ForderungFreieFormulierung", "FirmaLand", "FirmaMailadresse",
            "StellenwechselFlag", "LandInAdresseAngebenFlag"};
        const QSet<QByteArray> zeroTags{"FlagFirmenadresse", "FlagStellenangebot", "HomePageOptionFlag", "Einleitung",
                                        "Einleitung1", "Einleitung2", "FlagEigenschaften", "FlagReise"};
        QSet<QByteArray> differing;
        for (qsizetype i = 0; i < basic.size(); ++i) {
            if (basic[i] == data[i])
                continue;
            const QByteArray tag = basic[i].mid(2, basic[i].indexOf("*>") - 2);
            differing.insert(tag);
            if (zeroTags.contains(tag))
                QCOMPARE(basic[i], "<*" + tag + "*> 0 \r");
            else
                QCOMPARE(basic[i], "<*" + tag + "*>\r");
        }
        QCOMPARE(differing, bareTags | zeroTags);
    }

    void booleansAreWrittenTheSameInEveryLocale()
    {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Bewerbungsdaten r;
        r.WettbewerbsKenntnisse = true;
        const QByteArray bytes = DataFileWriter::toBytes(r, DataFileLayout::Data);
        QLocale::setDefault(previous);
        QVERIFY(bytes.contains("<*WettbewerbsKenntnisse*>True\r\n"));
        QVERIFY(bytes.contains("<*EigeneK\xfcndigungFlag*>False\r\n"));
    }

    // Each row: the field lines between header and end tag, a tag, the value the field holds
    // before the read, and the value it must hold after it.
    void tagReader_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("withEnd");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");

        QTest::newRow("plain text") << QByteArray("<*Vorname*>Anna\r\n") << true << "Vorname" << "x" << "Anna";
        QTest::newRow("empty text") << QByteArray("<*Vorname*>\r\n") << true << "Vorname" << "x" << "";
        QTest::newRow("blanks kept") << QByteArray("<*Vorname*>  Anna \r\n") << true << "Vorname" << "" << "  Anna ";
        QTest::newRow("inner line breaks") << QByteArray("<*Kinder*>a\r\nb\r\n\r\n") << true << "Kinder" << "" << "a\r\nb\r\n";
        QTest::newRow("missing tag keeps text") << QByteArray("<*NName*>B\r\n") << true << "Vorname" << "x" << "x";
        QTest::newRow("missing tag keeps integer") << QByteArray("<*NName*>B\r\n") << true << "FlagGr" << "7" << "7";
        QTest::newRow("missing tag keeps Boolean") << QByteArray("<*NName*>B\r\n") << true << "LandInAdresseAngebenFlag" << "True" << "True";
        QTest::newRow("first occurrence wins") << QByteArray("<*Vorname*>A\r\n<*Vorname*>B\r\n") << true << "Vorname" << "" << "A";
        QTest::newRow("other case not found") << QByteArray("<*vorname*>A\r\n") << true << "Vorname" << "x" << "x";
        QTest::newRow("no end tag: last field kept") << QByteArray("<*NName*>B\r\n<*Vorname*>A\r\n") << false << "Vorname" << "x" << "x";
        QTest::newRow("no end tag: earlier field read") << QByteArray("<*NName*>B\r\n<*Vorname*>A\r\n") << false << "NName" << "x" << "B";
        QTest::newRow("exactly two characters dropped") << QByteArray("<*Vorname*>Anna<*NName*>B\r\n") << true << "Vorname" << "" << "An";
        QTest::newRow("one character before next tag") << QByteArray("<*Vorname*>A<*NName*>B\r\n") << true << "Vorname" << "x" << "x";
        QTest::newRow("integer") << QByteArray("<*FlagGr*>-12\r\n") << true << "FlagGr" << "0" << "-12";
        QTest::newRow("integer with blanks") << QByteArray("<*FlagGr*> 0 \r\n") << true << "FlagGr" << "5" << "0";
        QTest::newRow("integer at limit") << QByteArray("<*Grund*>-32768\r\n") << true << "Grund" << "0" << "-32768";
        QTest::newRow("integer out of range") << QByteArray("<*Grund*>32768\r\n") << true << "Grund" << "4" << "4";
        QTest::newRow("integer empty") << QByteArray("<*Grund*>\r\n") << true << "Grund" << "4" << "4";
        QTest::newRow("integer not a number") << QByteArray("<*Grund*>zwei\r\n") << true << "Grund" << "4" << "4";
        QTest::newRow("integer with fraction") << QByteArray("<*Grund*>2.5\r\n") << true << "Grund" << "4" << "4";
        QTest::newRow("Boolean True") << QByteArray("<*WettbewerbsKenntnisse*>True\r\n") << true << "WettbewerbsKenntnisse" << "False" << "True";
        QTest::newRow("Boolean Falsch") << QByteArray("<*WettbewerbsKenntnisse*>Falsch\r\n") << true << "WettbewerbsKenntnisse" << "True" << "False";
        QTest::newRow("Boolean WAHR") << QByteArray("<*WettbewerbsKenntnisse*>WAHR\r\n") << true << "WettbewerbsKenntnisse" << "False" << "True";
        QTest::newRow("Boolean number") << QByteArray("<*WettbewerbsKenntnisse*>-1\r\n") << true << "WettbewerbsKenntnisse" << "False" << "True";
        QTest::newRow("Boolean zero") << QByteArray("<*WettbewerbsKenntnisse*>0\r\n") << true << "WettbewerbsKenntnisse" << "True" << "False";
        QTest::newRow("Boolean bare") << QByteArray("<*LandInAdresseAngebenFlag*>\r\n") << true << "LandInAdresseAngebenFlag" << "True" << "True";
        QTest::newRow("Boolean word unknown") << QByteArray("<*WettbewerbsKenntnisse*>ja\r\n") << true << "WettbewerbsKenntnisse" << "True" << "True";
        QTest::newRow("option keeps its word") << QByteArray("<*AufstiegFlag*>Wahr\r\n") << true << "AufstiegFlag" << "" << "Wahr";
        QTest::newRow("duplicated ElternZeit20Flag") << QByteArray("<*ElternZeit20Flag*>1\r\n<*ElternZeit20Flag*>0\r\n") << true << "ElternZeit20Flag" << "0" << "1";
        QTest::newRow("VarianteStellenbeschreibung read") << QByteArray("<*VarianteStellenbeschreibung*>3\r\n") << true << "VarianteStellenbeschreibung" << "0" << "3";
        QTest::newRow("order does not matter") << QByteArray("<*FirmaMailadresse*>a@b.de\r\n<*FlagGr*>1\r\n") << true << "FirmaMailadresse" << "" << "a@b.de";
        QTest::newRow("umlaut tag") << QByteArray("<*F\xfchrerschein*>j\r\n") << true << "F\u00fchrerschein" << "" << "j";
    }
    void tagReader()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, withEnd);
        QFETCH(QString, tag);
        QFETCH(QString, before);
        QFETCH(QString, after);

        const FieldInfo *field = fieldByTag(tag);
        QVERIFY(field);
        Bewerbungsdaten record;
        const auto set = [&](const QString &value) {
            if (field->text)
                record.*field->text = value;
            else if (field->integer)
                record.*field->integer = qint16(value.toShort());
            else
                record.*field->boolean = value == u"True";
        };
        set(before);
        const QByteArray bytes = kHeader + body + (withEnd ? kEnd : QByteArray());
        QCOMPARE(DataFileReader::read(bytes, record), DataFileKind::Tagged);
        QCOMPARE(fieldValueText(record, *field), after);
    }

    void readerReportsProgressAndHeader()
    {
        Bewerbungsdaten record;
        QList<int> steps;
        DataFileReader::read(readBytes(test::dataPath(QStringLiteral("datafiles/voll.kvf"))), record,
                             {[&](int n) { steps << n; }});
        QCOMPARE(steps, (QList<int>{33, 60, 92}));
        QCOMPARE(record.Dateikennung, QStringLiteral("KARVOLINDEXAMORA"));
        QCOMPARE(record.NName, QStringLiteral("Wei\u00dfb\u00e4cker"));
    }

    // Every text reads back as it was typed, whatever the code page lacks; the record itself is
    // not changed by writing, and an older reader sees the references as plain text.
    void writtenRecordReadsBackEqual()
    {
        Bewerbungsdaten record = everythingSet();
        record.Vorname = QStringLiteral("A<*B");
        record.Kinder = QStringLiteral("<*<**>");
        record.NName = QStringLiteral("\u015eahin");
        record.Strasse = QStringLiteral("Ul. \u0141\u00f3dzka 5");
        record.Beruf = QStringLiteral("Koch \U0001F373");
        record.Hobby1 = QStringLiteral("&#350; & &#x41; &#;");
        record.Grund = -32768;
        record.WettbewerbsKenntnisse = false;
        const Bewerbungsdaten typed = record;

        const QByteArray bytes = DataFileWriter::toBytes(record, DataFileLayout::Data);
        QVERIFY(record == typed);
        QVERIFY(bytes.contains("<*NName*>&#350;ahin\r\n"));
        QVERIFY(bytes.contains("Ul. &#321;\xf3" "dzka 5\r\n"));
        QVERIFY(bytes.contains("Koch &#127859;\r\n"));
        QVERIFY(bytes.contains("<*Vorname*>A&#60;*B\r\n"));
        QVERIFY(bytes.contains("&#38;#350; & &#x41; &#;\r\n"));
        QVERIFY(!bytes.contains('?'));

        Bewerbungsdaten back;
        DataFileReader::read(bytes, back);
        back.VarianteStellenbeschreibung = record.VarianteStellenbeschreibung; // not part of the file
        back.Dateikennung = record.Dateikennung;
        QCOMPARE(back.NName, typed.NName);
        QCOMPARE(back.Hobby1, typed.Hobby1);
        QVERIFY(back == typed);
    }

    void kindDetection_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<DataFileKind>("kind");
        QTest::newRow("empty") << QByteArray() << DataFileKind::NotADataFile;
        QTest::newRow("header only") << QByteArray("KARVOLINDEXAMORA") << DataFileKind::Tagged;
        QTest::newRow("header line") << QByteArray("KARVOLINDEXAMORA\r\n<*Vorname*>A\r\n") << DataFileKind::Tagged;
        QTest::newRow("header with more on its line") << QByteArray("KARVOLINDEXAMORAX\r\n") << DataFileKind::NotADataFile;
        QTest::newRow("header inside the text") << QByteArray("Brief\r\nKARVOLINDEXAMORA\r\n<*Vorname*>A\r\n") << DataFileKind::NotADataFile;
        QTest::newRow("old format") << QByteArray("\"VANTOR\"\r\n1,\"B\"") << DataFileKind::OldCommaFormat;
        QTest::newRow("old format wins") << QByteArray("\"VANTOR\"KARVOLINDEXAMORA") << DataFileKind::OldCommaFormat;
        QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi hallo}") << DataFileKind::NotADataFile;
        QTest::newRow("binary") << QByteArray("\x00\xff\x89PNG\r\n\x1a\n", 10) << DataFileKind::NotADataFile;
    }
    void kindDetection()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(DataFileKind, kind);
        Bewerbungsdaten record;
        record.Vorname = QStringLiteral("bleibt");
        QCOMPARE(DataFileReader::read(bytes, record), kind);
        if (kind == DataFileKind::NotADataFile)
            QCOMPARE(record.Vorname, QStringLiteral("bleibt"));
    }

    // Truncated and damaged files: whatever is cut or garbled, reading ends normally and leaves
    // the fields whose values are cut off as they were.
    void damagedFilesNeverFail()
    {
        const QByteArray full = readBytes(test::dataPath(QStringLiteral("datafiles/voll.kvf")));
        for (qsizetype n = 0; n <= full.size(); n += 89) {
            Bewerbungsdaten record;
            DataFileReader::read(full.left(n), record);
        }
        Bewerbungsdaten cut;
        cut.FirmaMailadresse = QStringLiteral("vorher");
        DataFileReader::read(full.left(full.size() - kEnd.size()), cut);
        QCOMPARE(cut.FirmaMailadresse, QStringLiteral("vorher"));

        QRandomGenerator rng(42);
        for (int round = 0; round < 200; ++round) {
            QByteArray bytes = full;
            for (int k = 0; k < 50; ++k)
                bytes[rng.bounded(int(bytes.size()))] = char(rng.bounded(256));
            bytes.replace(0, kHeader.size(), kHeader);
            Bewerbungsdaten record;
            QCOMPARE(DataFileReader::read(bytes, record), DataFileKind::Tagged);
        }
    }

    // However the tags are arranged, reading is linear in the file's size: the tag index of each
    // crafted 1 MB file looks at no more characters than its linear bound (quadratic reading
    // looked at each character again for every tag and took minutes), and the field behind the
    // crafted part is still found.
    void craftedFilesReadInLinearTime_data()
    {
        QTest::addColumn<QByteArray>("body");
        const qsizetype mb = 1024 * 1024;
        QByteArray tags;
        for (int i = 0; tags.size() < mb; ++i)
            tags += "<*Feld" + QByteArray::number(i) + "*>x\r\n";
        QByteArray longNames;
        while (longNames.size() < mb)
            longNames += "<*" + QByteArray(60000, 'N') + "*>x";
        QByteArray real = readBytes(test::dataPath(QStringLiteral("datafiles/voll.kvf"))).mid(18);
        real.replace("<*Vorname*>", "<*Name*>");
        QTest::newRow("openings before one close") << QByteArray("<*").repeated(mb / 2);
        QTest::newRow("many tags of no field") << tags;
        QTest::newRow("long tag names") << longNames;
        QTest::newRow("real file, 64 KB") << real.repeated(64 * 1024 / real.size() + 1);
    }
    void craftedFilesReadInLinearTime()
    {
        QFETCH(QByteArray, body);
        const QByteArray bytes = "KARVOLINDEXAMORA\r\n" + body + "\r\n<*Vorname*>Anna\r\n<*Ende*>";
        const QString text = QString::fromLatin1(bytes);
        const qsizetype longestTag = TagReader::longestTag();
        const TagIndex index(text, longestTag);
        QVERIFY2(index.examined() <= (2 + longestTag) * text.size(),
                 qPrintable(QStringLiteral("%1 characters looked at for %2").arg(index.examined()).arg(text.size())));
        Bewerbungsdaten record;
        QCOMPARE(DataFileReader::read(bytes, record), DataFileKind::Tagged);
        QCOMPARE(record.Vorname, QStringLiteral("Anna"));
    }

    // A file larger than any real data file is refused unread, and the record stays as it was.
    void oversizedFileIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("riesig.kvf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("KARVOLINDEXAMORA\r\n<*Vorname*>Anna\r\n<*");
        file.write(QByteArray(DataFileReader::MaxFileBytes, ' '));
        file.close();
        Bewerbungsdaten record;
        record.Vorname = QStringLiteral("bleibt");
        const Expected<DataFileKind, ReadError> kind = DataFileReader::readFile(path, record);
        QVERIFY(!kind);
        QCOMPARE(kind.error().code, ReadError::Code::TooLarge);
        QCOMPARE(DataFileReader::read(readBytes(path), record), DataFileKind::NotADataFile);
        QCOMPARE(record.Vorname, QStringLiteral("bleibt"));
    }

    void missingFileIsNotADataFile()
    {
        Bewerbungsdaten record;
        const Expected<DataFileKind, ReadError> kind = DataFileReader::readFile(QStringLiteral("/nonexistent/x.kvf"), record);
        QVERIFY(!kind);
        QCOMPARE(kind.error().code, ReadError::Code::Missing);
    }

    void failedWriteIsReported()
    {
        QTemporaryDir dir;
        const FileWritten noFolder =
            DataFileWriter::write(dir.filePath(QStringLiteral("fehlt/x.kvf")), Bewerbungsdaten{}, DataFileLayout::Data);
        QVERIFY(!noFolder);
        QVERIFY(!fileErrorText(noFolder.error()).isEmpty());
        QVERIFY(!DataFileWriter::write(dir.path(), Bewerbungsdaten{}, DataFileLayout::Data));

        const QString path = dir.filePath(QStringLiteral("ok.kvf"));
        Bewerbungsdaten record;
        record.Vorname = QStringLiteral("Jörg");
        QVERIFY(DataFileWriter::write(path, record, DataFileLayout::Data));
        QCOMPARE(readBytes(path), DataFileWriter::toBytes(record, DataFileLayout::Data));
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
