/*
 * Tests how a chosen text file is opened: which kind of text it is taken for, what state the
 * opening leaves behind, and when it is refused or passed on. Tests that open a file build a fresh
 * OutputFixture, write the file into its data folder, queue the path in f.dialogs.paths as the
 * answer of the file dialog and call TextOpen::TextOeffnenSub. They then compare the returned
 * outcome with the application state, the questions recorded by the asker and the calls recorded
 * by the desktop. The content itself comes from a later TextOpen::readText, which takes the folder
 * and name the opening returned.
 */
#include "OutputFixture.h"
#include "SchemeColours.h"

#include "output/TextFiles.h"
#include "output/TextOpen.h"
#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/FileErrorText.h"
#include "TestSupport.h"

#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace kd;
using namespace kd::test;

namespace {

// Stands in for the command that opens a data file and only notes the path. The application state
// is therefore not touched from here, and any change a test sees was made by the opening code
// itself.
class RecordingDataFiles : public DataFileCommands
{
public:
    QStringList opened;
    void openDataFile(const QString &path) override { opened << path; }
};

// Unsaved work of the user, which the ledger asks about before another application replaces it.
class AskedWork : public WorkHolder
{
public:
    // The answer settle() gives. With false it refuses, as when the user cancels the question, and
    // the title is noted in both cases.
    bool allow = true;
    QStringList questions;
    QString workName() const override { return u"die Bewerbungsdaten"_qs; }
    bool isModified() const override { return true; }
    bool settle(const QString &title) override
    {
        questions << title;
        return allow;
    }
};

// A CV of the older format: no placeholder colour in its table.
const QByteArray kOldCv = "{\\rtf1\\ansi{\\colortbl ;\\red0\\green0\\blue0 ;\\red255\\green255\\blue255 ;"
                          "\\red210\\green210\\blue210 ;}\\pard L E B E N S L A U F\\par Geburtsort: Kassel\\par}\r\n";

} // namespace

