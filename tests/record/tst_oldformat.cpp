#include "record/Cp1252Codec.h"
#include "record/DataFileReader.h"
#include "record/FieldTable.h"

#include "TestSupport.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace kd;

namespace {

// In the fixture every text holds its own field name, every integer the length of that name and
// every Boolean true; so the record shows where each value went.
QByteArray fixture()
{
    QFile f(test::dataPath(QStringLiteral("oldformat/alt.kvf")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray firstLines(const QByteArray &bytes, int count)
{
    return bytes.split('\n').mid(0, count).join('\n') + '\n';
}

// The record with fields that the old format never carries set to markers.
Bewerbungsdaten withMarkers()
{
    Bewerbungsdaten r;
    r.FirmaMailadresse = QStringLiteral("bleibt");
    r.QuelleInternet = QStringLiteral("bleibt");
    r.VarianteStellen = 9;
    r.LandInAdresseAngebenFlag = true;
    return r;
}

bool carriesExpectedValue(const Bewerbungsdaten &r, const FieldInfo &f)
{
    switch (f.kind) {
    case FieldKind::Text:
        return r.*f.text == f.tag;
    case FieldKind::Option:
        return r.*f.text == (f.tag == u"ErstestelleFlag" ? QStringLiteral("True") : f.tag.toString());
    case FieldKind::Int:
        return r.*f.integer == f.tag.size();
    case FieldKind::Bool:
        return r.*f.boolean;
    }
    return false;
}

const QSet<QString> kNotInOldFormat{
    QStringLiteral("QuelleInternet"), QStringLiteral("HomePageOptionFlag"), QStringLiteral("FirmaMailadresse"),
    QStringLiteral("LandInAdresseAngebenFlag"), QStringLiteral("FirmaLand"), QStringLiteral("Branche")};

} // namespace

class TestOldFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completeFileFillsItsFields()
    {
        Bewerbungsdaten r = withMarkers();
        SequentialValue reserve;
        DataFileReadOptions options;
        options.benutzerReserve5 = &reserve;
        QCOMPARE(DataFileReader::read(fixture(), r, options), DataFileKind::OldCommaFormat);
        QCOMPARE(r.Dateikennung, QStringLiteral("VANTOR"));
        QCOMPARE(reserve.toText(), QStringLiteral("Reserve, f\u00fcnf"));

        int carried = 0;
        for (const FieldInfo &f : fieldTable())
            carried += !kNotInOldFormat.contains(f.tag.toString()) && carriesExpectedValue(r, f);
        // 792 values less the 167 dropped ones and the user-settings value.
        QCOMPARE(carried, 624);
        QCOMPARE(r.FirmaMailadresse, QStringLiteral("bleibt"));
        QCOMPARE(r.QuelleInternet, QStringLiteral("bleibt"));
        QCOMPARE(r.VarianteStellen, qint16(9));
        QVERIFY(r.LandInAdresseAngebenFlag);
        QCOMPARE(r.Fuehrerschein, QStringLiteral("F\u00fchrerschein"));
        QCOMPARE(r.ElternZeit20Flag, qint16(16));
    }

    void fileEndingEarlyKeepsTheRest()
    {
        Bewerbungsdaten r = withMarkers();
        r.FlagWerdegangTaetigkeit = -5;
        QCOMPARE(DataFileReader::read(firstLines(fixture(), 30), r), DataFileKind::OldCommaFormat);
        QCOMPARE(r.WerdegangAusbildung4, QStringLiteral("WerdegangAusbildung4")); // line 30
        QCOMPARE(r.FlagWerdegangTaetigkeit, qint16(-5));                            // line 31
        QVERIFY(r.Hobby1.isEmpty());
        QCOMPARE(r.ElternZeit20Flag, qint16(0));
    }

    void badValueBeforeLine42IsSkipped()
    {
        QByteArray bytes = fixture();
        bytes.replace("6,\"NName\"", "\"sechs\",\"NName\"");
        Bewerbungsdaten r;
        r.FlagGr = 1;
        QCOMPARE(DataFileReader::read(bytes, r), DataFileKind::OldCommaFormat);
        QCOMPARE(r.FlagGr, qint16(1));
        QCOMPARE(r.NName, QStringLiteral("NName"));
        QCOMPARE(r.ElternZeit20Flag, qint16(16));
    }

    void badValueFromLine42EndsReading()
    {
        QByteArray bytes = fixture();
        bytes.replace("\"EmailAdresse\",9,", "\"EmailAdresse\",\"neun\",");
        Bewerbungsdaten r;
        r.BerufsArt = 2;
        QCOMPARE(DataFileReader::read(bytes, r), DataFileKind::OldCommaFormat);
        QCOMPARE(r.EmailAdresse, QStringLiteral("EmailAdresse"));
        QCOMPARE(r.BerufsArt, qint16(2));
        QCOMPARE(r.LeitendTaetigFlag, qint16(0));
        QVERIFY(r.Hobby1.isEmpty());
    }

    void placeholderKeyPointIsDropped()
    {
        QByteArray bytes = fixture();
        bytes.replace("\"Schwerpunkt1Stelle11\"", "\"x\"");
        Bewerbungsdaten r;
        DataFileReader::read(bytes, r);
        QVERIFY(r.Schwerpunkt1Stelle11.isEmpty());
        QCOMPARE(r.Schwerpunkt2Stelle11, QStringLiteral("Schwerpunkt2Stelle11"));
    }

    void textsKeepCommasAndUmlauts()
    {
        QByteArray bytes = fixture();
        bytes.replace("\"Vorname\"", "\"Anna, Maria\"");
        bytes.replace("\"Wohnort\"", Cp1252Codec::encode(u"\"K\u00f6ln \u20ac\""));
        Bewerbungsdaten r;
        DataFileReader::read(bytes, r);
        QCOMPARE(r.Vorname, QStringLiteral("Anna, Maria"));
        QCOMPARE(r.Wohnort, QStringLiteral("K\u00f6ln \u20ac"));
        QCOMPARE(r.Postleitzahl, QStringLiteral("Postleitzahl"));
    }

    void otherFirstValueIsNotADataFile()
    {
        Bewerbungsdaten r;
        r.NName = QStringLiteral("bleibt");
        QCOMPARE(DataFileReader::read(QByteArray("\"VANTORX\",6,\"NName\""), r), DataFileKind::NotADataFile);
        QCOMPARE(r.NName, QStringLiteral("bleibt"));
        QCOMPARE(DataFileReader::read(QByteArray("\"VANTOR"), r), DataFileKind::OldCommaFormat);
    }
};

QTEST_GUILESS_MAIN(TestOldFormat)
#include "tst_oldformat.moc"
