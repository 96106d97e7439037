/*
 * Writes the final third page of a full profile to an RTF file, reads it back into a rich-text
 * document and inspects the laid-out blocks. The font under test goes into the generator state,
 * the measurer and the file header alike, so the widths the generator fills against belong to the
 * font the layout uses. Each font is run in both languages.
 */
#include "profile/DruckenDritteSeite.h"
#include "richtext/FontTextMeasurer.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfReader.h"

#include "ProfileFixtures.h"

#include <QAbstractTextDocumentLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace kd;
using namespace Qt::StringLiterals;

// The final third page as the own engine lays it out, measured with the document's own fonts.
class TestThirdPageDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A section rule fills the line and never wraps: no stub of "_" under a rule, no second line.
    void sectionRulesStayOnOneLine_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<bool>("english");
        for (const QString &font : {u"arial"_s, u"times new roman"_s}) {
            QTest::addRow("%s German", qPrintable(font)) << font << false;
            QTest::addRow("%s English", qPrintable(font)) << font << true;
        }
    }
    void sectionRulesStayOnOneLine()
    {
        QFETCH(QString, font);
        QFETCH(bool, english);
        QTemporaryDir dir;
        Bewerbungsdaten r = fullProfile();
        ThirdPageGeneratorState s;
        s.DokumentSchrift = font;
        s.AusgabeSprache = english ? u"EN"_s : u"DE"_s;
        FontTextMeasurer measurer(font);
        DruckenDritteSeite g(r, s, measurer);
        const QString path = dir.filePath(u"DritteSeiteTMP.rtf"_s);
        g.beginFinalOutput(path, DruckenDritteSeite::finalHeader(u"\\red0\\green0\\blue0 ;"_s,
                                                                 u"\\red200\\green200\\blue200 ;"_s, font));
        QVERIFY(g.klassisch(english ? ThirdPageMode::FinalEnglish : ThirdPageMode::FinalGerman, QString(), QString()));

        RichDocument document;
        const RichTextDone read = RtfReader::read(AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray()), document);
        QVERIFY2(read, qPrintable(richTextErrorText(read)));
        QTextDocument *body = document.body();
        body->documentLayout(); // lays the text out against the page
        int rules = 0;
        for (QTextBlock block = body->begin(); block.isValid(); block = block.next()) {
            const QString text = block.text().trimmed();
            // A rule is a block made of nothing but "_" after trimming. "___ x" has 3 of 5
            // characters and is passed over.
            if (text.isEmpty() || text.count(u'_') != text.size())
                continue;
            ++rules;
            QVERIFY2(text.size() > 22, qPrintable(text));
            QCOMPARE(block.layout()->lineCount(), 1);
        }
        // Without an exact count the test would also pass on a page with no rules, because the
        // checks in the loop would not run.
        QCOMPARE(rules, english ? 5 : 8);
    }
};

// Font measuring and text layout need a GUI application object, which the guiless main does not
// create.
QTEST_MAIN(TestThirdPageDocument)
#include "tst_thirdpagedocument.moc"
