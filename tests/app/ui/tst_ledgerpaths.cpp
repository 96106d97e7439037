#include "ProgramFixture.h"
#include "ProgramSteps.h"
#include "SmallDisk.h"

#include "app/ProgramMain.h"
#include "frame/maintenance/DataBackup.h"
#include "frame/maintenance/ui/FolderTree.h"
#include "frame/maintenance/ui/RecoveryForm.h"
#include "management/ApplicationTableFile.h"
#include "profile/ui/Deck.h"
#include "record/DataFileReader.h"
#include "record/BenutzerCfg.h"
#include "record/NotesFile.h"
#include "record/OnlinebewerbungCfg.h"
#include "richtext/ui/RichTextEditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <functional>
#include <set>

using namespace kd;
using namespace kd::test;
using namespace kd::test::ProgramSteps;
using namespace Qt::StringLiterals;

// The user's work in each holder of the ledger, after a save, through each path that ends or
// replaces it: afterwards the work is in its file, or was asked about with the answer honoured,
// or is offered at the next start, where "Ja" brings it back under the application's own file.
//
// A row is a holder: an entry of holders(), with the steps that make its work after the save
// and where the work is found again; everyHolderHasARow checks that every holder the program's
// windows join the ledger with has one. A column is a path: an entry of paths(). The whole
// product runs while it keeps within a minute by the paths' costs, and always with
// KD_LEDGER_LONG=1; beyond that a sample drawn from KD_LEDGER_SEED (a fixed one by default) that
// keeps every row and every column.
//
// A killed or terminated program is this test run again as a child (KD_TEST_ARBEIT names the
// holder, KD_TEST_ENDE the path, KD_TEST_WURZEL its folder).

