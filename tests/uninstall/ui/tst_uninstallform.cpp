/*
 * Shows the uninstall form over a temporary prefix and checks what it tells the user and which
 * files are left. Each test puts files and a manifest under the prefix, queues one answer in the
 * fixture's asker, shows the form and waits for its finished signal. The asker records the prompts
 * in order, so entry 0 is the question and entry 1 the report; the count of two is checked before
 * the report is read.
 */
#include "uninstall/ui/UninstallForm.h"

#include "platform/InstanceLock.h"
#include "uninstall/Uninstaller.h"

#include "FlowFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

// Lets the answer travel through a QTest data column, which keeps its values in a QVariant.
Q_DECLARE_METATYPE(kd::Prompt::Answer)

namespace {

FlowFixture::Options options()
{
    FlowFixture::Options o;
    o.fakeServices = true;
    o.loadMain = false;
    return o;
}

} // namespace

class TestUninstallForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The user is asked first; the report names what went and lists what was refused.
    void asksThenReports_data()
    {
        QTest::addColumn<Prompt::Answer>("answer");
        QTest::newRow("yes") << Prompt::Answer::Yes;
        QTest::newRow("no") << Prompt::Answer::No;
    }

    void asksThenReports()
    {
        QFETCH(Prompt::Answer, answer);
        FlowFixture fx(options());
        const QString prefix = fx.dir.filePath(u"prefix"_s);
        const QString outside = fx.dir.filePath(u"outside"_s);
        // This file lies outside the prefix but can be reached through the link share/dirlink. The
        // manifest line share/dirlink/file therefore looks like a path below the prefix while it
        // names outside/file, which has to survive.
        QVERIFY(putFile(outside + u"/file"_s, "keep"));
        QVERIFY(putFile(prefix + u"/bin/karvolin-dexamora"_s));
        QVERIFY(QDir().mkpath(prefix + u"/share"_s));
        QVERIFY(QFile::link(outside, prefix + u"/share/dirlink"_s));
        QVERIFY(putFile(Uninstaller::manifestPath(prefix), "bin/karvolin-dexamora\nshare/dirlink/file\n"));

        fx.asker.answers.enqueue(answer);
        UninstallForm form(fx.ctx, prefix);
        // wait() counts only a signal that arrives while it waits, so the form has to finish from
        // the event loop and not already inside show().
        QSignalSpy finished(&form, &UninstallForm::finished);
        form.show();
        QVERIFY(finished.wait(test::hangLimit(5000)));
        // No empty window stays behind the question and the report.
        QVERIFY(!form.isVisible());

        QCOMPARE(fx.asker.asked.size(), 2);
        const Prompt question = fx.asker.asked.at(0);
        QCOMPARE(question.buttons, Prompt::Buttons::YesNo);
        QVERIFY(question.text.startsWith(u"Soll Karvolindexamora"_s));
        QVERIFY(question.text.endsWith(u"entfernt werden?"_s));
        // The folder is named in German quotation marks, as the program writes everywhere.
        QVERIFY2(question.text.contains(u"„"_s + prefix + u"“"_s), qPrintable(question.text));
        const QString report = fx.asker.asked.at(1).text;
        QVERIFY(QFileInfo::exists(outside + u"/file"_s));
        if (answer == Prompt::Answer::No) {
            QCOMPARE(report, u"Es wurde nichts entfernt."_s);
            QVERIFY(QFileInfo::exists(prefix + u"/bin/karvolin-dexamora"_s));
            return;
        }
        QVERIFY(!QFileInfo::exists(prefix + u"/bin/karvolin-dexamora"_s));
        // Of the two manifest lines one is removed and counted, bin/karvolin-dexamora; the one
        // that leads through the link is listed as refused.
        QVERIFY2(report.contains(u"1 Datei."_s), qPrintable(report));
        QVERIFY2(report.contains(u"nicht entfernt:\r\nshare/dirlink/file"_s), qPrintable(report));
    }

    // The installation's program is not removed while it runs: the user is told to end it first.
    // A program of another installation, which holds the same user's lock, stops nothing.
    void runningProgramIsNotRemoved_data()
    {
        QTest::addColumn<bool>("ours");
        QTest::newRow("this installation's program runs") << true;
        QTest::newRow("another installation's program runs") << false;
    }
    void runningProgramIsNotRemoved()
    {
        QFETCH(bool, ours);
        FlowFixture fx(options());
        const QString prefix = fx.dir.filePath(u"prefix"_s);
        const QString program = prefix + u"/bin/karvolin-dexamora"_s;
        QVERIFY(QDir().mkpath(prefix + u"/bin"_s));
        // A real executable under the prefix is needed, because the test starts it from there. As
        // a copy of sleep with the argument 30 it stays alive while the form works.
        QVERIFY(QFile::copy(u"/bin/sleep"_s, program));
        QVERIFY(putFile(Uninstaller::manifestPath(prefix), "bin/karvolin-dexamora\n"));
        const QString lockFile = fx.dir.filePath(u"karvolin-dexamora-anna.lock"_s);
        QProcess running;
        // Declared outside the branch so that the lock is still held while the form runs below.
        std::unique_ptr<UserInstanceLock> otherLock;
        if (ours) {
            running.start(program, {u"30"_s});
            QVERIFY(running.waitForStarted());
            // The lock as the program writes it: its process number first.
            QVERIFY(putFile(lockFile, QByteArray::number(running.processId()) + "\nkarvolin-dexamora\nlocalhost\n"));
        } else {
            // Here the test process itself holds the lock, and its executable is not the one under
            // the prefix. A held lock alone must not stop the removal.
            otherLock = std::make_unique<UserInstanceLock>(lockFile);
            QVERIFY(otherLock->tryAcquire());
        }
        fx.asker.answers.enqueue(Prompt::Answer::Yes);
        UninstallForm form(fx.ctx, prefix, lockFile);
        QSignalSpy finished(&form, &UninstallForm::finished);
        form.show();
        QVERIFY(finished.wait(test::hangLimit(5000)));
        // The question comes in both rows, even while the program runs; the refusal is given as
        // the report.
        QCOMPARE(fx.asker.asked.size(), 2);
        const QString report = fx.asker.asked.at(1).text;
        if (ours) {
            QCOMPARE(report, u"Karvolindexamora läuft noch. Bitte beenden Sie das Programm und starten Sie das Entfernen "
                             u"danach nochmals.\r\nEs wurde nichts entfernt."_s);
            QVERIFY(QFileInfo::exists(program));
            QCOMPARE(finished.first().at(0).toInt(), 1);
            // The process is ended and reaped here, since a QProcess destroyed with its process
            // still running kills it with a warning.
            running.kill();
            running.waitForFinished();
        } else {
            QVERIFY(!QFileInfo::exists(program));
        }
    }
};

QTEST_MAIN(TestUninstallForm)
#include "tst_uninstallform.moc"
