/*
 * Checks how FolderSetup turns the system's special folders into the folders the program works
 * with. Candidates for the program data have a fixed order, and run returns the index of the
 * chosen one, its paths and the problems to tell. One test uses the real desktop lookup; others
 * feed invented paths through FakeFolders, and two of them spoil chosen places with block before
 * calling run. The last test calls prepareProgramDataFolder directly to check the permissions of a
 * folder that already exists.
 */
#include "platform/FolderSetup.h"
#include "platform/SystemFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;

namespace {

// Answers with paths the test sets in m_paths, keyed by the enum value as int. A folder that was
// not set yields an empty string, which FolderSetup treats as unresolved.
class FakeFolders : public SystemFolders
{
public:
    QString path(SpecialFolder folder) const override { return m_paths.value(int(folder)); }
    QHash<int, QString> m_paths;
};

// Qt also reports ReadUser, WriteUser and ExeUser for the current user. Masking with ownerOnly |
// groupAndOthers drops those bits, so a comparison with ownerOnly proves that the owner has full
// access and that group and others have none.
constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions groupAndOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                             | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// Puts a plain file where a folder would be made, so that creating it fails (even for root).
void block(const QString &folder)
{
    // cleanPath drops a trailing slash; with one, path() would name the folder itself and not its
    // parent. The parent is made here, so blocking a/Karvolindexamora/temp leaves a real folder
    // a/Karvolindexamora with a file named temp in it.
    QDir().mkpath(QFileInfo(QDir::cleanPath(folder)).path());
    QFile file(QDir::cleanPath(folder));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestFolderSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void systemFoldersFollowTheDesktop()
    {
        // The test runs with HOME and XDG_* in a temporary folder.
        const QString home = QDir::homePath();
        const DesktopSystemFolders system;
        QCOMPARE(system.path(SpecialFolder::Documents), QString(home + u"/Documents"));
        const FolderSetup setup(system);
        QCOMPARE(setup.programDataCandidates(),
                 QStringList({home + u"/.local/share/Karvolindexamora/", home + u"/.config/Karvolindexamora/",
                              home + u"/.local/Karvolindexamora/"}));

        const FolderChoice choice = setup.run();
        const Paths &paths = choice.paths;
        QCOMPARE(choice.chosen, 0);
        QVERIFY(choice.problems.isEmpty());
        QCOMPARE(paths.programmDatenOrdner(), QString(home + u"/.local/share/Karvolindexamora/"));
        QCOMPARE(paths.datenOrdner(), QString(home + u"/Documents/Karvolindexamora/"));
        QVERIFY(QFileInfo(paths.datenOrdner()).isDir());
        for (const QString &folder : {paths.programmDatenOrdner(), paths.tempOrdner(), paths.dtOrdner()}) {
            QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
            QCOMPARE(QFileInfo(folder).permissions() & (ownerOnly | groupAndOthers), ownerOnly);
        }
        // value(0) yields an empty string for an empty list, so that case fails the comparison
        // instead of reading past the end.
        QCOMPARE(paths.settingsFiles().value(0), QString(home + u"/.config/Karvolindexamora/karvolin-dexamora.ini"));
        QCOMPARE(paths.dataHome(), QString(home + u"/.local/share"));
        QCOMPARE(paths.configHome(), QString(home + u"/.config"));
        QCOMPARE(paths.instanceLockFile(QStringLiteral("u")), QString(home + u"/runtime/karvolin-dexamora-u.lock"));
    }

    void fallbackOrder_data()
    {
        QTest::addColumn<QStringList>("blocked");
        QTest::addColumn<int>("chosen");
        QTest::newRow("first usable") << QStringList() << 0;
        // A file in the place of a candidate's parent: the candidate cannot be made. (A file in
        // the candidate's own place may hold the settings, and is kept.)
        QTest::newRow("first blocked") << QStringList{QStringLiteral("a")} << 1;
        // Here the candidate's own folder exists and only a subfolder cannot be made; that alone
        // moves the choice on to index 1.
        QTest::newRow("temp of the first blocked") << QStringList{QStringLiteral("a/Karvolindexamora/temp")} << 1;
        QTest::newRow("dt of the first blocked") << QStringList{QStringLiteral("a/Karvolindexamora/dt")} << 1;
        QTest::newRow("two blocked") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << 2;
        QTest::newRow("all blocked: the last, untested")
            << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}
            << 2;
    }
    void fallbackOrder()
    {
        QFETCH(QStringList, blocked);
        QFETCH(int, chosen);
        QTemporaryDir dir;
        FakeFolders folders;
        folders.m_paths[int(SpecialFolder::Documents)] = dir.filePath(QStringLiteral("docs"));
        // These three lines give the candidates in the order of their indexes: a is 0, b is 1 and
        // c is 2.
        folders.m_paths[int(SpecialFolder::ProgramData)] = dir.filePath(QStringLiteral("a"));
        folders.m_paths[int(SpecialFolder::CommonAppData)] = dir.filePath(QStringLiteral("b"));
        folders.m_paths[int(SpecialFolder::UserAppData)] = dir.filePath(QStringLiteral("c"));
        for (const QString &folder : blocked)
            block(dir.filePath(folder));

        const FolderChoice choice = FolderSetup(folders).run();
        QCOMPARE(choice.chosen, chosen);
        // Picks the letter of the expected candidate: chosen 1 gives mid(1, 1), which is b, so the
        // path must end in b/Karvolindexamora/.
        QCOMPARE(choice.paths.programmDatenOrdner(), QString(dir.filePath(QStringLiteral("abc").mid(chosen, 1)) + u"/Karvolindexamora/"));
        // A first start passes over what it cannot use without a word; only the last, taken
        // untested, tells what it refuses.
        QCOMPARE(choice.problems.isEmpty(), blocked.size() < 3);
    }

