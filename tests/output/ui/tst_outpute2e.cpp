/*
 * Runs every sample application through the whole output, from opening the data file to the
 * finished PDF, and looks for the expected names in the PDF's text. The CV is reached through the
 * program's own choice of output, the letter through its generator window, and both then save
 * through OutputProgram. The two tests share one list of files, with one row for each file.
 */
#include "OutputProgram.h"

#include "record/AtomicFile.h"
#include "record/Bewerbungsdaten.h"
#include "record/Cp1252Codec.h"
#include "record/DataFileReader.h"
#include "record/FieldTable.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace kd;
using namespace kd::test;

namespace {


// The employers of the jobs that the CV lists.
QStringList employers(const Bewerbungsdaten &record)
{
    QStringList list;
    for (int n = 1; n <= 20; ++n) {
        // The flag and the employer are found by numbered tags, from FlagStelle1 and Stelle1 up to
        // 20. A number without both fields is passed over, and only the flag text "1" counts as
        // listed.
        const FieldInfo *flag = fieldByTag(QStringLiteral("FlagStelle%1").arg(n));
        const FieldInfo *employer = fieldByTag(QStringLiteral("Stelle%1").arg(n));
        if (flag && employer && fieldValueText(record, *flag).trimmed() == u"1")
            list << fieldValueText(record, *employer).simplified();
    }
    return list;
}

} // namespace

// A name as it may stand in a sentence: its adjectives declined after a preposition
// ("bei der Nordhessischen Maschinenbau GmbH", "im Evangelischen Krankenhaus").
QRegularExpression declinable(const QString &name)
{
    QStringList words;
    for (const QString &w : name.split(u' ', Qt::SkipEmptyParts)) {
        // The test goes by the ending alone, so a noun such as Hannover is taken for an adjective
        // too. It does no harm, as the pattern still accepts the word unchanged.
        const bool adjective = w.front().isUpper() && w.size() > 3
                               && (w.endsWith(u'e') || w.endsWith(u"es") || w.endsWith(u"er"));
        // Nordhessische becomes a pattern that also accepts Nordhessischen. In the branch below,
        // Evangelisches loses its last letter and may end in n, r, s or nothing, which covers
        // Evangelischen.
        if (adjective && w.endsWith(u'e'))
            words << QRegularExpression::escape(w) + u"n?";
        else if (adjective)
            words << QRegularExpression::escape(w.chopped(1)) + u"[nrs]?";
        else
            words << QRegularExpression::escape(w);
    }
    // Any white space may stand between the words, because a name can be broken across lines in
    // the PDF. An empty name would match every text, so the caller skips empty words.
    return QRegularExpression(words.join(u"\\s+"));
}

class TestOutputE2E : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cvOfEveryApplication_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = applicationFiles();
        // Without files there would be no rows and nothing would be checked, so an empty list has
        // to fail.
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
    }
    void cvOfEveryApplication()
    {
        QFETCH(QString, file);
        const QByteArray bytes = AtomicFile::read(file, test::AnyFileBytes).value_or(QByteArray());
        QVERIFY2(DataFileReader::detect(Cp1252Codec::decode(bytes)) != DataFileKind::NotADataFile,
                 qPrintable(u"not a data file: " + file));
        OutputProgram p;
        QVERIFY2(p.openCopy(file), qPrintable(u"not opened: " + file));

        p.chooseCv();
        TextausgabeForm *w = p.output();
        QVERIFY2(w, qPrintable(file));

        const QString stem = QFileInfo(file).completeBaseName() + u"_Lebenslauf_DE";
        const QString pdf = p.saveAsPdf(w, stem);
        QVERIFY2(pdfPages(pdf) >= 1, qPrintable(u"no PDF for " + file));
        const QString text = pdfText(pdf);
        const Bewerbungsdaten &r = p.state.record;
        QStringList expected = {r.Vorname.simplified(), r.NName.simplified()};
        expected << employers(r);
        for (const QString &word : std::as_const(expected)) {
            if (!word.isEmpty())
                QVERIFY2(text.contains(declinable(word)), qPrintable(file + u": \"" + word + u"\" missing in " + text));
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
        QVERIFY2(p.openCopy(file), qPrintable(u"not opened: " + file));
        // Language and kind of text are set before the generator window is loaded, since it makes
        // the letter from the state.
        p.state.app.outputLanguage.AusgabeSprache = u"DE"_qs;
        p.state.app.handOver.AusgabeTextArt = 2; // the selector's letter entry

        ManagedWindow *generator = p.windows.load(u"DruckenSchreiben"_qs);
        QVERIFY(generator);
        generator->showWindow();
        OutputProgram::settle();
        // The test never opens the output window itself. Finding it here shows that the generator
        // has brought it up.
        TextausgabeForm *w = p.output();
        QVERIFY2(w, qPrintable(file));

        const QString stem = QFileInfo(file).completeBaseName() + u"_Anschreiben_DE";
        const QString pdf = p.saveAsPdf(w, stem);
        QVERIFY2(pdfPages(pdf) >= 1, qPrintable(u"no PDF for " + file));
        const QString text = pdfText(pdf);
        const Bewerbungsdaten &r = p.state.record;
        for (const QString &word : {r.Vorname.simplified(), r.NName.simplified(), r.Firmenname.simplified()}) {
            // The names are searched for exactly as they stand in the record, without the declined
            // forms allowed for the CV's employers.
            if (!word.isEmpty())
                QVERIFY2(text.contains(word), qPrintable(file + u": \"" + word + u"\" missing in " + text));
        }
    }
};

QTEST_MAIN(TestOutputE2E)
#include "tst_outpute2e.moc"
