#include "frame/SampleApplication.h"
#include "letter/DruckenSchreibenWindow.h"
#include "letter/LetterPreviews.h"
#include "record/RtfCharacters.h"
#include "session/WindowNames.h"

#include "DocumentText.h"
#include "FlowFixture.h"
#include "LetterFixture.h"
#include "PreviewStandIn.h"
#include "TestSupport.h"

#include <QStandardPaths>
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
};

QTEST_MAIN(TestLetterDocument)
#include "tst_letterdocument.moc"
