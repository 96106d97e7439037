/*
 * Checks the helpers that reach a job's fields by slot number and the two text rules for key
 * points. The accessors are tested by writing through them and reading the record's numbered
 * fields directly, so a mix-up of slots or fields would show. The caption and punctuation rules
 * are tables of input and expected text, one behaviour to a row.
 */
#include "cv/JobSlots.h"

#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

class TestJobSlots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The fields of a slot are the record's fields of that number.
    void slotFields()
    {
        Bewerbungsdaten r;
        // text() and flag() hand out the field itself, so the assignment lands in the record.
        // Slots 1 and 20 are the two ends of the range.
        JobSlots::text(r, JobSlots::Text::Stelle, 20) = u"Werft"_s;
        JobSlots::text(r, JobSlots::Text::ArbeitslosBis, 7) = u"2010"_s;
        JobSlots::flag(r, JobSlots::Flag::ElternZeit, 20) = 1;
        JobSlots::flag(r, JobSlots::Flag::FlagStelle, 1) = 1;
        QCOMPARE(r.Stelle20, u"Werft"_s);
        QCOMPARE(r.ArbeitslosBis7, u"2010"_s);
        QCOMPARE(r.ElternZeit20Flag, 1);
        QCOMPARE(r.FlagStelle1, 1);
        // The slot number is padded to three digits: 3 gives 003 behind L51, and 20 gives 020
        // behind LA51.
        QCOMPARE(JobSlots::jobAnchor(3), u"L51003"_s);
        QCOMPARE(JobSlots::gapAnchor(20), u"LA51020"_s);
    }

    // Key point 1 alone decides between the two forms; 25 or 30 characters of the employer.
    void keyPointCaption_data()
    {
        QTest::addColumn<QString>("employer");
        QTest::addColumn<QString>("point1");
        QTest::addColumn<QString>("point2");
        QTest::addColumn<QString>("caption");
        // Long enough for both cuts: 25 characters end after "Gesellschaft", 30 after "Nord".
        const QString forty = u"Maschinenbau Gesellschaft Nord mbH & Co.K"_s.left(40);
        // Without an employer there is no name to show, so the general text wins although key
        // point 1 is filled.
        QTest::newRow("no employer") << QString() << u"Planung"_s << QString()
                                     << u"Hier können Sie Schwerpunkte Ihrer Tätigkeit eingeben"_s;
        QTest::newRow("no key point") << forty << QString() << QString()
                                      << u"Ggf. Schwerpunkte bei '"_s + forty.left(25) + u"' eingeben"_s;
        QTest::newRow("only point 2") << u"Werft"_s << QString() << u"Montage"_s << u"Ggf. Schwerpunkte bei 'Werft' eingeben"_s;
        QTest::newRow("key point 1") << forty << u"Planung"_s << QString()
                                     << u"Schwerpunkte '"_s + forty.left(30) + u"' bearbeiten"_s;
    }
    void keyPointCaption()
    {
        QFETCH(QString, employer);
        QFETCH(QString, point1);
        QFETCH(QString, point2);
        QFETCH(QString, caption);
        Bewerbungsdaten r;
        r.Stelle4 = employer;
        r.Schwerpunkt1Stelle4 = point1;
        r.Schwerpunkt2Stelle4 = point2;
        QCOMPARE(JobSlots::keyPointCaption(r, 4), caption);
    }

    // Text as it stands after each keystroke at the end of the box.
    void blankAfterPunctuation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The blank comes with the character after the mark: "Planung," stays as it is, and the S
        // turns it into "Planung, S".
        QTest::newRow("comma") << u"Planung,S"_s << u"Planung, S"_s;
        QTest::newRow("semicolon") << u"a;b"_s << u"a; b"_s;
        // left(9) cuts this to "Montage.P", the moment the first letter after the stop is typed.
        QTest::newRow("full stop") << u"Montage.Planung"_s.left(9) << u"Montage. P"_s;
        QTest::newRow("after blank") << u"a, b"_s << u"a, b"_s;
        QTest::newRow("mark last") << u"Planung,"_s << u"Planung,"_s;
        // A mark between two digits stays tight.
        QTest::newRow("decimal point") << u"1.5"_s << u"1.5"_s;
        QTest::newRow("decimal comma") << u"3,5"_s << u"3,5"_s;
        // Neither the first nor the second dot of an address is split, while the dot in "z.B" is.
        QTest::newRow("web address") << u"www.f"_s << u"www.f"_s;
        QTest::newRow("web address on") << u"www.firma.d"_s << u"www.firma.d"_s;
        QTest::newRow("abbreviation") << u"z.B"_s << u"z. B"_s;
        QTest::newRow("one char") << u","_s << u","_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void blankAfterPunctuation()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(JobSlots::blankAfterPunctuation(typed), shown);
    }
};

QTEST_GUILESS_MAIN(TestJobSlots)
#include "tst_jobslots.moc"
