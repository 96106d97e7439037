#include "../../output/ui/OutputProgram.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/DataFileReader.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace kd;
using namespace kd::test;

namespace {

// The fixtures and every "*.kvf" of the folder that KD_EXTRA_APPLICATIONS names.
QStringList applications()
{
    QStringList files;
    QDirIterator fixtures(dataPath(u"applications"_qs), {u"*.kvf"_qs}, QDir::Files);
    while (fixtures.hasNext())
        files << fixtures.next();
    const QString extra = qEnvironmentVariable("KD_EXTRA_APPLICATIONS");
    if (!extra.isEmpty()) {
        QDirIterator more(extra, {u"*.kvf"_qs}, QDir::Files);
        while (more.hasNext())
            files << more.next();
    }
    files.sort();
    return files;
}

} // namespace

class TestCoverSheetE2E : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every application's cover sheet in all three designs, as PDF with the applicant's name.
    void coverSheetOfEveryApplication_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = applications();
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
    }
    void coverSheetOfEveryApplication()
    {
        QFETCH(QString, file);
        const QByteArray bytes = AtomicFile::read(file).value_or(QByteArray());
        QVERIFY2(DataFileReader::detect(Cp1252Codec::decode(bytes)) != DataFileKind::NotADataFile,
                 qPrintable(u"not a data file: " + file));
        OutputProgram p;
        const QString copy = p.paths().datenOrdner() + QFileInfo(file).fileName();
        QVERIFY(QFile::copy(file, copy));
        p.open(copy);
        QVERIFY2(p.state.saveLoad.GewaehlteDateiPfad == copy, qPrintable(u"not opened: " + file));

        p.vantor->pressControl(u"AusgabeDeckblattButton"_qs);
        OutputProgram::settle();
        TextausgabeForm *w = p.output();
        QVERIFY2(w && w->isWindowVisible(), qPrintable(file));

        QString folder = qEnvironmentVariable("KD_E2E_OUTPUT");
        if (folder.isEmpty())
            folder = p.dir.path() + u"/ausgabe";
        if (!folder.endsWith(u'/'))
            folder += u'/';
        const Bewerbungsdaten &r = p.state.record;
        for (int design = 1; design <= 3; ++design) {
            BenutzerCfg &cfg = p.state.benutzerCfg;
            cfg.DeckblattDesign1Flag = design == 1;
            cfg.DeckblattDesign2Flag = design == 2;
            cfg.DeckblattDesign3Flag = design == 3;
            w->pressControl(u"OK"_qs);
            const QString stem = QFileInfo(file).completeBaseName() + u"_Deckblatt_" + QString::number(design);
            w->setControlProperty(u"TextLadenSpeichernPfadBox"_qs, ControlProperty::Text, folder);
            w->setControlProperty(u"TextLadenSpeichernNameBox"_qs, ControlProperty::Text, stem);
            w->setControlProperty(u"PDFCheck"_qs, ControlProperty::Value, true);
            // Files left by an earlier run in the output folder are replaced.
            p.asker.answers << Prompt::Answer::Yes << Prompt::Answer::Yes;
            w->pressControl(u"SpeichernButton"_qs);

            const QString pdf = folder + stem + u".pdf";
            QVERIFY2(pdfPages(pdf) >= 1, qPrintable(u"no PDF for " + stem));
            const QString text = pdfText(pdf);
            QVERIFY2(QString(text).remove(u' ').contains(u"BEWERBUNG"_qs), qPrintable(stem + u": " + text));
            for (const QString &word : {r.Vorname.simplified(), r.NName.simplified()}) {
                if (!word.isEmpty())
                    QVERIFY2(text.contains(word), qPrintable(stem + u": \"" + word + u"\" missing in " + text));
            }
        }
    }
};

QTEST_MAIN(TestCoverSheetE2E)
#include "tst_coversheete2e.moc"
