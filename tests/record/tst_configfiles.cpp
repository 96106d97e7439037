/*
 * Checks six kinds of configuration record against fixture files byte by byte, and checks what a
 * record holds after a short, wrong, missing or damaged file. Functions with fixed values build
 * one record per kind; makeCase() wraps each in a FileCase that hides its type, so golden,
 * shortFile and wrongType run the same steps for every kind, chosen by index. shortFile and
 * wrongType split the known bytes into untyped values, cut or replace some, join them again and
 * compare what was taken. The other tests work on one record type directly. Files are written only
 * inside a temporary folder of the test itself.
 */
#include "record/FileErrorText.h"
#include "record/BenutzerCfg.h"
#include "record/LetzteDateien.h"
#include "record/MainCfg.h"
#include "record/UserCfg.h"
#include "record/VantorCfg.h"
#include "record/VersionDat.h"
#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/SequentialReader.h"
#include "record/SequentialWriter.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// Dates are built in UTC so that the expected values and bytes don't depend on the time zone of
// the machine running the tests.
QDateTime utc(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0)
{
    return QDateTime(QDate(y, m, d), QTime(hh, mm, ss), Qt::UTC);
}

// The known values behind the fixtures in tests/data/config. Integers mostly hold their position
// in the file, so a value in the wrong place shows at once.
MainCfg knownMain()
{
    MainCfg c;
    c.EingabeSprache = u"DE"_s;
    c.JobboerseLand = u"österreich"_s;
    c.AssistentLeft = 5;
    c.AssistentTop = 6;
    // Negative but still showing its place, 7, so a lost sign is noticed as well as a shifted
    // value.
    c.JobboerseLinks = -7;
    c.JobboerseOben = 8;
    c.SMTPPort = 11;
    c.AltinstallationImportiertFlag = -12;
    c.AusgabeLeft = 19;
    c.AusgabeTop = 20;
    return c;
}

// The numbers again show their places, some with a minus sign. The texts carry what the notation
// has to cope with: a comma in a path, quotes around a word and umlauts. A change here must go
// together with a change of the vantor.cfg fixture, or golden fails.
VantorCfg knownVantor()
{
    VantorCfg c;
    c.TextprogrammSuchLaufwerk = u"c:"_s;
    c.TextprogrammWordFlag = 2;
    c.TextprogrammWorksFlag = 3;
    c.TextprogrammWordPadFlag = 4;
    c.TextprogrammDFlag = 5;
    c.reserved6 = 6;
    c.WordVorhandenFlag = 7;
    c.WorksVorhandenFlag = 8;
    c.TextprogrammAFlag = 9;
    c.TextprogrammBFlag = 10;
    c.TextprogrammDVorhandenFlag = 11;
    c.TextprogrammPfadWord = u"/opt/word/winword"_s;
    c.TextprogrammPfadWorks = u"/opt/works/works"_s;
    c.TextprogrammPfadA = u"/usr/bin/abiword"_s;
    c.TextprogrammPfadD = u"/opt/textverarbeitung, neu/tv"_s;
    c.reserved17 = 17;
    c.reserved18 = -18;
    c.reserved19 = 19;
    c.TextprogrammHinweisAusFlag = 20;
    // This place holds an untyped value, so the number has to be wrapped; the reader must bring
    // back the same kind as well as the same amount.
    c.reserved21 = SequentialValue::number(21);
    c.WorksLangeDateinamenFlag = 22;
    c.LetzteDatei1 = u"/home/anna/Bewerbungen/Müller GmbH.kvf"_s;
    c.LetzteDatei2 = u"/home/anna/Bewerbungen/Firma \"Nord\".kvf"_s;
    c.SitzungLaeuftFlag = 26;
    c.VersionsHinweisDatum = utc(2012, 3, 15);
    c.EndeFeedbackAusFlag = -28;
    c.AutomatischerUpdateCheckFlag = 29;
    c.ErsterStartErledigtFlag = -30;
    c.Benutzer1Name = u"Anna"_s;
    c.Benutzer2Name = u"Meier, Jens"_s;
    c.Benutzer3Name = u"Jürgen"_s;
    c.TextprogrammCVorhandenFlag = 36;
    c.OpenOfficeVorhandenFlag = 37;
    c.TextprogrammPfadC = u"/opt/textc/textc"_s;
    c.TextprogrammPfadOpenOffice = u"/usr/bin/soffice"_s;
    c.TextprogrammCFlag = 40;
    c.TextprogrammOpenOfficeFlag = 41;
    c.NachfrageErinnerungFlag = -42;
    c.NachfrageErinnerungTage = 43;
    c.DritteSeiteHinweisAusFlag = -44;
    c.reserved45 = 45;
    c.WordpadHinweisAusFlag = -46;
    c.reserved47 = 47;
    c.AssistentBild1AusFlag = -48;
    c.AssistentBild2AusFlag = 49;
    // The four spare values set here differ in kind: text, fraction, Boolean, and a date with a
    // time of day. That way an untyped place is checked for keeping the kind it was given.
    c.spare[0] = SequentialValue::text(u"x"_s);
    c.spare[1] = SequentialValue::number(3.5);
    c.spare[2] = SequentialValue::boolean(true);
    c.spare[3] = SequentialValue::date(utc(2010, 1, 2, 8, 30));
    return c;
}

