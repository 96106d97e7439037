#include "../../output/ui/OutputProgram.h"

#include "EventQueue.h"
#include "FakePlatform.h"
#include "LocalSmtpServer.h"
#include "ManualTimers.h"
#include "QueuedAnswers.h"

#include "management/ApplicationTable.h"
#include "management/ApplicationTableStore.h"
#include "online/MailDispatch.h"
#include "online/OnlineAttachments.h"
#include "online/OnlineMailText.h"
#include "online/ui/OnlineBewerbung.h"
#include "online/ui/OnlineWork.h"
#include "platform/ZipArchive.h"
#include "record/AtomicFile.h"
#include "record/OnlinebewerbungCfg.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"
#include "session/ui/TitleBar.h"
#include "UnknownNamesLog.h"
#include "TestSupport.h"
#include "WindowFit.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(kd::test::LocalSmtpServer::Mode)
Q_DECLARE_METATYPE(kd::test::LocalSmtpServer::Options)

namespace {

// The online application window over a temporary folder, with the table of applications and,
// when given, a relay on a local port.
struct Program
{
    explicit Program(int relayPort = 0)
    {
        platform = fakePlatform(dir.path());
        platform.mailOptions.caFile = LocalSmtpServer::caFile();
        // A loaded machine's server gets the hang limit; the rows about a server that stops
        // answering set the short limits they wait for.
        platform.mailOptions.connectTimeoutSeconds = kd::test::HangLimitMs / 1000;
        platform.mailOptions.stallTimeoutSeconds = kd::test::HangLimitMs / 1000;
        if (relayPort) {
            const QByteArray ini = "[Installation]\nRelayServer=127.0.0.1:" + QByteArray::number(relayPort)
                                   + "\nRelayBenutzer=kd\n";
            const QString file = platform.paths.settingsFiles().first();
            QDir().mkpath(QFileInfo(file).path());
            if (!AtomicFile::write(file, ini))
                qFatal("cannot write the test settings");
            platform.settings = InstallationSettings(platform.paths.settingsFiles());
            platform.secrets->write(
                MailDispatch::passwordKey({MailAccount::Kind::Relay, u"127.0.0.1:%1"_s.arg(relayPort), u"kd"_s}),
                u"geheim"_s);
        }
        state.AktuellerBenutzer = u"Anna"_s;
        QDir().mkpath(platform.paths.programmDatenOrdner());
        auto table = std::make_unique<ApplicationTableStore>(ctx);
        store = table.get();
        ctx.applicationLog = std::move(table);
        windows.add(OnlineBewerbung::name(), [this] { return std::make_unique<OnlineBewerbung>(ctx); });
        // A new user: the applicant's data and the job title come from the record.
        state.record.Vorname = u"Anna"_s;
        state.record.NName = u"Groß"_s;
        state.record.Strasse = u"Lindenweg 3"_s;
        state.record.Postleitzahl = u"12345"_s;
        state.record.Wohnort = u"Musterstadt"_s;
        state.record.TelefonNr = u"030 123"_s;
        state.record.EmailAdresse = u"anna@example.org"_s;
    }
    ~Program() { windows.unloadAll(); }

    OnlineBewerbung *open()
    {
        auto *w = dynamic_cast<OnlineBewerbung *>(windows.load(OnlineBewerbung::name()));
        if (w)
            w->showWindow();
        return w;
    }
    OnlineBewerbung *window() { return dynamic_cast<OnlineBewerbung *>(windows.find(OnlineBewerbung::name())); }
    template <class T = QWidget>
    T *control(const QString &name)
    {
        return window()->findChild<T *>(name);
    }
    void type(const QString &box, const QString &text)
    {
        auto *line = control<QLineEdit>(box);
        line->clear();
        text.toLatin1() == text.toUtf8() ? QTest::keyClicks(line, text) : line->insert(text);
    }
    void click(const QString &name) { control<QAbstractButton>(name)->click(); }
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(u"Dokumente/"_s + name);
        QDir().mkpath(QFileInfo(path).path());
        if (!AtomicFile::write(path, bytes))
            qFatal("cannot write a test file");
        return path;
    }
    // Fills the pages as a user would, for the own SMTP account on the given port.
    void fillPages(int smtpPort)
    {
        type(u"VornameBox"_s, u"Anna"_s);
        click(u"btnFirma"_s);
        type(u"BerufMailBox"_s, u"Koch"_s);
        type(u"FirmaBox"_s, u"Bäckerei Korn"_s);
        type(u"FirmaAnredeBox"_s, u"Meier"_s);
        click(u"FrauOption"_s);
        type(u"FirmaOrtBox"_s, u"54321 Backstadt"_s);
        type(u"FirmaMailBox"_s, u"jobs@korn.example"_s);
        click(u"btnAngebot"_s);
        click(u"StellenangebotOptionJa"_s);
        click(u"StellenangebotZOptionJa"_s);
        type(u"ZeitungBox"_s, u"Abendblatt"_s);
        type(u"AnzeigendatumBox"_s, u"3.5."_s);
        click(u"btnEinstellungen"_s);
        click(u"SMTPOptionJa"_s);
        type(u"SMTPBox"_s, u"127.0.0.1:%1"_s.arg(smtpPort));
        type(u"SMTPUserBox"_s, u"kd"_s);
        type(u"PasswortBox"_s, u"geheim"_s);
    }
    void attach(const QString &path)
    {
        dialogs.paths.enqueue(path);
        click(u"AnhangCommand"_s);
    }
    // Presses the send button of the application or of the test send on its page, with OK to
    // the no-attachment question and the confirmation.
    void send(bool test)
    {
        click(test ? u"btnTestversand"_s : u"btnVersand"_s);
        asker.answers.enqueue(Prompt::Answer::Ok);
        asker.answers.enqueue(Prompt::Answer::Ok);
        click(test ? u"TestversandCommand"_s : u"SendenCommand"_s);
    }
    // The table's rows of an employer, read back from the file.
    QList<int> tableRows(const QString &employer)
    {
        store->load();
        QList<int> rows;
        for (int r = 0; r < store->table().rows(); ++r)
            if (store->table().text(r, Spalte::SpalteArbeitgeber) == employer)
                rows << r;
        return rows;
    }

    QTemporaryDir dir;
    ProgramState state;
    WindowRegistry windows;
    QueuedAsker asker;
    QueuedFileDialogs dialogs;
    PlatformServices platform;
    AppContext ctx{state, windows, asker, dialogs, platform};
    ApplicationTableStore *store = nullptr;
};

QStringList zipEntries(const QByteArray &archive)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(u"a.zip"_s);
    if (!AtomicFile::write(path, archive) || !ZipArchive::extractAll(path, tmp.filePath(u"out"_s)))
        return {u"<unreadable>"_s};
    QStringList names = QDir(tmp.filePath(u"out"_s)).entryList(QDir::Files);
    names.sort();
    return names;
}

} // namespace

