/*
 * Runs each application file through the output window and checks the cover sheet it saves as PDF.
 * The _data slot supplies one row per file, and each row opens a copy in its own OutputProgram.
 * Within a row, the three designs share one window and one record.
 */
#include "../../output/ui/OutputProgram.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/DataFileReader.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace kd;
using namespace kd::test;

class TestCoverSheetE2E : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every application's cover sheet in all three designs, as PDF with the applicant's name.
    void coverSheetOfEveryApplication_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = applicationFiles();
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
    }
    void coverSheetOfEveryApplication()
    {
        QFETCH(QString, file);
        const QByteArray bytes = AtomicFile::read(file, test::AnyFileBytes).value_or(QByteArray());
        // Checked before opening, so a stray file fails with its own message instead of "not
        // opened".
        QVERIFY2(DataFileReader::detect(Cp1252Codec::decode(bytes)) != DataFileKind::NotADataFile,
                 qPrintable(u"not a data file: " + file));
        OutputProgram p;
        QVERIFY2(p.openCopy(file), qPrintable(u"not opened: " + file));

        p.vantor->pressControl(u"AusgabeDeckblattButton"_qs);
        OutputProgram::settle();
        TextausgabeForm *w = p.output();
        QVERIFY2(w && w->isWindowVisible(), qPrintable(file));

        const Bewerbungsdaten &r = p.state.record;
        for (int design = 1; design <= 3; ++design) {
            BenutzerCfg &cfg = p.state.benutzerCfg;
            // Exactly one flag is set per pass, which also clears the previous design: pass 2
            // gives false, true, false.
            cfg.DeckblattDesign1Flag = design == 1;
            cfg.DeckblattDesign2Flag = design == 2;
            cfg.DeckblattDesign3Flag = design == 3;
            w->pressControl(u"OK"_qs);
            const QString stem = QFileInfo(file).completeBaseName() + u"_Deckblatt_" + QString::number(design);
            const QString pdf = p.saveAsPdf(w, stem);
            QVERIFY2(pdfPages(pdf) >= 1, qPrintable(u"no PDF for " + stem));
            const QString text = pdfText(pdf);
            // Spaces are removed from a copy, so "B E W E R B U N G" matches too, while the name
            // search below keeps its spaces.
            QVERIFY2(QString(text).remove(u' ').contains(u"BEWERBUNG"_qs), qPrintable(stem + u": " + text));
            // simplified() turns " Anna  Maria " into "Anna Maria"; a name left empty is skipped.
            for (const QString &word : {r.Vorname.simplified(), r.NName.simplified()}) {
                if (!word.isEmpty())
                    QVERIFY2(text.contains(word), qPrintable(stem + u": \"" + word + u"\" missing in " + text));
            }
        }
    }
};

QTEST_MAIN(TestCoverSheetE2E)
#include "tst_coversheete2e.moc"
