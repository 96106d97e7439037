#include "ProgramFixture.h"
#include "ProgramSteps.h"

#include "frame/maintenance/ui/FolderTree.h"
#include "frame/users/UserChange.h"
#include "frame/maintenance/ui/RecoveryForm.h"
#include "session/WorkLedger.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <algorithm>

using namespace kd;
using namespace kd::test;
using namespace kd::test::ProgramSteps;
using namespace Qt::StringLiterals;

namespace {

// Work of the user's that the ledger holds: unsaved, and kept when asked ("Abbrechen"), or
// long work that runs.
class KeptWork : public WorkHolder
{
public:
    explicit KeptWork(bool running) : m_running(running) {}

    QString workName() const override { return u"die Arbeit des Tests"_s; }
    bool isModified() const override { return !m_running; }
    bool isRunning() const override { return m_running; }
    bool settle(const QString &title) override
    {
        asked << title;
        return false;
    }

    QStringList asked;

private:
    bool m_running;
};

// The paths that replace the application or the user, each from the control a user takes.
void take(ProgramFixture &p, const QString &path)
{
    const QString other = p.dataFile(u"Zweite.kvf"_s);
    if (path == u"Bewerbungsdaten öffnen") {
        p.dialogs.paths << other;
        p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
    } else if (path == u"Neue Bewerbung") {
        p.vantor()->pressControl(u"MenueNeueBewerbung"_s);
    } else if (path == u"Willkommen: Grunddaten") {
        p.windows.load(WindowNames::NeuAlt)->pressControl(u"Command8"_s);
    } else if (path == u"Willkommen: vorhandene Bewerbung") {
        p.dialogs.paths << other;
        p.windows.load(WindowNames::NeuAlt)->pressControl(u"VorhandeneBewerbungButton"_s);
    } else if (path == u"Willkommen: letzte Bewerbung") {
        p.state.letzteDateien.LetzteDatenDateiPfad = p.paths().datenOrdner();
        p.state.letzteDateien.LetzteDatenDateiName = u"Zweite.kvf"_s;
        p.windows.load(WindowNames::NeuAlt)->pressControl(u"LetzteKVFButton"_s);
    } else if (path == u"Wiederherstellen") {
        auto *restore = p.windows.load(RecoveryForm::name());
        restore->showWindow();
        auto *tree = windowWidget(p, RecoveryForm::name())->findChild<FolderTree *>(u"Tree1"_s);
        QVERIFY(tree && tree->select(p.paths().eigeneDateienPfad() + u"/Stick"_s));
        restore->pressControl(u"StandardVerzeichnisOption"_s);
        restore->pressControl(u"xpButton1"_s);
    } else if (path == u"Benutzer wechseln") {
        // As the users window calls it once a user was chosen.
        QVERIFY(!UserChange::change(p.ctx, u"Anna"_s));
    }
    settle();
}

} // namespace

class TestReplacingPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every path that replaces the application or the user asks the ledger before it replaces
    // anything, the same way: work that runs holds it back with a word why, and work the user
    // keeps when asked stops it. Either way the application, the user and the data folder stay.
    void everyReplacingPathAsksTheLedgerFirst_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("running");
        for (const char *path : {"Bewerbungsdaten öffnen", "Neue Bewerbung", "Willkommen: Grunddaten",
                                 "Willkommen: vorhandene Bewerbung", "Willkommen: letzte Bewerbung", "Wiederherstellen",
                                 "Benutzer wechseln"}) {
            QTest::addRow("%s, unsaved work kept", path) << QString::fromUtf8(path) << false;
            QTest::addRow("%s, work running", path) << QString::fromUtf8(path) << true;
        }
    }
    void everyReplacingPathAsksTheLedgerFirst()
    {
        QFETCH(QString, path);
        QFETCH(bool, running);
        ProgramFixture p;
        const QString stick = p.paths().eigeneDateienPfad() + u"/Stick/Bewerbungs-Daten/"_s;
        QVERIFY(QDir().mkpath(QFileInfo(p.dataFile(u"Zweite.kvf"_s)).path()) && QDir().mkpath(stick));
        QVERIFY(ProgramFixture::writeDataFile(p.dataFile(u"Zweite.kvf"_s), u"Zweite"_s));
        QVERIFY(ProgramFixture::writeDataFile(stick + u"Dritte.kvf"_s, u"Dritte"_s));
        p.start();
        settle();
        QVERIFY(newApplication(p) && typeApplicant(p, u"Erika"_s, u"Mustermann"_s));
        KeptWork work(running);
        const WorkLedger::Membership held = p.ctx.ledger.join(work);
        const QString user = p.state.AktuellerBenutzer; // named after the applicant by now

        take(p, path);

        if (running) {
            QVERIFY(work.asked.isEmpty());
            QVERIFY2(std::ranges::any_of(p.asker.asked,
                                         [](const Prompt &prompt) { return prompt.text.startsWith(u"Bitte warten Sie"); }),
                     "the running work was not told");
        } else {
            QCOMPARE(work.asked.size(), 1);
        }
        QCOMPARE(p.state.record.Vorname, u"Erika"_s);
        QCOMPARE(p.state.AktuellerBenutzer, user);
        QVERIFY(!QFileInfo::exists(p.dataFile(u"Dritte.kvf"_s)));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestReplacingPaths test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_replacingpaths.moc"
