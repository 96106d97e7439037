#include "ProgramFixture.h"
#include "DocumentText.h"
#include "TestSupport.h"
#include "../../output/ui/OutputProgram.h"

#include "app/ProgramMain.h"
#include "management/VerwaltungCfg.h"
#include "output/ui/TextausgabeForm.h"
#include "record/AtomicFile.h"
#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"
#include "record/UserCfg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

// Journeys through the program's own steps in which nothing the user typed or chose may be
// lost: a program killed or ended by the session, a restart, a save after a restore, a name in
// any alphabet, a choice kept across a restart. The killed program is a child process: this test
// runs itself as the program (KD_TEST_REISE names the journey, KD_TEST_WURZEL its folder).

namespace {

const char *const kJourney = "KD_TEST_REISE";
const char *const kRoot = "KD_TEST_WURZEL";

QWidget *windowWidget(FlowFixture &p, const QString &window)
{
    return dynamic_cast<QWidget *>(p.windows.find(window));
}

template <class T = QWidget>
T *control(FlowFixture &p, const QString &window, const QString &name)
{
    QWidget *w = windowWidget(p, window);
    return w ? w->findChild<T *>(name) : nullptr;
}

// Lets queued unloads and focus changes run.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

bool activate(QWidget *widget)
{
    QWidget *window = widget->window();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, 5000);
}

// A click on a shown, enabled button, as the user gives it.
bool click(FlowFixture &p, const QString &window, const QString &button)
{
    auto *b = control<QAbstractButton>(p, window, button);
    if (!b || !b->isVisible() || !b->isEnabled() || !activate(b))
        return false;
    // An option or a check box takes the click on its mark, not beside its caption.
    const bool marked = qobject_cast<QRadioButton *>(b) || qobject_cast<QCheckBox *>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, marked ? QPoint(8, b->height() / 2) : QPoint());
    settle();
    return true;
}

// Typing into a box, as the user does: into it, the text, and (unless told not to) on with Tab.
bool type(FlowFixture &p, const QString &window, const QString &box, const QString &text, bool leave = true)
{
    auto *edit = control<QLineEdit>(p, window, box);
    if (!edit || !edit->isVisible() || !activate(edit))
        return false;
    edit->setFocus(Qt::MouseFocusReason);
    for (const QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(edit, char(ch.unicode()));
        else // a letter of another alphabet, as an input method delivers it
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    if (leave)
        QTest::keyClick(edit, Qt::Key_Tab);
    settle();
    return edit->text() == text;
}

// Runs `steps` once `window` is shown: for the modal windows, whose loop the steps run in. The
// watch ends with the returned timer.
std::unique_ptr<QTimer> whenShown(FlowFixture &p, const QString &window, std::function<void()> steps)
{
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(10);
    QTimer *timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, timer, [&p, window, steps = std::move(steps), timer] {
        if (!p.shown(window))
            return;
        timer->stop();
        steps();
    });
    timer->start();
    return poll;
}

// The welcome dialog's new application, into the CV wizard's first step.
bool newApplication(ProgramFixture &p, bool withBasicData = false)
{
    if (!click(p, WindowNames::NeuAlt, u"command1"_s))
        return false;
    if (withBasicData && !click(p, WindowNames::NeuAlt, u"GrunddatenCheck1"_s))
        return false;
    if (!click(p, WindowNames::NeuAlt, u"command7"_s)
        || !QTest::qWaitFor([&p] { return !p.windows.isLoaded(WindowNames::NeuAlt); }, 5000))
        return false;
    return withBasicData || click(p, WindowNames::Leben_Assi, u"Command3"_s);
}

// The applicant's data on the CV wizard's first step.
bool typeApplicant(ProgramFixture &p, const QString &vorname, const QString &name)
{
    const QString cv = WindowNames::Leben_Assi;
    return type(p, cv, u"VornameBox"_s, vorname) && type(p, cv, u"NameBox"_s, name)
        && type(p, cv, u"PostleitzahlBox"_s, u"28195"_s) && type(p, cv, u"WohnortBox"_s, u"Bremen"_s)
        && type(p, cv, u"TelefonNrBox"_s, u"0421 123456"_s);
}

