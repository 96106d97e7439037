#include "frame/maintenance/BackupFiles.h"
#include "frame/maintenance/DataBackup.h"
#include "frame/maintenance/DataRestore.h"
#include "frame/maintenance/RestoreRun.h"

#include "FakePlatform.h"
#include "LocalHttpServer.h"
#include "TestKeys.h"
#include "platform/ZipArchive.h"
#include "record/AtomicFile.h"
#include "record/NotesFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/syscall.h>
#include <unistd.h>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(kd::DataRestore::Conflict)

namespace {

void put(const QString &path, const QByteArray &bytes, const QDateTime &modified = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(AtomicFile::write(path, bytes));
    if (modified.isValid()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
}

QByteArray content(const QString &path)
{
    return AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray("<missing>"));
}

QStringList filesIn(const QString &folder)
{
    return BackupFiles::filesBelow(folder);
}

// One backup run, waited for.
DataBackup::Result runBackup(const PlatformServices &platform, const DataBackup::Request &request)
{
    DataBackup backup(platform);
    std::optional<DataBackup::Result> result;
    QObject::connect(&backup, &DataBackup::finished, &backup, [&result](const DataBackup::Result &r) { result = r; });
    if (!backup.start(request))
        return {0, {u"not started"_s}};
    if (!test::waitFor([&result] { return result.has_value(); }, 30000))
        return {0, {u"did not end"_s}};
    return *result;
}

// A file system that cannot swap two folders in one step (a memory stick's FAT): the system
// answers an exchange as there. `beforeRename` sees each plain rename before it is made.
bool noExchange = false;
std::function<void(const QString &from, const QString &to)> beforeRename;

} // namespace

