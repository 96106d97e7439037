#include "ProgramFixture.h"

#include "management/ApplicationTable.h"
#include "management/ui/Verwaltung.h"
#include "record/UserCfg.h"
#include "session/ApplicationLog.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

// A user rename in the users window, killed (kill -9) before each of its file operations in
// turn and once after the last: the next start shows the user their table, and every file of
// the user carries the one name the start knows the user by. The killed program is a child
// process: this test runs itself as the program (KD_TEST_HALT_BEI names the operation it stops
// before, KD_TEST_WURZEL its folder).
//
// The child counts its operations on names of files (rename, link, unlink) through stand-ins
// of the C library's functions, which this executable's definitions replace for the whole
// process, Qt's included; before the operation it stops at, it tells the test and waits.

namespace {

const char *const kHalt = "KD_TEST_HALT_BEI";
const char *const kRoot = "KD_TEST_WURZEL";

bool g_counting = false;
int g_operations = 0;
int g_haltAt = 0;

void operation()
{
    if (!g_counting)
        return;
    if (++g_operations == g_haltAt) {
        const QByteArray line = "halt " + QByteArray::number(g_operations) + '\n';
        (void)!::write(STDOUT_FILENO, line.constData(), size_t(line.size()));
        for (;;)
            ::pause();
    }
}

template <class Function>
Function real(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {
int rename(const char *from, const char *to) noexcept
{
    operation();
    static const auto f = real<int (*)(const char *, const char *)>("rename");
    return f(from, to);
}
int renameat(int fromDir, const char *from, int toDir, const char *to) noexcept
{
    operation();
    static const auto f = real<int (*)(int, const char *, int, const char *)>("renameat");
    return f(fromDir, from, toDir, to);
}
int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned flags) noexcept
{
    operation();
    static const auto f = real<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
    return f(fromDir, from, toDir, to, flags);
}
int link(const char *from, const char *to) noexcept
{
    operation();
    static const auto f = real<int (*)(const char *, const char *)>("link");
    return f(from, to);
}
int unlink(const char *path) noexcept
{
    operation();
    static const auto f = real<int (*)(const char *)>("unlink");
    return f(path);
}
int unlinkat(int dir, const char *path, int flags) noexcept
{
    operation();
    static const auto f = real<int (*)(int, const char *, int)>("unlinkat");
    return f(dir, path, flags);
}
}

namespace {

const QString kEmployer = u"Hansa Spedition Müller"_s;

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The files of a user that exist, by their place in Paths::perUserFiles.
QList<int> filesOf(const Paths &paths, const QString &user)
{
    QList<int> present;
    const QStringList files = paths.perUserFiles(user);
    for (int i = 0; i < files.size(); ++i) {
        if (QFileInfo::exists(files[i]))
            present << i;
    }
    return present;
}

// The first user's data before the rename, made by a run of the program: an application saved,
// one written into the table of applications as the letter wizard does, a clean end.
void makeUserData(const QString &root)
{
    ProgramFixture p(root);
    p.start();
    settle();
    ApplicationLogEntry entry;
    entry.jobTitle = u"Industriekaufmann"_s;
    entry.employer = kEmployer;
    entry.postcodeAndTown = u"35390 Gießen"_s;
    QVERIFY(p.ctx.applicationLog->BewerbungsZeileAnfuegen(entry));
    p.dialogs.paths << p.dataFile(u"Bewerbung.kvf"_s);
    p.vantor()->pressControl(u"MenueSpeichern"_s);
    settle();
    p.vantor()->pressControl(u"MenueEnde"_s);
    settle();
    QCOMPARE(p.state.AktuellerBenutzer, u"Benutzer1"_s);
}

// The child: the program over `root`; the users window renames user 1 to "Anna", counting the
// rename's operations; after them it says how many there were, and waits to be killed.
int runRename(int haltAt, const QString &root)
{
    g_haltAt = haltAt;
    ProgramFixture p(root);
    p.start();
    settle();
    const QString users = WindowNames::BenutzerForm;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&p, &poll, users] {
        auto *window = dynamic_cast<QWidget *>(p.windows.find(users));
        if (!window || !window->isVisible())
            return;
        poll.stop();
        p.window(users)->pressControl(u"Benutzer1AendernLabel"_s);
        auto *box = window->findChild<QLineEdit *>(u"Benutzer1Text"_s);
        box->selectAll();
        QTest::keyClicks(box, u"Anna"_s);
        g_counting = true;
        p.window(users)->pressControl(u"Benutzer1OKCommand"_s);
        g_counting = false;
        const QByteArray line = "fertig " + QByteArray::number(g_operations) + '\n';
        (void)!::write(STDOUT_FILENO, line.constData(), size_t(line.size()));
    });
    poll.start();
    p.vantor()->pressControl(u"MenueBenutzerverwaltung"_s);
    for (;;)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Runs the child until it halts or is done, then kills it; what it said.
QByteArray renameKilledAt(int haltAt, const QString &root)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kHalt), QString::number(haltAt));
    env.insert(QString::fromLatin1(kRoot), root);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QByteArray said;
    while (!said.contains('\n') && child.waitForReadyRead(60000))
        said += child.readAllStandardOutput();
    child.kill();
    child.waitForFinished(10000);
    return said.trimmed();
}

} // namespace

