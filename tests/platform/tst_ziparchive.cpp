/*
 * Exercises ZipArchive from both ends: archives made by buildZip or by ZipArchive::create are
 * unpacked below a QTemporaryDir, and the result is compared with what then lies on disk. Refusals
 * are checked in two parts, the code (mostly with the name) in ZipError and the state of the
 * target, which must be as it was before the call. Slots ending in _data fill the rows for the
 * slot of the same name. Qt Test runs the slots in the order they are declared, and the first one
 * depends on that, because it looks at which libraries the process has loaded so far.
 */
#include "platform/ZipArchive.h"

#include "record/AtomicFile.h"
#include "RawZip.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace kd;
using kd::test::buildZip;
using kd::test::filesBelow;
using namespace Qt::StringLiterals;

// Needed so that refusalCodes_data can use the enum as a column type and QFETCH can read it back
// from the test row.
Q_DECLARE_METATYPE(kd::ZipError::Code)

class TestZipArchive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The libzip module comes with the first archive, so no start loads libzip. (The first test
    // of this process: it has unpacked nothing before. This test links libzip itself, to build
    // its archives.)
    void moduleIsLoadedWithTheFirstArchive()
    {
        // A control for the helper: Qt's core library is certainly loaded here, so a libraryLoaded
        // that answered false to everything would fail on this line instead of letting the next
        // one pass for nothing.
        QVERIFY(kd::test::libraryLoaded("libQt6Core"));
        // Must come before any extraction in this process. A slot that unpacks something and is
        // declared above this one would make the check fail.
        QVERIFY(!kd::test::libraryLoaded("karvolin-dexamora-zip"));
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("vantor.zip"));
        QVERIFY(buildZip(zip, {{"setup.lst", "[Setup]"}}));
        const Expected<QStringList, ZipError> written = ZipArchive::extractAll(zip, dir.filePath(QStringLiteral("out")));
        // The conditional asks for error() just when there is one; a result that succeeded holds a
        // list and no error to describe.
        QVERIFY2(written, written ? "" : qPrintable(written.error().name + u' ' + written.error().detail));
        QCOMPARE(*written, QStringList{QStringLiteral("setup.lst")});
        QVERIFY(kd::test::libraryLoaded("karvolin-dexamora-zip"));
    }

    void unpacksEverything()
    {
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("vantor.zip"));
        // Seven entries give five files. "sub/" is a bare folder and is not reported as a file,
        // "win\made.txt" has its backslash turned into a folder separator, and "./dot/x.txt" and
        // "dot/x.txt" are two spellings of one path. Which of those two contents wins is not
        // checked.
        QVERIFY(buildZip(zip, {{"setup.exe", "MZ"}, {"setup.lst", "[Setup]"}, {"sub/", ""}, {"sub/karvolin-dexamora.cab", "cab"},
                               {"./dot/x.txt", "x"}, {"win\\made.txt", "w"}, {"dot/x.txt", "y"}}));
        const QString target = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(target));
        // Puts an older file where the archive has an entry of the same name; the last check of
        // this test shows that the entry replaced it.
        QVERIFY(AtomicFile::write(target + u"/setup.lst", "old"));
        Expected<QStringList, ZipError> written = ZipArchive::extractAll(zip, target);
        QVERIFY(written);
        // Kept in sorted order, since it is compared with the sorted report below as well as with
        // the listing of the folder.
        const QStringList files = {QStringLiteral("dot/x.txt"), QStringLiteral("setup.exe"), QStringLiteral("setup.lst"),
                                   QStringLiteral("sub/karvolin-dexamora.cab"), QStringLiteral("win/made.txt")};
        QCOMPARE(filesBelow(target), files);
        // What it reports having written is what is there, each file once.
        written->sort();
        QCOMPARE(*written, files);
        QCOMPARE(AtomicFile::read(target + u"/setup.lst", test::AnyFileBytes).value_or(QByteArray()), QByteArray("[Setup]"));
    }

    void refusedArchives_data()
    {
        QTest::addColumn<QByteArray>("badName");
        QTest::addColumn<bool>("link");
        QTest::newRow("dot-dot") << QByteArray("../escaped.txt") << false;
        QTest::newRow("dot-dot inside") << QByteArray("sub/../../escaped.txt") << false;
        QTest::newRow("absolute") << QByteArray("/tmp/escaped.txt") << false;
        // Backslashes count as separators when unpacking, as win\made.txt shows in
        // unpacksEverything, so this is the same climb as in the first row.
        QTest::newRow("backslash dot-dot") << QByteArray("..\\escaped.txt") << false;
        QTest::newRow("drive letter") << QByteArray("c:\\escaped.txt") << false;
        // The name is harmless here; what has to be refused is the kind of entry. For this row the
        // content handed to buildZip is the path the link points to.
        QTest::newRow("link") << QByteArray("innocent") << true;
    }
    void refusedArchives()
    {
        QFETCH(QByteArray, badName);
        QFETCH(bool, link);
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("bad.zip"));
        // A good entry first: nothing at all may be written for a refused archive.
        QVERIFY(buildZip(zip, {{"good.txt", "good"}, {badName, link ? QByteArray("/etc/passwd") : QByteArray("bad"), link}, {"last.txt", "x"}}));
        // Two levels deep, and neither exists yet. A file that climbed one level out would land in
        // "deep", still inside the temporary directory, where the listing at the end would find
        // it.
        const QString target = dir.filePath(QStringLiteral("deep/out"));
        const Expected<QStringList, ZipError> unpacked = ZipArchive::extractAll(zip, target);
        QVERIFY(!unpacked);
        QCOMPARE(unpacked.error().code, ZipError::Code::Outside);
        // The error carries the name as the archive spells it, backslashes included, and not a
        // cleaned-up path.
        QCOMPARE(unpacked.error().name, QString::fromUtf8(badName));
        QVERIFY(!QFileInfo::exists(target));
        // bad.zip is the one file left below the whole directory, so neither good.txt, which
        // precedes the bad entry, nor last.txt, which follows it, was written anywhere in it.
        QCOMPARE(filesBelow(dir.path()), QStringList{QStringLiteral("bad.zip")});
    }

    // The link is met only after other entries were unpacked: the target stays as it was, the
    // file the archive would have replaced included, and nothing arrives behind the link.
    void linkInTheTargetDoesNotCarryEntriesOut()
    {
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("a.zip"));
        // The order matters: a new file and a replacement come before the entry that runs into the
        // link, so both have to be absent from the target after the refusal.
        QVERIFY(buildZip(zip, {{"neu.txt", "neu"}, {"vorhanden.txt", "neu"}, {"linked/x.txt", "x"}}));
        const QString target = dir.filePath(QStringLiteral("out"));
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(target));
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(AtomicFile::write(target + u"/vorhanden.txt", "alt"));
        // out/linked leads to the sibling folder "elsewhere". Following it while writing
        // linked/x.txt would put x.txt there, although the entry's name looks harmless.
        QVERIFY(QFile::link(elsewhere, target + u"/linked"));
        const Expected<QStringList, ZipError> unpacked = ZipArchive::extractAll(zip, target);
        QVERIFY(!unpacked);
        QCOMPARE(unpacked.error().code, ZipError::Code::Outside);
        QCOMPARE(unpacked.error().name, QStringLiteral("linked/x.txt"));
        QVERIFY(filesBelow(elsewhere).isEmpty());
        // Hidden and system entries are listed too, so that leftovers with a dot name would show.
        // neu.txt must not appear: a refused archive adds nothing, not even the entries that came
        // before the refusal.
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("linked"), QStringLiteral("vorhanden.txt")}));
        QCOMPARE(AtomicFile::read(target + u"/vorhanden.txt", test::AnyFileBytes), QByteArray("alt"));
    }

    void sizeLimit()
    {
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("big.zip"));
        // Each entry stays below the limit of 8000 bytes set here; together they unpack to 10000.
        QVERIFY(buildZip(zip, {{"a", QByteArray(5000, 'a')}, {"b", QByteArray(5000, 'b')}}));
        ZipArchive::Limits limits;
        limits.maxTotalBytes = 8000;
        const Expected<QStringList, ZipError> unpacked = ZipArchive::extractAll(zip, dir.filePath(QStringLiteral("out")), limits);
        QVERIFY(!unpacked);
        QCOMPARE(unpacked.error().code, ZipError::Code::TooLarge);
        // The folder did not exist before the call, and the refusal must not even create it.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("out"))));
    }

    // An archive that unpacks to far more than it weighs is a bomb, not one of the program's
    // own archives: refused by default, before anything is written. Programs packed as they
    // are in ours (a few times smaller) still unpack.
    void packedFarSmallerIsRefused()
    {
        QTemporaryDir dir;
        const QString bomb = dir.filePath(QStringLiteral("bombe.zip"));
        // 8 MiB of zeros, unpacked with the default limits: no Limits are passed, so the refusal
        // has to come from what ZipArchive applies by itself.
        QVERIFY(buildZip(bomb, {{"a", QByteArray(8 * 1024 * 1024, '\0')}}));
        // Makes sure the archive is what the test needs. Below 64 KiB for 8 MiB of content means a
        // ratio above 128 to 1; a buildZip that stored without compressing would fail here.
        QVERIFY(QFileInfo(bomb).size() < 64 * 1024);
        const Expected<QStringList, ZipError> refused = ZipArchive::extractAll(bomb, dir.filePath(QStringLiteral("out")));
        QVERIFY(!refused);
        QCOMPARE(refused.error().code, ZipError::Code::TooLarge);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("out"))));

        // 2 MB that pack to about a quarter, as program files do.
        QByteArray program;
        // The fixed seed gives the same bytes on each run, so the packed size does not vary
        // between runs.
        QRandomGenerator random(52);
        // Bytes from 0 to 15 leave the compressor something to gain but no long runs, unlike the
        // zeros above.
        for (int i = 0; i < 2 * 1024 * 1024; ++i)
            program += char(random.bounded(16));
        const QString ours = dir.filePath(QStringLiteral("vantor.zip"));
        QVERIFY(buildZip(ours, {{"vantor", program}}));
        const Expected<QStringList, ZipError> unpacked = ZipArchive::extractAll(ours, dir.filePath(QStringLiteral("setup")));
        QVERIFY(unpacked);
        // Compares sizes: the unpacked file has all of its 2 MiB.
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("setup/vantor"))).size(), program.size());
    }

    // What stands in the target or exceeds the limits refuses the whole archive, with the
    // entry that met it; the target stays as it was.
    void refusalCodes_data()
    {
        QTest::addColumn<QString>("inTarget"); // "dir/" a folder, else a file; empty: nothing
        QTest::addColumn<int>("maxEntries");
        QTest::addColumn<ZipError::Code>("code");
        QTest::addColumn<QString>("name");
        // The archive below has three entries, so a limit of 2 is one too few. The empty name in
        // this row means that the name in the error is not compared.
        QTest::newRow("too many entries") << QString() << 2 << ZipError::Code::TooManyEntries << QString();
        // The archive needs "sub" as a folder, but a file of that name is there. The error names
        // the entry that could not be placed, sub/x.txt, and not the file in the way. The limit of
        // 100 plays no part in this row or the next.
        QTest::newRow("a file where a folder belongs") << u"sub"_s << 100 << ZipError::Code::FileInTheWay << u"sub/x.txt"_s;
        QTest::newRow("a folder where a file belongs") << u"a.txt/"_s << 100 << ZipError::Code::FolderInTheWay << u"a.txt"_s;
    }
    void refusalCodes()
    {
        QFETCH(QString, inTarget);
        QFETCH(int, maxEntries);
        QFETCH(ZipError::Code, code);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString zip = dir.filePath(u"a.zip"_s);
        QVERIFY(buildZip(zip, {{"a.txt", "a"}, {"b.txt", "b"}, {"sub/x.txt", "x"}}));
        const QString target = dir.filePath(u"out"_s);
        QVERIFY(QDir().mkpath(target));
        // The trailing slash is what tells the two kinds of obstacle apart: "a.txt/" becomes a
        // folder, "sub" becomes a file with the content "alt".
        if (inTarget.endsWith(u'/'))
            QVERIFY(QDir().mkpath(target + u'/' + inTarget));
        else if (!inTarget.isEmpty())
            QVERIFY(AtomicFile::write(target + u'/' + inTarget, "alt"));
        // Taken after the obstacle is in place, so the comparison at the end covers the obstacle
        // as well as anything the extraction might have added.
        const QStringList before = filesBelow(target);
        ZipArchive::Limits limits;
        limits.maxEntries = maxEntries;
        const Expected<QStringList, ZipError> unpacked = ZipArchive::extractAll(zip, target, limits);
        QVERIFY(!unpacked);
        QCOMPARE(unpacked.error().code, code);
        if (!name.isEmpty())
            QCOMPARE(unpacked.error().name, name);
        // In the "sub" row, a.txt and b.txt come first in the archive and could be written without
        // trouble; if either was left behind, the two listings would differ.
        QCOMPARE(filesBelow(target), before);
    }

    void damagedArchive()
    {
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("broken.zip"));
        // Begins with the signature of a zip entry but has no directory at the end, so it fails as
        // an archive even though its first bytes look right.
        QVERIFY(AtomicFile::write(zip, "PK\x03\x04 not really"));
        // A damaged archive and one that does not exist are reported alike: the same code, and as
        // the name the path of the archive itself, since there is no entry to blame.
        for (const QString &archive : {zip, dir.filePath(QStringLiteral("missing.zip"))}) {
            const Expected<QStringList, ZipError> unpacked = ZipArchive::extractAll(archive, dir.filePath(QStringLiteral("out")));
            QVERIFY(!unpacked);
            QCOMPARE(unpacked.error().code, ZipError::Code::Unreadable);
            QCOMPARE(unpacked.error().name, archive);
            QVERIFY(!unpacked.error().detail.isEmpty()); // libzip's own words
        }
    }

    void packAndUnpack()
    {
        QTemporaryDir dir;
        QVERIFY(AtomicFile::write(dir.filePath(QStringLiteral("Lebenslauf.pdf")), "%PDF-1.4 cv"));
        QVERIFY(AtomicFile::write(dir.filePath(QStringLiteral("Zeugnis.pdf")), "%PDF-1.4 z"));
        const QString zip = dir.filePath(QStringLiteral("Bewerbungsunterlagen.zip"));
        // Each member pairs the name inside the archive with the file on disk. The second pair
        // differs in all respects that could go wrong: another file name, a folder, a blank and an
        // umlaut.
        const Expected<void, ZipError> packed =
            ZipArchive::create(zip, {{QStringLiteral("Lebenslauf.pdf"), dir.filePath(QStringLiteral("Lebenslauf.pdf"))},
                                     {QStringLiteral("Anlagen/Zeugnis ä.pdf"), dir.filePath(QStringLiteral("Zeugnis.pdf"))}});
        QVERIFY(packed);
        QVERIFY(ZipArchive::extractAll(zip, dir.filePath(QStringLiteral("out"))));
        // Reading the file back under its archive name shows that the umlaut survived both
        // directions.
        QCOMPARE(AtomicFile::read(dir.filePath(QStringLiteral("out/Anlagen/Zeugnis ä.pdf")), test::AnyFileBytes).value_or(QByteArray()), QByteArray("%PDF-1.4 z"));

        // Names that could not be unpacked again, and missing files, are refused before writing.
        struct Refused
        {
            ZipArchive::Member member;
            ZipError::Code code;
            // What the error should name depends on the cause: the name inside the archive if that
            // is unusable, the path on disk if the source file is missing.
            QString name;
        };
        const QString zeugnis = dir.filePath(QStringLiteral("Zeugnis.pdf"));
        const QString missing = dir.filePath(QStringLiteral("missing"));
        // "a\b" is refused because extraction would read the backslash as a folder separator and
        // bring the file back as a/b, not under the name it was packed with.
        for (const Refused &r : {Refused{{QStringLiteral("../x"), zeugnis}, ZipError::Code::UnusableName, QStringLiteral("../x")},
                                 Refused{{QStringLiteral("a\\b"), zeugnis}, ZipError::Code::UnusableName, QStringLiteral("a\\b")},
                                 Refused{{QStringLiteral("x"), missing}, ZipError::Code::MemberMissing, missing}}) {
            const Expected<void, ZipError> refused = ZipArchive::create(dir.filePath(QStringLiteral("x.zip")), {r.member});
            QVERIFY(!refused);
            QCOMPARE(refused.error().code, r.code);
            QCOMPARE(refused.error().name, r.name);
        }
        // Checked once after all three attempts, which share this path; one that left a file
        // behind would be seen here.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("x.zip"))));
    }

    // Unpacked files keep the rights of the files they replace (a program stays executable,
    // whatever its archive says); new files take the rights they were packed with.
    void unpackedFilesKeepTheirRights()
    {
        QTemporaryDir dir;
        // Keeps nine-flag noise out of the comparison: QFileInfo also reports the rights of the
        // current user as separate flags, which would make the value differ from "executable".
        // Write rights for group and others are not compared.
        const auto modeOf = [](const QString &path) {
            return int(QFileInfo(path).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        };
        const QString program = dir.filePath(u"p"_s);
        const QString tool = dir.filePath(u"t"_s);
        QVERIFY(AtomicFile::write(program, "new program") && AtomicFile::write(tool, "tool"));
        // Packed without any right to execute, as if the archive had lost it; the tool below is
        // packed with it.
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        const QFile::Permissions executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(tool, executable));
        const QString zip = dir.filePath(u"a.zip"_s);
        QVERIFY(ZipArchive::create(zip, {{u"bin/karvolin-dexamora"_s, program}, {u"bin/neu"_s, tool}}));
        const QString target = dir.filePath(u"out"_s);
        QDir().mkpath(target + u"/bin"_s);
        const QString installed = target + u"/bin/karvolin-dexamora"_s;
        QVERIFY(AtomicFile::write(installed, "old program"));
        // The installed program is executable while its replacement in the archive is not. After
        // unpacking it must hold the new bytes and still have these rights.
        QVERIFY(QFile::setPermissions(installed, executable));
        QVERIFY(ZipArchive::extractAll(zip, target));
        QCOMPARE(AtomicFile::read(installed, test::AnyFileBytes).value_or(QByteArray()), "new program"_ba);
        QCOMPARE(modeOf(installed), int(executable));
        // Nothing stood at bin/neu before, so here the rights come from the archive, which took
        // them from the tool.
        QCOMPARE(modeOf(target + u"/bin/neu"_s), int(executable));
    }

    // Packing tells how far it has come, up to 100, and a cancel at any point ends it as
    // cancelled, leaving neither the archive nor a half-written file behind; an older archive
    // of the same name stays as it was.
    void progressAndCancel_data()
    {
        QTest::addColumn<int>("cancelAt"); // percent at which the cancel flag is set; -1 never
        // Any negative value means no cancelling; the report callback tests for that before it
        // compares percentages.
        QTest::newRow("whole") << -1;
        QTest::newRow("cancelled at the start") << 0;
        QTest::newRow("cancelled half way") << 50;
    }
    void progressAndCancel()
    {
        QFETCH(int, cancelAt);
        QTemporaryDir dir;
        // The size gives packing something to report between start and end; the row "whole"
        // expects more than two reports.
        const QByteArray noise = test::noise(6 * 1024 * 1024);
        QVERIFY(AtomicFile::write(dir.filePath(QStringLiteral("a.pdf")), noise));
        QVERIFY(AtomicFile::write(dir.filePath(QStringLiteral("b.pdf")), noise.left(1000)));
        const QString zip = dir.filePath(QStringLiteral("Bewerbungsunterlagen.zip"));
        // Stands at the path the new archive is meant for. It must be replaced on success and
        // still be there, byte for byte, after a cancel.
        QVERIFY(AtomicFile::write(zip, "older archive"));

        // The row for 0 sets the flag before create is called, so packing meets it without waiting
        // for a first report. Progress holds only a pointer to it, so the flag has to outlive the
        // call.
        std::atomic_bool cancelled = cancelAt == 0;
        QList<int> told;
        ZipArchive::Progress progress;
        progress.cancelled = &cancelled;
        progress.report = [&](int percent) {
            told << percent;
            // "At least" and not "equal", because the reports need not hit 50 exactly.
            if (cancelAt >= 0 && percent >= cancelAt)
                cancelled = true;
        };
        const Expected<void, ZipError> packed = ZipArchive::create(zip,
                                                                   {{QStringLiteral("a.pdf"), dir.filePath(QStringLiteral("a.pdf"))},
                                                                    {QStringLiteral("b.pdf"), dir.filePath(QStringLiteral("b.pdf"))}},
                                                                   progress);
        // Holds for all rows: the percentages may repeat but must not go back.
        QVERIFY(std::is_sorted(told.cbegin(), told.cend()));
        if (cancelAt < 0) {
            QVERIFY(packed);
            QVERIFY(told.size() > 2);
            QCOMPARE(told.last(), 100);
            QVERIFY(ZipArchive::extractAll(zip, dir.filePath(QStringLiteral("out"))));
            QCOMPARE(AtomicFile::read(dir.filePath(QStringLiteral("out/a.pdf")), test::AnyFileBytes).value_or(QByteArray()), noise);
            return;
        }
        QVERIFY(!packed);
        QCOMPARE(packed.error().code, ZipError::Code::Cancelled);
        // A cancel may come before the first report, so an empty list is fine; what must not
        // happen is a report of 100 for an archive that was not finished.
        QVERIFY(told.isEmpty() || told.last() < 100);
        QCOMPARE(AtomicFile::read(zip, test::AnyFileBytes).value_or(QByteArray()), QByteArray("older archive"));
        // a.pdf, b.pdf and the older archive make three; a half-written file left beside them
        // would be a fourth.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    }
};

// No GUI is needed, so a QCoreApplication is enough. The moc include that follows is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestZipArchive)
#include "tst_ziparchive.moc"
