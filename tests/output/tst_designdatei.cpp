/*
 * The tests cover the small side file that keeps a text's data path, kind and design values as one
 * line of eleven comma-separated values. fromState collects the values from the program state and
 * toBytes or write puts them out. read takes them back and fills what the file does not give from
 * the state it is handed. For that reason the tests first put known values into the state with
 * setState and then check which ones came from the file.
 */
#include "OutputFixture.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "session/DesignValues.h"

#include <QTest>

using namespace kd;
using namespace kd::test;

// QTest keeps the columns of a data table in QVariants, which need the type registered. The macro
// has to stand outside a namespace, hence the full name.
Q_DECLARE_METATYPE(kd::DesignDatei)

namespace {

// What the program holds before a side file is read.
DesignDatei before()
{
    // The numbers all differ and none is 0, so a value that is skipped or lands in the wrong field
    // shows up in the comparison. kindWord stays empty because the state does not supply it:
    // fromState gets it as an argument.
    DesignDatei d;
    d.AktuelleDatenDatei = u"/alt/alt.kvf"_qs;
    d.kindWord = QString();
    d.TrennungsstilGespeichert = 2;
    d.FarbSchema = 4;
    d.FarbeintragTrennlinienAktuell = u"\\red1\\green1\\blue1 ;"_qs;
    d.FarbeintragSchattierungAktuell = u"\\red2\\green2\\blue2 ;"_qs;
    d.HintergrundBildID = 9;
    d.DesignNummerLebenslauf = 11;
    d.DesignNummerAnschreiben = 12;
    d.DesignNummerDritteSeite = 13;
    d.DesignNummerDeckblatt = 14;
    return d;
}

void setState(ProgramState &s, const DesignDatei &d)
{
    // The path is set directly and the design values through applyDesign. Together they form the
    // background that read falls back on.
    s.app.file.AktuelleDatenDatei = d.AktuelleDatenDatei;
    DesignValues::applyDesign(d, s);
}

} // namespace

