#include "session/WorkLedger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// A holder that notes what the ledger asks of it into a shared log.
class Noting : public WorkHolder
{
public:
    Noting(QString name, QStringList &log) : m_name(std::move(name)), m_log(log) {}

    QString workName() const override { return m_name; }
    void commitPending() override
    {
        m_log << m_name + u" commit"_s;
        modified = modified || pending;
        pending = false;
        step();
    }
    bool isModified() const override { return modified; }
    bool settle(const QString &title) override
    {
        m_log << m_name + u" settle " + title;
        step();
        if (!keeps)
            modified = false;
        return !keeps;
    }
    FileWritten writeAutosave(AutosaveSet &set) override
    {
        m_log << m_name + u" autosave"_s;
        step();
        QFile file(set.folder() + u'/' + m_name);
        if (!file.open(QIODevice::WriteOnly))
            return Unexpected<WriteError>{WriteError{}};
        file.write("x");
        return {};
    }
    QStringList shownFiles() const override { return shown; }
    void reload() override
    {
        m_log << m_name + u" reload"_s;
        step();
    }
    void recover(const QString &folder) override
    {
        Q_UNUSED(folder);
        m_log << m_name + u" recover"_s;
        step();
    }

    bool pending = false;
    bool modified = false;
    bool keeps = false; // settle() answers "Abbrechen"
    QStringList shown;
    // What else the holder does at each of the ledger's steps (closes another window).
    std::function<void()> step = [] {};

private:
    QString m_name;
    QStringList &m_log;
};

} // namespace

class TestWorkLedger : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The pending input is taken before anything is asked; the newest holder settles first, a
    // holder left out is not asked, and one that keeps its work stops the path.
    void settleAsksTheNewestFirstAndStopsAtACancel()
    {
        QStringList log;
        WorkLedger ledger;
        Noting record(u"record"_s, log), notes(u"notes"_s, log), text(u"text"_s, log);
        const WorkLedger::Membership a = ledger.join(record), b = ledger.join(notes), c = ledger.join(text);
        record.modified = true;
        notes.pending = true;
        text.modified = true;
        QVERIFY(ledger.settle(u"Beenden"_s, &record));
        QCOMPARE(log, (QStringList{u"record commit"_s, u"notes commit"_s, u"text commit"_s, u"text settle Beenden"_s,
                                   u"notes settle Beenden"_s}));

        log.clear();
        notes.modified = true;
        notes.keeps = true;
        QVERIFY(!ledger.settle(u"Benutzer wechseln"_s));
        QVERIFY(!log.contains(u"record settle Benutzer wechseln"_s));
        QVERIFY(record.isModified());
    }

    // A holder that left is asked nothing; one whose window closed while another settled either.
    void aHolderThatLeftIsNotAsked()
    {
        QStringList log;
        WorkLedger ledger;
        Noting gone(u"gone"_s, log);
        gone.modified = true;
        {
            const WorkLedger::Membership m = ledger.join(gone);
        }
        QVERIFY(ledger.settle(u"Beenden"_s));
        QVERIFY(ledger.modified().empty());
        QVERIFY(log.isEmpty());
    }

    // Every holder writes into the set, the newest first, and nothing pending is committed:
    // the autosave copies it.
    void autosaveCommitsNothing()
    {
        QStringList log;
        WorkLedger ledger;
        Noting notes(u"notes"_s, log), text(u"text"_s, log);
        const WorkLedger::Membership a = ledger.join(notes), b = ledger.join(text);
        notes.pending = true;
        QTemporaryDir dir;
        AutosaveSet set(dir.path(), Bewerbungsdaten{});
        QVERIFY(ledger.writeAutosave(set));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), (QStringList{u"notes"_s, u"text"_s}));
        QCOMPARE(log, (QStringList{u"text autosave"_s, u"notes autosave"_s}));
        QVERIFY(notes.pending);
    }

    // A holder's step may close another window, and that window's holder goes with it: no loop
    // of the ledger reaches it afterwards (under the sanitizers, a freed holder read fails).
    void aHolderClosedMeanwhileIsNotReached_data()
    {
        QTest::addColumn<QString>("step");
        for (const char *step : {"commit", "settle", "autosave", "reload", "recover"})
            QTest::newRow(step) << QString::fromLatin1(step);
    }
    void aHolderClosedMeanwhileIsNotReached()
    {
        QFETCH(QString, step);
        QStringList log;
        WorkLedger ledger;
        auto first = std::make_unique<Noting>(u"first"_s, log);
        auto second = std::make_unique<Noting>(u"second"_s, log);
        auto firstIn = std::make_unique<WorkLedger::Membership>(ledger.join(*first));
        auto secondIn = std::make_unique<WorkLedger::Membership>(ledger.join(*second));
        // Settling and the autosave ask the newest holder first, the others the oldest.
        const bool newestFirst = step == u"settle" || step == u"autosave";
        Noting &closer = newestFirst ? *second : *first;
        closer.step = [&] {
            log << u"closed"_s;
            if (newestFirst) {
                firstIn.reset();
                first.reset();
            } else {
                secondIn.reset();
                second.reset();
            }
        };
        for (Noting *holder : {first.get(), second.get()}) {
            holder->modified = true;
            holder->shown = {u"/daten/Erika.kvf"_s};
        }
        QTemporaryDir dir;
        AutosaveSet set(dir.path(), Bewerbungsdaten{});
        if (step == u"commit")
            ledger.commitPending();
        else if (step == u"settle")
            QVERIFY(ledger.settle(u"Beenden"_s));
        else if (step == u"autosave")
            QVERIFY(ledger.writeAutosave(set));
        else if (step == u"reload")
            ledger.reloadReplaced({u"/daten/Erika.kvf"_s});
        else
            ledger.recover(dir.path());
        const QString closed = newestFirst ? u"first"_s : u"second"_s;
        const QStringList afterwards = log.mid(log.indexOf(u"closed"_s));
        QVERIFY2(!afterwards.isEmpty(), "the window was not closed");
        QVERIFY2(std::ranges::none_of(afterwards, [&](const QString &line) { return line.startsWith(closed); }),
                 qPrintable(log.join(u", "_s)));
        QCOMPARE(ledger.holders().size(), std::size_t(1));
    }

    // Only the holders that show a replaced file read it again, however the path is spelled.
    void restoreReloadsTheHoldersThatShowTheFile()
    {
        QStringList log;
        WorkLedger ledger;
        Noting record(u"record"_s, log), other(u"other"_s, log);
        record.shown = {u"/daten/Erika.kvf"_s};
        other.shown = {u"/daten/Hans.kvf"_s, QString()};
        const WorkLedger::Membership a = ledger.join(record), b = ledger.join(other);
        ledger.reloadReplaced({u"/daten/./Erika.kvf"_s, QString()});
        QCOMPARE(log, QStringList{u"record reload"_s});
    }
};

QTEST_GUILESS_MAIN(TestWorkLedger)

#include "tst_workledger.moc"
