#include "OutputProgram.h"

#include "output/ui/PdfForm.h"
#include "record/AtomicFile.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace kd;
using namespace kd::test;

namespace {

// Gives null when the window can't be loaded or is of another type, so callers check the result
// before using it.
PdfForm *openGuide(OutputProgram &p)
{
    ManagedWindow *w = p.windows.load(PdfForm::name());
    if (!w)
        return nullptr;
    w->showWindow();
    return dynamic_cast<PdfForm *>(w);
}

bool shown(PdfForm *guide, const QString &control)
{
    return guide->controlProperty(control, ControlProperty::Visible).toBool();
}

RecordingDesktop &desktop(OutputProgram &p)
{
    // The cast is unchecked: it relies on OutputProgram having installed a RecordingDesktop.
    return static_cast<RecordingDesktop &>(*p.platform.desktop);
}

} // namespace

class TestPdfForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The download links come from the installation's settings; only http and https addresses
    // are shown and opened, an empty one hides its link.
    void linksFromSettings()
    {
        OutputProgram p;
        const QString ini = p.paths().settingsFiles().first();
        QDir().mkpath(QFileInfo(ini).path());
        QVERIFY(AtomicFile::write(ini, "[Installation]\n"
                                       "GhostscriptDownloadAdresse=https://downloads.example/gs\n"
                                       "FreePdfDownloadAdresse=file:///etc/passwd\n"));
        PdfForm *guide = openGuide(p);
        QVERIFY(guide);
        QCOMPARE(guide->caption(), u"PDF-Konvertierung"_qs);
        QVERIFY(shown(guide, u"Picture2"_qs));
        QVERIFY(shown(guide, u"Picture1"_qs));
        QVERIFY(shown(guide, u"Label2"_qs));
        // Label3's address has the file scheme, so its link is hidden, while Picture1 stays
        // visible for the one usable link.
        QVERIFY(!shown(guide, u"Label3"_qs));
        guide->pressControl(u"Label2"_qs);
        QCOMPARE(desktop(p).calls.size(), 1);
        QCOMPARE(desktop(p).calls.first().kind, RecordingDesktop::Call::WebAddress);
        QCOMPARE(desktop(p).calls.first().target, u"https://downloads.example/gs"_qs);
        // The count stays at 1: pressing the hidden link opens nothing.
        guide->pressControl(u"Label3"_qs);
        QCOMPARE(desktop(p).calls.size(), 1);

        guide->pressControl(u"AbbrechenButton"_qs);
        // Lets the closing finish before the window is looked up.
        OutputProgram::settle();
        QVERIFY(!p.windows.isLoaded(PdfForm::name()));
    }

    void noLinksWithoutSettings()
    {
        OutputProgram p;
        PdfForm *guide = openGuide(p);
        QVERIFY(guide);
        QVERIFY(shown(guide, u"Picture2"_qs));
        // With no address set at all, Picture1 disappears too; Picture2 does not depend on the
        // links.
        QVERIFY(!shown(guide, u"Picture1"_qs));
    }

    // A scanned certificate and an RTF text become PDF files through the program's own writer;
    // the step is marked done and the PDF handed to the desktop.
    void convertsAttachments()
    {
        OutputProgram p;
        PdfForm *guide = openGuide(p);
        QVERIFY(guide);
        const QString folder = p.paths().datenOrdner();
        QImage scan(1200, 1700, QImage::Format_RGB32);
        scan.fill(Qt::white);
        QVERIFY(scan.save(folder + u"Zeugnis.png"));

        // Cancelling the name changes nothing.
        p.dialogs.paths << folder + u"Zeugnis.png" << QString();
        // The queued paths answer the dialogs in order, source first and then target; the empty
        // one stands for a cancelled name dialog.
        guide->pressControl(u"Command1"_qs);
        QVERIFY(!QFileInfo::exists(folder + u"Zeugnis.pdf"));
        QVERIFY(guide->controlProperty(u"Command1"_qs, ControlProperty::Enabled).toBool());
        QVERIFY(guide->isVisible());

        // The target is given without an ending, and the file is still expected as Zeugnis.pdf.
        p.dialogs.paths << folder + u"Zeugnis.png" << folder + u"Zeugnis";
        guide->pressControl(u"Command1"_qs);
        QCOMPARE(p.dialogs.requests.last().fileName, u"Zeugnis.pdf"_qs);
        QCOMPARE(pdfPages(folder + u"Zeugnis.pdf"), 1);
        QVERIFY(!guide->controlProperty(u"Command1"_qs, ControlProperty::Enabled).toBool());
        QCOMPARE(desktop(p).calls.last().kind, RecordingDesktop::Call::Document);
        QCOMPARE(desktop(p).calls.last().target, folder + u"Zeugnis.pdf");
        QVERIFY(guide->isVisible());
        QCOMPARE(p.asker.asked.size(), 0);

        // A successful conversion disables Command1, so the next one needs a fresh program.
        OutputProgram q;
        guide = openGuide(q);
        const QString other = q.paths().datenOrdner();
        QVERIFY(AtomicFile::write(other + u"Anlage.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard Praktikumsbescheinigung\\par}"));
        q.dialogs.paths << other + u"Anlage.rtf" << other + u"Anlage.pdf";
        guide->pressControl(u"Command1"_qs);
        QVERIFY(pdfText(other + u"Anlage.pdf").contains(u"Praktikumsbescheinigung"));

        // Other kinds of files are refused with a message, before any name is asked.
        OutputProgram r;
        guide = openGuide(r);
        r.dialogs.paths << r.paths().datenOrdner() + u"Brief.doc";
        guide->pressControl(u"Command1"_qs);
        // One request means only the source was asked for; a name dialog would make it two.
        QCOMPARE(r.dialogs.requests.size(), 1);
        QCOMPARE(r.asker.asked.size(), 1);
        QVERIFY(r.asker.asked.first().text.startsWith(u"Diese Datei kann nicht als PDF erstellt werden."));
        QVERIFY(guide->controlProperty(u"Command1"_qs, ControlProperty::Enabled).toBool());
    }
};

// The test class is declared in this source file, so its moc output is included below.
QTEST_MAIN(TestPdfForm)
#include "tst_pdfform.moc"
