#include "FlowFixture.h"

#include "frame/files/ApplicationWork.h"
#include "frame/ending/AutosaveFiles.h"
#include "frame/files/DateiSpeichernUnter.h"
#include "frame/ending/RecoveryOffer.h"
#include "record/DataFileReader.h"

#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// The program ended twice by the session with work of Anna's open: two held autosaves, each
// with the notes typed beside it.
void endTwiceWithWork(FlowFixture &f, const QStringList &names)
{
    for (const QString &name : names) {
        f.state.record.NName = name;
        f.state.app.NotizenText = u"Notizen zu "_s + name;
        f.state.app.notizenGeladen = true;
        QVERIFY(DateiSpeichernUnter::writeAutosave(f.ctx));
        QVERIFY(AutosaveFiles::setOwner(f.ctx, f.state.AktuellerBenutzer));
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
    // Both held autosaves of one user are offered, each with the work held beside it.
    void everyHeldAutosaveIsOfferedWithItsWork()
    {
        FlowFixture f;
        endTwiceWithWork(f, {u"Erste"_s, u"Zweite"_s});
        QCOMPARE(AutosaveFiles::heldAutosaves(f.ctx).size(), 2);

        QStringList offered;
        f.asker.responder = [&f, &offered](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            if (!isOffer(prompt))
                return std::nullopt;
            Bewerbungsdaten record;
            (void)DataFileReader::readFile(f.paths().sicherungKvs(), record);
            f.state.app.NotizenText.clear();
            f.ctx.ledger.recover(ApplicationWork::sideFolder(f.paths().sicherungKvs()));
            offered << record.NName + u": "_s + f.state.app.NotizenText;
            return Prompt::Answer::No;
        };
        QCOMPARE(RecoveryOffer::offer(f.ctx, false), RecoveryOffer::Outcome::Declined);
        offered.sort();
        QCOMPARE(offered, (QStringList{u"Erste: Notizen zu Erste"_s, u"Zweite: Notizen zu Zweite"_s}));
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
