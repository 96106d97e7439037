#include "ProgramFixture.h"
#include "ProgramSteps.h"
#include "TestSupport.h"
#include "WindowFit.h"

#include "frame/maintenance/ui/FolderTree.h"
#include "record/DataFileReader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using namespace kd;
using namespace kd::test;
using namespace kd::test::ProgramSteps;
using namespace Qt::StringLiterals;

// Sessions of the program in generated orders of the user's steps: typing, the autosave, a user
// switch in the users window, a backup, a question left open; each session ends killed
// (kill -9), ended by the desktop session (SIGTERM) or ended while a question is open. After
// every restart and every switch, each autosave written and not yet answered is offered to its
// user, "Ja" brings back what was typed, and no session crashes.
//
// Each session is this program run as a child (KD_TEST_SITZUNG names its steps, KD_TEST_WURZEL
// its folder, KD_TEST_ANTWORTEN its answers to the autosave's offers, KD_TEST_PROTOKOLL the file
// it reports to). A step is one of:
//   start:User        the start, choosing the user in the users window when there are several
//   tippe:Name        the applicant's last name typed into the CV wizard (a new application
//                     when none is open)
//   sichern           the 30 seconds after which the autosave writes
//   wechsel:User:J|N  the users window from the menu chooses (or makes) the user; the open
//                     application's save question is answered "Ja" (saved to a file) or "Nein"
//   sicherung         the data folder backed up in the backup window
//   zuruecksetzen     Optionen › Einstellungen › Zurücksetzen (the factory reset); the program
//                     goes on
//   frage             a question (the save question, or the open dialog) left open
//   loesche:User      the users window from the menu deletes the user
//   umbenenne:Alt:Neu the users window from the menu renames the user
// and the child reports "angebot User Name J|N|O|E" for each offer, with the last name of the
// application the question names ("O": the offer is left open for the session's end, "E": put
// off with Esc), "aufbewahren User A|B" for the question which autosave to keep when every place
// for them is taken ("A": the oldest goes, "B": not it), "loeschen Count J|N|E" for the question
// about the autosaves that wait for a user being deleted (how many it names) and "stand User
// Name" after a start or a switch: the user and the last name of the application in memory ("-"
// for none).