class TestDesignDatei : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The eleven values as the save writes them, byte for byte.
    void writesElevenValues()
    {
        OutputFixture f;
        // The written path comes from this field and not from AktuelleDatenDatei, which holds
        // /alt/alt.kvf here. The doubled slash must come out as a single one.
        f.state.saveLoad.GewaehlteDateiPfad = u"/home/anna/Karvolindexamora//Bewerbung Müller.kvf"_qs;
        setState(f.state, before());
        const QByteArray bytes = DesignValues::fromState(f.state, u"Lebenslauf"_qs).toBytes();
        // Texts stand in quotes, numbers stand bare, and the line ends with CR LF. The expected
        // bytes are encoded too, since the ü is one byte in code page 1252 and two in UTF-8.
        QCOMPARE(bytes, Cp1252Codec::encode(
                            u"\"/home/anna/Karvolindexamora/Bewerbung Müller.kvf\",\"Lebenslauf\",2,4,"
                            u"\"\\red1\\green1\\blue1 ;\",\"\\red2\\green2\\blue2 ;\",9,11,12,13,14\r\n"_qs));
    }

    void reads_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<DesignDatei>("expected");

        DesignDatei full;
        full.AktuelleDatenDatei = u"/daten/Bewerbung.kvf"_qs;
        full.kindWord = u"Schreiben"_qs;
        full.TrennungsstilGespeichert = 1;
        full.FarbSchema = 3;
        full.FarbeintragTrennlinienAktuell = u"\\red242\\green203\\blue152 ;"_qs;
        full.FarbeintragSchattierungAktuell = u"\\red254\\green255\\blue255 ;"_qs;
        full.HintergrundBildID = 5;
        full.DesignNummerLebenslauf = 101;
        full.DesignNummerAnschreiben = 202;
        full.DesignNummerDritteSeite = 303;
        full.DesignNummerDeckblatt = 618;
        QTest::newRow("all eleven values")
            << u"\"/daten/Bewerbung.kvf\",\"Schreiben\",1,3,\"\\red242\\green203\\blue152 ;\","
               u"\"\\red254\\green255\\blue255 ;\",5,101,202,303,618\r\n"_qs
            << full;

        // Starting from before() states the rule for a short file: values behind its end keep what
        // the program held, so FarbSchema remains 4.
        DesignDatei shortFile = before();
        shortFile.AktuelleDatenDatei = u"/daten/kurz.kvf"_qs;
        shortFile.kindWord = u"Lebenslauf"_qs;
        shortFile.TrennungsstilGespeichert = 0;
        QTest::newRow("three values: the rest stays") << u"\"/daten/kurz.kvf\",\"Lebenslauf\",0\r\n"_qs << shortFile;

        // Reading stops at the first value of the wrong type. The two texts before "grau" are
        // taken, but the 3 behind it is not, although it would fit, so FarbSchema remains 4 here
        // as well.
        DesignDatei damaged = before();
        damaged.AktuelleDatenDatei = u"/daten/d.kvf"_qs;
        damaged.kindWord = u"Deckblatt"_qs;
        QTest::newRow("text where a number belongs")
            << u"\"/daten/d.kvf\",\"Deckblatt\",\"grau\",3,\"x\",\"y\",1,2,3,4,5\r\n"_qs << damaged;

        // An empty path in the file counts as a value and replaces the path held before, unlike a
        // value that is absent.
        DesignDatei noData = full;
        noData.AktuelleDatenDatei.clear();
        QTest::newRow("no data file")
            << u"\"\",\"Schreiben\",1,3,\"\\red242\\green203\\blue152 ;\","
               u"\"\\red254\\green255\\blue255 ;\",5,101,202,303,618\r\n"_qs
            << noData;

        // Inside a quoted text a quote is written twice, so ""Nord"" reads as "Nord" and does not
        // end the value.
        DesignDatei quoted = full;
        quoted.AktuelleDatenDatei = u"/daten/Firma \"Nord\".kvf"_qs;
        QTest::newRow("quote in the path")
            << u"\"/daten/Firma \"\"Nord\"\".kvf\",\"Schreiben\",1,3,\"\\red242\\green203\\blue152 ;\","
               u"\"\\red254\\green255\\blue255 ;\",5,101,202,303,618\r\n"_qs
            << quoted;

        // An empty file still gives a result, made up entirely of the held values. That sets it
        // apart from a file that does not exist, for which read returns nothing.
        QTest::newRow("empty file") << QString() << before();
    }
    void reads()
    {
        QFETCH(QString, content);
        QFETCH(DesignDatei, expected);
        OutputFixture f;
        setState(f.state, before());
        const QString text = f.paths().datenOrdner() + u"Text.rtf";
        // The fixture's folder is created before the side file is written. designDatei derives the
        // side file's path from the path of the text, and read does the same on its own.
        QDir().mkpath(f.paths().dtOrdner());
        QVERIFY(AtomicFile::write(f.paths().designDatei(text), Cp1252Codec::encode(content)));
        const std::optional<DesignDatei> read = DesignValues::read(f.paths(), text, f.state);
        // QVERIFY leaves the test function when it fails, so the dereference in the next line is
        // not reached without a value.
        QVERIFY(read.has_value());
        QCOMPARE(*read, expected);
    }

    void missingFileReadsNothing()
    {
        OutputFixture f;
        QVERIFY(!DesignValues::read(f.paths(), f.paths().datenOrdner() + u"Ohne.rtf", f.state).has_value());
    }

    // A written file reads back as the same eleven values, whatever the texts hold.
    void roundTrip()
    {
        OutputFixture f;
        DesignDatei d = before();
        // The comma, the quotes and the umlaut are the characters that could break the separation,
        // the quoting or the encoding.
        d.AktuelleDatenDatei = u"/daten/Ä, \"b\", c.kvf"_qs;
        f.state.saveLoad.GewaehlteDateiPfad = d.AktuelleDatenDatei;
        setState(f.state, d);
        const QString text = f.paths().datenOrdner() + u"Rund.rtf";
        QDir().mkpath(f.paths().dtOrdner());
        QVERIFY(DesignValues::fromState(f.state, u"DritteSeite"_qs).write(f.paths().designDatei(text)));
        // The state is emptied between writing and reading. Otherwise a value missing from the
        // file would be filled from the state and the comparison would still hold.
        setState(f.state, DesignDatei());
        const std::optional<DesignDatei> read = DesignValues::read(f.paths(), text, f.state);
        QVERIFY(read.has_value());
        // The kind word went into the file as an argument of fromState, so the expected record
        // gets it only now.
        d.kindWord = u"DritteSeite"_qs;
        QCOMPARE(*read, d);
    }
};

QTEST_GUILESS_MAIN(TestDesignDatei)
#include "tst_designdatei.moc"
