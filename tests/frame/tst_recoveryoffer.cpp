#include "FlowFixture.h"
#include "UnsavedWork.h"

#include "frame/files/ApplicationWork.h"
#include "frame/files/AutosaveFiles.h"
#include "frame/files/DateiSpeichernUnter.h"
#include "frame/ending/RecoveryOffer.h"
#include "record/DataFileReader.h"

#include <QFileInfo>
#include <QTest>
#include <QThread>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// The program ended by the session with work of Anna's open, once for each name: a held
// autosave each, with the notes typed beside it.
void endTwiceWithWork(FlowFixture &f, const QStringList &names)
{
    for (const QString &name : names) {
        // The newest is offered first: a later autosave is a later one on the clock too.
        QThread::msleep(20);
        unsavedWork(f, name);
        QVERIFY(DateiSpeichernUnter::writeAutosave(f.ctx));
        QVERIFY(AutosaveFiles::holdCurrentAutosave(f.ctx));
    }
}

bool isOffer(const Prompt &prompt)
{
    return prompt.text.contains(u"nicht ordnungsgemäß beendet"_s);
}

} // namespace

class TestRecoveryOffer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every held autosave of one user is offered, the newest first, where it waits: nothing
    // moves before the answer. "Nein" gives one up; "Ja" brings it back with its work.
    void everyHeldAutosaveIsOfferedWithItsWork_data()
    {
        QTest::addColumn<QList<Prompt::Answer>>("answers");
        QTest::addColumn<QString>("recovered");
        QTest::addColumn<int>("waiting"); // afterwards
        using A = Prompt::Answer;
        QTest::newRow("Ja to the newest") << QList<A>{A::Yes} << u"Zweite: Notizen zu Zweite"_s << 1;
        QTest::newRow("Nein, then Ja") << QList<A>{A::No, A::Yes} << u"Erste: Notizen zu Erste"_s << 0;
        QTest::newRow("Nein to both") << QList<A>{A::No, A::No} << u": "_s << 0;
    }
    void everyHeldAutosaveIsOfferedWithItsWork()
    {
        QFETCH(QList<Prompt::Answer>, answers);
        QFETCH(QString, recovered);
        QFETCH(int, waiting);
        FlowFixture f;
        endTwiceWithWork(f, {u"Erste"_s, u"Zweite"_s});
        unsavedWork(f, QString());
        const QStringList held = AutosaveFiles::heldAutosaves(f.ctx);
        QCOMPARE(held.size(), 2);

        int asked = 0;
        f.asker.responder = [&](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            if (!isOffer(prompt))
                return std::nullopt;
            // Each question names the set it offers, the newest first, and its place in the row.
            const QString named = asked == 0 ? u"Bewerbung von Zweite, noch in keiner Datei gespeichert, gesichert am "_s
                                             : u"Bewerbung von Erste, noch in keiner Datei gespeichert, gesichert am "_s;
            if (!prompt.text.contains(named) || !prompt.text.contains(u"Gesicherte Daten %1 von 2"_s.arg(asked + 1)))
                return Prompt::Answer::Cancel;
            // The autosaves wait where they were while the question is open.
            for (const QString &autosave : held.mid(asked))
                if (!QFileInfo::exists(autosave))
                    return Prompt::Answer::Cancel;
            if (QFileInfo::exists(f.paths().sicherungKvs()))
                return Prompt::Answer::Cancel;
            return answers.value(asked++);
        };
        RecoveryOffer::offer(f.ctx, false);
        QCOMPARE(asked, answers.size());
        QCOMPARE(f.state.record.NName + u": "_s + f.state.app.NotizenText, recovered);
        QCOMPARE(AutosaveFiles::heldAutosaves(f.ctx).size(), waiting);
    }

    // The program killed while the question is open: the next start asks again, with the work.
    void killedWhileAskedItIsOfferedAgain_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("held after a session end") << true;
        QTest::newRow("left by a killed program") << false;
    }
    void killedWhileAskedItIsOfferedAgain()
    {
        QFETCH(bool, held);
        FlowFixture f;
        if (held) {
            endTwiceWithWork(f, {u"Einzige"_s});
        } else {
            unsavedWork(f, u"Einzige"_s);
            QVERIFY(DateiSpeichernUnter::writeAutosave(f.ctx));
        }
        struct Killed
        {
        };
        f.asker.responder = [](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            if (isOffer(prompt))
                throw Killed{};
            return std::nullopt;
        };
        try {
            RecoveryOffer::offer(f.ctx, !held);
        } catch (const Killed &) {
        }

        FlowFixture::Options options;
        options.root = f.dir.path();
        FlowFixture next(options);
        next.asker.answers << Prompt::Answer::Yes;
        QCOMPARE(RecoveryOffer::offer(next.ctx, !held), RecoveryOffer::Outcome::Restored);
        QCOMPARE(next.state.record.NName + u": "_s + next.state.app.NotizenText, u"Einzige: Notizen zu Einzige"_s);
    }

    // × or Esc on the question answers nothing: the autosave waits and is offered again; only
    // "Nein" gives it up.
    void closingTheQuestionPostpones()
    {
        FlowFixture f;
        endTwiceWithWork(f, {u"Einzige"_s});
        f.asker.answers << Prompt::Answer::Cancel;
        QCOMPARE(RecoveryOffer::offer(f.ctx, false), RecoveryOffer::Outcome::Postponed);
        QCOMPARE(AutosaveFiles::heldAutosaves(f.ctx).size(), 1);

        f.asker.answers << Prompt::Answer::No;
        QCOMPARE(RecoveryOffer::offer(f.ctx, false), RecoveryOffer::Outcome::Declined);
        QVERIFY(AutosaveFiles::heldAutosaves(f.ctx).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRecoveryOffer)

#include "tst_recoveryoffer.moc"
