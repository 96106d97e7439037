/*
 * The tests follow an address from the input boxes to the printed envelope. AdresseAusfuellenSub
 * joins the boxes into finished lines, ZeilenPlatzierungSub gives the position of each line on
 * sheet and envelope, chooseLayout picks the form to print, and printedBlock puts the lines
 * together with their fonts. The answer "j" or "n" about a contact person runs through the last
 * steps and decides whether the contact line is there.
 */
#include "output/EnvelopeLines.h"

#include <QTest>

using namespace kd;
using namespace kd::EnvelopeLines;

class TestEnvelopeLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineBuilder_data()
    {
        QTest::addColumn<QStringList>("sender"); // first name, surname, street, postcode, town
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("expectedSender");
        QTest::addColumn<QString>("expectedDepartment");
        const QStringList full = {u"Anna"_qs, u"Berg"_qs, u"Lindenweg 7"_qs, u"35037"_qs, u"Marburg"_qs};
        QTest::newRow("full") << full << QString() << u"Einkauf"_qs
                              << u"Anna Berg, Lindenweg 7, 35037 Marburg"_qs << u"- Einkauf- "_qs;
        // A postcode without any other part does not rebuild the sender, so the previous line
        // "alt" stays. With all five parts empty, in the next row, the line is cleared instead.
        QTest::newRow("postcode alone keeps the line")
            << QStringList{QString(), QString(), QString(), u"35037"_qs, QString()} << u"alt"_qs << QString()
            << u"alt"_qs << QString();
        QTest::newRow("all empty empties the line")
            << QStringList{QString(), QString(), QString(), QString(), QString()} << u"alt"_qs << QString()
            << QString() << QString();
        // The separators are put in whether or not the parts are filled. Empty names leave their
        // joining space, then come two commas for the missing street, and the space between
        // postcode and town.
        QTest::newRow("town only") << QStringList{QString(), QString(), QString(), QString(), u"Marburg"_qs}
                                   << QString() << QString() << u" , ,  Marburg"_qs << QString();
    }
    void lineBuilder()
    {
        QFETCH(QStringList, sender);
        QFETCH(QString, previous);
        QFETCH(QString, department);
        QFETCH(QString, expectedSender);
        QFETCH(QString, expectedDepartment);
        Boxes b;
        b.Vorname = sender[0];
        b.NName = sender[1];
        b.Strasse = sender[2];
        b.Postleitzahl = sender[3];
        b.Wohnort = sender[4];
        b.FirmenAbteilung = department;
        b.Firmenname = u"Müller KG"_qs;
        // Both contact lines share this form of address but take the name from different boxes.
        // Ost and West differ so that a mix-up of the two shows.
        b.Geschlecht = u"Frau"_qs;
        b.AnredeBox = u"Ost"_qs;
        b.Anrede = u"West"_qs;
        const Lines l = AdresseAusfuellenSub(b, previous);
        QCOMPARE(l.absender, expectedSender);
        QCOMPARE(l.abteilung, expectedDepartment);
        QCOMPARE(l.firma, u"Müller KG"_qs);
        QCOMPARE(l.ansprechpartner1, u"Frau Ost"_qs);
        QCOMPARE(l.ansprechpartner2, u"Frau West"_qs);
    }

    void placement_data()
    {
        QTest::addColumn<QString>("Ansprech");
        QTest::addColumn<bool>("department");
        QTest::addColumn<QList<int>>("sheet");
        QTest::addColumn<QList<int>>("envelope");
        // The six positions run from the sender to the town, with the department at index 2 and
        // the contact at index 3. A position of -1 means that the line is left out.
        QTest::newRow("contact, department") << u"j"_qs << true << QList<int>{260, 480, 640, 800, 960, 1140}
                                             << QList<int>{1080, 1320, 1560, 1800, 2040, 2300};
        // Without the department the lines below move up and close the gap: the contact takes 640,
        // which the department had before, and the last line goes from 1140 to 980.
        QTest::newRow("contact") << u"j"_qs << false << QList<int>{260, 480, -1, 640, 800, 980}
                                 << QList<int>{1080, 1320, -1, 1560, 1800, 2060};
        QTest::newRow("department") << u"n"_qs << true << QList<int>{260, 480, 640, -1, 800, 980}
                                    << QList<int>{1080, 1320, 1560, -1, 1800, 2060};
        // With both left out, the last step is 160 on the sheet, where the other rows have 180, so
        // this row cannot be worked out from them by subtraction.
        QTest::newRow("neither") << QString() << false << QList<int>{260, 480, -1, -1, 640, 800}
                                 << QList<int>{1080, 1320, -1, -1, 1560, 1820};
    }
    void placement()
    {
        QFETCH(QString, Ansprech);
        QFETCH(bool, department);
        QFETCH(QList<int>, sheet);
        QFETCH(QList<int>, envelope);
        const std::optional<Placement> p = ZeilenPlatzierungSub(Ansprech, department);
        QVERIFY(p);
        QCOMPARE(QList<int>(p->sheet.begin(), p->sheet.end()), sheet);
        QCOMPARE(QList<int>(p->envelope.begin(), p->envelope.end()), envelope);
        // An answer other than "j", "n" or empty gives no placement at all rather than a default
        // one.
        QVERIFY(!ZeilenPlatzierungSub(u"x"_qs, department));
    }

    // Which layout prints, and the contact line only with a contact person.
    void layoutsAndBlock()
    {
        // The flags count as set at -1. The first one selects the sheet and the second an
        // envelope, whose size follows from the last two arguments. With neither of the first two
        // set there is no layout, as the fourth check shows.
        QCOMPARE(chooseLayout(-1, 0, false, -1), Layout::Sheet);
        QCOMPARE(chooseLayout(0, -1, true, 0), Layout::EnvelopeA4);
        QCOMPARE(chooseLayout(0, -1, false, -1), Layout::EnvelopeA5);
        QVERIFY(!chooseLayout(0, 0, true, 0));

        Lines l;
        l.absender = u"Absender"_qs;
        l.firma = u"Firma"_qs;
        l.ansprechpartner1 = u"Frau Ost"_qs;
        l.ansprechpartner2 = u"Frau West"_qs;
        l.strasse = u"Straße"_qs;
        l.ort = u"Ort"_qs;
        QList<PrintedLine> block = printedBlock(l, u"n"_qs, Layout::Sheet);
        // Four texts are filled besides the contacts, so the empty department line is counted as
        // the fifth. It also keeps its place below, which puts the contact at index 3.
        QCOMPARE(block.size(), 5);
        QVERIFY(block.first().underline);
        // The last line is the town, set larger and bold, while the sender in front is underlined.
        QCOMPARE(block.last().points, 14);
        QVERIFY(block.last().bold);
        block = printedBlock(l, u"j"_qs, Layout::Sheet);
        QCOMPARE(block.at(3).text, u"Frau Ost"_qs);
        // The sheet prints ansprechpartner1 and the A5 envelope ansprechpartner2, so the same
        // lines give Ost in one and West in the other.
        block = printedBlock(l, u"j"_qs, Layout::EnvelopeA5);
        QCOMPARE(block.at(3).text, u"Frau West"_qs);
    }
};

QTEST_GUILESS_MAIN(TestEnvelopeLines)
#include "tst_envelopelines.moc"