// Some names and reserves stay unset between those that are set, for instance Benutzer3Name
// between Jens and Jürgen. A value that slips into its neighbour's place therefore shows.
UserCfg knownUser()
{
    UserCfg c;
    c.Benutzer1Name = u"Anna"_s;
    c.Benutzer2Name = u"Meier, Jens"_s;
    c.Benutzer4Name = u"Jürgen"_s;
    c.BenutzerReserve3 = SequentialValue::text(u"alt"_s);
    c.BenutzerReserve4 = SequentialValue::number(2);
    c.BenutzerReserve5 = SequentialValue::text(u"Reserve"_s);
    return c;
}

// Values 1 to 35 hold their places except for the font name at 22, which is text. wrongType relies
// on this order too: its row for the colour replaces value 36, FreieFarbe.
BenutzerCfg knownBenutzer()
{
    BenutzerCfg c;
    c.FarbSchema = 1;
    c.LebenslaufMitSchattierungFlag = -2;
    c.LebenslaufMitLinienFlag = 3;
    c.LebenslaufOhneLinienFlag = 4;
    c.LebenslaufLayoutFlag1 = 5;
    c.LebenslaufLayoutFlag2 = 6;
    c.LebenslaufChronologischFlag = 7;
    c.AnschreibenMitSchattierungFlag = 8;
    c.AnschreibenMitLinienFlag = 9;
    c.AnschreibenOhneLinienFlag = 10;
    c.TextvarianteKlassisch = 11;
    c.TextvarianteSelbstsicher = 12;
    c.DeckblattMitSchattierungFlag = 13;
    c.DeckblattMitLinienFlag = 14;
    c.DeckblattOhneLinienFlag = 15;
    c.DeckblattDesign1Flag = 16;
    c.DeckblattDesign2Flag = 17;
    c.DeckblattDesign3Flag = 18;
    c.DritteSeiteMitSchattierungFlag = 19;
    c.DritteSeiteMitLinienFlag = 20;
    c.DritteSeiteOhneLinienFlag = 21;
    c.DokumentSchrift = u"Times New Roman"_s;
    c.VarianteStellenangebot = 23;
    c.VarianteStellenangebotArbeitgeberForderung = 24;
    c.VarianteArbeitsBeginn = 25;
    c.VarianteStellen = 26;
    c.VarianteStellenbeschreibung = 27;
    c.VarianteSprache = 28;
    c.VarianteKenntnisse = 29;
    c.VarianteEigenschaften = 30;
    c.VarianteReise = 31;
    c.VarianteGrund = 32;
    c.VarianteSonstiges = 33;
    c.VarianteGehalt = 34;
    c.VarianteAbschlusssatz = 35;
    // Far above 32767, so this value only survives if it is stored in more than 16 bits.
    c.FreieFarbe = 12632256;
    c.FarbeintragIndividuell = u"\\red255\\green128\\blue0;"_s;
    c.JobSuchtext = u"Bürokauffrau"_s;
    // Digits kept as text: read as a number, the leading zero would be lost and 4109 come back.
    c.JobPLZ = u"04109"_s;
    c.JobUmkreisKm = u"25"_s;
    c.JobboerseAusgeblendetFlag = -41;
    return c;
}