class TestUserRenameCrash : public QObject
{
    Q_OBJECT

    QTemporaryDir m_before; // the user's files before the rename

private Q_SLOTS:
    void renameKilledAtEveryStep_data()
    {
        makeUserData(m_before.path());
        const Paths paths = Paths::underRoot(m_before.path());
        // The table and the settings are among the files that move.
        QVERIFY(filesOf(paths, u"Benutzer1"_s).contains(int(paths.perUserFiles(u"x"_s).indexOf(paths.verwaltungDatDatei(u"x"_s)))));
        QVERIFY(filesOf(paths, u"Benutzer1"_s).size() >= 4);

        QTemporaryDir dry;
        QCOMPARE(QProcess::execute(u"cp"_s, {u"-a"_s, m_before.path() + u"/."_s, dry.path()}), 0);
        const QByteArray done = renameKilledAt(0, dry.path());
        QVERIFY2(done.startsWith("fertig "), done.constData());
        const int operations = done.mid(7).toInt();
        // Each file moves, and the rename writes its journal and the names before it ends.
        QVERIFY2(operations >= filesOf(paths, u"Benutzer1"_s).size() + 2, done.constData());

        QTest::addColumn<int>("haltAt");
        for (int step = 1; step <= operations; ++step)
            QTest::addRow("before operation %d", step) << step;
        QTest::newRow("after the last operation") << operations + 1;
    }
    void renameKilledAtEveryStep()
    {
        QFETCH(int, haltAt);
        const Paths before = Paths::underRoot(m_before.path());
        QTemporaryDir root;
        QCOMPARE(QProcess::execute(u"cp"_s, {u"-a"_s, m_before.path() + u"/."_s, root.path()}), 0);
        const QByteArray said = renameKilledAt(haltAt, root.path());
        QVERIFY2(said.startsWith("halt ") || said.startsWith("fertig "), said.constData());

        ProgramFixture p(root.path());
        p.start();
        settle();
        const QString user = p.state.AktuellerBenutzer;
        QVERIFY2(user == u"Benutzer1" || user == u"Anna", qPrintable(user));
        const QString other = user == u"Anna" ? u"Benutzer1"_s : u"Anna"_s;
        UserCfg names;
        names.read(p.paths().userCfg());
        QCOMPARE(names.Benutzer1Name, user);

        // Every file the user had is there under the name the start knows, none under the other.
        QCOMPARE(filesOf(p.paths(), user), filesOf(before, u"Benutzer1"_s));
        QCOMPARE(filesOf(p.paths(), other), QList<int>());
        QVERIFY(!QFileInfo::exists(p.paths().benutzerUmbenennung()));

        // The table shows the application.
        p.vantor()->pressControl(u"btnVerwaltung"_s);
        settle();
        auto *table = p.windows.find<Verwaltung>(WindowNames::Verwaltung);
        QVERIFY(table && table->isVisible());
        const QAbstractItemModel *rows = table->findChild<QTableView *>(u"Grid"_s)->model();
        QVERIFY(!rows->match(rows->index(0, Spalte::SpalteArbeitgeber - 1), Qt::DisplayRole, kEmployer, 1,
                             Qt::MatchExactly).isEmpty());
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kHalt))
        return runRename(qEnvironmentVariableIntValue(kHalt), qEnvironmentVariable(kRoot));
    TestUserRenameCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_userrenamecrash.moc"
