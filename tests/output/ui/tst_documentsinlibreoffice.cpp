#include "CoverSheetEntries.h"
#include "DocumentText.h"
#include "FakeTranslator.h"
#include "PageInk.h"

#include "management/JobAgencyList.h"
#include "management/TaxCostList.h"
#include "record/AtomicFile.h"
#include "record/DataFileReader.h"
#include "record/Cp1252Codec.h"
#include "richtext/FontTextMeasurer.h"
#include "richtext/RtfPdfConverter.h"
#include "richtext/ui/RichTextEditor.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace kd;
using namespace kd::test;

namespace {

// A document as the recipient gets it: the RTF the program saved and the PDF it made of it.
struct Saved
{
    QString name;
    QString rtf;
    QString pdf;
};

// Copies what the output window saved under `stem` into `folder` as `name`.
bool keep(const QString &saved, const QString &folder, const QString &name, QList<Saved> &documents)
{
    const QString base = QFileInfo(saved).path() + u'/' + QFileInfo(saved).completeBaseName();
    Saved d{name, folder + u'/' + name + u".rtf", folder + u'/' + name + u"_ours.pdf"};
    if (!QFile::copy(base + u".rtf", d.rtf) || !QFile::copy(base + u".pdf", d.pdf))
        return false;
    documents << d;
    return true;
}

// Chooses a picture of the background gallery: the category's button, then the picture.
void chooseBackground(TextausgabeForm *w, int picture)
{
    static const QString categories[] = {u"btnGrau"_qs, u"btnBlau"_qs, u"btnGruen"_qs,
                                         u"btnOrange"_qs, u"btnGelb"_qs, u"btnMix"_qs};
    w->pressControl(categories[picture / 100 - 1]);
    w->pressControl(u"DesignImage_"_qs + QString::number(picture));
}

// The application's cover sheet in every design with five enclosures, a long e-mail address,
// the photo and a gallery background, and its CV with shading and with lines over a background:
// saved through the output window as RTF and PDF.
bool saveDocumentsOf(const QString &file, const QString &folder, QList<Saved> &documents)
{
    const QString stem = QFileInfo(file).completeBaseName();
    OutputProgram p;
    if (!p.openCopy(file) || !enterCoverSheet(p, kLongEmail, kFiveEnclosures))
        return false;
    p.vantor->pressControl(u"AusgabeDeckblattButton"_qs);
    OutputProgram::settle();
    TextausgabeForm *w = p.output();
    if (!w)
        return false;
    for (int design = 1; design <= 3; ++design) {
        w->pressControl(u"DeckblattDesign%1Option"_qs.arg(design));
        p.dialogs.paths << dataPath(u"coversheet/foto.png"_qs);
        w->pressControl(u"BildEinfuegenButton"_qs);
        chooseBackground(w, 200 + design);
        const QString name = stem + u"_deckblatt" + QString::number(design);
        if (!keep(p.saveAsPdf(w, name), folder, name, documents))
            return false;
    }
    p.chooseCv();
    w = p.output();
    if (!w)
        return false;
    chooseBackground(w, 304);
    for (const QString &separation : {u"OptionMitSchattierung"_qs, u"OptionMitLinien"_qs}) {
        w->pressControl(separation);
        const QString name = stem + u"_lebenslauf_" + separation.mid(6).toLower();
        if (!keep(p.saveAsPdf(w, name), folder, name, documents))
            return false;
    }
    return true;
}

// The sample application's CV or cover letter in English, as the user gets it: the German
// text in the output window, switched to English, saved.
bool saveEnglishText(bool letter, const QString &folder, QList<Saved> &documents)
{
    FakeTranslator translator;
    OutputProgram p;
    p.platform.translation = std::move(translator.web);
    if (!p.openCopy(dataPath(u"frame/muster.kvf"_qs)))
        return false;
    if (letter) {
        // The sample's jobs are not rated: the letter is made all the same.
        p.asker.answers << Prompt::Answer::No;
        p.vantor->pressControl(u"AusgabeAnschreibenButton"_qs);
        OutputProgram::settle();
    } else {
        p.chooseCv();
    }
    TextausgabeForm *w = p.output();
    if (!w)
        return false;
    w->pressControl(u"SpracheEinUndAusblendenCommand_0"_qs);
    w->pressControl(u"SpracheImage_1"_qs);
    // The text follows when its translations are in.
    const QString english = letter ? u"Sincerely,"_qs : u"Date of birth:"_qs;
    if (!QTest::qWaitFor([w, english] { return w->editor()->plainText().contains(english); }, 20000))
        return false;
    const QString name = letter ? u"english_letter"_qs : u"english_cv"_qs;
    return keep(p.saveAsPdf(w, name), folder, name, documents);
}

// One row of the table of applications for each application's employer, as often as asked,
// all sent in 2026.
QList<ApplicationTable::Cells> tableOf(const QStringList &files, int times)
{
    QList<ApplicationTable::Cells> rows;
    for (int round = 0; round < times; ++round) {
        for (const QString &file : files) {
            Bewerbungsdaten r;
            DataFileReader::read(AtomicFile::read(file, test::AnyFileBytes).value_or(QByteArray()), r);
            ApplicationTable::Cells c;
            const auto set = [&c](int spalte, const QString &text) { c[size_t(spalte - 1)] = text; };
            set(Spalte::SpalteArbeitgeber, r.Firmenname.isEmpty() ? r.NName + u" GmbH" : r.Firmenname);
            set(Spalte::SpalteAbteilung, u"Personalabteilung"_qs);
            set(Spalte::SpalteAnrede, u"Frau"_qs);
            set(Spalte::SpalteAnsprechpartner, u"Erika Beispiel"_qs);
            set(Spalte::SpalteStrasse, u"Hauptstraße 1"_qs);
            set(Spalte::SpaltePLZ, u"12345"_qs);
            set(Spalte::SpalteOrt, u"Musterstadt"_qs);
            set(Spalte::SpalteBeworbenAm, u"%1.03.2026"_qs.arg(10 + int(rows.size()) % 18));
            set(Spalte::SpalteBewerbungAls, r.Beruf);
            set(Spalte::SpalteFahrtstrecke, u"40"_qs);
            rows << c;
        }
    }
    return rows;
}

// The tax office's list of two entries and of every application, and the job agency's list of
// three rounds of every application: written by the lists' writers, our PDF by our converter.
bool saveLists(const QStringList &files, const QString &folder, QList<Saved> &documents)
{
    const FontTextMeasurer measurer(u"arial"_qs);
    const auto add = [&](const QString &name, const auto &write) {
        Saved d{name, folder + u'/' + name + u".rtf", folder + u'/' + name + u"_ours.pdf"};
        QString error;
        if (!write(d.rtf) || !RtfPdfConverter::convertFile(d.rtf, d.pdf, &error))
            return false;
        documents << d;
        return true;
    };
    const auto tax = [&](const QList<ApplicationTable::Cells> &rows) {
        return [&measurer, rows](const QString &path) {
            TaxCostList::Input in;
            in.rows = rows;
            in.kopien = u"3"_qs;
            in.passbild = u"3"_qs;
            in.porto = u"3.44"_qs;
            in.mappe = u"2"_qs;
            in.sonstige = u"0"_qs;
            in.kilometerpauschale = u"0.3"_qs;
            in.year = u"2026"_qs;
            in.Vorname = u"Renate"_qs;
            in.NName = u"Kowalczyk"_qs;
            in.DatumText = u"14.12.2026"_qs;
            in.finanzamt = u"Musterstadt"_qs;
            in.steuernummer = u"123/456/7890"_qs;
            return AtomicFile::write(path, Cp1252Codec::encode(TaxCostList::rtf(in, measurer)));
        };
    };
    const QList<ApplicationTable::Cells> all = tableOf(files, 1);
    if (!add(u"finanzamt_zwei"_qs, tax(all.mid(0, 2))) || !add(u"finanzamt_alle"_qs, tax(all)))
        return false;
    return add(u"arbeitsagentur"_qs, [&](const QString &path) {
        JobAgencyList::Input in;
        in.rows = tableOf(files, 3);
        in.Vorname = u"Renate"_qs;
        in.NName = u"Kowalczyk"_qs;
        in.kundennummer = u"123A456789"_qs;
        return JobAgencyList::write(path, in, measurer, nullptr);
    });
}

// The pictures in the text of a document.
int pictures(const RichDocument &document)
{
    int count = 0;
    for (QTextBlock block = document.body()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            count += it.fragment().charFormat().isImageFormat() ? int(it.fragment().length()) : 0;
    }
    return count;
}

// The colours of the shaded paragraphs, in their order.
QList<QColor> shadings(const RichDocument &document)
{
    QList<QColor> colours;
    for (QTextBlock block = document.body()->begin(); block.isValid(); block = block.next()) {
        const QVariant back = block.blockFormat().property(RichProperty::PatternBack);
        if (back.isValid())
            colours << back.value<QColor>();
    }
    return colours;
}

// The documents that go round through LibreOffice: a cover sheet with lines, one with shading,
// a CV with shading over a background, and the English letter and CV.
const QStringList kRoundTrip = {u"muster_deckblatt1"_qs, u"muster_deckblatt3"_qs, u"muster_lebenslauf_mitschattierung"_qs,
                                u"english_letter"_qs, u"english_cv"_qs};

// How long LibreOffice may take for the PDFs of all documents and for each of its three saves of
// the round trip (milliseconds): together inside the test's five minutes; all take under a minute.
constexpr int kPdfBound = 120000;
constexpr int kRunBound = 50000;

} // namespace

