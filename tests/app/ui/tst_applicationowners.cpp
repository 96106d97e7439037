#include "ProgramFixture.h"
#include "ProgramSteps.h"
#include "TestSupport.h"

#include "frame/maintenance/DataBackup.h"
#include "frame/maintenance/ui/FolderTree.h"
#include "frame/maintenance/ui/RecoveryForm.h"
#include "frame/users/UserChange.h"
#include "management/ApplicationTableFile.h"
#include "record/AtomicFile.h"
#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"
#include "record/NotesFile.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/DesignValues.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace kd::test::ProgramSteps;
using namespace Qt::StringLiterals;

// Two applications of one user, A (Katrin) and B (Jonas), to the same employer or to different
// ones: A's documents and notes are typed and saved, then a path of the user's opens B, and
// B's are typed and saved. Every file written belongs to the application that was shown when
// its work was typed; no file of A changes without "Ja" to a question that names A's data
// file; the output window shows the chosen document of the application that is open.

namespace {

struct Kind
{
    int number;
    QString button; // of the main window's output selector
    QString caption;
};

const QList<Kind> &kinds()
{
    static const QList<Kind> list{{1, u"AusgabeLebenslaufButton"_s, u"Textausgabe Lebenslauf"_s},
                                  {2, u"AusgabeAnschreibenButton"_s, u"Textausgabe Schreiben"_s},
                                  {3, u"AusgabeDritteSeiteButton"_s, u"Textausgabe Dritte Seite"_s},
                                  {4, u"AusgabeDeckblattButton"_s, u"Textausgabe Deckblatt"_s}};
    return list;
}

// The sample application under another applicant's first name and, where given, another employer.
bool writeApplication(const QString &path, const QString &vorname, const QString &firma)
{
    Bewerbungsdaten record;
    if (!DataFileReader::readFile(dataPath(u"applications/muster.kvf"_s), record))
        return false;
    record.Vorname = vorname;
    if (!firma.isEmpty())
        record.Firmenname = firma;
    return DataFileWriter::write(path, record, DataFileLayout::Data).has_value();
}

QByteArray bytesOf(const QString &path)
{
    return AtomicFile::read(path, 16 * 1024 * 1024).value_or(QByteArray());
}

QString notesOf(const FlowFixture &p, const QString &dataFile)
{
    const Expected<QString, ReadError> notes = NotesFile::read(p.paths().notizenDatei(dataFile));
    return notes ? *notes : QString();
}

RichTextEditor *outputEditor(FlowFixture &p)
{
    QWidget *w = windowWidget(p, WindowNames::TextausgabeForm);
    return w ? w->findChild<RichTextEditor *>() : nullptr;
}

RichTextEditor *notesEditor(FlowFixture &p)
{
    QWidget *w = windowWidget(p, WindowNames::NotizenForm);
    return w ? w->findChild<RichTextEditor *>(u"NotizenRTFBox"_s) : nullptr;
}

void typeInto(RichTextEditor *editor, const QString &text)
{
    editor->setFocus();
    editor->setCaretPosition(editor->plainText().size() + 1);
    QTest::keyClicks(editor, text);
    settle();
}

// The document of `kind` in the output window, as the output selector shows it.
bool chooseDocument(ProgramFixture &p, const Kind &kind)
{
    p.vantor()->pressControl(kind.button);
    settle();
    return outputEditor(p) != nullptr;
}

QString caption(ProgramFixture &p)
{
    return p.windows.find(WindowNames::TextausgabeForm)->controlProperty(u"Label5_0"_s, ControlProperty::Text).toString();
}

// The file the output window's save writes, as its boxes name it.
QString textFile(ProgramFixture &p)
{
    QString folder = lineText(p, WindowNames::TextausgabeForm, u"TextLadenSpeichernPfadBox"_s);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + lineText(p, WindowNames::TextausgabeForm, u"TextLadenSpeichernNameBox"_s) + u".rtf";
}

bool saveText(ProgramFixture &p)
{
    return click(p, WindowNames::TextausgabeForm, u"SpeichernButton"_s);
}

bool closeOutput(ProgramFixture &p)
{
    if (!click(p, WindowNames::TextausgabeForm, u"Abbrechen"_s))
        return false;
    settle();
    return !p.windows.isLoaded(WindowNames::TextausgabeForm);
}

void openNotes(ProgramFixture &p)
{
    if (!p.shown(WindowNames::NotizenForm))
        p.vantor()->pressControl(u"MenueNotizen"_s);
    settle();
}

// The paths of the user's that make B the application shown; `b` is in the recent list's
// second place.
void takePath(ProgramFixture &p, const QString &path, const QString &b)
{
    if (path == u"Öffnen") {
        p.dialogs.paths << b;
        p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
    } else if (path == u"Willkommen") {
        p.dialogs.paths << b;
        p.windows.load(WindowNames::NeuAlt)->pressControl(u"VorhandeneBewerbungButton"_s);
    } else if (path == u"letzte Datei") {
        p.vantor()->pressControl(u"SpeicherDatei2"_s);
    } else if (path == u"Benutzerwechsel") {
        QVERIFY(UserChange::change(p.ctx, u"Anna"_s));
        p.dialogs.paths << b;
        p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
    }
    settle();
}

QByteArray tableOf(const FlowFixture &p)
{
    return AtomicFile::read(p.paths().verwaltungDatDatei(p.state.AktuellerBenutzer), ApplicationTableFile::MaxFileBytes)
        .value_or(QByteArray());
}

// A backup of the data folder, in "Sicherung".
bool backUp(ProgramFixture &p)
{
    DataBackup backup(p.platform);
    bool done = false;
    QObject::connect(&backup, &DataBackup::finished, &backup, [&done](const DataBackup::Result &) { done = true; });
    DataBackup::Request request;
    request.source = p.paths().datenOrdner();
    request.targetFolder = p.paths().eigeneDateienPfad() + u"/Sicherung"_s;
    QDir().mkpath(request.targetFolder);
    return backup.start(request) && QTest::qWaitFor([&done] { return done; }, 30000);
}

// The restore of that backup into the data folder, as the user runs it in the restore window.
bool restore(ProgramFixture &p)
{
    auto *w = p.windows.load(RecoveryForm::name());
    if (!w)
        return false;
    w->showWindow();
    auto *tree = windowWidget(p, RecoveryForm::name())->findChild<FolderTree *>(u"Tree1"_s);
    if (!tree || !tree->select(p.paths().eigeneDateienPfad() + u"/Sicherung"_s))
        return false;
    w->pressControl(u"StandardVerzeichnisOption"_s);
    w->pressControl(u"xpButton1"_s);
    return QTest::qWaitFor([&p] { return p.visible(RecoveryForm::name(), u"EndeLabel"_s); }, 30000);
}

} // namespace

