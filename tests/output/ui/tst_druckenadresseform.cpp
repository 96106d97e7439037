#include "OutputProgram.h"

#include "output/ui/DruckenAdresseForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace kd;
using namespace kd::test;

namespace {

struct Word
{
    QString text;
    double x = 0;
    double y = 0;
};

// The words of the first page with their left and top edges in points, through pdftotext -bbox.
QList<Word> words(const QString &pdf)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(u"pdftotext"_qs), {u"-bbox"_qs, pdf, u"-"_qs});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"_qs);
    QList<Word> list;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        list.append({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return list;
}

QString pageSize(const QString &pdf)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(u"pdfinfo"_qs), {pdf});
    process.waitForFinished(30000);
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(u"Page size:"))
            return line.mid(10).simplified();
    }
    return {};
}

} // namespace

class TestDruckenAdresseForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each layout prints on a page of its size, the lines starting at the layout's margin and
    // below its empty lines; the department and the contact go only where they belong.
    void printsEachLayout_data()
    {
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("expectedPage");
        QTest::addColumn<double>("left"); // points
        QTest::addColumn<bool>("contact");
        QTest::newRow("sheet") << u"Picture2"_qs << QString() << u"595 x 842 pts (A4)"_qs << 50.0 << true;
        QTest::newRow("DIN A4 envelope") << u"Picture1"_qs << u"DINA4Option"_qs << u"918 x 649 pts"_qs
                                         << 300.0 << false;
        QTest::newRow("DIN A5 envelope") << u"Picture1"_qs << u"DINA5Option"_qs << u"459 x 649 pts"_qs
                                         << 200.0 << true;
    }
    void printsEachLayout()
    {
        QFETCH(QString, preview);
        QFETCH(QString, size);
        QFETCH(QString, expectedPage);
        QFETCH(double, left);
        QFETCH(bool, contact);
        OutputProgram p;
        Bewerbungsdaten &r = p.state.record;
        r.Vorname = u"Anna"_qs;
        r.NName = u"Berg"_qs;
        r.Strasse = u"Lindenweg 7"_qs;
        r.Postleitzahl = u"35037"_qs;
        r.Wohnort = u"Marburg"_qs;
        r.Firmenname = u"Kranich GmbH"_qs;
        r.Firmenstrasse = u"Hafenstraße 3"_qs;
        r.Firmenort = u"20457 Hamburg"_qs;
        r.Ansprech = contact ? u"j"_qs : u"n"_qs;
        r.Geschlecht = u"Frau"_qs;
        r.Anrede = u"Lindqvist"_qs;
        auto *w = p.windows.load<DruckenAdresseForm>(DruckenAdresseForm::name());
        QVERIFY(w);
        w->showWindow();
        p.state.app.file.DatenGeaendertFlag = 0;
        // No department: its line is left out of both previews.
        QVERIFY(w->findChild<QWidget *>(u"TXTAbteilung1"_qs)->isHidden());
        QCOMPARE(w->findChild<QWidget *>(u"TXTAnsprechpartner2"_qs)->isHidden(), !contact);
        if (!size.isEmpty())
            w->findChild<QRadioButton *>(size)->setChecked(true);
        QTest::mouseClick(w->findChild<QWidget *>(preview), Qt::LeftButton);

        const QString pdf = p.dir.filePath(u"kuvert.pdf"_qs);
        w->setPrinterSetup([&pdf](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageMargins(QMarginsF(0, 0, 0, 0));
            return true;
        });
        QVERIFY(w->DruckenCommandClick());
        QCOMPARE(p.asker.asked.last().text, u"Der Druck wurde durchgeführt!"_qs);
        QCOMPARE(pageSize(pdf), expectedPage);

        const QList<Word> printed = words(pdf);
        QStringList texts;
        for (const Word &word : printed)
            texts << word.text;
        QVERIFY2(texts.size() >= 8, qPrintable(texts.join(u' ')));
        QCOMPARE(texts.first(), u"Anna"_qs);
        QVERIFY2(qAbs(printed.first().x - left) < 2, qPrintable(QString::number(printed.first().x)));
        // Below the empty lines: 5 at 24 pt on the sheet, 9 or 6 at 30 pt on the envelopes.
        const double emptyLines = preview == u"Picture2" ? 5 * 24 : (size == u"DINA4Option" ? 9 * 30 : 6 * 30);
        QVERIFY2(printed.first().y > emptyLines && printed.first().y < emptyLines * 1.4,
                 qPrintable(QString::number(printed.first().y)));
        QCOMPARE(texts.contains(u"Lindqvist"_qs), contact);
        QCOMPARE(texts.last(), u"Hamburg"_qs);
        QVERIFY(!texts.contains(u"-"_qs));
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, 0);
    }

    // Without a printer chosen before, the print offers the desktop's print dialog (its
    // printers, and a PDF file where there is none), as every print of the program does; a
    // cancel prints nothing and reports nothing.
    void printOffersThePrinters()
    {
        OutputProgram p;
        p.state.record.Vorname = u"Anna"_qs;
        auto *w = p.windows.load<DruckenAdresseForm>(DruckenAdresseForm::name());
        w->showWindow();
        QTest::mouseClick(w->findChild<QWidget *>(u"Picture2"_qs), Qt::LeftButton);
        bool offered = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &poll, [&offered] {
            if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
                offered = true;
                dialog->reject();
            }
        });
        poll.start(20);
        QVERIFY(!w->DruckenCommandClick());
        QVERIFY(offered);
        QVERIFY(p.asker.asked.isEmpty());
    }

    // "Druck starten" prints on the printer chosen in the print dialog and says so; a cancelled
    // dialog prints and tells nothing; a print that fails tells the user once, in the window's
    // words, and never that it was done. The progress bar is gone after each.
    void printCancelAndFailure()
    {
        OutputProgram p;
        p.state.record.Vorname = u"Anna"_qs;
        p.state.record.Firmenname = u"Kranich GmbH"_qs;
        auto *w = p.windows.load<DruckenAdresseForm>(DruckenAdresseForm::name());
        w->showWindow();
        QTest::mouseClick(w->findChild<QWidget *>(u"Picture2"_qs), Qt::LeftButton);
        auto *progress = w->findChild<QWidget *>(u"ProgressBar1"_qs);
        QVERIFY(progress);
        const auto printTo = [&](const QString &file, bool chosen) {
            p.asker.asked.clear();
            w->setPrinterSetup([file, chosen](QPrinter &printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(file);
                return chosen;
            });
            w->pressControl(u"DruckenCommand"_qs);
        };

        const QString printed = p.dir.filePath(u"kuvert.pdf"_qs);
        printTo(printed, true);
        QVERIFY(QFileInfo(printed).size() > 0);
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked.first().text, u"Der Druck wurde durchgeführt!"_qs);
        QVERIFY(progress->isHidden());

        printTo(p.dir.filePath(u"abgebrochen.pdf"_qs), false);
        QVERIFY(!QFile::exists(p.dir.filePath(u"abgebrochen.pdf"_qs)));
        QVERIFY(p.asker.asked.isEmpty());
        QVERIFY(progress->isHidden());

        printTo(p.dir.filePath(u"kein-ordner/kuvert.pdf"_qs), true);
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked.first().text, u"Beim Drucken ist ein Fehler aufgetreten.\r\nBitte Drucker überprüfen!"_qs);
        QCOMPARE(p.asker.asked.first().icon, Prompt::Icon::Exclamation);
        QCOMPARE(p.asker.asked.first().buttons, Prompt::Buttons::Ok);
        QVERIFY(progress->isHidden());
    }

    // The previews show every line whole, the long sender line too.
    void previewShowsWholeLines()
    {
        OutputProgram p;
        Bewerbungsdaten &r = p.state.record;
        r.Vorname = u"Maximiliane"_qs;
        r.NName = u"Hohenstein"_qs;
        r.Strasse = u"Lindenallee 17"_qs;
        r.Postleitzahl = u"66121"_qs;
        r.Wohnort = u"Saarbrücken"_qs;
        auto *w = p.windows.load<DruckenAdresseForm>(DruckenAdresseForm::name());
        w->showWindow();
        for (const QString &name : {u"TXTAbsender1"_qs, u"TXTAbsender2"_qs}) {
            auto *line = w->findChild<QLabel *>(name);
            QVERIFY(line && line->text().contains(u"Saarbrücken"_qs));
            QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= line->width(),
                     qPrintable(name + u" %1 > %2 at %3 pt"_qs.arg(line->fontMetrics().horizontalAdvance(line->text())).arg(line->width()).arg(line->font().pointSizeF())));
        }
    }

    // Edits are the application's: the record and its changed mark; emptying the sender boxes
    // empties the sender line.
    void editsAndSender()
    {
        OutputProgram p;
        p.state.record.Vorname = u"Anna"_qs;
        auto *w = p.windows.load<DruckenAdresseForm>(DruckenAdresseForm::name());
        w->showWindow();
        p.state.app.file.DatenGeaendertFlag = 0;
        auto *department = w->findChild<QLineEdit *>(u"FirmenabteilungBox"_qs);
        department->setText(u"Einkauf"_qs);
        QCOMPARE(p.state.record.FirmenAbteilung, u"Einkauf"_qs);
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, -1);
        QCOMPARE(w->controlProperty(u"TXTAbteilung2"_qs, ControlProperty::Text).toString(), u"- Einkauf- "_qs);
        QVERIFY(!w->findChild<QWidget *>(u"TXTAbteilung2"_qs)->isHidden());
        QVERIFY(!w->controlProperty(u"TXTAbsender1"_qs, ControlProperty::Text).toString().isEmpty());
        w->findChild<QLineEdit *>(u"VornameBox"_qs)->clear();
        QCOMPARE(w->controlProperty(u"TXTAbsender1"_qs, ControlProperty::Text).toString(), QString());

        // Without a chosen preview nothing prints.
        QTest::mouseClick(w->findChild<QWidget *>(u"Picture1"_qs), Qt::LeftButton);
        QCOMPARE(w->KuvertDirektFlag(), -1);
        QCOMPARE(w->AdressblattFlag(), 0);
    }
};

QTEST_MAIN(TestDruckenAdresseForm)
#include "tst_druckenadresseform.moc"
