#include "frame/startup/SampleApplication.h"
#include "letter/DruckenSchreibenWindow.h"
#include "letter/LetterPreviews.h"
#include "record/RtfCharacters.h"
#include "session/WindowNames.h"

#include "DocumentText.h"
#include "FlowFixture.h"
#include "LetterFixture.h"
#include "PreviewStandIn.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace letterfixtures;
using test::ownEngineText;
using test::words;

// The final letter as other programs and the own engine read it.
class TestLetterDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The company's name with the characters RTF reserves comes out as typed, and the colour
    // table keeps the slots the output window recolours: lines 1, shading 2, black 3.
    void opensInOwnEngine()
    {
        Window w;
        QVERIFY(w.window.OK());
        const QString rtf = w.paths.tempDocument(Paths::TempDocument::AnschreibenTMP);
        QList<QColor> colours;
        const QString plain = ownEngineText(rtf, &colours);
        QVERIFY2(plain.contains(u"{Müller} & Söhne\\"_qs), qPrintable(plain));
        QVERIFY(plain.contains(u"Sehr geehrte Frau Meier,"_qs));
        QCOMPARE(colours.size(), 4);
        QCOMPARE(colours.at(1), QColor(253, 255, 255));
        QCOMPARE(colours.at(2), QColor(149, 195, 223));
        QCOMPARE(colours.at(3), QColor(0, 0, 0));
    }

    void sampleApplicationOpensInOwnEngine()
    {
        Window w;
        w.state.record = SampleApplication::record();
        QVERIFY(w.window.OK());
        const QString rtf = w.paths.tempDocument(Paths::TempDocument::AnschreibenTMP);
        const QString expected = PreviewStandIn::toPlainText(AtomicFile::read(rtf, test::AnyFileBytes).value_or(QByteArray()));
        QCOMPARE(words(ownEngineText(rtf)), words(expected));
        QVERIFY(ownEngineText(rtf).contains(SampleApplication::record().NName));
    }

    // The status panel's letter steps reach the generator through the program's preview seam:
    // without the wizard's pane the preview file is written and nothing is shown.
    void statusPanelStepWritesThePreview()
    {
        RecordingLetterOutput output;
        test::FlowFixture::Options options;
        options.registerWindows = [&output](AppContext &ctx) {
            ctx.windows.add(WindowNames::DruckenSchreiben,
                            [&ctx, &output] { return std::make_unique<DruckenSchreibenWindow>(ctx, output); });
        };
        options.loadMain = false;
        test::FlowFixture f(options);
        f.state.record = newspaperApplication();
        LetterPreviews previews(f.ctx);
        previews.letterPreview(QString(), u"Stellenangebot:"_qs);
        const QString text = RtfCharacters::decode(
            AtomicFile::read(f.paths().tempDocument(Paths::TempDocument::TXTSchreiben), test::AnyFileBytes).value_or(QByteArray()));
        QVERIFY(text.startsWith(u"{\\rtf1"_qs));
        QVERIFY(text.contains(u"Diese Stelle interessiert mich sehr. "_qs));
        QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(-1));
    }

    void opensInLibreOffice()
    {
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        Window w;
        w.state.record = SampleApplication::record();
        QVERIFY(w.window.OK());
        const QString rtf = w.paths.tempDocument(Paths::TempDocument::AnschreibenTMP);
        QTemporaryDir out;
        QVERIFY(test::libreOfficeConvert(soffice, rtf, u"txt:Text (encoded):UTF8"_qs, out));
        const QString theirs = QString::fromUtf8(AtomicFile::read(out.filePath(u"AnschreibenTMP.txt"_qs), test::AnyFileBytes).value_or(QByteArray()));
        QCOMPARE(words(theirs), words(ownEngineText(rtf)));
    }

    // Where a letter runs onto a second page, its end stays together on one page in LibreOffice:
    // the closing sentence whole (without one, the last paragraph of the body), the greeting,
    // the space for the signature, the rule and the enclosures. No page begins with the greeting
    // or the signature alone or with half the closing sentence. The reason for applying grows a
    // sentence at a time, so the page ends at every place of the letter's end.
    void endStaysTogetherInLibreOffice_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("closing sentence") << true;
        QTest::newRow("no closing sentence") << false;
    }
    void endStaysTogetherInLibreOffice()
    {
        QFETCH(bool, closing);
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        QTemporaryDir letters;
        QStringList files;
        for (int n = 0; n < 28; ++n) {
            Window w;
            Bewerbungsdaten &r = w.state.record;
            r.Grund = 9;
            r.Begruendung = u"Ich arbeite gerne im Team und lerne jeden Tag dazu. "_qs.repeated(8 + n).trimmed();
            r.DeckLebenslauf = u"j"_qs;
            r.Anlage1 = u"Zeugnisse"_qs;
            if (!closing)
                r.VarianteAbschlusssatz = 5;
            QVERIFY(w.window.OK());
            const QString file = letters.filePath(u"letter%1.rtf"_qs.arg(n, 2, 10, QChar(u'0')));
            QVERIFY(QFile::copy(w.paths.tempDocument(Paths::TempDocument::AnschreibenTMP), file));
            files << file;
        }
        QTemporaryDir pdfs;
        QVERIFY(test::libreOfficeConvertAll(soffice, files, u"pdf"_qs, pdfs));
        const QString closingStart = u"DievonIhnenangeboteneStelle"_qs;
        const QString closingEnd = u"würdeichmichfreuen."_qs;
        const QString greeting = u"MitfreundlichenGrüßen"_qs;
        int twoPages = 0;
        for (const QString &file : std::as_const(files)) {
            const QStringList pages = test::pageTexts(pdfs.filePath(QFileInfo(file).completeBaseName() + u".pdf"));
            QVERIFY2(!pages.isEmpty(), qPrintable(file));
            twoPages += pages.size() > 1 ? 1 : 0;
            const auto page = std::find_if(pages.cbegin(), pages.cend(), [&](const QString &p) { return p.contains(greeting); });
            QVERIFY2(page != pages.cend(), qPrintable(file));
            const QString where = QFileInfo(file).fileName() + u": "_qs + page->right(300);
            if (closing)
                QVERIFY2(page->contains(closingStart) && page->contains(closingEnd), qPrintable(where));
            else
                QVERIFY2(!page->startsWith(greeting), qPrintable(where));
            // The rule under the signature's space and the enclosures follow on the greeting's page.
            QVERIFY2(page->indexOf(u"_____"_qs, page->indexOf(greeting)) > 0, qPrintable(where));
            QVERIFY2(page->endsWith(u"Anlagen:-Lebenslauf-Zeugnisse"_qs), qPrintable(where));
        }
        QVERIFY(twoPages > 0 && twoPages < files.size());
    }
};

QTEST_MAIN(TestLetterDocument)
#include "tst_letterdocument.moc"