    // A candidate with the settings of an earlier run is kept, whatever is wrong with it (a
    // later one, even a usable one, would show a fresh program): its faults are told instead.
    void folderWithSettingsIsNeverPassedOver_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<int>("folder");
        QTest::newRow("dt") << QStringLiteral("a/Karvolindexamora/dt") << int(FolderProblem::Folder::Dt);
        QTest::newRow("temp") << QStringLiteral("a/Karvolindexamora/temp") << int(FolderProblem::Folder::Temp);
        // The two rows under docs leave the program data folder intact, so a fault outside the
        // candidate is told as well and does not change the choice.
        QTest::newRow("data folder") << QStringLiteral("docs/Karvolindexamora") << int(FolderProblem::Folder::Data);
        QTest::newRow("documents") << QStringLiteral("docs") << int(FolderProblem::Folder::Data);
    }
    void folderWithSettingsIsNeverPassedOver()
    {
        QFETCH(QString, blocked);
        QFETCH(int, folder);
        QTemporaryDir dir;
        FakeFolders folders;
        folders.m_paths[int(SpecialFolder::Documents)] = dir.filePath(QStringLiteral("docs"));
        folders.m_paths[int(SpecialFolder::ProgramData)] = dir.filePath(QStringLiteral("a"));
        folders.m_paths[int(SpecialFolder::CommonAppData)] = dir.filePath(QStringLiteral("b"));
        // The second candidate holds settings too: the first one's come first.
        for (const QString &candidate : {QStringLiteral("a"), QStringLiteral("b")}) {
            QVERIFY(QDir().mkpath(dir.filePath(candidate + u"/Karvolindexamora")));
            // The file stays empty: its presence is enough to mark the candidate as holding the
            // settings of an earlier run.
            QFile cfg(dir.filePath(candidate + u"/Karvolindexamora/user.cfg"));
            QVERIFY(cfg.open(QIODevice::WriteOnly));
        }
        block(dir.filePath(blocked));

        const FolderChoice choice = FolderSetup(folders).run();
        QCOMPARE(choice.chosen, 0);
        QCOMPARE(choice.problems.size(), 1);
        const FolderProblem &problem = choice.problems.first();
        QCOMPARE(int(problem.folder), folder);
        // A prefix is compared because the blocked place can lie above the reported one: with docs
        // blocked, the problem may name a folder inside docs.
        QVERIFY2(QDir::cleanPath(problem.path).startsWith(dir.filePath(blocked)), qPrintable(problem.path));
        QVERIFY(problem.code == FolderProblem::Code::NotAFolder || problem.code == FolderProblem::Code::NotMade);
        // Nothing made in the other candidate.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("b/Karvolindexamora/dt"))));
    }

    void unresolvedFoldersAreLeftOut()
    {
        FakeFolders folders;
        folders.m_paths[int(SpecialFolder::CommonAppData)] = QStringLiteral("/b");
        // ProgramData is not set and comes back empty, and this path is not absolute. Neither may
        // become a candidate; a relative path would depend on the working directory.
        folders.m_paths[int(SpecialFolder::UserAppData)] = QStringLiteral("relative");
        QCOMPARE(FolderSetup(folders).programDataCandidates(), QStringList{QStringLiteral("/b/Karvolindexamora/")});
    }

    void existingLooseFolderBecomesOwnerOnly()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Karvolindexamora/"));
        QVERIFY(QDir().mkpath(folder + u"temp"));
        // That is mode 0757, so others may write. The subfolder temp keeps the mode it got from
        // mkpath, and both are compared afterwards.
        QVERIFY(QFile::setPermissions(folder, ownerOnly | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                   | QFile::ExeOther | QFile::WriteOther));
        QVERIFY(FolderSetup::prepareProgramDataFolder(folder).isEmpty());
        QCOMPARE(QFileInfo(folder).permissions() & (ownerOnly | groupAndOthers), ownerOnly);
        QCOMPARE(QFileInfo(folder + u"temp").permissions() & (ownerOnly | groupAndOthers), ownerOnly);
    }
};

QTEST_GUILESS_MAIN(TestFolderSetup)
#include "tst_foldersetup.moc"