// A new user made in the users window from the menu, and chosen.
bool makeUserInUsersWindow(ProgramFixture &p, const QString &name)
{
    const QString users = WindowNames::BenutzerForm;
    bool done = false;
    const auto poll = whenShown(p, users, [&p, &done, name, users] {
        done = click(p, users, u"Command2"_s) && type(p, users, u"Benutzer2Text"_s, name, false)
            && click(p, users, u"Benutzer2OKCommand"_s) && click(p, users, u"Benutzer2Command"_s);
    });
    p.vantor()->pressControl(u"MenueBenutzerverwaltung"_s);
    QTest::qWaitFor([&p, &done, users] { return done && !p.windows.isLoaded(users); }, 10000);
    p.timers.advance(1000); // the next dialog after the users window
    settle();
    return done && p.state.AktuellerBenutzer == name;
}

// The users window of a start with several users: `name` is chosen.
[[nodiscard]] std::unique_ptr<QTimer> chooseUserAtStart(ProgramFixture &p, const QString &name)
{
    return whenShown(p, WindowNames::BenutzerForm, [&p, name] {
        for (int slot = 1; slot <= 5; ++slot) {
            auto *button = control<QAbstractButton>(p, WindowNames::BenutzerForm, u"Benutzer%1Command"_s.arg(slot));
            if (button && button->isVisible() && button->text() == name) {
                click(p, WindowNames::BenutzerForm, button->objectName());
                return;
            }
        }
    });
}

bool crashNoticeAsked(const ProgramFixture &p)
{
    for (const Prompt &prompt : p.asker.asked) {
        if (prompt.text.startsWith(u"Der KARVOLINDEXAMORA wurde bei der letzten Benutzung nicht ordnungsgemäß beendet."))
            return true;
    }
    return false;
}

QString expectedRecordFile(const QString &root)
{
    return root + u"/erwartet.kvf";
}

// The child: the program over `root`, driven through a journey, then killed by the test.
int runJourney(const QString &journey, const QString &root)
{
    ProgramFixture p(root);
    p.start();
    settle();
    bool ok = true;
    if (journey == u"benutzerfenster") {
        ok = makeUserInUsersWindow(p, u"Anna"_s);
        p.vantor()->pressControl(u"MenueNeueBewerbung"_s);
        settle();
        ok = ok && newApplication(p);
    } else {
        ok = newApplication(p);
    }
    ok = ok && typeApplicant(p, u"Erika"_s, u"Mustermann"_s);
    QObject sessionWatch;
    if (journey == u"sitzungsende")
        endWithTheSession(p.ctx, sessionWatch);
    else
        p.timers.advance(30000); // the autosave's tick
    // What a restart has to bring back, for the test to compare.
    ok = ok && DataFileWriter::write(expectedRecordFile(root), p.state.record, DataFileLayout::Data);
    if (!ok) {
        std::fputs("Die Reise kam nicht bis zum Ende.\n", stderr);
        return 1;
    }
    std::fputs("bereit\n", stdout);
    std::fflush(stdout);
    while (p.endProgramCalls == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}

// Starts the child's journey and waits until it is where the test ends it.
std::unique_ptr<QProcess> startJourney(const QString &journey, const QString &root)
{
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kJourney), journey);
    env.insert(QString::fromLatin1(kRoot), root);
    child->setProcessEnvironment(env);
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(), {});
    QByteArray output;
    while (child->waitForReadyRead(60000)) {
        output += child->readAllStandardOutput();
        if (output.contains("bereit\n"))
            return child;
    }
    return nullptr;
}

Bewerbungsdaten recordIn(const QString &file)
{
    Bewerbungsdaten record;
    DataFileReader::readFile(file, record, {});
    return record;
}

// Every field that a data file carries, compared as the file writes them.
void compareFileFields(const Bewerbungsdaten &actual, const Bewerbungsdaten &expected)
{
    const QString difference = firstDifference(DataFileWriter::toBytes(expected, DataFileLayout::Data),
                                               DataFileWriter::toBytes(actual, DataFileLayout::Data));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QString lineText(FlowFixture &p, const QString &window, const QString &box)
{
    auto *edit = control<QLineEdit>(p, window, box);
    return edit ? edit->text() : u"<no box>"_s;
}

} // namespace

