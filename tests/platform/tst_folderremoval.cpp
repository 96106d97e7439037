/*
 * Checks that clearing a folder stops at symbolic links. Each test builds an outside folder with
 * known files in a QTemporaryDir, places links to it, runs FolderRemoval or lets a PrivateFolder
 * go out of scope, and then lists the outside folder again. The data functions supply the rows, so
 * one body covers emptying, removing and the various places of a link.
 */
#include "platform/FolderRemoval.h"
#include "platform/PrivateFolder.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using kd::test::filesBelow;
using kd::test::putFile;
using namespace Qt::StringLiterals;

namespace {

// Compared as a list with the result of filesBelow, so the order of the entries matters as well as
// their names.
const QStringList outsideFiles = {u"daten.kvf"_s, u"sub/notiz.txt"_s};

} // namespace

class TestFolderRemoval : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Wherever a link stands in a folder that is emptied or removed, the link goes and the
    // folder it points to keeps every file.
    void linksAreNotFollowed_data()
    {
        QTest::addColumn<QString>("link");  // relative to the folder; "." is the folder itself
        QTest::addColumn<bool>("removeAll"); // removeTree, else emptyFolder
        QTest::addColumn<bool>("folderLeft");
        for (const bool removeAll : {false, true}) {
            const char *kind = removeAll ? "remove: " : "empty: ";
            // A folder that is itself a link is gone in both modes, so folderLeft is false even
            // for emptyFolder. In the other rows emptying leaves the folder and removing does not.
            QTest::addRow("%sthe folder itself a link", kind) << u"."_s << removeAll << false;
            QTest::addRow("%sa folder link inside", kind) << u"sub/daten"_s << removeAll << !removeAll;
            QTest::addRow("%sa file link inside", kind) << u"sub/daten.kvf"_s << removeAll << !removeAll;
            QTest::addRow("%sa link deep down", kind) << u"a/b/c/d"_s << removeAll << !removeAll;
        }
    }
    void linksAreNotFollowed()
    {
        QFETCH(QString, link);
        QFETCH(bool, removeAll);
        QFETCH(bool, folderLeft);
        QTemporaryDir dir;
        const QString outside = dir.filePath(u"outside"_s);
        for (const QString &file : outsideFiles)
            QVERIFY(putFile(outside + u'/' + file, "keep"));
        const QString folder = dir.filePath(u"temp/ordner"_s);
        // Only the parent is made: QFile::link fails when something already stands at the link's
        // own name.
        QVERIFY(QDir().mkpath(dir.filePath(u"temp"_s)));
        if (link == u".") {
            QVERIFY(QFile::link(outside, folder));
        } else {
            QVERIFY(putFile(folder + u"/eigen.zip"_s));
            QVERIFY(putFile(folder + u"/sub/eigen.txt"_s));
            const QString at = folder + u'/' + link;
            QVERIFY(QDir().mkpath(QFileInfo(at).path()));
            // The target follows the suffix: sub/daten.kvf becomes a link to the file
            // outside/daten.kvf, while sub/daten and a/b/c/d become links to the whole outside
            // folder.
            QVERIFY(QFile::link(link.endsWith(u".kvf") ? outside + u"/daten.kvf"_s : outside, at));
        }

        QVERIFY(removeAll ? FolderRemoval::removeTree(folder) : FolderRemoval::emptyFolder(folder));
        QCOMPARE(filesBelow(outside), outsideFiles);
        // isDir follows links, so a link to a folder must be ruled out separately to prove that a
        // real folder is left.
        QCOMPARE(QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink(), folderLeft);
        if (folderLeft)
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                     QStringList());
        else
            QVERIFY(!QFileInfo::exists(folder) && !QFileInfo(folder).isSymLink());
    }

    // A private folder goes with what was put into it, a link to the outside folder included,
    // and the outside folder stays; also when the folder itself was swapped for a link.
    void privateFolderGoesAlone_data()
    {
        QTest::addColumn<bool>("swapped");
        QTest::newRow("link inside") << false;
        QTest::newRow("folder swapped for a link") << true;
    }
    void privateFolderGoesAlone()
    {
        QFETCH(bool, swapped);
        QTemporaryDir dir;
        const QString outside = dir.filePath(u"outside"_s);
        for (const QString &file : outsideFiles)
            QVERIFY(putFile(outside + u'/' + file, "keep"));
        QString path;
        {
            PrivateFolder folder(dir.filePath(u"work-XXXXXX"_s));
            QVERIFY(folder.isValid());
            path = folder.path();
            QVERIFY(putFile(folder.filePath(u"setup/setup"_s)));
            QVERIFY(QFile::link(outside, folder.filePath(u"setup/daten"_s)));
            if (swapped) {
                // The real folder moves aside to free its name, so that at the end of the scope
                // the path handed out earlier is a link to the outside folder.
                QVERIFY(QDir().rename(path, path + u".alt"_s));
                QVERIFY(QFile::link(outside, path));
            }
        }
        QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
        QCOMPARE(filesBelow(outside), outsideFiles);
    }
};

QTEST_GUILESS_MAIN(TestFolderRemoval)
#include "tst_folderremoval.moc"
