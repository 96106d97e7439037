#include "cv/DruckenLeben.h"
#include "cv/EnginePreviewTarget.h"
#include "record/AtomicFile.h"
#include "record/DataFileReader.h"

#include "FixedWidthMeasurer.h"
#include "PreviewStandIn.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kd;

// The wizard's preview on the rich-text engine: the caret lands where the generator counted it,
// and the preview document holds the CV that was written.
class TestEnginePreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void caretAgreesWithTheGeneratorsCount_data()
    {
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("word");
        // A row sets either the anchor or the word and leaves the other empty.
        QTest::newRow("personal data") << u"L1001"_qs << QString();
        QTest::newRow("school") << u"L3010"_qs << QString();
        QTest::newRow("studies") << u"L4010"_qs << QString();
        QTest::newRow("heading word") << QString() << u"Praktikum:"_qs;
    }
    void caretAgreesWithTheGeneratorsCount()
    {
        QFETCH(QString, anchor);
        QFETCH(QString, word);

        Bewerbungsdaten r;
        DataFileReader::readFile(test::dataPath(u"cv/lebenslauf.kvf"_qs), r);
        QTemporaryDir dir;
        FixedWidthMeasurer measurer;

        // Each run gets a fresh state and a fixed date, so the two panes are fed alike whatever
        // the day.
        const auto preview = [&](PreviewTarget &pane) {
            CvGeneratorState s;
            s.VorschauFlag = 1;
            s.LebenAssiOffenFlag = 1;
            s.DatumText = u"14. Dezember 2026"_qs;
            DruckenLeben generator(r, s, measurer);
            generator.setPreviewFile(dir.filePath(u"TXTLeben.tmp"_qs));
            generator.setPreviewTarget(&pane);
            return generator.KlassischMit(anchor, word);
        };
        PreviewStandIn simple;
        EnginePreviewTarget engine;
        QVERIFY(preview(simple));
        QVERIFY(preview(engine));

        QVERIFY(engine.error().isEmpty());
        QCOMPARE(engine.caret(), simple.shownCaret);
        const QString shown = engine.document().plainText().replace(u"\r\n"_qs, u"\n"_qs);
        // A file that can't be read counts as empty text here. Trimming keeps blank ends out of
        // the comparison.
        QCOMPARE(shown.trimmed(), PreviewStandIn::toPlainText(AtomicFile::read(simple.shownPath, test::AnyFileBytes).value_or(QByteArray())).trimmed());
    }

    void failedPreviewLeavesNothingStale()
    {
        EnginePreviewTarget engine;
        QTemporaryDir dir;
        const QByteArray rtf("{\\rtf1\\ansi Alter Lebenslauf\\par}");
        // The callback's fixed 3 has to come back from caret().
        engine.showPreview(dir.filePath(u"ok.rtf"_qs), rtf, [](const QString &) { return 3; });
        QCOMPARE(engine.caret(), 3);
        QVERIFY(engine.document().plainText().contains(u"Alter Lebenslauf"_qs));
        engine.previewFailed(u"Datei gesperrt"_qs);
        QVERIFY(engine.document().plainText().trimmed().isEmpty());
        QCOMPARE(engine.error(), u"Datei gesperrt"_qs);
    }
};

QTEST_MAIN(TestEnginePreview)
#include "tst_enginepreview.moc"
