#include "HangLimits.h"
#include "LocalSmtpServer.h"
#include "ProgramFixture.h"
#include "ProgramSteps.h"
#include "TestSupport.h"

#include "frame/maintenance/DataBackup.h"
#include "frame/maintenance/ui/FolderTree.h"
#include "frame/maintenance/ui/RecoveryForm.h"
#include "frame/users/UserChange.h"
#include "management/ApplicationTableFile.h"
#include "online/ui/OnlineBewerbung.h"
#include "record/AtomicFile.h"
#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"
#include "record/NotesFile.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/DesignValues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMap>
#include <QTimer>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableView>
#include <QTest>


using namespace kd;
using namespace kd::test;
using namespace kd::test::ProgramSteps;
using namespace Qt::StringLiterals;

// Two applications of one user, A (Katrin) and B (Jonas, in another job), to the same employer
// or to different ones: A's document, notes and table row are made, then a path of the user's
// opens B while the output window, the notes, the letter wizard and the table are open or
// closed, and B's are made. Every file written belongs to the application that was shown when
// its work was typed (text files, side files, notes files, table rows); no file of A changes
// without "Ja" to a question that names A's data file; the output window shows the chosen
// document of the application that is open.

namespace {

struct Kind
{
    int number;
    QString button; // of the main window's output selector
    QString caption;
    QString recentButton; // the welcome dialog's entry of the text saved last
};

const QList<Kind> &kinds()
{
    static const QList<Kind> list{
        {1, u"AusgabeLebenslaufButton"_s, u"Textausgabe Lebenslauf"_s, u"LetzterLebenslaufButton"_s},
        {2, u"AusgabeAnschreibenButton"_s, u"Textausgabe Schreiben"_s, u"LetztesSchreibenButton"_s},
        {3, u"AusgabeDritteSeiteButton"_s, u"Textausgabe Dritte Seite"_s, u"LetzteDritteseiteButton"_s},
        {4, u"AusgabeDeckblattButton"_s, u"Textausgabe Deckblatt"_s, u"LetztesDeckblattButton"_s}};
    return list;
}

// The paths of the user's that make B the application shown.
const QStringList &pathsToB()
{
    static const QStringList list{u"Öffnen"_s,      u"Neu"_s,           u"Willkommen"_s, u"Willkommen, früherer Text"_s,
                                  u"letzte Datei"_s, u"früherer Text"_s, u"Benutzerwechsel"_s};
    return list;
}

// The paths that open a text of B's and B with it.
bool opensText(const QString &path)
{
    return path.contains(u"früherer Text"_s);
}

const QString bJob = u"Lagerlogistiker"_s;

// The sample application under another applicant's first name and, where given, another
// employer and job.
bool writeApplication(const QString &path, const QString &vorname, const QString &firma, const QString &beruf = {})
{
    Bewerbungsdaten record;
    if (!DataFileReader::readFile(dataPath(u"applications/muster.kvf"_s), record))
        return false;
    record.Vorname = vorname;
    // Addresses for the online application.
    record.EmailAdresse = vorname.toLower() + u"@example.org"_s;
    record.FirmaMailadresse = u"personal@fahrzeugteile.example"_s;
    if (!firma.isEmpty())
        record.Firmenname = firma;
    if (!beruf.isEmpty())
        record.Beruf = beruf;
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

QString outputText(FlowFixture &p)
{
    RichTextEditor *editor = outputEditor(p);
    return editor ? editor->plainText() : QString();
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

// The output languages as the language bar offers them.
const QStringList &languages()
{
    static const QStringList list{u"DE"_s, u"EN"_s, u"US"_s};
    return list;
}

// The document of `kind` in the output window, as the output selector shows it, in the
// language (an index of languages()) the language bar chooses.
bool chooseDocument(ProgramFixture &p, const Kind &kind, int language = 0)
{
    p.vantor()->pressControl(kind.button);
    settle();
    if (!outputEditor(p))
        return false;
    if (language != 0) {
        p.windows.find(WindowNames::TextausgabeForm)->pressControl(u"SpracheImage_%1"_s.arg(language));
        settle();
        const auto &chosen = p.state.app.outputLanguage;
        return chosen.AusgabeSprache == u"EN" && (chosen.AmerikanischFlag == -1) == (language == 2);
    }
    return true;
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

// The letter wizard opened from the main window's status panel; it records the application in
// the table as it closes.
bool openLetterWizard(ProgramFixture &p)
{
    p.vantor()->pressControl(u"AssistentStatus_1"_s);
    settle();
    return p.windows.isLoaded(WindowNames::Schreiben_Assi);
}

bool openTable(ProgramFixture &p)
{
    p.vantor()->pressControl(u"MenueDatenbank"_s);
    settle();
    return p.windows.isLoaded(WindowNames::Verwaltung);
}

// The paths of the user's that make B the application shown: `b` is B's data file and the
// recent list's second entry, `bText` a text of B's that was saved last of its kind.
void takePath(ProgramFixture &p, const QString &path, const QString &b, const QString &bText, const Kind &bTextKind)
{
    std::unique_ptr<QTimer> poll;
    if (path == u"Öffnen") {
        p.dialogs.paths << b;
        p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
    } else if (path == u"Neu") {
        // "Neue Bewerbung" ends in the welcome dialog, which opens B.
        poll = whenShown(p, WindowNames::NeuAlt, [&p, b] {
            p.dialogs.paths << b;
            p.windows.find(WindowNames::NeuAlt)->pressControl(u"VorhandeneBewerbungButton"_s);
        });
        p.vantor()->pressControl(u"MenueNeueBewerbung"_s);
        QVERIFY(test::waitFor([&p, b] { return p.state.app.file.AktuelleDatenDatei == b; }, 5000));
    } else if (path == u"Willkommen") {
        p.dialogs.paths << b;
        p.windows.load(WindowNames::NeuAlt)->pressControl(u"VorhandeneBewerbungButton"_s);
    } else if (path == u"Willkommen, früherer Text") {
        p.windows.load(WindowNames::NeuAlt)->pressControl(bTextKind.recentButton);
    } else if (path == u"letzte Datei") {
        p.vantor()->pressControl(u"SpeicherDatei2"_s);
    } else if (path == u"früherer Text") {
        p.dialogs.paths << bText;
        p.vantor()->pressControl(u"MenueDruckenvorhanden"_s);
    } else if (path == u"Benutzerwechsel") {
        QVERIFY(UserChange::change(p.ctx, u"Anna"_s));
        p.dialogs.paths << b;
        p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
    }
    settle();
}

QByteArray tableOf(const FlowFixture &p, const QString &user)
{
    return AtomicFile::read(p.paths().verwaltungDatDatei(user), ApplicationTableFile::MaxFileBytes).value_or(QByteArray());
}

QByteArray tableOf(const FlowFixture &p)
{
    return tableOf(p, p.state.AktuellerBenutzer);
}

// The table's row of the employer `firma`: its line in the table file, empty when there is none.
QByteArray rowOf(const QByteArray &table, const QString &firma)
{
    for (const QByteArray &line : table.split('\n')) {
        if (line.contains(firma.toLatin1()) || line.contains(firma.toUtf8()))
            return line;
    }
    return {};
}

// The files of an application: its data file, its notes, and each text with its side file.
QMap<QString, QByteArray> filesOf(const FlowFixture &p, const QString &dataFile, const QStringList &texts)
{
    QMap<QString, QByteArray> files;
    files.insert(dataFile, bytesOf(dataFile));
    files.insert(p.paths().notizenDatei(dataFile), bytesOf(p.paths().notizenDatei(dataFile)));
    for (const QString &text : texts) {
        files.insert(text, bytesOf(text));
        files.insert(p.paths().designDatei(text), bytesOf(p.paths().designDatei(text)));
    }
    return files;
}

const char *openOrClosed(int open)
{
    return open ? "open" : "closed";
}

// The lines of the table whose application is the data file `dataFile` (its first, hidden cell).
QList<QByteArray> rowsOfApplication(const QByteArray &table, const QString &dataFile)
{
    QList<QByteArray> rows;
    const QByteArray key = QDir::cleanPath(dataFile).toUtf8();
    for (QByteArray line : table.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.left(line.indexOf('\t')) == key)
            rows << line;
    }
    return rows;
}

// A new text in a box of a shown window, as the user replaces what stood there.
bool retype(FlowFixture &p, const QString &window, const QString &box, const QString &text)
{
    auto *edit = control<QLineEdit>(p, window, box);
    if (!edit || !edit->isVisible())
        return false;
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    settle();
    return edit->text() == text;
}

// A cell of a table file's line, by its column number.
QString cellOf(const QByteArray &line, int spalte)
{
    return QString::fromUtf8(line).split(u'\t').value(spalte - 1);
}

// The files of the data folder that hold `text`.
QStringList filesHolding(const FlowFixture &p, const QByteArray &text)
{
    QStringList files;
    QDirIterator it(p.paths().datenOrdner(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (bytesOf(file).contains(text))
            files << file;
    }
    return files;
}

// The follow-up letter for the row of the application `dataFile`, as the user writes it in the
// table window: "Brief an Arbeitgeber", the row, "Textausgabe starten".
bool writeFollowUp(ProgramFixture &p, const QString &dataFile)
{
    if (!openTable(p))
        return false;
    p.windows.find(WindowNames::Verwaltung)->pressControl(u"ArbeitgeberCommand"_s);
    settle();
    auto *grid = control<QTableView>(p, WindowNames::Verwaltung, u"Grid"_s);
    if (!grid)
        return false;
    const QString key = QDir::cleanPath(dataFile);
    int row = 0;
    while (row < grid->model()->rowCount() && grid->model()->index(row, 0).data(Qt::EditRole).toString() != key)
        ++row;
    if (row == grid->model()->rowCount())
        return false;
    const QModelIndex index = grid->model()->index(row, Spalte::SpalteArbeitgeber - 1);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    settle();
    if (!click(p, WindowNames::Verwaltung, u"NachfrageTextausgabe"_s))
        return false;
    settle();
    return true;
}

// The online application window, opened from the main window's menu for the application shown.
bool openOnline(ProgramFixture &p)
{
    p.vantor()->pressControl(u"MenueOnlineBewerbung"_s);
    settle();
    return p.shown(OnlineBewerbung::name());
}

bool pressOnline(ProgramFixture &p, const QString &button)
{
    auto *b = control<QAbstractButton>(p, OnlineBewerbung::name(), button);
    if (!b || !b->isEnabled())
        return false;
    b->click();
    settle();
    return true;
}

// The send from the open online window, as the user fills it: the employer and the job as the
// application's data hold them, the first name confirmed, `department` typed on the firm page,
// a newspaper's offer, the
// own SMTP account at
// `port`, `attachment` attached where given, then ">>> Bewerbung abschicken <<<".
bool sendOnline(ProgramFixture &p, int port, const QString &department, const QString &attachment)
{
    const QString w = OnlineBewerbung::name();
    // The first name counts once a key was pressed in its box: typed again as it stands.
    if (!pressOnline(p, u"btnAdresse"_s) || !retype(p, w, u"VornameBox"_s, lineText(p, w, u"VornameBox"_s)))
        return false;
    if (!pressOnline(p, u"btnFirma"_s) || !retype(p, w, u"FirmaabteilungBox"_s, department))
        return false;
    // The job offer's source, which the pages after it wait for.
    if (!pressOnline(p, u"btnAngebot"_s) || !pressOnline(p, u"StellenangebotOptionJa"_s)
        || !pressOnline(p, u"StellenangebotZOptionJa"_s) || !retype(p, w, u"ZeitungBox"_s, u"Abendblatt"_s))
        return false;
    if (!pressOnline(p, u"btnEinstellungen"_s) || !pressOnline(p, u"SMTPOptionJa"_s)
        || !retype(p, w, u"SMTPBox"_s, u"127.0.0.1:%1"_s.arg(port)) || !retype(p, w, u"SMTPUserBox"_s, u"kd"_s)
        || !retype(p, w, u"PasswortBox"_s, u"geheim"_s))
        return false;
    if (!attachment.isEmpty()) {
        p.dialogs.paths.enqueue(attachment);
        if (!pressOnline(p, u"btnAnlagen"_s) || !pressOnline(p, u"AnhangCommand"_s))
            return false;
    }
    return pressOnline(p, u"btnVersand"_s) && pressOnline(p, u"SendenCommand"_s);
}

bool sending(ProgramFixture &p)
{
    return p.ctx.ledger.isRunning(OnlineBewerbung::name());
}

bool closeOnline(ProgramFixture &p)
{
    // Its close box, as the user closes it.
    if (auto *w = p.windows.find<OnlineBewerbung>(OnlineBewerbung::name()))
        w->close();
    return test::waitFor([&p] { return !p.windows.isLoaded(OnlineBewerbung::name()); }, 5000);
}

int asked(const ProgramFixture &p, const QString &words)
{
    return int(std::count_if(p.asker.asked.cbegin(), p.asker.asked.cend(),
                             [&words](const Prompt &prompt) { return prompt.text.contains(words); }));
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

    // The full product of the dimensions would be 7 paths x 4 kinds x 2 employers x 3
    // languages x 2^4 windows open or closed = 2688 rows; the rows are a covering set instead, in
    // which every path meets every kind, and every value of each dimension meets every value of
    // every other dimension.
    void filesBelongToTheirApplication_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("sameEmployer");
        QTest::addColumn<int>("language"); // of languages()
        QTest::addColumn<bool>("outputOpen"); // as the path is taken
        QTest::addColumn<bool>("notesOpen");
        QTest::addColumn<bool>("wizardOpen"); // the letter wizard
        QTest::addColumn<bool>("tableOpen");
        const QList<QList<int>> rows = pairwiseRows({int(pathsToB().size()), int(kinds().size()), 2, int(languages().size()), 2, 2, 2, 2});
        for (const QList<int> &r : rows) {
            const QString &path = pathsToB().at(r[0]);
            const Kind &kind = kinds().at(r[1]);
            QTest::addRow("%s, %s, %s, %s, output %s, notes %s, wizard %s, table %s", qPrintable(path),
                          qPrintable(kind.caption), r[2] ? "same employer" : "other employer", qPrintable(languages().at(r[3])),
                          openOrClosed(r[4]), openOrClosed(r[5]), openOrClosed(r[6]), openOrClosed(r[7]))
                << path << kind.number << bool(r[2]) << r[3] << bool(r[4]) << bool(r[5]) << bool(r[6])
                << bool(r[7]);
        }
    }
    void filesBelongToTheirApplication()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QFETCH(bool, sameEmployer);
        QFETCH(int, language);
        QFETCH(bool, outputOpen);
        QFETCH(bool, notesOpen);
        QFETCH(bool, wizardOpen);
        QFETCH(bool, tableOpen);
        const Kind &document = kinds().at(kind - 1);
        const Kind &other = kinds().at(kind % 4);

        ProgramFixture p;
        const QString a = p.dataFile(u"Bewerbungsdaten Katrin.kvf"_s);
        const QString b = p.dataFile(u"Bewerbungsdaten Jonas.kvf"_s);
        QVERIFY(QDir().mkpath(p.paths().datenOrdner()));
        QVERIFY(writeApplication(a, u"Katrin"_s, QString()));
        const QString bEmployer = sameEmployer ? QString() : u"Nordsee Logistik AG"_s;
        QVERIFY(writeApplication(b, u"Jonas"_s, bEmployer, bJob));
        Bewerbungsdaten aRecord;
        QVERIFY(DataFileReader::readFile(a, aRecord));
        const QString aJob = aRecord.Beruf;
        const QString aEmployer = aRecord.Firmenname;
        QVERIFY(!aJob.isEmpty() && aJob != bJob);
        // Questions about replacing a text are the test's: one about a file of A's gets
        // `replaceAnswer`, one about B's own file "Ja". A text left unsaved as another
        // application comes is saved ("Ja"); the application's own data are not ("Nein"). The
        // letter's hint about unrated jobs and the word that the translation is off are
        // answered and output the text all the same; a text shown as saved is made anew in the
        // language chosen ("Ja").
        QList<Prompt> aQuestions;
        Prompt::Answer replaceAnswer = Prompt::Answer::No;
        const QString aNamed = QDir::toNativeSeparators(a);
        p.asker.responder = [&](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            if (prompt.title == u"Text speichern") {
                if (!prompt.text.contains(aNamed))
                    return Prompt::Answer::Yes;
                aQuestions << prompt;
                return replaceAnswer;
            }
            if (prompt.title == u"Der Text ist noch nicht gespeichert")
                return Prompt::Answer::Yes;
            if (prompt.text.contains(u"Wollen Sie die aktuelle Datei speichern?"_s))
                return Prompt::Answer::No;
            if (prompt.title == u"Hinweis:")
                return Prompt::Answer::No;
            // Another language makes a shown text anew: the user wants it.
            if (prompt.title == u"Hinweis" && prompt.text.contains(u"ursprüngliche Text wieder geladen"_s))
                return Prompt::Answer::Yes;
            return std::nullopt;
        };
        p.start();
        settle();
        // B first, then A: B is the recent list's second entry. A text of B's, of another kind
        // than A's, is the one saved last of its kind.
        takePath(p, u"Willkommen"_s, b, QString(), other);
        QCOMPARE(p.state.app.file.AktuelleDatenDatei, b);
        QString bEarlier;
        if (opensText(path)) {
            QVERIFY(chooseDocument(p, other, language));
            typeInto(outputEditor(p), u" VORHER-JONAS"_s);
            bEarlier = textFile(p);
            QVERIFY(saveText(p));
            QVERIFY(bytesOf(bEarlier).contains("VORHER-JONAS"));
            QVERIFY(closeOutput(p));
        }
        takePath(p, u"Öffnen"_s, a, QString(), other);
        QCOMPARE(p.state.app.file.AktuelleDatenDatei, a);

        // A's document, notes and table row, and the windows open as the row says.
        QVERIFY(chooseDocument(p, document, language));
        QCOMPARE(caption(p), document.caption);
        typeInto(outputEditor(p), u" TEXT-KATRIN"_s);
        const QString aText = textFile(p);
        QVERIFY(saveText(p));
        QVERIFY(aQuestions.isEmpty());
        QVERIFY(bytesOf(aText).contains("TEXT-KATRIN"));
        QVERIFY(closeOutput(p));
        openNotes(p);
        typeInto(notesEditor(p), u"NOTIZ-KATRIN"_s);
        if (!notesOpen)
            QVERIFY(click(p, WindowNames::NotizenForm, u"Abbrechen"_s));
        settle();
        if (wizardOpen)
            QVERIFY(openLetterWizard(p));
        if (tableOpen)
            QVERIFY(openTable(p));
        if (outputOpen) {
            // The saved text again, typed into and not saved.
            QVERIFY(chooseDocument(p, document));
            QCOMPARE(caption(p), document.caption);
            // A wizard opened since makes the text anew and offers the saved one beside it.
            if (!outputText(p).contains(u"TEXT-KATRIN"_s))
                QVERIFY(click(p, WindowNames::TextausgabeForm, u"Command3"_s));
            QVERIFY(outputText(p).contains(u"TEXT-KATRIN"_s));
            typeInto(outputEditor(p), u" OFFEN-KATRIN"_s);
        }
        const QString aUser = p.state.AktuellerBenutzer;

        takePath(p, path, b, bEarlier, other);
        QCOMPARE(p.state.app.file.AktuelleDatenDatei, b);
        if (path == u"Benutzerwechsel")
            QVERIFY(p.state.AktuellerBenutzer != aUser);

        // What was typed in A went into A's files: the notes, the text saved as A was left,
        // the row the letter wizard recorded as it closed.
        QVERIFY(notesOf(p, a).contains(u"NOTIZ-KATRIN"_s));
        if (outputOpen)
            QVERIFY(bytesOf(aText).contains("OFFEN-KATRIN"));
        if (wizardOpen) {
            const QByteArray row = rowOf(tableOf(p, aUser), aEmployer);
            QVERIFY2(row.contains(aJob.toUtf8()) || row.contains(aJob.toLatin1()), row.constData());
        }
        // Nothing of B's is in any table yet: no window showed B as it wrote.
        QVERIFY(!tableOf(p, aUser).contains(bJob.toLatin1()));
        QVERIFY(!tableOf(p).contains(bJob.toLatin1()));
        const QMap<QString, QByteArray> aFiles = filesOf(p, a, {aText});
        const QByteArray aTable = tableOf(p, aUser);

        // A window still open shows B now, never A's work.
        if (opensText(path)) {
            // The earlier text is shown, as saved.
            QVERIFY(p.shown(WindowNames::TextausgabeForm));
            QCOMPARE(caption(p), other.caption);
            QVERIFY2(outputText(p).contains(u"VORHER-JONAS"_s), qPrintable(outputText(p).left(300)));
            QCOMPARE(textFile(p), bEarlier);
        }
        if (p.windows.isLoaded(WindowNames::TextausgabeForm)) {
            QVERIFY(!outputText(p).contains(u"KATRIN"_s));
            QVERIFY(closeOutput(p));
        }
        if (p.windows.isLoaded(WindowNames::NotizenForm))
            QVERIFY(!notesEditor(p)->plainText().contains(u"NOTIZ-KATRIN"_s));

        // B's notes, typed where the user finds the notes window.
        openNotes(p);
        QVERIFY(!notesEditor(p)->plainText().contains(u"NOTIZ-KATRIN"_s));
        typeInto(notesEditor(p), u"NOTIZ-JONAS"_s);
        QVERIFY(click(p, WindowNames::NotizenForm, u"Abbrechen"_s));
        settle();
        QVERIFY(notesOf(p, b).contains(u"NOTIZ-JONAS"_s));
        QVERIFY(!notesOf(p, b).contains(u"NOTIZ-KATRIN"_s));

        // B's row: the letter wizard shows B and records B as it closes.
        if (p.windows.isLoaded(WindowNames::Schreiben_Assi))
            p.windows.unload(WindowNames::Schreiben_Assi);
        QVERIFY(openLetterWizard(p));
        p.windows.unload(WindowNames::Schreiben_Assi);
        settle();
        {
            // B's row of its own, also beside A's row of the same employer.
            const QList<QByteArray> rows = rowsOfApplication(tableOf(p), b);
            QCOMPARE(rows.size(), 1);
            QVERIFY2(rows.first().contains(bJob.toLatin1()), rows.first().constData());
            QVERIFY(rows.first().contains((sameEmployer ? aEmployer : bEmployer).toLatin1()));
            QVERIFY(!rows.first().contains(aJob.toLatin1()));
        }
        if (p.state.AktuellerBenutzer == aUser && wizardOpen) {
            const QList<QByteArray> rows = rowsOfApplication(tableOf(p), a);
            QCOMPARE(rows.size(), 1);
            QVERIFY(rows.first().contains(aJob.toLatin1()));
        }
        if (p.state.AktuellerBenutzer != aUser)
            QCOMPARE(tableOf(p, aUser), aTable);
        else if (!sameEmployer && wizardOpen)
            QVERIFY(rowOf(tableOf(p), aEmployer).contains(aJob.toLatin1()));

        // B's document: its own text, never A's; a file of A's is replaced only after "Ja" to a
        // question that names A's data file.
        QVERIFY(chooseDocument(p, document, language));
        QCOMPARE(caption(p), document.caption);
        QVERIFY(!outputText(p).contains(u"KATRIN"_s));
        typeInto(outputEditor(p), u" TEXT-JONAS"_s);
        const QString bText = textFile(p);
        QVERIFY(saveText(p));
        QCOMPARE(filesOf(p, a, {aText}), aFiles);
        if (bText == aText) {
            QCOMPARE(aQuestions.size(), 1);
            replaceAnswer = Prompt::Answer::Yes;
            QVERIFY(saveText(p));
        } else {
            QVERIFY(aQuestions.isEmpty());
        }
        QVERIFY(bytesOf(bText).contains("TEXT-JONAS"));
        QVERIFY(!bytesOf(bText).contains("KATRIN"));
        std::optional<DesignDatei> design = DesignValues::read(p.paths(), bText, ProgramState());
        QVERIFY(design);
        QCOMPARE(design->AktuelleDatenDatei, b);
        QVERIFY(closeOutput(p));

        // Another document of B saved since: choosing the first again shows the first, as saved.
        QVERIFY(chooseDocument(p, other, language));
        QCOMPARE(caption(p), other.caption);
        QVERIFY(!outputText(p).contains(u"KATRIN"_s));
        typeInto(outputEditor(p), u" ANDERES-JONAS"_s);
        QVERIFY(saveText(p));
        QVERIFY(closeOutput(p));
        QVERIFY(chooseDocument(p, document));
        QCOMPARE(caption(p), document.caption);
        QVERIFY2(outputText(p).contains(u"TEXT-JONAS"_s), qPrintable(outputText(p).left(300)));
        QVERIFY(!outputText(p).contains(u"ANDERES-JONAS"_s));
        QCOMPARE(textFile(p), bText);
        QVERIFY(closeOutput(p));

        // Nothing of A's changed since it was left, but what "Ja" replaced.
        QMap<QString, QByteArray> now = filesOf(p, a, {aText});
        if (bText == aText) {
            now.remove(aText);
            now.remove(p.paths().designDatei(aText));
            QMap<QString, QByteArray> before = aFiles;
            before.remove(aText);
            before.remove(p.paths().designDatei(aText));
            QCOMPARE(now, before);
            QVERIFY(aQuestions.size() >= 1 && aQuestions.first().text.contains(aNamed));
        } else {
            QCOMPARE(now, aFiles);
        }
        QCOMPARE(p.asker.unexpected, 0);
    }

    // Two applications to one employer, A (Katrin) and B (Katrin in another job, or Jonas in
    // the same): the letter wizard and the online send enter each into a row of its own, and a
    // second entry of the same application updates its row; what was typed in A's online window
    // never shows in B's, and a send declined ("Abbrechen" at its question, "Ja" to ending it at
    // its close box) changes no row. The follow-up letter from the table marks the row it was
    // written for, and only once the output window's text before it was saved or given up:
    // "Abbrechen" there marks nothing. Typing in B that the user gives up with "Nein" as A is
    // opened (the table window open or closed) or as the program ends stands in no row; "Ja"
    // puts it into B's row, "Abbrechen" keeps B open and its wizard enters it as it closes. A's
    // row changes only by its own send and follow-up letter.
    void rowsBelongToTheirApplication_data()
    {
        QTest::addColumn<bool>("sameApplicant");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("way"); // how B is left
        const std::pair<Prompt::Answer, const char *> answers[] = {
            {Prompt::Answer::Yes, "Ja"}, {Prompt::Answer::No, "Nein"}, {Prompt::Answer::Cancel, "Abbrechen"}};
        for (const bool sameApplicant : {true, false}) {
            for (const auto &[answer, word] : answers) {
                for (const QString &way : {u"Öffnen"_s, u"Öffnen, Tabelle offen"_s, u"Ende"_s})
                    QTest::addRow("%s, %s, %s", sameApplicant ? "another job" : "another applicant", word, qPrintable(way))
                        << sameApplicant << int(answer) << way;
            }
        }
    }
    void rowsBelongToTheirApplication()
    {
        QFETCH(bool, sameApplicant);
        QFETCH(int, answer);
        QFETCH(QString, way);
        const auto answered = Prompt::Answer(answer);
        // The online sends come before B is left, whichever way: they are in the rows of one way.
        // Their server stops reading a mail with an attachment until it is resumed, so a send
        // of B's is still under way as its window is closed.
        const bool sends = way == u"Öffnen";
        LocalSmtpServer::Options paused;
        paused.pauseAfter = 600'000;
        LocalSmtpServer server(LocalSmtpServer::Mode::Normal, u"geheim"_s, paused);
        if (sends)
            QVERIFY2(server.start(), qPrintable(server.error()));
        ProgramFixture p;
        p.platform.mailOptions.caFile = LocalSmtpServer::caFile();
        p.platform.mailOptions.connectTimeoutSeconds = kd::test::HangLimitMs / 1000;
        const QString a = p.dataFile(u"Bewerbungsdaten Katrin.kvf"_s);
        const QString b = p.dataFile(sameApplicant ? u"Bewerbungsdaten Katrin Lager.kvf"_s : u"Bewerbungsdaten Jonas.kvf"_s);
        QVERIFY(QDir().mkpath(p.paths().datenOrdner()));
        QVERIFY(writeApplication(a, u"Katrin"_s, QString()));
        QVERIFY(writeApplication(b, sameApplicant ? u"Katrin"_s : u"Jonas"_s, QString(), sameApplicant ? bJob : QString()));
        // The row's answer goes to the question about B's typing and to the one about the
        // output window's text before B's follow-up letter; before them, "Nein".
        bool typedInB = false;
        bool followUpTyped = false;
        bool sendingB = false;
        QStringList textQuestions; // the output window's question as its text is replaced
        p.asker.responder = [answered, &typedInB, &followUpTyped, &sendingB,
                             &textQuestions](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            if (prompt.title == u"Der Text ist noch nicht gespeichert")
                textQuestions << prompt.text;
            // The online send: sent without asking twice, but B's where "Abbrechen" declines it;
            // a send under way is ended at its close box with "Ja".
            if (prompt.text.startsWith(u"Sie haben keinen Anhang gewählt."_s))
                return Prompt::Answer::Ok;
            if (prompt.text.startsWith(u"Bei OK werden Ihre Bewerbungsunterlagen an den Arbeitgeber"_s))
                return sendingB && answered == Prompt::Answer::Cancel ? Prompt::Answer::Cancel : Prompt::Answer::Ok;
            if (prompt.text.contains(u"Soll der Versand abgebrochen werden?"_s)
                || prompt.text.contains(u"Soll nicht länger auf seine Antwort gewartet werden?"_s))
                return answered == Prompt::Answer::Yes ? Prompt::Answer::Yes : Prompt::Answer::No;
            if (prompt.text.contains(u"Wollen Sie die aktuelle Datei speichern?"_s))
                return typedInB ? answered : Prompt::Answer::No;
            // Saved, A's letter goes where the window says it came from: its own file.
            if (prompt.title == u"Der Text ist noch nicht gespeichert" || prompt.title == u"Text speichern")
                return followUpTyped ? answered : Prompt::Answer::No;
            // B's own file, chosen again in the save dialog at the end.
            if (prompt.text.contains(u"existiert bereits"_s))
                return Prompt::Answer::Yes;
            if (prompt.title == u"Hinweis:")
                return Prompt::Answer::No;
            return std::nullopt;
        };
        p.start();
        settle();
        const auto enterByLetterWizard = [&p] {
            if (!openLetterWizard(p))
                return false;
            p.windows.unload(WindowNames::Schreiben_Assi);
            settle();
            return true;
        };
        takePath(p, u"Willkommen"_s, a, QString(), kinds().first());
        QCOMPARE(p.state.app.file.AktuelleDatenDatei, a);
        QVERIFY(enterByLetterWizard());
        QCOMPARE(rowsOfApplication(tableOf(p), a).size(), 1);
        // A's online send, with a department typed in its window: A's own row takes it.
        if (sends) {
            const QString aDepartment = u"Online Katrin"_s;
            QVERIFY(openOnline(p));
            QVERIFY(sendOnline(p, server.port(), aDepartment, QString()));
            QVERIFY(test::waitFor([&p] { return asked(p, u"erfolgreich verschickt"_s) == 1; }));
            QVERIFY(closeOnline(p));
            QCOMPARE(rowsOfApplication(tableOf(p), a).size(), 1);
            QCOMPARE(cellOf(rowsOfApplication(tableOf(p), a).first(), Spalte::SpalteAbteilung), aDepartment);
        }
        QByteArray aRow = rowsOfApplication(tableOf(p), a).first();

        takePath(p, u"Öffnen"_s, b, QString(), kinds().first());
        QCOMPARE(p.state.app.file.AktuelleDatenDatei, b);
        for (int entry = 0; entry < 2; ++entry) {
            QVERIFY(enterByLetterWizard());
            QCOMPARE(rowsOfApplication(tableOf(p), b).size(), 1);
            QCOMPARE(rowsOfApplication(tableOf(p), a), QList<QByteArray>{aRow});
        }

        // The follow-up letters from the table: A's, typed into in the output window, then B's.
        const QString today = ApplicationTable::dateText(QDate::currentDate());
        QVERIFY(writeFollowUp(p, a));
        QCOMPARE(cellOf(rowsOfApplication(tableOf(p), a).value(0), Spalte::SpalteNachfrageErledigt), today);
        QCOMPARE(cellOf(rowsOfApplication(tableOf(p), b).value(0), Spalte::SpalteNachfrageErledigt), QString());
        aRow = rowsOfApplication(tableOf(p), a).first();
        QVERIFY(outputEditor(p));
        // Written while B is open, A's letter is signed by A's applicant.
        QVERIFY2(outputText(p).contains(u"Katrin"_s) && !outputText(p).contains(u"Jonas"_s), qPrintable(outputText(p).left(300)));
        const QString aLetter = u"NACHFRAGE-KATRIN"_s;
        typeInto(outputEditor(p), aLetter);
        followUpTyped = true;
        QVERIFY(writeFollowUp(p, b));
        followUpTyped = false;
        // The question names the letter it is about.
        QCOMPARE(textQuestions, QStringList{u"Möchten Sie den Nachfrage-Brief speichern?"_s});
        QCOMPARE(cellOf(rowsOfApplication(tableOf(p), b).value(0), Spalte::SpalteNachfrageErledigt),
                 answered == Prompt::Answer::Cancel ? QString() : today);
        QCOMPARE(rowsOfApplication(tableOf(p), a), QList<QByteArray>{aRow});
        // The letter typed into is where the answer put it: in a file after "Ja", still in the
        // window after "Abbrechen", nowhere after "Nein".
        QCOMPARE(outputText(p).contains(aLetter), answered == Prompt::Answer::Cancel);
        QCOMPARE(!filesHolding(p, aLetter.toLatin1()).isEmpty(), answered == Prompt::Answer::Yes);
        if (answered == Prompt::Answer::Cancel) {
            // The user closes it now, giving the typing up.
            QVERIFY(closeOutput(p));
            QVERIFY(writeFollowUp(p, b));
            QCOMPARE(cellOf(rowsOfApplication(tableOf(p), b).value(0), Spalte::SpalteNachfrageErledigt), today);
        }
        QVERIFY(outputText(p).contains(sameApplicant ? bJob : u"Jonas"_s));
        QVERIFY(closeOutput(p));
        p.windows.unload(WindowNames::Verwaltung);
        settle();

        // B's online send. Its window shows B's employer as B's data hold it, never what was
        // typed for A, and the row it writes is B's, not A's of the same employer. "Abbrechen"
        // at its question sends nothing; its close box while it runs asks whether to end it:
        // "Ja" ends it and writes nothing, "Nein" lets it finish into B's row. Opening A while
        // it runs is refused.
        if (sends) {
            const QString online = OnlineBewerbung::name();
            const QByteArray before = rowsOfApplication(tableOf(p), b).value(0);
            QVERIFY(openOnline(p));
            QVERIFY(pressOnline(p, u"btnFirma"_s));
            QCOMPARE(lineText(p, online, u"FirmaabteilungBox"_s), u"Personalabteilung"_s);
            QCOMPARE(lineText(p, online, u"FirmaBox"_s), u"Mittelhessische Fahrzeugteile GmbH"_s);
            const QString attachment = p.dataFile(u"Lebenslauf Jonas.pdf"_s);
            QVERIFY(AtomicFile::write(attachment, noise(1'500'000)));
            const QString bDepartment = u"Online Jonas"_s;
            sendingB = true;
            QVERIFY(sendOnline(p, server.port(), bDepartment, attachment));
            QCOMPARE(sending(p), answered != Prompt::Answer::Cancel);
            if (sending(p)) {
                QVERIFY(test::waitFor([&p, &online] {
                    const auto *bar = control<QProgressBar>(p, online, u"ProgressBar1"_s);
                    return bar && bar->value() > 0;
                }));
                p.dialogs.paths << a;
                p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
                settle();
                p.dialogs.paths.clear();
                QCOMPARE(p.state.app.file.AktuelleDatenDatei, b);
                QCOMPARE(asked(p, u"Bitte warten Sie, bis der Versand abgeschlossen ist."_s), 1);
                p.windows.find<OnlineBewerbung>(online)->close();
                settle();
                QCOMPARE(p.windows.isLoaded(online), answered == Prompt::Answer::No);
                server.resume();
                QVERIFY(test::waitFor([&p] { return !sending(p); }));
                QCOMPARE(asked(p, u"erfolgreich verschickt"_s), answered == Prompt::Answer::No ? 2 : 1);
            }
            QVERIFY(closeOnline(p));
            sendingB = false;
            const QList<QByteArray> bRows = rowsOfApplication(tableOf(p), b);
            QCOMPARE(bRows.size(), 1);
            if (answered == Prompt::Answer::No)
                QCOMPARE(cellOf(bRows.first(), Spalte::SpalteAbteilung), bDepartment);
            else
                QCOMPARE(bRows.first(), before);
            QCOMPARE(rowsOfApplication(tableOf(p), a), QList<QByteArray>{aRow});
            QCOMPARE(p.state.app.file.AktuelleDatenDatei, b);
        }
        const QByteArray bRowBefore = rowsOfApplication(tableOf(p), b).value(0);

        // B's typing in the letter wizard, then B left.
        QVERIFY(openLetterWizard(p));
        const QString typed = u"Abteilung Jonas"_s;
        QVERIFY(retype(p, WindowNames::Schreiben_Assi, u"FirmenabteilungBox"_s, typed));
        typedInB = true;
        if (way == u"Ende") {
            if (answered == Prompt::Answer::Yes)
                p.dialogs.paths << b;
            p.vantor()->close();
            settle();
            QVERIFY(p.shown(WindowNames::Ende));
            QVERIFY(click(p, WindowNames::Ende, answered == Prompt::Answer::Yes ? u"Ja"_s
                                                 : answered == Prompt::Answer::No ? u"Nein"_s
                                                                                   : u"Abbrechen"_s));
            settle();
            // Ended, or its last panel asks for a word about the program.
            const bool ended = p.endProgramCalls > 0 || !p.windows.isLoaded(WindowNames::Vantor)
                || p.visible(WindowNames::Vantor, u"FeedbackPicture"_s);
            QCOMPARE(ended, answered != Prompt::Answer::Cancel);
        } else {
            if (way.contains(u"Tabelle"_s))
                QVERIFY(openTable(p));
            p.dialogs.paths << a;
            p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
            settle();
            p.dialogs.paths.clear();
            QCOMPARE(p.state.app.file.AktuelleDatenDatei, answered == Prompt::Answer::Cancel ? b : a);
        }
        if (answered == Prompt::Answer::Cancel) {
            QCOMPARE(rowsOfApplication(tableOf(p), b).value(0), bRowBefore);
            p.windows.unload(WindowNames::Schreiben_Assi);
            settle();
        }
        const QList<QByteArray> bRows = rowsOfApplication(tableOf(p), b);
        QCOMPARE(bRows.size(), 1);
        QCOMPARE(bRows.first().contains(typed.toUtf8()), answered != Prompt::Answer::No);
        QCOMPARE(tableOf(p).contains(typed.toUtf8()), answered != Prompt::Answer::No);
        QCOMPARE(rowsOfApplication(tableOf(p), a), QList<QByteArray>{aRow});
        QCOMPARE(bytesOf(b).contains(typed.toLatin1()), answered == Prompt::Answer::Yes);
        // Each follow-up letter still marks its own row.
        QCOMPARE(cellOf(bRows.first(), Spalte::SpalteNachfrageErledigt), today);
    }

    // An earlier text the window refuses to show (too costly to lay out) is not the window's
    // file: "Text speichern" with "Ja" to every question never puts the empty window in its place.
    void refusedTextIsNotTheWindowsFile()
    {
        ProgramFixture p;
        const QString a = p.dataFile(u"Bewerbungsdaten Katrin.kvf"_s);
        QVERIFY(QDir().mkpath(p.paths().datenOrdner()));
        QVERIFY(writeApplication(a, u"Katrin"_s, QString()));
        QList<Prompt> failures;
        p.asker.responder = [&failures](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            if (prompt.title == u"Fehler bei der Textausgabe" || prompt.text.contains(u"nicht gespeichert"_s)) {
                failures << prompt;
                return Prompt::Answer::Ok;
            }
            if (prompt.title == u"Hinweis:")
                return Prompt::Answer::No;
            return Prompt::Answer::Yes;
        };
        p.start();
        settle();
        takePath(p, u"Willkommen"_s, a, QString(), kinds().first());
        QVERIFY(chooseDocument(p, kinds().first()));
        const QString text = textFile(p);
        QVERIFY(saveText(p));
        QVERIFY(closeOutput(p));
        // The text grew elsewhere beyond what the window lays out: 60 000 paragraphs.
        QByteArray costly = bytesOf(text);
        QVERIFY(costly.lastIndexOf('}') > 0);
        costly.insert(costly.lastIndexOf('}'), QByteArray("\\par x").repeated(60000));
        QVERIFY(AtomicFile::write(text, costly));

        p.dialogs.paths << text;
        p.vantor()->pressControl(u"MenueDruckenvorhanden"_s);
        settle();
        QVERIFY(!failures.isEmpty());
        QVERIFY2(failures.first().text.contains(QDir::toNativeSeparators(text)), qPrintable(failures.first().text));
        if (p.windows.isLoaded(WindowNames::TextausgabeForm)) {
            QVERIFY(textFile(p) != text);
            saveText(p);
            settle();
        }
        QCOMPARE(bytesOf(text), costly);
    }

    // The output selector marks the document the output window shows, and nothing once the
    // window is closed.
    void closedOutputLeavesNoEntryMarked()
    {
        ProgramFixture p;
        const QString a = p.dataFile(u"Bewerbungsdaten Katrin.kvf"_s);
        QVERIFY(QDir().mkpath(p.paths().datenOrdner()));
        QVERIFY(writeApplication(a, u"Katrin"_s, QString()));
        p.asker.responder = [](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            if (prompt.title == u"Hinweis:" || prompt.title == u"Der Text ist noch nicht gespeichert")
                return Prompt::Answer::No;
            return std::nullopt;
        };
        p.start();
        settle();
        takePath(p, u"Willkommen"_s, a, QString(), kinds().first());
        const auto marked = [&p](const Kind &kind) {
            return p.vantor()->controlProperty(kind.button, ControlProperty::Value).toBool();
        };
        for (const Kind &kind : kinds()) {
            QVERIFY(chooseDocument(p, kind));
            QVERIFY2(marked(kind), qPrintable(kind.button));
            QVERIFY(closeOutput(p));
            for (const Kind &other : kinds())
                QVERIFY2(!marked(other), qPrintable(kind.button + u" closed, "_s + other.button + u" marked"_s));
        }
    }

    // A new application's save proposes its own name: never the name the dialog took for the
    // application before, and never another application's file of the same name, which Enter
    // would replace.
    void newApplicationProposesItsOwnFile()
    {
        ProgramFixture p;
        p.asker.responder = [](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            if (prompt.text.contains(u"Wollen Sie die aktuelle Datei speichern?"_s))
                return Prompt::Answer::No;
            return std::nullopt;
        };
        p.start();
        settle();
        QVERIFY(newApplication(p) && typeApplicant(p, u"Katrin"_s, u"Berg"_s));
        const QString a = p.paths().datenOrdner() + u"Bewerbungsdaten Katrin.kvf";
        p.dialogs.paths << a;
        p.vantor()->pressControl(u"MenueSpeichern"_s);
        settle();
        const QByteArray aBytes = bytesOf(a);
        QVERIFY(!aBytes.isEmpty());
        const QList<std::pair<QString, QString>> next{{u"Jonas"_s, u"Bewerbungsdaten Jonas"_s},
                                                      {u"Katrin"_s, u"Bewerbungsdaten Katrin (2)"_s}};
        for (const auto &[vorname, proposal] : next) {
            bool begun = false;
            {
                const auto poll = whenShown(p, WindowNames::NeuAlt, [&p, &begun] { begun = newApplication(p); });
                p.vantor()->pressControl(u"MenueNeueBewerbung"_s);
                QVERIFY(test::waitFor([&begun] { return begun; }, 5000));
            }
            QVERIFY(typeApplicant(p, vorname, u"Berg"_s));
            const qsizetype asked = p.dialogs.requests.size();
            p.dialogs.paths << QString();
            p.vantor()->pressControl(u"MenueSpeichern"_s);
            settle();
            QCOMPARE(p.dialogs.requests.size(), asked + 1);
            const FileDialogs::Request &request = p.dialogs.requests.last();
            QCOMPARE(QFileInfo(request.fileName).completeBaseName(), proposal);
            QCOMPARE(bytesOf(a), aBytes);
        }
    }

    // A restore while windows are open: the files come back as the backup holds them and stay
    // so: the table, the application's notes and its text; a window still open afterwards shows
    // what was restored, and the row the letter wizard records as it closes is no row of the
    // state the restore replaced. The rows are a covering set of the windows open or closed.
    void restoreKeepsWhatItRestored_data()
    {
        QTest::addColumn<bool>("outputOpen");
        QTest::addColumn<bool>("notesOpen");
        QTest::addColumn<bool>("wizardOpen");
        QTest::addColumn<bool>("tableOpen");
        for (const QList<int> &r : pairwiseRows({2, 2, 2, 2}))
            QTest::addRow("output %s, notes %s, wizard %s, table %s", openOrClosed(r[0]), openOrClosed(r[1]),
                          openOrClosed(r[2]), openOrClosed(r[3]))
                << bool(r[0]) << bool(r[1]) << bool(r[2]) << bool(r[3]);
    }
    void restoreKeepsWhatItRestored()
    {
        QFETCH(bool, outputOpen);
        QFETCH(bool, notesOpen);
        QFETCH(bool, wizardOpen);
        QFETCH(bool, tableOpen);
        const Kind &letter = kinds().at(1);
        ProgramFixture p;
        const QString a = p.dataFile(u"Bewerbungsdaten Katrin.kvf"_s);
        QVERIFY(QDir().mkpath(p.paths().datenOrdner()));
        QVERIFY(writeApplication(a, u"Katrin"_s, QString()));
        p.asker.responder = [](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            // Every file of the backup comes back, also where the data folder's is newer.
            if (prompt.text.contains(u"neuer als in der Sicherung"_s))
                return Prompt::Answer::Yes;
            if (prompt.title == u"Hinweis:")
                return Prompt::Answer::No;
            if (prompt.buttons == Prompt::Buttons::YesNoCancel || prompt.title == u"Text speichern")
                return Prompt::Answer::Yes;
            return std::nullopt;
        };
        p.start();
        settle();
        takePath(p, u"Willkommen"_s, a, QString(), letter);
        QCOMPARE(p.state.app.file.AktuelleDatenDatei, a);
        // The state the backup keeps: the letter, the notes, the table's row.
        QVERIFY(chooseDocument(p, letter));
        typeInto(outputEditor(p), u" TEXT-ALT"_s);
        const QString text = textFile(p);
        QVERIFY(saveText(p));
        QVERIFY(closeOutput(p));
        openNotes(p);
        typeInto(notesEditor(p), u"NOTIZ-ALT"_s);
        QVERIFY(click(p, WindowNames::NotizenForm, u"Abbrechen"_s));
        settle();
        QVERIFY(openLetterWizard(p));
        p.windows.unload(WindowNames::Schreiben_Assi);
        settle();
        const QByteArray backedUp = tableOf(p);
        QVERIFY(backedUp.contains("Mittelhessische"));
        const QByteArray textBackedUp = bytesOf(text);
        QVERIFY(textBackedUp.contains("TEXT-ALT"));
        QVERIFY(backUpData(p));

        // Work after the backup, some of it left open in its window.
        QVERIFY(chooseDocument(p, letter));
        typeInto(outputEditor(p), u" TEXT-NEU"_s);
        QVERIFY(saveText(p));
        QVERIFY(bytesOf(text).contains("TEXT-NEU"));
        if (!outputOpen)
            QVERIFY(closeOutput(p));
        openNotes(p);
        typeInto(notesEditor(p), u"NOTIZ-NEU"_s);
        if (!notesOpen)
            QVERIFY(click(p, WindowNames::NotizenForm, u"Abbrechen"_s));
        settle();
        if (wizardOpen)
            QVERIFY(openLetterWizard(p));
        if (tableOpen)
            QVERIFY(openTable(p));

        QVERIFY(restoreBackup(p));
        settle();
        QVERIFY(click(p, RecoveryForm::name(), u"AbbrechenButton"_s));
        settle();
        const auto restored = [&] {
            QCOMPARE(tableOf(p), backedUp);
            QCOMPARE(bytesOf(text), textBackedUp);
            QVERIFY(notesOf(p, a).contains(u"NOTIZ-ALT"_s));
            QVERIFY(!notesOf(p, a).contains(u"NOTIZ-NEU"_s));
        };
        restored();
        if (p.windows.isLoaded(WindowNames::NotizenForm)) {
            QVERIFY(notesEditor(p)->plainText().contains(u"NOTIZ-ALT"_s));
            QVERIFY(!notesEditor(p)->plainText().contains(u"NOTIZ-NEU"_s));
        }
        if (p.windows.isLoaded(WindowNames::TextausgabeForm))
            QVERIFY2(!outputText(p).contains(u"TEXT-NEU"_s), qPrintable(outputText(p).left(300)));

        // Nothing the windows held writes over the restored files later, as they close.
        p.timers.advance(5000);
        settle();
        for (const QString &window : {WindowNames::TextausgabeForm, WindowNames::NotizenForm, WindowNames::Verwaltung}) {
            p.windows.unload(window);
            settle();
        }
        restored();
        // The output window shows the restored letter as the letter of this application.
        QVERIFY(chooseDocument(p, letter));
        QVERIFY(!outputText(p).contains(u"TEXT-NEU"_s));
        QVERIFY(closeOutput(p));
        QCOMPARE(bytesOf(text), textBackedUp);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestApplicationOwners test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applicationowners.moc"