namespace {

const char *const kSession = "KD_TEST_SITZUNG";
const char *const kRoot = "KD_TEST_WURZEL";
const char *const kAnswers = "KD_TEST_ANTWORTEN";
const char *const kReport = "KD_TEST_PROTOKOLL";

class Report
{
public:
    explicit Report(const QString &path) : m_file(path) { (void)m_file.open(QIODevice::Append | QIODevice::Text); }
    void line(const QString &text)
    {
        m_file.write(text.toUtf8() + '\n');
        m_file.flush();
    }

private:
    QFile m_file;
};

// The question which of the waiting autosaves is kept, when every place for them is taken.
bool isKeepQuestion(const Prompt &prompt)
{
    return prompt.title == u"Gesicherte Daten aufbewahren";
}

// The question about the autosaves that wait for a user being deleted.
bool isDeleteQuestion(const Prompt &prompt)
{
    return prompt.title == u"Benutzer löschen";
}

// The last name of the applicant whose application the offer names; "?" when it names none.
QString offeredName(const Prompt &prompt)
{
    static const QRegularExpression applicant(u"Bewerbung von ([^,]+?)(?:, | an )"_s);
    const QRegularExpressionMatch match = applicant.match(prompt.text);
    return match.hasMatch() ? match.captured(1).split(u' ').last() : u"?"_s;
}

// The users window from the menu: `steps` in it, then the current user chosen again, which
// closes it; and the second the main window waits before its next dialog.
bool inUsersWindow(ProgramFixture &p, const std::function<bool()> &steps)
{
    const QString users = WindowNames::BenutzerForm;
    bool done = false;
    const auto poll = whenShown(p, users, [&] {
        if (!steps())
            return;
        for (int slot = 1; slot <= 5; ++slot) {
            auto *button = control<QAbstractButton>(p, users, u"Benutzer%1Command"_s.arg(slot));
            if (button && button->isVisible() && WindowFit::shownText(button) == p.state.AktuellerBenutzer) {
                done = click(p, users, button->objectName());
                return;
            }
        }
    });
    p.vantor()->pressControl(u"MenueBenutzerverwaltung"_s);
    const bool closed = test::waitFor([&] { return done && !p.windows.isLoaded(users); });
    p.timers.advance(1000);
    settle();
    return closed;
}

// The users window's slot that shows `name`; 0 when none does.
int slotOf(ProgramFixture &p, const QString &name)
{
    for (int slot = 1; slot <= 5; ++slot) {
        auto *button = control<QAbstractButton>(p, WindowNames::BenutzerForm, u"Benutzer%1Command"_s.arg(slot));
        if (button && button->isVisible() && WindowFit::shownText(button) == name)
            return slot;
    }
    return 0;
}

void reportState(ProgramFixture &p, Report &report)
{
    const QString name = p.state.record.NName;
    report.line(u"stand "_s + p.state.AktuellerBenutzer + u' ' + (name.isEmpty() ? u"-"_s : name));
}

// The CV wizard's first step with the personal data, over a new application when none is open.
bool openPersonalData(ProgramFixture &p)
{
    const QString cv = WindowNames::Leben_Assi;
    if (!p.shown(cv)) {
        if (!p.shown(WindowNames::NeuAlt))
            p.vantor()->pressControl(u"MenueNeueBewerbung"_s);
        settle();
        if (!p.shown(WindowNames::NeuAlt) || !newApplication(p))
            return false;
    }
    auto *box = control<QLineEdit>(p, cv, u"NameBox"_s);
    if (box && !box->isVisible() && !click(p, cv, u"Command3"_s))
        return false;
    return box && box->isVisible();
}

bool typeLastName(ProgramFixture &p, const QString &name)
{
    if (!openPersonalData(p))
        return false;
    auto *box = control<QLineEdit>(p, WindowNames::Leben_Assi, u"NameBox"_s);
    box->setFocus(Qt::MouseFocusReason);
    // What the box held goes with the first key.
    box->selectAll();
    return type(p, WindowNames::Leben_Assi, u"NameBox"_s, name);
}

bool resetSettings(ProgramFixture &p)
{
    p.vantor()->pressControl(u"MenueEinstellungen"_s);
    settle();
    if (!click(p, WindowNames::Einstellungen, u"xpButton1"_s))
        return false;
    settle();
    // The main window's close that follows shows the feedback panel; the user goes on working.
    return !QFileInfo::exists(p.paths().mainCfg()) && p.shown(WindowNames::Vantor);
}

bool backUp(ProgramFixture &p)
{
    const QString w = WindowNames::BackupForm;
    p.vantor()->pressControl(u"MenueVerwaltungSichern"_s);
    settle();
    if (!p.shown(w))
        return false;
    // With fewer than two data files the window asks for their folder first: the data folder.
    if (p.visible(w, u"QuellverzeichnisCommand"_s))
        p.window(w)->pressControl(u"QuellverzeichnisCommand"_s);
    const QString stick = p.paths().eigeneDateienPfad() + u"/Stick"_s;
    QDir().mkpath(stick);
    auto *tree = control<FolderTree>(p, w, u"Tree"_s);
    if (!tree || !tree->select(stick))
        return false;
    p.window(w)->pressControl(u"xpButton1"_s);
    // The copy runs beside the window; its end shows the closing label.
    const bool done = test::waitFor([&p, &w] { return p.visible(w, u"EndeLabel"_s); }, 30000);
    p.window(w)->pressControl(u"AbbrechenButton"_s);
    settle();
    return done && QFileInfo::exists(stick + u"/Bewerbungs-Daten"_s);
}

// The child: one session over `root`, then waiting for the test to end it.
int runSession(const QStringList &steps, const QString &root, QString answers, const QString &reportPath)
{
    ProgramFixture p(root);
    Report report(reportPath);
    EndingSession ending(p);
    bool leftOpen = false;
    const auto leaveOpen = [&ending, &leftOpen] {
        ending.leaveOpen();
        leftOpen = true;
    };
    p.asker.responder = [&p, &report, &answers, &leaveOpen](const Prompt &prompt) -> std::optional<Prompt::Answer> {
        const bool keep = isKeepQuestion(prompt);
        const bool deleting = isDeleteQuestion(prompt);
        if ((!isCrashNotice(prompt) && !keep && !deleting) || p.state.start.sessionEnding)
            return std::nullopt;
        const QChar answer = answers.isEmpty() ? u'J' : answers.front();
        answers.remove(0, 1);
        if (keep)
            report.line(u"aufbewahren "_s + p.state.AktuellerBenutzer + u' ' + answer);
        else if (deleting)
            report.line(u"loeschen %1 "_s.arg(prompt.text.count(u"\r\n- "_s)) + answer);
        else
            report.line(u"angebot "_s + p.state.AktuellerBenutzer + u' ' + offeredName(prompt) + u' ' + answer);
        if (answer == u'O') {
            leaveOpen();
            return std::nullopt;
        }
        if (answer == u'E')
            return Prompt::Answer::Cancel; // Esc: the offer is put off
        return answer == u'J' || answer == u'A' ? Prompt::Answer::Yes : Prompt::Answer::No;
    };
    QString failed;
    for (const QString &step : steps) {
        const QStringList part = step.split(u':');
        const QString what = part.first();
        bool ok = true;
        if (what == u"start") {
            std::unique_ptr<QTimer> poll = chooseUserAtStart(p, part.value(1));
            p.start();
            settle();
            p.timers.advance(1000); // the welcome dialog after the users window
            settle();
            ok = p.state.AktuellerBenutzer == part.value(1);
            reportState(p, report);
        } else if (what == u"tippe") {
            ok = typeLastName(p, part.value(1));
        } else if (what == u"sichern") {
            p.timers.advance(30000);
        } else if (what == u"wechsel") {
            if (part.value(2) == u"J") {
                p.asker.answers << Prompt::Answer::Yes;
                p.dialogs.paths << p.dataFile(u"Gespeichert %1.kvf"_s.arg(p.state.record.NName));
            } else {
                p.asker.answers << Prompt::Answer::No;
            }
            ok = chooseUserInUsersWindow(p, part.value(1));
            p.asker.answers.clear();
            reportState(p, report);
        } else if (what == u"sicherung") {
            ok = backUp(p);
        } else if (what == u"zuruecksetzen") {
            ok = resetSettings(p);
        } else if (what == u"frage") {
            leaveOpen();
            p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
        } else if (what == u"loesche") {
            ok = inUsersWindow(p, [&p, &part] {
                const int slot = slotOf(p, part.value(1));
                return slot >= 2 && click(p, WindowNames::BenutzerForm, u"Benutzer%1LoeschenLabel"_s.arg(slot));
            });
        } else if (what == u"umbenenne") {
            ok = inUsersWindow(p, [&p, &part] {
                const QString users = WindowNames::BenutzerForm;
                const int slot = slotOf(p, part.value(1));
                if (slot < 1 || !click(p, users, u"Benutzer%1AendernLabel"_s.arg(slot)))
                    return false;
                // The old name, selected, goes with the first key.
                control<QLineEdit>(p, users, u"Benutzer%1Text"_s.arg(slot))->selectAll();
                return type(p, users, u"Benutzer%1Text"_s.arg(slot), part.value(2), false)
                    && click(p, users, u"Benutzer%1OKCommand"_s.arg(slot));
            });
        }
        for (const Prompt &prompt : std::as_const(p.asker.asked)) {
            if (prompt.buttons != Prompt::Buttons::Ok && !isCrashNotice(prompt) && !isKeepQuestion(prompt)
                && !isDeleteQuestion(prompt) && what != u"wechsel" && what != u"frage")
                report.line(u"unerwartet "_s + prompt.text.left(60));
        }
        p.asker.asked.clear();
        if (!ok) {
            failed = step;
            break;
        }
    }
    if (!failed.isEmpty()) {
        report.line(u"fehlgeschlagen "_s + failed);
        ready();
    } else if (!leftOpen) {
        ready();
    }
    return ending.waitForTheEnd();
}

// ---------------------------------------------------------------------------------------------
// What the user may expect, step by step: the autosaves that wait for each user.

struct Expected
{
    // "Sicherung.kvs": whose and what (a last name); empty when there is none.
    QString owner;
    QString content;
    bool hasAutosave = false;
    QMap<QString, QStringList> held; // per user, the oldest first
    static constexpr int places = 3; // autosaves that one user puts off
    // Places for a user's autosaves, those that another user's start holds for the user too;
    // with every one taken the set waits where it is for its owner.
    static constexpr int allPlaces = 20;
    bool unclean = false;            // the last session was killed, or its end left an autosave in place
    bool leftInPlace = false;        // this session's end leaves "Sicherung.kvs" waiting
    QStringList users{u"Benutzer1"_s};
    // The user the start offered the autosaves to, until the users window's next dialog.
    QString offeredAtStart;

