/*
 * Drives the real users window through its controls and checks what becomes of the user slots, the
 * per-user files on disk and the program state. Each test builds its own Users fixture, which
 * fills the slots, opens the window and offers helpers to press, type and read by control name.
 * Questions the window asks do not block: the tests queue the answers first and read the recorded
 * prompts afterwards. Closing only queues the unload, so the tests wait for the window to go
 * before they check what closing did.
 */
#include "frame/windows/FrameDialogs.h"
#include "frame/users/UserSlots.h"
#include "frame/users/ui/BenutzerForm.h"
#include "frame/files/AutosaveFiles.h"
#include "frame/files/DateiSpeichernUnter.h"

#include "FlowFixture.h"
#include "record/AtomicFile.h"
#include "record/BenutzerCfg.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// The users window over a temporary folder; the other windows record what happens to them.
struct Users
{
    // Sets the slots and the current user before the window opens, so that it opens on the
    // finished state. An empty `current` means the first name in the list.
    explicit Users(const QStringList &names, const QString &current = QString(),
                   FrameDialogs::UsersOpener opener = FrameDialogs::UsersOpener::MainMenu)
    {
        // The factory keeps `this`, so a Users object has to stay where it was built; the tests
        // hold it as a local variable.
        fx.windows.add(BenutzerForm::name(), [this] { return std::make_unique<BenutzerForm>(fx.ctx); });
        UserSlots slots(fx.state);
        // Slots count from 1 and the list from 0. With two names, slots 1 and 2 get names[0] and
        // names[1], and slots 3 to 5 are set empty.
        for (int k = 1; k <= UserSlots::Count; ++k)
            slots.setName(k, k <= names.size() ? names[k - 1] : QString());
        // value(0) gives an empty string for an empty list, where names[0] would be out of range;
        // the first-start tests pass no names.
        fx.state.AktuellerBenutzer = current.isEmpty() ? names.value(0) : current;
        FrameDialogs::openBenutzerForm(fx.ctx, opener);
    }

    // Looked up anew on each call instead of being kept, because closing or choosing a user
    // unloads the window and a stored pointer would dangle.
    ManagedWindow *window() { return fx.windows.find(BenutzerForm::name()); }
    bool visible(const QString &control) { return window()->controlProperty(control, ControlProperty::Visible).toBool(); }
    QString text(const QString &control) { return window()->controlProperty(control, ControlProperty::Text).toString(); }
    void press(const QString &control) { window()->pressControl(control); }
    // Replaces the content of a slot's entry box by key events. A failed QVERIFY in here returns
    // from this helper only; the test is marked as failed but runs on in its caller.
    void type(int slot, const QString &text)
    {
        // ManagedWindow is cast across to the QWidget side of the same object, which a static_cast
        // between unrelated bases could not do. The box is found by object name, for example
        // "Benutzer2Text".
        auto *box = dynamic_cast<QWidget *>(window())->findChild<QLineEdit *>(u"Benutzer%1Text"_s.arg(slot));
        QVERIFY(box);
        // When a user is renamed the box already holds the old name, so without this the typed
        // text would be added to it. An empty `text` leaves the box empty.
        box->clear();
        QTest::keyClicks(box, text);
    }
    // Returns the empty slots too, so expected lists go through padded() unless five names are
    // given. The const_cast is there because UserSlots takes a ProgramState that is not const;
    // this method only reads.
    QStringList names() const
    {
        QStringList list;
        for (const QString &name : UserSlots(const_cast<ProgramState &>(fx.state)).names())
            list << name;
        return list;
    }
    // Closes the window as its frame does and lets the queued unload run.
    void close()
    {
        dynamic_cast<QWidget *>(window())->close();
        // The unload runs from the event loop, which QTRY_VERIFY keeps turning until the window is
        // gone or its time is up.
        QTRY_VERIFY(!fx.windows.isLoaded(BenutzerForm::name()));
    }
    // Every file of the user; `held`: the places of its held autosaves too.
    void createFiles(const QString &user, bool held = true)
    {
        for (const QString &file : fx.paths().perUserFiles(user)) {
            // heldAutosave(user) serves as a prefix, so this skips every path that begins with it,
            // side files included.
            if (!held && file.startsWith(fx.paths().heldAutosave(user)))
                continue;
            QDir().mkpath(QFileInfo(file).path());
            // The content is the name of the user the file was made for. After a rename it still
            // tells whose file it was, whatever path it now lies under.
            QVERIFY(AtomicFile::write(file, user.toUtf8()));
        }
    }
    // Counts the user's paths that exist and still hold that user's name, so a file that was
    // overwritten or came from someone else does not count. The whole && expression is the
    // condition of the ?:, and a missing file is never read.
    int filesOf(const QString &user) const
    {
        int count = 0;
        for (const QString &file : fx.paths().perUserFiles(user))
            count += QFileInfo::exists(file) && AtomicFile::read(file, test::AnyFileBytes) == user.toUtf8() ? 1 : 0;
        return count;
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const Prompt &prompt : fx.asker.asked)
            texts << prompt.text;
        return texts;
    }

    FlowFixture fx;
};

