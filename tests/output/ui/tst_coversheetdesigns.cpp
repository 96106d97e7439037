#include "CoverSheetEntries.h"
#include "DocumentText.h"

#include "ManualTimers.h"

#include "output/CoverSheetDesignFiles.h"
#include "output/ui/CoverSheetDesigns.h"
#include "platform/Paths.h"
#include "record/AtomicFile.h"
#include "richtext/ui/RichTextEditor.h"
#include "TestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace kd;
using namespace kd::test;

namespace {

int pictures(const QByteArray &rtf)
{
    return int(rtf.count("{\\pict"));
}

// The output window showing the sample application's cover sheet in the given design.
TextausgabeForm *coverSheet(OutputProgram &p, int design)
{
    const QString copy = p.paths().datenOrdner() + u"muster.kvf";
    if (!QFile::copy(dataPath(u"applications/muster.kvf"_qs), copy))
        return nullptr;
    p.open(copy);
    CoverSheetDesignFiles::choose(p.state.benutzerCfg, design);
    p.vantor->pressControl(u"AusgabeDeckblattButton"_qs);
    OutputProgram::settle();
    return p.output();
}

// Red pixels of the photo fixture on the first page, rendered from the PDF.
QList<QPoint> redPixels(const QString &pdf, const QString &folder)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(u"pdftoppm"_qs),
                  {u"-r"_qs, u"40"_qs, u"-png"_qs, u"-f"_qs, u"1"_qs, u"-l"_qs, u"1"_qs, pdf, folder + u"/seite"});
    process.waitForFinished(30000);
    QDir dir(folder);
    const QStringList pages = dir.entryList({u"seite*.png"_qs});
    QList<QPoint> red;
    if (pages.isEmpty())
        return red;
    const QImage page(dir.filePath(pages.first()));
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                red << QPoint(x, y);
        }
    }
    return red;
}

// The paragraphs of the editor's body, each as its text (a picture as U+FFFC).
QStringList paragraphs(const RichTextEditor &editor)
{
    QStringList list;
    for (QTextBlock block = editor.document().body()->begin(); block.isValid(); block = block.next())
        list << block.text();
    return list;
}

// Lines of paragraphs that begin with a tab (the right-hand blocks) that wrap to the left of
// where the paragraph's text begins; empty when every such line stays in its block.
QStringList linesLeavingTheirBlock(const RichDocument &document)
{
    QStringList out;
    const QTextDocument *body = document.body();
    for (QTextBlock block = body->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!block.text().startsWith(u'\t') || !layout || layout->lineCount() < 2)
            continue;
        const QString text = block.text();
        int firstText = 0;
        while (firstText < text.size() && text.at(firstText).isSpace())
            ++firstText;
        const qreal start = layout->lineAt(0).cursorToX(firstText);
        for (int i = 1; i < layout->lineCount(); ++i) {
            if (layout->lineAt(i).x() < start - RichDocument::twipsToLayout(15))
                out << text.simplified();
        }
    }
    return out;
}

} // namespace

