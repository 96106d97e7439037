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

class FakeFolders : public SystemFolders
{
public:
    QString path(SpecialFolder folder) const override { return m_paths.value(int(folder)); }
    QHash<int, QString> m_paths;
};

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions groupAndOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                             | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// Puts a plain file where a folder would be made, so that creating it fails (even for root).
void block(const QString &folder)
{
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

        int chosen = -1;
        const Paths paths = setup.run(&chosen);
        QCOMPARE(chosen, 0);
        QCOMPARE(paths.programmDatenOrdner(), QString(home + u"/.local/share/Karvolindexamora/"));
        QCOMPARE(paths.datenOrdner(), QString(home + u"/Documents/Karvolindexamora/"));
        QVERIFY(QFileInfo(paths.datenOrdner()).isDir());
        for (const QString &folder : {paths.programmDatenOrdner(), paths.tempOrdner(), paths.dtOrdner()}) {
            QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
            QCOMPARE(QFileInfo(folder).permissions() & (ownerOnly | groupAndOthers), ownerOnly);
        }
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
        QTest::newRow("first blocked") << QStringList{QStringLiteral("a/Karvolindexamora")} << 1;
        QTest::newRow("temp of the first blocked") << QStringList{QStringLiteral("a/Karvolindexamora/temp")} << 1;
        QTest::newRow("dt of the first blocked") << QStringList{QStringLiteral("a/Karvolindexamora/dt")} << 1;
        QTest::newRow("two blocked") << QStringList{QStringLiteral("a/Karvolindexamora"), QStringLiteral("b/Karvolindexamora")} << 2;
        QTest::newRow("all blocked: the last, untested")
            << QStringList{QStringLiteral("a/Karvolindexamora"), QStringLiteral("b/Karvolindexamora"), QStringLiteral("c/Karvolindexamora")}
            << 2;
    }
    void fallbackOrder()
    {
        QFETCH(QStringList, blocked);
        QFETCH(int, chosen);
        QTemporaryDir dir;
        FakeFolders folders;
        folders.m_paths[int(SpecialFolder::Documents)] = dir.filePath(QStringLiteral("docs"));
        folders.m_paths[int(SpecialFolder::ProgramData)] = dir.filePath(QStringLiteral("a"));
        folders.m_paths[int(SpecialFolder::CommonAppData)] = dir.filePath(QStringLiteral("b"));
        folders.m_paths[int(SpecialFolder::UserAppData)] = dir.filePath(QStringLiteral("c"));
        for (const QString &folder : blocked)
            block(dir.filePath(folder));

        int index = -1;
        const Paths paths = FolderSetup(folders).run(&index);
        QCOMPARE(index, chosen);
        QCOMPARE(paths.programmDatenOrdner(), QString(dir.filePath(QStringLiteral("abc").mid(chosen, 1)) + u"/Karvolindexamora/"));
    }

    void unresolvedFoldersAreLeftOut()
    {
        FakeFolders folders;
        folders.m_paths[int(SpecialFolder::CommonAppData)] = QStringLiteral("/b");
        folders.m_paths[int(SpecialFolder::UserAppData)] = QStringLiteral("relative");
        QCOMPARE(FolderSetup(folders).programDataCandidates(), QStringList{QStringLiteral("/b/Karvolindexamora/")});
    }

    void existingLooseFolderBecomesOwnerOnly()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Karvolindexamora/"));
        QVERIFY(QDir().mkpath(folder + u"temp"));
        QVERIFY(QFile::setPermissions(folder, ownerOnly | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                   | QFile::ExeOther | QFile::WriteOther));
        QVERIFY(FolderSetup::prepareProgramDataFolder(folder));
        QCOMPARE(QFileInfo(folder).permissions() & (ownerOnly | groupAndOthers), ownerOnly);
        QCOMPARE(QFileInfo(folder + u"temp").permissions() & (ownerOnly | groupAndOthers), ownerOnly);
    }
};

QTEST_GUILESS_MAIN(TestFolderSetup)
#include "tst_foldersetup.moc"
