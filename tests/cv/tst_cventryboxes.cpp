/*
 * Checks the table that ties the input boxes of the CV pages to record fields, preview anchors and
 * fill counters. One test walks the whole table and asks for a field in every slot; the others
 * take single rows with known answers. A box is looked up by name, and its rule together with slot
 * number and internship mode then gives the field and the anchor. The counter test needs no box,
 * since counterChange works from the key and the texts alone.
 */
#include "cv/CvEntryBoxes.h"

#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;
using CvEntryBoxes::Counting;
using CvEntryBoxes::Slot;

using TextField = QString Bewerbungsdaten::*;
// Lets a pointer to a record's text member travel through addColumn, newRow and QFETCH like any
// other column value.
Q_DECLARE_METATYPE(TextField)

class TestCvEntryBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every box reaches a record field in every slot of its page, in both modes of the training
    // page: a misspelt tag would silently drop what the user types.
    void everyBoxHasAFieldInEverySlot()
    {
        // The highest slot number of each kind; boxes without slots are tried once, with n = 1. A
        // kind that is not listed here gives 0 from value(), and the loop below would pass over
        // its boxes, so a new kind needs an entry.
        const QHash<Slot, int> slots = {{Slot::None, 1}, {Slot::School, 8}, {Slot::Training, 4}, {Slot::Job, 20},
                                        {Slot::FurtherTraining, 10}};
        for (const CvEntryBoxes::BoxRule &boxRule : CvEntryBoxes::all()) {
            for (int n = 1; n <= slots.value(boxRule.slot); ++n) {
                for (bool internship : {false, true})
                    QVERIFY2(CvEntryBoxes::field(boxRule, n, internship), qPrintable(boxRule.box + u' ' + QString::number(n)));
            }
        }
    }

    void fieldOfSlot_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("internship");
        QTest::addColumn<TextField>("field");
        QTest::addColumn<QString>("anchor");
        using B = Bewerbungsdaten;
        QTest::newRow("surname") << u"NameBox"_s << 1 << false << &B::NName << u"L1001"_s;
        // School anchors rise by 100 a slot: L2010 for school 1 gives L2210 for school 3, and the
        // certificate's L2020 gives L2720 for slot 8.
        QTest::newRow("school 3") << u"SchuleBox"_s << 3 << false << &B::Schule3 << u"L2210"_s;
        QTest::newRow("qualification 8") << u"BezeichnungBox"_s << 8 << false << &B::Bezeichnung8 << u"L2720"_s;
        QTest::newRow("study 2 degree") << u"StudiumAbschluss2Box"_s << 1 << false << &B::StudiumAbschluss2 << u"L3120"_s;
        QTest::newRow("apprenticeship 4") << u"AvonBox"_s << 4 << false << &B::Avon4 << u"L4310"_s;
        // The same box and slot as the row above: the internship mode alone moves the field from
        // Avon4 to BerufsPraktikumVon4 and the anchor from L4310 to L8310.
        QTest::newRow("internship 4") << u"AvonBox"_s << 4 << true << &B::BerufsPraktikumVon4 << u"L8310"_s;
        QTest::newRow("job 7") << u"TaetigkeitBox"_s << 7 << false << &B::Taetigkeit7 << u"L51007"_s;
        QTest::newRow("job 20 key point") << u"Punkt3Box"_s << 20 << false << &B::Schwerpunkt3Stelle20 << u"L51020"_s;
        // The box for a gap shares the job's slot number but has the prefix LA in its anchor,
        // which keeps gap 12 apart from job 12.
        QTest::newRow("gap 12") << u"ArbeitslosVonBox"_s << 12 << false << &B::ArbeitslosVon12 << u"LA51012"_s;
        QTest::newRow("training 5 from") << u"WeiterbildungVonBox"_s << 5 << false << &B::WeiterbildungVon5 << u"L6910"_s;
        QTest::newRow("training 4 to") << u"WeiterbildungBisBox"_s << 4 << false << &B::Weiterbildungbis4 << u"L6910"_s;
        QTest::newRow("hobby 3") << u"FreizeitBox_3"_s << 1 << false << &B::Hobby3 << u"L9999"_s;
        QTest::newRow("no preview") << u"EmailAdresseBox"_s << 1 << false << &B::EmailAdresse << QString();
    }
    void fieldOfSlot()
    {
        QFETCH(QString, box);
        QFETCH(int, slot);
        QFETCH(bool, internship);
        QFETCH(TextField, field);
        QFETCH(QString, anchor);
        const CvEntryBoxes::BoxRule *boxRule = CvEntryBoxes::find(box);
        // find gives a pointer, so a misspelt box name has to end the test here, before the rule
        // is dereferenced.
        QVERIFY(boxRule);
        QVERIFY(CvEntryBoxes::field(*boxRule, slot, internship) == field);
        QCOMPARE(CvEntryBoxes::anchor(*boxRule, slot, internship), anchor);
    }

    // The fill counters move on the first character and on deleting the last one, as the key
    // takes effect; Esc on an empty field cancels out.
    void counters_data()
    {
        QTest::addColumn<int>("counting");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<bool>("fieldEmpty");
        QTest::addColumn<int>("change");
        const int name = int(Counting::NameBox);
        const int pair = int(Counting::StudyPair);
        // The text column is the box's content before the key takes effect: M typed into an empty
        // box counts +1, while u typed behind M changes nothing.
        QTest::newRow("first character") << name << int(Qt::Key_M) << u"M"_s << QString() << QString() << true << 1;
        QTest::newRow("second character") << name << int(Qt::Key_U) << u"u"_s << u"M"_s << QString() << false << 0;
        QTest::newRow("backspace last") << name << int(Qt::Key_Backspace) << u"\b"_s << u"M"_s << QString() << false << -1;
        QTest::newRow("delete last") << name << int(Qt::Key_Delete) << QString() << u"M"_s << QString() << false << 0;
        QTest::newRow("arrow on empty") << name << int(Qt::Key_Left) << QString() << QString() << QString() << true << 0;
        QTest::newRow("esc on empty") << name << int(Qt::Key_Escape) << u"\x1b"_s << QString() << QString() << true << 0;
        QTest::newRow("esc on stored") << name << int(Qt::Key_Escape) << u"\x1b"_s << u"Muster"_s << QString() << false << 0;
        // The two boxes of a pair count as one entry: with Physik in the other box, filling or
        // emptying this one leaves the counter alone.
        QTest::newRow("pair, other filled") << pair << int(Qt::Key_B) << u"B"_s << QString() << u"Physik"_s << true << 0;
        QTest::newRow("pair, both empty") << pair << int(Qt::Key_B) << u"B"_s << QString() << QString() << true << 1;
        QTest::newRow("pair, backspace with other") << pair << int(Qt::Key_Backspace) << u"\b"_s << u"B"_s << u"Physik"_s
                                                    << false << 0;
        QTest::newRow("no counter") << int(Counting::None) << int(Qt::Key_M) << u"M"_s << QString() << QString() << true << 0;
    }
    void counters()
    {
        QFETCH(int, counting);
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, partner);
        QFETCH(bool, fieldEmpty);
        QFETCH(int, change);
        // Backspace and Esc do deliver a text, but not a printable one, so they are no characters;
        // arrow keys deliver none, hence the test for empty before at(0).
        const bool character = !typed.isEmpty() && typed.at(0).isPrint();
        QCOMPARE(CvEntryBoxes::counterChange(Counting(counting), key, character, text, partner, fieldEmpty), change);
    }
};

QTEST_GUILESS_MAIN(TestCvEntryBoxes)
#include "tst_cventryboxes.moc"