    // The session of the moment.
    QString user;
    QString current; // last name in memory
    bool changed = false;
    QStringList report; // what the child should report
    QString answers;

    QChar next(QString &answer)
    {
        const QChar a = answer.isEmpty() ? u'J' : answer.front();
        answer.remove(0, 1);
        answers += a;
        return a;
    }
    // True when "Ja" restored one.
    bool offer(QString answer, const std::optional<QString> &own)
    {
        std::optional<QString> candidate = own;
        bool isOwn = own.has_value();
        for (;;) {
            if (!candidate) {
                if (held[user].isEmpty())
                    return false;
                candidate = held[user].takeLast();
                isOwn = false;
            }
            const QChar a = next(answer);
            report << u"angebot "_s + user + u' ' + *candidate + u' ' + a;
            if (a == u'J') {
                owner = user;
                content = *candidate;
                hasAutosave = true;
                current = *candidate;
                changed = true;
                return true;
            }
            if (a == u'O' || a == u'E') {
                // Put off: the autosave waits for the next start, a held one where it is. The
                // session's own goes to a free place; with none, Esc asks which one goes, and the
                // session's end leaves it where it is.
                if (!isOwn || held[user].size() < places) {
                    held[user] << *candidate;
                    if (isOwn)
                        hasAutosave = false;
                    return false;
                }
                if (a == u'O') {
                    leftInPlace = true;
                    return false;
                }
                bool askAgain = false;
                while (held[user].size() >= places) {
                    const QChar keep = next(answer);
                    report << u"aufbewahren "_s + user + u' ' + keep;
                    if (keep != u'A') {
                        askAgain = true;
                        break;
                    }
                    held[user].removeFirst();
                }
                if (askAgain)
                    continue;
                held[user] << *candidate;
                hasAutosave = false;
                return false;
            }
            if (isOwn)
                hasAutosave = false;
            candidate.reset();
        }
    }
    void stand() { report << u"stand "_s + user + u' ' + (current.isEmpty() ? u"-"_s : current); }
    // Another user's "Sicherung.kvs" waits for its owner among the owner's held autosaves, or
    // where it is when none of the owner's places is free.
    void holdOthers()
    {
        if (hasAutosave && owner != user && held[owner].size() < allPlaces) {
            held[owner] << content;
            hasAutosave = false;
        }
    }
    bool othersWaitsInPlace() const { return hasAutosave && owner != user; }

