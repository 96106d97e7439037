#include "FlowFixture.h"
#include "UnsavedWork.h"

#include "frame/files/AutosaveFiles.h"
#include "frame/ending/RecoveryOffer.h"
#include "frame/files/ApplicationWork.h"

#include <QDir>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

FileWritten autosave(FlowFixture &f, const std::function<void()> &stepDone = {})
{
    return AutosaveFiles::write(f.ctx, [&f](AutosaveSet &set) { return f.ctx.ledger.writeAutosave(set); }, stepDone);
}

// What the next start brings back on "Ja": the record's name, its notes and whose it was.
QString recovered(const QString &root)
{
    FlowFixture::Options options;
    options.root = root;
    FlowFixture next(options);
    const QString owner = AutosaveFiles::owner(next.ctx);
    next.asker.answers << Prompt::Answer::Yes;
    if (RecoveryOffer::offer(next.ctx, true) != RecoveryOffer::Outcome::Restored)
        return u"nothing"_s;
    return next.state.record.NName + u" / "_s + next.state.app.NotizenText + u" / "_s + owner;
}

// The process ends where the write stands, as a killed program would.
struct Killed
{
};

} // namespace

class TestAutosaveFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A set written over an older one and cut off after any of its steps: the next start finds
    // the older set or the new one, each whole with its notes and its owner, never a mix. The
    // record on disk is the moment the new set counts.
    void aWriteCutOffLeavesOneWholeSet_data()
    {
        QTest::addColumn<int>("cutAfter");
        QTest::addColumn<QString>("expected");
        const QString before = u"Alt / Notizen zu Alt / Anna"_s;
        const QString after = u"Neu / Notizen zu Neu / Anna"_s;
        QTest::newRow("the work put into the new set") << 1 << before;
        QTest::newRow("its seal written") << 2 << before;
        QTest::newRow("its record written") << 3 << after;
        QTest::newRow("the old side folder moved aside") << 4 << after;
        QTest::newRow("the new side folder in its place") << 5 << after;
        QTest::newRow("not cut off") << 99 << after;
    }
    void aWriteCutOffLeavesOneWholeSet()
    {
        QFETCH(int, cutAfter);
        QFETCH(QString, expected);
        FlowFixture f;
        unsavedWork(f, u"Alt"_s);
        QVERIFY(autosave(f));
        unsavedWork(f, u"Neu"_s);
        int steps = 0;
        try {
            (void)autosave(f, [&steps, cutAfter] {
                if (++steps == cutAfter)
                    throw Killed{};
            });
        } catch (const Killed &) {
        }
        QCOMPARE(recovered(f.dir.path()), expected);
        // Nothing of the cut-off write is left beside the set.
        QCOMPARE(QDir(f.paths().programmDatenOrdner()).entryList({u"Sicherung*"_s}, QDir::AllEntries),
                 (QStringList{u"Sicherung.kvs"_s, u"Sicherung.kvs.dazu"_s}));
    }

    // A write that fails (a full disk, a holder that cannot write its part) leaves the set
    // before as it was.
    void aFailedWriteKeepsTheSetBefore()
    {
        FlowFixture f;
        unsavedWork(f, u"Alt"_s);
        QVERIFY(autosave(f));
        unsavedWork(f, u"Neu"_s);
        const FileWritten failed = AutosaveFiles::write(f.ctx, [&f](AutosaveSet &set) {
            (void)f.ctx.ledger.writeAutosave(set);
            return FileWritten(Unexpected<WriteError>{WriteError{WriteError::Code::Failed, set.folder()}});
        });
        QVERIFY(!failed);
        QCOMPARE(recovered(f.dir.path()), u"Alt / Notizen zu Alt / Anna"_s);
    }

    // A set whose application was replaced goes, with everything beside it.
    void aDroppedSetLeavesNothing()
    {
        FlowFixture f;
        unsavedWork(f, u"Alt"_s);
        QVERIFY(autosave(f));
        AutosaveFiles::drop(f.ctx);
        QVERIFY(QDir(f.paths().programmDatenOrdner()).entryList({u"Sicherung*"_s}, QDir::AllEntries).isEmpty());
        QCOMPARE(recovered(f.dir.path()), u"nothing"_s);
    }
};

QTEST_GUILESS_MAIN(TestAutosaveFiles)

#include "tst_autosavefiles.moc"
