/*
 * Operates the feedback, recommendation and info windows by their control names, then checks what
 * they say and which mails reach a local SMTP server. Program sets up a separate environment for
 * each test or data row: settings file, secret store, window registry and an asker that records
 * every prompt. A send runs on after the button press, so tests wait for the number of recorded
 * prompts to grow before they compare wording, mails or open windows. The server has to be started
 * before Program is built, because its port goes into the settings.
 */
#include "FakePlatform.h"
#include "LocalSmtpServer.h"
#include "QueuedAnswers.h"

#include "frame/windows/StandInWindows.h"
#include "frame/windows/ui/StandInWindow.h"
#include "online/MailDispatch.h"
#include "online/ui/Empfehlung.h"
#include "online/ui/Feedback.h"
#include "online/ui/InfoOnlineBewerbung.h"
#include "online/ui/OnlineBewerbung.h"
#include "record/AtomicFile.h"
#include "session/AppContext.h"
#include "UnknownNamesLog.h"

#include <QDir>
#include <QJsonObject>
#include <QLineEdit>
#include <QTextEdit>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// The mail windows over a temporary folder, with the maker's addresses set and, when given, a
// relay on a local port whose password is in the secret store.
struct Program
{
    // Port 0 means no relay: neither the settings nor the secret store then hold an account, which
    // the "no account" row depends on. The order matters, since the settings file must be written
    // before it is read, and both before a window is loaded.
    explicit Program(int relayPort = 0)
    {
        platform = fakePlatform(dir.path());
        // The relay's certificate is checked against this file; without it the local server would
        // be refused and no mail would go out.
        platform.mailOptions.caFile = LocalSmtpServer::caFile();
        // Its servers answer or refuse at once: a loaded machine's gets the hang limit.
        platform.mailOptions.connectTimeoutSeconds = kd::test::HangLimitMs / 1000;
        // HangLimitMs is in milliseconds and the option in seconds; the integer division drops any
        // remainder.
        platform.mailOptions.stallTimeoutSeconds = kd::test::HangLimitMs / 1000;
        // Each address is different, so a mail that picks the wrong one is noticed: a problem
        // report must reach hilfe@, while a recommendation without a sender must come from info@.
        QByteArray ini = "[Installation]\n"
                         "HerstellerInfoAdresse=info@maker.example\n"
                         "HerstellerHilfeAdresse=hilfe@maker.example\n"
                         "HerstellerMailAdresse=fragen@maker.example\n"
                         "HerstellerWebseiteAdresse=https://www.maker.example/\n";
        if (relayPort) {
            ini += "RelayServer=127.0.0.1:" + QByteArray::number(relayPort) + "\nRelayBenutzer=kd\n";
            // Server with port and user name form the key of the password. They must match
            // RelayServer and RelayBenutzer in the settings text above, or the stored password is
            // not found.
            platform.secrets->write(
                MailDispatch::passwordKey({MailAccount::Kind::Relay, u"127.0.0.1:%1"_s.arg(relayPort), u"kd"_s}),
                u"geheim"_s);
        }
        const QString file = platform.paths.settingsFiles().first();
        QDir().mkpath(QFileInfo(file).path());
        // A failed QVERIFY would only leave this constructor and let the test go on with half a
        // setup; qFatal ends the run.
        if (!AtomicFile::write(file, ini))
            qFatal("cannot write the test settings");
        // The platform was created before the file existed, so its settings are read again here.
        platform.settings = InstallationSettings(platform.paths.settingsFiles());
        // The factories capture this and read ctx when a window is loaded, so a Program has to
        // stay where it was built.
        windows.add(Feedback::name(), [this] { return std::make_unique<Feedback>(ctx); });
        windows.add(Empfehlung::name(), [this] { return std::make_unique<Empfehlung>(ctx); });
        windows.add(InfoOnlineBewerbung::name(), [this] { return std::make_unique<InfoOnlineBewerbung>(ctx); });
        windows.add(OnlineBewerbung::name(), [this] { return std::make_unique<OnlineBewerbung>(ctx); });
    }
    // Members are destroyed in reverse order, ctx before windows. Unloading here lets the windows
    // go while the context they were built with still exists.
    ~Program() { windows.unloadAll(); }