namespace {

const char *const kHolder = "KD_TEST_ARBEIT";
const char *const kEnd = "KD_TEST_ENDE";
const char *const kRoot = "KD_TEST_WURZEL";

// The user whose application it is: the first one, whom typing the applicant's first name
// renames (set once the application is saved); a switch goes to the second.
QString owner;
const QString kOtherUser = u"Anna"_s;
const QString kTextQuestion = u"Der Text ist noch nicht gespeichert"_s;

QString savedFile(const FlowFixture &p)
{
    return p.dataFile(u"Erika.kvf"_s);
}

QString otherFile(const FlowFixture &p)
{
    return p.dataFile(u"Zweite.kvf"_s);
}

Bewerbungsdaten recordIn(const QString &file)
{
    Bewerbungsdaten record;
    (void)DataFileReader::readFile(file, record);
    return record;
}

QString notesOf(const FlowFixture &p, const QString &dataFile)
{
    const Expected<QString, ReadError> notes = NotesFile::read(p.paths().notizenDatei(dataFile));
    return notes ? *notes : QString();
}

QString tableOf(const FlowFixture &p, const QString &user)
{
    return QString::fromLatin1(AtomicFile::read(p.paths().verwaltungDatDatei(user), ApplicationTableFile::MaxFileBytes)
                                   .value_or(QByteArray()));
}

BenutzerCfg userSettingsOf(const FlowFixture &p, const QString &user)
{
    BenutzerCfg cfg;
    (void)cfg.read(p.paths().benutzerCfgDatei(user));
    return cfg;
}

OnlinebewerbungCfg onlineSettingsOf(const FlowFixture &p, const QString &user)
{
    OnlinebewerbungCfg cfg;
    (void)cfg.read(p.paths().onlinebewerbungCfgDatei(user));
    return cfg;
}

// A saved text anywhere below the program's folders that holds `text`.
bool textSaved(const FlowFixture &p, const QString &text)
{
    QDirIterator it(p.paths().eigeneDateienPfad(), {u"*.rtf"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (AtomicFile::read(it.next(), 16 * 1024 * 1024).value_or(QByteArray()).contains(text.toLatin1()))
            return true;
    }
    return false;
}

RichTextEditor *editorOf(FlowFixture &p, const QString &window, const QString &name = {})
{
    QWidget *w = windowWidget(p, window);
    return !w ? nullptr : name.isEmpty() ? w->findChild<RichTextEditor *>() : w->findChild<RichTextEditor *>(name);
}

struct Holder
{
    QString tag;
    // The holder's name in the ledger (WorkHolder::workName).
    QString workName;
    // The window that shows the work; empty for the application's record.
    QString window;
    // The paths that end or replace the work ask about it (else they write it unasked).
    bool asked;
    // The user's work, made after the application was saved.
    std::function<bool(ProgramFixture &)> work;
    // The work is in its file (the first user's).
    std::function<bool(ProgramFixture &)> inFile;
    // The work is still in the running program, where it was typed.
    std::function<bool(ProgramFixture &)> inProgram;
    // The work came back with the recovery.
    std::function<bool(ProgramFixture &)> recovered;
};

const QList<Holder> &holders()
{
    static const QList<Holder> list{
        // The box that stores only when left, with the focus still in it.
        {u"focused box"_s, u"die Eingaben im Lebenslauf-Assistenten"_s, WindowNames::Leben_Assi, true,
         [](ProgramFixture &p) { return type(p, WindowNames::Leben_Assi, u"BerufBox"_s, u"Bibliothekarin"_s, false); },
         [](ProgramFixture &p) { return recordIn(savedFile(p)).Beruf == u"Bibliothekarin"; },
         [](ProgramFixture &p) { return lineText(p, WindowNames::Leben_Assi, u"BerufBox"_s) == u"Bibliothekarin"; },
         [](ProgramFixture &p) { return p.state.record.Beruf == u"Bibliothekarin"; }},
        // A box of the CV wizard typed after the save: the record.
        {u"record"_s, u"die Bewerbungsdaten"_s, QString(), true,
         [](ProgramFixture &p) {
             auto *box = control<QLineEdit>(p, WindowNames::Leben_Assi, u"NameBox"_s);
             if (!box)
                 return false;
             // What the box held goes with the first key.
             box->setFocus(Qt::MouseFocusReason);
             box->selectAll();
             return type(p, WindowNames::Leben_Assi, u"NameBox"_s, u"Musterfrau"_s);
         },
         [](ProgramFixture &p) { return recordIn(savedFile(p)).NName == u"Musterfrau"; },
         [](ProgramFixture &p) { return p.state.record.NName == u"Musterfrau"; },
         [](ProgramFixture &p) { return p.state.record.NName == u"Musterfrau"; }},
        // Two lines in the notes window, left open.
        {u"notes"_s, u"die Notizen zu dieser Bewerbung"_s, WindowNames::NotizenForm, false,
         [](ProgramFixture &p) {
             p.vantor()->pressControl(u"MenueNotizen"_s);
             settle();
             RichTextEditor *editor = editorOf(p, WindowNames::NotizenForm, u"NotizenRTFBox"_s);
             if (!editor)
                 return false;
             editor->setFocus();
             QTest::keyClicks(editor, u"Zweite Runde"_s);
             QTest::keyClick(editor, Qt::Key_Return);
             QTest::keyClicks(editor, u"Anruf Montag"_s);
             settle();
             return true;
         },
         [](ProgramFixture &p) { return notesOf(p, savedFile(p)).contains(u"Anruf Montag"); },
         [](ProgramFixture &p) {
             const RichTextEditor *editor = editorOf(p, WindowNames::NotizenForm, u"NotizenRTFBox"_s);
             return editor && editor->plainText().contains(u"Anruf Montag"_s);
         },
         [](ProgramFixture &p) { return p.state.app.NotizenText.contains(u"Anruf Montag"); }},
        // A sentence typed into the CV in the output window.
        {u"output text"_s, u"der Text in der Textausgabe"_s, WindowNames::TextausgabeForm, true,
         [](ProgramFixture &p) {
             p.vantor()->pressControl(u"AusgabeLebenslaufButton"_s);
             settle();
             RichTextEditor *editor = editorOf(p, WindowNames::TextausgabeForm);
             if (!editor)
                 return false;
             editor->setFocus();
             QTest::keyClicks(editor, u"Handarbeit im Text"_s);
             settle();
             // A CV of names alone is an empty text without a proposed name: the user names it,
             // else "Ja" to saving it rightly stops at "Bitte einen Dateinamen eingeben".
             if (lineText(p, WindowNames::TextausgabeForm, u"TextLadenSpeichernNameBox"_s).isEmpty()
                 && !type(p, WindowNames::TextausgabeForm, u"TextLadenSpeichernNameBox"_s, u"Lebenslauf_Erika"_s))
                 return false;
             editor->setFocus();
             return p.state.app.output.TextGeaendertFlag == -1;
         },
         [](ProgramFixture &p) { return textSaved(p, u"Handarbeit im Text"_s); },
         [](ProgramFixture &p) {
             const RichTextEditor *editor = editorOf(p, WindowNames::TextausgabeForm);
             return editor && editor->plainText().contains(u"Handarbeit im Text"_s);
         },
         [](ProgramFixture &p) {
             settle();
             const RichTextEditor *editor = editorOf(p, WindowNames::TextausgabeForm);
             return editor && editor->plainText().contains(u"Handarbeit im Text"_s)
                 && p.state.app.output.TextGeaendertFlag == -1;
         }},
        // A cell of the table of applications being typed into, its box still open.
        {u"table cell"_s, u"die Liste Ihrer Bewerbungen"_s, WindowNames::Verwaltung, false,
         [](ProgramFixture &p) {
             p.vantor()->pressControl(u"MenueDatenbank"_s);
             settle();
             QLineEdit *editor = editFirstTableCell(p);
             if (!editor)
                 return false;
             editor->selectAll();
             QTest::keyClicks(editor, u"Firma Tabelle"_s);
             return true;
         },
         [](ProgramFixture &p) { return tableOf(p, owner).contains(u"Firma Tabelle"_s); },
         [](ProgramFixture &p) {
             const QLineEdit *editor = tableCellEditor(p);
             return editor && editor->text() == u"Firma Tabelle";
         },
         [](ProgramFixture &p) { return tableOf(p, p.state.AktuellerBenutzer).contains(u"Firma Tabelle"_s); }},
        // The sender's telephone typed in the online window, left open: the user's settings.
        {u"online data"_s, u"die Angaben der Online-Bewerbung"_s, WindowNames::OnlineBewerbung, false,
         [](ProgramFixture &p) {
             p.vantor()->pressControl(u"OnlineButton"_s);
             settle();
             if (!click(p, WindowNames::OnlineBewerbung, u"btnAdresse"_s))
                 return false;
             auto *box = control<QLineEdit>(p, WindowNames::OnlineBewerbung, u"TelefonNrBox"_s);
             if (!box)
                 return false;
             // What the box held goes with the first key.
             box->setFocus(Qt::MouseFocusReason);
             box->selectAll();
             return type(p, WindowNames::OnlineBewerbung, u"TelefonNrBox"_s, u"030 123 456"_s, false);
         },
         [](ProgramFixture &p) { return onlineSettingsOf(p, owner).OnlineTelefon == u"030 123 456"; },
         [](ProgramFixture &p) { return lineText(p, WindowNames::OnlineBewerbung, u"TelefonNrBox"_s) == u"030 123 456"; },
         [](ProgramFixture &p) { return onlineSettingsOf(p, p.state.AktuellerBenutzer).OnlineTelefon == u"030 123 456"; }},
        // The enclosures listed on the cover sheet, chosen in its window, left open: the user's
        // setting, which the record relies on.
        {u"enclosures' place"_s, u"die Eingaben im Deckblatt"_s, WindowNames::DECK, false,
         [](ProgramFixture &p) {
             p.vantor()->pressControl(u"AssistentStatus_3"_s);
             settle();
             auto *deck = dynamic_cast<Deck *>(p.windows.find(WindowNames::DECK));
             if (!deck)
                 return false;
             deck->weiterClick();
             settle();
             return click(p, WindowNames::DECK, u"AnlagenOrtOption_2"_s);
         },
         [](ProgramFixture &p) { return userSettingsOf(p, owner).AnlagenAufDeckblattFlag == 1; },
         [](ProgramFixture &p) {
             const auto *option = control<QAbstractButton>(p, WindowNames::DECK, u"AnlagenOrtOption_2"_s);
             return option && option->isChecked();
         },
         [](ProgramFixture &p) { return p.state.benutzerCfg.AnlagenAufDeckblattFlag == 1; }},
    };
    return list;
}

const Holder *holder(const QString &tag)
{
    for (const Holder &h : holders())
        if (h.tag == tag)
            return &h;
    return nullptr;
}

// The paths. `cost`: about how many tenths of a second a pair takes on a loaded machine (twice
// what one alone takes), for the choice of the sample.
struct Path
{
    QString tag;
    int cost;
};

const QList<Path> &paths()
{
    static const QList<Path> list{
        {u"kill after the autosave"_s, 8}, {u"kill while asked again"_s, 9}, {u"SIGTERM"_s, 8},
        {u"Ctrl+Q Ja"_s, 5},               {u"Ctrl+Q Nein"_s, 5},            {u"Ctrl+Q Abbrechen"_s, 5},
        {u"user switch"_s, 6},             {u"open another"_s, 5},           {u"Neu"_s, 6},
        {u"restore"_s, 6},                 {u"full disk"_s, 9},
    };
    return list;
}

// Another application in the data folder, for "open another".
bool anotherApplication(ProgramFixture &p)
{
    return ProgramFixture::writeDataFile(otherFile(p), u"Zweite"_s);
}

// The application typed and saved from the menu while the CV wizard is open, then the holder's
// work. `before`: what the run did first; `afterSave`: what it did between the save and the work.
bool savedThenWorked(ProgramFixture &p, const Holder &h, const std::function<bool()> &before = {},
                     const std::function<bool()> &afterSave = {})
{
    p.start();
    settle();
    // The first close of a run ends at once, without the feedback panel.
    p.state.vantorCfg.EndeFeedbackAusFlag = -1;
    if (before && !before())
        return false;
    if (!newApplication(p) || !typeApplicant(p, u"Erika"_s, u"Mustermann"_s))
        return false;
    p.dialogs.paths << savedFile(p);
    p.vantor()->pressControl(u"MenueSpeichern"_s);
    settle();
    owner = p.state.AktuellerBenutzer;
    return QFileInfo::exists(savedFile(p)) && p.state.app.file.DatenGeaendertFlag == 0 && (!afterSave || afterSave())
        && h.work(p);
}

// The disk is full: a file of its own takes every byte left (SmallDisk::makeRoom removes it).
void fillUp(const QString &folder)
{
    QFile filler(folder + u"/.voll"_s);
    if (!filler.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(1024 * 1024, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    const QByteArray small(512, 'x');
    while (filler.write(small) == small.size() && filler.flush()) {
    }
}

// The child: the work made, then the path prepared; the test ends the child.
int runChild(const QString &tag, const QString &end, const QString &root)
{
    ProgramFixture p(root);
    const Holder *h = holder(tag);
    if (!h)
        return 1;
    if (end == u"asked again") {
        // The start asks again; the question stays open until the test kills the program.
        p.asker.responder = [](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            if (!isCrashNotice(prompt))
                return std::nullopt;
            ready();
            for (;;)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        };
        p.start();
        return 1;
    }
    std::function<bool()> before;
    if (end == u"full disk") {
        // Another application was autosaved earlier in the run, then a new one began (which
        // may drop that autosave: what matters is that it is never offered as this one's).
        before = [&p] {
            if (!newApplication(p) || !typeApplicant(p, u"Berta"_s, u"Beispiel"_s))
                return false;
            p.timers.advance(30000);
            if (!QFileInfo::exists(p.paths().sicherungKvs()))
                return false;
            p.asker.answers << Prompt::Answer::No;
            p.vantor()->pressControl(u"MenueNeueBewerbung"_s);
            settle();
            return true;
        };
    }
    if (!savedThenWorked(p, *h, before))
        return 1;
    QObject sessionWatch;
    if (end == u"SIGTERM") {
        endWithTheSession(p.ctx, sessionWatch);
    } else {
        if (end == u"full disk")
            fillUp(p.paths().programmDatenOrdner());
        p.timers.advance(30000); // the autosave's tick
    }
    ready();
    while (p.endProgramCalls == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}

bool ended(ProgramFixture &p)
{
    return p.endProgramCalls > 0 || !p.windows.isLoaded(WindowNames::Vantor);
}

// Every question of the paths answered with `answer`: the output window's, the save question,
// the exit dialog's buttons; a restore keeps both files where the data folder's is newer. True
// in `asked` once one was put.
void answerEverything(ProgramFixture &p, Prompt::Answer answer, bool &asked)
{
    p.asker.responder = [answer, &asked](const Prompt &prompt) -> std::optional<Prompt::Answer> {
        if (prompt.text.contains(u"neuer als in der Sicherung"_s))
            return Prompt::Answer::No;
        if (prompt.title == kTextQuestion || prompt.buttons == Prompt::Buttons::YesNoCancel) {
            asked = true;
            return answer;
        }
        return std::nullopt;
    };
}

// The program ended by Ctrl+Q, every question answered with `answer`.
bool quit(ProgramFixture &p, const Holder &h, Prompt::Answer answer)
{
    bool asked = false;
    answerEverything(p, answer, asked);
    // "Ja" to saving opens the save dialog; the user keeps the name it proposes.
    if (answer == Prompt::Answer::Yes)
        p.dialogs.paths << savedFile(p);
    p.vantor()->close();
    settle();
    if (p.shown(WindowNames::Ende)) {
        asked = true;
        const QString button = answer == Prompt::Answer::Yes ? u"Ja"_s
            : answer == Prompt::Answer::No                   ? u"Nein"_s
                                                             : u"Abbrechen"_s;
        if (!click(p, WindowNames::Ende, button))
            return false;
        settle();
    }
    if (!asked)
        return ended(p) && h.inFile(p);
    switch (answer) {
    case Prompt::Answer::Yes:
        return ended(p) && h.inFile(p);
    case Prompt::Answer::No:
        return ended(p);
    default:
        // Back to the work as it was, its window open.
        return !ended(p) && h.inProgram(p) && (h.window.isEmpty() || p.shown(h.window));
    }
}

// A path that replaces the work, the questions answered "Ja": the work is in its file, the
// window that showed it is closed where the path ends it.
bool replaced(ProgramFixture &p, const Holder &h, const QString &path)
{
    bool asked = false;
    answerEverything(p, Prompt::Answer::Yes, asked);
    const auto says = [](bool holds, const char *what) {
        if (!holds)
            qWarning("%s", what);
        return holds;
    };
    if (path == u"user switch") {
        if (!says(chooseUserInUsersWindow(p, kOtherUser), "the switch did not happen"))
            return false;
        // Nothing of the old user's stays open, and nothing of it went into the new user's files.
        return says(h.inFile(p), "the work is not in its file")
            && says(h.window.isEmpty() || !p.windows.isLoaded(h.window), "its window stayed")
            && says(!tableOf(p, kOtherUser).contains(u"Firma Tabelle"_s), "the work went to the new user");
    }
    if (path == u"open another") {
        p.dialogs.paths << otherFile(p);
        p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
        settle();
        return says(h.inFile(p), "the work is not in its file")
            && says(p.state.record.Vorname == u"Zweite", "the other application was not opened");
    }
    if (path == u"Neu") {
        // "Ja" to saving first opens the save dialog; the user keeps the name it proposes.
        p.dialogs.paths << savedFile(p);
        p.vantor()->pressControl(u"MenueNeueBewerbung"_s);
        settle();
        return says(h.inFile(p), "the work is not in its file")
            && says(p.state.record.NName.isEmpty(), "no new application began");
    }
    return says(restoreBackup(p), "the restore did not end") && says(h.inFile(p), "the work is not in its file");
}

// The next start offers the work; "Ja" brings it back under the application's file.
bool offeredAgain(const QString &root, const Holder &h)
{
    ProgramFixture p(root);
    p.asker.answers << Prompt::Answer::Yes;
    p.start();
    settle();
    if (!crashNoticeAsked(p))
        qWarning("the work was not offered");
    else if (!h.recovered(p))
        qWarning("the work did not come back");
    else if (p.state.app.file.AktuelleDatenDatei != savedFile(p) || p.state.app.file.DatenGeaendertFlag != -1)
        qWarning("the work came back, but not as unsaved work of its file");
    else
        return true;
    return false;
}

std::unique_ptr<QProcess> child(const QString &holder, const QString &end, const QString &root)
{
    QProcessEnvironment env;
    env.insert(QString::fromLatin1(kHolder), holder);
    env.insert(QString::fromLatin1(kEnd), end);
    env.insert(QString::fromLatin1(kRoot), root);
    return startChild(env);
}

bool killed(std::unique_ptr<QProcess> process, bool terminate = false)
{
    if (!process)
        return false;
    if (terminate)
        process->terminate();
    else
        process->kill();
    return process->waitForFinished(test::HangLimitMs);
}

} // namespace

class TestLedgerPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every holder the program's windows join the ledger with, on an application of its own, is
    // a row of the test.
    void everyHolderHasARow()
    {
        ProgramFixture p;
        p.start();
        settle();
        QVERIFY(newApplication(p) && typeApplicant(p, u"Erika"_s, u"Mustermann"_s));
        std::set<QString> rows;
        for (const Holder &h : holders())
            rows.insert(h.workName);
        // Holders of long work alone: the paths ask whether it runs (WorkLedger::isRunning) and
        // wait; there is nothing of it to save or recover.
        rows.insert(u"der Versand der Online-Bewerbung"_s);
        rows.insert(u"der Download des Updates"_s);
        QStringList missing;
        const auto look = [&p, &rows, &missing](const QString &window) {
            for (const WorkHolder *holder : p.ctx.ledger.holders()) {
                const QString row = holder->workName() + u" ("_s + window + u')';
                if (!rows.contains(holder->workName()) && !missing.contains(row))
                    missing << row;
            }
        };
        look(u"the program"_s);
        for (const QString &name : p.windows.names()) {
            if (p.windows.isLoaded(name))
                continue;
            if (!p.windows.load(name))
                continue;
            look(name);
            p.windows.unload(name);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(u"no row for: "_s + missing.join(u", "_s)));
    }

    // A data-entry window that shows the record and writes the same values back as it opens
    // and closes leaves the application saved: Ctrl+Q ends without a question.
    void aWizardOpenedAndClosedLeavesTheApplicationSaved_data()
    {
        QTest::addColumn<int>("document");
        QTest::newRow("CV wizard") << 0;
        QTest::newRow("letter wizard") << 1;
        QTest::newRow("third page") << 2;
        QTest::newRow("cover sheet") << 3;
    }
    void aWizardOpenedAndClosedLeavesTheApplicationSaved()
    {
        QFETCH(int, document);
        const QStringList wizards{WindowNames::Leben_Assi, WindowNames::Schreiben_Assi, WindowNames::DritteSeite,
                                  WindowNames::DECK};
        ProgramFixture p;
        p.start();
        settle();
        p.state.vantorCfg.EndeFeedbackAusFlag = -1;
        QVERIFY(newApplication(p) && typeApplicant(p, u"Erika"_s, u"Mustermann"_s));
        p.dialogs.paths << savedFile(p);
        p.vantor()->pressControl(u"MenueSpeichern"_s);
        settle();
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, qint16(0));
        p.windows.unload(WindowNames::Leben_Assi);
        p.vantor()->pressControl(u"AssistentStatus_%1"_s.arg(document));
        settle();
        QVERIFY(p.windows.isLoaded(wizards.at(document)));
        p.windows.unload(wizards.at(document));
        settle();
        p.vantor()->close();
        settle();
        QVERIFY2(!p.windows.isLoaded(WindowNames::Ende), "the exit dialog asked about an application that was saved");
        QVERIFY(ended(p));
    }

    void workSurvivesEveryPath_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("path");
        const QList<Holder> &rows = holders();
        const QList<Path> &columns = paths();
        bool seeded = false;
        const quint32 seed = qEnvironmentVariable("KD_LEDGER_SEED").toUInt(&seeded);
        QRandomGenerator random(seeded ? seed : 90u);
        int whole = 0;
        for (const Path &column : columns)
            whole += int(rows.size()) * column.cost;
        // A minute for the product; the whole of it on request or while it fits.
        const int budget = 600;
        const bool all = qEnvironmentVariableIntValue("KD_LEDGER_LONG") == 1 || whole <= budget;
        std::set<std::pair<int, int>> chosen;
        int spent = 0;
        if (all) {
            for (int r = 0; r < rows.size(); ++r)
                for (int c = 0; c < columns.size(); ++c)
                    chosen.insert({r, c});
        } else {
            // Every row and every column once, in an order of the seed's, then pairs drawn by it
            // while the minute lasts.
            const int pairs = int(std::max(rows.size(), columns.size()));
            const int shift = int(random.bounded(quint32(rows.size())));
            for (int i = 0; i < pairs; ++i) {
                const int c = i % int(columns.size());
                chosen.insert({(i + shift) % int(rows.size()), c});
                spent += columns.at(c).cost;
            }
            for (int tries = 0; tries < 1000 && spent < budget; ++tries) {
                const int r = int(random.bounded(quint32(rows.size())));
                const int c = int(random.bounded(quint32(columns.size())));
                if (chosen.contains({r, c}) || spent + columns.at(c).cost > budget)
                    continue;
                chosen.insert({r, c});
                spent += columns.at(c).cost;
            }
        }
        for (const auto &[r, c] : chosen) {
            const QString &tag = rows.at(r).tag;
            const QString &path = columns.at(c).tag;
            QTest::addRow("%s, %s", qPrintable(tag), qPrintable(path)) << tag << path;
        }
    }
    void workSurvivesEveryPath()
    {
        QFETCH(QString, holder);
        QFETCH(QString, path);
        const Holder *h = ::holder(holder);
        QVERIFY(h);
        QTemporaryDir root;

        if (path.startsWith(u"Ctrl+Q") || path == u"user switch" || path == u"open another" || path == u"Neu"
            || path == u"restore") {
            ProgramFixture p(root.path());
            // The other application lies in the data folder the start made.
            const std::function<bool()> another = [&p] { return anotherApplication(p); };
            // The backup holds the application as saved, before the work.
            const std::function<bool()> backup = [&p] { return backUpData(p); };
            QVERIFY(savedThenWorked(p, *h, path == u"open another" ? another : std::function<bool()>(),
                                    path == u"restore" ? backup : std::function<bool()>()));
            if (path.startsWith(u"Ctrl+Q")) {
                const Prompt::Answer answer = path.endsWith(u"Ja") ? Prompt::Answer::Yes
                    : path.endsWith(u"Nein")                     ? Prompt::Answer::No
                                                                 : Prompt::Answer::Cancel;
                QVERIFY2(quit(p, *h, answer), "the work is neither in its file nor asked about as answered");
            } else {
                QVERIFY2(replaced(p, *h, path), "the work is not in its file, or its window stayed");
            }
            return;
        }

        std::unique_ptr<SmallDisk> disk;
        if (path == u"full disk") {
            if (!hasOwnMounts())
                QSKIP("no mounts of the test's own: no small disk to fill");
            const QString programData = ProgramFixture(root.path()).paths().programmDatenOrdner();
            disk = std::make_unique<SmallDisk>(programData, 8 * 1024 * 1024);
            QVERIFY(disk->mounted());
        }
        const bool term = path == u"SIGTERM";
        QVERIFY2(killed(child(holder, path, root.path()), term), "the program did not get to its end");
        if (path == u"kill while asked again")
            QVERIFY2(killed(child(holder, u"asked again"_s, root.path())), "the question was not asked again");
        if (disk) {
            // With room again: whatever is offered is this application's, never the one before.
            disk->makeRoom();
            ProgramFixture p(root.path());
            p.asker.answers << Prompt::Answer::Yes;
            p.start();
            settle();
            QVERIFY2(p.state.record.Vorname != u"Berta", "another application's autosave was offered as this one's");
            if (crashNoticeAsked(p))
                QCOMPARE(p.state.app.file.AktuelleDatenDatei, savedFile(p));
            return;
        }
        QVERIFY(offeredAgain(root.path(), *h));
    }

    // A CV edited in the output window, the program killed, the autosave recovered: the text
    // comes back as the CV, under its title. A new output of it, in English or by "Textausgabe
    // starten", first asks whether the edits may go; "Nein" keeps them, "Ja" makes the CV anew.
    void recoveredTextIsItsDocument_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("madeAnew");
        QTest::newRow("GB") << u"SpracheEinUndAusblendenCommand_0"_s << u"SpracheImage_1"_s << u"Curriculum Vitae"_s;
        QTest::newRow("Textausgabe starten") << QString() << u"OK"_s << u"L E B E N S L A U F"_s;
    }
    void recoveredTextIsItsDocument()
    {
        QFETCH(QString, menu);
        QFETCH(QString, button);
        QFETCH(QString, madeAnew);
        QTemporaryDir root;
        QVERIFY2(killed(child(u"output text"_s, u"kill after the autosave"_s, root.path())),
                 "the program did not get to its end");
        ProgramFixture p(root.path());
        p.asker.answers << Prompt::Answer::Yes;
        p.start();
        settle();
        QVERIFY(crashNoticeAsked(p));
        const RichTextEditor *editor = editorOf(p, WindowNames::TextausgabeForm);
        QVERIFY(editor && editor->plainText().contains(u"Handarbeit im Text"_s));
        const auto *title = control<QLabel>(p, WindowNames::TextausgabeForm, u"Label5_0"_s);
        QVERIFY(title);
        QCOMPARE(title->text(), u"Textausgabe Lebenslauf"_s);
        if (!menu.isEmpty())
            QVERIFY(click(p, WindowNames::TextausgabeForm, menu));
        const qsizetype asked = p.asker.asked.size();
        p.asker.answers << Prompt::Answer::No;
        QVERIFY(click(p, WindowNames::TextausgabeForm, button));
        settle();
        QCOMPARE(p.asker.asked.size(), asked + 1);
        QVERIFY(p.asker.asked.last().text.contains(u"Lebenslauf geladen werden?"_s));
        QVERIFY(editor->plainText().contains(u"Handarbeit im Text"_s));
        p.asker.answers << Prompt::Answer::Yes;
        QVERIFY(click(p, WindowNames::TextausgabeForm, button));
        QTRY_VERIFY2(editor->plainText().contains(madeAnew), qPrintable(editor->plainText().left(300)));
        QVERIFY(!editor->plainText().contains(u"Handarbeit im Text"_s));
        QCOMPARE(p.asker.unexpected, 0);
    }
};

int main(int argc, char *argv[])
{
    // The small disk of "full disk" needs mounts of the test's own, made while one thread runs.
    enterOwnMounts();
    QApplication app(argc, argv);
    const QString tag = qEnvironmentVariable(kHolder);
    if (!tag.isEmpty())
        return runChild(tag, qEnvironmentVariable(kEnd), qEnvironmentVariable(kRoot));
    TestLedgerPaths test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ledgerpaths.moc"