class TestTextOpen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A null path in the queue plays the cancelled file dialog.
    void cancelledDialogChangesNothing()
    {
        OutputFixture f;
        // A remembered text is set first, so the comparison would also notice if cancelling
        // cleared it.
        f.state.app.handOver.TextPfadUndName = u"/x/alt.rtf"_qs;
        const ApplicationState before = f.state.app;
        f.dialogs.paths << QString();
        QCOMPARE(TextOpen::TextOeffnenSub(f.ctx).outcome, TextOpen::Opened::Outcome::Cancelled);
        QVERIFY(f.state.app == before);
        QCOMPARE(f.state.TextGeoeffnetFlag, qint16(0));
    }

    void textWithSideFileLoadsItsApplication()
    {
        OutputFixture f;
        // f.ctx owns the recorder after reset(). The raw pointer is kept only to read the noted
        // paths and must not be deleted here.
        auto *dataFiles = new RecordingDataFiles;
        f.ctx.dataFiles.reset(dataFiles);
        AskedWork work;
        // The membership is held in a named local so that it lasts through the opening. Locals are
        // destroyed in reverse order, so it ends before the work it refers to and before the
        // fixture with the ledger.
        const WorkLedger::Membership asked = f.ctx.ledger.join(work);
        const QString text = f.paths().datenOrdner() + u"Mein Text.rtf";
        QVERIFY(AtomicFile::write(text, "{\\rtf1 Sehr geehrte Damen und Herren}"));
        QDir().mkpath(f.paths().dtOrdner());
        // The text opens like a letter while the side file says "Lebenslauf", so kind 1 can only
        // come from the side file. The 1 after that word is the only 1 in the record and comes
        // back as TrennungsstilGespeichert.
        QVERIFY(AtomicFile::write(f.paths().designDatei(text),
                                  "\"/daten/Bewerbung.kvf\",\"Lebenslauf\",1,2,\"a\",\"b\",0,0,0,0,0\r\n"));
        f.dialogs.paths << text;
        const TextOpen::Opened opened = TextOpen::TextOeffnenSub(f.ctx);
        QCOMPARE(opened.outcome, TextOpen::Opened::Outcome::Opened);
        // The side file's kind word decides over the phrases of the text.
        QCOMPARE(opened.kind, 1);
        QCOMPARE(opened.folder, f.paths().datenOrdner());
        QCOMPARE(opened.name, u"Mein Text"_qs);
        // Comparing the whole list also proves that the question came exactly once.
        QCOMPARE(work.questions, QStringList{u"Früheren Bewerbungstext öffnen"_qs});
        QCOMPARE(dataFiles->opened, QStringList{u"/daten/Bewerbung.kvf"_qs});
        // Only the file name is expected here, without the folder. The recorder sets nothing, so
        // the opening has to fill this field itself.
        QCOMPARE(f.state.app.file.AktuelleDatenDateiName, u"Bewerbung.kvf"_qs);
        QCOMPARE(f.state.app.handOver.TrennungsstilGespeichert, qint16(1));
        // Flags are 16-bit numbers in which -1 means set and 0 means not set.
        QCOMPARE(f.state.TextGeoeffnetFlag, qint16(-1));
        QCOMPARE(f.state.app.handOver.AltesTextformatFlag, qint16(0));
    }

    // The refusal comes after the text was chosen and its side file named a data file. The
    // question must therefore precede every change to the application state, or the comparison
    // with the earlier copy fails.
    void cancelledDataQuestionChangesNothing()
    {
        OutputFixture f;
        auto *dataFiles = new RecordingDataFiles;
        f.ctx.dataFiles.reset(dataFiles);
        AskedWork work;
        work.allow = false;
        const WorkLedger::Membership asked = f.ctx.ledger.join(work);
        const QString text = f.paths().datenOrdner() + u"Brief.rtf";
        QVERIFY(AtomicFile::write(text, "{\\rtf1 x}"));
        QDir().mkpath(f.paths().dtOrdner());
        QVERIFY(AtomicFile::write(f.paths().designDatei(text), "\"/daten/B.kvf\",\"Schreiben\",0,0,\"\",\"\",0,0,0,0,0\r\n"));
        const ApplicationState before = f.state.app;
        f.dialogs.paths << text;
        QCOMPARE(TextOpen::TextOeffnenSub(f.ctx).outcome, TextOpen::Opened::Outcome::Cancelled);
        QVERIFY(f.state.app == before);
        QVERIFY(dataFiles->opened.isEmpty());
    }

    // Neither file has a side file, so the content and the file name have to decide. The outcome
    // travels as int, which spares the enum a metatype declaration.
    void unknownKinds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("outcome");
        QTest::newRow("foreign document") << u"Notiz.rtf"_qs << QByteArray("{\\rtf1 Einkaufsliste}")
                                          << int(TextOpen::Opened::Outcome::HandedToDesktop);
        QTest::newRow("script") << u"start.sh"_qs << QByteArray("#!/bin/sh\necho hallo\n")
                                << int(TextOpen::Opened::Outcome::Refused);
    }
    void unknownKinds()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        OutputFixture f;
        const QString path = f.paths().datenOrdner() + file;
        QVERIFY(AtomicFile::write(path, content));
        f.dialogs.paths << path;
        QFETCH(int, outcome);
        QCOMPARE(int(TextOpen::TextOeffnenSub(f.ctx).outcome), outcome);
    }

    // A text file far larger than any application text is refused with the reason before it
    // is read, and not handed on either.
    void hugeFileIsRefused()
    {
        OutputFixture f;
        const QString path = f.paths().datenOrdner() + u"Bewerbung.doc";
        QFile file(path);
        // resize() sets the length without writing the content. The qint64 factor comes first
        // because 2 * 1024 * 1024 * 1024 is 2147483648, one more than a 32-bit int can hold.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(2) * 1024 * 1024 * 1024));
        file.close();
        f.dialogs.paths << path;
        QCOMPARE(TextOpen::TextOeffnenSub(f.ctx).outcome, TextOpen::Opened::Outcome::Refused);
        // The count is checked first: a failed QCOMPARE leaves the test, so asked[0] is not
        // reached on an empty list.
        QCOMPARE(f.asker.asked.size(), 1);
        QVERIFY2(f.asker.asked[0].text.contains(u"zu groß"_qs), qPrintable(f.asker.asked[0].text));
        QVERIFY(f.desktop().calls.isEmpty());
        QCOMPARE(f.state.TextGeoeffnetFlag, qint16(0));
    }

    // A text that cannot be read is refused with the reason, not taken for an old or foreign
    // text and handed on. (Root reads any file whatever its permissions; the other rows run
    // the same path there.)
    void unreadableTextSaysWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no read permission") << u"locked"_qs << u"Zugriff verweigert"_qs;
        QTest::newRow("a folder") << u"folder"_qs << u"keine gewöhnliche Datei"_qs;
        QTest::newRow("a pipe") << u"pipe"_qs << u"keine gewöhnliche Datei"_qs;
    }
    void unreadableTextSaysWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        OutputFixture f;
        const QString path = f.paths().datenOrdner() + u"Lebenslauf.rtf";
        if (kind == u"locked") {
            if (::geteuid() == 0)
                QSKIP("root reads a file without read permission");
            QVERIFY(AtomicFile::write(path, kOldCv));
            // Write permission alone remains, so the file exists and is a regular file but cannot
            // be opened for reading.
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        } else if (kind == u"folder") {
            QVERIFY(QDir().mkpath(path));
        } else {
            // Mode 0600 lets the owner read, so permissions are not the reason for this refusal.
            // Nothing writes to the pipe, and a plain blocking open for reading would wait for
            // ever: the file type has to be checked before that.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        f.dialogs.paths << path;
        QCOMPARE(TextOpen::TextOeffnenSub(f.ctx).outcome, TextOpen::Opened::Outcome::Refused);
        QCOMPARE(f.asker.asked.size(), 1);
        QVERIFY2(f.asker.asked[0].text.contains(reason), qPrintable(f.asker.asked[0].text));
        QVERIFY(f.desktop().calls.isEmpty());
        QCOMPARE(f.state.TextGeoeffnetFlag, qint16(0));
    }

    // An old text is shown grey with shading; its file stays as it was.
    void oldFormatIsConvertedInMemory()
    {
        // Opening only recognises the old format and sets AltesTextformatFlag; the converted bytes
        // are what readText returns. The side file is absent, so kind 1 comes from the text.
        OutputFixture f;
        const QString folder = f.paths().datenOrdner();
        QVERIFY(AtomicFile::write(folder + u"Alt.rtf", kOldCv));
        f.dialogs.paths << folder + u"Alt.rtf";
        const TextOpen::Opened opened = TextOpen::TextOeffnenSub(f.ctx);
        QCOMPARE(opened.kind, 1);
        QCOMPARE(f.state.app.handOver.AltesTextformatFlag, qint16(-1));
        const FileBytes text = TextOpen::readText(f.ctx, opened.folder, opened.name);
        // The message can be built even when the check passes, so error() is asked for only if
        // there is no value.
        QVERIFY2(text.has_value(), qPrintable(text ? QString() : fileErrorText(text.error())));
        QVERIFY(text->contains(TextFiles::farbtabelleGrauSchattierung()));
        QCOMPARE(AtomicFile::read(folder + u"Alt.rtf", test::AnyFileBytes).value(), kOldCv);
        QCOMPARE(f.asker.asked.size(), 1);
        QCOMPARE(f.asker.asked.first().text,
                 u"Die von Ihnen geladene Datei hat noch eine alte Formatierung. Dies hat folgende Auswirkungen: \r\n\r\n"
                 u"- Die Farbe wurden auf 'grau mit Schattierung' zurückgesetzt. Sie können nun das gewünschte Design "
                 u"wieder einstellen.\r\n- Falls beim Einfügen von Bildern die Platzierung nicht stimmt, bitte das Bild "
                 u"markieren und mit der Maus verschieben."_qs);
        // The converted design exists only in memory, so it counts as not saved.
        QCOMPARE(f.state.app.output.DesignNichtGespeichertFlag, qint16(-1));
        QCOMPARE(f.state.app.handOver.FarbeintragSchattierungAktuell, f.state.FarbeintragGrau);
        // The conversion happens once.
        QVERIFY(TextOpen::readText(f.ctx, opened.folder, opened.name).has_value());
        QCOMPARE(f.asker.asked.size(), 1);
    }

    // A text of this program without its side file (a copy under another name, a text a word
    // processor saved) is no old text: it keeps its colours, and the window's design follows
    // them, without a notice.
    void ownTextKeepsItsDesign_data()
    {
        // The expected style is 0 for shading, 1 for separating lines and 2 for neither. In the
        // first three tables the first colour belongs to the lines and the third to the shading;
        // 253,255,255 and 254,255,255 fill the place of whichever is not used.
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("style");
        QTest::newRow("blue with shading")
            << QByteArray("{\\colortbl ;\\red253\\green255\\blue255 ;\\red0\\green0\\blue0 ;\\red149\\green195\\blue223 ;}") << 1 << 0;
        QTest::newRow("green with lines")
            << QByteArray("{\\colortbl ;\\red167\\green210\\blue116 ;\\red0\\green0\\blue0 ;\\red254\\green255\\blue255 ;}") << 2 << 1;
        QTest::newRow("without separation")
            << QByteArray("{\\colortbl ;\\red253\\green255\\blue255 ;\\red0\\green0\\blue0 ;\\red254\\green255\\blue255 ;}") << 0 << 2;
        // The same colours in another order: black is now first, the blue second and the line
        // placeholder third. The design must be recognised by the colour values, since their
        // positions no longer tell anything.
        QTest::newRow("saved by a word processor")
            << QByteArray("{\\colortbl;\\red0\\green0\\blue0;\\red149\\green195\\blue223;\\red253\\green255\\blue255;}") << 1 << 0;
    }
    void ownTextKeepsItsDesign()
    {
        QFETCH(QByteArray, table);
        QFETCH(int, scheme);
        QFETCH(int, style);
        OutputFixture f;
        // The scheme colours must be in the state before the opening, which has to match the
        // colours of the text against them.
        setSchemeColours(f.state);
        const QString folder = f.paths().datenOrdner();
        const QByteArray cv = "{\\rtf1\\ansi" + table + "\\pard\\cbpat3 Geburtsort: Kassel\\par}\r\n";
        QVERIFY(AtomicFile::write(folder + u"Kopie.rtf", cv));
        f.dialogs.paths << folder + u"Kopie.rtf";
        const TextOpen::Opened opened = TextOpen::TextOeffnenSub(f.ctx);
        QCOMPARE(opened.kind, 1);
        QCOMPARE(TextOpen::readText(f.ctx, opened.folder, opened.name).value_or(QByteArray()), cv);
        QCOMPARE(f.asker.asked.size(), 0);
        QCOMPARE(f.state.benutzerCfg.FarbSchema, qint16(scheme));
        QCOMPARE(f.state.app.output.FarbSchemaAusgabe, qint16(scheme));
        QCOMPARE(f.state.app.handOver.TrennungsstilGespeichert, qint16(style));
        const QStringList entries = f.state.schemeEntries();
        // The expected entry is read from the state by scheme number. For style 2 neither
        // comparison below uses it, and both expect the placeholders.
        const QString colour = entries.at(scheme);
        QCOMPARE(f.state.app.handOver.FarbeintragTrennlinienAktuell,
                 style == 1 ? colour : u"\\red253\\green255\\blue255 ;"_qs);
        QCOMPARE(f.state.app.handOver.FarbeintragSchattierungAktuell,
                 style == 0 ? colour : u"\\red254\\green255\\blue255 ;"_qs);
    }

    // The old colour table gives way to the grey one as a whole, and the shading reference moves
    // from \cbpat3 to \cbpat4. An empty expected value means that no conversion takes place, as
    // for {\colortbl; without the blank that the converted tables have after the word.
    void oldFormatConversion_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QByteArray>("converted");
        const QByteArray grey = TextFiles::farbtabelleGrauSchattierung();
        QTest::newRow("line break dropped")
            << QByteArray("{\\rtf1{\\colortbl ;\\red1\\green2\\blue3 ;}\\cbpat3 A}\r\n")
            << "{\\rtf1" + grey + "\\cbpat4 A}";
        QTest::newRow("closing brace kept")
            << QByteArray("{\\rtf1{\\colortbl ;\\red1\\green2\\blue3 ;}\\cbpat3 A}")
            << "{\\rtf1" + grey + "\\cbpat4 A}";
        QTest::newRow("no colour table") << QByteArray("{\\rtf1 A}") << QByteArray();
        QTest::newRow("table of another writer") << QByteArray("{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}A}")
                                                 << QByteArray();
    }
    void oldFormatConversion()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QByteArray, converted);
        // A missing result becomes an empty array, so "not converted" can be compared in the same
        // way as a converted text.
        QCOMPARE(TextFiles::oldFormatConverted(rtf).value_or(QByteArray()), converted);
    }
};

// This main creates only a core application, so code reached from these tests has to work without
// windows and fonts.
QTEST_GUILESS_MAIN(TestTextOpen)
#include "tst_textopen.moc"
