#include "letter/LetterJobOrder.h"

#include "LetterFixture.h"

#include <QTest>

using namespace kd;
using namespace letterfixtures;

namespace {

// A record with the given job slots filled: slot n holds "Job n" at "Firma n".
Bewerbungsdaten withJobs(const QList<int> &filled)
{
    Bewerbungsdaten r;
    LetterJobOrder::Slots slots;
    for (int n : filled) {
        slots.FlagStelle[n - 1] = 1;
        slots.Stelle[n - 1] = u"Firma %1"_qs.arg(n);
        slots.Taetigkeit[n - 1] = u"Job %1"_qs.arg(n);
    }
    slots.writeTo(r);
    r.WerdegangTaetigkeit1 = u"j"_qs;
    r.Arbeitsort1 = u"Köln"_qs;
    return r;
}

QList<int> range(int from, int to)
{
    QList<int> list;
    for (int n = from; n <= to; ++n)
        list << n;
    return list;
}

} // namespace

class TestLetterJobOrder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rotation_data()
    {
        QTest::addColumn<QList<int>>("filled");
        QTest::addColumn<int>("shift");
        // The former slot shown at letter positions 1 and 10 (0: an empty former slot).
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("tenth");
        QTest::newRow("9 jobs") << range(1, 9) << 0 << 1 << 0;
        QTest::newRow("10 jobs") << range(1, 10) << 0 << 1 << 10;
        QTest::newRow("11 jobs") << range(1, 11) << 1 << 2 << 11;
        QTest::newRow("13 jobs") << range(1, 13) << 3 << 4 << 13;
        QTest::newRow("15 jobs") << range(1, 15) << 5 << 6 << 15;
        QTest::newRow("20 jobs") << range(1, 20) << 10 << 11 << 20;
        QTest::newRow("slot 15 after a gap") << (range(1, 10) << 15) << 5 << 6 << 15;
    }

    // The letter's view shows the ten slots that end with the highest filled one; the record is
    // never touched and the restore out of the parking stacks gives back every slot.
    void rotation()
    {
        QFETCH(QList<int>, filled);
        QFETCH(int, shift);
        QFETCH(int, first);
        QFETCH(int, tenth);
        const Bewerbungsdaten record = withJobs(filled);
        const Bewerbungsdaten before = record;

        const LetterJobOrder order(record);
        QCOMPARE(order.ArbeitsStellenVerschiebung(), shift);
        QCOMPARE(order.ArbeitsStellenKonvertiertFlag(), shift > 0 ? -1 : 0);
        const LetterJobOrder::Slots &letter = order.letterOrder();
        auto expectSlot = [&](int position, int former) {
            QCOMPARE(letter.Taetigkeit[position - 1], former ? u"Job %1"_qs.arg(former) : QString());
            QCOMPARE(letter.Stelle[position - 1], former ? u"Firma %1"_qs.arg(former) : QString());
            QCOMPARE(letter.FlagStelle[position - 1], qint16(former ? 1 : 0));
        };
        expectSlot(1, first);
        expectSlot(10, tenth);
        for (int position = 1; position <= 10; ++position) {
            const int former = position + shift;
            expectSlot(position, filled.contains(former) ? former : 0);
        }
        // Above the ten the former slot 20 repeats where nothing was left to move down.
        for (int position = 21 - shift; position <= 20; ++position)
            QCOMPARE(letter.Taetigkeit[position - 1], LetterJobOrder::Slots::of(record).Taetigkeit[19]);
        QCOMPARE(order.cvSlot(1), 1 + shift);

        QVERIFY(order.restored() == LetterJobOrder::Slots::of(record));

        const Bewerbungsdaten view = LetterJobOrder::letterView(record);
        QVERIFY(LetterJobOrder::Slots::of(view) == letter);
        // Only the flag, employer and title move; the rest of the slot and the ratings stay.
        QCOMPARE(view.Arbeitsort1, u"Köln"_qs);
        QCOMPARE(view.WerdegangTaetigkeit1, u"j"_qs);
        QVERIFY(record == before);
    }

    // The final letter of an applicant with fourteen jobs names the latest ones, and the record
    // the program saves keeps the user's order throughout.
    void generatorLeavesTheRecordInTheUsersOrder()
    {
        Window w;
        Bewerbungsdaten &r = w.state.record;
        LetterJobOrder::Slots slots = LetterJobOrder::Slots::of(withJobs(range(1, 14)));
        slots.writeTo(r);
        r.WerdegangTaetigkeit10 = u"j"_qs;
        r.JetzigeStelle = u"j"_qs;
        const LetterJobOrder::Slots before = LetterJobOrder::Slots::of(r);

        QVERIFY(w.window.OK());
        QVERIFY2(w.finalText().contains(u"Heute bin ich als Job 14 bei der Firma 14 tätig."_qs), qPrintable(w.finalText()));
        QVERIFY(LetterJobOrder::Slots::of(w.state.record) == before);
        QCOMPARE(w.state.app.LetzterArbeitgeber, u"Firma 14"_qs);
    }
};

QTEST_GUILESS_MAIN(TestLetterJobOrder)
#include "tst_letterjoborder.moc"
