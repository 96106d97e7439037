#include "OutputProgram.h"

#include "record/AtomicFile.h"
#include "record/Bewerbungsdaten.h"
#include "record/Cp1252Codec.h"
#include "record/DataFileReader.h"
#include "record/FieldTable.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace kd;
using namespace kd::test;

namespace {

// The data files of the test: the fixtures, and every "*.kvf" of the folder that
// KD_EXTRA_APPLICATIONS names.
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

// The employers of the jobs that the CV lists.
QStringList employers(const Bewerbungsdaten &record)
{
    QStringList list;
    for (int n = 1; n <= 20; ++n) {
        const FieldInfo *flag = fieldByTag(QStringLiteral("FlagStelle%1").arg(n));
        const FieldInfo *employer = fieldByTag(QStringLiteral("Stelle%1").arg(n));
        if (flag && employer && fieldValueText(record, *flag).trimmed() == u"1")
            list << fieldValueText(record, *employer).simplified();
    }
    return list;
}

} // namespace

class TestOutputE2E : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cvOfEveryApplication_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = applications();
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
    }
    void cvOfEveryApplication()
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

        p.chooseCv();
        TextausgabeForm *w = p.output();
        QVERIFY2(w, qPrintable(file));

        const QString stem = QFileInfo(file).completeBaseName() + u"_Lebenslauf_DE";
        QString folder = qEnvironmentVariable("KD_E2E_OUTPUT");
        if (folder.isEmpty())
            folder = p.dir.path() + u"/ausgabe";
        if (!folder.endsWith(u'/'))
            folder += u'/';
        w->setControlProperty(u"TextLadenSpeichernPfadBox"_qs, ControlProperty::Text, folder);
        w->setControlProperty(u"TextLadenSpeichernNameBox"_qs, ControlProperty::Text, stem);
        w->setControlProperty(u"PDFCheck"_qs, ControlProperty::Value, true);
        // Files left by an earlier run in the output folder are replaced.
        p.asker.answers << Prompt::Answer::Yes << Prompt::Answer::Yes;
        w->pressControl(u"SpeichernButton"_qs);

        const QString pdf = folder + stem + u".pdf";
        QVERIFY2(pdfPages(pdf) >= 1, qPrintable(u"no PDF for " + file));
        const QString text = pdfText(pdf);
        const Bewerbungsdaten &r = p.state.record;
        QStringList expected = {r.Vorname.simplified(), r.NName.simplified()};
        expected << employers(r);
        for (const QString &word : std::as_const(expected)) {
            if (!word.isEmpty())
                QVERIFY2(text.contains(word), qPrintable(file + u": \"" + word + u"\" missing in " + text));
        }
    }

    // The cover letter of every application, in German, as PDF: made by the letter's generator
    // window as the selector's letter output starts it (its questions about unrated data left
    // aside), it names the applicant and the company.
    void letterOfEveryApplication_data() { cvOfEveryApplication_data(); }
    void letterOfEveryApplication()
    {
        QFETCH(QString, file);
        OutputProgram p;
        const QString copy = p.paths().datenOrdner() + QFileInfo(file).fileName();
        QVERIFY(QFile::copy(file, copy));
        p.open(copy);
        QVERIFY2(p.state.saveLoad.GewaehlteDateiPfad == copy, qPrintable(u"not opened: " + file));
        p.state.app.AusgabeSprache = u"DE"_qs;
        p.state.app.handOver.AusgabeTextArt = 2; // the selector's letter entry

        ManagedWindow *generator = p.windows.load(u"DruckenSchreiben"_qs);
        QVERIFY(generator);
        generator->showWindow();
        OutputProgram::settle();
        TextausgabeForm *w = p.output();
        QVERIFY2(w, qPrintable(file));

        const QString stem = QFileInfo(file).completeBaseName() + u"_Anschreiben_DE";
        QString folder = qEnvironmentVariable("KD_E2E_OUTPUT");
        if (folder.isEmpty())
            folder = p.dir.path() + u"/ausgabe";
        if (!folder.endsWith(u'/'))
            folder += u'/';
        w->setControlProperty(u"TextLadenSpeichernPfadBox"_qs, ControlProperty::Text, folder);
        w->setControlProperty(u"TextLadenSpeichernNameBox"_qs, ControlProperty::Text, stem);
        w->setControlProperty(u"PDFCheck"_qs, ControlProperty::Value, true);
        p.asker.answers << Prompt::Answer::Yes << Prompt::Answer::Yes;
        w->pressControl(u"SpeichernButton"_qs);

        const QString pdf = folder + stem + u".pdf";
        QVERIFY2(pdfPages(pdf) >= 1, qPrintable(u"no PDF for " + file));
        const QString text = pdfText(pdf);
        const Bewerbungsdaten &r = p.state.record;
        for (const QString &word : {r.Vorname.simplified(), r.NName.simplified(), r.Firmenname.simplified()}) {
            if (!word.isEmpty())
                QVERIFY2(text.contains(word), qPrintable(file + u": \"" + word + u"\" missing in " + text));
        }
    }
};

QTEST_MAIN(TestOutputE2E)
#include "tst_outpute2e.moc"