// In place of the C library's own, for this test's program: the same system calls.
extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags) noexcept
{
    if (noExchange && (flags & RENAME_EXCHANGE)) {
        errno = EINVAL;
        return -1;
    }
    return int(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

extern "C" int rename(const char *from, const char *to) noexcept
{
    if (beforeRename)
        beforeRename(QFile::decodeName(from), QFile::decodeName(to));
    return int(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

namespace {

const QDateTime monday = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
const QDateTime tuesday = monday.addDays(1);
const QDateTime wednesday = monday.addDays(2);

// A program over a temporary HOME-like folder with a data folder of three applications.
struct Setup
{
    Setup()
    {
        platform = fakePlatform(dir.path());
        data = platform.paths.datenOrdner();
        put(data + u"Firma A.kvf", "A von Montag", monday);
        put(data + u"Firma B.kvf", "B von Montag", monday);
        put(data + u"Anna.kvg", "Grunddaten", monday);
        put(data + u"Briefe/Anschreiben.rtf", "{\\rtf1 Brief}", monday);
        // The backup's own work folder inside the data folder is never backed up.
        put(platform.paths.backupWorkFolder() + u"vantor.zip.part", "rest", monday);
    }

    void setDownloadServer(const QUrl &server, const QString &key)
    {
        const QString ini = platform.paths.settingsFiles().first();
        put(ini, "[Installation]\nDownloadServerAdresse=" + server.toString().toUtf8() + "\nDownloadSchluessel="
                     + key.toUtf8() + "\n");
    }

    QTemporaryDir dir;
    PlatformServices platform;
    QString data;
};

} // namespace

class TestBackupRestore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void holdsApplications_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("pupilMode");
        QTest::addColumn<bool>("holds");
        QTest::newRow("one file") << 1 << false << false;
        QTest::newRow("two files") << 2 << false << true;
        QTest::newRow("pupil, none") << 0 << true << false;
        QTest::newRow("pupil, one") << 1 << true << true;
    }
    void holdsApplications()
    {
        QFETCH(int, files);
        QFETCH(bool, pupilMode);
        QFETCH(bool, holds);
        QTemporaryDir dir;
        put(dir.filePath(u"notiz.txt"_s), "x");
        for (int i = 0; i < files; ++i)
            put(dir.filePath(u"%1.kvf"_s.arg(i)), "x");
        QCOMPARE(BackupFiles::holdsApplications(dir.path(), pupilMode), holds);
    }

    // Back up, change the data, restore: each answer to the question about a newer file.
    void roundTrip_data()
    {
        QTest::addColumn<DataRestore::Conflict>("answer");
        QTest::addColumn<QByteArray>("firmaA");
        QTest::addColumn<QStringList>("extraFiles");
        QTest::newRow("replace") << DataRestore::Conflict::Replace << QByteArray("A von Montag") << QStringList();
        QTest::newRow("keep both") << DataRestore::Conflict::KeepBoth << QByteArray("A von Mittwoch")
                                   << QStringList{u"Firma A (Sicherung).kvf"_s};
        QTest::newRow("keep the newer file") << DataRestore::Conflict::KeepTarget << QByteArray("A von Mittwoch")
                                             << QStringList();
    }
    void roundTrip()
    {
        QFETCH(DataRestore::Conflict, answer);
        QFETCH(QByteArray, firmaA);
        QFETCH(QStringList, extraFiles);
        Setup s;
        const QString target = s.dir.filePath(u"Stick"_s);

        DataBackup::Request request;
        request.what = DataBackup::What::Data;
        request.source = s.data;
        request.targetFolder = target;
        const DataBackup::Result backedUp = runBackup(s.platform, request);
        QVERIFY2(backedUp.ok(), qPrintable(backedUp.failures.join(u'\n')));
        const QString backup = target + u"/Bewerbungs-Daten";
        QCOMPARE(filesIn(backup), (QStringList{u"Anna.kvg"_s, u"Briefe/Anschreiben.rtf"_s, u"Firma A.kvf"_s, u"Firma B.kvf"_s}));
        QCOMPARE(QFileInfo(backup + u"/Firma A.kvf").lastModified(), monday);
        QCOMPARE(DataRestore::findBackup(target), backup);

        // After the backup: A changed on Wednesday, B lost, the basic data changed but on a day
        // before the backup's copy (an older file is replaced without a question).
        put(s.data + u"Firma A.kvf", "A von Mittwoch", wednesday);
        QVERIFY(QFile::remove(s.data + u"Firma B.kvf"));
        put(s.data + u"Anna.kvg", "alte Grunddaten", monday.addDays(-7));

        QStringList asked;
        const DataRestore::Result restored = DataRestore::restore(backup, s.data, s.platform.paths, [&](const QString &to, const QString &from) {
            asked << QFileInfo(to).fileName() + u" / " + QString::fromUtf8(content(from));
            return answer;
        });
        QVERIFY2(restored.ok(), qPrintable(restored.failures.join(u'\n')));
        QCOMPARE(asked, QStringList{u"Firma A.kvf / A von Montag"_s});
        QCOMPARE(content(s.data + u"Firma A.kvf"), firmaA);
        QCOMPARE(content(s.data + u"Firma B.kvf"), QByteArray("B von Montag"));
        QCOMPARE(content(s.data + u"Anna.kvg"), QByteArray("Grunddaten"));
        QCOMPARE(content(s.data + u"Briefe/Anschreiben.rtf"), QByteArray("{\\rtf1 Brief}"));
        QStringList expected{u"Anna.kvg"_s, u"Briefe/Anschreiben.rtf"_s, u"Firma A.kvf"_s, u"Firma B.kvf"_s,
                             u"SicherungTMPVerzeichnis/vantor.zip.part"_s};
        expected << extraFiles;
        expected.sort();
        QCOMPARE(filesIn(s.data), expected);
        if (!extraFiles.isEmpty())
            QCOMPARE(content(s.data + extraFiles.first()), QByteArray("A von Montag"));
    }

    // The notes of an application (kept beside the program's settings) are part of the backup,
    // and a restore into another installation gives each restored data file its notes, also a
    // data file kept under a second name; notes of a data file left as it was stay.
    void notesTravelWithTheirDataFiles()
    {
        Setup s;
        const Paths &paths = s.platform.paths;
        QVERIFY(QDir().mkpath(paths.dtOrdner()));
        QVERIFY(NotesFile::write(paths.notizenDatei(s.data + u"Firma A.kvf"), u"{\\rtf1 Anruf am Montag}"_s));
        QVERIFY(NotesFile::write(paths.notizenDatei(s.data + u"Firma B.kvf"), u"{\\rtf1 Absage}"_s));
        DataBackup::Request request;
        request.source = s.data;
        request.targetFolder = s.dir.filePath(u"Stick"_s);
        QVERIFY(runBackup(s.platform, request).ok());
        const QString backup = request.targetFolder + u"/Bewerbungs-Daten";
        QVERIFY(filesIn(backup).contains(u"Notizen zu den Bewerbungen/Firma A.kvf.rtf"_s));

        // Another installation: B is there already, newer and with notes of its own; A is new.
        Setup other;
        const Paths &there = other.platform.paths;
        QVERIFY(QDir().mkpath(there.dtOrdner()));
        put(other.data + u"Firma B.kvf", "B von Mittwoch", wednesday);
        QVERIFY(NotesFile::write(there.notizenDatei(other.data + u"Firma B.kvf"), u"{\\rtf1 eigene Notiz}"_s));
        QVERIFY(QFile::remove(other.data + u"Firma A.kvf"));
        const DataRestore::Result restored = DataRestore::restore(backup, other.data, there, [](const QString &to, const QString &) {
            return to.endsWith(u"Firma B.kvf") ? DataRestore::Conflict::KeepBoth : DataRestore::Conflict::KeepTarget;
        });
        QVERIFY2(restored.ok(), qPrintable(restored.failures.join(u'\n')));
        QCOMPARE(NotesFile::read(there.notizenDatei(other.data + u"Firma A.kvf")).value_or(QString()), u"{\\rtf1 Anruf am Montag}"_s);
        QCOMPARE(NotesFile::read(there.notizenDatei(other.data + u"Firma B (Sicherung).kvf")).value_or(QString()), u"{\\rtf1 Absage}"_s);
        QCOMPARE(NotesFile::read(there.notizenDatei(other.data + u"Firma B.kvf")).value_or(QString()), u"{\\rtf1 eigene Notiz}"_s);
        QVERIFY(!QFileInfo::exists(other.data + u"Notizen zu den Bewerbungen"));
    }

    // The notes of an application deleted after the backup, its data file unchanged: the restore
    // offers the backup's notes (they differ and are older), "Ja" brings them back, and the
    // summary says so; a data file and notes alike in both places count as unchanged.
    void restoreBringsBackNotesOfAnUnchangedDataFile()
    {
        Setup s;
        const Paths &paths = s.platform.paths;
        QVERIFY(QDir().mkpath(paths.dtOrdner()));
        const QString a = s.data + u"Firma A.kvf";
        const QString b = s.data + u"Firma B.kvf";
        QVERIFY(NotesFile::write(paths.notizenDatei(a), u"{\\rtf1 Anruf am Montag}"_s));
        QVERIFY(NotesFile::write(paths.notizenDatei(b), u"{\\rtf1 Absage}"_s));
        DataBackup::Request request;
        request.source = s.data;
        request.targetFolder = s.dir.filePath(u"Stick"_s);
        QVERIFY(runBackup(s.platform, request).ok());
        QVERIFY(NotesFile::write(paths.notizenDatei(a), u"{\\rtf1 }"_s));
        QFile notes(paths.notizenDatei(a));
        QVERIFY(notes.open(QIODevice::ReadWrite));
        QVERIFY(notes.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime));
        notes.close();

        QStringList asked;
        const DataRestore::Result restored = DataRestore::restore(
            request.targetFolder + u"/Bewerbungs-Daten", s.data, paths, [&](const QString &to, const QString &from) {
                asked << QFileInfo(to).fileName() + u" / " + QFileInfo(from).fileName();
                const Prompt prompt = DataRestore::conflictPrompt(to, from, paths);
                asked << prompt.text.section(u'(', 0, 0).trimmed();
                return DataRestore::Conflict::Replace;
            });
        QVERIFY2(restored.ok(), qPrintable(restored.failures.join(u'\n')));
        QCOMPARE(asked, (QStringList{u"Firma A.kvf / Firma A.kvf.rtf"_s, u"Die Notizen zu „Firma A.kvf“ sind im Zielordner neuer als in der Sicherung"_s}));
        QCOMPARE(NotesFile::read(paths.notizenDatei(a)).value_or(QString()), u"{\\rtf1 Anruf am Montag}"_s);
        QCOMPARE(restored.notesRestored, QStringList{u"Firma A.kvf"_s});
        QVERIFY(restored.restored.isEmpty());
        QVERIFY2(restored.summary().contains(u"Notizen wiederhergestellt zu (1):\n- Firma A.kvf"_s), qPrintable(restored.summary()));
        QVERIFY(restored.unchanged >= 4);
    }

    // A restore goes a piece at a time: its progress rises to the whole, and a stop leaves the
    // file it was at as it was. Run beside the window's thread, it asks its questions there.
    void restoreInPiecesWithProgress()
    {
        QTemporaryDir dir;
        const QString backup = dir.filePath(u"Bewerbungs-Daten"_s);
        const QString target = dir.filePath(u"Daten"_s);
        const QByteArray big(5 * 1024 * 1024 + 17, 'b');
        put(backup + u"/gross.kvf", big, monday);
        put(backup + u"/klein.kvf", "Sicherung", monday);
        put(target + u"/klein.kvf", "Ziel", wednesday);
        QList<qint64> seen;
        qint64 whole = 0;
        const auto result = DataRestore::restore(
            backup, target, Paths::underRoot(dir.path()), [](const QString &, const QString &) { return DataRestore::Conflict::KeepTarget; },
            [&](qint64 done, qint64 total) {
                seen << done;
                whole = total;
                return true;
            });
        QVERIFY(result.ok());
        QCOMPARE(content(target + u"/gross.kvf"), big);
        QVERIFY2(seen.size() > 5, qPrintable(QString::number(seen.size())));
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        QCOMPARE(seen.last(), whole);

        // Stopped in the middle of the large file: the target keeps what it had.
        put(target + u"/gross.kvf", "alt", monday.addDays(-7));
        const auto stopped = DataRestore::restore(
            backup, target, Paths::underRoot(dir.path()), [](const QString &, const QString &) { return DataRestore::Conflict::KeepTarget; },
            [](qint64 done, qint64) { return done < 2 * 1024 * 1024; });
        QVERIFY(stopped.cancelled);
        QCOMPARE(content(target + u"/gross.kvf"), QByteArray("alt"));
        QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden), (QStringList{u"gross.kvf"_s, u"klein.kvf"_s}));

        RestoreRun run;
        QThread *asking = nullptr;
        std::optional<DataRestore::Result> ended;
        qint64 shown = 0;
        QObject::connect(&run, &RestoreRun::progressed, &run, [&shown](qint64 done, qint64) { shown = done; });
        QObject::connect(&run, &RestoreRun::finished, &run, [&ended](const DataRestore::Result &r) { ended = r; });
        QVERIFY(run.start(backup, target, Paths::underRoot(dir.path()), [&asking](const QString &, const QString &) {
            asking = QThread::currentThread();
            return DataRestore::Conflict::Replace;
        }));
        QVERIFY(test::waitFor([&ended] { return ended.has_value(); }, 30000));
        QVERIFY(ended->ok());
        QCOMPARE(asking, QThread::currentThread());
        QVERIFY(shown > 0);
        QCOMPARE(content(target + u"/klein.kvf"), QByteArray("Sicherung"));
        QCOMPARE(content(target + u"/gross.kvf"), big);
    }

    // A second backup into the same folder brings the backup up to date in its place.
    void secondBackupRefreshesTheFirst()
    {
        Setup s;
        DataBackup::Request request;
        request.source = s.data;
        request.targetFolder = s.dir.filePath(u"Stick"_s);
        QVERIFY(runBackup(s.platform, request).ok());
        put(s.data + u"Firma A.kvf", "A von Mittwoch", wednesday);
        QVERIFY(runBackup(s.platform, request).ok());
        QCOMPARE(content(request.targetFolder + u"/Bewerbungs-Daten/Firma A.kvf"), QByteArray("A von Mittwoch"));
        QCOMPARE(QDir(request.targetFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{u"Bewerbungs-Daten"_s});
    }

    // A backup stopped at any piece of its copy, into an empty folder or over a complete older
    // backup, leaves the older backup as it was, or nothing that a restore takes for a backup.
    void cancelledBackupLeavesTheOlderOne_data()
    {
        QTest::addColumn<bool>("older");
        QTest::addColumn<int>("stopAt"); // the piece of the copy that stops it: 7 pieces in all
        for (const bool older : {false, true}) {
            for (const int stopAt : {1, 4, 7})
                QTest::addRow("%s, stopped at piece %d", older ? "over an older backup" : "into an empty folder", stopAt)
                    << older << stopAt;
        }
    }
    void cancelledBackupLeavesTheOlderOne()
    {
        QFETCH(bool, older);
        QFETCH(int, stopAt);
        Setup s;
        const QString target = s.dir.filePath(u"Stick"_s);
        const QString backup = target + u"/Bewerbungs-Daten";
        if (older) {
            DataBackup::Result first;
            DataBackup::backupData(s.platform.paths, s.data, target, first);
            QVERIFY2(first.ok(), qPrintable(first.failures.join(u'\n')));
        }
        put(s.data + u"Firma A.kvf", "A von Mittwoch", wednesday);
        put(s.data + u"Firma C.kvf", QByteArray(3 * 1024 * 1024, 'c'), wednesday);
        int pieces = 0;
        DataBackup::Result stopped;
        DataBackup::backupData(s.platform.paths, s.data, target, stopped, [&](qint64, qint64) { return ++pieces < stopAt; });
        QVERIFY(stopped.cancelled);
        QCOMPARE(pieces, stopAt);
        const QStringList left = QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (!older) {
            QCOMPARE(DataRestore::findBackup(target), QString());
            QCOMPARE(left, QStringList());
            return;
        }
        QCOMPARE(left, QStringList{u"Bewerbungs-Daten"_s});
        QCOMPARE(DataRestore::findBackup(target), backup);
        QCOMPARE(filesIn(backup), (QStringList{u"Anna.kvg"_s, u"Briefe/Anschreiben.rtf"_s, u"Firma A.kvf"_s, u"Firma B.kvf"_s}));
        QCOMPARE(content(backup + u"/Firma A.kvf"), QByteArray("A von Montag"));

        // The next backup that runs to its end takes the older one's place.
        DataBackup::Result whole;
        DataBackup::backupData(s.platform.paths, s.data, target, whole);
        QVERIFY2(whole.ok(), qPrintable(whole.failures.join(u'\n')));
        QCOMPARE(content(backup + u"/Firma A.kvf"), QByteArray("A von Mittwoch"));
        QCOMPARE(QFileInfo(backup + u"/Firma C.kvf").size(), 3 * 1024 * 1024);
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"Bewerbungs-Daten"_s});
    }

    // A backup killed at any piece of its copy leaves its copy hidden beside the target folder's
    // backup (up to 15 MB stayed there until the next backup into that folder): the next start
    // settles the folder, the copy goes and an older backup stays as it was.
    void killedBackupIsSettledAtTheNextStart_data() { cancelledBackupLeavesTheOlderOne_data(); }
    void killedBackupIsSettledAtTheNextStart()
    {
        QFETCH(bool, older);
        QFETCH(int, stopAt); // where the kill comes
        Setup s;
        QVERIFY(QDir().mkpath(s.platform.paths.programmDatenOrdner()));
        const QString target = s.dir.filePath(u"Stick"_s);
        const QString backup = target + u"/Bewerbungs-Daten";
        if (older) {
            DataBackup::Result first;
            DataBackup::backupData(s.platform.paths, s.data, target, first);
            QVERIFY2(first.ok(), qPrintable(first.failures.join(u'\n')));
        }
        put(s.data + u"Firma A.kvf", "A von Mittwoch", wednesday);
        put(s.data + u"Firma C.kvf", QByteArray(3 * 1024 * 1024, 'c'), wednesday);
        // The disk as the kill leaves it, copied aside at that piece and put back after the run.
        QTemporaryDir killed;
        QVERIFY(killed.isValid());
        int pieces = 0;
        bool copied = false;
        DataBackup::Result run;
        DataBackup::backupData(s.platform.paths, s.data, target, run, [&](qint64, qint64) {
            if (++pieces == stopAt)
                copied = copyFolder(s.dir.path(), killed.path());
            return true;
        });
        QVERIFY(run.ok() && copied);
        QVERIFY(QDir(s.dir.path()).removeRecursively());
        QVERIFY(QDir().mkpath(s.dir.path()));
        QVERIFY(copyFolder(killed.path(), s.dir.path()));
        QVERIFY(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).contains(BackupFiles::stagingFolderName()));

        BackupFiles::settleUnfinished(s.platform.paths);
        const QStringList left = QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(left, older ? QStringList{u"Bewerbungs-Daten"_s} : QStringList());
        QVERIFY(!QFileInfo::exists(BackupFiles::unfinishedNote(s.platform.paths)));
        if (older) {
            QCOMPARE(DataRestore::findBackup(target), backup);
            QCOMPARE(content(backup + u"/Firma A.kvf"), QByteArray("A von Montag"));
        }
        // A start after a backup that ended finds nothing to settle.
        DataBackup::Result whole;
        DataBackup::backupData(s.platform.paths, s.data, target, whole);
        QVERIFY(whole.ok());
        QVERIFY(!QFileInfo::exists(BackupFiles::unfinishedNote(s.platform.paths)));
        BackupFiles::settleUnfinished(s.platform.paths);
        QCOMPARE(content(backup + u"/Firma A.kvf"), QByteArray("A von Mittwoch"));
    }

    // On a file system that cannot swap two folders (a memory stick's FAT) the new backup takes
    // the older one's place in two renames. A backup cut off between them leaves the older one
    // whole under its second name: a restore finds it there and never takes the new copy for a
    // backup, and the next start puts the older one back in its place.
    void backupOnAStickThatCannotSwap()
    {
        Setup s;
        QVERIFY(QDir().mkpath(s.platform.paths.programmDatenOrdner()));
        const QString target = s.dir.filePath(u"Stick"_s);
        const QString backup = target + u"/Bewerbungs-Daten";
        const QString staging = target + u'/' + BackupFiles::stagingFolderName();
        const QString former = target + u'/' + BackupFiles::formerFolderName();
        const auto inTarget = [&target] {
            return QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        noExchange = true;
        const auto back = qScopeGuard([] {
            noExchange = false;
            beforeRename = {};
        });
        DataBackup::Result first;
        DataBackup::backupData(s.platform.paths, s.data, target, first);
        QVERIFY2(first.ok(), qPrintable(first.failures.join(u'\n')));
        put(s.data + u"Firma A.kvf", "A von Mittwoch", wednesday);

        // The disk as a kill between the two renames leaves it, copied aside and put back after
        // the run.
        QTemporaryDir killed;
        QVERIFY(killed.isValid());
        bool cut = false;
        beforeRename = [&](const QString &from, const QString &to) {
            if (from == staging && to == backup)
                cut = copyFolder(s.dir.path(), killed.path());
        };
        DataBackup::Result second;
        DataBackup::backupData(s.platform.paths, s.data, target, second);
        beforeRename = {};
        QVERIFY2(second.ok(), qPrintable(second.failures.join(u'\n')));
        QVERIFY(cut);
        // Uncut, the new backup stands alone in its place.
        QCOMPARE(inTarget(), QStringList{u"Bewerbungs-Daten"_s});
        QCOMPARE(content(backup + u"/Firma A.kvf"), QByteArray("A von Mittwoch"));

        QVERIFY(QDir(s.dir.path()).removeRecursively());
        QVERIFY(QDir().mkpath(s.dir.path()));
        QVERIFY(copyFolder(killed.path(), s.dir.path()));
        QCOMPARE(inTarget(), (QStringList{u".Bewerbungs-Daten.alt"_s, u".Bewerbungs-Daten.neu"_s}));
        QCOMPARE(DataRestore::findBackup(target), former);
        QCOMPARE(DataRestore::findBackup(staging), QString());
        BackupFiles::settleUnfinished(s.platform.paths);
        QCOMPARE(inTarget(), QStringList{u"Bewerbungs-Daten"_s});
        QCOMPARE(DataRestore::findBackup(target), backup);
        QCOMPARE(content(backup + u"/Firma A.kvf"), QByteArray("A von Montag"));
        QCOMPARE(filesIn(backup), (QStringList{u"Anna.kvg"_s, u"Briefe/Anschreiben.rtf"_s, u"Firma A.kvf"_s, u"Firma B.kvf"_s}));
    }

    // A link where the backup or the restore expects a folder of its own (the backup, its copy
    // being written, its second name, a folder inside it, a folder of the restore's target)
    // leads to a folder of the user's: backing up twice and restoring change nothing there, and
    // the backup is made all the same.
    void linkedFoldersAreNeverFollowed_data()
    {
        QTest::addColumn<QString>("link"); // where the link stands
        for (const char *link : {"Stick/Bewerbungs-Daten", "Stick/.Bewerbungs-Daten.neu", "Stick/.Bewerbungs-Daten.alt",
                                 "Stick/Bewerbungs-Daten/Briefe", "Daten/Briefe"})
            QTest::newRow(link) << QString::fromUtf8(link);
    }
    void linkedFoldersAreNeverFollowed()
    {
        QFETCH(QString, link);
        Setup s;
        const QString target = s.dir.filePath(u"Stick"_s);
        const QString backup = target + u"/Bewerbungs-Daten";
        const QString outside = s.dir.filePath(u"Eigener Ordner"_s);
        put(outside + u"/Fremd.kvf", "fremde Bewerbung", monday);
        put(outside + u"/Briefe/Fremd.rtf", "{\\rtf1 fremd}", monday);
        const auto snapshot = [&outside] {
            QMap<QString, QByteArray> files;
            for (const QString &file : BackupFiles::filesBelow(outside))
                files.insert(file, content(outside + u'/' + file));
            return files;
        };
        const QMap<QString, QByteArray> before = snapshot();
        QCOMPARE(before.size(), 2);
        // The place of the link in the data folder, or in the backup's target folder.
        const QString at = link.startsWith(u"Daten/") ? s.data + link.mid(6) : s.dir.filePath(link);
        const auto placeLink = [&] {
            QVERIFY(!QFileInfo::exists(at) || QDir(at).removeRecursively());
            QVERIFY(QDir().mkpath(QFileInfo(at).path()));
            QVERIFY(QFile::link(outside, at));
        };
        const bool inBackup = link.startsWith(u"Stick/Bewerbungs-Daten/");
        const bool inData = link.startsWith(u"Daten/");
        if (!inBackup && !inData)
            placeLink();

        for (int run = 0; run < 2; ++run) {
            DataBackup::Result backedUp;
            DataBackup::backupData(s.platform.paths, s.data, target, backedUp);
            QVERIFY2(backedUp.ok(), qPrintable(backedUp.failures.join(u'\n')));
            QVERIFY(!QFileInfo(backup).isSymLink());
            QCOMPARE(filesIn(backup), (QStringList{u"Anna.kvg"_s, u"Briefe/Anschreiben.rtf"_s, u"Firma A.kvf"_s, u"Firma B.kvf"_s}));
            QCOMPARE(snapshot(), before);
            if (run == 0 && inBackup)
                placeLink();
        }
        if (inData)
            placeLink();
        put(s.data + u"Firma A.kvf", "A von Mittwoch", wednesday);
        const DataRestore::Result restored =
            DataRestore::restore(backup, s.data, s.platform.paths, [](const QString &, const QString &) {
                return DataRestore::Conflict::Replace;
            });
        QCOMPARE(snapshot(), before);
        QCOMPARE(content(s.data + u"Firma A.kvf"), QByteArray("A von Montag"));
        if (inData) {
            // The letter would have gone through the link: it is left out and named.
            QCOMPARE(restored.failures.size(), 1);
            QVERIFY2(restored.failures.first().contains(u"Briefe/Anschreiben.rtf"_s), qPrintable(restored.failures.first()));
            QVERIFY(QFileInfo(at).isSymLink());
        } else {
            QVERIFY2(restored.ok(), qPrintable(restored.failures.join(u'\n')));
        }
    }

    // The summary of a restore that brought nothing back says why: everything was there
    // already, or the user kept the target's files.
    void summarySaysWhyNothingChanged()
    {
        QTemporaryDir dir;
        const QString backup = dir.filePath(u"Sicherung/Bewerbungs-Daten"_s);
        const QString target = dir.filePath(u"Daten"_s);
        put(backup + u"/gleich.kvf", "gleich", monday);
        put(target + u"/gleich.kvf", "gleich", monday);
        const auto restore = [&](DataRestore::Conflict answer) {
            return DataRestore::restore(backup, target, Paths::underRoot(dir.path()),
                                        [answer](const QString &, const QString &) { return answer; });
        };
        const QString alike = u"Der Zielordner enthält schon alles, was die Sicherung enthält."_s;
        QVERIFY2(restore(DataRestore::Conflict::KeepTarget).summary().contains(alike), "nothing differs");
        put(backup + u"/anders.kvf", "Sicherung", tuesday);
        put(target + u"/anders.kvf", "Ziel", wednesday);
        const DataRestore::Result kept = restore(DataRestore::Conflict::KeepTarget);
        QCOMPARE(kept.keptTarget, 1);
        QVERIFY2(!kept.summary().contains(alike), qPrintable(kept.summary()));
        QVERIFY2(kept.summary().contains(u"Im Zielordner behalten: 1"_s), qPrintable(kept.summary()));
        QCOMPARE(content(target + u"/anders.kvf"), QByteArray("Ziel"));
    }

    void restoreAsksOnSameAgeAndSkipsEqualFiles()
    {
        QTemporaryDir dir;
        const QString backup = dir.filePath(u"Sicherung/Bewerbungs-Daten"_s);
        const QString target = dir.filePath(u"Daten"_s);
        put(backup + u"/gleich.kvf", "gleich", monday);
        put(target + u"/gleich.kvf", "gleich", wednesday);
        put(backup + u"/anders.kvf", "Sicherung", tuesday);
        put(target + u"/anders.kvf", "Ziel", tuesday);
        int questions = 0;
        const auto result = DataRestore::restore(backup, target, Paths::underRoot(dir.path()), [&](const QString &, const QString &) {
            ++questions;
            return DataRestore::Conflict::KeepTarget;
        });
        QCOMPARE(questions, 1);
        QCOMPARE(result.unchanged, 1);
        QCOMPARE(result.keptTarget, 1);
        QCOMPARE(content(target + u"/anders.kvf"), QByteArray("Ziel"));
        QCOMPARE(DataRestore::keepBothName(target + u"/anders.kvf"), QString(target + u"/anders (Sicherung).kvf"));
        put(target + u"/anders (Sicherung).kvf", "x");
        QCOMPARE(DataRestore::keepBothName(target + u"/anders.kvf"), QString(target + u"/anders (Sicherung 2).kvf"));
    }

    void failedStepsAreReported()
    {
        QTemporaryDir dir;
        const QString backup = dir.filePath(u"Bewerbungs-Daten"_s);
        const QString target = dir.filePath(u"Daten"_s);
        put(backup + u"/a.kvf", "a");
        put(backup + u"/b.kvf", "b");
        QVERIFY(QDir().mkpath(target + u"/a.kvf")); // a folder where the file belongs
        const auto result = DataRestore::restore(backup, target, Paths::underRoot(dir.path()), [](const QString &, const QString &) {
            return DataRestore::Conflict::Replace;
        });
        QCOMPARE(result.failures.size(), 1);
        QVERIFY(result.failures.first().contains(u"a.kvf"));
        QCOMPARE(result.copied, 1);
        QVERIFY(!DataRestore::restore(dir.filePath(u"fehlt"_s), target, Paths::underRoot(dir.path()), {}).ok());

        // A backup into the folder it backs up is refused, not started.
        Setup s;
        DataBackup::Request request;
        request.source = s.data;
        request.targetFolder = s.data + u"Sicherung";
        const auto backedUp = runBackup(s.platform, request);
        QCOMPARE(backedUp.failures.size(), 1);
        QCOMPARE(backedUp.filesCopied, 0);
        QVERIFY(!QFileInfo::exists(s.data + u"Sicherung/Bewerbungs-Daten"));
    }

    void findBackupPrefersBackupFolder()
    {
        QTemporaryDir dir;
        QCOMPARE(DataRestore::findBackup(dir.path()), QString());
        put(dir.filePath(u"x.kvf"_s), "x");
        QCOMPARE(DataRestore::findBackup(dir.path()), QDir::cleanPath(dir.path()));
        put(dir.filePath(u"Bewerbungs-Daten/y.kvf"_s), "y");
        QCOMPARE(DataRestore::findBackup(dir.path()), dir.filePath(u"Bewerbungs-Daten"_s));
    }

    // The setup files come only from an archive whose signature matches the download key.
    void setupFilesOnlyFromSignedArchive_data()
    {
        QTest::addColumn<bool>("signatureMatches");
        QTest::newRow("signed") << true;
        QTest::newRow("signature does not match") << false;
    }
    void setupFilesOnlyFromSignedArchive()
    {
        QFETCH(bool, signatureMatches);
        Setup s;
        TestKeys maker;
        TestKeys someoneElse;
        QTemporaryDir source;
        QList<ZipArchive::Member> members;
        for (const QString &name : {u"SETUP.EXE"_s, u"setup.lst"_s, u"karvolin-dexamora.cab"_s, u"liesmich.txt"_s}) {
            put(source.filePath(name), name.toUtf8());
            members.append({name, source.filePath(name)});
        }
        const QString zip = source.filePath(u"vantor.zip"_s);
        QVERIFY(ZipArchive::create(zip, members));
        const QByteArray archive = content(zip);

        LocalHttpServer server;
        QVERIFY(server.start());
        server.setResponse(u"/downloads/vantor.zip"_s, {200, archive, "application/zip", 0});
        server.setResponse(u"/downloads/vantor.zip.sig"_s,
                           {200, (signatureMatches ? maker : someoneElse).sign(archive), "application/octet-stream", 0});
        s.setDownloadServer(server.url(u"/"_s), maker.publicBase64());

        DataBackup::Request request;
        request.what = DataBackup::What::SoftwareAndData;
        request.source = s.data;
        request.targetFolder = s.dir.filePath(u"Ziel"_s);
        request.downloadTimeoutMs = 20000;
        const DataBackup::Result result = runBackup(s.platform, request);

        const QStringList setupFiles{u"SETUP.EXE"_s, u"karvolin-dexamora.cab"_s, u"setup.lst"_s};
        QStringList inTarget = QDir(request.targetFolder).entryList(QDir::Files);
        inTarget.sort();
        QVERIFY(!QFileInfo::exists(s.platform.paths.backupWorkFolder() + u"vantor.zip"));
        // The data are backed up either way.
        QVERIFY(QFileInfo::exists(request.targetFolder + u"/Bewerbungs-Daten/Firma A.kvf"));
        if (signatureMatches) {
            QVERIFY2(result.ok(), qPrintable(result.failures.join(u'\n')));
            QCOMPARE(inTarget, setupFiles);
            QCOMPARE(content(request.targetFolder + u"/setup.lst"), QByteArray("setup.lst"));
        } else {
            QCOMPARE(result.failures.size(), 1);
            QVERIFY(inTarget.isEmpty());
            QVERIFY(!QFileInfo::exists(s.platform.paths.backupWorkFolder() + u"SETUP.EXE"));
        }
    }

    void noDownloadServerMeansNoSetupFiles()
    {
        Setup s;
        DataBackup::Request request;
        request.what = DataBackup::What::Software;
        request.targetFolder = s.dir.filePath(u"Ziel"_s);
        const auto result = runBackup(s.platform, request);
        QCOMPARE(result.failures.size(), 1);
        QVERIFY(QDir(request.targetFolder).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBackupRestore)
#include "tst_backuprestore.moc"
