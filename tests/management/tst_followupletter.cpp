/*
 * Checks the RTF text of the follow-up letter and the choices that shape it. Most tests start from
 * the same complete input, change the few fields they are about, and look for exact pieces of the
 * generated text, including its \r\n line ends and control words. The golden test instead writes a
 * whole letter for each design to a temporary file and compares it byte for byte with a stored
 * one. Text widths come from a fixed-width measurer, so expected rule lengths and tab positions
 * can be worked out by hand. The last test needs no letter: it reads the design from program state
 * and the kind from a text mark.
 */
#include "FixedWidthMeasurer.h"
#include "TestSupport.h"

#include "management/FollowUpLetter.h"
#include "record/AtomicFile.h"
#include "record/FileErrorText.h"
#include "record/Cp1252Codec.h"
#include "session/ProgramState.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

using Design = FollowUpLetter::Design;

// The shared starting input. Fields not set here, such as design, kindMark, selbstsicher and
// narrowRule, keep the defaults of Input. Changing a value here also changes the golden letters
// and several literal expectations below, for example the 26 characters of town and date behind
// the tab position.
FollowUpLetter::Input letter()
{
    FollowUpLetter::Input in;
    in.jobTitle = u"Koch"_s;
    in.employer = u"Muster & Co KG"_s;
    in.department = u"Personalabteilung"_s;
    in.salutationWord = u"Frau"_s;
    in.contactName = u"Meier"_s;
    in.postcode = u"54321"_s;
    in.town = u"Beispielstadt"_s;
    in.street = u"Industrieweg 7"_s;
    in.appliedOn = u"01.02.2026"_s;
    in.Vorname = u"Erika"_s;
    in.NName = u"Muster"_s;
    in.Strasse = u"Hauptstraße 5"_s;
    in.Postleitzahl = u"12345"_s;
    in.Wohnort = u"Musterstadt"_s;
    in.TelefonNr = u"0123 456"_s;
    in.EmailAdresse = u"erika@example.org"_s;
    in.StellenAngebot = u"j"_s;
    // The date is given as fixed text rather than taken from the clock, so the output is the same
    // on every day the test runs.
    in.DatumText = u"10. März 2026"_s;
    return in;
}

QString rtf(const FollowUpLetter::Input &in)
{
    return FollowUpLetter::rtf(in, FixedWidthMeasurer());
}

// The lines of the letter between two pieces, for checks of one block.
QString between(const QString &text, const QString &from, const QString &to)
{
    const qsizetype start = text.indexOf(from);
    // The search for the end starts behind the opening piece, so text inside that piece cannot
    // match as the end. The result includes the opening piece but not the closing one, and is a
    // null string if either is not found.
    const qsizetype end = text.indexOf(to, start + from.size());
    return start < 0 || end < 0 ? QString() : text.mid(start, end - start);
}

} // namespace

