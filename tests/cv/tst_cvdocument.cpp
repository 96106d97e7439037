#include "frame/startup/SampleApplication.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfPdfConverter.h"
#include "richtext/RtfReader.h"
#include "richtext/FontTextMeasurer.h"
#include "richtext/PageRenderer.h"

#include "CvWindowFixture.h"
#include "DocumentText.h"
#include "PreviewStandIn.h"
#include "TestSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>

using namespace kd;
using namespace cvfixtures;
using test::ownEngineText;
using test::pageTexts;
using test::words;


namespace {

// The sample application and every "*.kvf" of tests/data/applications and of the folder that
// KD_EXTRA_APPLICATIONS names; an empty path stands for the sample.
QStringList applicationFiles()
{
    QStringList files = test::applicationFiles();
    files.prepend(QString());
    return files;
}

struct PageCase
{
    QString name;
    Bewerbungsdaten record;
    QString language; // DE, EN or US
};

// The applications of the test data in German and English, and careers of 10 to 20 jobs of the
// sample applicant in each language and order of the CV.
const QList<PageCase> &pageCases()
{
    static const QList<PageCase> cases = [] {
        QList<PageCase> list;
        for (const QString &file : applicationFiles()) {
            Bewerbungsdaten record = SampleApplication::record();
            if (!file.isEmpty()) {
                record = Bewerbungsdaten();
                DataFileReader::readFile(file, record);
            }
            const QString name = file.isEmpty() ? u"sample"_qs : QFileInfo(file).completeBaseName();
            for (const QString &language : {u"DE"_qs, u"EN"_qs})
                list.append({name + u"_" + language, record, language});
        }
        for (const int jobs : {10, 13, 16, 20}) {
            for (const int order : {0, 1, 2}) {
                Bewerbungsdaten record = SampleApplication::record();
                cvfixtures::fillCareer(record, jobs);
                record.LebenslaufChronologischFlag = qint16(order);
                for (const QString &language : {u"DE"_qs, u"EN"_qs, u"US"_qs})
                    list.append({QStringLiteral("jobs%1_order%2_%3").arg(jobs).arg(order).arg(language), record, language});
            }
        }
        return list;
    }();
    return cases;
}

} // namespace

// The final CV of a complete application as other programs and the own engine read it.
class TestCvDocument : public QObject
{
    Q_OBJECT

    QTemporaryDir m_cvs; // the final CVs of pagesMatchLibreOffice, and their PDFs
    bool m_generated = false;
    bool m_converted = false;