class TestOnlineBewerbung : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UnknownNamesLog::watch(); }
    void cleanup() { QCOMPARE(UnknownNamesLog::take(), QStringList()); }

    // A new user fills the pages, attaches the CV, the letter and one more file, packs them into
    // one archive and sends: the employer gets the mail with the archive of exactly these files,
    // the applicant a copy, and the table of applications the new row, before the success is told.
    void newUserSendsTheApplication()
    {
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        Program p;
        OnlineBewerbung *w = p.open();
        QVERIFY(w);
        QCOMPARE(p.control<QLineEdit>(u"NameBox"_s)->text(), u"Groß"_s);
        QVERIFY(!p.control(u"btnText"_s)->isEnabled());
        p.fillPages(server.port());
        QVERIFY(p.control(u"btnText"_s)->isEnabled());

        p.click(u"btnText"_s);
        QCOMPARE(w->selectedKey(), u"btnText"_s);
        QCOMPARE(p.control<QLineEdit>(u"BetreffBox"_s)->text(), u"Bewerbung als Koch"_s);
        const QString body = p.control<QTextEdit>(u"MailTextBox"_s)->toPlainText().replace(u'\n', u"\r\n"_s);
        QVERIFY2(body.contains(u"Sehr geehrte Frau Meier,\r\n\r\nmit Interesse habe ich Ihre Anzeige im Abendblatt "
                               u"vom 3.5. gelesen."_s),
                 qPrintable(body));

        p.click(u"btnAnlagen"_s);
        const QString cv = p.file(u"Lebenslauf.pdf"_s, "%PDF-1.4 cv");
        const QString letter = p.file(u"Anschreiben.pdf"_s, "%PDF-1.4 letter");
        const QString extra = p.file(u"Zeugnis.jpg"_s, "jpeg");
        const QString dropped = p.file(u"Alt.txt"_s, "old");
        for (const QString &path : {cv, letter, dropped, extra})
            p.attach(path);
        // The removed attachment is not in the archive.
        auto *grid = p.control<QAbstractItemView>(u"Grid"_s);
        grid->setCurrentIndex(grid->model()->index(2, 0));
        p.click(u"Command6"_s);
        QCOMPARE(grid->model()->rowCount(), 3);
        p.click(u"GesamtZIPCheck"_s);

        p.click(u"btnVersand"_s);
        p.asker.answers.enqueue(Prompt::Answer::Ok);
        // The row is there while the success message is open: an end of the program then keeps it.
        qsizetype rowsWhileTold = -1;
        p.asker.whileOpen = [&](const Prompt &prompt) {
            if (prompt.text.contains(u"erfolgreich"_s))
                rowsWhileTold = p.tableRows(u"Bäckerei Korn"_s).size();
        };
        p.click(u"SendenCommand"_s);
        QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.size(), 2, 15000);
        QCOMPARE(p.asker.asked.last().text, u"*** Ihre Bewerbung wurde erfolgreich verschickt! ***"_s);
        QCOMPARE(p.asker.asked.last().title, u"Online-Bewerbung"_s);
        QCOMPARE(rowsWhileTold, 1);

        const QList<QJsonObject> mails = server.mails();
        QCOMPARE(mails.size(), 1);
        const QJsonObject got = mails.first();
        QCOMPARE(got[u"rcpt_tos"].toVariant().toStringList(), (QStringList{u"jobs@korn.example"_s, u"anna@example.org"_s}));
        QCOMPARE(got[u"from_address"].toString(), u"anna@example.org"_s);
        // The sender is named with first name and surname.
        QCOMPARE(got[u"from_name"].toString(), u"Anna Groß"_s);
        QCOMPARE(got[u"subject"].toString(), u"Bewerbung als Koch"_s);
        QCOMPARE(got[u"receipt"].toString(), QString());
        QCOMPARE(got[u"body"].toString().trimmed(), body);
        const QJsonArray attachments = got[u"attachments"].toArray();
        QCOMPARE(attachments.size(), 1);
        QCOMPARE(attachments.at(0)[u"name"].toString(), u"Bewerbungsunterlagen.ZIP"_s);
        QCOMPARE(zipEntries(QByteArray::fromBase64(attachments.at(0)[u"data"].toString().toLatin1())),
                 (QStringList{u"Anschreiben.pdf"_s, u"Lebenslauf.pdf"_s, u"Zeugnis.jpg"_s}));

        p.store->load();
        const ApplicationTable &table = p.store->table();
        int row = -1;
        for (int r = 0; r < table.rows(); ++r)
            if (table.text(r, Spalte::SpalteArbeitgeber) == u"Bäckerei Korn"_s)
                row = r;
        QVERIFY(row >= 0);
        QCOMPARE(table.text(row, Spalte::SpalteBewerbungAls), u"Koch"_s);
        QCOMPARE(table.text(row, Spalte::SpalteAnsprechpartner), u"Meier"_s);
        QCOMPARE(table.text(row, Spalte::SpalteOrt), u"Backstadt"_s);
        QVERIFY(table.text(row, Spalte::SpalteBeworbenAm) != ApplicationTable::kNurTestmail);
        // Nothing was written beside the user's files.
        QCOMPARE(QDir(QFileInfo(cv).path()).entryList(QDir::Files).size(), 4);
    }

    // Two applications to one employer for the same job, sent online from two data files: each
    // gets a row of its own, and a second send of one updates its own row.
    void eachSentApplicationHasItsOwnRow()
    {
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        Program p;
        const auto successes = [&p] {
            return std::count_if(p.asker.asked.cbegin(), p.asker.asked.cend(),
                                 [](const Prompt &prompt) { return prompt.text.contains(u"erfolgreich verschickt"_s); });
        };
        const auto sendFor = [&](const QString &dataFile) {
            p.state.app.file.AktuelleDatenDatei = dataFile;
            p.windows.unload(OnlineBewerbung::name());
            if (!p.open())
                return false;
            p.fillPages(server.port());
            const auto before = successes();
            p.send(false);
            return test::waitFor([&] { return successes() > before; }, 15000);
        };
        const QString katrin = p.dir.filePath(u"Bewerbungen/Bewerbungsdaten Katrin.kvf"_s);
        const QString jonas = p.dir.filePath(u"Bewerbungen/Bewerbungsdaten Jonas.kvf"_s);
        const auto applications = [&p] {
            QStringList files;
            for (const int row : p.tableRows(u"Bäckerei Korn"_s))
                files << p.store->table().text(row, Spalte::Datendatei);
            return files;
        };
        QVERIFY(sendFor(katrin));
        QCOMPARE(applications(), QStringList{katrin});
        QVERIFY(sendFor(katrin));
        QCOMPARE(applications(), QStringList{katrin});
        QVERIFY(sendFor(jonas));
        QCOMPARE(applications(), (QStringList{katrin, jonas}));
        QVERIFY(sendFor(katrin));
        QCOMPARE(applications(), (QStringList{katrin, jonas}));
    }

    // A test send goes to the applicant only, through the relay with "nein", and its row in the
    // table is dated "nur Testmail" with the follow-up date still set.
    void testSendGoesToTheApplicantOnly()
    {
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        Program p(server.port());
        p.state.record.Beruf = u"Koch"_s;
        p.state.record.Firmenname = u"Bäckerei Korn"_s;
        p.state.record.StellenAngebot = u"n"_s;
        p.state.record.Einleitung = 1;
        p.open();
        p.click(u"btnEinstellungen"_s);
        p.click(u"SMTPOptionNein"_s);
        p.click(u"btnTestversand"_s);
        p.asker.answers.enqueue(Prompt::Answer::Ok); // no attachment
        p.asker.answers.enqueue(Prompt::Answer::Ok); // confirmation
        p.click(u"TestversandCommand"_s);
        QVERIFY(!p.control(u"SendenCommand"_s)->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.size(), 3, 15000);
        QCOMPARE(p.asker.asked.last().text, u"*** Ihre Bewerbung wurde erfolgreich verschickt! ***"_s);
        const QList<QJsonObject> mails = server.mails();
        QCOMPARE(mails.size(), 1);
        QCOMPARE(mails.first()[u"rcpt_tos"].toVariant().toStringList(), QStringList{u"anna@example.org"_s});
        QCOMPARE(mails.first()[u"cc"].toString(), QString());
        p.store->load();
        const ApplicationTable &table = p.store->table();
        QList<int> rows;
        for (int r = 0; r < table.rows(); ++r)
            if (!table.text(r, Spalte::SpalteArbeitgeber).isEmpty())
                rows << r;
        QCOMPARE(rows.size(), 1);
        QCOMPARE(table.text(rows.first(), Spalte::SpalteArbeitgeber), u"Bäckerei Korn"_s);
        QCOMPARE(table.text(rows.first(), Spalte::SpalteBewerbungAls), u"Koch"_s);
        QCOMPARE(table.text(rows.first(), Spalte::SpalteBeworbenAm), u"nur Testmail"_s);
        QVERIFY(!table.text(rows.first(), Spalte::SpalteTerminNachfrage).isEmpty());
    }

    // Without a relay the option "nein" says at once that the user's own server is needed, and
    // a send with it stops at that message before any question.
    void neinWithoutRelayAsksForTheOwnServer()
    {
        Program p;
        p.state.record.Beruf = u"Koch"_s;
        OnlineBewerbung *w = p.open();
        p.click(u"btnEinstellungen"_s);
        p.click(u"SMTPOptionNein"_s);
        auto *own = p.control<QLabel>(u"SMTPOhneRelayLabel"_s);
        QVERIFY(own && own->isVisibleTo(w));
        QVERIFY(own->text().contains(u"eigener SMTP-Server"_s));
        for (const QLabel *text : p.control(u"SMTPNeinFrame"_s)->findChildren<QLabel *>())
            QVERIFY2(!text->text().contains(u"Herstellers"_s), qPrintable(text->text()));
        p.click(u"btnTestversand"_s);
        p.click(u"TestversandCommand"_s);
        QCOMPARE(p.asker.asked.size(), 1);
        QVERIFY(p.asker.asked.constFirst().text.startsWith(u"Zum erfolgreichen Versand muß ein SMTP-Server"_s));
        QVERIFY(!p.asker.asked.constFirst().text.contains(u"'nein' wählen"_s));
        QCOMPARE(p.asker.unexpected, 0);
    }

    // The test send's watchdog ends a send that does not finish: after 60 seconds it reports,
    // ends the attempt and closes the window.
    void watchdogClosesTheWindow()
    {
        LocalSmtpServer server(LocalSmtpServer::Mode::Silent);
        QVERIFY2(server.start(), qPrintable(server.error()));
        // The timers outlive the windows whose timers they hand out.
        ManualTimerSource timers;
        Program p(server.port());
        p.platform.mailOptions.connectTimeoutSeconds = 3;
        p.ctx.timers = &timers;
        p.state.record.Beruf = u"Koch"_s;
        p.open();
        p.click(u"btnEinstellungen"_s);
        p.click(u"SMTPOptionNein"_s);
        p.click(u"btnTestversand"_s);
        p.asker.answers.enqueue(Prompt::Answer::Ok);
        p.asker.answers.enqueue(Prompt::Answer::Ok);
        p.click(u"TestversandCommand"_s);
        QCOMPARE(p.asker.asked.size(), 2);
        // It runs from the moment the mail is handed to the transport.
        QTRY_VERIFY(timers.find(u"TimeLimitTimer"_s)->isActive());
        timers.advance(59999);
        QVERIFY(p.windows.isLoaded(OnlineBewerbung::name()));
        timers.advance(1);
        QCOMPARE(p.asker.asked.size(), 3);
        QVERIFY(p.asker.asked.last().text.startsWith(u"Die Datenübetragung war nicht erfolgreich!"_s));
        QTRY_VERIFY(!p.windows.isLoaded(OnlineBewerbung::name()));
        QCOMPARE(server.mails().size(), 0);
    }

    // A failed test send says why and is repeated once by itself without its questions; the
    // repeat's failure is reported with the firewall advice, and nothing more follows.
    void failedTestSendIsRepeatedOnce()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const int port = closed.serverPort();
        closed.close();
        Program p(port);
        p.state.record.Beruf = u"Koch"_s;
        p.open();
        p.click(u"btnEinstellungen"_s);
        p.click(u"SMTPOptionNein"_s);
        p.click(u"btnTestversand"_s);
        p.asker.answers.enqueue(Prompt::Answer::Ok);
        p.asker.answers.enqueue(Prompt::Answer::Ok);
        p.click(u"TestversandCommand"_s);
        QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.size(), 4, 20000);
        for (const Prompt &report : {p.asker.asked.at(2), p.asker.asked.at(3)})
            QVERIFY2(report.text.startsWith(u"Fehler beim Verbinden mit dem Mailserver\r\n"
                                            u"Keine Verbindung zum Mailserver 127.0.0.1"_s),
                     qPrintable(report.text));
        QVERIFY(p.asker.asked.at(2).text.endsWith(u"Der Versand wird jetzt noch einmal versucht."_s));
        QVERIFY(p.asker.asked.last().text.endsWith(u"- u.s.w. "_s));
        QVERIFY(p.windows.isLoaded(OnlineBewerbung::name()));
        // A repeat would be queued with the report; once the queue is worked off, no attempt
        // has started and nothing more was said.
        workOffQueue();
        QVERIFY(!p.control(u"VersandAbbrechenCommand"_s)->isVisibleTo(p.window()));
        QCOMPARE(p.asker.asked.size(), 4);
        QCOMPARE(p.asker.unexpected, 0);
    }

    // A server refused as unsafe is reported with the mail layer's own reason, not as a blocked
    // firewall; the finished send stops the watchdog, so no second message comes a minute later
    // and the window the user was sent back to stays.
    void unsafeServerIsReportedWithItsReason_data()
    {
        QTest::addColumn<LocalSmtpServer::Mode>("mode");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("reason");
        QTest::newRow("self-signed certificate")
            << LocalSmtpServer::Mode::Normal << false << u"Sein Zertifikat ist ungültig oder nicht vertrauenswürdig."_s;
        QTest::newRow("no STARTTLS") << LocalSmtpServer::Mode::Plain << true
                                     << u"bietet keine verschlüsselte Verbindung (STARTTLS) an."_s;
    }

    void unsafeServerIsReportedWithItsReason()
    {
        QFETCH(LocalSmtpServer::Mode, mode);
        QFETCH(bool, trusted);
        QFETCH(QString, reason);
        LocalSmtpServer server(mode);
        QVERIFY2(server.start(), qPrintable(server.error()));
        ManualTimerSource timers;
        Program p(server.port());
        if (!trusted)
            p.platform.mailOptions.caFile.clear();
        p.ctx.timers = &timers;
        p.state.record.Beruf = u"Koch"_s;
        p.open();
        p.click(u"btnEinstellungen"_s);
        p.click(u"SMTPOptionNein"_s);
        p.click(u"btnTestversand"_s);
        p.asker.answers.enqueue(Prompt::Answer::Ok);
        p.asker.answers.enqueue(Prompt::Answer::Ok);
        p.click(u"TestversandCommand"_s);
        // The first attempt and the repeat each report.
        QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.size(), 4, 20000);
        for (const Prompt &prompt : {p.asker.asked.at(2), p.asker.asked.at(3)}) {
            const QString report = prompt.text;
            QVERIFY2(report.startsWith(u"Fehler beim Verbinden mit dem Mailserver\r\n"_s), qPrintable(report));
            QVERIFY2(report.contains(reason), qPrintable(report));
            QVERIFY2(!report.contains(u"Firewall"_s), qPrintable(report));
        }
        QCOMPARE(server.mails().size(), 0);

        QTRY_VERIFY(!timers.find(u"TimeLimitTimer"_s)->isActive());
        timers.advance(60000);
        QCOMPARE(p.asker.asked.size(), 4);
        QVERIFY(p.windows.isLoaded(OnlineBewerbung::name()));
    }

    // Every failed attempt says its own cause in the words the user reads, at the first attempt
    // (before the repeat) and after the repeat. Only a refused address speaks of addresses and
    // leads to the applicant's page, whose return button goes back to the send page. What only
    // the user can mend (an address, the login, the size) is not repeated by itself. Whatever
    // happens to an attachment in either attempt or between them, it is never sent as changed
    // and never repeated once more; a server that took the whole mail without answering may
    // have it, so it is neither repeated nor called sent. No server ever gets the mail twice.
    void everyFailureSaysItsOwnCause_data()
    {
        QTest::addColumn<LocalSmtpServer::Options>("options");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("change");  // what happens to the attachment: truncate, remove, rewrite
        QTest::addColumn<int>("changeIn");    // the attempt during whose upload (1, 2), or 0: while the first report is open
        // Words of each report after the confirmation, in order ("|" between words of one report).
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<int>("stored");      // mails the server keeps
        QTest::addColumn<bool>("addresses");
        const LocalSmtpServer::Options plain;
        LocalSmtpServer::Options refuse;
        refuse.refuse = u"anna@example.org"_s;
        const QString refused = u"Der Mailserver hat die Empfängeradresse anna@example.org abgelehnt."_s;
        QTest::newRow("address refused") << refuse << u"geheim"_s << QString() << 0 << QStringList{refused} << 0 << true;
        LocalSmtpServer::Options size;
        size.sizeLimit = 100000;
        const QString tooLarge = u" kB, der Server nimmt höchstens 100 kB an."_s;
        QTest::newRow("size refused") << size << u"geheim"_s << QString() << 0 << QStringList{tooLarge} << 0 << false;
        const QString login = u"Der Mailserver hat die Anmeldung abgelehnt.\r\nBitte Benutzername und Passwort überprüfen."_s;
        QTest::newRow("login refused") << plain << u"falsch"_s << QString() << 0 << QStringList{login} << 0 << false;
        LocalSmtpServer::Options stall;
        stall.stallAfter = 100000;
        const QString stalled = u"ist ins Stocken geraten"_s;
        QTest::newRow("stall") << stall << u"geheim"_s << QString() << 0 << QStringList{stalled, stalled} << 0 << false;
        LocalSmtpServer::Options drop;
        drop.dropAfter = 100000;
        const QString interrupted = u"wurde während der Übertragung unterbrochen"_s;
        QTest::newRow("dropped connection") << drop << u"geheim"_s << QString() << 0
                                            << QStringList{interrupted, interrupted} << 0 << false;
        LocalSmtpServer::Options gone;
        gone.goneAfter = 100000;
        QTest::newRow("server gone") << gone << u"geheim"_s << QString() << 0
                                     << QStringList{interrupted, u"Fehler beim Verbinden mit dem Mailserver\r\nKeine Verbindung zum Mailserver"_s}
                                     << 0 << false;
        LocalSmtpServer::Options slow;
        slow.throttle = 1'000'000;
        const QString changed = u"Die Anlage \"Foto.jpg\" wurde während des Versands verändert"_s;
        QTest::newRow("attachment changed") << slow << u"geheim"_s << u"truncate"_s << 1 << QStringList{changed} << 0 << false;
        QTest::newRow("attachment removed") << slow << u"geheim"_s << u"remove"_s << 1 << QStringList{changed} << 0 << false;
        LocalSmtpServer::Options busy;
        busy.busyFirst = 1;
        const QString later = u"(Antwort 451). Der Grund ist vorübergehend"_s;
        QTest::newRow("busy at first, then sent")
            << busy << u"geheim"_s << QString() << 0 << QStringList{later, u"erfolgreich verschickt"_s} << 1 << false;
        LocalSmtpServer::Options busySlow = busy;
        busySlow.throttle = 1'000'000;
        QTest::newRow("busy at first, attachment changed in the repeat")
            << busySlow << u"geheim"_s << u"truncate"_s << 2 << QStringList{later, changed} << 0 << false;
        QTest::newRow("busy at first, attachment removed in the repeat")
            << busySlow << u"geheim"_s << u"remove"_s << 2 << QStringList{later, changed} << 0 << false;
        QTest::newRow("busy at first, attachment saved anew before the repeat")
            << busy << u"geheim"_s << u"rewrite"_s << 0 << QStringList{later, changed} << 0 << false;
        LocalSmtpServer::Options silent;
        silent.silentAfterData = true;
        QTest::newRow("mail taken, never answered")
            << silent << u"geheim"_s << QString() << 0
            << QStringList{u"vollständig an den Mailserver 127.0.0.1|aber der Server hat den Empfang nicht bestätigt|"
                           u"Möglicherweise ist die Testmail trotzdem angekommen"_s}
            << 1 << false;
    }
    void everyFailureSaysItsOwnCause()
    {
        QFETCH(LocalSmtpServer::Options, options);
        QFETCH(QString, password);
        QFETCH(QString, change);
        QFETCH(int, changeIn);
        QFETCH(QStringList, reports);
        QFETCH(int, stored);
        QFETCH(bool, addresses);
        LocalSmtpServer server(LocalSmtpServer::Mode::Normal, u"geheim"_s, options);
        QVERIFY2(server.start(), qPrintable(server.error()));
        Program p;
        if (options.silentAfterData)
            p.platform.mailOptions.responseTimeoutSeconds = 4;
        if (options.stallAfter >= 0)
            p.platform.mailOptions.stallTimeoutSeconds = 4;
        p.state.record.Beruf = u"Koch"_s;
        p.state.record.StellenAngebotZ = u"j"_s;
        OnlineBewerbung *w = p.open();
        p.type(u"VornameBox"_s, u"Anna"_s);
        p.click(u"btnEinstellungen"_s);
        p.click(u"SMTPOptionJa"_s);
        p.type(u"SMTPBox"_s, u"127.0.0.1:%1"_s.arg(server.port()));
        p.type(u"SMTPUserBox"_s, u"kd"_s);
        p.type(u"PasswortBox"_s, password);
        p.click(u"btnAnlagen"_s);
        // Large enough that the socket's buffers cannot take it whole where the transfer is slowed
        // down or stands still.
        const bool large = changeIn > 0 || options.stallAfter >= 0;
        const QString photo = p.file(u"Foto.jpg"_s, noise(large ? 6'000'000 : 300000));
        p.attach(photo);
        const auto changePhoto = [&] {
            if (change == u"remove")
                QVERIFY(QFile::remove(photo));
            else if (change == u"truncate")
                QVERIFY(QFile(photo).resize(1000));
            else
                QVERIFY(AtomicFile::write(photo, noise(300000, 7)));
        };
        if (!change.isEmpty() && changeIn == 0)
            p.asker.whileOpen = [&](const Prompt &prompt) {
                if (prompt.text.contains(reports.first().split(u'|').first()))
                    changePhoto();
            };
        p.click(u"btnTestversand"_s);
        p.asker.answers.enqueue(Prompt::Answer::Ok);
        p.click(u"TestversandCommand"_s);
        auto *bar = p.control<QProgressBar>(u"ProgressBar1"_s);
        if (!change.isEmpty() && changeIn > 0) {
            // During the upload of the attempt named: the repeat follows the first report.
            if (changeIn == 2)
                QTRY_VERIFY_WITH_TIMEOUT(p.asker.asked.size() >= 2, 20000);
            QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0 && bar->value() < 100, 20000);
            changePhoto();
        }
        const QString again = u"\r\n\r\nDer Versand wird jetzt noch einmal versucht."_s;
        QTRY_VERIFY_WITH_TIMEOUT(p.asker.asked.size() >= reports.size() + 1, 30000);
        // Nothing more comes: no further repeat, no success.
        auto *dispatch = w->findChild<MailDispatch *>();
        QTRY_VERIFY_WITH_TIMEOUT(!dispatch->isBusy(), 20000);
        workOffQueue();
        QVERIFY(!dispatch->isBusy());
        QCOMPARE(p.asker.asked.size(), reports.size() + 1);
        for (qsizetype i = 0; i < reports.size(); ++i) {
            const QString report = p.asker.asked.at(i + 1).text;
            for (const QString &words : reports.at(i).split(u'|'))
                QVERIFY2(report.contains(words), qPrintable(report));
            // A repeat follows every report but the last, and each report says so.
            QCOMPARE(report.endsWith(again), i + 1 < reports.size());
            QVERIFY2(!report.contains(u"noch einmal versucht"_s) || report.endsWith(again), qPrintable(report));
            const bool sent = report.contains(u"erfolgreich"_s);
            QVERIFY2(!sent || (change.isEmpty() && i + 1 == reports.size()), qPrintable(report));
            if (sent)
                continue;
            QVERIFY2(report.contains(u"adresse"_s, Qt::CaseInsensitive) == addresses, qPrintable(report));
            QCOMPARE(report.contains(u"\r\nBitte Mail-Adressen überprüfen!"_s), addresses);
        }
        // The server has seen every connection end: what it keeps is all it will ever have (a
        // server that stopped reading holds its side open, and never gets the whole mail).
        if (options.stallAfter < 0)
            QTRY_VERIFY_WITH_TIMEOUT(server.endedConnections() == server.connections(), 20000);
        QCOMPARE(server.mails().size(), stored);
        // A refused password is not offered again unasked.
        if (password != u"geheim")
            QCOMPARE(server.authAttempts(), 1);
        QCOMPARE(p.control(u"VornameBox"_s)->isVisibleTo(w), addresses);
        if (!addresses) {
            QCOMPARE(w->selectedKey(), u"btnTestversand"_s);
            QVERIFY(p.control(u"TestversandCommand"_s)->isVisibleTo(w));
            return;
        }
        // The toolbar shows the page the user was sent to.
        QCOMPARE(w->selectedKey(), u"btnAdresse"_s);
        QVERIFY(p.control(u"WechselZumSendenButton"_s)->isVisibleTo(w));
        p.click(u"WechselZumSendenButton"_s);
        QCOMPARE(w->selectedKey(), u"btnTestversand"_s);
        QVERIFY(p.control(u"TestversandCommand"_s)->isEnabled());
    }

    // Packing and sending a large application never holds up the window: a timer keeps firing
    // while the attachments are packed and while the mail goes out through a slow upload. The
    // send can be cancelled at either stage: nothing arrives, nothing is reported, and the
    // table of applications gets no row.
    void largeApplicationKeepsTheWindowResponsive_data()
    {
        QTest::addColumn<QString>("packing"); // "rows" ZIP cells ticked, "total" one archive, "" none
        QTest::addColumn<QString>("cancelWhile"); // "packing" or "upload"
        QTest::newRow("files as they are, cancelled during the upload") << QString() << u"upload"_s;
        QTest::newRow("ZIP rows, cancelled during the upload") << u"rows"_s << u"upload"_s;
        QTest::newRow("total archive, cancelled during the upload") << u"total"_s << u"upload"_s;
        QTest::newRow("total archive, cancelled while packing") << u"total"_s << u"packing"_s;
    }
    void largeApplicationKeepsTheWindowResponsive()
    {
        QFETCH(QString, packing);
        QFETCH(QString, cancelWhile);
        LocalSmtpServer::Options slow;
        slow.throttle = 500000;
        LocalSmtpServer server(LocalSmtpServer::Mode::Normal, u"geheim"_s, slow);
        QVERIFY2(server.start(), qPrintable(server.error()));
        Program p;
        OnlineBewerbung *w = p.open();
        p.fillPages(server.port());
        p.click(u"btnAnlagen"_s);
        // Ticked before the files are added, the total archive is packed by the send itself,
        // and a cancel while packing stops that packing.
        if (packing == u"total")
            p.click(u"GesamtZIPCheck"_s);
        // 30 MB that pack badly, as scanned certificates do.
        for (int i = 0; i < 3; ++i)
            p.attach(p.file(u"Zeugnis %1.pdf"_s.arg(i), noise(10'000'000, quint32(i))));
        auto *grid = p.control<QAbstractItemView>(u"Grid"_s);
        if (packing == u"rows") {
            for (int row = 0; row < 3; ++row)
                grid->model()->setData(grid->model()->index(row, OnlineAttachments::Zip), Qt::Checked, Qt::CheckStateRole);
        }
        // Packed copies made on ticking are not needed: the send packs what it sends.
        auto *status = p.control<QLabel>(u"StatusLabel"_s);
        QHash<QString, int> ticks;
        QTimer probe;
        connect(&probe, &QTimer::timeout, this, [&] { ++ticks[status->text()]; });
        probe.start(10);

        p.send(false);
        const QString packingText = u"Die Anlagen werden gepackt..."_s;
        const QString sendingText = u"Nachricht wird versandt..."_s;
        if (cancelWhile == u"packing") {
            QTRY_VERIFY(ticks.value(packingText) >= 3);
        } else {
            auto *bar = p.control<QProgressBar>(u"ProgressBar1"_s);
            QTRY_VERIFY_WITH_TIMEOUT(status->text() == sendingText && bar->value() > 0, 60000);
            QTRY_VERIFY(ticks.value(sendingText) >= 3);
            if (!packing.isEmpty())
                QVERIFY2(ticks.value(packingText) >= 3, qPrintable(QString::number(ticks.value(packingText))));
        }
        WindowFit::saveShot(w, u"OnlineBewerbung sending "_s + QString::fromLatin1(QTest::currentDataTag()));
        p.click(u"VersandAbbrechenCommand"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!p.control(u"Frame5"_s)->isVisibleTo(w), 15000);
        if (cancelWhile == u"packing") {
            // A send cancelled while packing is over once no packing runs any more and what its
            // end queued has run: a send that went on after it would be on its way now.
            auto *attachments = qobject_cast<OnlineAttachments *>(grid->model());
            auto *dispatch = w->findChild<MailDispatch *>();
            QVERIFY(attachments && dispatch);
            QTRY_VERIFY_WITH_TIMEOUT(!attachments->isPacking(), 30000);
            workOffQueue();
            QVERIFY(!dispatch->isBusy());
        }
        // Once the server has seen every connection end, nothing of the send can arrive (a send
        // cancelled while packing has made none).
        QTRY_VERIFY_WITH_TIMEOUT((cancelWhile == u"packing" || server.connections() > 0)
                                     && server.endedConnections() == server.connections(),
                                 30000);
        QCOMPARE(p.asker.asked.size(), 1); // the confirmation before the send
        QVERIFY(p.control(u"SendenCommand"_s)->isEnabled());
        QVERIFY(p.tableRows(u"Bäckerei Korn"_s).isEmpty());
        QCOMPARE(server.mails().size(), 0);
    }

    // A running send is in the ledger of running work and is never ended unasked: another
    // window's unload list passes the window by, its close asks (and "Nein" lets the send go
    // on); once the whole mail is out the close asks whether to stop waiting for the server's
    // answer. A send that went on is delivered and recorded.
    void runningSendIsNeverEndedUnasked_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("another window's unload list") << u"unload list"_s;
        QTest::newRow("close, Nein") << u"close no"_s;
        QTest::newRow("close, Ja") << u"close yes"_s;
        QTest::newRow("close with all data out") << u"data out"_s;
    }
    void runningSendIsNeverEndedUnasked()
    {
        QFETCH(QString, path);
        LocalSmtpServer::Options slow;
        slow.throttle = 600000;
        LocalSmtpServer server(LocalSmtpServer::Mode::Normal, u"geheim"_s, slow);
        QVERIFY2(server.start(), qPrintable(server.error()));
        Program p;
        OnlineBewerbung *w = p.open();
        p.fillPages(server.port());
        p.click(u"btnAnlagen"_s);
        p.attach(p.file(u"Zeugnisse.pdf"_s, noise(6'000'000)));
        QVERIFY(!p.ctx.ledger.isRunning());
        p.click(u"btnVersand"_s);
        p.asker.answers.enqueue(Prompt::Answer::Ok);
        p.click(u"SendenCommand"_s);
        QCOMPARE(p.asker.asked.size(), 1);
        auto *bar = p.control<QProgressBar>(u"ProgressBar1"_s);
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, 30000);
        QVERIFY(p.ctx.ledger.isRunning());

        if (path == u"unload list") {
            p.windows.unload(UnloadLists::benutzerFormLaden());
            QCOMPARE(p.asker.asked.size(), 1);
        } else if (path == u"data out") {
            QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 100, 60000);
            p.asker.answers.enqueue(Prompt::Answer::No);
            w->close();
            QCOMPARE(p.asker.asked.size(), 2);
            QCOMPARE(p.asker.asked.last().buttons, Prompt::Buttons::YesNo);
            QCOMPARE(p.asker.asked.last().defaultAnswer, std::optional(Prompt::Answer::No));
            QVERIFY2(p.asker.asked.last().text.contains(u"vollständig übertragen"_s), qPrintable(p.asker.asked.last().text));
        } else {
            p.asker.answers.enqueue(path == u"close yes" ? Prompt::Answer::Yes : Prompt::Answer::No);
            w->close();
            QCOMPARE(p.asker.asked.size(), 2);
            QCOMPARE(p.asker.asked.last().buttons, Prompt::Buttons::YesNo);
            // Enter keeps the send going.
            QCOMPARE(p.asker.asked.last().defaultAnswer, std::optional(Prompt::Answer::No));
            QVERIFY2(p.asker.asked.last().text.contains(u"wird gerade verschickt"_s), qPrintable(p.asker.asked.last().text));
        }
        if (path == u"close yes") {
            QTRY_VERIFY(!p.windows.isLoaded(OnlineBewerbung::name()));
            QVERIFY(!p.ctx.ledger.isRunning());
            QTRY_VERIFY_WITH_TIMEOUT(server.connections() > 0 && server.endedConnections() == server.connections(), 30000);
            QCOMPARE(server.mails().size(), 0);
            QVERIFY(p.tableRows(u"Bäckerei Korn"_s).isEmpty());
            return;
        }
        QVERIFY(p.windows.isLoaded(OnlineBewerbung::name()));
        const qsizetype before = p.asker.asked.size();
        QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.size(), before + 1, 60000);
        QCOMPARE(p.asker.asked.last().text, u"*** Ihre Bewerbung wurde erfolgreich verschickt! ***"_s);
        QVERIFY(!p.ctx.ledger.isRunning());
        QCOMPARE(server.mails().size(), 1);
        QCOMPARE(p.tableRows(u"Bäckerei Korn"_s).size(), 1);
        // The title of the next send is its own, not the last one's end.
        QCOMPARE(p.control<QLabel>(u"VersandLabel"_s)->text(), u"Mailversand abgeschlossen"_s);
        p.asker.answers.enqueue(Prompt::Answer::Ok);
        p.click(u"SendenCommand"_s);
        QVERIFY(p.control<QLabel>(u"VersandLabel"_s)->text() != u"Mailversand abgeschlossen"_s);
    }

    // The test send's watchdog watches the transfer, not the clock: a slow upload that keeps
    // moving runs past its minute many times over and arrives, and the window stays.
    void watchdogLetsAMovingTransferRun()
    {
        LocalSmtpServer::Options slow;
        slow.throttle = 1'200'000;
        LocalSmtpServer server(LocalSmtpServer::Mode::Normal, u"geheim"_s, slow);
        QVERIFY2(server.start(), qPrintable(server.error()));
        ManualTimerSource timers;
        Program p;
        p.ctx.timers = &timers;
        p.open();
        p.fillPages(server.port());
        p.click(u"btnAnlagen"_s);
        p.attach(p.file(u"Zeugnisse.pdf"_s, noise(4'500'000)));

        // Each time the upload moves on, 40 seconds pass on the watchdog's clock.
        auto *bar = p.control<QProgressBar>(u"ProgressBar1"_s);
        int seen = 0;
        qint64 passed = 0;
        QTimer clock;
        connect(&clock, &QTimer::timeout, this, [&] {
            if (bar->value() > seen && bar->value() < 100) {
                seen = bar->value();
                timers.advance(40000);
                passed += 40000;
            }
        });
        clock.start(5);
        p.send(true);
        QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.size(), 2, 60000); // the confirmation, then the outcome
        QCOMPARE(p.asker.asked.last().text, u"*** Ihre Bewerbung wurde erfolgreich verschickt! ***"_s);
        QVERIFY2(passed > 3 * 60000, qPrintable(QString::number(passed)));
        QVERIFY(p.windows.isLoaded(OnlineBewerbung::name()));
        QCOMPARE(server.mails().size(), 1);
    }

    // What the user typed as the subject, on the text page or on the preview, is what the mail
    // carries, together with the sentence added to the text; the send rewrites neither.
    void typedSubjectIsSent_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        QTest::newRow("text page") << u"btnText"_s << u"BetreffBox"_s;
        QTest::newRow("preview") << u"btnVorschau"_s << u"BetreffVorschauBox"_s;
    }
    void typedSubjectIsSent()
    {
        QFETCH(QString, page);
        QFETCH(QString, box);
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        Program p;
        p.open();
        p.fillPages(server.port());
        p.click(page);
        QCOMPARE(p.control<QLineEdit>(box)->text(), u"Bewerbung als Koch"_s);
        p.type(box, u"Initiativbewerbung Koch"_s);
        auto *text = p.control<QTextEdit>(u"MailTextBox"_s);
        text->moveCursor(QTextCursor::End);
        text->insertPlainText(u"\nIch freue mich auf Ihre Antwort."_s);
        p.send(false);
        QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.size(), 3, 15000);
        QCOMPARE(p.asker.asked.last().text, u"*** Ihre Bewerbung wurde erfolgreich verschickt! ***"_s);
        const QList<QJsonObject> mails = server.mails();
        QCOMPARE(mails.size(), 1);
        QCOMPARE(mails.first()[u"subject"].toString(), u"Initiativbewerbung Koch"_s);
        QVERIFY(mails.first()[u"body"].toString().contains(u"Ich freue mich auf Ihre Antwort."_s));
        QCOMPARE(p.control<QLineEdit>(u"BetreffBox"_s)->text(), u"Initiativbewerbung Koch"_s);
        p.click(u"btnText"_s);
        QCOMPARE(p.control<QLineEdit>(u"BetreffBox"_s)->text(), u"Initiativbewerbung Koch"_s);
    }

    // The first name taken from the application counts as the user's once any key is released
    // in its box, a key that changes nothing included: the later pages open then.
    void firstNameCountsOnAnyKeyRelease_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("End") << int(Qt::Key_End);
        QTest::newRow("Home") << int(Qt::Key_Home);
        QTest::newRow("Left") << int(Qt::Key_Left);
    }
    void firstNameCountsOnAnyKeyRelease()
    {
        QFETCH(int, key);
        Program p;
        p.state.record.Beruf = u"Koch"_s;
        p.state.record.StellenAngebotZ = u"j"_s;
        OnlineBewerbung *w = p.open();
        QVERIFY(w);
        auto *first = p.control<QLineEdit>(u"VornameBox"_s);
        QCOMPARE(first->text(), u"Anna"_s);
        QVERIFY(!p.control(u"btnText"_s)->isEnabled());
        first->setFocus();
        QTest::keyClick(first, Qt::Key(key));
        QCOMPARE(p.state.online.OnlineVorname, u"Anna"_s);
        QVERIFY(p.control(u"btnText"_s)->isEnabled());
        QVERIFY(p.control(u"btnVersand"_s)->isEnabled());
    }

    // The attachments page shows the program's data folder first, and the choice of
    // attachments starts there.
    void attachmentsStartInTheDataFolder()
    {
        Program p;
        const QString data = QDir::cleanPath(p.ctx.paths().datenOrdner());
        QVERIFY(QDir().mkpath(data));
        p.open();
        p.click(u"btnAnlagen"_s);
        auto *tree = p.control<QTreeView>(u"Dir1"_s);
        auto *model = qobject_cast<QFileSystemModel *>(tree->model());
        QTRY_COMPARE(model->filePath(tree->currentIndex()), data);
        p.dialogs.paths.enqueue(QString());
        p.click(u"AnhangCommand"_s);
        QCOMPARE(p.dialogs.requests.size(), 1);
        QCOMPARE(QDir::cleanPath(p.dialogs.requests.first().folder), data);
    }

    // A missing attachment stops the send before any connection; nothing is reported as sent.
    // The next press sends, and the server took that send's connection only.
    void missingAttachmentStopsBeforeConnecting()
    {
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        Program p(server.port());
        p.state.record.Beruf = u"Koch"_s;
        p.open();
        p.click(u"btnEinstellungen"_s);
        p.click(u"SMTPOptionNein"_s);
        const QString cv = p.file(u"Lebenslauf.pdf"_s, "cv");
        p.attach(cv);
        QVERIFY(QFile::remove(cv));
        p.click(u"btnTestversand"_s);
        p.asker.answers.enqueue(Prompt::Answer::Ok);
        p.click(u"TestversandCommand"_s);
        QTRY_COMPARE(p.asker.asked.size(), 2);
        QVERIFY2(p.asker.asked.last().text.contains(u"Lebenslauf.pdf"_s), qPrintable(p.asker.asked.last().text));
        QVERIFY(p.control(u"TestversandCommand"_s)->isEnabled());

        p.asker.answers.enqueue(Prompt::Answer::Ok); // no attachment
        p.asker.answers.enqueue(Prompt::Answer::Ok); // confirmation
        p.click(u"TestversandCommand"_s);
        QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.size(), 5, 15000);
        QCOMPARE(p.asker.asked.last().text, u"*** Ihre Bewerbung wurde erfolgreich verschickt! ***"_s);
        QCOMPARE(server.mails().size(), 1);
        QCOMPARE(server.connections(), 1);
    }

    // A hand-edited text survives showing the preview; after an input change the user is asked,
    // and No keeps the text. A change of the department alone asks nothing.
    void handEditsAreProtected()
    {
        Program p;
        p.state.record.Beruf = u"Koch"_s;
        p.state.record.StellenAngebot = u"n"_s;
        p.state.record.Einleitung = 1;
        p.state.app.online.OnlineFirma = u"Korn"_s;
        OnlineBewerbung *w = p.open();
        p.type(u"VornameBox"_s, u"Anna"_s);
        p.click(u"btnText"_s);
        QCOMPARE(w->selectedKey(), u"btnText"_s);
        auto *text = p.control<QTextEdit>(u"MailTextBox"_s);
        text->setFocus();
        QTest::keyClicks(text, u"Hallo"_s);
        const QString edited = text->toPlainText();
        p.click(u"btnVorschau"_s);
        QCOMPARE(p.asker.asked.size(), 0);
        QCOMPARE(p.control<QTextEdit>(u"MailboxTextVorschau"_s)->toPlainText(), edited);
        p.click(u"btnFirma"_s);
        p.type(u"FirmaabteilungBox"_s, u"Küche"_s);
        p.click(u"btnText"_s);
        QCOMPARE(p.asker.asked.size(), 0);
        p.type(u"FirmaBox"_s, u"Korn & Söhne"_s);
        p.asker.answers.enqueue(Prompt::Answer::No);
        p.click(u"btnText"_s);

        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked.first().text, u"Sie haben den Mailtext bereits manuell bearbeitet.\r\nWollen Sie diesen überschreiben?"_s);
        QCOMPARE(text->toPlainText(), edited);
        p.asker.answers.enqueue(Prompt::Answer::Yes);
        p.type(u"FirmaBox"_s, u"Korn"_s);
        p.click(u"btnText"_s);
        QVERIFY(text->toPlainText().contains(u"Korn\nKüche\n\n\nSehr geehrte Damen und Herren,"_s));
    }

    // A mail text edited by hand is the user's work until it goes out: a path that ends it asks,
    // and "Nein" keeps the program as it is; the settings typed are written by the path all the
    // same. Sent, the text is no work any more, and the path asks nothing.
    void handEditedMailTextIsWorkUntilSent()
    {
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        Program p;
        OnlineWork::join(p.ctx);
        p.open();
        QVERIFY(p.ctx.ledger.modified().empty());
        p.fillPages(server.port());
        p.click(u"btnText"_s);
        auto *text = p.control<QTextEdit>(u"MailTextBox"_s);
        text->setFocus();
        QTest::keyClicks(text, u"Hallo"_s);

        const QString title = u"Benutzer wechseln"_s;
        p.asker.answers.enqueue(Prompt::Answer::No);
        QVERIFY(!p.ctx.ledger.settle(title));
        QCOMPARE(p.asker.asked.last().title, title);
        QVERIFY2(p.asker.asked.last().text.startsWith(u"Der von Ihnen bearbeitete Mail-Text der Online-Bewerbung ist noch "
                                                      u"nicht versandt"_s),
                 qPrintable(p.asker.asked.last().text));
        OnlinebewerbungCfg cfg;
        QVERIFY(cfg.read(p.ctx.paths().onlinebewerbungCfgDatei(u"Anna"_s)).complete());
        QCOMPARE(cfg.OnlineSMTPServer, u"127.0.0.1:%1"_s.arg(server.port()));
        QCOMPARE(cfg.OnlineVorname, u"Anna"_s);
        QVERIFY(!p.ctx.ledger.modified().empty());

        p.send(false);
        QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.last().text, u"*** Ihre Bewerbung wurde erfolgreich verschickt! ***"_s, 15000);
        QVERIFY(p.ctx.ledger.modified().empty());
        const qsizetype asked = p.asker.asked.size();
        QVERIFY(p.ctx.ledger.settle(title));
        QCOMPARE(p.asker.asked.size(), asked);
    }

    // Closing keeps the values, writes the settings file without the password (which goes to
    // the secret store) and reading it back gives the same values, quotes included.
    void settingsFileAndKeptValues()
    {
        Program p;
        p.open();
        p.type(u"VornameBox"_s, u"An\"na"_s);
        p.click(u"btnEinstellungen"_s);
        p.click(u"SMTPOptionJa"_s);
        p.type(u"SMTPBox"_s, u"smtp.example.org"_s);
        p.type(u"SMTPUserBox"_s, u"anna"_s);
        p.type(u"PasswortBox"_s, u"Sehr\"Geheim"_s);
        p.click(u"btnFirma"_s);
        p.type(u"FirmaBox"_s, u"Korn"_s);
        p.windows.unload(OnlineBewerbung::name());

        const QString file = p.ctx.paths().onlinebewerbungCfgDatei(u"Anna"_s);
        const QByteArray bytes = *AtomicFile::read(file, test::AnyFileBytes);
        QVERIFY2(!bytes.contains("Geheim"), bytes.constData());
        OnlinebewerbungCfg cfg;
        QVERIFY(cfg.read(file).complete());
        QCOMPARE(cfg.OnlineVorname, u"An\"na"_s);
        QCOMPARE(cfg.OnlineSMTPServer, u"smtp.example.org"_s);
        std::optional<QString> stored;
        bool answered = false;
        p.platform.secrets->read(MailDispatch::passwordKey({MailAccount::Kind::Own, u"smtp.example.org"_s, u"anna"_s}),
                                 [&](const std::optional<QString> &secret) {
                                     stored = secret;
                                     answered = true;
                                 });
        QTRY_VERIFY(answered);
        QCOMPARE(stored, std::optional<QString>(u"Sehr\"Geheim"_s));

        // Reopened in the same run: the employer typed before, also when the record has another.
        p.state.record.Firmenname = u"Andere GmbH"_s;
        p.open();
        QCOMPARE(p.control<QLineEdit>(u"FirmaBox"_s)->text(), u"Korn"_s);
        QCOMPARE(p.control<QLineEdit>(u"VornameBox"_s)->text(), u"An\"na"_s);
        QVERIFY(p.control<QRadioButton>(u"SMTPOptionJa"_s)->isChecked());
        QCOMPARE(p.control<QLineEdit>(u"SMTPBox"_s)->text(), u"smtp.example.org"_s);
    }

    // The letter, named after the job and first in the list, is still attached when the window
    // is opened again, so the mail does not go out without it.
    void letterAttachmentSurvivesAReopen()
    {
        Program p;
        p.open();
        p.click(u"btnAnlagen"_s);
        const QString letter = p.file(u"Bewerbung als Industriekauffrau.pdf"_s, "%PDF-1.4 letter");
        const QString cv = p.file(u"Lebenslauf.pdf"_s, "%PDF-1.4 cv");
        p.attach(letter);
        p.attach(cv);
        p.windows.unload(OnlineBewerbung::name());

        p.open();
        p.click(u"btnAnlagen"_s);
        const QAbstractItemModel *grid = p.control<QAbstractItemView>(u"Grid"_s)->model();
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->index(0, 0).data().toString(), u"Bewerbung als Industriekauffrau.pdf"_s);
        QCOMPARE(grid->index(1, 0).data().toString(), u"Lebenslauf.pdf"_s);
    }

    // Closing hands the main window back: the outputs the data allow, the CV's output area and
    // toolbar button once the CV data are complete, and the four wizard entries. A CV wizard
    // left open keeps its step list, with the output area hidden under it.
    void closingEnablesTheMainWindowsOutputs_data()
    {
        QTest::addColumn<bool>("cvComplete");
        QTest::addColumn<bool>("thirdPageData");
        QTest::addColumn<bool>("cvWizardOpen");
        QTest::newRow("complete CV, third-page data") << true << true << false;
        QTest::newRow("no CV data, no third-page data") << false << false << false;
        QTest::newRow("complete CV, its wizard open") << true << false << true;
    }
    void closingEnablesTheMainWindowsOutputs()
    {
        QFETCH(bool, cvComplete);
        QFETCH(bool, thirdPageData);
        QFETCH(bool, cvWizardOpen);
        OutputProgram p;
        if (cvWizardOpen)
            p.vantor->pressControl(u"MenueEingabeLebenslauf"_s);
        Bewerbungsdaten &r = p.state.record;
        if (cvComplete) {
            r.NName = u"Groß"_s;
            r.Geburtsdatum = u"01.02.1990"_s;
            r.Schule1 = u"Grundschule"_s;
        }
        if (thirdPageData)
            r.Sprache1 = u"Englisch"_s;
        const MainWindow main(p.windows);
        QVERIFY(p.windows.load(OnlineBewerbung::name()));
        main.set(u"AusgabeDritteSeiteButton"_s, ControlProperty::Enabled, false);
        main.set(u"btnOutput"_s, ControlProperty::Enabled, false);
        main.setVisible(u"Textausgabe"_s, false);
        main.setVisible(u"AssistentLebenPicture"_s, true);
        for (int i = 0; i < 4; ++i)
            main.set(u"AssistentStatus_%1"_s.arg(i), ControlProperty::Enabled, false);
        p.windows.unload(OnlineBewerbung::name());

        QCOMPARE(main.get(u"AusgabeDritteSeiteButton"_s, ControlProperty::Enabled).toBool(), thirdPageData);
        QCOMPARE(main.get(u"btnOutput"_s, ControlProperty::Enabled).toBool(), cvComplete);
        QCOMPARE(p.windows.isLoaded(WindowNames::Leben_Assi), cvWizardOpen);
        WindowFit::saveShot(dynamic_cast<QWidget *>(p.vantor),
                            u"Vantor after OnlineBewerbung "_s + QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(main.get(u"Textausgabe"_s, ControlProperty::Visible).toBool(), cvComplete && !cvWizardOpen);
        QCOMPARE(main.get(u"AssistentLebenPicture"_s, ControlProperty::Visible).toBool(), !cvComplete || cvWizardOpen);
        for (int i = 0; i < 4; ++i)
            QVERIFY(main.get(u"AssistentStatus_%1"_s.arg(i), ControlProperty::Enabled).toBool());
    }

    // The mail text is built before every send, also when its page was never opened: the
    // employer never gets a mail without subject or text. What the user emptied is refused
    // with a message, and nothing goes out.
    void sendWithoutOpeningTheText_data()
    {
        QTest::addColumn<bool>("test");
        QTest::addColumn<QString>("emptied"); // the box the user empties, "" none
        QTest::addColumn<QString>("refusal"); // "" the mail goes out
        QTest::newRow("application, text page never opened") << false << QString() << QString();
        QTest::newRow("test, text page never opened") << true << QString() << QString();
        QTest::newRow("application, text emptied") << false << u"MailTextBox"_s << u"Der Text der Mail fehlt."_s;
        QTest::newRow("test, text emptied") << true << u"MailTextBox"_s << u"Der Text der Mail fehlt."_s;
        QTest::newRow("application, kept subject emptied") << false << u"BetreffBox"_s << u"Der Betreff der Mail fehlt."_s;
    }
    void sendWithoutOpeningTheText()
    {
        QFETCH(bool, test);
        QFETCH(QString, emptied);
        QFETCH(QString, refusal);
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        Program p;
        OnlineBewerbung *w = p.open();
        p.fillPages(server.port());
        if (emptied == u"BetreffBox") {
            // A subject kept from an earlier window is not filled in again once emptied.
            p.click(u"btnText"_s);
            p.windows.unload(OnlineBewerbung::name());
            w = p.open();
            p.click(u"btnText"_s);
            p.type(u"BetreffBox"_s, QString());
        } else if (!emptied.isEmpty()) {
            p.click(u"btnText"_s);
            p.control<QTextEdit>(emptied)->clear();
        }
        if (!refusal.isEmpty()) {
            p.click(test ? u"btnTestversand"_s : u"btnVersand"_s);
            p.asker.answers.enqueue(Prompt::Answer::Yes);
            p.click(test ? u"TestversandCommand"_s : u"SendenCommand"_s);
            QCOMPARE(p.asker.asked.size(), 1);
            QCOMPARE(p.asker.asked.constFirst().text, refusal + u"\r\nWollen Sie in das Eingabeformular wechseln?"_s);
            QCOMPARE(w->selectedKey(), u"btnText"_s);
            QCOMPARE(server.authAttempts(), 0);
            return;
        }
        p.send(test);
        QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.size(), 3, 15000);
        QCOMPARE(p.asker.asked.last().text, u"*** Ihre Bewerbung wurde erfolgreich verschickt! ***"_s);
        const QList<QJsonObject> mails = server.mails();
        QCOMPARE(mails.size(), 1);
        QCOMPARE(mails.first()[u"subject"].toString(), u"Bewerbung als Koch"_s);
        const QString body = mails.first()[u"body"].toString();
        QVERIFY2(body.contains(u"Sehr geehrte Frau Meier,"_s) && body.contains(u"Abendblatt"_s), qPrintable(body));
    }

    // The test send's watchdog guards the transfer, not the user: while the password prompt is
    // open it does not run, however long the user takes, and the window stays.
    void watchdogWaitsForThePassword_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("typed after a minute") << true;
        QTest::newRow("cancelled after a minute") << false;
    }
    void watchdogWaitsForThePassword()
    {
        QFETCH(bool, typed);
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        ManualTimerSource timers;
        Program p;
        p.ctx.timers = &timers;
        p.open();
        p.fillPages(server.port());
        p.type(u"PasswortBox"_s, QString());

        bool prompted = false;
        bool watchdogRan = true;
        qsizetype askedMeanwhile = -1;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *prompt = p.window() ? p.window()->findChild<QInputDialog *>() : nullptr;
            if (!prompt || !prompt->isVisible() || prompted)
                return;
            prompted = true;
            answer.stop();
            WindowFit::saveShot(prompt, u"OnlineBewerbung password question"_s);
            // The desktop's title bar shows the question's title whole.
            QVERIFY(prompt->frameGeometry().width() >= titleBarWidth(prompt->windowTitle()));
            watchdogRan = timers.find(u"TimeLimitTimer"_s)->isActive();
            timers.advance(90000);
            askedMeanwhile = p.asker.asked.size();
            if (typed) {
                prompt->setTextValue(u"geheim"_s);
                prompt->accept();
            } else {
                prompt->reject();
            }
        });
        answer.start();
        p.send(true);
        QTRY_VERIFY_WITH_TIMEOUT(prompted, 15000);
        QVERIFY(!watchdogRan);
        QCOMPARE(askedMeanwhile, 2); // the two questions before the send, nothing since
        if (typed) {
            QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.size(), 3, 15000);
            QCOMPARE(p.asker.asked.last().text, u"*** Ihre Bewerbung wurde erfolgreich verschickt! ***"_s);
            QCOMPARE(server.mails().size(), 1);
        } else {
            QTRY_VERIFY(p.control(u"TestversandCommand"_s)->isEnabled());
            QCOMPARE(p.asker.asked.size(), 2);
            QCOMPARE(server.mails().size(), 0);
        }
        QVERIFY(p.windows.isLoaded(OnlineBewerbung::name()));
        QCOMPARE(p.asker.unexpected, 0);
    }

    // A test send after the application keeps the application's row as it is: dated the day it
    // went out, so that the lists of applications keep it. The other way round the application
    // replaces the test's row.
    void testSendKeepsTheApplicationsRow_data()
    {
        QTest::addColumn<QList<bool>>("sends"); // in order, true a test send
        QTest::newRow("application, then test") << QList<bool>{false, true};
        QTest::newRow("test, then application") << QList<bool>{true, false};
        QTest::newRow("application, test, test") << QList<bool>{false, true, true};
    }
    void testSendKeepsTheApplicationsRow()
    {
        QFETCH(QList<bool>, sends);
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        Program p;
        p.open();
        p.fillPages(server.port());
        for (const bool test : sends) {
            const qsizetype before = p.asker.asked.size();
            p.send(test);
            QTRY_COMPARE_WITH_TIMEOUT(p.asker.asked.size(), before + 3, 15000);
            QCOMPARE(p.asker.asked.last().text, u"*** Ihre Bewerbung wurde erfolgreich verschickt! ***"_s);
        }
        QCOMPARE(server.mails().size(), sends.size());
        const QList<int> rows = p.tableRows(u"Bäckerei Korn"_s);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(p.store->table().text(rows.first(), Spalte::SpalteBeworbenAm),
                 QDate::currentDate().toString(u"dd.MM.yyyy"_s));
        QCOMPARE(p.store->table().text(rows.first(), Spalte::SpalteBewerbungAls), u"Koch"_s);
    }

    // The folder of the total archive is the program's own: a link in its place leads nowhere.
    // Opening and closing the window, and packing the total archive, leave the folder the link
    // points to as it was.
    void linkedTotalArchiveFolderStaysIntact_data()
    {
        QTest::addColumn<bool>("packed");
        QTest::newRow("window opened and closed") << false;
        QTest::newRow("total archive packed") << true;
    }
    void linkedTotalArchiveFolderStaysIntact()
    {
        QFETCH(bool, packed);
        Program p;
        const QString outside = p.dir.filePath(u"Eigenes"_s);
        const QStringList own = {u"Lebenslauf.pdf"_s, u"Zeugnisse/Abitur.pdf"_s};
        for (const QString &file : own)
            p.file(u"../Eigenes/"_s + file, "own");
        const QString folder = p.ctx.paths().onlineZipFolder();
        QDir().mkpath(QFileInfo(QDir::cleanPath(folder)).path());
        QVERIFY(QFile::link(outside, QDir::cleanPath(folder)));

        p.open();
        if (packed) {
            p.click(u"btnAnlagen"_s);
            p.attach(p.file(u"Anschreiben.pdf"_s, "%PDF-1.4 letter"));
            p.click(u"GesamtZIPCheck"_s);
        }
        p.windows.unload(OnlineBewerbung::name());

        QCOMPARE(filesBelow(outside), own);
    }

    // "Weiter" and "Zurück" walk the seven steps; the checks of the text page lead to the
    // missing input.
    void navigation()
    {
        Program p;
        OnlineBewerbung *w = p.open();
        QCOMPARE(w->selectedKey(), u"btnAdresse"_s);
        p.click(u"OnlineBewerbungWeiter"_s);
        QCOMPARE(w->selectedKey(), u"btnFirma"_s);
        p.click(u"OnlineBewerbungWeiter"_s);
        QCOMPARE(w->selectedKey(), u"btnAngebot"_s);
        p.click(u"OnlineBewerbungWeiter"_s); // no job-offer answer yet
        QCOMPARE(p.asker.asked.last().text,
                 u"Es fehlen noch Angaben zum Stellenangebot.\r\nEs wird das Eingabeformular gewechselt."_s);
        QCOMPARE(w->selectedKey(), u"btnAngebot"_s);
        // The article frame asks only when the name's ending gives no article.
        p.click(u"StellenangebotOptionJa"_s);
        p.click(u"StellenangebotZOptionJa"_s);
        QVERIFY(p.control(u"ZeitungFrame"_s)->isVisibleTo(w));
        p.type(u"ZeitungBox"_s, u"Stellenportal"_s);
        QVERIFY(p.control(u"ZeitungArtikelFrame"_s)->isVisibleTo(w));
        p.type(u"ZeitungBox"_s, u"Abendblatt"_s);
        QVERIFY(!p.control(u"ZeitungArtikelFrame"_s)->isVisibleTo(w));
        QCOMPARE(p.state.record.Artikel, u"dem"_s);
        QCOMPARE(p.state.record.StatusSchreiben, qint16(1));
        p.click(u"StellenangebotOptionNein"_s);
        QCOMPARE(p.state.record.StatusSchreiben, qint16(1));
        QVERIFY(p.control(u"KeinStellenangebotFrame"_s)->isVisibleTo(w));
        QVERIFY(!p.control(u"ZeitungFrame"_s)->isVisibleTo(w));
        p.click(u"OnlineBewerbungWeiter"_s); // no job title
        QCOMPARE(w->selectedKey(), u"btnFirma"_s);
        p.click(u"OnlineBewerbungZurueck"_s);
        QCOMPARE(w->selectedKey(), u"btnAdresse"_s);
        p.click(u"btnEinstellungen"_s);
        p.click(u"OnlineBewerbungWeiter"_s);
        QCOMPARE(w->selectedKey(), u"btnAdresse"_s);
        // A job title but no firm: the text page asks whether to go and fill it in.
        p.click(u"btnFirma"_s);
        p.type(u"BerufMailBox"_s, u"Koch"_s);
        p.click(u"OnlineBewerbungWeiter"_s);
        QCOMPARE(w->selectedKey(), u"btnAngebot"_s);
        p.asker.answers.enqueue(Prompt::Answer::No);
        p.click(u"OnlineBewerbungWeiter"_s);
        QCOMPARE(p.asker.asked.last().text,
                 u"Es fehlen Angaben zur Firma.\r\nWollen Sie in das Eingabeformular wechseln?"_s);
    }
};

QTEST_MAIN(TestOnlineBewerbung)
#include "tst_onlinebewerbung.moc"
