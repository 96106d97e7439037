/*
 * Runs the program's load of an application file end to end against a FlowFixture and checks what
 * is left behind: the record, the current file, the window state, the recent list and the prompts
 * shown. A test first prepares the disk, the state and the queued dialog answers, because the load
 * consumes them while it runs, and only then calls DateiOeffnen::Oeffnen or the menu command.
 * Covered are tagged and old-format files, refused, unreadable and cut-off ones, recovery of the
 * autosave file and the other load sources. Several tests go on to a direct save, since the way a
 * file was loaded decides whether it may be written over.
 */
#include "FlowFixture.h"
#include "TestSupport.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"
#include "frame/files/DateiOeffnen.h"
#include "frame/files/DateiSpeichernUnter.h"
#include "frame/files/FileCommands.h"
#include "session/WindowNames.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// Kinds 5 and 6 are pupils' applications in this flow, so the default of 2 keeps a sample out of
// the pupil check. Fields not set here keep their defaults, which lets tests compare whole
// records.
Bewerbungsdaten sample(const QString &name, qint16 berufsArt = 2)
{
    Bewerbungsdaten r;
    r.NName = name;
    r.Vorname = u"Eva"_s;
    r.BerufsArt = berufsArt;
    return r;
}

// An empty path stands for a failed write. Callers pass it on unchecked, so a broken setup shows
// up in the checks after the load and not here.
QString write(const FlowFixture &f, const QString &name, const Bewerbungsdaten &record)
{
    const QString path = f.dataFile(name);
    if (!DataFileWriter::write(path, record, DataFileLayout::Data))
        return {};
    return path;
}

// The reader's verdict is dropped on purpose of brevity: after a failed read the field checks of
// the caller are what fails.
Bewerbungsdaten readBack(const QString &path)
{
    Bewerbungsdaten r;
    DataFileReader::readFile(path, r);
    return r;
}

} // namespace