    // Writes the final CV of every page case into m_cvs, named after the case.
    bool generateCvs()
    {
        for (const PageCase &c : pageCases()) {
            Window w;
            FontTextMeasurer fonts;
            w.measurer.fonts = &fonts;
            w.state.record = c.record;
            w.state.app.outputLanguage.AusgabeSprache = c.language == u"DE" ? QString() : u"EN"_qs;
            w.state.app.outputLanguage.AmerikanischFlag = c.language == u"US" ? -1 : 0;
            if (!w.window.OK())
                return false;
            const QString rtf = w.paths.tempDocument(Paths::TempDocument::LebenslaufTMP);
            if (!QFile::copy(rtf, m_cvs.filePath(c.name + u".rtf")))
                return false;
        }
        m_generated = true;
        return true;
    }

private Q_SLOTS:
    void opensInOwnEngine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << u"DE"_qs;
        QTest::newRow("English") << u"EN"_qs;
        QTest::newRow("American English") << u"US"_qs;
    }

    void opensInOwnEngine()
    {
        QFETCH(QString, language);
        Window w;
        w.state.benutzerCfg.FarbSchema = 1;
        w.state.app.outputLanguage.AusgabeSprache = language == u"DE" ? QString() : u"EN"_qs;
        w.state.app.outputLanguage.AmerikanischFlag = language == u"US" ? -1 : 0;
        QVERIFY(w.window.OK());
        const QString rtf = w.paths.tempDocument(Paths::TempDocument::LebenslaufTMP);
        RichDocument document;
        const RichTextDone read = RtfReader::read(AtomicFile::read(rtf, test::AnyFileBytes).value_or(QByteArray()), document);
        QVERIFY2(read, qPrintable(richTextErrorText(read)));

        // The colour table the output window's recolouring relies on: lines 1, black 2, shading 3.
        const QList<QColor> colours = document.colorTable();
        QCOMPARE(colours.size(), 4);
        QCOMPARE(colours.at(1), QColor(253, 255, 255));
        QCOMPARE(colours.at(2), QColor(0, 0, 0));
        QCOMPARE(colours.at(3), QColor(149, 195, 223));

        // The same words as the generator wrote, in the same order.
        const QString plain = document.plainText();
        const QString expected = PreviewStandIn::toPlainText(AtomicFile::read(rtf, test::AnyFileBytes).value_or(QByteArray()));
        QCOMPARE(words(plain), words(expected));
        QVERIFY(plain.contains(language == u"DE" ? u"Berufstätigkeit"_qs : u"Work experience:"_qs));
        QVERIFY(plain.contains(u"Kurs 10"_qs));

        // and the engine's page renderer makes a PDF of it.
        const QString pdf = w.root.filePath(u"Lebenslauf.pdf"_qs);
        const RichTextDone converted = RtfPdfConverter::convertFile(rtf, pdf);
        QVERIFY2(converted, qPrintable(converted ? QString() : richTextErrorText(converted.error())));
        QVERIFY(AtomicFile::read(pdf, test::AnyFileBytes).value_or(QByteArray()).startsWith("%PDF"));
    }

    // The final CV of the shipped sample application opens in our engine and in LibreOffice
    // with the text that the generator wrote.
    void sampleApplicationOpensInOwnEngine()
    {
        Window w;
        w.state.record = SampleApplication::record();
        QVERIFY(w.window.OK());
        const QString rtf = w.paths.tempDocument(Paths::TempDocument::LebenslaufTMP);
        const QString expected = PreviewStandIn::toPlainText(AtomicFile::read(rtf, test::AnyFileBytes).value_or(QByteArray()));
        QCOMPARE(words(ownEngineText(rtf)), words(expected));
        QVERIFY(ownEngineText(rtf).contains(SampleApplication::record().NName));
    }

    // The pages of the final CV fall alike in our PDF, our layout and LibreOffice's PDF (where
    // LibreOffice is installed): the same number of pages with the same words on each. For the
    // applications of the test data and for careers of 10 to 20 jobs, in each language and
    // order; LibreOffice converts them all in one run.
    void pagesMatchLibreOffice_data()
    {
        QTest::addColumn<QString>("name");
        for (const PageCase &c : pageCases())
            QTest::newRow(qPrintable(c.name)) << c.name;
    }
    void pagesMatchLibreOffice()
    {
        QFETCH(QString, name);
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty(), "poppler-utils missing: run scripts/install-deps");
        if (!m_generated)
            QVERIFY(generateCvs());
        const QString rtf = m_cvs.filePath(name + u".rtf");
        QVERIFY(QFileInfo::exists(rtf));

        RichDocument document;
        const RichTextDone loaded = document.load(rtf);
        QVERIFY2(loaded, qPrintable(loaded ? QString() : richTextErrorText(loaded.error())));
        const QString ours = m_cvs.filePath(name + u"_ours.pdf");
        const RichTextDone written = RtfPdfConverter::writePdf(document, ours);
        QVERIFY2(written, qPrintable(written ? QString() : richTextErrorText(written.error())));
        const QStringList ourPages = pageTexts(ours);
        QCOMPARE(ourPages.size(), PageRenderer(document).pageCount());
        QCOMPARE(ourPages.join(QString()), words(document.plainText()).join(QString()));

        const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed: our pages checked against our layout only");
        if (!m_converted) {
            QStringList files;
            for (const PageCase &c : pageCases())
                files << m_cvs.filePath(c.name + u".rtf");
            QVERIFY(test::libreOfficeConvertAll(soffice, files, u"pdf"_qs, m_cvs));
            m_converted = true;
        }
        const QStringList theirPages = pageTexts(m_cvs.filePath(name + u".pdf"));
        // No page but the last ends with what introduces the text below it: the label of a job's
        // main activities, or the rule over a section's heading.
        for (const QStringList *pages : {&ourPages, &theirPages}) {
            for (qsizetype i = 0; i + 1 < pages->size(); ++i) {
                const QString &page = pages->at(i);
                for (const QString &opening : {u"Mainactivity:"_qs, u"Mainactivities:"_qs, u"Aufgabenschwerpunkt:"_qs,
                                               u"Aufgabenschwerpunkte:"_qs, u"_____"_qs})
                    QVERIFY2(!page.endsWith(opening),
                             qPrintable((pages == &ourPages ? u"ours, page "_qs : u"LibreOffice's, page "_qs)
                                        + QString::number(i + 1) + u": …" + page.right(120)));
            }
        }
        QCOMPARE(ourPages.size(), theirPages.size());
        for (qsizetype i = 0; i < ourPages.size(); ++i)
            QVERIFY2(ourPages.at(i) == theirPages.at(i),
                     qPrintable(u"page "_qs + QString::number(i + 1) + u"\nours:   " + ourPages.at(i)
                                + u"\ntheirs: " + theirPages.at(i)));
    }

    void opensInLibreOffice()
    {
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        Window w;
        w.state.record = SampleApplication::record();
        QVERIFY(w.window.OK());
        const QString rtf = w.paths.tempDocument(Paths::TempDocument::LebenslaufTMP);
        QTemporaryDir out;
        auto convert = [&](const QString &filter) { return test::libreOfficeConvert(soffice, rtf, filter, out); };
        QVERIFY(convert(u"pdf"_qs));
        QVERIFY(QFileInfo(out.filePath(u"LebenslaufTMP.pdf"_qs)).size() > 0);
        QVERIFY(convert(u"txt:Text (encoded):UTF8"_qs));
        const QString theirs = QString::fromUtf8(AtomicFile::read(out.filePath(u"LebenslaufTMP.txt"_qs), test::AnyFileBytes).value_or(QByteArray()));
        QCOMPARE(words(theirs), words(ownEngineText(rtf)));
    }
};

QTEST_MAIN(TestCvDocument)
#include "tst_cvdocument.moc"
