/*
 * Tests how a finished text is saved as RTF and PDF, and what is recorded about it. A request goes
 * to TextSave::speichern, which checks the name, asks before it replaces certain files, writes the
 * text and then updates the flags, the list of recent files and the side file with the design. The
 * tests read these results back from disk and from the state, and count the questions the asker
 * recorded. Saving the same fixture twice matters in several tests, because the state remembers
 * what was saved before. Save as PDF and save under another name have entry points of their own,
 * with the path taken from the queued dialog answers.
 */
#include "OutputFixture.h"

#include "output/TextFiles.h"
#include "output/TextSave.h"
#include "platform/FileNames.h"
#include "record/AtomicFile.h"
#include "record/LetzteDateien.h"
#include "richtext/RichDocument.h"
#include "session/DesignValues.h"
#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace kd;
using namespace kd::test;

// QFETCH and addColumn need the enum as a metatype. The macro has to stand outside any namespace
// and before the first use of the type.
Q_DECLARE_METATYPE(kd::FileNames::Refusal)

namespace {

// The footnote word \ftnbj occurs twice on purpose: speichern removes both and ends the file with
// a line break, while the save-as paths write these bytes unchanged.
const QByteArray kRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\ftnbj\\pard Thomas Mustermann\\par\\ftnbj}";

// Kind 1 is written to the side file as "Lebenslauf". The folder has to end with a separator,
// since paths are formed by putting the name straight after it.
TextSave::Request request(const OutputFixture &f, const QString &name = u"Lebenslauf_Thomas"_qs)
{
    TextSave::Request r;
    r.kind = 1;
    r.rtf = kRtf;
    r.folder = f.paths().datenOrdner();
    r.name = name;
    r.trennungsstil = 1;
    return r;
}

// A file that cannot be read gives a fixed marker instead of an error. Two reads of an absent file
// therefore compare equal, which the tests use to show that no file has appeared.
QByteArray read(const QString &path)
{
    return AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray("<missing>"));
}

} // namespace

class TestTextSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saveWritesTextFlagsListAndSideFile()
    {
        OutputFixture f;
        ApplicationState &a = f.state.app;
        a.file.DatenGeaendertFlag = -1;
        a.handOver.LebenslaufDatenGeaendertFlag = -1;
        a.output.TextGeaendertFlag = -1;
        a.output.DesignNichtGespeichertFlag = -1;
        // The scheme of the output has to reach two places: the user's settings and the side file.
        // Both are checked for 2 below.
        a.output.FarbSchemaAusgabe = 2;
        f.state.saveLoad.GewaehlteDateiPfad = u"/daten/muster.kvf"_qs;

        QCOMPARE(TextSave::speichern(f.ctx, request(f)), TextSave::Outcome::Saved);
        const QString path = f.paths().datenOrdner() + u"Lebenslauf_Thomas.rtf";
        QCOMPARE(read(path), QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard Thomas Mustermann\\par}\r\n"));
        QCOMPARE(a.output.LebenslaufGespeichertFlag, qint16(-1));
        QCOMPARE(a.handOver.LebenslaufDatenGeaendertFlag, qint16(0));
        QCOMPARE(a.output.TextGeaendertFlag, qint16(0));
        QCOMPARE(a.output.DesignNichtGespeichertFlag, qint16(0));
        // The application's own unsaved data stay marked: the text is not the data file.
        QCOMPARE(a.file.DatenGeaendertFlag, qint16(-1));
        // The remembered path has no extension, unlike the path of the file on disk.
        QCOMPARE(a.handOver.TextPfadUndName, QString(f.paths().datenOrdner() + u"Lebenslauf_Thomas"));
        QCOMPARE(f.state.benutzerCfg.FarbSchema, qint16(2));

        // A new object reads the list from disk, so this proves that the file was written and not
        // merely the copy in the state.
        LetzteDateien list;
        QVERIFY(list.read(f.paths().letzteDateien(u"Anna"_qs)).complete());
        QCOMPARE(list.LetzterLebenslaufPfad, f.paths().datenOrdner());
        QCOMPARE(list.LetzterLebenslaufName, u"Lebenslauf_Thomas"_qs);

        // An empty ProgramState is passed, so the values compared below cannot be taken from the
        // state that did the saving.
        const std::optional<DesignDatei> design = DesignValues::read(f.paths(), path, ProgramState());
        QVERIFY(design.has_value());
        QCOMPARE(design->AktuelleDatenDatei, u"/daten/muster.kvf"_qs);
        QCOMPARE(design->kindWord, u"Lebenslauf"_qs);
        QCOMPARE(design->TrennungsstilGespeichert, qint16(1));
        QCOMPARE(design->FarbSchema, qint16(2));
        QVERIFY(f.asker.asked.isEmpty());
    }

    // The text has to be on disk before anything is recorded about it. If a flag, the remembered
    // path, the recent list or the side file were updated first, they would describe a text that
    // does not exist.
    void failedWriteChangesNothing()
    {
        OutputFixture f;
        ApplicationState &a = f.state.app;
        a.output.TextGeaendertFlag = -1;
        TextSave::Request r = request(f);
        r.folder = f.paths().datenOrdner() + u"gesperrt/"; // a file stands where the folder would be
        // A regular file in the place of a folder makes the write fail for root as well, which a
        // folder without write permission would not.
        QVERIFY(AtomicFile::write(f.paths().datenOrdner() + u"gesperrt", "x"));
        QCOMPARE(TextSave::speichern(f.ctx, r), TextSave::Outcome::Failed);
        QCOMPARE(f.asker.asked.size(), 1);
        QCOMPARE(a.output.TextGeaendertFlag, qint16(-1));
        QCOMPARE(a.output.LebenslaufGespeichertFlag, qint16(0));
        QVERIFY(a.handOver.TextPfadUndName.isEmpty());
        QVERIFY(!QFile::exists(f.paths().letzteDateien(u"Anna"_qs)));
        QVERIFY(!QFile::exists(f.paths().designDatei(r.folder + r.name + u".rtf")));
    }

    void unusableNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileNames::Refusal>("refusal");
        QTest::addColumn<QString>("says");
        using R = FileNames::Refusal;
        const QString characters = u"Der Dateiname darf diese Zeichen nicht enthalten: / \\ : * ? \" < > |"_qs;
        QTest::newRow("empty") << QString() << R::Empty << u"Bitte einen Dateinamen eingeben."_qs;
        QTest::newRow("blanks") << u"   "_qs << R::Empty << u"Bitte einen Dateinamen eingeben."_qs;
        // This name contains dots too, but the separator decides the reason; DotName is expected
        // for ".." standing alone.
        QTest::newRow("folder separator") << u"../Lebenslauf"_qs << R::RefusedCharacter << characters;
        QTest::newRow("colon") << u"Lebenslauf: neu"_qs << R::RefusedCharacter << characters;
        QTest::newRow("quote") << u"Der \"beste\""_qs << R::RefusedCharacter << characters;
        // A control character is refused with the same message, although the message does not list
        // it.
        QTest::newRow("tab") << u"Lebens\tlauf"_qs << R::RefusedCharacter << characters;
        QTest::newRow("dot dot") << u".."_qs << R::DotName << u"Dieser Dateiname ist nicht möglich."_qs;
        // 201 letters are refused for their length alone, as the name has no other fault.
        QTest::newRow("too long") << QString(201, u'a') << R::TooLong << u"Der Dateiname ist zu lang."_qs;
    }
    void unusableNames()
    {
        QFETCH(QString, name);
        QFETCH(FileNames::Refusal, refusal);
        QFETCH(QString, says);
        QCOMPARE(FileNames::isUsableName(name).error(), refusal);
        OutputFixture f;
        // The same name goes through the whole save, which must report the reason in one message
        // and leave no file in the folder.
        QCOMPARE(TextSave::speichern(f.ctx, request(f, name)), TextSave::Outcome::Failed);
        QCOMPARE(f.asker.asked.size(), 1);
        QCOMPARE(f.asker.asked.constFirst().text, u"Der Text wurde nicht gespeichert.\r\n\r\n"_qs + says);
        QCOMPARE(f.state.app.output.LebenslaufGespeichertFlag, qint16(0));
        QVERIFY(f.state.letzteDateien.LetzterLebenslaufName.isEmpty());
        QCOMPARE(QDir(f.paths().datenOrdner()).entryList(QDir::Files), QStringList());
    }

    // The proposed names are the same for every application of a user: a file the program did
    // not write for these texts is replaced only after a Yes.
    void foreignFileIsAskedAbout()
    {
        // Three saves to one path: No keeps the foreign file, Yes replaces it, and the third finds
        // a text that this application has saved itself. The count of two questions at the end
        // shows that the third save was silent.
        OutputFixture f;
        const QString path = f.paths().datenOrdner() + u"Lebenslauf_Thomas.rtf";
        QVERIFY(AtomicFile::write(path, "alt"));
        f.asker.answers << Prompt::Answer::No;
        QCOMPARE(TextSave::speichern(f.ctx, request(f)), TextSave::Outcome::Cancelled);
        QCOMPARE(read(path), QByteArray("alt"));
        QCOMPARE(f.state.app.output.LebenslaufGespeichertFlag, qint16(0));

        f.asker.answers << Prompt::Answer::Yes;
        QCOMPARE(TextSave::speichern(f.ctx, request(f)), TextSave::Outcome::Saved);
        QVERIFY(read(path).contains("Mustermann"));
        // Saving the same text again asks nothing.
        QCOMPARE(TextSave::speichern(f.ctx, request(f)), TextSave::Outcome::Saved);
        QCOMPARE(f.asker.asked.size(), 2);
        QCOMPARE(f.asker.unexpected, 0);
    }

    // The German and the English letter of one application are two texts under one proposed
    // name: the second saved over the first is asked about, a No keeps the first's RTF and PDF;
    // the same text saved again is not asked about.
    void otherLanguageOfTheTextIsAskedAbout_data()
    {
        QTest::addColumn<QString>("first");  // the output language of the text saved first
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<bool>("asked");
        QTest::newRow("German again") << u"DE"_qs << u"DE"_qs << true << false;
        QTest::newRow("English over German") << u"DE"_qs << u"EN"_qs << false << true;
        QTest::newRow("English over German, with PDF") << u"DE"_qs << u"EN"_qs << true << true;
        QTest::newRow("German over English, with PDF") << u"EN"_qs << u"DE"_qs << true << true;
        // British and American texts share the value EN and differ only in AmerikanischFlag, so
        // this row fails if the language value alone is compared.
        QTest::newRow("American over British") << u"EN"_qs << u"US"_qs << false << true;
    }
    void otherLanguageOfTheTextIsAskedAbout()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, pdf);
        QFETCH(bool, asked);
        OutputFixture f;
        // Sets the output language in the state before it builds the request, because the request
        // has no field for it. Name and folder stay the same in both calls, so the second save
        // meets the first file.
        const auto save = [&f, pdf](const QString &language, const QByteArray &rtf) {
            f.state.app.outputLanguage.AusgabeSprache = language == u"DE" ? QString() : u"EN"_qs;
            f.state.app.outputLanguage.AmerikanischFlag = language == u"US" ? -1 : 0;
            TextSave::Request r = request(f, u"Anschreiben Muster GmbH"_qs);
            r.kind = 2;
            r.rtf = rtf;
            r.pdf = pdf;
            return TextSave::speichern(f.ctx, r);
        };
        const QString rtf = f.paths().datenOrdner() + u"Anschreiben Muster GmbH.rtf";
        const QString pdfPath = f.paths().datenOrdner() + u"Anschreiben Muster GmbH.pdf";
        QCOMPARE(save(first, "{\\rtf1\\ansi\\pard Erster Text\\par}"), TextSave::Outcome::Saved);
        // Without a PDF this holds the marker for a missing file. The later comparison then proves
        // that the cancelled save did not create one.
        const QByteArray firstPdf = read(pdfPath);
        // The No is queued for the row that expects no question too. If one were asked there, the
        // save would be cancelled and the row would fail.
        f.asker.answers << Prompt::Answer::No;
        const TextSave::Outcome again = save(second, "{\\rtf1\\ansi\\pard Zweiter Text\\par}");
        QCOMPARE(f.asker.asked.size(), asked ? 1 : 0);
        if (asked) {
            QVERIFY(f.asker.asked.first().text.contains(u"Anschreiben Muster GmbH.rtf"_qs));
            QCOMPARE(again, TextSave::Outcome::Cancelled);
            QVERIFY(read(rtf).contains("Erster Text"));
            QCOMPARE(read(pdfPath), firstPdf);
        } else {
            QCOMPARE(again, TextSave::Outcome::Saved);
            QVERIFY(read(rtf).contains("Zweiter Text"));
        }
    }

    // One user's applications share the proposed names ("Anschreiben_<Firma>"): a letter saved
    // for one application is replaced by another application's letter only after a Yes to a
    // question that names the application it belongs to. The same application saving again is
    // not asked; loaded anew, it is asked as about any file that is there already.
    void anotherApplicationsTextIsAskedAboutByName_data()
    {
        // The column asks holds a part of the expected question. Left empty, it means that no
        // question may come.
        QTest::addColumn<QString>("first");  // the data file of the application that saved first
        QTest::addColumn<QString>("second"); // the data file of the application that saves next
        QTest::addColumn<bool>("anotherApplication");
        QTest::addColumn<QString>("asks");
        const QString katrin = u"/daten/Bewerbungsdaten Katrin.kvf"_qs;
        const QString owner = u"gehört zu einer anderen Bewerbung:\r\n"_qs + QDir::toNativeSeparators(katrin);
        QTest::newRow("other applicant") << katrin << u"/daten/Bewerbungsdaten Jonas.kvf"_qs << true << owner;
        QTest::newRow("new application after a saved one") << katrin << QString() << true << owner;
        // The path is the same, but beginApplication() runs between the saves. The state then no
        // longer counts the file as its own, and since the side file names this very data file,
        // only the general question is asked.
        QTest::newRow("the same file loaded again") << katrin << katrin << true << u"gibt es bereits"_qs;
        // Neither application has a data file yet, so there is no owner the question could name.
        QTest::newRow("two new applications") << QString() << QString() << true << u"gibt es bereits"_qs;
        QTest::newRow("the same application") << katrin << katrin << false << QString();
    }
    void anotherApplicationsTextIsAskedAboutByName()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, anotherApplication);
        QFETCH(QString, asks);
        OutputFixture f;
        const auto save = [&f](const QByteArray &rtf, bool pdf) {
            TextSave::Request r = request(f, u"Anschreiben_Muster GmbH"_qs);
            r.kind = 2;
            r.rtf = rtf;
            r.pdf = pdf;
            return TextSave::speichern(f.ctx, r);
        };
        f.state.beginApplication();
        // The side file records the path from GewaehlteDateiPfad, and the second field is kept
        // equal to it. It is what the question later names as the owner.
        f.state.saveLoad.GewaehlteDateiPfad = f.state.app.file.AktuelleDatenDatei = first;
        QCOMPARE(save("{\\rtf1\\ansi\\pard EDIT42\\par}", true), TextSave::Outcome::Saved);
        const QString rtf = f.paths().datenOrdner() + u"Anschreiben_Muster GmbH.rtf";
        const QString pdf = f.paths().datenOrdner() + u"Anschreiben_Muster GmbH.pdf";
        const QByteArray firstRtf = read(rtf);
        const QByteArray firstPdf = read(pdf);
        if (anotherApplication)
            f.state.beginApplication();
        f.state.saveLoad.GewaehlteDateiPfad = f.state.app.file.AktuelleDatenDatei = second;

        f.asker.answers << Prompt::Answer::No;
        const TextSave::Outcome outcome = save("{\\rtf1\\ansi\\pard Zweiter Brief\\par}", true);
        // Handled apart because contains() is true for an empty text and would accept any question
        // further down.
        if (asks.isEmpty()) {
            QCOMPARE(outcome, TextSave::Outcome::Saved);
            QVERIFY(f.asker.asked.isEmpty());
            return;
        }
        QCOMPARE(outcome, TextSave::Outcome::Cancelled);
        QCOMPARE(f.asker.asked.size(), 1);
        QVERIFY2(f.asker.asked.first().text.contains(asks), qPrintable(f.asker.asked.first().text));
        QCOMPARE(read(rtf), firstRtf);
        QCOMPARE(read(pdf), firstPdf);
        // The cancelled save must leave the side file alone as well. Otherwise the old letter
        // would be recorded as belonging to the second application.
        const std::optional<DesignDatei> design = DesignValues::read(f.paths(), rtf, ProgramState());
        QVERIFY(design.has_value());
        QCOMPARE(design->AktuelleDatenDatei, first);

        // "Ja" replaces it, and the side file names the application now.
        f.asker.answers << Prompt::Answer::Yes;
        QCOMPARE(save("{\\rtf1\\ansi\\pard Zweiter Brief\\par}", false), TextSave::Outcome::Saved);
        QVERIFY(read(rtf).contains("Zweiter Brief"));
        QCOMPARE(DesignValues::read(f.paths(), rtf, ProgramState())->AktuelleDatenDatei, second);
    }

    // The first check needs no outside tool. The title is read with pdfinfo, so the test is
    // skipped at that point if the tool is not installed.
    void saveWithPdf()
    {
        OutputFixture f;
        TextSave::Request r = request(f);
        r.pdf = true;
        QCOMPARE(TextSave::speichern(f.ctx, r), TextSave::Outcome::Saved);
        QVERIFY(read(f.paths().datenOrdner() + u"Lebenslauf_Thomas.pdf").startsWith("%PDF"));
        // A PDF reader's title bar names the document.
        const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_qs);
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo (poppler-utils) missing");
        QProcess info;
        info.start(pdfinfo, {f.paths().datenOrdner() + u"Lebenslauf_Thomas.pdf"});
        QVERIFY(info.waitForFinished(test::HangLimitMs));
        // The blanks are the column layout of pdfinfo. The line break after the name shows that
        // the title carries no extension.
        QVERIFY2(info.readAllStandardOutput().contains("Title:           Lebenslauf_Thomas\n"), "no title");
    }

    // Only a trailing .pdf is cut off, in upper or lower case. Any other extension belongs to the
    // name, so "Bewerbung.rtf" stays whole.
    void pdfBase_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("base");
        QTest::newRow("no extension") << u"/d/Bewerbung"_qs << u"/d/Bewerbung"_qs;
        QTest::newRow("lower case") << u"/d/Bewerbung.pdf"_qs << u"/d/Bewerbung"_qs;
        QTest::newRow("upper case") << u"/d/Bewerbung.PDF"_qs << u"/d/Bewerbung"_qs;
        QTest::newRow("other extension") << u"/d/Bewerbung.rtf"_qs << u"/d/Bewerbung.rtf"_qs;
    }
    void pdfBase()
    {
        QFETCH(QString, chosen);
        // QTEST compares with the column "base" of the current row, so that column needs no
        // QFETCH.
        QTEST(TextFiles::pdfBase(chosen), "base");
    }

    void saveAsPdfNeverReplacesAnRtf()
    {
        OutputFixture f;
        RichDocument document;
        QVERIFY(document.setRtf(kRtf));
        const QString base = f.paths().datenOrdner() + u"Bewerbung";
        QVERIFY(AtomicFile::write(base + u".rtf", "eigene Datei"));
        // The extension is chosen in capitals, yet the PDF is expected as "Bewerbung.pdf": the
        // name is formed anew from the base. The RTF beside it would be "Bewerbung.rtf", which
        // already exists and has to keep its content.
        f.dialogs.paths << base + u".PDF";
        QCOMPARE(TextSave::speichernAlsPdf(f.ctx, document, kRtf), TextSave::Outcome::Saved);
        QCOMPARE(read(base + u".rtf"), QByteArray("eigene Datei"));
        QVERIFY(read(base + u".pdf").startsWith("%PDF"));

        // Without a file of that name the RTF is written beside the PDF.
        f.dialogs.paths << f.paths().datenOrdner() + u"Neu";
        QCOMPARE(TextSave::speichernAlsPdf(f.ctx, document, kRtf), TextSave::Outcome::Saved);
        // Here the RTF is the bytes passed in, without the changes that speichern makes to a text.
        QCOMPARE(read(f.paths().datenOrdner() + u"Neu.rtf"), kRtf);
        QVERIFY(read(f.paths().datenOrdner() + u"Neu.pdf").startsWith("%PDF"));

        // A cancelled dialog writes nothing.
        f.dialogs.paths << QString();
        QCOMPARE(TextSave::speichernAlsPdf(f.ctx, document, kRtf), TextSave::Outcome::Cancelled);
    }

    // Saving under another name writes a copy. It clears the mark for the unsaved design, but the
    // application data still count as changed and the copy does not become the remembered text.
    void saveAsKeepsTheDataMark()
    {
        OutputFixture f;
        f.state.app.file.DatenGeaendertFlag = -1;
        f.state.app.output.DesignNichtGespeichertFlag = -1;
        const QString path = f.paths().datenOrdner() + u"Kopie.rtf";
        f.dialogs.paths << path;
        QCOMPARE(TextSave::speichernUnter(f.ctx, kRtf), TextSave::Outcome::Saved);
        QCOMPARE(read(path), kRtf); // as the editor holds it
        QCOMPARE(f.state.app.output.DesignNichtGespeichertFlag, qint16(0));
        QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(-1));
        QVERIFY(f.state.app.handOver.TextPfadUndName.isEmpty());
    }
};

// Unlike a guiless main, this one can provide a GUI application object, which laying out a
// document for PDF with fonts depends on.
QTEST_MAIN(TestTextSave)
#include "tst_textsave.moc"