    // Returns null when the window cannot be loaded; it is shown only otherwise.
    ManagedWindow *open(const QString &name)
    {
        ManagedWindow *w = windows.load(name);
        if (w)
            w->showWindow();
        return w;
    }
    // Looks for the feedback window first and then the recommendation window, so one of them must
    // be open, and with both open the feedback window gets the text. A line edit is tried before a
    // text edit of that name.
    void type(const QString &control, const QString &text)
    {
        auto *window = dynamic_cast<QWidget *>(windows.find(Feedback::name()));
        if (!window)
            window = dynamic_cast<QWidget *>(windows.find(Empfehlung::name()));
        // Key clicks carry Latin-1 only; other text is put in as a paste would.
        if (auto *line = window->findChild<QLineEdit *>(control))
            text.toLatin1() == text.toUtf8() ? QTest::keyClicks(line, text) : line->insert(text);
        else if (auto *box = window->findChild<QTextEdit *>(control))
            box->setPlainText(text);
    }

    // Declared first, so the folder is deleted last, after everything that may still use files in
    // it.
    QTemporaryDir dir;
    ProgramState state;
    WindowRegistry windows;
    QueuedAsker asker;
    QueuedFileDialogs dialogs;
    PlatformServices platform;
    // Built from the members above, so it has to stay below them.
    AppContext ctx{state, windows, asker, dialogs, platform};
};

} // namespace

class TestMailWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every control and window the windows reach exists.
    void initTestCase() { UnknownNamesLog::watch(); }
    // Qt Test calls this after every test function and every data row, so an unknown name shows up
    // beside the row that used it.
    void cleanup() { QCOMPARE(UnknownNamesLog::take(), QStringList()); }

    // "Abschicken" checks the form in order; each failing check shows its message and sends nothing.
    void feedbackChecks_data()
    {
        QTest::addColumn<QString>("category");
        // Holds the name of the option to choose; empty leaves the rating untouched.
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("says");
        QTest::newRow("problem without mail and phone")
            << u"Option1"_s << QString() << QString() << QString() << QString()
            << u"Zur Bearbeitung Ihres Problems benötigen wir die Mailadresse\r\nund für eventuelle Rückfragen die "
               u"Telefonnummer.\r\nBitte eingeben ... vielen Dank!"_s;
        // Mail address and phone number are filled in, so the check for them passes and the empty
        // description is what remains.
        QTest::newRow("problem without a description")
            << u"Option1"_s << u"OptionGut"_s << QString() << u"anna@example.org"_s << u"0301234"_s
            << u"Bitte beschreiben Sie Ihr Problem im Textfeld!"_s;
        QTest::newRow("question without mail") << u"Option3"_s << QString() << u"Wie?"_s << QString() << QString()
                                               << u"Zur Beantwortung Ihrer Frage wird Ihre Mailadresse benötigt."
                                                  u"\r\nBitte eingeben ... vielen Dank!"_s;
        // Text and address are given, so only the rating can be missing.
        QTest::newRow("no rating") << u"Option2"_s << QString() << u"Gut so"_s << u"anna@example.org"_s << QString()
                                   << u"Bitte beurteilen Sie das Programm!"_s;
        // With a poor rating a reason is expected, and the two characters of "ok" are too few to
        // count as one.
        QTest::newRow("poor rating, two characters")
            << u"Option2"_s << u"OptionMangelhaft"_s << u"ok"_s << u"anna@example.org"_s << QString()
            << u"Bitte teilen Sie uns mit, was Ihnen am Programm nicht gefällt ... vielen Dank!"_s;
        // The word is found regardless of case and in the middle of a longer one. The rating is
        // good here, so the check on poor ratings cannot be what answers.
        QTest::newRow("rejected word inside a word")
            << u"Option2"_s << u"OptionGut"_s << u"Das ist MISTkram"_s << u"anna@example.org"_s << QString()
            << u"Gerne möchten wir Ihre Kritik verstehen.\r\nKraftausdrücke helfen uns hier jedoch leider nicht "
               u"weiter!\r\nBitte geben Sie uns doch konkrete und sachliche Hinweise.\r\n\r\nVielen Dank!"_s;
        QTest::newRow("rating without own address") << u"Option2"_s << u"OptionGut"_s << u"Prima"_s << QString()
                                                    << QString() << u"Bitte geben Sie Ihre Mail-Adresse ein:"_s;
        // The form is complete and passes the checks on its input; the message comes from Program
        // having been built without a relay.
        QTest::newRow("no account") << u"Option2"_s << u"OptionGut"_s << u"Prima"_s << u"anna@example.org"_s
                                    << QString() << u"Für den Versand ist kein Mailkonto eingerichtet."_s;
    }
    void feedbackChecks()
    {
        QFETCH(QString, category);
        QFETCH(QString, rating);
        QFETCH(QString, message);
        QFETCH(QString, mail);
        QFETCH(QString, phone);
        QFETCH(QString, says);
        Program p;
        ManagedWindow *w = p.open(Feedback::name());
        w->setControlProperty(category, ControlProperty::Value, true);
        if (!rating.isEmpty())
            w->setControlProperty(rating, ControlProperty::Value, true);
        p.type(u"Text1"_s, message);
        p.type(u"MailFeedbackBox"_s, mail);
        p.type(u"TelefonFeedbackBox"_s, phone);
        w->pressControl(u"AbschickenButton"_s);
        // No waiting is needed: the checks run within the button press, so their message is
        // already recorded. Exactly one prompt also shows that checking stopped at the first
        // failure.
        QCOMPARE(p.asker.asked.size(), 1);
        QVERIFY2(p.asker.asked.first().text.startsWith(says), qPrintable(p.asker.asked.first().text));
        QVERIFY(p.windows.isLoaded(Feedback::name()));
        // The picture still being hidden is the sign that no send has begun.
        QVERIFY(!w->controlProperty(u"FeedbackWartenPicture"_s, ControlProperty::Visible).toBool());
    }

    // A problem report goes to the help address through the relay, from the address typed in the
    // form, and holds only what the form shows; afterwards the window closes and a second
    // feedback in this run is refused.
    void feedbackGoesOutWithOnlyWhatTheFormShows()
    {
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        Program p(server.port());
        // Street and phone number in the record differ from what is typed below. If the mail drew
        // on the record, "Geheimweg 1" or "0999" would break the comparison of the body.
        p.state.record.Strasse = u"Geheimweg 1"_s;
        p.state.record.TelefonNr = u"0999"_s;
        ManagedWindow *w = p.open(Feedback::name());
        w->setControlProperty(u"Option1"_s, ControlProperty::Value, true);
        w->setControlProperty(u"OptionBefriedigend"_s, ControlProperty::Value, true);
        p.type(u"Text1"_s, u"Der Export hängt.\nBitte um Hilfe."_s);
        p.type(u"MailFeedbackBox"_s, u"joerg@example.org"_s);
        // The ö takes one byte in Latin-1 and two in UTF-8, so type() inserts this name in one
        // piece; plain ASCII such as the mail address is typed key by key.
        p.type(u"VornameFeedbackBox"_s, u"Jörg"_s);
        p.type(u"NachnameFeedbackBox"_s, u"Müller"_s);
        p.type(u"TelefonFeedbackBox"_s, u"030 123"_s);
        w->pressControl(u"AbschickenButton"_s);
        // The send goes on through the event loop after the press; the limit is 15 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.size(), 1, 15000);
        QCOMPARE(p.asker.asked.first().title, u"Vielen Dank!"_s);
        QCOMPARE(p.asker.asked.first().text, u"*** Ihre Rückmeldung wurde erfolgreich verschickt ***"_s);
        QTRY_VERIFY(!p.windows.isLoaded(Feedback::name()));
        // The flag is kept in ProgramState and so outlasts the closed window. The cast gives both
        // sides the same type, as QCOMPARE requires.
        QCOMPARE(p.state.start.FeedbackVerschicktFlag, qint16(-1));

        const QList<QJsonObject> mails = server.mails();
        QCOMPARE(mails.size(), 1);
        const QJsonObject got = mails.first();
        // Comparing the whole list also rules out a copy to anyone else.
        QCOMPARE(got[u"rcpt_tos"].toVariant().toStringList(), QStringList{u"hilfe@maker.example"_s});
        QCOMPARE(got[u"from_address"].toString(), u"joerg@example.org"_s);
        QCOMPARE(got[u"from_name"].toString(), u"Feedback"_s);
        QCOMPARE(got[u"subject"].toString(), u"Hilfeanfrage zum KARVOLINDEXAMORA"_s);
        // The body is compared in full, so anything added to it fails the test. The line break
        // typed as \n has to arrive as \r\n.
        QCOMPARE(got[u"body"].toString(), u"Der Export hängt.\r\nBitte um Hilfe.\r\n\r\n*Mailadresse: joerg@example.org\r\n"
                                          u"*Adresse: Jörg Müller, 030 123\r\nBeurteilung: befriedigend"_s);

        ManagedWindow *again = p.open(Feedback::name());
        again->pressControl(u"AbschickenButton"_s);
        QCOMPARE(p.asker.asked.last().text, u"Ihre Rückmeldung wurde bereits erfolgreich verschickt!"_s);
        QTRY_VERIFY(!p.windows.isLoaded(Feedback::name()));
        // Still the one mail from before: the second press was refused without sending.
        QCOMPARE(server.mails().size(), 1);
    }

    // The first failed attempt is silent and repeated once by itself; the repeat's failure is
    // reported once, and the window stays open for the user.
    void feedbackFailureIsReportedOnceAfterOneRepeat()
    {
        // Listening without a port number lets the system pick a free one. Once it is closed again
        // nobody answers there, so a connection is refused at once instead of running into a
        // timeout.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const int port = closed.serverPort();
        closed.close();
        Program p(port);
        ManagedWindow *w = p.open(Feedback::name());
        w->setControlProperty(u"Option2"_s, ControlProperty::Value, true);
        w->setControlProperty(u"OptionSehrGut"_s, ControlProperty::Value, true);
        p.type(u"MailFeedbackBox"_s, u"anna@example.org"_s);
        w->pressControl(u"AbschickenButton"_s);
        // Two attempts fail but only one prompt may appear, since the first failure stays silent.
        QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.size(), 1, 15000);
        // This reference is good only until another prompt is added, which may move the list's
        // contents. The comparison at the end of the test therefore reads the list again.
        const Prompt &report = p.asker.asked.first();
        QCOMPARE(report.title, u"Fehler"_s);
        QCOMPARE(report.icon, Prompt::Icon::Exclamation);
        QVERIFY(report.text.startsWith(u"Es ist ein Fehler beim Versenden aufgetreten.\r\n\r\nSie können alternativ "
                                       u"eine Mail an 'info@maker.example' schicken."_s));
        QVERIFY(p.windows.isLoaded(Feedback::name()));
        QVERIFY(w->controlProperty(u"Label6"_s, ControlProperty::Visible).toBool());
        QVERIFY(w->controlProperty(u"AbschickenButton"_s, ControlProperty::Enabled).toBool());

        // The user's next press fails at once and says so: its report is the next message, so
        // no repeat of the first press came in between.
        w->pressControl(u"AbschickenButton"_s);
        // Waits for more than one prompt, then for the button to be enabled again, and only then
        // counts. Waiting for exactly two could succeed just before an unwanted third arrived.
        QTRY_VERIFY_WITH_TIMEOUT(p.asker.asked.size() > 1, 15000);
        QTRY_VERIFY(w->controlProperty(u"AbschickenButton"_s, ControlProperty::Enabled).toBool());
        QCOMPARE(p.asker.asked.size(), 2);
        QCOMPARE(p.asker.asked.last().text, p.asker.asked.first().text);
    }

    // The sender's address is asked "(falls gewünscht)": a recommendation without it goes out
    // from the maker's info address.
    void recommendationWithoutOwnAddressComesFromTheMaker()
    {
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        Program p(server.port());
        ManagedWindow *w = p.open(Empfehlung::name());
        // The record holds no mail address, so the field starts empty, and the test leaves it that
        // way.
        QVERIFY(w->controlProperty(u"Text2"_s, ControlProperty::Text).toString().isEmpty());
        p.type(u"Text1"_s, u"Anna"_s);
        p.type(u"EmpfehlungNameBox"_s, u"Ben"_s);
        p.type(u"MailEmpfehlungBox"_s, u"ben@example.org"_s);
        w->pressControl(u"AbschickenButton"_s);
        QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.size(), 1, 15000);
        QCOMPARE(p.asker.asked.first().text, u"*** Ihre Empfehlung wurde erfolgreich verschickt ***"_s);
        QTRY_COMPARE_WITH_TIMEOUT(server.mails().size(), 1, 15000);
        // This is HerstellerInfoAdresse from the settings that Program writes.
        QCOMPARE(server.mails().first()[u"from_address"].toString(), u"info@maker.example"_s);
    }

    // A recommendation goes from the user's own address shown in the form; no notice mail
    // follows it anywhere.
    void recommendationFromOwnAddressWithoutNotice()
    {
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        Program p(server.port());
        // The record has to be filled before the window opens, which takes its sender fields from
        // it: "Anna" and "Groß" appear as "Anna Groß" in Text1.
        p.state.record.Vorname = u"Anna"_s;
        p.state.record.NName = u"Groß"_s;
        p.state.record.EmailAdresse = u"anna@example.org"_s;
        ManagedWindow *w = p.open(Empfehlung::name());
        QCOMPARE(w->controlProperty(u"Text1"_s, ControlProperty::Text).toString(), u"Anna Groß"_s);
        QCOMPARE(w->controlProperty(u"Text2"_s, ControlProperty::Text).toString(), u"anna@example.org"_s);
        p.type(u"EmpfehlungNameBox"_s, u"Ben"_s);
        p.type(u"MailEmpfehlungBox"_s, u"ben@example.org"_s);
        p.type(u"EmpfehlungNachrichtBox"_s, u"Probier es aus!"_s);
        w->pressControl(u"AbschickenButton"_s);
        QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.size(), 1, 15000);
        QCOMPARE(p.asker.asked.first().text, u"*** Ihre Empfehlung wurde erfolgreich verschickt ***"_s);
        QTRY_VERIFY(!p.windows.isLoaded(Empfehlung::name()));
        // The user's next mail, a feedback, follows: once it is in and the server has seen every
        // connection end, a notice of the recommendation would have come before it.
        ManagedWindow *feedback = p.open(Feedback::name());
        feedback->setControlProperty(u"Option2"_s, ControlProperty::Value, true);
        feedback->setControlProperty(u"OptionGut"_s, ControlProperty::Value, true);
        p.type(u"Text1"_s, u"Prima"_s);
        p.type(u"MailFeedbackBox"_s, u"anna@example.org"_s);
        feedback->pressControl(u"AbschickenButton"_s);
        QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.size(), 2, 15000);
        QCOMPARE(p.asker.asked.last().text, u"*** Ihre Rückmeldung wurde erfolgreich verschickt ***"_s);
        // While the two counts differ, a connection is still open and could bring another mail;
        // the message prints both numbers.
        QTRY_VERIFY2_WITH_TIMEOUT(server.endedConnections() == server.connections(), qPrintable(QString::number(server.connections()) + u" " + QString::number(server.endedConnections())), 15000);
        // One connection for the recommendation and one for the feedback. A notice sent over a
        // connection of its own would make three.
        QCOMPARE(server.connections(), 2);
        QList<QJsonObject> mails = server.mails();
        QCOMPARE(mails.size(), 2);
        // Mails are listed in order of arrival, so the feedback is last; with it taken off the
        // local copy, the recommendation is what remains.
        QCOMPARE(mails.last()[u"from_name"].toString(), u"Feedback"_s);
        mails.removeLast();
        QCOMPARE(mails.first()[u"from_address"].toString(), u"anna@example.org"_s);
        QCOMPARE(mails.first()[u"from_name"].toString(), u"Anna Groß"_s);
        QCOMPARE(mails.first()[u"subject"].toString(), u"Programmempfehlung"_s);
        // The web address in the text is HerstellerWebseiteAdresse from the settings, and the
        // typed message closes the mail.
        QCOMPARE(mails.first()[u"body"].toString(),
                 u"Dies ist eine Nachricht von Anna Groß an Ben\r\n\r\n.Er empfiehlt Ihnen die professionelle "
                 u"Bewerbungssoftware KARVOLINDEXAMORA. Nähere Infos erhalten Sie auf der Homepage: "
                 u"https://www.maker.example/\r\n\r\nHier seine persönliche Nachricht an Sie:\r\nProbier es aus!"_s);
    }

    // The info window shows its three texts and closes the online application window; the
    // feedback window closes the recommendation window.
    void infoWindowAndWhatTheWindowsClose()
    {
        Program p;
        // The window has to be loaded first, or finding it gone after the info window opens would
        // prove nothing.
        QVERIFY(p.open(u"OnlineBewerbung"_s));
        ManagedWindow *info = p.open(InfoOnlineBewerbung::name());
        QVERIFY(!p.windows.isLoaded(u"OnlineBewerbung"_s));
        QCOMPARE(info->caption(), u"Informationen zur Online-Bewerbung"_s);
        const QString contents = info->controlProperty(u"InhaltBox"_s, ControlProperty::Text).toString();
        QVERIFY(contents.startsWith(u"- E-Mail-Kurzbewerbung\n- Deckblatt (wenn Sie möchten)\n- Lebenslauf\n"_s));
        QVERIFY(info->controlProperty(u"WannTextBox"_s, ControlProperty::Text).toString().endsWith(u"zusammenkommen."_s));
        info->pressControl(u"Command1"_s);
        // A window closed by its own button may need the event loop to go, hence the waiting
        // check. The window closed by opening another one is gone as soon as open() returns and is
        // checked directly.
        QTRY_VERIFY(!p.windows.isLoaded(InfoOnlineBewerbung::name()));

        // The same pattern: the recommendation window must be there before the feedback window can
        // be seen to close it.
        QVERIFY(p.open(Empfehlung::name()));
        QVERIFY(p.open(Feedback::name()));
        QVERIFY(!p.windows.isLoaded(Empfehlung::name()));
    }
};

// These tests create real widgets, so they need the QApplication that this macro sets up.
QTEST_MAIN(TestMailWindows)
#include "tst_mailwindows.moc"