class TestNothingLost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A first start, a new application typed into the CV wizard (the first name renames user 1,
    // or a user made in the users window), the autosave, the process killed: the next start
    // offers the autosave to that user and brings every field back; the menu's save then asks
    // where and writes the file.
    void killedProgramOffersItsAutosave_data()
    {
        QTest::addColumn<QString>("journey");
        QTest::addColumn<QStringList>("users");
        QTest::newRow("first name renames user 1") << u"vorname"_s << QStringList{u"Erika"_s};
        QTest::newRow("user made in the users window") << u"benutzerfenster"_s << QStringList{u"Benutzer1"_s, u"Anna"_s};
    }
    void killedProgramOffersItsAutosave()
    {
        QFETCH(QString, journey);
        QFETCH(QStringList, users);
        QTemporaryDir root;
        const std::unique_ptr<QProcess> child = startJourney(journey, root.path());
        QVERIFY2(child, "the program did not reach the autosave");
        child->kill();
        QVERIFY(child->waitForFinished(10000));
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);

        ProgramFixture p(root.path());
        std::unique_ptr<QTimer> poll;
        if (users.size() > 1)
            poll = chooseUserAtStart(p, users.last());
        p.asker.answers << Prompt::Answer::Yes;
        p.start();
        settle();
        QVERIFY(crashNoticeAsked(p));
        QCOMPARE(p.state.AktuellerBenutzer, users.last());
        UserCfg names;
        QVERIFY(names.read(p.paths().userCfg()).complete());
        QCOMPARE(names.Benutzer1Name, users.first());
        QCOMPARE(names.Benutzer2Name, users.value(1));
        const Bewerbungsdaten typed = recordIn(expectedRecordFile(root.path()));
        QCOMPARE(typed.Vorname, u"Erika"_s);
        compareFileFields(p.state.record, typed);
        QCOMPARE(lineText(p, WindowNames::Leben_Assi, u"VornameBox"_s), u"Erika"_s);
        QCOMPARE(lineText(p, WindowNames::Leben_Assi, u"WohnortBox"_s), u"Bremen"_s);

        // The restored data are saved where the user says.
        const QString file = p.dataFile(u"Erika gerettet.kvf"_s);
        p.dialogs.paths << file;
        p.vantor()->pressControl(u"MenueSpeichern"_s);
        settle();
        QCOMPARE(p.dialogs.requests.size(), 1);
        QCOMPARE(recordIn(file).NName, u"Mustermann"_s);
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, qint16(0));
        QVERIFY(p.vantor()->caption().endsWith(u"Erika gerettet.kvf"));
    }

    // An autosave of a user who was not offered it is never written over: another user's
    // session in between autosaves and ends, and the first user's next start still finds it.
    void anotherUsersSessionKeepsTheAutosave()
    {
        QTemporaryDir root;
        const std::unique_ptr<QProcess> child = startJourney(u"benutzerfenster"_s, root.path());
        QVERIFY2(child, "the program did not reach the autosave");
        child->kill();
        QVERIFY(child->waitForFinished(10000));
        {
            ProgramFixture other(root.path());
            const auto poll = chooseUserAtStart(other, u"Benutzer1"_s);
            other.start();
            settle();
            QVERIFY(!crashNoticeAsked(other));
            other.timers.advance(1000); // the welcome dialog after the users window
            settle();
            QVERIFY(newApplication(other));
            QVERIFY(type(other, WindowNames::Leben_Assi, u"NameBox"_s, u"Andere"_s));
            other.timers.advance(30000);
            QCOMPARE(recordIn(other.paths().sicherungKvs()).NName, u"Andere"_s);
        }
        ProgramFixture p(root.path());
        const auto poll = chooseUserAtStart(p, u"Anna"_s);
        p.asker.answers << Prompt::Answer::Yes;
        p.start();
        settle();
        QVERIFY(crashNoticeAsked(p));
        QCOMPARE(p.state.record.NName, u"Mustermann"_s);
        QCOMPARE(p.state.record.Vorname, u"Erika"_s);
    }

    // The end of the desktop session (SIGTERM) with unsaved typing: the program writes it,
    // clears its running mark and ends; the next start offers what was typed.
    void sessionEndKeepsWhatWasTyped()
    {
        QTemporaryDir root;
        const std::unique_ptr<QProcess> child = startJourney(u"sitzungsende"_s, root.path());
        QVERIFY2(child, "the program did not get to the typing");
        child->terminate();
        QVERIFY(child->waitForFinished(10000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);

        ProgramFixture p(root.path());
        VantorCfg cfg = p.vantorCfgOnDisk();
        QCOMPARE(cfg.SitzungLaeuftFlag, qint16(0));
        p.asker.answers << Prompt::Answer::Yes;
        p.start();
        settle();
        QVERIFY(crashNoticeAsked(p));
        compareFileFields(p.state.record, recordIn(expectedRecordFile(root.path())));
        QCOMPARE(p.state.record.Vorname, u"Erika"_s);
    }

    // A user made in the users window opens an application and its table of applications: the
    // table's settings carry the applicant's name, and the first user's settings stay that user's.
    void newUsersTableSettingsCarryTheName()
    {
        ProgramFixture p;
        p.start();
        settle();
        QVERIFY(newApplication(p));
        QVERIFY(typeApplicant(p, u"Erika"_s, u"Mustermann"_s));
        const QString file = p.dataFile(u"Erika.kvf"_s);
        p.dialogs.paths << file;
        p.vantor()->pressControl(u"MenueSpeichern"_s);
        settle();
        QVERIFY(QFileInfo::exists(file));
        const QString first = p.state.AktuellerBenutzer;

        QVERIFY(makeUserInUsersWindow(p, u"Anna"_s));
        p.dialogs.paths << file;
        p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
        settle();
        QCOMPARE(p.state.record.NName, u"Mustermann"_s);
        p.vantor()->pressControl(u"MenueDatenbank"_s);
        settle();
        QVERIFY(p.shown(WindowNames::Verwaltung));
        windowWidget(p, WindowNames::Verwaltung)->close();
        QTRY_VERIFY(!p.windows.isLoaded(WindowNames::Verwaltung));

        const VerwaltungCfg anna = VerwaltungCfg::readOverDefaults(p.paths().verwaltungCfgDatei(u"Anna"_s));
        QCOMPARE(anna.Vorname, u"Erika"_s);
        QCOMPARE(anna.NName, u"Mustermann"_s);
        if (QFileInfo::exists(p.paths().verwaltungCfgDatei(first)))
            QCOMPARE(VerwaltungCfg::readOverDefaults(p.paths().verwaltungCfgDatei(first)).Vorname, u"Erika"_s);
    }

    // An application built from the basic data is saved by the menu's save where the user says.
    void basicDataLoadThenMenuSave()
    {
        ProgramFixture p;
        p.start();
        settle();
        QVERIFY(newApplication(p));
        QVERIFY(typeApplicant(p, u"Erika"_s, u"Mustermann"_s));
        const QString first = p.dataFile(u"Erste.kvf"_s);
        p.dialogs.paths << first;
        p.vantor()->pressControl(u"MenueSpeichern"_s);
        settle();
        QVERIFY(QFileInfo::exists(first));

        p.vantor()->pressControl(u"MenueNeueBewerbung"_s);
        settle();
        QVERIFY(p.shown(WindowNames::NeuAlt));
        QVERIFY(newApplication(p, true));
        QCOMPARE(p.state.record.NName, u"Mustermann"_s);
        QVERIFY(p.state.app.file.AktuelleDatenDateiName.startsWith(u"Grunddaten"));
        const QString second = p.dataFile(u"Zweite.kvf"_s);
        p.dialogs.paths << second;
        p.vantor()->pressControl(u"MenueSpeichern"_s);
        settle();
        QCOMPARE(p.dialogs.requests.size(), 2);
        QCOMPARE(recordIn(second).NName, u"Mustermann"_s);
    }

    // A name outside Windows-1252 stays as typed: in the record after the autosave, in the data
    // file after saving and opening it again, in the CV's RTF and PDF.
    void nameInAnyAlphabetStaysAsTyped()
    {
        ProgramFixture p;
        p.start();
        settle();
        QVERIFY(newApplication(p));
        QVERIFY(typeApplicant(p, u"Ayşe"_s, u"Şahin"_s));
        p.timers.advance(30000);
        QCOMPARE(p.state.record.NName, u"Şahin"_s);
        QCOMPARE(recordIn(p.paths().sicherungKvs()).NName, u"Şahin"_s);
        // The first name cannot name a user ("user.cfg" holds Windows-1252): user 1 stays.
        QCOMPARE(p.state.AktuellerBenutzer, u"Benutzer1"_s);

        const QString file = p.dataFile(u"Şahin.kvf"_s);
        p.dialogs.paths << file;
        p.vantor()->pressControl(u"MenueSpeichern"_s);
        settle();
        QVERIFY(AtomicFile::read(file, AnyFileBytes).value_or(QByteArray()).contains("<*NName*>&#350;ahin\r\n"));
        click(p, WindowNames::Leben_Assi, u"ok"_s);
        settle();
        p.dialogs.paths << file;
        p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
        settle();
        QCOMPARE(p.state.app.file.AktuelleDatenDatei, file);
        QCOMPARE(p.state.record.NName, u"Şahin"_s);
        QCOMPARE(p.state.record.Vorname, u"Ayşe"_s);

        p.vantor()->pressControl(u"AusgabeLebenslaufButton"_s);
        settle();
        auto *output = p.windows.find<TextausgabeForm>(TextausgabeForm::name());
        QVERIFY(output && output->isWindowVisible());
        const QString folder = p.root + u"/ausgabe/"_s;
        output->setControlProperty(u"TextLadenSpeichernPfadBox"_s, ControlProperty::Text, folder);
        output->setControlProperty(u"TextLadenSpeichernNameBox"_s, ControlProperty::Text, u"Lebenslauf"_s);
        output->setControlProperty(u"PDFCheck"_s, ControlProperty::Value, true);
        p.asker.answers << Prompt::Answer::Yes << Prompt::Answer::Yes;
        output->pressControl(u"SpeichernButton"_s);
        settle();
        const QString rtf = ownEngineText(folder + u"Lebenslauf.rtf");
        QVERIFY2(rtf.contains(u"Ayşe Şahin"_s), qPrintable(rtf));
        const QString pdf = pdfText(folder + u"Lebenslauf.pdf");
        QVERIFY2(pdf.contains(u"Ayşe Şahin"_s), qPrintable(pdf));
    }

    // The enclosures "auf dem Deckblatt" with "Anschreiben" ticked, saved, the program ended and
    // started again, the file opened: the cover-sheet window shows both as chosen, and nothing
    // unticks the box while the window loads.
    void enclosurePlaceKeptAcrossARestart()
    {
        QTemporaryDir root;
        const QString file = Paths::underRoot(root.path()).datenOrdner() + u"Deckblatt.kvf";
        {
            ProgramFixture p(root.path());
            p.start();
            settle();
            QVERIFY(newApplication(p));
            QVERIFY(typeApplicant(p, u"Erika"_s, u"Mustermann"_s));
            p.vantor()->pressControl(u"MenueEingabeDeckblatt"_s);
            settle();
            QVERIFY(p.shown(u"DECK"_s));
            auto *tabs = control<QTabBar>(p, u"DECK"_s, u"SSTab1"_s);
            QVERIFY(tabs);
            tabs->setCurrentIndex(1);
            settle();
            QVERIFY(click(p, u"DECK"_s, u"AnlagenOrtOption_2"_s));
            QVERIFY(control<QAbstractButton>(p, u"DECK"_s, u"CheckAnschreiben"_s)->isChecked());
            QCOMPARE(p.state.record.DeckAnschreiben, u"j"_s);
            p.dialogs.paths << file;
            p.vantor()->pressControl(u"MenueSpeichern"_s);
            settle();
            QVERIFY(QFileInfo::exists(file));
            p.vantor()->pressControl(u"MenueEnde"_s);
            settle();
        }
        ProgramFixture p(root.path());
        p.start();
        settle();
        p.dialogs.paths << file;
        p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
        settle();
        QCOMPARE(p.state.record.DeckAnschreiben, u"j"_s);
        p.vantor()->pressControl(u"MenueEingabeDeckblatt"_s);
        settle();
        QVERIFY(p.shown(u"DECK"_s));
        QVERIFY(control<QAbstractButton>(p, u"DECK"_s, u"AnlagenOrtOption_2"_s)->isChecked());
        QVERIFY(control<QAbstractButton>(p, u"DECK"_s, u"CheckAnschreiben"_s)->isChecked());
        QCOMPARE(p.state.record.DeckAnschreiben, u"j"_s);
        p.timers.advance(30000);
        QCOMPARE(recordIn(p.paths().sicherungKvs()).DeckAnschreiben, u"j"_s);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString journey = qEnvironmentVariable(kJourney);
    if (!journey.isEmpty())
        return runJourney(journey, qEnvironmentVariable(kRoot));
    TestNothingLost test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nothinglost.moc"