class TestFollowUpLetter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void goldenLetters_data()
    {
        QTest::addColumn<int>("design");
        QTest::addColumn<QString>("golden");
        QTest::newRow("shading") << int(Design::MitSchattierung) << u"management/nachfrage_schattierung.rtf"_s;
        QTest::newRow("lines") << int(Design::MitLinien) << u"management/nachfrage_linien.rtf"_s;
        QTest::newRow("plain") << int(Design::OhneLinien) << u"management/nachfrage_ohne.rtf"_s;
    }
    void goldenLetters()
    {
        QFETCH(int, design);
        QFETCH(QString, golden);
        FollowUpLetter::Input in = letter();
        // The data table carries the design as a plain int, which is turned back into the enum
        // here.
        in.design = Design(design);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"brief.rtf"_s);
        const FileWritten written = FollowUpLetter::write(path, in, FixedWidthMeasurer());
        // error() is asked for only when writing failed, since a successful result holds no error.
        QVERIFY2(written, qPrintable(written ? QString() : fileErrorText(written.error())));
        const QByteArray actual = AtomicFile::read(path, test::AnyFileBytes).value();
        // KD_UPDATE_GOLDEN=1 rewrites the golden files from the output (check them before committing).
        if (qEnvironmentVariableIntValue("KD_UPDATE_GOLDEN") == 1)
            QVERIFY(AtomicFile::write(dataPath(golden), actual));
        // Read after the optional rewrite, so an update run compares against the new file. A
        // golden file that cannot be read counts as empty bytes and shows up as a difference.
        const QByteArray expected = AtomicFile::read(dataPath(golden), test::AnyFileBytes).value_or(QByteArray());
        const QString difference = firstDifference(expected, actual);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void recipientSalutationAndSubject_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("kindMark");
        QTest::addColumn<bool>("selbstsicher");
        QTest::addColumn<QString>("contactLine"); // empty: none
        QTest::addColumn<QString>("salutation");
        QTest::addColumn<QString>("subject");
        QTest::newRow("Herrn") << u"Herrn"_s << u"Schulz"_s << QString() << false << u"Herrn Schulz"_s
                               << u"Sehr geehrter Herr Schulz,"_s << u"Bewerbung als Koch"_s;
        // "Herr" and "Herrn" must give the same letter: "Herrn" in the address, "Herr" in the
        // salutation.
        QTest::newRow("Herr") << u"Herr"_s << u"Schulz"_s << QString() << false << u"Herrn Schulz"_s
                              << u"Sehr geehrter Herr Schulz,"_s << u"Bewerbung als Koch"_s;
        QTest::newRow("Fräulein") << u"Fräulein"_s << u"Roth"_s << QString() << false << u"Fräulein Roth"_s
                                  << u"Sehr geehrtes Fräulein Roth,"_s << u"Bewerbung als Koch"_s;
        QTest::newRow("no contact") << QString() << QString() << QString() << false << QString()
                                    << u"Sehr geehrte Damen und Herren,"_s << u"Bewerbung als Koch"_s;
        QTest::newRow("no contact, self-confident") << QString() << QString() << QString() << true << QString()
                                                    << u"Guten Tag,"_s << u"Bewerbung als Koch"_s;
        // A salutation word alone does not make a contact: without a name there is no contact
        // line, and the general salutation is used.
        QTest::newRow("word without a name") << u"Frau"_s << QString() << QString() << false << QString()
                                             << u"Sehr geehrte Damen und Herren,"_s << u"Bewerbung als Koch"_s;
        QTest::newRow("apprenticeship") << u"Frau"_s << u"Meier"_s << u"1"_s << false << u"Frau Meier"_s
                                        << u"Sehr geehrte Frau Meier,"_s
                                        << u"Bewerbung um eine Ausbildungsstelle als Koch"_s;
        // Unlike the apprenticeship subject, this one does not name the job title.
        QTest::newRow("pupils' internship") << u"Frau"_s << u"Meier"_s << u"2"_s << false << u"Frau Meier"_s
                                            << u"Sehr geehrte Frau Meier,"_s
                                            << u"Bewerbung um eine Praktikantenstelle"_s;
        // The mark starts with a 1 but is a date, so it must not be taken for kind 1.
        QTest::newRow("status date in the kind column") << u"Frau"_s << u"Meier"_s << u"15.03.2012"_s << false
                                                        << u"Frau Meier"_s << u"Sehr geehrte Frau Meier,"_s
                                                        << u"Bewerbung als Koch"_s;
    }
    void recipientSalutationAndSubject()
    {
        QFETCH(QString, word);
        QFETCH(QString, contact);
        QFETCH(QString, kindMark);
        QFETCH(bool, selbstsicher);
        QFETCH(QString, contactLine);
        QFETCH(QString, salutation);
        QFETCH(QString, subject);
        FollowUpLetter::Input in = letter();
        in.salutationWord = word;
        in.contactName = contact;
        in.kindMark = kindMark;
        in.selbstsicher = selbstsicher;
        const QString text = rtf(in);
        // Cuts out what stands between the department and the street, so an unexpected extra line
        // is caught as well as a missing one.
        const QString recipient = between(text, u"Personalabteilung\r\n\\par \r\n"_s, u"Industrieweg 7"_s);
        QCOMPARE(recipient, contactLine.isEmpty() ? u"Personalabteilung\r\n\\par \r\n"_s
                                                  : u"Personalabteilung\r\n\\par \r\n"_s + contactLine + u"\r\n\\par \r\n");
        // The formatting before and after the subject is part of the match; otherwise "Bewerbung
        // als Koch" would also be found at the start of a longer subject.
        QVERIFY2(text.contains(u"\\plain\\b\\f2\\fs22 \r\n"_s + subject + u"\r\n\\plain\\f2\\fs22 \r\n"), qPrintable(subject));
        QVERIFY2(text.contains(u"\\par \r\n"_s + salutation + u"\r\n\\par \r\n\\par \r\nich hatte mich am 01.02.2026"),
                 qPrintable(salutation));
        // The self-confident style changes the closing too. endsWith also makes sure that nothing
        // follows the brace closing the document.
        QVERIFY(text.endsWith(selbstsicher ? u"Mit freundlichem Gruß\r\n\\par \r\n}\r\n"_s
                                           : u"Mit freundlichen Grüßen\r\n\\par \r\n}\r\n"_s));
    }

    void senderBlockAndUnsolicitedApplication()
    {
        FollowUpLetter::Input in = letter();
        in.TelefonNr.clear();
        in.EmailAdresse.clear();
        in.StellenAngebot = u"n"_s;
        const QString text = rtf(in);
        // Without telephone and e-mail the postcode line is followed by the four empty lines.
        QVERIFY(text.contains(u"12345 Musterstadt\r\n\\par \r\n\\par \r\n\\par \r\n\\par \r\n\\plain\\f2\\fs12 "_s));
        QVERIFY(text.contains(u"ob Sie den Bedarf bei Ihnen schon klären konnten"_s));
        // The label has to go together with the missing number.
        QVERIFY(!text.contains(u"Tel.-Nr."_s));
    }

    // User text cannot end a group or start a control word, and characters outside
    // Windows-1252 survive as Unicode escapes.
    void userTextIsEscaped()
    {
        FollowUpLetter::Input in = letter();
        in.employer = u"Firma {\\b fett} Łódź"_s;
        in.jobTitle = u"Koch}{\\rtf1"_s;
        const QString text = rtf(in);
        QVERIFY(text.contains(u"Firma \\{\\\\b fett\\} \\u321?ód\\u378?"_s));
        QVERIFY(text.contains(u"Bewerbung als Koch\\}\\{\\\\rtf1"_s));
        // Escaped braces are subtracted on both sides, so only those that open or close groups are
        // compared.
        QCOMPARE(text.count(u'{') - text.count(u"\\{"_s), text.count(u'}') - text.count(u"\\}"_s));
    }

    void ruleAndPlaceFollowTheMeasuredWidths()
    {
        FollowUpLetter::Input in = letter();
        in.design = Design::MitLinien;
        // 100 twips a character: 83 underscores stay narrower than 8500 - 200 only up to 8300.
        QVERIFY(rtf(in).contains(u"\r\n"_s + QString(83, u'_') + u"\r\n\\par \r\n"));
        // Stays set for the remaining checks of this test; the rule is now 80 characters instead
        // of 83.
        in.narrowRule = true;
        QVERIFY(rtf(in).contains(u"\r\n"_s + QString(80, u'_') + u"\r\n\\par \r\n"));
        // "Musterstadt, 10. März 2026" is 26 characters: the tab stands at 7800 - 2600.
        QVERIFY(rtf(in).contains(u"\\deflang1031\\pard\\tx5200\\plain\\f2\\fs22 "_s));
        // Town, separator and date are now 90 + 2 + 13 = 105 characters, or 10500 twips. 7800 -
        // 10500 would be negative, so the tab is held at 0.
        in.Wohnort = QString(90, u'x');
        QVERIFY(rtf(in).contains(u"\\deflang1031\\pard\\tx0\\plain\\f2\\fs22 "_s));
    }

    void designAndKindFromTheState()
    {
        ProgramState s;
        QCOMPARE(FollowUpLetter::design(s), Design::MitSchattierung);
        s.benutzerCfg.AnschreibenMitLinienFlag = 1;
        QCOMPARE(FollowUpLetter::design(s), Design::MitLinien);
        // The flag for lines is still set, so this also proves that the one for no lines takes
        // precedence.
        s.benutzerCfg.AnschreibenOhneLinienFlag = 1;
        QCOMPARE(FollowUpLetter::design(s), Design::OhneLinien);
        QCOMPARE(FollowUpLetter::kind(u"2"_s), 2);
        // Text after the digit is allowed here, whereas the date 15.03.2012 in the subject test
        // must not count as kind 1. Marks without a kind, including an empty one, give 0.
        QCOMPARE(FollowUpLetter::kind(u"1 (Ausbildung)"_s), 1);
        QCOMPARE(FollowUpLetter::kind(u"offen"_s), 0);
        QCOMPARE(FollowUpLetter::kind(QString()), 0);
    }
};

// Runs with a QCoreApplication only, so tests added here cannot use widgets or real font metrics.
QTEST_GUILESS_MAIN(TestFollowUpLetter)
#include "tst_followupletter.moc"