// Qt Test runs the private slots one by one and feeds a test from the slot of the same name ending
// in _data, once per row. Each test builds its own fixture, so rows and tests share no state and
// can be run alone.
class TestDateiOeffnen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void taggedLoad()
    {
        FlowFixture f;
        const QString path = f.dataFile(u"voll.kvf"_s);
        QVERIFY(QFile::copy(dataPath(u"datafiles/voll.kvf"_s), path));
        // The wizard has to be loaded before the call; without it there would be nothing to unload
        // and the check of the unload log below would fail.
        f.windows.load(u"Leben_Assi"_s);
        f.setCurrentFile(path);

        const auto result = DateiOeffnen::Oeffnen(f.ctx);
        QVERIFY(result.loaded);
        QCOMPARE(result.kind, DataFileKind::Tagged);
        // The same file read directly by DataFileReader is the reference, so this compares the
        // load flow with the plain reader: the flow may neither lose a field nor add one.
        Bewerbungsdaten expected = readBack(path);
        QCOMPARE(f.state.record, expected);
        // The CV wizard closes when the open window is created.
        QVERIFY(f.log.unloads.contains(u"Leben_Assi"_s));
        QVERIFY(!f.windows.isLoaded(DateiOeffnen::name()));
        QCOMPARE(f.state.DateiOeffnenFlag, qint16(1));
        QCOMPARE(f.state.DatensatzBereitFlag, qint16(1));
        QCOMPARE(f.state.app.file.DateinameEingabe, u"*.kvf"_s);
        QCOMPARE(f.main().caption(), u"KARVOLINDEXAMORA Meridal - voll.kvf"_s);
        QCOMPARE(f.state.vantorCfg.LetzteDatei1, path);
        QCOMPARE(f.window(u"DateiGeladenInfo"_s)->caption(), u"Die Datei 'voll.kvf' wurde geladen"_s);
        QVERIFY(f.shown(u"DateiGeladenInfo"_s));
        QVERIFY(!f.windows.isLoaded(u"NeuAlt"_s));
        QVERIFY(f.visible(u"Vantor"_s, u"Textausgabe"_s));
        QVERIFY(f.control(u"Vantor"_s, u"btnOutput"_s, ControlProperty::Enabled).toBool());
        QVERIFY(f.visible(u"Vantor"_s, u"AssistentPicture_0"_s));
        QVERIFY(!f.visible(u"Vantor"_s, u"InfoZeileStatusBar"_s));
        // In the wingdings font the letter n is drawn as a filled square, so this text is a row of
        // 84 squares. It stays in the control although the bar is hidden by then.
        QCOMPARE(f.control(u"Vantor"_s, u"InfoZeileStatusBar"_s, ControlProperty::Text).toString(), QString(84, u'n'));
        QCOMPARE(f.control(u"Vantor"_s, u"InfoZeileStatusBar"_s, ControlProperty::FontName).toString(), u"wingdings"_s);
        // The list index is the stored kind itself, with no offset. The box for pupils' kinds
        // counts differently, see pupilDataCheck.
        QCOMPARE(f.control(u"Vantor"_s, u"BerufsartBox"_s, ControlProperty::ListIndex).toInt(), int(expected.BerufsArt));
        QVERIFY(f.log.calls.contains(u"BerufsartBoxSub"_s));
        // The refresh has to be the last call logged. quietEndForAnEarlierText expects the same
        // after a load that fails.
        QCOMPARE(f.log.calls.last(), u"JobboerseAktualisierungSub"_s);
        // The whole list is compared, so a second press, or a press of another button, fails as
        // well.
        QCOMPARE(f.log.presses, QStringList{u"Vantor.WeitereVorherigeStellenButton_0"_s});
        QVERIFY(f.asker.asked.isEmpty());
    }

    // Fields the file does not set used to keep the previous application's values.
    void loadStartsFromAnEmptyRecord()
    {
        FlowFixture f;
        const QString path = f.dataFile(u"kurz.kvf"_s);
        // The smallest complete data file: the header on the first line, one field and the end
        // tag. Without the end tag it would count as cut off.
        QVERIFY(AtomicFile::write(path, "KARVOLINDEXAMORA\r\n<*NName*>Kurz\r\n<*EndePlatzhalterMussSein*>\r\n"));
        // The old record differs from the defaults both in a field the file sets (NName) and in
        // fields it leaves out, so a load that merely overlays the file on the old record is
        // caught.
        f.state.record = sample(u"Alt"_s);
        f.state.record.Firmenname = u"Alte Firma"_s;
        f.state.record.FlagStelle3 = 1;
        f.state.record.VarianteStellenbeschreibung = 2; // a per-user setting, not in the file
        f.setCurrentFile(path);
        QVERIFY(DateiOeffnen::Oeffnen(f.ctx).loaded);
        QCOMPARE(f.state.record.NName, u"Kurz"_s);
        QCOMPARE(f.state.record.Vorname, QString());
        QCOMPARE(f.state.record.Firmenname, QString());
        QCOMPARE(f.state.record.FlagStelle3, qint16(0));
        QCOMPARE(f.state.record.BerufsArt, qint16(0));
        // The reset before the load has to spare this one field: it stays 2, while BerufsArt,
        // which was 2 before the load as well, falls back to 0.
        QCOMPARE(f.state.record.VarianteStellenbeschreibung, qint16(2));
    }

    void oldFormatLoad()
    {
        // Both formats use the extension kvf, so the kind has to come from the content. Comparing
        // with readBack alone would also pass if both records were empty; the fixed Dateikennung
        // below rules that out.
        FlowFixture f;
        const QString path = f.dataFile(u"alt.kvf"_s);
        QVERIFY(QFile::copy(dataPath(u"oldformat/alt.kvf"_s), path));
        f.setCurrentFile(path);
        const auto result = DateiOeffnen::Oeffnen(f.ctx);
        QVERIFY(result.loaded);
        QCOMPARE(result.kind, DataFileKind::OldCommaFormat);
        QCOMPARE(f.state.record, readBack(path));
        QCOMPARE(f.state.record.Dateikennung, u"VANTOR"_s);
        QCOMPARE(f.main().caption(), u"KARVOLINDEXAMORA Meridal - alt.kvf"_s);
        QVERIFY(!f.visible(u"Vantor"_s, u"PictureWarten"_s));
    }

    // The first three rows carry the extension kvf and fail on their content or absence, which
    // gives the short message. The last two get the long one that points to the text-file
    // function. "Brief.DOC" holds just "x", so it is the extension, in capitals too, that selects
    // that message.
    void notADataFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // empty with "missing": no file at all
        QTest::addColumn<QString>("message");
        const QString plain = u"Keine KARVOLINDEXAMORA-Datei!"_s;
        const QString text = u"Dies ist keine KARVOLINDEXAMORA-Datei, sondern eine Textdatei!\r\n"
                             u"Bitte verwenden Sie hierfür die Funktion ''Bewerbung mit Textdatei öffnen''\r\n"
                             u"im Menüpunkt ''Datei''"_s;
        QTest::newRow("empty file") << u"leer.kvf"_s << QByteArray() << plain;
        QTest::newRow("missing file") << u"fehlt.kvf"_s << QByteArrayLiteral("missing") << plain;
        // The header and a valid tag are present, but one line too late: the header counts only at
        // the start of the file.
        QTest::newRow("header not on the first line")
            << u"versteckt.kvf"_s << QByteArrayLiteral("Brief\r\nKARVOLINDEXAMORA\r\n<*NName*>X\r\n") << plain;
        QTest::newRow("rtf") << u"Brief.rtf"_s << QByteArrayLiteral("{\\rtf1}") << text;
        QTest::newRow("DOC in capitals") << u"Brief.DOC"_s << QByteArrayLiteral("x") << text;
    }
    void notADataFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        FlowFixture f;
        const QString path = f.dataFile(name);
        // The word is a marker, not content. The "empty file" row does create a file, of zero
        // bytes, so the two cases stay apart.
        if (content != "missing")
            QVERIFY(AtomicFile::write(path, content));
        // The application the user works on, opened through the menu.
        const QString current = write(f, u"Bleibt.kvf"_s, sample(u"Bleibt"_s));
        // Queued paths are handed out in order, one per dialog, and an empty string stands for a
        // cancelled dialog. An answer therefore has to be queued before the command that opens the
        // dialog.
        f.dialogs.paths.enqueue(current);
        FileCommands::DatenOeffnenSub(f.ctx);
        // The first load has shown this window. It is closed here so that finding it loaded at the
        // end can only mean that the failed load announced a success.
        f.windows.unload(WindowNames::DateiGeladenInfo);
        // Taken after the load rather than from the sample, so that whatever the load itself sets
        // in the record is part of the comparison.
        const Bewerbungsdaten before = f.state.record;
        QCOMPARE(before.NName, u"Bleibt"_s);
        const QString caption = f.main().caption();
        QVERIFY(caption.endsWith(u"Bleibt.kvf"));
        // Drops the traces of the setup load, so that the sizes and the indexes 0 and 1 below
        // refer to the failing attempt alone.
        f.asker.asked.clear();
        f.dialogs.requests.clear();

        f.dialogs.paths.enqueue(path);
        f.dialogs.paths.enqueue(QString()); // the second chance is cancelled
        FileCommands::DatenOeffnenSub(f.ctx);
        QCOMPARE(f.asker.asked.size(), 1);
        QCOMPARE(f.asker.asked[0].title, u"Datei-Fehler!"_s);
        QCOMPARE(f.asker.asked[0].text, message);
        QCOMPARE(f.asker.asked[0].icon, Prompt::Icon::Exclamation);
        // The first request is the menu command's own dialog, the second is the one offered after
        // the message. It has to start in the data folder with the data-file filter.
        QCOMPARE(f.dialogs.requests.size(), 2);
        QCOMPARE(f.dialogs.requests[1].folder, f.paths().datenOrdner());
        QCOMPARE(f.dialogs.requests[1].filter, u"Karvolindexamora (*.kvf)|*.kvf|alle (*.*)|*.*"_s);
        // Nothing was loaded, and nothing says otherwise: the application stays with its file.
        QCOMPARE(f.state.record, before);
        QCOMPARE(f.state.app.file.AktuelleDatenDatei, current);
        QCOMPARE(f.state.app.file.AktuelleDatenDateiName, u"Bleibt.kvf"_s);
        QCOMPARE(f.main().caption(), caption);
        QVERIFY(!f.windows.isLoaded(WindowNames::DateiGeladenInfo));
        QCOMPARE(f.state.vantorCfg.LetzteDatei1, current);
    }

    // A file that cannot be read is no verdict on its content: the message gives the reason
    // the reader found instead of calling it no data file. (Root reads any file whatever its
    // permissions; the folder row runs the same path there.)
    void unreadableFileSaysWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no read permission") << u"locked"_s << u"Zugriff verweigert"_s;
        QTest::newRow("a folder") << u"folder"_s << u"keine gewöhnliche Datei"_s;
    }
    void unreadableFileSaysWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        FlowFixture f;
        const QString path = f.dataFile(u"Bewerbung.kvf"_s);
        if (kind == u"locked") {
            if (::geteuid() == 0)
                QSKIP("root reads a file without read permission");
            write(f, u"Bewerbung.kvf"_s, sample(u"Gesperrt"_s));
            // With only the owner's write bit set the file exists but cannot be opened for
            // reading, which separates "no permission" from "missing".
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        // Put in memory without a load, so that the comparison at the end shows whether the record
        // was cleared before the read had succeeded.
        f.state.record = sample(u"Bleibt"_s);
        const Bewerbungsdaten before = f.state.record;
        f.setCurrentFile(path);
        f.dialogs.paths.enqueue(QString());

        QVERIFY(!DateiOeffnen::Oeffnen(f.ctx).loaded);
        QCOMPARE(f.asker.asked.size(), 1);
        const QString text = f.asker.asked[0].text;
        // Only the beginning and the reason are fixed; what stands between them is left open.
        QVERIFY2(text.startsWith(u"Die Datei konnte nicht gelesen werden"_s) && text.contains(reason), qPrintable(text));
        QCOMPARE(f.state.record, before);
    }

    // A data file another program saved in UTF-8 is read as the program's own files are, and
    // the user is told why its umlauts look wrong; one of the program's own is read silently.
    void utf8FileIsPointedOut_data()
    {
        QTest::addColumn<bool>("utf8");
        QTest::newRow("saved again in UTF-8") << true;
        QTest::newRow("the program's own") << false;
    }
    void utf8FileIsPointedOut()
    {
        QFETCH(bool, utf8);
        FlowFixture f;
        const QString path = write(f, u"Bewerbung.kvf"_s, sample(u"Müller"_s));
        if (utf8) {
            // The program's files are in code page 1252. Decoding and writing them as UTF-8
            // changes only characters outside ASCII: the ü in Müller grows from the one byte FC to
            // the two bytes C3 BC, while the tags keep their bytes and the file is still
            // recognised.
            const QByteArray own = AtomicFile::read(path, AnyFileBytes).value_or(QByteArray());
            QVERIFY(AtomicFile::write(path, Cp1252Codec::decode(own).toUtf8()));
        }
        f.setCurrentFile(path);
        QVERIFY(DateiOeffnen::Oeffnen(f.ctx).loaded);
        // Vorname is checked and not NName, because Eva is plain ASCII and reads the same in both
        // encodings. Müller in UTF-8 bytes comes in with two wrong characters in place of the ü.
        QCOMPARE(f.state.record.Vorname, u"Eva"_s);
        QCOMPARE(f.asker.asked.size(), utf8 ? 1 : 0);
        if (utf8)
            QVERIFY2(f.asker.asked[0].text.contains(u"UTF-8"_s), qPrintable(f.asker.asked[0].text));
    }

    // A data file cut off before its end tag (a save or a copy cut short) loads what it holds and
    // is told as incomplete; it is kept as it is: a save asks for a name, and the file saved
    // under another name is saved again as usual. A complete file loads silently.
    void truncatedFileIsToldAndKept_data()
    {
        // A negative value is no fraction but asks for the cut just before the end tag, whose
        // position is known only once the file is written.
        QTest::addColumn<double>("kept"); // the part of the file left, 1: whole
        QTest::newRow("half of it") << 0.5;
        QTest::newRow("all but its last line") << -1.0;
        QTest::newRow("whole") << 1.0;
    }
    void truncatedFileIsToldAndKept()
    {
        QFETCH(double, kept);
        FlowFixture f;
        const QString path = write(f, u"Bewerbung.kvf"_s, sample(u"Müller"_s));
        QByteArray bytes = AtomicFile::read(path, AnyFileBytes).value_or(QByteArray());
        // The length from the end tag to the end of the file, a closing line break included. In a
        // file of 1000 bytes with the tag at 971 it is 29: the row -1.0 keeps 971 bytes, 0.5 keeps
        // 500 and 1.0 keeps the full 1000.
        const qsizetype endLine = bytes.size() - bytes.lastIndexOf("<*EndePlatzhalterMussSein*>");
        bytes.truncate(kept < 0 ? bytes.size() - endLine : qsizetype(double(bytes.size()) * kept));
        QVERIFY(AtomicFile::write(path, bytes));
        f.setCurrentFile(path);
        QVERIFY(DateiOeffnen::Oeffnen(f.ctx).loaded);
        QCOMPARE(f.state.record.NName, u"Müller"_s); // written first
        const bool whole = kept == 1.0;
        QCOMPARE(f.asker.asked.size(), whole ? 0 : 1);
        if (!whole) {
            const QString text = f.asker.asked[0].text;
            QVERIFY2(text.contains(u"\"Bewerbung.kvf\" ist unvollständig"_s) && text.contains(u"neuen Namen"_s),
                     qPrintable(text));
        }

        // The record now differs from the file, so a save that went through would show in the
        // bytes on disk, and one that was refused leaves them equal to the shortened content.
        f.state.record.Vorname = u"Eva Maria"_s;
        const DateiSpeichernUnter::Outcome outcome = DateiSpeichernUnter::speichern(f.ctx, {DateiSpeichernUnter::Kind::Direct}).outcome;
        QCOMPARE(outcome, whole ? DateiSpeichernUnter::Outcome::Saved : DateiSpeichernUnter::Outcome::NeedsFileName);
        if (!whole) {
            QCOMPARE(AtomicFile::read(path, AnyFileBytes).value_or(QByteArray()), bytes);
            const QString other = f.dataFile(u"Bewerbung neu.kvf"_s);
            // Naming another current file lifts the refusal: the same direct save now goes
            // through. The shortened file has to stay as it was even after that, since it is
            // compared once more below.
            f.setCurrentFile(other);
            QCOMPARE(DateiSpeichernUnter::speichern(f.ctx, {DateiSpeichernUnter::Kind::Direct}).outcome,
                     DateiSpeichernUnter::Outcome::Saved);
            QCOMPARE(readBack(other).Vorname, u"Eva Maria"_s);
            QCOMPARE(AtomicFile::read(path, AnyFileBytes).value_or(QByteArray()), bytes);
        } else {
            QCOMPARE(readBack(path).Vorname, u"Eva Maria"_s);
        }
    }

    void secondChanceLoadsTheChosenFile()
    {
        FlowFixture f;
        const QString good = write(f, u"Gut.kvf"_s, sample(u"Gut"_s));
        // This flag asks for the autosave file, as in crashRecovery. With no such file and no
        // current file the first attempt has nothing to load, and the queued path answers the
        // dialog that follows.
        f.state.vantorCfg.SitzungLaeuftFlag = 1; // a request of the first call is dropped
        // QFile::remove also returns false when there was nothing to remove, so the second half
        // decides that case. Either way no autosave file is left.
        QVERIFY(QFile::remove(f.paths().sicherungKvs()) || !QFile::exists(f.paths().sicherungKvs()));
        f.dialogs.paths.enqueue(good);
        const auto result = DateiOeffnen::Oeffnen(f.ctx);
        QVERIFY(result.loaded);
        QCOMPARE(result.path, good);
        QCOMPARE(f.state.record.NName, u"Gut"_s);
        QCOMPARE(f.state.app.file.AktuelleDatenDateiName, u"Gut.kvf"_s);
        QCOMPARE(f.state.vantorCfg.LetzteDatei1, good);
        QCOMPARE(f.main().caption(), u"KARVOLINDEXAMORA Meridal - Gut.kvf"_s);
    }

    void quietEndForAnEarlierText()
    {
        FlowFixture f;
        // With this flag set a missing file ends the load without a message or a dialog. The
        // "missing file" row of notADataFile shows the same failure without the flag, with both.
        f.state.TextGeoeffnetFlag = -1;
        f.setCurrentFile(f.dataFile(u"weg.kvf"_s));
        QVERIFY(!DateiOeffnen::Oeffnen(f.ctx).loaded);
        QVERIFY(f.asker.asked.isEmpty());
        QVERIFY(f.dialogs.requests.isEmpty());
        QVERIFY(!f.windows.isLoaded(DateiOeffnen::name()));
        QCOMPARE(f.log.calls.last(), u"JobboerseAktualisierungSub"_s);
    }

    void crashRecovery()
    {
        FlowFixture f;
        // The autosave file has to exist before the call. With SitzungLaeuftFlag set it is loaded
        // although no current file is named and no dialog answer is queued.
        QVERIFY(DataFileWriter::write(f.paths().sicherungKvs(), sample(u"Gerettet"_s), DataFileLayout::Data));
        f.state.vantorCfg.SitzungLaeuftFlag = 1;
        f.state.vantorCfg.LetzteDatei1 = u"/x/A.kvf"_s;
        QVERIFY(DateiOeffnen::Oeffnen(f.ctx).loaded);
        QCOMPARE(f.state.record.NName, u"Gerettet"_s);
        QCOMPARE(f.state.app.file.AktuelleDatenDateiName, u"Sicherung.kvs"_s);
        QCOMPARE(f.main().caption(),
                 u"KARVOLINDEXAMORA Meridal - Sicherungskopie ... bitte unter gewünschtem Namen abspeichern!"_s);
        // The autosave file must not enter the recent list. Had it been added, it would stand
        // first and A.kvf would have moved to LetzteDatei2.
        QCOMPARE(f.state.vantorCfg.LetzteDatei1, u"/x/A.kvf"_s);
        QCOMPARE(f.state.vantorCfg.LetzteDatei2, QString());
        QVERIFY(!f.shown(u"DateiGeladenInfo"_s));
        // The request is used up by the load; if it stayed set, the next load would ask for the
        // autosave file again.
        QCOMPARE(f.state.vantorCfg.SitzungLaeuftFlag, qint16(0));
        // No name was given: the welcome dialog comes up when the open window closes.
        QVERIFY(f.windows.isLoaded(u"NeuAlt"_s));
        QVERIFY(f.log.calls.contains(u"TimerStartSchulversion 1"_s));

        // Every save asks for a name; the autosave file is not written in its place.
        const QByteArray before = AtomicFile::read(f.paths().sicherungKvs(), test::AnyFileBytes).value();
        QCOMPARE(DateiSpeichernUnter::speichern(f.ctx, {DateiSpeichernUnter::Kind::Direct}).outcome, DateiSpeichernUnter::Outcome::NeedsFileName);
        QCOMPARE(AtomicFile::read(f.paths().sicherungKvs(), test::AnyFileBytes).value(), before);
    }

    void basicDataLoad()
    {
        FlowFixture f;
        const QString kvg = f.paths().grunddatenDatei(u"Anna"_s);
        QVERIFY(QFile::copy(dataPath(u"datafiles/voll.kvg"_s), kvg));
        QVERIFY(AtomicFile::write(f.paths().dtOrdner() + u"Anna.rtf", "{\\rtf1 fremd}\r\n"));
        QVERIFY(DateiOeffnen::Oeffnen(f.ctx, {DateiOeffnen::Source::BasicData}).loaded);
        QCOMPARE(f.state.app.file.AktuelleDatenDatei, kvg);
        // Path and name differ here: the file on disk ends in kvg, the name shown is a made-up one
        // ending in kvf. The name can therefore not be turned back into the path.
        QCOMPARE(f.state.app.file.AktuelleDatenDateiName, u"Grunddaten von Anna.kvf"_s);
        QCOMPARE(f.main().caption(), u"KARVOLINDEXAMORA Meridal - Grunddaten von Anna.kvf"_s);
        // Notes that happen to share the user's name are another application's.
        QVERIFY(f.state.app.NotizenText.isEmpty());

        // A save must not write the data-file layout over the basic-data file.
        const QByteArray before = AtomicFile::read(kvg, test::AnyFileBytes).value();
        QVERIFY(DateiSpeichernUnter::needsFileName(f.ctx));
        QCOMPARE(DateiSpeichernUnter::speichern(f.ctx, {DateiSpeichernUnter::Kind::Direct}).outcome, DateiSpeichernUnter::Outcome::NeedsFileName);
        QCOMPARE(AtomicFile::read(kvg, test::AnyFileBytes).value(), before);
    }

    void sampleFileIsNeverSavedOver()
    {
        FlowFixture f;
        const QString muster = write(f, u"MUSTER.kvf"_s, sample(u"Muster"_s));
        f.setCurrentFile(muster);
        QVERIFY(DateiOeffnen::Oeffnen(f.ctx).loaded);
        // The redirect happens at load time. From then on the current file is muster_neu.kvf, so
        // the direct save below needs no name and leaves the sample alone. The name is matched
        // although it is written in capitals here.
        QCOMPARE(f.state.app.file.AktuelleDatenDateiName, u"muster_neu.kvf"_s);
        QCOMPARE(f.state.app.file.AktuelleDatenDatei, f.paths().musterNeu());
        const QByteArray before = AtomicFile::read(muster, test::AnyFileBytes).value();
        f.state.record.NName = u"Geändert"_s;
        QCOMPARE(DateiSpeichernUnter::speichern(f.ctx, {DateiSpeichernUnter::Kind::Direct}).outcome, DateiSpeichernUnter::Outcome::Saved);
        QCOMPARE(AtomicFile::read(muster, test::AnyFileBytes).value(), before);
        QCOMPARE(readBack(f.paths().musterNeu()).NName, u"Geändert"_s);
    }

    void directLoadFromTheRecentList()
    {
        FlowFixture f;
        const QString path = write(f, u"Zuletzt.kvf"_s, sample(u"Z"_s));
        // Only the path is set, not the name or the folder as well: this source has to derive both
        // from the path, which the next checks confirm.
        f.state.app.file.AktuelleDatenDatei = path;
        QVERIFY(DateiOeffnen::Oeffnen(f.ctx, {DateiOeffnen::Source::RecentEntry}).loaded);
        QCOMPARE(f.state.app.file.AktuelleDatenDateiName, u"Zuletzt.kvf"_s);
        // The folder is kept without a closing slash, whereas datenOrdner() ends in one.
        QCOMPARE(f.state.app.file.AktuelleDatenDateiOrdner + u'/', f.paths().datenOrdner());
        QCOMPARE(f.main().caption(), u"KARVOLINDEXAMORA Meridal - Zuletzt.kvf"_s);
        // The navigator's load closes the hidden save window again.
        QVERIFY(f.shown(u"DateiGeladenInfo"_s));
        QVERIFY(!f.windows.isLoaded(DateiSpeichernUnter::name()));
    }

    void commandLineLoad()
    {
        FlowFixture f;
        const QString path = write(f, u"Start.kvf"_s, sample(u"S"_s));
        f.state.Kommandozeile = path;
        QVERIFY(DateiOeffnen::Oeffnen(f.ctx, {DateiOeffnen::Source::CommandLine}).loaded);
        QCOMPARE(f.state.app.file.AktuelleDatenDatei, path);
        QCOMPARE(f.state.app.file.AktuelleDatenDateiName, u"Start.kvf"_s);
        // The argument is cleared once it is used, so that it cannot trigger a second load.
        QCOMPARE(f.state.Kommandozeile, QString());
        // No name box text: the welcome dialog follows, and the navigator shown last closes it.
        QVERIFY(f.shown(u"DateiGeladenInfo"_s));
        QVERIFY(!f.windows.isLoaded(u"NeuAlt"_s));
    }

    void pupilDataCheck_data()
    {
        QTest::addColumn<int>("berufsArt");
        QTest::addColumn<QString>("ordinaryFlag"); // empty: none set
        QTest::addColumn<bool>("refused");
        // Kinds 5 and 6 are refused as soon as one flag of an ordinary application is set: each
        // refused row sets a different one. Kind 2 may carry the same FlagGrund.
        QTest::newRow("internship with a reason") << 6 << u"FlagGrund"_s << true;
        QTest::newRow("apprenticeship with a job") << 5 << u"FlagStelle1"_s << true;
        QTest::newRow("apprenticeship with studies") << 5 << u"Flagstudium2"_s << true;
        QTest::newRow("internship with qualities") << 6 << u"FlagEigenschaften"_s << true;
        QTest::newRow("pupil data only") << 6 << QString() << false;
        QTest::newRow("ordinary kind keeps its data") << 2 << u"FlagGrund"_s << false;
    }
    void pupilDataCheck()
    {
        QFETCH(int, berufsArt);
        QFETCH(QString, ordinaryFlag);
        QFETCH(bool, refused);
        FlowFixture f;
        Bewerbungsdaten data = sample(u"Schüler"_s, qint16(berufsArt));
        // A test column can carry a string but not a member of the record, so the name is mapped
        // here. An empty name matches no branch and leaves the flags unset.
        if (ordinaryFlag == u"FlagGrund")
            data.FlagGrund = 1;
        else if (ordinaryFlag == u"FlagStelle1")
            data.FlagStelle1 = 1;
        else if (ordinaryFlag == u"Flagstudium2")
            data.Flagstudium2 = 1;
        else if (ordinaryFlag == u"FlagEigenschaften")
            data.FlagEigenschaften = 1;
        f.setCurrentFile(write(f, u"Schueler.kvf"_s, data));
        // The load reports success for refused data as well, because the file was read. The
        // refusal is a later step that empties the record, so loaded alone does not tell whether
        // data are present.
        QVERIFY(DateiOeffnen::Oeffnen(f.ctx).loaded);

        if (refused) {
            QCOMPARE(f.state.record, Bewerbungsdaten{});
            QCOMPARE(f.state.SchuelerversionFlag, qint16(0));
            QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(0));
            QCOMPARE(f.asker.asked.size(), 1);
            QCOMPARE(f.asker.asked[0].title, u"Fehler!"_s);
            QCOMPARE(f.asker.asked[0].icon, Prompt::Icon::Stop);
            QVERIFY(f.asker.asked[0].text.startsWith(u"Diese Daten wurden nicht für die TOVEK-Version erstellt.\r\n"));
            QVERIFY(f.shown(u"NeuAlt"_s));
            QCOMPARE(f.control(u"Vantor"_s, u"AssistentStatus_1"_s, ControlProperty::BackColor).toString(),
                     u"ButtonFace"_s);
            QVERIFY(!f.visible(u"Vantor"_s, u"AssistentLebenPicture"_s));
        } else {
            QCOMPARE(f.state.record.NName, u"Schüler"_s);
            QVERIFY(f.asker.asked.isEmpty());
            const bool pupil = berufsArt >= 5;
            QCOMPARE(f.state.SchuelerversionFlag, qint16(pupil ? 1 : 0));
            QCOMPARE(f.state.PraktikumFlag, qint16(berufsArt == 6 ? 1 : 0));
            if (pupil) {
                QCOMPARE(f.control(u"Vantor"_s, u"AssistentStatus_3"_s, ControlProperty::Top).toInt(), 960);
                // The accepted pupil row has kind 6 and selects entry 1 of the pupils' box, not
                // the kind number as in BerufsartBox.
                QCOMPARE(f.control(u"Vantor"_s, u"BerufsartSchuelerBox"_s, ControlProperty::ListIndex).toInt(), 1);
                QCOMPARE(f.main().caption(), u"KARVOLINDEXAMORA Meridal - Schueler.kvf ( = TOVEK-Datei)"_s);
            }
        }
    }

    // The application's kind is the file's: an experienced applicant's file opened after a
    // pupil's is no pupil's file.
    void ordinaryFileAfterAPupilsOne()
    {
        // Both loads share one fixture, because the point is what the first leaves behind: the
        // pupil flags have to go from 1 back to 0.
        FlowFixture f;
        f.setCurrentFile(write(f, u"Schueler.kvf"_s, sample(u"Schüler"_s, 6)));
        QVERIFY(DateiOeffnen::Oeffnen(f.ctx).loaded);
        QCOMPARE(f.state.SchuelerversionFlag, qint16(1));
        f.setCurrentFile(write(f, u"Meister.kvf"_s, sample(u"Meister"_s, 2)));
        QVERIFY(DateiOeffnen::Oeffnen(f.ctx).loaded);
        QCOMPARE(f.state.record.NName, u"Meister"_s);
        QCOMPARE(f.state.SchuelerversionFlag, qint16(0));
        QCOMPARE(f.state.PraktikumFlag, qint16(0));
        QCOMPARE(f.main().caption(), u"KARVOLINDEXAMORA Meridal - Meister.kvf"_s);
    }

    void englishMessages()
    {
        FlowFixture f;
        f.state.language.setEingabeSprache(u"EN"_s);
        // Setting the input language comes first; this call then applies it. The messages are
        // checked only after both.
        f.state.language.SpracheEinstellenSub();
        f.setCurrentFile(f.dataFile(u"fehlt.kvf"_s));
        f.dialogs.paths.enqueue(QString());
        DateiOeffnen::Oeffnen(f.ctx);
        QCOMPARE(f.asker.asked[0].title, f.state.language.message(LanguageText::EnglischTitelDateiFehler));
        QCOMPARE(f.asker.asked[0].text, f.state.language.message(LanguageText::EnglischMeldungKeineDatei));
        // The two checks above compare with the language table itself and would pass if it
        // returned German. This one makes sure that the text has changed.
        QVERIFY(f.asker.asked[0].text != u"Keine KARVOLINDEXAMORA-Datei!");
    }
};

// Supplies main() with a QCoreApplication, so no display is needed. The moc file has to be
// included after the class because Q_OBJECT stands in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDateiOeffnen)
#include "tst_dateioeffnen.moc"