// Fills a list with empty names up to the number of slots, to match what Users::names() returns:
// {"A"} becomes "A" and four empty strings.
QStringList padded(QStringList names)
{
    while (names.size() < UserSlots::Count)
        names << QString();
    return names;
}

// Every file that belongs to a user.
const int allFiles = int(Paths().perUserFiles(u"x"_s).size());

} // namespace

// Qt Test runs each private slot as a test; a slot with the same name plus "_data" supplies its
// rows, and the test then runs once per row.
class TestBenutzerForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slotsShowTheUsers()
    {
        Users u({u"Anna"_s, u"Bob"_s});
        QVERIFY(u.fx.shown(BenutzerForm::name()));
        QCOMPARE(u.window()->caption(), u"Benutzer-Verwaltung"_s);
        QCOMPARE(u.text(u"BenutzerLabel"_s), u"Aktueller Benutzer: Anna"_s);
        QCOMPARE(u.text(u"Benutzer2Command"_s), u"Bob"_s);
        QCOMPARE(u.text(u"Benutzer1AendernLabel"_s), u"ändern?"_s);
        QCOMPARE(u.text(u"Benutzer2AendernLabel"_s), u"ändern"_s);
        // The first slot has no delete control at all, so the test asks whether the control
        // exists; for the other slots it asks whether it is visible.
        QVERIFY(!u.window()->hasControl(u"Benutzer1LoeschenLabel"_s));
        QVERIFY(u.visible(u"Benutzer2LoeschenLabel"_s));
        QVERIFY(!u.visible(u"Benutzer2Text"_s));
        QVERIFY(!u.visible(u"Benutzer3Command"_s) && !u.visible(u"Label3"_s));
        QVERIFY(u.visible(u"Label6"_s) && !u.visible(u"WeiterCommand"_s) && !u.visible(u"Picture1"_s));
    }

    void deletePacksTheSlots_data()
    {
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("weiter");
        // B leaves slot 2, so C, D and E each move up one and slot 5 becomes empty.
        QTest::newRow("second of five") << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s} << 2
                                        << QStringList{u"A"_s, u"C"_s, u"D"_s, u"E"_s} << false;
        QTest::newRow("last of five") << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s} << 5
                                      << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s} << false;
        QTest::newRow("third of four") << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s} << 3
                                       << QStringList{u"A"_s, u"B"_s, u"D"_s} << false;
        // With a single user left, WeiterCommand takes the place of Label6; the two are checked as
        // opposites below.
        QTest::newRow("only one left") << QStringList{u"A"_s, u"B"_s} << 2 << QStringList{u"A"_s} << true;
    }
    void deletePacksTheSlots()
    {
        QFETCH(QStringList, users);
        QFETCH(int, slot);
        QFETCH(QStringList, expected);
        QFETCH(bool, weiter);
        Users u(users);
        // The held autosaves are left out because they would make the deletion ask a question, and
        // this test expects none.
        for (const QString &user : users)
            u.createFiles(user, false);
        u.press(u"Benutzer%1LoeschenLabel"_s.arg(slot));
        QCOMPARE(u.names(), padded(expected));
        for (int k = 1; k <= UserSlots::Count; ++k) {
            // After one of five users is deleted, `used` holds for slots 1 to 4, and slot 5 must
            // hide both its button and its label.
            const bool used = k <= expected.size();
            QCOMPARE(u.visible(u"Benutzer%1Command"_s.arg(k)), used);
            QCOMPARE(u.visible(u"Label%1"_s.arg(k)), used);
            if (used)
                QCOMPARE(u.text(u"Benutzer%1Command"_s.arg(k)), expected[k - 1]);
        }
        QVERIFY(u.visible(u"Command2"_s));
        QCOMPARE(u.visible(u"WeiterCommand"_s), weiter);
        QCOMPARE(u.visible(u"Label6"_s), !weiter);
        // Without autosaves that wait for the user deleting asks nothing, and every user's files
        // stay on disk under that user's name.
        QVERIFY(u.fx.asker.asked.isEmpty());
        // Runs over the original list, so the deleted user's files are counted as well. Each held
        // place accounts for two paths, the autosave and its side file, and createFiles() skipped
        // both.
        for (const QString &user : users)
            QCOMPARE(u.filesOf(user), allFiles - 2 * Paths::heldAutosavePlaces);
    }

    // A user whose autosaves still wait goes only with "Ja" to the question that names them;
    // "Nein", or the question closed, keeps the user and the autosaves.
    void deletingAUserAsksAboutItsWaitingAutosaves()
    {
        Users u({u"A"_s, u"B"_s});
        // The autosave is written and held for whoever is the current user, so B is made current
        // for these steps and A again before the deletion.
        u.fx.state.AktuellerBenutzer = u"B"_s;
        u.fx.state.record.NName = u"Bewerberin"_s;
        QVERIFY(DateiSpeichernUnter::writeAutosave(u.fx.ctx));
        QVERIFY(AutosaveFiles::holdCurrentAutosave(u.fx.ctx));
        u.fx.state.AktuellerBenutzer = u"A"_s;
        const QString held = u.fx.paths().heldAutosave(u"B"_s);
        for (const Prompt::Answer answer : {Prompt::Answer::No, Prompt::Answer::Cancel}) {
            // The answer has to be queued before the press, since the question is put and answered
            // while the press runs.
            u.fx.asker.answers << answer;
            u.press(u"Benutzer2LoeschenLabel"_s);
            QCOMPARE(u.names(), padded({u"A"_s, u"B"_s}));
            QVERIFY(QFileInfo::exists(held));
        }
        // One question for each press: a refusal is not remembered, and the next attempt asks
        // again.
        QCOMPARE(u.fx.asker.asked.size(), 2);
        QVERIFY2(u.fx.asker.asked.last().text.contains(u"„B“"_s)
                     && u.fx.asker.asked.last().text.contains(u"Bewerbung von Bewerberin"_s),
                 qPrintable(u.fx.asker.asked.last().text));
        u.fx.asker.answers << Prompt::Answer::Yes;
        u.press(u"Benutzer2LoeschenLabel"_s);
        QCOMPARE(u.names(), padded({u"A"_s}));
        QVERIFY(!QFileInfo::exists(held));
        // After "Ja" the side file must go together with the held autosave, or it would be left
        // without the file it belongs to.
        QVERIFY(!QFileInfo::exists(Paths::autosaveSide(held)));
    }

    void sixthUserIsRefused_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("German") << u"DE"_s << QStringList{u"Es können leider nur 5 Benutzer definiert werden."_s};
        // In English the sixth user is refused without a message; the checks on the controls and
        // names are the same for both languages.
        QTest::newRow("English") << u"EN"_s << QStringList();
    }
    void sixthUserIsRefused()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, messages);
        Users u({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s});
        // Set after the window has opened, so the message depends on the language at the moment of
        // the press.
        u.fx.state.language.setEingabeSprache(language);
        u.press(u"Command2"_s);
        QCOMPARE(u.messages(), messages);
        // The refused press also hides the button itself, so it cannot be pressed again in this
        // state.
        QVERIFY(!u.visible(u"Command2"_s) && !u.visible(u"WeiterCommand"_s) && !u.visible(u"Label6"_s));
        for (int k = 1; k <= UserSlots::Count; ++k)
            QVERIFY(!u.visible(u"Benutzer%1Text"_s.arg(k)));
        QCOMPARE(u.names(), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}));
    }

    void newUserOpensTheNextSlot()
    {
        Users u({u"Anna"_s, u"Bob"_s});
        u.press(u"Command2"_s);
        // Two slots are taken, so the third opens for entry. Its user button stays hidden until
        // the name is confirmed, and Command2 is hidden meanwhile, so no second new slot can be
        // opened.
        QVERIFY(u.visible(u"Benutzer3Text"_s) && u.visible(u"Benutzer3OKCommand"_s) && u.visible(u"Label3"_s));
        QVERIFY(!u.visible(u"Benutzer3Command"_s) && !u.visible(u"Command2"_s));
        u.type(3, u"Carla"_s);
        u.press(u"Benutzer3OKCommand"_s);
        QCOMPARE(u.names(), padded({u"Anna"_s, u"Bob"_s, u"Carla"_s}));
        QCOMPARE(u.text(u"Benutzer3Command"_s), u"Carla"_s);
        QVERIFY(u.visible(u"Benutzer3LoeschenLabel"_s) && !u.visible(u"Benutzer3Text"_s));
        QVERIFY(u.visible(u"Command2"_s) && u.visible(u"Label6"_s));
    }

    // Names become file-name stems: the rule of Paths, with a clear German message.
    void nameValidation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // part of the message; empty = accepted
        QTest::newRow("plain") << u"Bob Meier"_s << QString();
        // 40 and 41 characters mark the two sides of the limit: 40 is the longest name accepted.
        QTest::newRow("40 characters") << QString(40, u'b') << QString();
        QTest::newRow("41 characters") << QString(41, u'b') << u"zu lang"_s;
        QTest::newRow("empty") << QString() << u"Bitte einen Namen eingeben"_s;
        QTest::newRow("slash") << u"a/b"_s << u"Zeichen"_s;
        QTest::newRow("backslash") << u"a\\b"_s << u"Zeichen"_s;
        QTest::newRow("dot-dot") << u".."_s << u"Punkt"_s;
        QTest::newRow("double quote") << u"Ja\"ne"_s << u"Anführungszeichen"_s;
        QTest::newRow("single quote") << u"O'Neil"_s << u"Anführungszeichen"_s;
        QTest::newRow("control character") << u"a\tb"_s << u"Steuerzeichen"_s;
        QTest::newRow("main") << u"main"_s << u"reserviert"_s;
        QTest::newRow("Vantor") << u"Vantor"_s << u"reserviert"_s;
        QTest::newRow("user") << u"User"_s << u"reserviert"_s;
        QTest::newRow("version") << u"version"_s << u"reserviert"_s;
        // Slot 1 holds "Anna", so this row shows that names are compared without regard to case.
        // On a file system that ignores case as well, both users would share the same files.
        QTest::newRow("another user's name") << u"anna"_s << u"gibt es bereits"_s;
    }
    void nameValidation()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Users u({u"Anna"_s});
        u.press(u"Command2"_s);
        auto *box = dynamic_cast<QWidget *>(u.window())->findChild<QLineEdit *>(u"Benutzer2Text"_s);
        box->setText(typed); // control characters cannot be typed as keys
        u.press(u"Benutzer2OKCommand"_s);
        // An accepted name is stored without any prompt; the checks below are for refused names
        // only.
        if (message.isEmpty()) {
            QVERIFY(u.fx.asker.asked.isEmpty());
            QCOMPARE(u.names(), padded({u"Anna"_s, typed}));
            return;
        }
        QCOMPARE(u.fx.asker.asked.size(), 1);
        QVERIFY2(u.messages().first().contains(message), qPrintable(u.messages().first()));
        QCOMPARE(u.names(), padded({u"Anna"_s}));
        QVERIFY(u.visible(u"Benutzer2Text"_s)); // stays open for correction
        // A refused name is not kept when the window closes.
        u.close();
        // Closing can itself confirm an open entry box, as firstUserRenamedToNothingIsBenutzer1()
        // shows, so the refused name has to be checked again on this path.
        QCOMPARE(u.names(), padded({u"Anna"_s}));
    }

    void renameMovesTheUsersFiles()
    {
        Users u({u"Anna"_s, u"Bob"_s}, u"Anna"_s);
        u.createFiles(u"Anna"_s);
        u.createFiles(u"Bob"_s);
        u.press(u"Benutzer1AendernLabel"_s);
        QVERIFY(u.visible(u"Benutzer1Text"_s) && !u.visible(u"Benutzer1Command"_s));
        QCOMPARE(u.text(u"Benutzer1Text"_s), u"Anna"_s);
        u.type(1, u"Anna Berg"_s);
        u.press(u"Benutzer1OKCommand"_s);
        QCOMPARE(u.names(), padded({u"Anna Berg"_s, u"Bob"_s}));
        QCOMPARE(u.fx.state.AktuellerBenutzer, u"Anna Berg"_s);
        // Pairs old and new paths by index, which relies on perUserFiles() listing the files in
        // the same order for every name. The content "Anna" under the new name shows that the file
        // was moved and not written anew.
        for (int i = 0; i < allFiles; ++i) {
            QVERIFY(!QFileInfo::exists(u.fx.paths().perUserFiles(u"Anna"_s)[i]));
            QCOMPARE(AtomicFile::read(u.fx.paths().perUserFiles(u"Anna Berg"_s)[i], test::AnyFileBytes), QByteArray("Anna"));
        }
        // Bob's files have the same kinds of paths, so this shows that the move touched only the
        // renamed user.
        QCOMPARE(u.filesOf(u"Bob"_s), allFiles);
    }

    void renameOntoFilesOfAnotherNameIsRefused()
    {
        Users u({u"Anna"_s, u"Bob"_s}, u"Bob"_s);
        u.createFiles(u"Bob"_s);
        // A deleted user's recent list is still on disk.
        const QString leftOver = u.fx.paths().letzteDateien(u"Carla"_s);
        // Deleting a user leaves files like this on disk, so a name can be free in the slots and
        // still have files. Renaming onto it would mix the files of two users.
        QVERIFY(AtomicFile::write(leftOver, "Carla"));
        u.press(u"Benutzer2AendernLabel"_s);
        u.type(2, u"Carla"_s);
        u.press(u"Benutzer2OKCommand"_s);
        QCOMPARE(u.fx.asker.asked.size(), 1);
        QVERIFY(u.messages().first().contains(u"bereits Dateien"));
        // The refusal is complete: one leftover file is enough to keep the name, Bob's files, the
        // leftover and the current user as they were.
        QCOMPARE(u.names(), padded({u"Anna"_s, u"Bob"_s}));
        QCOMPARE(u.filesOf(u"Bob"_s), allFiles);
        QCOMPARE(AtomicFile::read(leftOver, test::AnyFileBytes), QByteArray("Carla"));
        QCOMPARE(u.fx.state.AktuellerBenutzer, u"Bob"_s);
    }

    void renamingConfirmsAnotherSlotFirst()
    {
        Users u({u"A"_s, u"B"_s, u"C"_s});
        u.press(u"Benutzer2AendernLabel"_s);
        u.type(2, u"Bea"_s);
        // Starting on slot 3 while the box of slot 2 is open stores "Bea" as its OK button would,
        // so one box at most is open afterwards.
        u.press(u"Benutzer3AendernLabel"_s);
        QCOMPARE(u.names(), padded({u"A"_s, u"Bea"_s, u"C"_s}));
        QVERIFY(u.visible(u"Benutzer2Command"_s) && !u.visible(u"Benutzer2Text"_s));
        QVERIFY(u.visible(u"Benutzer3Text"_s) && !u.visible(u"Command2"_s));
    }

    void firstUserRenamedToNothingIsBenutzer1()
    {
        Users u({u"Anna"_s});
        u.press(u"Benutzer1AendernLabel"_s);
        u.type(1, QString());
        u.close();
        // An empty first name is not stored as such but becomes "Benutzer1", in the slots, as the
        // current user and in the configuration alike. In a new slot, by contrast, an empty name
        // is refused.
        QCOMPARE(u.names(), padded({u"Benutzer1"_s}));
        QCOMPARE(u.fx.state.AktuellerBenutzer, u"Benutzer1"_s);
        QCOMPARE(u.fx.state.vantorCfg.Benutzer1Name, u"Benutzer1"_s);
        // Compares the whole log, so a second call or a different one would fail the test.
        QCOMPARE(u.fx.log.calls, QStringList{u"NeuAltNachBenutzerTimer 1000"_s});
    }

    void choosingAUserLoadsTheirRecentFiles()
    {
        Users u({u"A"_s, u"B"_s, u"C"_s}, u"A"_s);
        LetzteDateien recent;
        recent.LetzteDatenDateiPfad = u"/daten/"_s;
        recent.LetzteDatenDateiName = u"Firma C.kvf"_s;
        QVERIFY(recent.write(u.fx.paths().letzteDateien(u"C"_s)));
        // An entry of A that C's file does not have: the comparison below fails if the lists are
        // merged instead of replaced.
        u.fx.state.letzteDateien.LetzterLebenslaufName = u"von A"_s;
        u.press(u"Benutzer3Command"_s);
        QCOMPARE(u.fx.state.AktuellerBenutzer, u"C"_s);
        QCOMPARE(u.fx.state.letzteDateien, recent);
        QTRY_VERIFY(!u.fx.windows.isLoaded(BenutzerForm::name()));
        // Checked again after the unload, because closing the window can change the current user
        // too.
        QCOMPARE(u.fx.state.AktuellerBenutzer, u"C"_s);
        QCOMPARE(u.fx.log.calls, QStringList{u"NeuAltNachBenutzerTimer 1000"_s});
    }

    // A change of user writes the old user's settings, asks about the open application and
    // reads the new user's settings; nothing of A reaches B's files.
    void userChangeKeepsUsersApart_data()
    {
        QTest::addColumn<Prompt::Answer>("answer");
        QTest::addColumn<bool>("bHasSettings");
        QTest::addColumn<bool>("changed");
        QTest::newRow("Nein, B has settings") << Prompt::Answer::No << true << true;
        // Without a settings file B must get the default 0; A's 3 must not stay in memory as if it
        // were B's.
        QTest::newRow("Nein, B has none yet") << Prompt::Answer::No << false << true;
        QTest::newRow("Abbrechen keeps A") << Prompt::Answer::Cancel << true << false;
    }
    void userChangeKeepsUsersApart()
    {
        QFETCH(Prompt::Answer, answer);
        QFETCH(bool, bHasSettings);
        QFETCH(bool, changed);
        Users u({u"A"_s, u"B"_s}, u"A"_s);
        if (bHasSettings) {
            BenutzerCfg b;
            b.FarbSchema = 2;
            QVERIFY(b.write(u.fx.paths().benutzerCfgDatei(u"B"_s)));
        }
        // Names the user whose settings are in memory. The 3 set next exists only there, so it can
        // reach A's file only if the change of user writes it.
        u.fx.state.benutzerCfgBenutzer = u"A"_s;
        u.fx.state.benutzerCfg.FarbSchema = 3;
        u.fx.state.record.Vorname = u"Erika"_s;
        // A value other than zero marks the application as changed, which brings up the question
        // answered by the queued entry.
        u.fx.state.app.file.DatenGeaendertFlag = -1;
        u.fx.asker.answers.enqueue(answer);

        u.press(u"Benutzer2Command"_s);

        QCOMPARE(u.fx.state.AktuellerBenutzer, changed ? u"B"_s : u"A"_s);
        // A cancelled change leaves everything in place: A's settings and application in memory,
        // the window open, and no settings file written for A.
        if (!changed) {
            QCOMPARE(u.fx.state.benutzerCfg.FarbSchema, qint16(3));
            QCOMPARE(u.fx.state.record.Vorname, u"Erika"_s);
            QVERIFY(!QFile::exists(u.fx.paths().benutzerCfgDatei(u"A"_s)));
            QVERIFY(u.fx.windows.isLoaded(BenutzerForm::name()));
            return;
        }
        BenutzerCfg a;
        QVERIFY(a.read(u.fx.paths().benutzerCfgDatei(u"A"_s)).complete());
        QCOMPARE(a.FarbSchema, qint16(3));
        QCOMPARE(u.fx.state.benutzerCfg.FarbSchema, qint16(bHasSettings ? 2 : 0));
        QCOMPARE(u.fx.state.benutzerCfgBenutzer, u"B"_s);
        QCOMPARE(u.fx.state.record, Bewerbungsdaten{});
        QCOMPARE(u.fx.state.app.file.DatenGeaendertFlag, qint16(0));
        // The application was A's, so no file with base data may appear under B's name.
        QVERIFY(!QFile::exists(u.fx.paths().grunddatenDatei(u"B"_s)));
    }

    void deletedCurrentUserFallsBackToTheFirst()
    {
        Users u({u"A"_s, u"B"_s, u"C"_s}, u"B"_s);
        // B is both the deleted and the current user, so the current name no longer belongs to a
        // slot; by the time the window has closed it must be that of slot 1.
        u.press(u"Benutzer2LoeschenLabel"_s);
        u.close();
        QCOMPARE(u.fx.state.AktuellerBenutzer, u"A"_s);
    }

    void questionPanelAtTheFirstStart_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void questionPanelAtTheFirstStart()
    {
        QFETCH(bool, yes);
        // No names and no current user, opened by the program start: the state in which the window
        // shows its question panel.
        Users u({}, QString(), FrameDialogs::UsersOpener::StartUp);
        QVERIFY(u.visible(u"Picture1"_s) && u.visible(u"BenutzerStartLabel"_s) && !u.visible(u"Label6"_s));
        if (!yes) {
            // "No" needs the option and then the button, after which the window closes by itself
            // with "Benutzer1" as the only user.
            u.press(u"Option2"_s);
            u.press(u"xpButton1"_s);
            QTRY_VERIFY(!u.fx.windows.isLoaded(BenutzerForm::name()));
            QCOMPARE(u.names(), padded({u"Benutzer1"_s}));
            QCOMPARE(u.fx.state.AktuellerBenutzer, u"Benutzer1"_s);
            return;
        }
        // "Yes" acts on the option alone: the panel goes and the box of slot 1 is open at once,
        // without a press on Command2.
        u.press(u"Option1"_s);
        QVERIFY(!u.visible(u"Picture1"_s) && u.visible(u"WeiterCommand"_s));
        QVERIFY(u.visible(u"Benutzer1Text"_s));
        u.type(1, u"Anna"_s);
        u.press(u"Benutzer1OKCommand"_s);
        u.press(u"WeiterCommand"_s);
        QTRY_VERIFY(!u.fx.windows.isLoaded(BenutzerForm::name()));
        QCOMPARE(u.names(), padded({u"Anna"_s}));
        QCOMPARE(u.fx.state.AktuellerBenutzer, u"Anna"_s);
    }

    void otherOpenersHideTheQuestionPanel()
    {
        // The slots are as empty as at the first start, so it is the opener that decides whether
        // the panel shows.
        Users u({}, QString(), FrameDialogs::UsersOpener::WelcomeLink);
        QVERIFY(!u.visible(u"Picture1"_s));
    }
};

// Creates the QApplication and runs the tests. The class with Q_OBJECT is defined in a source
// file, so the moc output has to be included after it.
QTEST_MAIN(TestBenutzerForm)
#include "tst_benutzerform.moc"