class TestCoverSheetDesigns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Design 2 with a photo and a signature; design 3 and back keeps both where they were; the
    // saved PDF shows the photo's pixels.
    void photoAndSignatureSurviveDesignSwitch()
    {
        OutputProgram p;
        TextausgabeForm *w = coverSheet(p, 2);
        QVERIFY(w && w->isWindowVisible());
        auto *designs = w->findChild<CoverSheetDesigns *>();
        QVERIFY(designs);
        RichTextEditor *toc1 = w->editor();
        QVERIFY(designs->toc2()->isVisible());
        QVERIFY(toc1->plainText().contains(u"[ Bild ]"_qs));
        QVERIFY(w->findChild<QRadioButton *>(u"DeckblattDesign2Option"_qs)->isChecked());

        const QString design2 = CoverSheetDesignFiles::designFile(p.paths(), 2);
        p.dialogs.paths << dataPath(u"coversheet/foto.png"_qs);
        w->pressControl(u"BildEinfuegenButton"_qs);
        QCOMPARE(p.state.record.BildPfadUndName, dataPath(u"coversheet/foto.png"_qs));
        QVERIFY(!toc1->plainText().contains(u"[ Bild ]"_qs));
        const QByteArray saved = AtomicFile::read(design2, test::AnyFileBytes).value_or(QByteArray());
        QVERIFY(!saved.contains("[ Bild ]"));
        QCOMPARE(pictures(saved), 1);
        QCOMPARE(pictures(designs->toc2()->rtfText()), 1);

        p.dialogs.paths << dataPath(u"coversheet/unterschrift.png"_qs);
        QVERIFY(designs->insertSignature());
        QCOMPARE(p.state.record.UnterschriftPfadUndName, dataPath(u"coversheet/unterschrift.png"_qs));
        // The miniature follows once the timer ran.
        designs->timerTick();
        QCOMPARE(pictures(designs->toc2()->rtfText()), 2);

        w->findChild<QRadioButton *>(u"DeckblattDesign3Option"_qs)->click();
        QCOMPARE(p.state.benutzerCfg.DeckblattDesign3Flag, 1);
        QCOMPARE(toc1->document().lines().size(), 2);
        QVERIFY(w->findChild<QWidget *>(u"FarbePicture"_qs)->isHidden());
        // The lines are drawn once per opening.
        w->findChild<QRadioButton *>(u"DeckblattDesign2Option"_qs)->click();
        w->findChild<QRadioButton *>(u"DeckblattDesign3Option"_qs)->click();
        QCOMPARE(p.state.app.handOver.Design3LinienGezeichnetFlag, 1);

        w->findChild<QRadioButton *>(u"DeckblattDesign2Option"_qs)->click();
        QVERIFY(!w->findChild<QWidget *>(u"FarbePicture"_qs)->isHidden());
        QCOMPARE(pictures(toc1->rtfText()), 2);
        const QString text = toc1->plainText();
        QVERIFY(text.indexOf(u"B E W E R B U N G"_qs) < text.indexOf(u".:."_qs));

        const QString folder = p.dir.path() + u"/ausgabe/"_qs;
        w->setControlProperty(u"TextLadenSpeichernPfadBox"_qs, ControlProperty::Text, folder);
        w->setControlProperty(u"TextLadenSpeichernNameBox"_qs, ControlProperty::Text, u"Deckblatt_Foto"_qs);
        w->setControlProperty(u"PDFCheck"_qs, ControlProperty::Value, true);
        p.asker.answers << Prompt::Answer::Yes << Prompt::Answer::Yes;
        w->pressControl(u"SpeichernButton"_qs);
        const QList<QPoint> red = redPixels(folder + u"Deckblatt_Foto.pdf", p.dir.path());
        QVERIFY2(red.size() > 20, qPrintable(QString::number(red.size())));
        // Design 2 puts the photo below the title and above the applicant's name: mid-page.
        const int page = int(29.7 / 2.54 * 40);
        QVERIFY2(red.first().y() > page / 5 && red.first().y() < page * 3 / 4, qPrintable(QString::number(red.first().y())));
    }

    // "Lichtbild einfügen" on a full cover sheet (five enclosures, a long e-mail address) of
    // every application in every design: the photo stands in the marker's paragraph, the
    // paragraphs before it and the words after it stay as they were, the right-hand blocks wrap
    // within themselves, and the sheet stays one page in the editor and in the saved PDF.
    void photoTakesTheMarkersPlace_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("design");
        for (const QString &file : applicationFiles()) {
            for (int design = 1; design <= 3; ++design)
                QTest::addRow("%s design %d", qPrintable(QFileInfo(file).completeBaseName()), design) << file << design;
        }
    }
    void photoTakesTheMarkersPlace()
    {
        QFETCH(QString, file);
        QFETCH(int, design);
        OutputProgram p;
        QVERIFY(p.openCopy(file));
        QVERIFY(enterCoverSheet(p, kLongEmail, kFiveEnclosures));
        CoverSheetDesignFiles::choose(p.state.benutzerCfg, design);
        p.vantor->pressControl(u"AusgabeDeckblattButton"_qs);
        OutputProgram::settle();
        TextausgabeForm *w = p.output();
        QVERIFY(w);
        RichTextEditor *toc1 = w->editor();
        QVERIFY(toc1->plainText().contains(kLongEmail));
        QVERIFY(toc1->plainText().contains(kFiveEnclosures.last()));
        const QStringList before = paragraphs(*toc1);
        const qsizetype marker = before.indexOf(QRegularExpression(u"\\.:\\..*"_qs));
        QVERIFY2(marker > 0, qPrintable(before.join(u'|')));
        QCOMPARE(toc1->pageCount(), 1);
        QCOMPARE(linesLeavingTheirBlock(toc1->document()), QStringList());

        p.dialogs.paths << dataPath(u"coversheet/foto.png"_qs);
        w->pressControl(u"BildEinfuegenButton"_qs);
        const QStringList after = paragraphs(*toc1);
        QCOMPARE(after.mid(0, marker), before.mid(0, marker));
        QVERIFY2(after.at(marker).startsWith(QChar::ObjectReplacementCharacter) && after.at(marker).contains(u".:."_qs),
                 qPrintable(after.at(marker)));
        QCOMPARE(after.join(u'\n').count(QChar::ObjectReplacementCharacter), 1);
        QCOMPARE(words(after.mid(marker + 1).join(u' ')), words(before.mid(marker + 1).join(u' ')));
        // What had an empty line above it keeps one: the title never moves up against the bar.
        const auto spaced = [](const QStringList &list) {
            QStringList out;
            for (qsizetype i = 1; i < list.size(); ++i) {
                if (!list.at(i).isEmpty() && list.at(i - 1).isEmpty())
                    out << list.at(i);
            }
            return out;
        };
        QCOMPARE(spaced(after.mid(marker + 1)), spaced(before.mid(marker + 1)));
        // The photo stands as the design puts its line: centred over design 2's centred block.
        const QTextBlock photo = toc1->document().body()->findBlockByNumber(int(marker));
        QCOMPARE((photo.blockFormat().alignment() & Qt::AlignHCenter) != 0, design == 2);
        QCOMPARE(toc1->pageCount(), 1);
        QCOMPARE(linesLeavingTheirBlock(toc1->document()), QStringList());

        const QString pdf = p.saveAsPdf(w, u"Deckblatt_Foto"_qs);
        QCOMPARE(pdfPages(pdf), 1);
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(kFiveEnclosures.last()) && !text.contains(u"Bild"_qs) && !text.contains(u".:."_qs),
                 qPrintable(text));
    }

    // Design 3's decoration lines never cross its title block: from "B E W E R B U N G" down to
    // the profession, for every application's cover sheet.
    void design3LinesClearOfTheTitle_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &file : applicationFiles())
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
    }
    void design3LinesClearOfTheTitle()
    {
        QFETCH(QString, file);
        OutputProgram p;
        QVERIFY(p.openCopy(file));
        CoverSheetDesignFiles::choose(p.state.benutzerCfg, 3);
        p.vantor->pressControl(u"AusgabeDeckblattButton"_qs);
        OutputProgram::settle();
        TextausgabeForm *w = p.output();
        QVERIFY(w);
        const RichDocument &document = w->editor()->document();
        QCOMPARE(document.lines().size(), 2);
        QTextDocument *body = document.body();
        QAbstractTextDocumentLayout *layout = body->documentLayout();
        QTextBlock block = body->begin();
        while (block.isValid() && !block.text().contains(u"B E W E R B U N G"_qs))
            block = block.next();
        QVERIFY(block.isValid());
        const int top = RichDocument::layoutToTwips(layout->blockBoundingRect(block).top());
        int bottom = top;
        for (; block.isValid(); block = block.next()) {
            bottom = RichDocument::layoutToTwips(layout->blockBoundingRect(block).bottom());
            if (block.text().contains(p.state.record.Beruf))
                break;
        }
        QVERIFY(block.isValid());
        for (const LineObject &line : document.lines()) {
            QVERIFY2(line.y2 < top || line.y1 > bottom,
                     qPrintable(u"line %1..%2, title %3..%4"_qs.arg(line.y1).arg(line.y2).arg(top).arg(bottom)));
        }
    }

    // Design 3 hides the separation and colour choices; every control below them stays where it
    // was, so the next click lands where the user aims.
    void controlsStayWhereTheyAre()
    {
        OutputProgram p;
        TextausgabeForm *w = coverSheet(p, 1);
        QVERIFY(w);
        const auto at = [w](const QString &name) {
            QWidget *control = w->findChild<QWidget *>(name);
            return control ? control->mapTo(w, QPoint(0, 0)) : QPoint(-1, -1);
        };
        const QStringList below = {u"DruckenDeckblattPicture"_qs, u"BildEinfuegenButton"_qs, u"GenerierungsOptionenPicture"_qs};
        QList<QPoint> before;
        for (const QString &name : below)
            before << at(name);
        w->findChild<QRadioButton *>(u"DeckblattDesign3Option"_qs)->click();
        OutputProgram::settle();
        QVERIFY(w->findChild<QWidget *>(u"FarbePicture"_qs)->isHidden());
        for (qsizetype i = 0; i < below.size(); ++i)
            QCOMPARE(at(below.at(i)), before.at(i));
        p.asker.answers << Prompt::Answer::No;
    }

    // Without a photo the sheet shows the placeholder "[ Bild ]" where the photo goes; the saved
    // text, the PDF and the print leave it out, and the photo's white marker too.
    void placeholderStaysOffPaper()
    {
        OutputProgram p;
        TextausgabeForm *w = coverSheet(p, 1);
        QVERIFY(w);
        QVERIFY(w->editor()->plainText().contains(u"[ Bild ]"_qs));
        const QString pdf = p.saveAsPdf(w, u"Deckblatt_ohne_Foto"_qs);
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(u"Mustermann"_qs), qPrintable(text));
        QVERIFY2(!text.contains(u"Bild"_qs) && !text.contains(u".:."_qs), qPrintable(text));
        RichDocument saved(RichDocument::Layout::None);
        QVERIFY(saved.load(pdf.chopped(4) + u".rtf"));
        QVERIFY(saved.plainText().contains(u"Mustermann"_qs));
        QVERIFY2(!saved.plainText().contains(u"Bild"_qs) && !saved.plainText().contains(u".:."_qs),
                 qPrintable(saved.plainText()));
        QVERIFY(w->editor()->plainText().contains(u"[ Bild ]"_qs));

        const QString printed = p.dir.path() + u"/druck.pdf"_qs;
        // The print is named as the text: the dialog proposes that name for a file.
        QString docName;
        w->setPrinterSetup([printed, &docName](QPrinter &printer) {
            docName = printer.docName();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        });
        w->pressControl(u"DruckenButton"_qs);
        QCOMPARE(docName, w->controlProperty(u"TextLadenSpeichernNameBox"_qs, ControlProperty::Text).toString());
        QCOMPARE(docName, u"Deckblatt_ohne_Foto"_qs);
        QVERIFY(pdfText(printed).contains(u"Mustermann"_qs));
        QVERIFY(!pdfText(printed).contains(u"Bild"_qs));
    }

    // A photo larger than the program reads is refused before anything changes, on the cover
    // sheet and on the CV, and the message says why.
    void photoOverTheLimit_data()
    {
        QTest::addColumn<bool>("cv");
        QTest::newRow("Deckblatt") << false;
        QTest::newRow("Lebenslauf") << true;
    }
    void photoOverTheLimit()
    {
        QFETCH(bool, cv);
        OutputProgram p;
        TextausgabeForm *w = nullptr;
        if (cv) {
            QVERIFY(p.openCopy(dataPath(u"applications/muster.kvf"_qs)));
            p.chooseCv();
            w = p.output();
        } else {
            w = coverSheet(p, 1);
        }
        QVERIFY(w);
        // A PNG of 33 MB: its header, then nothing the disk has to hold.
        const QString large = p.dir.filePath(u"gross.png"_qs);
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(AtomicFile::read(dataPath(u"coversheet/foto.png"_qs), test::AnyFileBytes).value_or(QByteArray())) > 0);
        QVERIFY(file.resize(33 * 1024 * 1024));
        file.close();
        const QByteArray before = w->editor()->rtfText();
        const QString photoBefore = p.state.record.BildPfadUndName;
        const qint16 changedBefore = p.state.app.output.TextGeaendertFlag;
        const QString design = CoverSheetDesignFiles::designFile(p.paths(), 1);
        const QByteArray designBefore = AtomicFile::read(design, test::AnyFileBytes).value_or(QByteArray());
        p.dialogs.paths << large;
        w->pressControl(u"BildEinfuegenButton"_qs);
        QCOMPARE(p.asker.asked.size(), 1);
        QVERIFY2(p.asker.asked.first().text.contains(u"zu groß (mehr als 32 MB)"_qs), qPrintable(p.asker.asked.first().text));
        QCOMPARE(p.state.record.BildPfadUndName, photoBefore);
        QCOMPARE(p.state.app.output.TextGeaendertFlag, changedBefore);
        QCOMPARE(w->editor()->rtfText(), before);
        QCOMPARE(AtomicFile::read(design, test::AnyFileBytes).value_or(QByteArray()), designBefore);
    }

    // A cancelled dialog keeps the chosen photo; a file that is no picture is refused with a
    // message and changes nothing.
    void cancelledAndUnreadablePictures()
    {
        OutputProgram p;
        TextausgabeForm *w = coverSheet(p, 1);
        QVERIFY(w);
        p.state.record.BildPfadUndName = u"/bilder/alt.png"_qs;
        const QByteArray before = w->editor()->rtfText();
        p.dialogs.paths << QString();
        w->pressControl(u"BildEinfuegenButton"_qs);
        QCOMPARE(p.state.record.BildPfadUndName, u"/bilder/alt.png"_qs);

        // A JPEG cut short after its header decodes to nothing: refused like any damaged file,
        // even though its header claims a picture of 20000 x 20000 pixels.
        const QString headerOnly = p.dir.filePath(u"riesig.jpg"_qs);
        QVERIFY(AtomicFile::write(headerOnly, headerOnlyJpeg(20000, 20000)));
        const QStringList unreadable = {dataPath(u"coversheet/kein_bild.png"_qs), headerOnly};
        for (const QString &file : unreadable) {
            p.asker.asked.clear();
            p.dialogs.paths << file;
            w->pressControl(u"BildEinfuegenButton"_qs);
            QCOMPARE(p.state.record.BildPfadUndName, u"/bilder/alt.png"_qs);
            QCOMPARE(p.asker.asked.size(), 1);
            QVERIFY2(p.asker.asked.first().text.contains(u"kein lesbares Bild"_qs), qPrintable(file));
            QCOMPARE(w->editor()->rtfText(), before);
        }
    }

    // A named pipe chosen as photo, signature or own background is refused at once, before
    // anything opens it (which would wait for a writer), as no ordinary file, and changes nothing.
    void pipeChosenAsPicture_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Lichtbild einfügen") << u"BildEinfuegenButton"_qs;
        QTest::newRow("Unterschrift einfügen") << u"UnterschriftEinfuegenButton"_qs;
        QTest::newRow("eigenes Hintergrundbild") << u"btnEigenesBildEinfuegen"_qs;
    }
    void pipeChosenAsPicture()
    {
        QFETCH(QString, button);
        OutputProgram p;
        QVERIFY(p.openCopy(dataPath(u"applications/muster.kvf"_qs)));
        p.chooseCv();
        TextausgabeForm *w = p.output();
        QVERIFY(w);
        if (button == u"btnEigenesBildEinfuegen") {
            // At its own size the background's size is read from the file first.
            p.dialogs.paths << dataPath(u"coversheet/foto.png"_qs);
            w->pressControl(button);
            w->pressControl(u"WasserzeichenStretchCheck"_qs);
            QVERIFY(!w->controlProperty(u"WasserzeichenStretchCheck"_qs, ControlProperty::Value).toBool());
        }
        const Bewerbungsdaten record = p.state.record;
        const QString background = p.state.app.handOver.HintergrundBildPfad;
        const QByteArray before = w->editor()->rtfText();
        p.asker.asked.clear();
        const QString pipe = p.dir.filePath(u"bild.png"_qs);
        p.dialogs.paths << pipe;
        QVERIFY(leavesPipeUnopened(pipe, [&] { w->pressControl(button); }));
        QCOMPARE(p.asker.asked.size(), 1);
        const QString said = p.asker.asked.first().text;
        QVERIFY2(said.contains(u"bild.png"_qs) && said.contains(u"keine gewöhnliche Datei"_qs), qPrintable(said));
        QVERIFY(p.state.record == record);
        QCOMPARE(p.state.app.handOver.HintergrundBildPfad, background);
        QCOMPARE(w->editor()->rtfText(), before);
    }

    // Typing in the main editor: the miniature and the design file follow 1.5 s after the last
    // key; the miniature shows beside the editor, never over the page being edited.
    void miniatureFollowsBesideTheEditor()
    {
        // The timers outlive the windows whose timers they hand out.
        ManualTimerSource timers;
        OutputProgram p;
        p.ctx.timers = &timers;
        TextausgabeForm *w = coverSheet(p, 2);
        QVERIFY(w);
        auto *designs = w->findChild<CoverSheetDesigns *>();
        RichTextEditor *toc1 = w->editor();
        toc1->setCaretPosition(1);
        toc1->setFocus();
        QTest::keyClicks(toc1, u"Xq"_qs);
        QVERIFY(designs->timerActive());
        timers.advance(1000);
        QTest::keyClicks(toc1, u"z"_qs);
        timers.advance(1000);
        QVERIFY(!designs->toc2()->plainText().contains(u"Xqz"_qs));
        timers.advance(600);
        QVERIFY(designs->toc2()->plainText().contains(u"Xqz"_qs));
        QVERIFY(AtomicFile::read(CoverSheetDesignFiles::designFile(p.paths(), 2), test::AnyFileBytes).value_or(QByteArray()).contains("Xqz"));

        const RichTextEditor *toc2 = designs->toc2();
        QVERIFY(toc2->isVisible());
        const QRect miniature(toc2->mapTo(w, QPoint(0, 0)), toc2->size());
        const QRect editor(toc1->mapTo(w, QPoint(0, 0)), toc1->size());
        QVERIFY2(!miniature.intersects(editor), qPrintable(u"miniature %1,%2 over the editor"_qs.arg(miniature.x()).arg(miniature.y())));
    }

    // The CV gets its photo at the very top, in a paragraph of its own.
    void photoOnTheCv()
    {
        OutputProgram p;
        const QString copy = p.paths().datenOrdner() + u"muster.kvf";
        QVERIFY(QFile::copy(dataPath(u"applications/muster.kvf"_qs), copy));
        p.open(copy);
        p.chooseCv();
        TextausgabeForm *w = p.output();
        QVERIFY(w);
        QVERIFY(!w->findChild<QWidget *>(u"DruckenDeckblattPicture"_qs)->isVisibleTo(w));
        QVERIFY(w->findChild<QWidget *>(u"UnterschriftEinfuegenButton"_qs)->isVisibleTo(w));
        const QString firstLine = w->editor()->plainText().section(u"\r\n"_qs, 0, 0);
        p.dialogs.paths << dataPath(u"coversheet/foto.png"_qs);
        w->pressControl(u"BildEinfuegenButton"_qs);
        QCOMPARE(pictures(w->editor()->rtfText()), 1);
        // The picture's own paragraph, then the first line as before.
        QCOMPARE(w->editor()->plainText().section(u"\r\n"_qs, 1, 1), firstLine);
    }
};

QTEST_MAIN(TestCoverSheetDesigns)
#include "tst_coversheetdesigns.moc"
