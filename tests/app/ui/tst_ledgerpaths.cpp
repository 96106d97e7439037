#include "ProgramFixture.h"
#include "ProgramSteps.h"

#include "app/ProgramMain.h"
#include "record/DataFileReader.h"
#include "record/NotesFile.h"
#include "richtext/ui/RichTextEditor.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace kd;
using namespace kd::test;
using namespace kd::test::ProgramSteps;
using namespace Qt::StringLiterals;

// The user's work in each of its holders, after a save, through each way the program ends:
// afterwards the work is in its file, or was asked about with the answer honoured, or is offered
// at the next start, where "Ja" brings it back under the application's own file name.
//
// A holder is a row of kHolders: the steps that make its work after the application was saved,
// and where the work is found again. An end is a row of kEnds. The product runs whole with
// KD_LEDGER_LONG=1; otherwise a sample drawn from KD_LEDGER_SEED (a fixed one by default) that
// keeps every holder and every end.
//
// A killed or terminated program is this test run again as a child (KD_TEST_ARBEIT names the
// holder, KD_TEST_ENDE the end, KD_TEST_WURZEL its folder).

namespace {

const char *const kHolder = "KD_TEST_ARBEIT";
const char *const kEnd = "KD_TEST_ENDE";
const char *const kRoot = "KD_TEST_WURZEL";

QString savedFile(const ProgramFixture &p)
{
    return p.dataFile(u"Erika.kvf"_s);
}

// The questions of the ending paths: the output window's text is let go ("Nein", honoured by
// the check), the application saved ("Ja").
const QString kTextQuestion = u"Der Text ist noch nicht gespeichert"_s;

bool textQuestionAsked(const ProgramFixture &p)
{
    return std::ranges::any_of(p.asker.asked, [](const Prompt &prompt) { return prompt.title == kTextQuestion; });
}

QString notesOf(const QString &dataFile, const ProgramFixture &p)
{
    const Expected<QString, ReadError> notes = NotesFile::read(p.paths().notizenDatei(dataFile));
    return notes ? *notes : QString();
}

struct Holder
{
    QString tag;
    // The user's work, made after the application was saved.
    std::function<bool(ProgramFixture &)> work;
    // The work is in this record and these notes.
    std::function<bool(const Bewerbungsdaten &, const QString &notes)> holds = {};
    // For a holder whose work is not the application's: after a path that asks, the question
    // was put; after a restart, the work is shown again.
    std::function<bool(ProgramFixture &)> shown = {};

