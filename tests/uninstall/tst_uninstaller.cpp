/*
 * Runs the uninstaller against prefixes built in temporary folders and checks what goes, what
 * stays and what is reported. A test puts files and a manifest in place, calls Uninstaller::run()
 * or starts the built uninstaller as a process, then reads the Result or exit status and looks at
 * the disk again. Refused and failed entries are part of a successful Result, whereas an unusable
 * manifest gives an Error and removes nothing. The last test goes the whole way: it installs the
 * build with CMake, loads the installed modules and uninstalls everything again.
 */
#include "uninstall/Uninstaller.h"

#include "platform/FileTypeRegistration.h"
#include "platform/MailModule.h"
#include "platform/NetworkModule.h"
#include "platform/ZipModule.h"
#include "record/AtomicFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using kd::test::filesBelow;
using kd::test::putFile;
using namespace Qt::StringLiterals;

// The tests share no state: each run of a method, and so each data row, has a QTemporaryDir of its
// own, deleted with its content when the method returns.
class TestUninstaller : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only what the manifest lists goes, and nothing outside the prefix whatever a line says.
    void removesExactlyTheListedFiles()
    {
        QTemporaryDir dir;
        const QString prefix = dir.filePath(u"prefix"_s);
        // Beside the prefix, not below it, so that "../outside.txt" in the manifest names a file
        // that really exists and would be lost if the line were followed.
        const QString outside = dir.filePath(u"outside.txt"_s);
        QVERIFY(putFile(outside, "keep"));
        QVERIFY(putFile(prefix + u"/bin/karvolin-dexamora"_s));
        QVERIFY(putFile(prefix + u"/share/applications/karvolin-dexamora.desktop"_s));
        QVERIFY(putFile(prefix + u"/share/applications/other.desktop"_s)); // another program's
        QVERIFY(putFile(prefix + u"/share/Karvolindexamora/muster.kvf"_s)); // the user's data
        // QFile::link() does not create missing folders, so the link's folder has to be there
        // first.
        QVERIFY(QDir().mkpath(prefix + u"/share/karvolin-dexamora"_s));
        QVERIFY(QFile::link(outside, prefix + u"/share/karvolin-dexamora/link"_s));
        // Of the eight lines, the first three are removed and counted. "bin/never-installed"
        // counts nowhere, as there is no such file. The two lines with ".." and the absolute path
        // are refused: "share/applications/../../../outside.txt" climbs two levels to the prefix
        // and a third out of it. The manifest's own line adds nothing to the count, though the
        // file goes as well.
        QVERIFY(putFile(Uninstaller::manifestPath(prefix),
                    "bin/karvolin-dexamora\n"
                    "share/applications/karvolin-dexamora.desktop\n"
                    "share/karvolin-dexamora/link\n"
                    "bin/never-installed\n"
                    "../outside.txt\n"
                    "/etc/hostname\n"
                    "share/applications/../../../outside.txt\n"
                    "share/karvolin-dexamora/install-manifest.txt\n"));

        const Expected<Uninstaller::Result, Uninstaller::Error> removed = Uninstaller::run(prefix);
        QVERIFY2(removed, qPrintable(removed ? QString() : Uninstaller::errorText(removed.error())));
        const Uninstaller::Result &result = *removed;
        // The run itself succeeded, but three refusals are enough to make it incomplete, even with
        // no failure.
        QVERIFY(!result.complete());
        QCOMPARE(result.removed, 3);
        QCOMPARE(result.refused.size(), 3);
        QVERIFY(result.failed.isEmpty());
        // QStringList compares in order: the capital K of the data folder comes before the small a
        // of "applications".
        QCOMPARE(filesBelow(prefix),
                 QStringList({u"share/Karvolindexamora/muster.kvf"_s, u"share/applications/other.desktop"_s}));
        QVERIFY(!QFileInfo::exists(prefix + u"/bin"_s));
        QVERIFY(!QFileInfo::exists(prefix + u"/lib"_s)); // became empty
        QVERIFY(!QFileInfo::exists(prefix + u"/share/karvolin-dexamora"_s));
        QCOMPARE(AtomicFile::read(outside, test::AnyFileBytes).value_or(QByteArray()), "keep"_ba); // the link went, not its target
        QVERIFY(QFileInfo(prefix).isDir());
    }

    // A folder link among an entry's parents leads out of the prefix: the entry is refused and
    // the file behind the link stays, whichever parent the link is.
    void linkedParentFolderLeavesThePrefix_data()
    {
        // "link" is the path below the prefix that becomes a link to the outside folder; "entry"
        // is the manifest line that passes through it, directly, one folder deeper, or with the
        // link as its very first component.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("entry");
        QTest::newRow("direct parent") << u"share/dirlink"_s << u"share/dirlink/file"_s;
        QTest::newRow("higher parent") << u"share/dirlink"_s << u"share/dirlink/sub/file"_s;
        QTest::newRow("first component") << u"lib"_s << u"lib/file"_s;
    }

    void linkedParentFolderLeavesThePrefix()
    {
        QFETCH(QString, link);
        QFETCH(QString, entry);
        QTemporaryDir dir;
        const QString prefix = dir.filePath(u"prefix"_s);
        const QString outside = dir.filePath(u"outside"_s);
        // Both targets exist, so each row's entry leads to a real file through the link. Were it
        // absent, the entry could pass for one that is simply not there, and the refusal would go
        // untested.
        QVERIFY(putFile(outside + u"/file"_s, "keep"));
        QVERIFY(putFile(outside + u"/sub/file"_s, "keep"));
        QVERIFY(putFile(prefix + u"/bin/karvolin-dexamora"_s));
        // Creates only the folders above the link: "share" for "share/dirlink", and just the
        // prefix, which is there already, for "lib". The link's own name must stay free for
        // QFile::link().
        QVERIFY(QDir().mkpath(QFileInfo(prefix + u'/' + link).path()));
        QVERIFY(QFile::link(outside, prefix + u'/' + link));
        // The ordinary entry comes first and must still be removed: one refusal does not undo or
        // prevent the rest, hence one removed and one refused below.
        QVERIFY(putFile(Uninstaller::manifestPath(prefix), "bin/karvolin-dexamora\n" + entry.toUtf8() + "\n"));

        const Expected<Uninstaller::Result, Uninstaller::Error> removed = Uninstaller::run(prefix);
        QVERIFY(removed);
        const Uninstaller::Result &result = *removed;
        QVERIFY(!result.complete());
        QCOMPARE(result.removed, 1);
        QCOMPARE(result.refused, QStringList{entry});
        QVERIFY(result.failed.isEmpty());
        QCOMPARE(filesBelow(outside), QStringList({u"file"_s, u"sub/file"_s}));
        // isSymLink() looks at the link itself, not at its target: the link was not listed, so it
        // stays along with the files behind it.
        QVERIFY(QFileInfo(prefix + u'/' + link).isSymLink());
        QVERIFY(!QFileInfo::exists(prefix + u"/bin"_s));
    }

    // A line names the file its path names, spelled as it may be: "." parts and doubled
    // slashes are no way out of the prefix.
    void linesAreNormalised_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("dot part") << u"share/./karvolin-dexamora/a"_s;
        QTest::newRow("doubled slash") << u"bin//karvolin-dexamora"_s;
        QTest::newRow("leading dot") << u"./bin/karvolin-dexamora"_s;
        QTest::newRow("trailing slash") << u"bin/karvolin-dexamora/"_s;
    }
    void linesAreNormalised()
    {
        QFETCH(QString, line);
        QTemporaryDir dir;
        const QString prefix = dir.filePath(u"prefix"_s);
        QVERIFY(putFile(prefix + u"/bin/karvolin-dexamora"_s));
        // Both files exist in every row, and each row's line names one of them. A count of 1 thus
        // shows that the line found its file and was not passed over as missing.
        QVERIFY(putFile(prefix + u"/share/karvolin-dexamora/a"_s));
        QVERIFY(putFile(Uninstaller::manifestPath(prefix), line.toUtf8() + '\n'));
        const Expected<Uninstaller::Result, Uninstaller::Error> removed = Uninstaller::run(prefix);
        QVERIFY2(removed, qPrintable(removed ? QString() : Uninstaller::errorText(removed.error())));
        const Uninstaller::Result &result = *removed;
        QVERIFY2(result.complete(), qPrintable(result.refused.join(u", "_s)));
        QCOMPARE(result.removed, 1);
        // The cleaned path is needed for the check to mean anything: "bin/karvolin-dexamora/" with
        // its slash would not be found even if the file were still there, while
        // "bin/karvolin-dexamora" would.
        QVERIFY(!QFileInfo::exists(prefix + u'/' + QDir::cleanPath(line)));
    }

    // Only a link is a way out of the prefix; anything else that stops an entry is no refusal:
    // a file where a folder would be means the entry is not there, an error is a failure.
    void onlyLinksAreRefused_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("failed");
        // "bin/karvolin-dexamora" is a plain file here, so nothing can exist below it and the
        // entry counts as absent.
        QTest::newRow("file in a folder's place") << u"bin/karvolin-dexamora/x"_s << false;
        // A name of 300 characters is over the 255 bytes that common Linux file systems allow, so
        // looking it up gives an error other than "not found".
        QTest::newRow("folder name too long") << (QString(300, u'a') + u"/x"_s) << true;
    }
    void onlyLinksAreRefused()
    {
        QFETCH(QString, entry);
        QFETCH(bool, failed);
        QTemporaryDir dir;
        const QString prefix = dir.filePath(u"prefix"_s);
        QVERIFY(putFile(prefix + u"/bin/karvolin-dexamora"_s));
        QVERIFY(putFile(Uninstaller::manifestPath(prefix), entry.toUtf8() + '\n'));
        const Expected<Uninstaller::Result, Uninstaller::Error> removed = Uninstaller::run(prefix);
        QVERIFY(removed);
        const Uninstaller::Result &result = *removed;
        // An entry that is not there leaves the result complete; only the real error makes it
        // incomplete.
        QCOMPARE(result.complete(), !failed);
        QCOMPARE(result.refused, QStringList());
        QCOMPARE(result.failed.size(), failed ? 1 : 0);
        // In the first row this file stands where the entry's parent folder would be, so clearing
        // up emptied parents must not take it.
        QVERIFY(QFileInfo::exists(prefix + u"/bin/karvolin-dexamora"_s));
    }

    // A manifest that cannot be read is named for what it is; nothing goes.
    void unreadableManifestSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("content"); // "-" none, "/" a folder in its place
        QTest::addColumn<QString>("says");
        QTest::newRow("missing") << "-"_ba << u"Die Liste der installierten Dateien fehlt: "_s;
        // One byte over the limit: 4 * 1024 * 1024 + 1 = 4194305. The text is that of a manifest
        // that cannot be read, not that of a missing one.
        QTest::newRow("over 4 MB") << QByteArray(4 * 1024 * 1024 + 1, 'a')
                                   << u"Die Liste der installierten Dateien kann nicht gelesen werden: "_s;
        QTest::newRow("a folder") << "/"_ba << u"Die Liste der installierten Dateien kann nicht gelesen werden: "_s;
    }
    void unreadableManifestSaysWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        QTemporaryDir dir;
        QVERIFY(putFile(dir.filePath(u"bin/karvolin-dexamora"_s)));
        const QString manifest = Uninstaller::manifestPath(dir.path());
        if (content == "/")
            QVERIFY(QDir().mkpath(manifest));
        else if (content != "-")
            QVERIFY(putFile(manifest, content));
        const Expected<Uninstaller::Result, Uninstaller::Error> removed = Uninstaller::run(dir.path());
        QVERIFY(!removed);
        // The three rows share one error code; only the text tells a missing list from an
        // unreadable one.
        QCOMPARE(removed.error().code, Uninstaller::Error::Code::NoManifest);
        const QString error = Uninstaller::errorText(removed.error());
        // Only the beginning is compared, up to the colon and blank; what follows is left open.
        QVERIFY2(error.startsWith(says), qPrintable(error));
        QVERIFY(QFileInfo::exists(dir.filePath(u"bin/karvolin-dexamora"_s)));
    }

    // Run by a script with "--yes", the uninstaller's exit status tells whether the
    // installation went completely.
    void scriptExitStatus_data()
    {
        // The manifest is written only for rows other than "-". "complete" is whether exit status
        // 0 is expected.
        QTest::addColumn<QByteArray>("manifest"); // "-" none
        QTest::addColumn<bool>("complete");
        QTest::newRow("everything removed") << "bin/karvolin-dexamora-uninstall\nbin/karvolin-dexamora\n"_ba << true;
        QTest::newRow("manifest missing") << "-"_ba << false;
        QTest::newRow("entry refused") << "bin/karvolin-dexamora\nlib/daten.kvf\n"_ba << false;
    }
    void scriptExitStatus()
    {
        QFETCH(QByteArray, manifest);
        QFETCH(bool, complete);
        QTemporaryDir home;
        const QString prefix = home.filePath(u"prefix"_s);
        const QString outside = home.filePath(u"outside"_s);
        QVERIFY(putFile(outside + u"/daten.kvf"_s, "keep"));
        QVERIFY(QDir().mkpath(prefix));
        // "lib" leads out of the prefix in every row, but only the last row's manifest has an
        // entry below it, "lib/daten.kvf", which must be refused.
        QVERIFY(QFile::link(outside, prefix + u"/lib"_s));
        QVERIFY(putFile(prefix + u"/bin/karvolin-dexamora"_s));
        const QString program = prefix + u"/bin/karvolin-dexamora-uninstall"_s;
        // The program runs from a copy inside the prefix because it is given no prefix on its
        // command line, and because the first row lists the program itself: the copy goes, the
        // built one stays. The file put into "bin" just before has created the folder that
        // QFile::copy() needs.
        QVERIFY(QFile::copy(QStringLiteral(KD_UNINSTALLER), program));
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
        if (manifest != "-")
            QVERIFY(putFile(Uninstaller::manifestPath(prefix), manifest));

        QProcess uninstall;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // HOME points into the temporary folder to keep the run away from the real user's files,
        // and the offscreen platform lets it run without a display.
        env.insert(u"HOME"_s, home.path());
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        uninstall.setProcessEnvironment(env);
        uninstall.start(program, {u"--yes"_s});
        QVERIFY(uninstall.waitForFinished(60000));
        // Checked before the exit code, which means nothing after a crash; a crash could otherwise
        // pass for the expected non-zero status.
        QCOMPARE(uninstall.exitStatus(), QProcess::NormalExit);
        QCOMPARE(uninstall.exitCode() == 0, complete);
        // The file stays only where there is no manifest. In the refused row it is gone although
        // the exit status is not 0: the uninstaller removes what it can and still reports the
        // rest.
        QCOMPARE(QFileInfo::exists(prefix + u"/bin/karvolin-dexamora"_s), manifest == "-");
        QVERIFY(QFileInfo::exists(outside + u"/daten.kvf"_s));
    }

    // The real installation for one user, removed by the real uninstaller.
    void installThenUninstall()
    {
        QTemporaryDir home;
        const QString prefix = home.filePath(u".local"_s);
        // Inside the prefix, in a folder that differs from the program's "share/karvolin-dexamora"
        // only in its spelling with a capital K and no hyphen. It is not an installed file, so it
        // must outlive the uninstaller.
        const QString data = home.filePath(u".local/share/Karvolindexamora/muster.kvf"_s);
        const QString document = home.filePath(u"Documents/Karvolindexamora/Bewerbung.kvf"_s);
        QVERIFY(putFile(data, "data"));
        QVERIFY(putFile(document, "document"));

        QProcess install;
        install.start(QStringLiteral(KD_CMAKE_COMMAND),
                      {u"--install"_s, QStringLiteral(KD_BUILD_DIR), u"--prefix"_s, prefix});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
        const QString manifest = Uninstaller::manifestPath(prefix);
        // The install step has written the manifest. The newline at its end would give an empty
        // last entry, and an empty name would stand for the prefix itself in the checks below, so
        // empty parts are skipped.
        const QStringList installed = QString::fromUtf8(AtomicFile::read(manifest, test::AnyFileBytes).value_or(QByteArray()))
                                          .split(u'\n', Qt::SkipEmptyParts);
        for (const QString &file :
             {u"bin/karvolin-dexamora"_s, u"bin/vantor-update"_s, u"bin/karvolin-dexamora-uninstall"_s,
              u"share/applications/karvolin-dexamora.desktop"_s, u"share/mime/packages/karvolin-dexamora.xml"_s,
              u"lib/karvolin-dexamora/karvolin-dexamora-mail.so"_s, u"lib/karvolin-dexamora/karvolin-dexamora-zip.so"_s,
              u"lib/karvolin-dexamora/karvolin-dexamora-network.so"_s})
            QVERIFY2(installed.contains(file), qPrintable(file));
        // The installed programs find their modules, and they are theirs.
        const QString program = prefix + u"/bin/karvolin-dexamora"_s;
        // The module's path follows from the program's: from "bin" below the prefix to
        // "lib/karvolin-dexamora" below the same prefix. Loading the modules from there shows that
        // the installed files are usable, not just present.
        const QString mailModule = ProgramModule::pathFor(program, MailModule::Entry::FileName);
        QCOMPARE(mailModule, prefix + u"/lib/karvolin-dexamora/karvolin-dexamora-mail.so"_s);
        const auto loaded = ProgramModule::load<MailModule::Entry>(mailModule);
        QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().detail));
        const auto zip = ProgramModule::load<ZipModule::Entry>(ProgramModule::pathFor(program, ZipModule::Entry::FileName));
        QVERIFY2(zip, qPrintable(zip ? QString() : zip.error().detail));
        const auto network = ProgramModule::load<NetworkModule::Entry>(ProgramModule::pathFor(program, NetworkModule::Entry::FileName));
        QVERIFY2(network, qPrintable(network ? QString() : network.error().detail));
        // Each listed file must exist now; otherwise the check after uninstalling, that none
        // exists, would prove nothing.
        for (const QString &file : installed)
            QVERIFY2(QFileInfo::exists(prefix + u'/' + file), qPrintable(file));
        const QByteArray entry = AtomicFile::read(prefix + u"/share/applications/karvolin-dexamora-uninstall.desktop"_s, test::AnyFileBytes)
                                     .value_or(QByteArray());
        // The entry has to carry the absolute path of this prefix, in quotes, as the prefix is
        // chosen only when installing.
        QVERIFY(entry.contains(QByteArray("Exec=\"" + QFile::encodeName(prefix) + "/bin/karvolin-dexamora-uninstall\"")));
        // The same files as the program's own registration writes, so its first start changes none.
        QCOMPARE(AtomicFile::read(prefix + u"/share/applications/karvolin-dexamora.desktop"_s, test::AnyFileBytes).value_or(QByteArray()),
                 XdgFileTypeRegistration::desktopEntry(prefix + u"/bin/karvolin-dexamora"_s));
        QCOMPARE(AtomicFile::read(prefix + u"/share/mime/packages/karvolin-dexamora.xml"_s, test::AnyFileBytes).value_or(QByteArray()),
                 XdgFileTypeRegistration::mimePackage());

        QProcess uninstall;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, home.path());
        // The XDG folders are set as well as HOME: if they were inherited, they would take
        // precedence and lead to the real user's data and settings.
        env.insert(u"XDG_DATA_HOME"_s, prefix + u"/share"_s);
        env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u".config"_s));
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        uninstall.setProcessEnvironment(env);
        // Started by its absolute path, from another working folder.
        uninstall.setWorkingDirectory(QDir::tempPath());
        uninstall.start(prefix + u"/bin/karvolin-dexamora-uninstall"_s, {u"--yes"_s});
        QVERIFY(uninstall.waitForFinished(60000));
        QCOMPARE(uninstall.exitCode(), 0);
        // The question and the closing report, answered by the script.
        const QString report = QString::fromLocal8Bit(uninstall.readAllStandardError());
        QVERIFY2(report.contains(u"Soll Karvolindexamora"_s) && report.contains(u"entfernt: "_s), qPrintable(report));

        for (const QString &file : installed)
            QVERIFY2(!QFileInfo::exists(prefix + u'/' + file), qPrintable(file));
        // "bin" and "lib" held only installed files, so they go once empty. "share" still holds
        // the user's data file and is not checked here.
        QVERIFY(!QFileInfo::exists(prefix + u"/bin"_s));
        QVERIFY(!QFileInfo::exists(prefix + u"/lib"_s));
        // Exactly the two files put there at the start, the one under ".local" and the one under
        // "Documents"; any further .kvf file left behind would raise the count.
        QCOMPARE(filesBelow(home.path()).filter(u".kvf"_s).size(), 2);
        QCOMPARE(AtomicFile::read(data, test::AnyFileBytes).value_or(QByteArray()), "data"_ba);
        QCOMPARE(AtomicFile::read(document, test::AnyFileBytes).value_or(QByteArray()), "document"_ba);
    }
};

// No GUI application is needed in the test process itself; the uninstaller runs as a process of
// its own with its own platform setting.
QTEST_GUILESS_MAIN(TestUninstaller)
#include "tst_uninstaller.moc"