    void start(const QString &who, const QString &answer)
    {
        user = who;
        current.clear();
        changed = false;
        holdOthers();
        std::optional<QString> own;
        if (unclean && hasAutosave && owner == who)
            own = content;
        unclean = false;
        const bool restored = offer(answer, own);
        // What the offer left of the user's own is given up, unless it waits in place.
        if (!restored && !leftInPlace && !othersWaitsInPlace())
            hasAutosave = false;
        // With several users the users window's next dialog follows the start, unless a
        // restore stopped it.
        offeredAtStart = users.size() < 2 || restored ? who : QString();
        stand();
    }
    void type(const QString &name)
    {
        current = name;
        changed = true;
    }
    void autosave()
    {
        if (!changed)
            return;
        holdOthers();
        // Another user's set that waits in place is never written over.
        if (othersWaitsInPlace())
            return;
        owner = user;
        content = current;
        hasAutosave = true;
    }
    // The users window's next dialog offers what waits for the user, unless the start did.
    void afterUsersWindow(const QString &answer)
    {
        if (std::exchange(offeredAtStart, QString()) != user)
            offer(answer, std::nullopt);
    }
    void switchTo(const QString &who, const QString &answer)
    {
        if (!users.contains(who))
            users << who;
        // The application stays with its user, and its autosave goes with it.
        if (hasAutosave && owner == user)
            hasAutosave = false;
        user = who;
        current.clear();
        changed = false;
        afterUsersWindow(answer);
        stand();
    }
    void rename(const QString &from, const QString &to, const QString &answer)
    {
        users.replace(users.indexOf(from), to);
        held[to] = held.take(from);
        if (owner == from)
            owner = to;
        if (user == from)
            user = to;
        afterUsersWindow(answer);
    }
    void remove(const QString &who, QString answer)
    {
        // The user goes with the autosaves that wait for it only with a "Ja" to them.
        const qsizetype waiting = held.value(who).size() + (hasAutosave && owner == who ? 1 : 0);
        bool gone = true;
        if (waiting > 0) {
            const QChar a = next(answer);
            report << u"loeschen %1 "_s.arg(waiting) + a;
            gone = a == u'J';
        }
        if (gone) {
            users.removeAll(who);
            held.remove(who);
            if (hasAutosave && owner == who)
                hasAutosave = false;
        }
        afterUsersWindow(answer);
    }
    // The end of the desktop session, with or without a question open.
    void sessionEnd()
    {
        // Another user's set in the way: this session's work has no autosave to go to.
        if (othersWaitsInPlace()) {
            unclean = true;
            leftInPlace = false;
            return;
        }
        if (changed && held[user].size() < places) {
            held[user] << current;
            hasAutosave = false;
        } else if (changed) {
            // Every place is taken: the autosave waits where it is, and the next start offers it.
            owner = user;
            content = current;
            hasAutosave = true;
            leftInPlace = true;
        }
        unclean = leftInPlace;
        leftInPlace = false;
    }
    void killed()
    {
        unclean = true;
        leftInPlace = false;
    }
};

// The last names of the autosaves held for `user` on disk, in no order.
QStringList heldOnDisk(const Paths &paths, const QString &user)
{
    QStringList names;
    for (int number = 1; number <= Paths::heldAutosavePlaces; ++number) {
        Bewerbungsdaten record;
        if (QFileInfo::exists(paths.heldAutosave(user, number))
            && DataFileReader::readFile(paths.heldAutosave(user, number), record))
            names << record.NName;
        else if (QFileInfo::exists(paths.heldAutosave(user, number)))
            names << u"<unlesbar>"_s;
    }
    names.sort();
    return names;
}

struct Session
{
    QStringList steps;
    QString answers; // to the offers, in turn
    enum class End { Kill, Term } end = End::Term;
};

// Runs the sessions one after another over one folder, each checked against what the user may
// expect.
void runSessions(const QList<Session> &sessions)
{
    QTemporaryDir root;
    Expected expected;
    int number = 0;
    for (const Session &session : sessions) {
        ++number;
        expected.report.clear();
        expected.answers.clear();
        bool question = false;
        for (const QString &step : session.steps) {
            const QStringList part = step.split(u':');
            if (part.first() == u"start")
                expected.start(part.value(1), session.answers.mid(expected.answers.size()));
            else if (part.first() == u"tippe")
                expected.type(part.value(1));
            else if (part.first() == u"sichern")
                expected.autosave();
            else if (part.first() == u"wechsel")
                expected.switchTo(part.value(1), session.answers.mid(expected.answers.size()));
            else if (part.first() == u"loesche")
                expected.remove(part.value(1), session.answers.mid(expected.answers.size()));
            else if (part.first() == u"umbenenne")
                expected.rename(part.value(1), part.value(2), session.answers.mid(expected.answers.size()));
            else if (part.first() == u"frage")
                question = true;
        }
        const QString reportPath = root.path() + u"/protokoll-%1.txt"_s.arg(number);
        QProcessEnvironment env;
        env.insert(QString::fromLatin1(kSession), session.steps.join(u';'));
        env.insert(QString::fromLatin1(kRoot), root.path());
        env.insert(QString::fromLatin1(kAnswers), session.answers);
        env.insert(QString::fromLatin1(kReport), reportPath);
        const QString where = u"session %1 (%2): "_s.arg(number).arg(session.steps.join(u"; "));
        const std::unique_ptr<QProcess> child = startChild(env);
        QVERIFY2(child, qPrintable(where + u"did not get ready"_s));
        if (session.end == Session::End::Kill) {
            child->kill();
            QVERIFY(child->waitForFinished(test::HangLimitMs));
            expected.killed();
        } else {
            child->terminate();
            QVERIFY2(child->waitForFinished(test::HangLimitMs), qPrintable(where + u"did not end at SIGTERM"_s));
            QVERIFY2(child->exitStatus() == QProcess::NormalExit && child->exitCode() == 0,
                     qPrintable(where + u"crashed at SIGTERM%1"_s.arg(question ? u" with a question open"_s : QString())));
            expected.sessionEnd();
        }
        QFile reportFile(reportPath);
        QVERIFY(reportFile.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList reported = QString::fromUtf8(reportFile.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(reported == expected.report, qPrintable(where + u"\n   reported: "_s + reported.join(u" | ")
                                                          + u"\n   expected: "_s + expected.report.join(u" | ")));
        // No autosave went without its owner's answer: each waits for its owner, where the
        // owner's next start finds it.
        const Paths paths = Paths::underRoot(root.path());
        QStringList owners = expected.held.keys() + expected.users;
        owners.removeDuplicates();
        for (const QString &user : std::as_const(owners)) {
            QStringList waiting = expected.held.value(user);
            waiting.sort();
            QVERIFY2(heldOnDisk(paths, user) == waiting,
                     qPrintable(where + u"held for %1: %2, expected %3"_s.arg(user, heldOnDisk(paths, user).join(u", "),
                                                                            waiting.join(u", "))));
        }
        if (expected.hasAutosave) {
            Bewerbungsdaten record;
            QVERIFY2(DataFileReader::readFile(paths.sicherungKvs(), record) && record.NName == expected.content,
                     qPrintable(where + u"the autosave of %1 is gone"_s.arg(expected.content)));
        }
    }
}

// A step order drawn from `seed`: two users, three or four sessions.
QList<Session> generated(quint32 seed)
{
    QRandomGenerator random(seed);
    QList<Session> sessions;
    QStringList users{u"Benutzer1"_s};
    int typed = 0;
    const int count = 3 + random.bounded(2);
    for (int s = 0; s < count; ++s) {
        Session session;
        QString user = users.at(random.bounded(int(users.size())));
        session.steps << u"start:"_s + user;
        // Now and then the session ends while the start's offer is open.
        if (s > 0 && random.bounded(6) == 0) {
            session.answers = u"O"_s;
            sessions << session;
            continue;
        }
        const int steps = 1 + random.bounded(4);
        bool open = false;
        for (int i = 0; i < steps && !open; ++i) {
            switch (random.bounded(6)) {
            case 0:
            case 1:
                session.steps << u"tippe:Lauf%1x%2"_s.arg(seed).arg(++typed);
                break;
            case 2:
                session.steps << u"sichern"_s;
                break;
            case 3: {
                const QString other = user == u"Benutzer1" ? u"Bert"_s : u"Benutzer1"_s;
                session.steps << u"wechsel:%1:%2"_s.arg(other, random.bounded(2) ? u"J"_s : u"N"_s);
                if (!users.contains(other))
                    users << other;
                user = other;
                break;
            }
            case 4:
                session.steps << u"sicherung"_s;
                break;
            default:
                session.steps << u"frage"_s;
                open = true;
                break;
            }
        }
        for (int a = 0; a < 3; ++a)
            session.answers += random.bounded(3) ? u'J' : u'N';
        session.end = open || random.bounded(2) ? Session::End::Term : Session::End::Kill;
        sessions << session;
    }
    return sessions;
}

// Anna's work autosaved and the program killed or ended by the session, her three places for
// put-off autosaves taken or free; then her own start or another user's comes first, Anna
// answers the offer, and another user deletes or renames her in the users window.
struct UsersCase
{
    int users = 2; // Benutzer1 and Anna, and Bert with three
    bool full = false;
    Session::End end = Session::End::Kill;
    bool ownerNext = false;
    QChar answer; // Anna's to the offers: J, N or E
    QString step; // "loeschen J", "loeschen N" or "umbenennen"
    bool allFull = false; // all her places taken, those that others' starts fill too
};

QList<Session> usersSessions(const UsersCase &c)
{
    const QString other = c.users == 3 ? u"Bert"_s : u"Benutzer1"_s;
    QList<Session> sessions;
    QStringList first{u"start:Benutzer1"_s, u"wechsel:Anna:N"_s};
    if (c.users == 3)
        first << u"wechsel:Bert:N"_s << u"wechsel:Anna:N"_s;
    if (c.full)
        first << u"tippe:Vollx1"_s;
    sessions << Session{first, {}, Session::End::Term};
    if (c.full) {
        // Each put off once more at the next start, which ends with the session too.
        sessions << Session{{u"start:Anna"_s, u"tippe:Vollx2"_s}, u"E"_s, Session::End::Term};
        sessions << Session{{u"start:Anna"_s, u"tippe:Vollx3"_s}, u"E"_s, Session::End::Term};
    }
    if (c.allFull) {
        // Anna's killed runs, each held for her by the other user's start that follows, until
        // none of her places is free.
        for (int held = Expected::places; held < Expected::allPlaces; ++held) {
            sessions << Session{{u"start:Anna"_s, u"tippe:Halt%1"_s.arg(held), u"sichern"_s}, u"E"_s, Session::End::Kill};
            sessions << Session{{u"start:"_s + other}, {}, Session::End::Term};
        }
    }
    sessions << Session{{u"start:Anna"_s, u"tippe:Absturz"_s, u"sichern"_s}, c.full ? u"E"_s : QString(), c.end};
    // With every place taken her set waits where it is, also past another user's clean end.
    if (c.allFull)
        sessions << Session{{u"start:"_s + other}, {}, Session::End::Term};

    // Esc on her own autosave with every place taken asks which one goes: the oldest.
    const QString owners = c.answer == u'E' ? u"EAEEEEEE"_s : QString(8, c.answer);
    const bool renamed = c.step == u"umbenennen";
    const QString step = renamed ? u"umbenenne:Anna:Anke"_s : u"loesche:Anna"_s;
    // Given up at her own start, nothing waits for her any more: her deletion asks nothing.
    const bool nothingWaits = c.ownerNext && c.answer == u'N';
    const QString stepAnswer = renamed || nothingWaits ? QString() : c.step.right(1);
    if (c.ownerNext)
        sessions << Session{{u"start:Anna"_s}, owners, Session::End::Term};
    sessions << Session{{u"start:"_s + other, step}, stepAnswer, Session::End::Term};
    if (renamed || (c.step == u"loeschen N" && !nothingWaits))
        sessions << Session{{u"start:"_s + (renamed ? u"Anke"_s : u"Anna"_s)},
                            c.ownerNext ? u"NNNNNNNN"_s : owners, Session::End::Term};
    return sessions;
}

} // namespace

Q_DECLARE_METATYPE(UsersCase)

class TestNothingLostSequences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The unsaved work of a second user waits for that user: another user's start does not
    // offer it, the switch to that user in the users window does, and the work that user then
    // types is offered too after the program was killed.
    void heldAutosaveOfferedAtTheSwitch()
    {
        runSessions({
            {{u"start:Benutzer1"_s, u"wechsel:Bert:N"_s, u"tippe:Bertwerk"_s}, {}, Session::End::Term},
            {{u"start:Benutzer1"_s, u"wechsel:Bert:N"_s, u"tippe:Neuwerk"_s, u"sichern"_s}, u"N"_s, Session::End::Kill},
            {{u"start:Bert"_s}, u"J"_s, Session::End::Term},
        });
    }

    // A question open when the session ends: at the start (the offer itself) and in the running
    // program (the save question, the open dialog).
    void sessionEndWithAQuestionOpen()
    {
        runSessions({
            {{u"start:Benutzer1"_s, u"tippe:Erstens"_s, u"sichern"_s}, {}, Session::End::Kill},
            {{u"start:Benutzer1"_s}, u"O"_s, Session::End::Term},
            {{u"start:Benutzer1"_s, u"tippe:Zweitens"_s, u"frage"_s}, u"J"_s, Session::End::Term},
            {{u"start:Benutzer1"_s, u"frage"_s}, u"J"_s, Session::End::Term},
            {{u"start:Benutzer1"_s, u"frage"_s}, u"N"_s, Session::End::Term},
            {{u"start:Benutzer1"_s, u"frage"_s}, {}, Session::End::Term},
        });
    }

    // The factory reset deletes the settings, but not what tells a crash from a clean end: the
    // autosave of the work typed after it is offered after the program was killed.
    void factoryResetThenKilled()
    {
        runSessions({
            {{u"start:Benutzer1"_s, u"zuruecksetzen"_s, u"tippe:Nachreset"_s, u"sichern"_s}, {}, Session::End::Kill},
            {{u"start:Benutzer1"_s}, u"J"_s, Session::End::Term},
        });
    }

    // Runs in a row, each putting the offer off with Esc, typing a new application and ending
    // with the session: every autosave is offered, the one for which no place was left too.
    // With every place taken, Esc asks which one goes; "Nein" there asks about this one again;
    // the session's end with the question open leaves it where it waits.
    void everyPutOffAutosaveIsOffered_data()
    {
        QTest::addColumn<QString>("lastAnswers");
        QTest::addColumn<QString>("afterwards");
        QTest::newRow("each declined but the first") << u"NNNJ"_s << QString();
        QTest::newRow("oldest goes for the fourth") << u"EBEA"_s << u"NNJ"_s;
        // The session ends while the start offers the fourth, which has no place to go to.
        QTest::newRow("session ends at the fourth's offer") << u"O"_s << u"NNNJ"_s;
    }
    void everyPutOffAutosaveIsOffered()
    {
        QFETCH(QString, lastAnswers);
        QFETCH(QString, afterwards);
        QList<Session> sessions{{{u"start:Benutzer1"_s, u"tippe:Erstea"_s}, {}, Session::End::Term}};
        for (const QString &name : {u"Zweitea"_s, u"Drittea"_s, u"Viertea"_s})
            sessions << Session{{u"start:Benutzer1"_s, u"tippe:"_s + name}, u"E"_s, Session::End::Term};
        sessions << Session{{u"start:Benutzer1"_s}, lastAnswers, Session::End::Term};
        if (!afterwards.isEmpty())
            sessions << Session{{u"start:Benutzer1"_s}, afterwards, Session::End::Term};
        runSessions(sessions);
    }

    // A set is only ever offered to its owner, and none goes without its owner's answer: not at
    // another user's start, not at the owner's deletion or rename. The cases cover two and three
    // users, places free, her own taken and all twenty taken (the set then waits where it is,
    // past the other user's clean end), kill -9 and SIGTERM, either user first, Ja, Nein and
    // Esc, and the deletion (Ja, Nein) and the rename of the owner.
    void heldAutosavesStayTheirOwners_data()
    {
        QTest::addColumn<UsersCase>("scenario");
        using E = Session::End;
        // A covering set over Anna's answer, the step on the users, two or three users, her
        // places free or full, how the session ends and who starts next: every pair of values of
        // two dimensions in some row.
        const QList<std::pair<QChar, const char *>> answers{{u'J', "Ja"}, {u'N', "Nein"}, {u'E', "Esc"}};
        const QList<std::pair<QString, const char *>> steps{
            {u"loeschen J"_s, "deleted"}, {u"loeschen N"_s, "deletion refused"}, {u"umbenennen"_s, "renamed"}};
        for (const QList<int> &r : pairwiseRows({3, 3, 2, 2, 2, 2})) {
            const UsersCase c{2 + r[2], bool(r[3]), r[4] ? E::Term : E::Kill, bool(r[5]), answers[r[0]].first, steps[r[1]].first};
            QTest::addRow("%d users, %s, %s, %s first, %s, %s", c.users, c.full ? "full" : "free",
                          c.end == E::Kill ? "kill" : "SIGTERM", c.ownerNext ? "owner" : c.users == 3 ? "third" : "other",
                          answers[r[0]].second, steps[r[1]].second)
                << c;
        }
        QTest::newRow("2 users, all 20 full, kill, other first, Nein, deletion refused")
            << UsersCase{2, true, E::Kill, false, u'N', u"loeschen N"_s, true};
        QTest::newRow("3 users, all 20 full, SIGTERM, owner first, Ja, renamed")
            << UsersCase{3, true, E::Term, true, u'J', u"umbenennen"_s, true};
    }
    void heldAutosavesStayTheirOwners()
    {
        QFETCH(UsersCase, scenario);
        runSessions(usersSessions(scenario));
    }

    void generatedOrders_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {3u, 17u, 29u, 41u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void generatedOrders()
    {
        QFETCH(quint32, seed);
        runSessions(generated(seed));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString session = qEnvironmentVariable(kSession);
    if (!session.isEmpty())
        return runSession(session.split(u';'), qEnvironmentVariable(kRoot), qEnvironmentVariable(kAnswers),
                          qEnvironmentVariable(kReport));
    TestNothingLostSequences test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nothinglostsequences.moc"
