#include "ProgramFixture.h"
#include "SmallDisk.h"
#include "TestSupport.h"

#include "frame/files/ApplicationWork.h"
#include "frame/files/FileCommands.h"
#include "management/ui/NotizenForm.h"
#include "record/AtomicFile.h"
#include "record/NotesFile.h"
#include "richtext/ui/RichTextEditor.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

QString notesIn(const QString &file)
{
    return NotesFile::read(file).value_or(QString());
}

struct Notes
{
    Notes() { p.start(); }

    void open(const QString &dataFile)
    {
        p.dialogs.paths << dataFile;
        FileCommands::DatenOeffnenSub(p.ctx);
    }
    NotizenForm *window() const { return p.windows.find<NotizenForm>(NotizenForm::name()); }
    RichTextEditor *editor() const { return window()->findChild<RichTextEditor *>(u"NotizenRTFBox"_s); }
    // The notes window from the main window's menu.
    NotizenForm *show()
    {
        p.vantor()->pressControl(u"MenueNotizen"_s);
        return window();
    }
    void close()
    {
        window()->pressControl(u"Abbrechen"_s);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    ProgramFixture p;
};

QString folderFile(const ProgramFixture &p, const QString &folder)
{
    const QString dir = p.paths().datenOrdner() + folder;
    QDir().mkpath(dir);
    return dir + u"/Bewerbung.kvf";
}

} // namespace

class TestNotizenForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two data files of one name in two folders each keep their own notes, across closing and
    // reopening; typing marks the application changed.
    void notesBelongToTheirDataFile()
    {
        Notes n;
        const QString a = folderFile(n.p, u"Firma A"_s);
        const QString b = folderFile(n.p, u"Firma B"_s);
        QVERIFY(ProgramFixture::writeDataFile(a, u"Anna"_s));
        QVERIFY(ProgramFixture::writeDataFile(b, u"Berta"_s));

        n.open(a);
        QCOMPARE(n.p.state.app.file.AktuelleDatenDatei, a);
        QVERIFY(n.show());
        QCOMPARE(n.window()->caption(), u"Ihre Notizen"_s);
        QVERIFY(n.editor()->plainText().isEmpty());
        n.p.state.app.file.DatenGeaendertFlag = 0;
        n.editor()->setFocus();
        QTest::keyClicks(n.editor(), u"Anruf bei Frau Meier"_s);
        QCOMPARE(n.p.state.app.file.DatenGeaendertFlag, qint16(-1));
        n.close();
        QVERIFY(!n.window());
        QVERIFY(QFile::exists(n.p.paths().notizenDatei(a)));
        n.p.state.app.file.DatenGeaendertFlag = 0;

        n.open(b);
        QCOMPARE(n.p.state.app.file.AktuelleDatenDatei, b);
        QVERIFY(n.show());
        QVERIFY2(n.editor()->plainText().isEmpty(), qPrintable(n.editor()->plainText()));
        n.editor()->insertText(u"Gespräch am Montag"_s);
        n.close();
        n.p.state.app.file.DatenGeaendertFlag = 0;

        n.open(a);
        n.show();
        QCOMPARE(n.editor()->plainText(), u"Anruf bei Frau Meier"_s);
        // Opening the other file closes the window with what it showed written to its own file:
        // nothing typed afterwards can reach the notes of the file before.
        QTest::keyClicks(n.editor(), u"!"_s);
        n.p.state.app.file.DatenGeaendertFlag = 0; // no save question on opening
        n.open(b);
        QCOMPARE(n.p.state.app.file.AktuelleDatenDatei, b);
        QVERIFY(!n.window());
        QVERIFY(n.p.state.app.NotizenText.contains(u"Montag"));
        n.show();
        QCOMPARE(n.editor()->plainText(), u"Gespräch am Montag"_s);
        n.close();
        n.open(a);
        n.show();
        QCOMPARE(n.editor()->plainText(), u"!Anruf bei Frau Meier"_s); // typed at the caret, the start
        // The notes open at their beginning: the first line shows whole.
        QCOMPARE(n.editor()->verticalScrollBar()->value(), 0);
        n.close();
        QCOMPARE(n.p.asker.unexpected, 0);
    }

    // The program knows what the notes file holds without reading it at each question, but a
    // file another program removed or changed since no longer holds the notes: the application
    // is unsaved again.
    void notesFileChangedOutsideIsNoticed()
    {
        Notes n;
        const QString a = folderFile(n.p, u"Firma A"_s);
        QVERIFY(ProgramFixture::writeDataFile(a, u"Anna"_s));
        n.open(a);
        n.show();
        n.editor()->setFocus();
        QTest::keyClicks(n.editor(), u"Anruf bei Frau Meier"_s);
        n.close();
        const QString notes = n.p.paths().notizenDatei(a);
        QVERIFY(notesIn(notes).contains(u"Anruf bei Frau Meier"_s));
        QVERIFY(!ApplicationWork::unsaved(n.p.ctx));

        QVERIFY(QFile::remove(notes));
        QVERIFY(ApplicationWork::unsaved(n.p.ctx));
        QVERIFY(NotesFile::write(notes, n.p.state.app.NotizenText));
        QVERIFY(!ApplicationWork::unsaved(n.p.ctx));
        QVERIFY(NotesFile::write(notes, u"Notizen eines anderen Programms"_s));
        QVERIFY(ApplicationWork::unsaved(n.p.ctx));
    }

    // The notes window from the menu takes the keys at once: what the user types before any
    // click lands in the notes, and no key reaches the bar (a space on "Neu" would ask to delete
    // the notes, and the next one answer it).
    void typingAsTheWindowOpensGoesIntoTheNotes()
    {
        Notes n;
        const QString file = folderFile(n.p, u"Firma A"_s);
        QVERIFY(ProgramFixture::writeDataFile(file, u"Anna"_s));
        n.open(file);
        QWidget *w = n.show();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w, test::HangLimitMs));
        for (const QChar ch : u"Anruf bei Frau"_s)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        QCOMPARE(n.editor()->plainText(), u"Anruf bei Frau"_s);
        QVERIFY(n.p.asker.asked.isEmpty());
        n.close();
        QCOMPARE(notesIn(n.p.paths().notizenDatei(file)).contains(u"Anruf bei Frau"), true);
    }

    // Notes typed, the program's disk full, the end: the user is asked before the notes go, and
    // each answer keeps them where the user says, or lets them go.
    void fullDiskAtTheEndAsks_data() { addAnswersAtTheEnd(); }
    void fullDiskAtTheEndAsks()
    {
        QFETCH(Prompt::Answer, answer);
        if (!hasOwnMounts())
            QSKIP("no mounts of its own: no small disk to fill");
        QTemporaryDir root;
        QTemporaryDir elsewhere;
        SmallDisk disk(root.path(), 4 * 1024 * 1024);
        QVERIFY(disk.mounted());
        ProgramFixture p(root.path());
        p.start();
        const QString a = folderFile(p, u"Firma A"_s);
        QVERIFY(ProgramFixture::writeDataFile(a, u"Anna"_s));
        p.dialogs.paths << a;
        FileCommands::DatenOeffnenSub(p.ctx);
        p.vantor()->pressControl(u"MenueNotizen"_s);
        auto *editor = p.windows.find<NotizenForm>(NotizenForm::name())->findChild<RichTextEditor *>(u"NotizenRTFBox"_s);
        editor->setFocus();
        QTest::keyClicks(editor, u"Anruf bei Frau Meier"_s);

        QVERIFY(disk.fill());
        const QString other = elsewhere.filePath(u"Notizen.rtf"_s);
        p.asker.answers << answer;
        disk.makeRoomWhenAsked(p.asker);
        p.dialogs.paths << other;
        p.asker.asked.clear();
        p.vantor()->pressControl(u"MenueEnde"_s);
        QCoreApplication::processEvents();
        QVERIFY(!p.asker.asked.isEmpty());
        const Prompt asked = p.asker.asked.first();
        QCOMPARE(asked.labels.size(), 3);
        QVERIFY2(asked.text.contains(QDir::toNativeSeparators(p.paths().notizenDatei(a))) && asked.text.contains(u"Kein Speicherplatz"_s),
                 qPrintable(asked.text));
        QVERIFY(!p.windows.isLoaded(NotizenForm::name()));
        if (answer == Prompt::Answer::Yes)
            QVERIFY(notesIn(p.paths().notizenDatei(a)).contains(u"Anruf bei Frau Meier"_s));
        else if (answer == Prompt::Answer::No)
            QVERIFY(AtomicFile::read(other, test::AnyFileBytes).value_or(QByteArray()).contains("Anruf bei Frau Meier"));
        else
            QVERIFY(!QFileInfo::exists(other));
        // The notes were the only work: their question was the end's only one.
        QVERIFY(!p.windows.isLoaded(u"Ende"_s));
    }

    // Notes typed before the first save, their folder unusable: "Speichern unter" writes the
    // application and names the notes with the reason; the application stays unsaved, so the
    // end asks, and keeps the notes where the user says.
    void notesThatCannotBeWrittenAreNamedAndKept()
    {
        Notes n;
        n.show();
        n.editor()->setFocus();
        QTest::keyClicks(n.editor(), u"Vorstellung am Montag"_s);
        n.close();
        QVERIFY(n.p.state.app.NotizenText.contains(u"Montag"_s));
        // A file where the notes' folder belongs.
        QDir().rmdir(n.p.paths().dtOrdner());
        QVERIFY(AtomicFile::write(n.p.paths().dtOrdner().chopped(1), "kein Ordner"));

        const QString file = n.p.dataFile(u"Erste.kvf"_s);
        n.p.dialogs.paths << file;
        n.p.asker.asked.clear();
        FileCommands::speichernUnter(n.p.ctx);
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(n.p.asker.asked.size(), 1);
        const QString said = n.p.asker.asked.first().text;
        QVERIFY2(said.contains(u"Notizen"_s) && said.contains(QDir::toNativeSeparators(n.p.paths().notizenDatei(file))),
                 qPrintable(said));
        QCOMPARE(n.p.state.app.file.DatenGeaendertFlag, qint16(-1));

        // The end asks about the notes before anything else; "Nein" keeps them where the user
        // says, and nothing is left to ask.
        const QString other = n.p.dir.filePath(u"Notizen gerettet.rtf"_s);
        n.p.asker.answers << Prompt::Answer::No;
        n.p.dialogs.paths << other;
        n.p.asker.asked.clear();
        n.p.vantor()->pressControl(u"MenueEnde"_s);
        QCoreApplication::processEvents();
        QCOMPARE(n.p.asker.asked.size(), 1);
        QVERIFY2(n.p.asker.asked.first().text.contains(QDir::toNativeSeparators(n.p.paths().notizenDatei(file))),
                 qPrintable(n.p.asker.asked.first().text));
        QVERIFY(AtomicFile::read(other, test::AnyFileBytes).value_or(QByteArray()).contains("Vorstellung am Montag"));
        QVERIFY(!n.p.windows.isLoaded(u"Ende"_s));
        QCOMPARE(n.p.asker.unexpected, 0);
    }

    // Notes are all the work of a new application that has no file yet: the autosave holds
    // them, and the end asks about the application, whose save writes them.
    void notesAloneMakeANewApplicationUnsaved()
    {
        Notes n;
        n.show();
        n.editor()->setFocus();
        QTest::keyClicks(n.editor(), u"Vorstellung am Montag"_s);
        n.close();
        QVERIFY(n.p.state.app.file.AktuelleDatenDatei.isEmpty());

        n.p.timers.advance(30000); // the autosave's tick
        const QString held = ApplicationWork::sideFolder(n.p.paths().sicherungKvs()) + u"/Notizen.rtf"_s;
        QVERIFY2(notesIn(held).contains(u"Vorstellung am Montag"_s), qPrintable(held));

        n.p.vantor()->pressControl(u"MenueEnde"_s);
        QCoreApplication::processEvents();
        QVERIFY2(n.p.windows.isLoaded(u"Ende"_s), "the end did not ask about the application");
        QCOMPARE(n.p.endProgramCalls, 0);
    }

    // Notes refused as too long keep the window open, so that the pasted text can be shortened;
    // shortened, they close and are written.
    void tooLongNotesStayToBeShortened()
    {
        Notes n;
        const QString a = folderFile(n.p, u"Firma A"_s);
        QVERIFY(ProgramFixture::writeDataFile(a, u"Anna"_s));
        n.open(a);
        n.show();
        n.editor()->insertText(QString(int(NotesFile::MaxFileBytes), u'x'));
        n.p.asker.asked.clear();
        n.close();
        QVERIFY(n.window());
        QCOMPARE(n.p.asker.asked.size(), 1);
        QVERIFY(n.p.asker.asked.first().text.contains(u"zu lang"_s));
        n.editor()->setFocus();
        QTest::keyClick(n.editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(n.editor(), u"kurz"_s);
        n.close();
        QVERIFY(!n.window());
        QVERIFY(notesIn(n.p.paths().notizenDatei(a)).contains(u"kurz"_s));
    }

    // Notes of an earlier version, kept under the data file's name only, are taken over by the
    // first data file of that name that is opened.
    void earlierNotesFileIsTakenOver()
    {
        Notes n;
        const QString a = folderFile(n.p, u"Firma A"_s);
        QVERIFY(ProgramFixture::writeDataFile(a, u"Anna"_s));
        QDir().mkpath(n.p.paths().dtOrdner());
        QVERIFY(AtomicFile::write(n.p.paths().alteNotizenDatei(a), "{\\rtf1\\ansi Alte Notiz}\r\n"));
        n.open(a);
        n.show();
        QCOMPARE(n.editor()->plainText(), u"Alte Notiz"_s);
        QVERIFY(!QFile::exists(n.p.paths().alteNotizenDatei(a)));
        QVERIFY(QFile::exists(n.p.paths().notizenDatei(a)));
        n.close();
    }

    // Notes the program cannot read (here a file above the limit, as an earlier version wrote
    // after a long paste) are not shown as empty notes: the user is told why, nothing can be
    // typed, and neither closing the window nor saving the application writes over them.
    void unreadableNotesAreNeverWrittenOver()
    {
        Notes n;
        const QString a = folderFile(n.p, u"Firma A"_s);
        QVERIFY(ProgramFixture::writeDataFile(a, u"Anna"_s));
        QDir().mkpath(n.p.paths().dtOrdner());
        const QString notesFile = n.p.paths().notizenDatei(a);
        const QByteArray notes = "{\\rtf1\\ansi " + QByteArray(NotesFile::MaxFileBytes, 'x') + "}\r\n";
        QVERIFY(AtomicFile::write(notesFile, notes));

        n.open(a);
        QCOMPARE(n.p.state.app.file.AktuelleDatenDatei, a);
        n.p.asker.asked.clear();
        QVERIFY(n.show());
        QCOMPARE(n.p.asker.asked.size(), 1);
        QVERIFY2(n.p.asker.asked[0].text.contains(u"nicht gelesen"_s) && n.p.asker.asked[0].text.contains(u"zu groß"_s),
                 qPrintable(n.p.asker.asked[0].text));
        QVERIFY(n.window()->controlProperty(u"Label8"_s, ControlProperty::Text).toString().contains(u"nicht gelesen"_s));
        n.editor()->setFocus();
        QTest::keyClicks(n.editor(), u"Neu"_s);
        QVERIFY(n.editor()->plainText().isEmpty());
        n.close();
        QCOMPARE(AtomicFile::read(notesFile, test::AnyFileBytes), notes);

        n.p.state.app.file.DatenGeaendertFlag = -1;
        FileCommands::speichern(n.p.ctx, FileCommands::Variant::Menu);
        QCOMPARE(n.p.state.app.file.DatenGeaendertFlag, qint16(0));
        QCOMPARE(AtomicFile::read(notesFile, test::AnyFileBytes), notes);
    }

    // The toolbar formats the selection; "Neue Notiz" empties the notes on Yes; the printout
    // starts with the heading and holds the notes.
    void toolbarNewAndPrint()
    {
        Notes n;
        n.show();
        RichTextEditor *editor = n.editor();
        editor->setFocus();
        QTest::keyClicks(editor, u"Termin"_s);
        editor->selectRange(0, 6);
        n.window()->findChild<QToolButton *>(u"btnBold"_s)->click();
        QCOMPARE(editor->fontAtCaret().style & 2, 2);

        const QString pdf = n.p.paths().datenOrdner() + u"notizen.pdf";
        n.window()->setPrinterSetup([pdf](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        n.window()->pressControl(u"xpButton1"_s);
        const QString tool = QStandardPaths::findExecutable(u"pdftotext"_s);
        QVERIFY2(!tool.isEmpty(), "scripts/install-deps installs poppler-utils");
        QProcess text;
        text.start(tool, {pdf, u"-"_s});
        QVERIFY(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY2(printed.startsWith(u"NOTIZEN Termin"), qPrintable(printed));

        n.p.asker.answers << Prompt::Answer::No;
        n.window()->findChild<QToolButton *>(u"btnNew"_s)->click();
        QCOMPARE(editor->plainText(), u"Termin"_s);
        n.p.asker.answers << Prompt::Answer::Yes;
        n.window()->findChild<QToolButton *>(u"btnNew"_s)->click();
        QCOMPARE(n.p.asker.asked.last().text, u"Soll der jetzige Text gelöscht werden?"_s);
        QVERIFY(editor->plainText().isEmpty());
        QVERIFY(n.p.state.app.NotizenText.isEmpty());
        n.close();
    }

    // "Drucken" prints on the printer chosen in the print dialog and tells nothing; a cancelled
    // dialog prints and tells nothing; a print that fails tells the user once, with its reason.
    void printCancelAndFailure()
    {
        Notes n;
        n.show();
        QTest::keyClicks(n.editor(), u"Termin"_s);
        const auto printTo = [&](const QString &file, bool chosen) {
            n.p.asker.asked.clear();
            n.window()->setPrinterSetup([file, chosen](QPrinter &printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(file);
                return chosen;
            });
            n.window()->pressControl(u"xpButton1"_s);
        };
        const QString folder = n.p.paths().datenOrdner();

        printTo(folder + u"notizen.pdf", true);
        QVERIFY(QFileInfo(folder + u"notizen.pdf").size() > 0);
        QVERIFY(n.p.asker.asked.isEmpty());

        printTo(folder + u"abgebrochen.pdf", false);
        QVERIFY(!QFile::exists(folder + u"abgebrochen.pdf"));
        QVERIFY(n.p.asker.asked.isEmpty());

        printTo(folder + u"kein-ordner/notizen.pdf", true);
        QCOMPARE(n.p.asker.asked.size(), 1);
        const Prompt told = n.p.asker.asked.first();
        const QString check = u"Bitte Drucker überprüfen!"_s;
        QVERIFY2(told.text.startsWith(check) && told.text.trimmed().size() > check.size(), qPrintable(told.text));
        QCOMPARE(told.icon, Prompt::Icon::Exclamation);
        n.close();
    }
};

int main(int argc, char *argv[])
{
    enterOwnMounts(); // while the process has one thread
    QApplication app(argc, argv);
    TestNotizenForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_notizenform.moc"
