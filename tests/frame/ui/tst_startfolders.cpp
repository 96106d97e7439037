#include "ProgramSteps.h"
#include "SmallDisk.h"

#include "platform/FolderSetup.h"
#include "session/ApplicationLog.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

const char *const kSaveToKill = "KD_TEST_SPEICHERN_ABBRECHEN"; // the child's root folder

// The child stops a write of a data file just before its temporary takes the file's place.
bool g_haltBeforeDataFile = false;

} // namespace

// A stand-in of the C library's rename for the whole process, Qt's included: in the child it
// tells the test and waits to be killed where the write of a data file would end.
extern "C" int rename(const char *from, const char *to) noexcept
{
    if (g_haltBeforeDataFile && QByteArray(to).endsWith(".kvf")) {
        ProgramSteps::ready();
        for (;;)
            ::pause();
    }
    static const auto real = reinterpret_cast<int (*)(const char *, const char *)>(::dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

namespace {

const QString kUser = u"Erika"_s;
const QString kEmployer = u"Hansa Spedition Müller"_s;

ProgramFixture::Options choosingFolders(const QString &root)
{
    ProgramFixture::Options options = ProgramFixture::programOptions(root);
    options.chooseFolders = true;
    return options;
}

// A run of the program as the user leaves it: a second user made and chosen, an application
// entered into that user's table as the letter wizard does, a clean end.
void firstRun(const QString &root)
{
    ProgramFixture p(choosingFolders(root));
    p.start();
    ProgramSteps::settle();
    QVERIFY(ProgramSteps::chooseUserInUsersWindow(p, kUser));
    ApplicationLogEntry entry;
    entry.jobTitle = u"Industriekaufmann"_s;
    entry.employer = kEmployer;
    entry.postcodeAndTown = u"35390 Gießen"_s;
    QVERIFY(p.ctx.applicationLog->BewerbungsZeileAnfuegen(entry));
    p.vantor()->pressControl(u"MenueEnde"_s);
    ProgramSteps::settle();
    QVERIFY(p.platform.folderProblems.isEmpty());
}

// Takes the folder away: its contents go, and a file stands where it was, so it cannot be
// made again (for root too).
void replaceByFile(const QString &folder)
{
    QVERIFY(QDir(folder).removeRecursively());
    QFile file(QDir::cleanPath(folder));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

bool toldAbout(const QueuedAsker &asker, const QString &folder)
{
    for (const Prompt &prompt : asker.asked) {
        if (prompt.text.contains(u"„" + QDir::cleanPath(folder)))
            return true;
    }
    return false;
}

// The temporaries of the program's writes below a folder.
QStringList temporariesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().startsWith(u'.') && it.fileName().contains(u".kd-"))
            found << it.filePath();
    }
    return found;
}

// The child: the program over `root` saves a new data file and is killed in the write.
int saveToBeKilled(const QString &root)
{
    ProgramFixture p(choosingFolders(root));
    p.start();
    ProgramSteps::settle();
    p.dialogs.paths << p.dataFile(u"Bewerbung Hansa.kvf"_s);
    g_haltBeforeDataFile = true;
    p.vantor()->pressControl(u"MenueSpeichern"_s);
    return 1; // the write never got so far
}

} // namespace

class TestStartFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every folder the program keeps the user's work in, made read-only or taken away between
    // two runs: the next start keeps to the same folders, shows the user and the table it left,
    // and names every folder it cannot write into; nothing is written to another folder.
    void userDataStaysInViewOrTheFolderIsNamed_data()
    {
        QTest::addColumn<QString>("folder"); // below the root
        QTest::addColumn<bool>("readOnly");  // else: missing, a file in its place
        QTest::addColumn<bool>("tableKept");
        const QString programData = u"data/Karvolindexamora"_s;
        QTest::newRow("dt read-only") << programData + u"/dt" << true << true;
        QTest::newRow("dt missing") << programData + u"/dt" << false << true;
        QTest::newRow("temp read-only") << programData + u"/temp" << true << true;
        QTest::newRow("temp missing") << programData + u"/temp" << false << true;
        QTest::newRow("program data read-only") << programData << true << true;
        QTest::newRow("data folder read-only") << u"Documents/Karvolindexamora"_s << true << true;
        QTest::newRow("data folder missing") << u"Documents/Karvolindexamora"_s << false << false;
        QTest::newRow("documents read-only") << u"Documents"_s << true << true;
        QTest::newRow("documents missing") << u"Documents"_s << false << false;
    }
    void userDataStaysInViewOrTheFolderIsNamed()
    {
        QFETCH(QString, folder);
        QFETCH(bool, readOnly);
        QFETCH(bool, tableKept);
        if (readOnly && !hasOwnMounts())
            QSKIP("no mounts of its own: a read-only folder cannot be made here");
        QTemporaryDir dir;
        const QString root = dir.path();
        firstRun(root);
        if (QTest::currentTestFailed())
            return;
        const QString programData = root + u"/data/Karvolindexamora/";
        QVERIFY(FolderSetup::holdsSettings(programData));

        const QString blocked = root + u'/' + folder;
        std::unique_ptr<ReadOnlyFolder> readOnlyFolder;
        if (readOnly) {
            readOnlyFolder = std::make_unique<ReadOnlyFolder>(blocked);
            QVERIFY(readOnlyFolder->mounted());
        } else {
            replaceByFile(blocked);
        }

        ProgramFixture p(choosingFolders(root));
        const auto choose = ProgramSteps::chooseUserAtStart(p, kUser);
        p.start();
        ProgramSteps::settle();

        QCOMPARE(p.paths().programmDatenOrdner(), programData);
        QCOMPARE(p.state.AktuellerBenutzer, kUser);
        QCOMPARE(p.state.userCfg.Benutzer2Name, kUser);
        QCOMPARE(QFileInfo(p.paths().verwaltungDatDatei(kUser)).isFile(), tableKept);
        QVERIFY2(toldAbout(p.asker, blocked), qPrintable(blocked));

        p.vantor()->pressControl(u"MenueEnde"_s);
        ProgramSteps::settle();
        // The feedback panel of the first close ends the program with a second close, which
        // writes the settings again: a file they could not be written to is told once.
        if (p.vantor() && p.vantor()->controlProperty(u"FeedbackPicture"_s, ControlProperty::Visible).toBool()) {
            p.vantor()->pressControl(u"EndeButton"_s);
            ProgramSteps::settle();
        }
        QStringList told;
        for (const Prompt &prompt : std::as_const(p.asker.asked)) {
            if (!prompt.text.contains(u"Die Einstellungen konnten nicht gespeichert werden"_s))
                continue;
            for (const QString &line : prompt.text.split(u'\n')) {
                QVERIFY2(!line.startsWith(u"- ") || !told.contains(line), qPrintable(u"told twice: "_s + line));
                told << line;
            }
        }
        for (const QString &other : {QString(root + u"/config/Karvolindexamora/"), QString(root + u"/local/Karvolindexamora/")})
            QVERIFY2(!FolderSetup::holdsSettings(other), qPrintable(other));
    }

    // The program-data folder that holds the settings, made unsearchable or replaced by a file
    // between two runs: the start keeps to it and names it without calling the folders it cannot
    // look into unmade, and writes nothing into another folder; once it can be searched again,
    // the next start shows the user and the table it left.
    void unsearchableProgramDataIsNamedAndKept_data()
    {
        QTest::addColumn<int>("mode"); // the folder's; -1: a file in its place
        QTest::addColumn<bool>("parent"); // the mode is its parent folder's
        QTest::newRow("mode 000") << 0000 << false;
        QTest::newRow("mode 600") << 0600 << false;
        QTest::newRow("parent mode 600") << 0600 << true;
        QTest::newRow("a file in its place") << -1 << false;
    }
    void unsearchableProgramDataIsNamedAndKept()
    {
        QFETCH(int, mode);
        QFETCH(bool, parent);
        QTemporaryDir dir;
        const QString root = dir.path();
        firstRun(root);
        if (QTest::currentTestFailed())
            return;
        const QString programData = root + u"/data/Karvolindexamora/";
        const QByteArray folder = QFile::encodeName(QDir::cleanPath(parent ? root + u"/data"_s : programData));
        if (mode < 0) {
            replaceByFile(programData);
        } else {
            QCOMPARE(::chmod(folder.constData(), mode_t(mode)), 0);
            if (QFileInfo(programData + u"vantor.cfg").isFile()) {
                ::chmod(folder.constData(), 0700);
                QSKIP("this process searches any folder");
            }
        }

        {
            ProgramFixture p(choosingFolders(root));
            p.start();
            ProgramSteps::settle();
            QCOMPARE(p.paths().programmDatenOrdner(), programData);
            QVERIFY2(toldAbout(p.asker, programData), qPrintable(programData));
            // Its "temp" and "dt" are still there, only out of reach: nothing says they could
            // not be made.
            for (const Prompt &prompt : std::as_const(p.asker.asked))
                QVERIFY2(mode < 0 || !prompt.text.contains(u"kann nicht angelegt werden"_s), qPrintable(prompt.text));
            p.vantor()->pressControl(u"MenueEnde"_s);
            ProgramSteps::settle();
        }
        for (const QString &other : {QString(root + u"/config/Karvolindexamora"), QString(root + u"/local/Karvolindexamora")})
            QVERIFY2(!QFileInfo::exists(other), qPrintable(other));
        if (mode < 0)
            return;

        QCOMPARE(::chmod(folder.constData(), 0700), 0);
        ProgramFixture p(choosingFolders(root));
        const auto choose = ProgramSteps::chooseUserAtStart(p, kUser);
        p.start();
        ProgramSteps::settle();
        QCOMPARE(p.state.AktuellerBenutzer, kUser);
        QVERIFY(QFileInfo(p.paths().verwaltungDatDatei(kUser)).isFile());
        QVERIFY(!toldAbout(p.asker, programData));
    }

    // A write killed before its end leaves a hidden copy as large as the file; the next start
    // removes it, in the data folder too.
    void killedWriteLeavesNoHiddenCopyAfterTheNextStart()
    {
        QTemporaryDir dir;
        QProcessEnvironment env;
        env.insert(QString::fromLatin1(kSaveToKill), dir.path());
        const std::unique_ptr<QProcess> child = ProgramSteps::startChild(env);
        QVERIFY2(child, "the child did not get to the write");
        child->kill();
        child->waitForFinished(10000);
        const QString dataFolder = dir.path() + u"/Documents/Karvolindexamora/";
        QCOMPARE(temporariesBelow(dataFolder).size(), 1);

        ProgramFixture p(choosingFolders(dir.path()));
        p.start();
        ProgramSteps::settle();
        QCOMPARE(temporariesBelow(dir.path()), QStringList());
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(kSaveToKill)) {
        QApplication app(argc, argv);
        return saveToBeKilled(qEnvironmentVariable(kSaveToKill));
    }
    enterOwnMounts();
    heedFileModes();
    QApplication app(argc, argv);
    TestStartFolders test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startfolders.moc"