// What the recipient sees: every document kind the program saves, opened in LibreOffice, has the
// pages, the words on each page and the coloured areas and pictures of the program's own PDF.
class TestDocumentsInLibreOffice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_theirs;
    QTemporaryDir m_resaved;    // LibreOffice's RTF of our RTF
    QTemporaryDir m_docx;       // LibreOffice's DOCX of our RTF
    QTemporaryDir m_docxResaved; // LibreOffice's RTF of that DOCX
    QList<Saved> m_documents;
    QList<Saved> m_english;

private Q_SLOTS:
    void initTestCase()
    {
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        for (const char *tool : {"pdftoppm", "pdftotext"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     qPrintable(QString::fromLatin1(tool) + u" is missing: run scripts/install-deps"));
        QVERIFY(saveEnglishText(false, m_dir.path(), m_english));
        QVERIFY(saveEnglishText(true, m_dir.path(), m_english));
        const QStringList files = applicationFiles();
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QVERIFY2(saveDocumentsOf(file, m_dir.path(), m_documents), qPrintable(file));
        QVERIFY(saveLists(files, m_dir.path(), m_documents));
        QStringList rtfs;
        for (const Saved &d : std::as_const(m_documents))
            rtfs << d.rtf;
        // One run for all: LibreOffice takes seconds to start. Each run has a bound of its own,
        // well inside the test's, so that a hanging LibreOffice fails here and says so.
        QVERIFY2(libreOfficeConvertAll(soffice, rtfs, u"pdf"_qs, m_theirs, kPdfBound), "LibreOffice's PDFs");

        QStringList roundTrip;
        for (const QString &name : kRoundTrip)
            roundTrip << m_dir.filePath(name + u".rtf");
        QVERIFY2(libreOfficeConvertAll(soffice, roundTrip, u"rtf:Rich Text Format"_qs, m_resaved, kRunBound),
                 "LibreOffice's RTF");
        QVERIFY2(libreOfficeConvertAll(soffice, roundTrip, u"docx"_qs, m_docx, kRunBound), "LibreOffice's DOCX");
        QStringList docx;
        for (const QString &name : kRoundTrip)
            docx << m_docx.filePath(name + u".docx");
        QVERIFY2(libreOfficeConvertAll(soffice, docx, u"rtf:Rich Text Format"_qs, m_docxResaved, kRunBound),
                 "LibreOffice's RTF of its DOCX");
    }

    void sameInLibreOffice_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < m_documents.size(); ++i)
            QTest::newRow(qPrintable(m_documents.at(i).name)) << i;
    }

    // The same pages with the same words on each, and at 50 dpi the coloured areas, the pictures
    // and the lines in the same places.
    void sameInLibreOffice()
    {
        QFETCH(int, index);
        const Saved &d = m_documents.at(index);
        const QString theirs = m_theirs.filePath(d.name + u".pdf");
        const QStringList ourPages = pageTexts(d.pdf);
        const QStringList theirPages = pageTexts(theirs);
        QVERIFY(!ourPages.isEmpty());
        QCOMPARE(theirPages.size(), ourPages.size());
        for (qsizetype i = 0; i < ourPages.size(); ++i)
            QVERIFY2(ourPages.at(i) == theirPages.at(i),
                     qPrintable(u"page "_qs + QString::number(i + 1) + u"\nours:   " + ourPages.at(i)
                                + u"\ntheirs: " + theirPages.at(i)));
        const PageColours ours = PageColours::of(d.pdf);
        QStringList changed = PageColours::of(theirs).differences(ours);
        // the lines, too thin for a cell's colour: only the strokes are compared
        changed << PageInk::of(theirs).differences(PageInk::of(d.pdf), 1.0);
        QVERIFY2(changed.isEmpty(), qPrintable(u"cells where LibreOffice's page differs from ours:\n"_qs + changed.join(u'\n')));
    }

    void reopenedAfterLibreOffice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("route");
        for (const QString &name : kRoundTrip) {
            QTest::addRow("%s as RTF", qPrintable(name)) << name << u"rtf"_qs;
            QTest::addRow("%s as DOCX", qPrintable(name)) << name << u"docx"_qs;
        }
    }

    // LibreOffice saves our RTF as RTF, and as DOCX which it saves as RTF again; the program
    // opens that under its new name ("Früheren Bewerbungstext öffnen") without a question, as
    // the kind of text it is, with its words, its colours, its background, its pictures and its
    // lines where they were.
    void reopenedAfterLibreOffice()
    {
        QFETCH(QString, name);
        QFETCH(QString, route);
        const QString resaved = (route == u"rtf" ? m_resaved : m_docxResaved).filePath(name + u".rtf");
        QVERIFY2(QFileInfo::exists(resaved), qPrintable(resaved));
        RichDocument original;
        QVERIFY(original.load(m_dir.filePath(name + u".rtf")));

        OutputProgram p;
        const QString path = p.paths().datenOrdner() + name + u"_" + route + u".rtf";
        QVERIFY(QFile::copy(resaved, path));
        p.dialogs.paths << path;
        p.vantor->pressControl(u"MenueDruckenvorhanden"_qs);
        OutputProgram::settle();
        QStringList asked;
        for (const Prompt &prompt : std::as_const(p.asker.asked))
            asked << prompt.text;
        QCOMPARE(asked.join(u"\n"_qs), QString());
        TextausgabeForm *w = p.output();
        QVERIFY(w && w->isWindowVisible());
        const RichDocument &reopened = w->editor()->document();
        QCOMPARE(words(reopened.plainText()), words(original.plainText()));
        QCOMPARE(shadings(reopened), shadings(original));
        QCOMPARE(reopened.watermark().isNull(), original.watermark().isNull());
        QCOMPARE(pictures(reopened), pictures(original));
        const auto byPlace = [](QList<LineObject> lines) {
            std::sort(lines.begin(), lines.end(), [](const LineObject &a, const LineObject &b) {
                return std::pair(a.y1, a.x1) < std::pair(b.y1, b.x1);
            });
            return lines;
        };
        const QList<LineObject> ours = byPlace(original.lines());
        const QList<LineObject> theirs = byPlace(reopened.lines());
        QCOMPARE(theirs.size(), ours.size());
        for (qsizetype i = 0; i < ours.size(); ++i) {
            const LineObject &a = ours.at(i);
            const LineObject &b = theirs.at(i);
            QVERIFY2(std::abs(a.x1 - b.x1) <= 30 && std::abs(a.y1 - b.y1) <= 30 && std::abs(a.x2 - b.x2) <= 30
                         && std::abs(a.y2 - b.y2) <= 30,
                     qPrintable(u"line %1: (%2,%3)-(%4,%5) came back as (%6,%7)-(%8,%9)"_qs.arg(i)
                                    .arg(a.x1).arg(a.y1).arg(a.x2).arg(a.y2).arg(b.x1).arg(b.y1).arg(b.x2).arg(b.y2)));
        }
    }
};

QTEST_MAIN(TestDocumentsInLibreOffice)
#include "tst_documentsinlibreoffice.moc"