VersionDat knownVersion()
{
    VersionDat c;
    c.ProgrammVersion = u"2012/4.3"_s;
    // Text as well, since its leading zeros have to return unchanged.
    c.ProgrammJahrgang = u"0017"_s;
    c.KomplettInstallationFlag = -1;
    c.LetzterUpdateCheckDatum = utc(2012, 6, 30);
    return c;
}

// The four names differ from each other, so two swapped names are noticed. The folders are stored
// apart from the names and end with a slash.
LetzteDateien knownLetzteDateien()
{
    LetzteDateien c;
    c.LetzteDatenDateiPfad = u"/home/anna/Bewerbungen/"_s;
    c.LetzteDatenDateiName = u"Müller GmbH.kvf"_s;
    c.LetzterLebenslaufPfad = u"/home/anna/Texte/"_s;
    c.LetzterLebenslaufName = u"Lebenslauf Müller"_s;
    c.LetztesSchreibenPfad = u"/home/anna/Texte/"_s;
    c.LetztesSchreibenName = u"Anschreiben Müller"_s;
    c.LetztesDeckblattPfad = u"/home/anna/Texte/"_s;
    c.LetztesDeckblattName = u"Deckblatt Müller"_s;
    return c;
}

// One configuration file type, with its known values, behind a common face for the tables.
struct FileCase
{
    // Serves three purposes: the file's name in the fixture folder, its name in the temporary
    // folder of golden, and the label of the table rows.
    QString fixture;
    int count = 0;
    QByteArray knownBytes;
    // What an untouched record writes. checkTakenValues() takes from here the values expected
    // wherever the input gave none.
    QByteArray defaultBytes;
    // Reads into default values: the result and the values written back.
    std::function<std::pair<ConfigReadResult, QByteArray>(QByteArrayView)> readIntoDefault;
    // Writes the known values to the path, reads them back into default values through the
    // path and tells whether they came back equal.
    std::function<bool(const QString &)> fileRoundTrip;
};

// The record type is known only inside this template. The two lambdas keep it, so the tests can
// handle all records through FileCase without naming a type.
template <class Cfg>
FileCase makeCase(const QString &fixture, const Cfg &known)
{
    FileCase c;
    c.fixture = fixture;
    c.count = Cfg::ValueCount;
    c.knownBytes = known.toBytes();
    c.defaultBytes = Cfg().toBytes();
    // Writing the record out again right after the read lets a test see every value it holds,
    // including those a partial read left alone, without knowing its fields.
    c.readIntoDefault = [](QByteArrayView bytes) {
        Cfg cfg;
        const ConfigReadResult r = cfg.fromBytes(bytes);
        return std::make_pair(r, cfg.toBytes());
    };
    // `known` is captured by copy because fileCases() passes temporaries: a reference would dangle
    // by the time a test calls this function.
    c.fileRoundTrip = [known](const QString &path) {
        if (!known.write(path))
            return false;
        Cfg cfg;
        return cfg.read(path).complete() && cfg == known;
    };
    return c;
}