class TestApplicationOwners : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFileInfo::exists(dataPath(u"applications/muster.kvf"_s)));
    }

    void filesBelongToTheirApplication_data()
    {
        QTest::addColumn<bool>("sameEmployer");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("notesOpen"); // the notes window is open as the path is taken
        for (const bool same : {true, false}) {
            for (const Kind &kind : kinds()) {
                for (const char *path : {"Öffnen", "Willkommen", "letzte Datei", "Benutzerwechsel"}) {
                    for (const bool notesOpen : {true, false})
                        QTest::addRow("%s, %s, %s, notes %s", same ? "same employer" : "other employer",
                                      qPrintable(kind.caption), path, notesOpen ? "open" : "closed")
                            << same << kind.number << QString::fromUtf8(path) << notesOpen;
                }
            }
        }
    }
    void filesBelongToTheirApplication()
    {
        QFETCH(bool, sameEmployer);
        QFETCH(int, kind);
        QFETCH(QString, path);
        QFETCH(bool, notesOpen);
        const Kind &document = kinds().at(kind - 1);
        const Kind &other = kinds().at(kind % 4);

        ProgramFixture p;
        const QString a = p.dataFile(u"Bewerbungsdaten Katrin.kvf"_s);
        const QString b = p.dataFile(u"Bewerbungsdaten Jonas.kvf"_s);
        QVERIFY(QDir().mkpath(p.paths().datenOrdner()));
        QVERIFY(writeApplication(a, u"Katrin"_s, QString()));
        QVERIFY(writeApplication(b, u"Jonas"_s, sameEmployer ? QString() : u"Nordsee Logistik AG"_s));
        // Questions about replacing a text are the test's; the letter's hint about unrated
        // jobs is answered "Nein", which outputs it all the same.
        QList<Prompt> replaceQuestions;
        Prompt::Answer replaceAnswer = Prompt::Answer::No;
        p.asker.responder = [&](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            if (prompt.title == u"Text speichern") {
                replaceQuestions << prompt;
                return replaceAnswer;
            }
            if (prompt.title == u"Hinweis:")
                return Prompt::Answer::No;
            return std::nullopt;
        };
        p.start();
        settle();
        // B first, then A: B is the recent list's second entry.
        takePath(p, u"Willkommen"_s, b);
        takePath(p, u"Öffnen"_s, a);
        QCOMPARE(p.state.app.file.AktuelleDatenDatei, a);

        // A's document and notes.
        QVERIFY(chooseDocument(p, document));
        QCOMPARE(caption(p), document.caption);
        typeInto(outputEditor(p), u" TEXT-KATRIN"_s);
        const QString aText = textFile(p);
        QVERIFY(saveText(p));
        QVERIFY(replaceQuestions.isEmpty());
        QVERIFY(bytesOf(aText).contains("TEXT-KATRIN"));
        QVERIFY(closeOutput(p));
        openNotes(p);
        typeInto(notesEditor(p), u"NOTIZ-KATRIN"_s);
        if (!notesOpen)
            QVERIFY(click(p, WindowNames::NotizenForm, u"Abbrechen"_s));
        settle();

        takePath(p, path, b);
        QCOMPARE(p.state.app.file.AktuelleDatenDatei, b);
        QVERIFY(notesOf(p, a).contains(u"NOTIZ-KATRIN"_s));
        const QByteArray aBytes = bytesOf(aText);

        // B's notes, typed where the user finds the notes window.
        openNotes(p);
        QVERIFY(!notesEditor(p)->plainText().contains(u"NOTIZ-KATRIN"_s));
        typeInto(notesEditor(p), u"NOTIZ-JONAS"_s);
        QVERIFY(click(p, WindowNames::NotizenForm, u"Abbrechen"_s));
        settle();
        QVERIFY(notesOf(p, b).contains(u"NOTIZ-JONAS"_s));
        QVERIFY(!notesOf(p, a).contains(u"NOTIZ-JONAS"_s));
        QVERIFY(!notesOf(p, b).contains(u"NOTIZ-KATRIN"_s));

        // B's document: its own text, never A's; a file of A's is replaced only after "Ja" to a
        // question that names A's data file.
        QVERIFY(chooseDocument(p, document));
        QCOMPARE(caption(p), document.caption);
        QVERIFY(!outputEditor(p)->plainText().contains(u"TEXT-KATRIN"_s));
        typeInto(outputEditor(p), u" TEXT-JONAS"_s);
        const QString bText = textFile(p);
        QVERIFY(saveText(p));
        QCOMPARE(bytesOf(aText), aBytes);
        if (bText == aText) {
            QCOMPARE(replaceQuestions.size(), 1);
            QVERIFY2(replaceQuestions.first().text.contains(QDir::toNativeSeparators(a)),
                     qPrintable(replaceQuestions.first().text));
            replaceAnswer = Prompt::Answer::Yes;
            QVERIFY(saveText(p));
        } else {
            QVERIFY(replaceQuestions.isEmpty());
        }
        QVERIFY(bytesOf(bText).contains("TEXT-JONAS"));
        std::optional<DesignDatei> design = DesignValues::read(p.paths(), bText, ProgramState());
        QVERIFY(design);
        QCOMPARE(design->AktuelleDatenDatei, b);
        QVERIFY(closeOutput(p));

        // Another document of B saved since: choosing the first again shows the first, as saved.
        replaceAnswer = Prompt::Answer::Yes;
        QVERIFY(chooseDocument(p, other));
        QCOMPARE(caption(p), other.caption);
        typeInto(outputEditor(p), u" ANDERES-JONAS"_s);
        QVERIFY(saveText(p));
        QVERIFY(closeOutput(p));
        QVERIFY(chooseDocument(p, document));
        QCOMPARE(caption(p), document.caption);
        QVERIFY2(outputEditor(p)->plainText().contains(u"TEXT-JONAS"_s), qPrintable(outputEditor(p)->plainText().left(300)));
        QVERIFY(!outputEditor(p)->plainText().contains(u"ANDERES-JONAS"_s));
        QCOMPARE(textFile(p), bText);
        QCOMPARE(p.asker.unexpected, 0);
    }

    // A restore with the letter wizard and the table open: the table holds the backup's rows
    // afterwards, and keeps them; the row the wizard records as it closes is no row of the
    // restored state.
    void restoreKeepsTheTableItRestored()
    {
        ProgramFixture p;
        const QString a = p.dataFile(u"Bewerbungsdaten Katrin.kvf"_s);
        QVERIFY(QDir().mkpath(p.paths().datenOrdner()));
        QVERIFY(writeApplication(a, u"Katrin"_s, QString()));
        p.asker.responder = [](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            // Every file of the backup comes back, also where the data folder's is newer.
            if (prompt.text.contains(u"neuer als in der Sicherung"_s))
                return Prompt::Answer::Yes;
            if (prompt.buttons == Prompt::Buttons::YesNoCancel)
                return Prompt::Answer::Yes;
            return std::nullopt;
        };
        p.start();
        settle();
        takePath(p, u"Willkommen"_s, a);
        QCOMPARE(p.state.app.file.AktuelleDatenDatei, a);
        // The letter wizard records the application in the table as it closes.
        p.vantor()->pressControl(u"AssistentStatus_1"_s);
        settle();
        QVERIFY(p.windows.isLoaded(WindowNames::Schreiben_Assi));
        p.windows.unload(WindowNames::Schreiben_Assi);
        settle();
        const QByteArray backedUp = tableOf(p);
        QVERIFY(backedUp.contains("Mittelhessische"));
        QVERIFY(backUp(p));

        p.vantor()->pressControl(u"AssistentStatus_1"_s);
        settle();
        p.vantor()->pressControl(u"MenueDatenbank"_s);
        settle();
        QVERIFY(p.windows.isLoaded(WindowNames::Schreiben_Assi) && p.windows.isLoaded(WindowNames::Verwaltung));
        QVERIFY(restore(p));
        settle();
        QCOMPARE(tableOf(p), backedUp);
        // Nothing the windows held writes the table again later.
        p.timers.advance(5000);
        settle();
        p.windows.unload(WindowNames::Verwaltung);
        settle();
        QCOMPARE(tableOf(p), backedUp);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestApplicationOwners test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applicationowners.moc"