    // After Ctrl+Q or a user switch.
    bool kept(ProgramFixture &p, const QString &file) const
    {
        if (shown)
            return textQuestionAsked(p);
        Bewerbungsdaten saved;
        return DataFileReader::readFile(file, saved) && holds(saved, notesOf(file, p));
    }
    // After the restart's recovery.
    bool recovered(ProgramFixture &p) const
    {
        return shown ? shown(p) : holds(p.state.record, p.state.app.NotizenText);
    }
};

RichTextEditor *outputEditor(ProgramFixture &p)
{
    auto *output = dynamic_cast<QWidget *>(p.windows.find(WindowNames::TextausgabeForm));
    return output ? output->findChild<RichTextEditor *>() : nullptr;
}

const QList<Holder> &holders()
{
    static const QList<Holder> list{
        // The box that stores only when left, with the focus still in it.
        {u"focused box"_s,
         [](ProgramFixture &p) { return type(p, WindowNames::Leben_Assi, u"BerufBox"_s, u"Bibliothekarin"_s, false); },
         [](const Bewerbungsdaten &r, const QString &) { return r.Beruf == u"Bibliothekarin"; }},
        // A box of the CV wizard typed after the save.
        {u"box after the save"_s,
         [](ProgramFixture &p) {
             auto *box = control<QLineEdit>(p, WindowNames::Leben_Assi, u"NameBox"_s);
             if (!box)
                 return false;
             // What the box held goes with the first key.
             box->setFocus(Qt::MouseFocusReason);
             box->selectAll();
             return type(p, WindowNames::Leben_Assi, u"NameBox"_s, u"Musterfrau"_s);
         },
         [](const Bewerbungsdaten &r, const QString &) { return r.NName == u"Musterfrau"; }},
        // Two lines in the notes window, left open.
        {u"notes"_s,
         [](ProgramFixture &p) {
             p.vantor()->pressControl(u"MenueNotizen"_s);
             settle();
             auto *editor = control<RichTextEditor>(p, WindowNames::NotizenForm, u"NotizenRTFBox"_s);
             if (!editor)
                 return false;
             editor->setFocus();
             QTest::keyClicks(editor, u"Zweite Runde"_s);
             QTest::keyClick(editor, Qt::Key_Return);
             QTest::keyClicks(editor, u"Anruf Montag"_s);
             settle();
             return true;
         },
         [](const Bewerbungsdaten &, const QString &notes) { return notes.contains(u"Anruf Montag"); }},
        // A sentence typed into the CV in the output window.
        {u"output text"_s,
         [](ProgramFixture &p) {
             p.vantor()->pressControl(u"AusgabeLebenslaufButton"_s);
             settle();
             RichTextEditor *editor = outputEditor(p);
             if (!editor)
                 return false;
             editor->setFocus();
             QTest::keyClicks(editor, u"Handarbeit im Text"_s);
             settle();
             return p.state.app.output.TextGeaendertFlag == -1;
         },
         {},
         [](ProgramFixture &p) {
             settle();
             const RichTextEditor *editor = outputEditor(p);
             return editor && editor->plainText().contains(u"Handarbeit im Text"_s)
                 && p.state.app.output.TextGeaendertFlag == -1;
         }},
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

// kill -9 after the autosave's tick; SIGTERM as the desktop session ends it; Ctrl+Q with "Ja"
// in the exit dialog; another user chosen in the users window.
const QStringList kEnds{u"kill"_s, u"term"_s, u"quit"_s, u"switch"_s};

// The application saved from the menu while the CV wizard is open, then the holder's work.
bool savedThenWorked(ProgramFixture &p, const Holder &h)
{
    p.start();
    settle();
    if (!newApplication(p) || !typeApplicant(p, u"Erika"_s, u"Mustermann"_s))
        return false;
    p.dialogs.paths << savedFile(p);
    p.vantor()->pressControl(u"MenueSpeichern"_s);
    settle();
    return QFileInfo::exists(savedFile(p)) && p.state.app.file.DatenGeaendertFlag == 0 && h.work(p);
}

// The child: the work made, then the end prepared; the test ends it.
int runChild(const QString &tag, const QString &end, const QString &root)
{
    ProgramFixture p(root);
    const Holder *h = holder(tag);
    if (!h || !savedThenWorked(p, *h))
        return 1;
    QObject sessionWatch;
    if (end == u"term")
        endWithTheSession(p.ctx, sessionWatch);
    else
        p.timers.advance(30000); // the autosave's tick
    ready();
    while (p.endProgramCalls == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}

} // namespace

class TestLedgerPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workSurvivesEveryEnd_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("end");
        const bool whole = qEnvironmentVariableIntValue("KD_LEDGER_LONG") == 1;
        bool seeded = false;
        const quint32 seed = qEnvironmentVariable("KD_LEDGER_SEED").toUInt(&seeded);
        QRandomGenerator random(seeded ? seed : 82u);
        // The sample: every holder with one end, every end with one holder at least.
        const int shift = int(random.bounded(quint32(kEnds.size())));
        for (int i = 0; i < holders().size(); ++i) {
            for (int e = 0; e < kEnds.size(); ++e) {
                if (!whole && e != (i + shift) % kEnds.size())
                    continue;
                const QString &tag = holders().at(i).tag;
                QTest::addRow("%s, %s", qPrintable(tag), qPrintable(kEnds.at(e))) << tag << kEnds.at(e);
            }
        }
    }
    void workSurvivesEveryEnd()
    {
        QFETCH(QString, holder);
        QFETCH(QString, end);
        const Holder *h = ::holder(holder);
        QVERIFY(h);
        QTemporaryDir root;

        if (end == u"quit" || end == u"switch") {
            ProgramFixture p(root.path());
            QVERIFY(savedThenWorked(p, *h));
            p.asker.responder = [](const Prompt &prompt) -> std::optional<Prompt::Answer> {
                if (prompt.title == kTextQuestion)
                    return Prompt::Answer::No;
                if (prompt.buttons == Prompt::Buttons::YesNoCancel)
                    return Prompt::Answer::Yes;
                return std::nullopt;
            };
            if (end == u"switch") {
                QVERIFY(chooseUserInUsersWindow(p, u"Anna"_s));
            } else {
                p.vantor()->close();
                settle();
                if (!h->shown) {
                    QVERIFY2(p.shown(WindowNames::Ende), "Ctrl+Q did not ask about the work");
                    QVERIFY(click(p, WindowNames::Ende, u"Ja"_s));
                    settle();
                }
            }
            QVERIFY2(h->kept(p, savedFile(p)), "the work is neither in its file nor asked about");
            return;
        }

        QProcessEnvironment env;
        env.insert(QString::fromLatin1(kHolder), holder);
        env.insert(QString::fromLatin1(kEnd), end);
        env.insert(QString::fromLatin1(kRoot), root.path());
        const std::unique_ptr<QProcess> child = startChild(env);
        QVERIFY2(child, "the program did not get to its end");
        if (end == u"kill")
            child->kill();
        else
            child->terminate();
        QVERIFY2(child->waitForFinished(15000), "the program did not end");

        // The next start offers the work; "Ja" brings it back under the application's file.
        ProgramFixture p(root.path());
        p.asker.answers << Prompt::Answer::Yes;
        p.start();
        settle();
        QVERIFY2(crashNoticeAsked(p), "the work was not offered");
        QVERIFY2(h->recovered(p), "the work did not come back");
        QCOMPARE(p.state.app.file.AktuelleDatenDatei, savedFile(p));
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, qint16(-1));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString tag = qEnvironmentVariable(kHolder);
    if (!tag.isEmpty())
        return runChild(tag, qEnvironmentVariable(kEnd), qEnvironmentVariable(kRoot));
    TestLedgerPaths test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ledgerpaths.moc"