// The order matters: wrongType_data() names its files by index, 0 for main.cfg, 1 for vantor.cfg,
// 3 for Anna.cfg and 4 for version.dat. Add new kinds at the end. The list is built anew at each
// call, so tables and tests get equal cases.
QList<FileCase> fileCases()
{
    return {
        makeCase(u"main.cfg"_s, knownMain()),
        makeCase(u"vantor.cfg"_s, knownVantor()),
        makeCase(u"user.cfg"_s, knownUser()),
        makeCase(u"Anna.cfg"_s, knownBenutzer()),
        makeCase(u"version.dat"_s, knownVersion()),
        makeCase(u"LetzteDateien-Anna.dat"_s, knownLetzteDateien()),
    };
}

// A fixture that can't be read comes back as empty bytes instead of an error, which is why golden
// first checks that there is something to compare.
QByteArray fixtureBytes(const QString &name)
{
    return AtomicFile::read(test::dataPath(u"config/"_s + name), test::AnyFileBytes).value_or(QByteArray());
}

// Every value of a file as an untyped variable reads it.
QList<SequentialValue> valuesOf(QByteArrayView bytes)
{
    QList<SequentialValue> values;
    SequentialReader reader(bytes);
    // The loop ends at the first read that yields no value, so callers compare the number of
    // values with the expected count before relying on them.
    while (const auto v = reader.readValue())
        values << *v;
    return values;
}

// Joins ready-made notations without checking them, so a test can place one that doesn't fit the
// record. No notations give no bytes at all, not a lone line break, so the rows of shortFile with
// 0 values read a truly empty file.
QByteArray fileOf(const QStringList &notations)
{
    if (notations.isEmpty())
        return {};
    return Cp1252Codec::encode(QString(notations.join(u',') + u"\r\n"_s));
}

QStringList notationsOf(const QList<SequentialValue> &values)
{
    QStringList out;
    for (const SequentialValue &v : values)
        out << SequentialWriter::notation(v);
    return out;
}

// After reading `input` into default values: values before `taken` come from the file, the
// rest are the defaults.
void checkTakenValues(const FileCase &c, const QList<SequentialValue> &fileValues, int taken, const QByteArray &rewritten)
{
    const QList<SequentialValue> result = valuesOf(rewritten);
    const QList<SequentialValue> defaults = valuesOf(c.defaultBytes);
    // Checked before the loop, which indexes the result up to the count. A failure here or below
    // leaves only this helper; the test is marked as failed but its caller goes on, so the calls
    // stand last in their tests.
    QCOMPARE(result.size(), c.count);
    for (int i = 0; i < c.count; ++i) {
        // With taken = 8, the indexes 0 to 7 are expected from the file and everything from index
        // 8, the ninth value, from the defaults.
        const SequentialValue &expected = i < taken ? fileValues[i] : defaults[i];
        // Compared through the description, so that the failure message shows exactly what
        // differed. The message counts from 1, as the positions in wrongType do.
        if (result[i].describe() != expected.describe())
            QFAIL(qPrintable(u"value %1: %2, expected %3"_s.arg(i + 1).arg(result[i].describe(), expected.describe())));
    }
}

} // namespace

// The tests share no state: each builds its records anew and the fixtures are only read, so they
// can run alone or in any order.
class TestConfigFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Known values give the hand-checked bytes, and the bytes read back to the known values.
    void golden_data()
    {
        QTest::addColumn<int>("index");
        const QList<FileCase> cases = fileCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(qPrintable(cases[i].fixture)) << i;
    }
    void golden()
    {
        QFETCH(int, index);
        const FileCase c = fileCases()[index];
        const QByteArray expected = fixtureBytes(c.fixture);
        QVERIFY(!expected.isEmpty());
        // An empty text means the bytes are equal; otherwise it goes into the failure message,
        // which is easier to use than two whole files.
        const QString diff = test::firstDifference(expected, c.knownBytes);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        // Equal bytes after reading and writing show more than a successful read: a value that was
        // read but dropped would return as its default and differ from the fixture.
        const auto [result, rewritten] = c.readIntoDefault(expected);
        QCOMPARE(result.status, ConfigReadResult::Status::Complete);
        QCOMPARE(result.valuesRead, c.count);
        QCOMPARE(rewritten, expected);

        QTemporaryDir dir;
        // The same again through a real file. The bytes on disk are compared afterwards, because a
        // reader and a writer with the same mistake would still agree with each other.
        QVERIFY(c.fileRoundTrip(dir.filePath(c.fixture)));
        QCOMPARE(AtomicFile::read(dir.filePath(c.fixture), test::AnyFileBytes).value_or(QByteArray()), expected);
    }

    // A file that ends early (an older version's, or a damaged one) is read as far as it goes;
    // every value after its end keeps what it held.
    void shortFile_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("length");
        const QList<FileCase> cases = fileCases();
        for (int i = 0; i < cases.size(); ++i) {
            // Stops one short of the full count, since a file with all its values is Complete and
            // belongs to golden. Length 0 is the empty file.
            for (int n = 0; n < cases[i].count; ++n)
                QTest::newRow(qPrintable(u"%1 with %2 values"_s.arg(cases[i].fixture).arg(n))) << i << n;
        }
    }
    void shortFile()
    {
        QFETCH(int, index);
        QFETCH(int, length);
        const FileCase c = fileCases()[index];
        const QList<SequentialValue> fileValues = valuesOf(c.knownBytes);
        // Makes sure that the known bytes split into exactly one value per place; otherwise a cut
        // after `length` values would not be a cut at that place in the record.
        QCOMPARE(fileValues.size(), c.count);

        const auto [result, rewritten] = c.readIntoDefault(fileOf(notationsOf(fileValues.mid(0, length))));
        QCOMPARE(result.status, ConfigReadResult::Status::EndOfFile);
        QCOMPARE(result.valuesRead, length);
        checkTakenValues(c, fileValues, length, rewritten);
    }

    void olderVantorCfg()
    {
        VantorCfg cfg;
        // Set to something other than the default, so that keeping the value can be told apart
        // from resetting it.
        cfg.NachfrageErinnerungTage = 7; // value 43, beyond the old file's end
        cfg.spare[13] = SequentialValue::text(u"bleibt"_s);
        const ConfigReadResult r = cfg.read(test::dataPath(u"config/vantor-40.cfg"_s));
        QCOMPARE(r.status, ConfigReadResult::Status::EndOfFile);
        QCOMPARE(r.valuesRead, 40);
        QVERIFY(!r.complete());
        // Value 40 is the last one in the file and is taken; value 41, checked below, already lies
        // behind the end and stays at 0.
        QCOMPARE(cfg.TextprogrammCFlag, qint16(40));
        QCOMPARE(cfg.Benutzer2Name, u"Meier, Jens"_s);
        QCOMPARE(cfg.TextprogrammOpenOfficeFlag, qint16(0));
        QCOMPARE(cfg.NachfrageErinnerungTage, qint16(7));
        QCOMPARE(cfg.spare[13], SequentialValue::text(u"bleibt"_s));
    }

    // Reading stops at the first value that cannot be read: the values before it are taken, it
    // and the values after it (readable or not) keep what they held.
    void wrongType_data()
    {
        // Positions count from 1, like the places in the files.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("notation");
        // Indexes into fileCases().
        QTest::newRow("main.cfg: reserved integer is text") << 0 << 2 << u"\"x\""_s;
        // Here 8 values are taken. Value 11, the port, is readable in the file but must stay at
        // its default, because reading has already stopped at 9.
        QTest::newRow("main.cfg: text where the date belongs") << 0 << 9 << u"\"heute\""_s;
        QTest::newRow("main.cfg: reserved Boolean is a date") << 0 << 15 << u"#2001-01-01#"_s;
        QTest::newRow("vantor.cfg: text where a flag belongs") << 1 << 2 << u"\"1\""_s;
        // 40000 is a valid number in the notation but above 32767, the largest signed 16-bit
        // integer.
        QTest::newRow("vantor.cfg: running mark out of range") << 1 << 26 << u"40000"_s;
        QTest::newRow("vantor.cfg: quoted date") << 1 << 27 << u"\"2012-03-15\""_s;
        QTest::newRow("vantor.cfg: fraction for days") << 1 << 43 << u"4.5"_s;
        QTest::newRow("vantor.cfg: #NULL# in a spare value") << 1 << 50 << u"#NULL#"_s;
        // 2147483648 is 2 to the power of 31, one more than a signed 32-bit integer can hold.
        QTest::newRow("Anna.cfg: colour beyond 32 bits") << 3 << 36 << u"2147483648"_s;
        QTest::newRow("version.dat: text for the full-installation flag") << 4 << 5 << u"\"ja\""_s;
    }
    void wrongType()
    {
        QFETCH(int, index);
        QFETCH(int, position);
        QFETCH(QString, notation);
        const FileCase c = fileCases()[index];
        const QList<SequentialValue> fileValues = valuesOf(c.knownBytes);
        QStringList notations = notationsOf(fileValues);
        // Only this one notation is replaced, so the values behind it remain readable and would
        // show up in the result if reading went on.
        notations[position - 1] = notation;

        const auto [result, rewritten] = c.readIntoDefault(fileOf(notations));
        QCOMPARE(result.status, ConfigReadResult::Status::WrongType);
        QCOMPARE(result.valuesRead, position - 1);
        checkTakenValues(c, fileValues, position - 1, rewritten);
    }

    void missingFileChangesNothing()
    {
        QTemporaryDir dir;
        // Starts from known values instead of defaults; a read that reset the record would
        // otherwise go unnoticed.
        VantorCfg cfg = knownVantor();
        const ConfigReadResult r = cfg.read(dir.filePath(u"vantor.cfg"_s));
        QCOMPARE(r.status, ConfigReadResult::Status::NotOpened);
        QCOMPARE(r.valuesRead, 0);
        QVERIFY(!r.error.isEmpty());
        QVERIFY(cfg == knownVantor());
    }

    void valuesBeyondTheRecordAreIgnored()
    {
        VantorCfg cfg;
        // Two more values follow on a line of their own. Reading ends once the record is full, so
        // the result is Complete and the count stays at ValueCount.
        const ConfigReadResult r = cfg.fromBytes(QByteArray(fixtureBytes(u"vantor.cfg"_s) + "1,\"zu viel\"\r\n"));
        QVERIFY(r.complete());
        QCOMPARE(r.valuesRead, VantorCfg::ValueCount);
        QVERIFY(cfg == knownVantor());
    }

    void failedWriteIsReportedAndKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const FileWritten noFolder = knownMain().write(dir.filePath(u"fehlt/main.cfg"_s));
        QVERIFY(!noFolder);
        QVERIFY(!fileErrorText(noFolder.error()).isEmpty());

        // A folder in the file's place cannot be replaced; whatever stood there stays.
        const QString blocked = dir.filePath(u"user.cfg"_s);
        // Makes user.cfg itself a folder with another one inside. The inner folder shows at the
        // end that the failed write has neither removed nor emptied it.
        QVERIFY(QDir().mkpath(blocked + u"/inhalt"_s));
        const FileWritten folder = knownUser().write(blocked);
        QVERIFY(!folder);
        QVERIFY(!fileErrorText(folder.error()).isEmpty());
        QVERIFY(QFileInfo(blocked + u"/inhalt"_s).isDir());
    }

    // The notation has no escape of its own: a quote inside a text is doubled and line breaks
    // stay inside the quotes, so no text can shift the values after it.
    void textsSurvive_data()
    {
        // No text here may contain a question mark, because the test ends by checking that the
        // written bytes have none.
        QTest::addColumn<QString>("text");
        QTest::newRow("user name with a comma") << u"Meier, Jens"_s;
        QTest::newRow("quote") << u"Anna \"die Große\""_s;
        // The text ends with the very characters that close a value and start the next; without
        // the doubled quote, the reader would end the value too early.
        QTest::newRow("quote and comma at the end") << u"x\","_s;
        QTest::newRow("line break") << u"Zeile 1\r\nZeile 2"_s;
        QTest::newRow("blanks") << u"  Anna  "_s;
        QTest::newRow("Windows-1252 range") << u"€ „Zitat“ – Œuvre"_s;
        // A path with a name of another alphabet leads back to its file.
        QTest::newRow("beyond Windows-1252") << u"/home/ayse/Bewerbungsdaten Ayşe Şahin.kvf"_s;
        // The emoji takes two UTF-16 units in a QString but is one character, so its halves must
        // not be treated separately.
        QTest::newRow("beyond the basic plane") << u"Zoë 😀"_s;
        // 350 is the code of Ş. The user typed the reference as plain text, so it has to come back
        // as typed and not as that letter.
        QTest::newRow("text that reads like a reference") << u"&#350; und &amp;"_s;
    }
    void textsSurvive()
    {
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"user.cfg"_s);
        UserCfg written;
        written.Benutzer1Name = text;
        written.Benutzer2Name = u"Jens"_s;
        written.Benutzer5Name = text;
        // The same text goes into an untyped place, with a number right behind it. If the text
        // broke out of its quotes, the -5 would no longer be found where it belongs.
        written.BenutzerReserve1 = SequentialValue::text(text);
        written.BenutzerReserve2 = SequentialValue::number(-5);
        QVERIFY(written.write(path));

        UserCfg read;
        const ConfigReadResult r = read.read(path);
        QVERIFY(r.complete());
        QCOMPARE(read.Benutzer1Name, text);
        QCOMPARE(read.Benutzer2Name, u"Jens"_s);
        QCOMPARE(read.Benutzer5Name, text);
        QVERIFY(read == written);
        // Older versions read the file too: a character their code page lacks is a reference
        // there, never a "?".
        QVERIFY(!written.toBytes().contains('?'));
    }

    // Values the program does not use are read (they must still be readable) and written as the
    // fixed values; the reserved date is written back as read.
    void mainCfgReservedValues()
    {
        const QByteArray file = "\"EN\",5,\"schweiz\",\"1999/1.0\",0,0,0,0,#2011-11-05 12:00:00#,7,25,0,1,2,"
                                "#TRUE#,\"alt\",-1,3,0,0\r\n";
        MainCfg cfg;
        // Longer than what toBytes() is expected to write: the file gets 2012/4.3, neither this
        // text nor the 1999/1.0 that was read.
        cfg.ProgrammVersion = u"2012/4.3 (Linux)"_s;
        QVERIFY(cfg.fromBytes(file).complete());
        QCOMPARE(cfg.EingabeSprache, u"EN"_s);
        QCOMPARE(cfg.JobboerseLand, u"schweiz"_s);
        QCOMPARE(cfg.SMTPPort, qint16(25));
        QCOMPARE(cfg.reserved9, utc(2011, 11, 5, 12));
        // Of the changed places, value 2 goes from 5 to 0, value 10 from 7 to 0, value 15 from
        // true to false, value 16 from a text to nothing and value 17 from -1 to false. The
        // language, the country, the date and port 25 are kept.
        QCOMPARE(cfg.toBytes(),
                 QByteArray("\"EN\",0,\"schweiz\",\"2012/4.3\",0,0,0,0,#2011-11-05 12:00:00#,0,25,0,0,0,"
                            "#FALSE#,,#FALSE#,0,0,0\r\n"));
    }

    // No regular file, too large, binary, or a value longer than any real one: the file gives
    // nothing (the values keep what they held), and the program never writes over it.
    void damagedFilesAreNeitherReadNorReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = fixtureBytes(u"vantor.cfg"_s);
        QTest::newRow("pipe") << u"pipe"_s << QByteArray();
        QTest::newRow("folder") << u"folder"_s << QByteArray();
        // The record at the start is whole and only blanks follow, so the refusal must come from
        // the size and not from a value.
        QTest::newRow("huge file") << u"file"_s << QByteArray(good + QByteArray(2 * 1024 * 1024, ' '));
        QTest::newRow("10 MB value") << u"file"_s << QByteArray("\"" + QByteArray(10 * 1024 * 1024, 'A') + "\"," + good);
        // Replaces the name together with its quotes, so the lower-case anna in the paths is left
        // alone and the rest of the file stays valid. The copy is needed because replace() changes
        // the bytes in place.
        QTest::newRow("long user name") << u"file"_s
                                        << QByteArray(good).replace("\"Anna\"", QByteArray("\"" + QByteArray(5000, 'A') + "\""));
        QTest::newRow("binary") << u"file"_s << QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR" + good);
    }
    void damagedFilesAreNeitherReadNorReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"vantor.cfg"_s);
        if (kind == u"pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"folder")
            QVERIFY(QDir().mkdir(path));
        else
            QVERIFY(AtomicFile::write(path, bytes));

        VantorCfg cfg = knownVantor();
        // The files of several rows contain the known values, Anna included. Without this
        // different name, a read that took values before it gave up would leave an equal record
        // and go unnoticed.
        cfg.Benutzer1Name = u"Vorher"_s;
        const VantorCfg before = cfg;
        const ConfigReadResult r = cfg.read(path);
        // Damaged is kept apart from NotOpened, which a missing file gives: a missing file can be
        // created by the next write, a damaged one must not be replaced.
        QCOMPARE(r.status, ConfigReadResult::Status::Damaged);
        QVERIFY(!r.error.isEmpty());
        QVERIFY(cfg == before);

        const FileWritten written = cfg.write(path);
        QVERIFY(!written);
        QVERIFY(!fileErrorText(written.error()).isEmpty());
        const QFileInfo info(path);
        QCOMPARE(info.isDir(), kind == u"folder");
        // Only a regular file is read back. The limit is exactly its size, so a file that had
        // grown would be refused, and the comparison would fail.
        if (kind == u"file")
            QCOMPARE(AtomicFile::read(path, bytes.size()), bytes);
    }

    // Whatever the program holds, it writes a file that it reads back whole at the next start.
    void ownFilesAreNeverDamaged()
    {
        UserCfg written;
        written.Benutzer1Name = QString(10000, u'A');
        // The two control characters are expected to disappear on writing, while the tab stays.
        written.Benutzer2Name = u"Anna\x01\x7f Berg\tB"_s;
        // Each quote is doubled in the file, yet MaxConfigValueLength of them come back: the limit
        // counts the characters of the text, not those of its notation.
        written.BenutzerReserve1 = SequentialValue::text(QString(5000, u'"'));
        const QByteArray bytes = written.toBytes();
        UserCfg read;
        QVERIFY(read.fromBytes(bytes).complete());
        QCOMPARE(read.Benutzer1Name, QString(MaxConfigValueLength, u'A'));
        QCOMPARE(read.Benutzer2Name, u"Anna Berg\tB"_s);
        QCOMPARE(read.BenutzerReserve1.toText(), QString(MaxConfigValueLength, u'"'));
        // Characters kept as references count with their references.
        written.Benutzer3Name = QString(5000, u'Ş');
        QVERIFY(read.fromBytes(written.toBytes()).complete());
        // The exact number is left open, but only whole letters may return. A cut in the middle of
        // a reference would leave stray characters behind and make the texts differ.
        QVERIFY(!read.Benutzer3Name.isEmpty() && read.Benutzer3Name == QString(read.Benutzer3Name.size(), u'Ş'));
    }

    void emptyFileReadsNothing()
    {
        // Filled with known values, since with defaults a reset record would look the same as an
        // untouched one. An empty file counts as one that ends early, not as a damaged one.
        BenutzerCfg cfg = knownBenutzer();
        const ConfigReadResult r = cfg.fromBytes(QByteArray());
        QCOMPARE(r.status, ConfigReadResult::Status::EndOfFile);
        QCOMPARE(r.valuesRead, 0);
        QVERIFY(cfg == knownBenutzer());
    }
};

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestConfigFiles)
#include "tst_configfiles.moc"
