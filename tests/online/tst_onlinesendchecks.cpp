/*
 * Tests the checks that run before an online application is mailed, on hand-built inputs and
 * without a window or a mail server. Each row of the main test starts from one complete input and
 * spoils a field or two, so the answer can be traced to that change. ersterFehler is judged by how
 * its message begins and where Yes leads, adresseGueltig by valid or not, and rueckfragen by the
 * number and wording of its prompts. Qt Test pairs a function with its rows by name, so checks
 * needs checks_data beside it.
 */
#include "online/OnlineSendChecks.h"

#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;
using S = OnlineSendInput::Smtp;
using T = OnlineSendProblem::Target;

// addColumn and QFETCH carry the struct through Qt's meta-type system, which this registers. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(OnlineSendInput)

namespace {

// Passes as an application and as a test send. It leaves relay, smtpServer and failures at their
// defaults, and rows build on that: Nein passes here only while relay defaults to true, and "ja
// without server" fails only while smtpServer starts empty.
OnlineSendInput complete()
{
    OnlineSendInput in;
    in.firma = u"Bäckerei Korn"_s;
    in.name = u"Groß"_s;
    in.mail = u"anna@example.org"_s;
    in.firmaMail = u"jobs@korn.example"_s;
    in.smtp = S::Nein;
    in.attachments = 2;
    in.subject = u"Bewerbung als Koch"_s;
    in.body = u"Sehr geehrte Damen und Herren,\r\n"_s;
    return in;
}

} // namespace

class TestOnlineSendChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The checks in their order: the first failing one speaks and says where Yes leads.
    void checks_data()
    {
        QTest::addColumn<OnlineSendInput>("in");
        QTest::addColumn<bool>("test");
        QTest::addColumn<QString>("says"); // empty: no problem
        // None stands for "no problem" and also for a problem that leads to no page, as with an
        // employer address lacking its @. Only an empty says column tells the two apart.
        QTest::addColumn<int>("onYes");
        // Every call changes a fresh copy, so no row inherits the change of another.
        auto with = [](auto change) {
            OnlineSendInput in = complete();
            change(in);
            return in;
        };
        QTest::newRow("complete") << complete() << false << QString() << int(T::None);
        QTest::newRow("complete, test") << complete() << true << QString() << int(T::None);
        // Firm and sender are both missing here, and the firm speaks: this row fixes the order of
        // those two checks.
        QTest::newRow("no firm") << with([](auto &in) { in.firma.clear(); in.name.clear(); }) << false
                                 << u"Der Firmenname fehlt."_s << int(T::Firma);
        QTest::newRow("test needs no firm and no employer address")
            << with([](auto &in) { in.firma.clear(); in.firmaMail.clear(); }) << true << QString() << int(T::None);
        QTest::newRow("no sender") << with([](auto &in) { in.name.clear(); }) << false << u"Der Absender fehlt."_s
                                   << int(T::Adresse);
        QTest::newRow("no own address") << with([](auto &in) { in.mail.clear(); }) << false
                                        << u"Ihre Mailadresse fehlt."_s << int(T::Adresse);
        // The same gap as in the row above, but a test send words it differently, so each wording
        // needs its row.
        QTest::newRow("no own address, test") << with([](auto &in) { in.mail.clear(); }) << true
                                              << u"Es fehlt Ihre Mail-Adresse."_s << int(T::Adresse);
        QTest::newRow("no employer address") << with([](auto &in) { in.firmaMail.clear(); }) << false
                                             << u"Die Mailadresse des Empfängers fehlt."_s << int(T::Firma);
        // The sample address is taken from the class, so the row follows if it changes. Yes leads
        // to Adresse for the application, but to Seite1Direkt for the test send below.
        QTest::newRow("example address")
            << with([](auto &in) { in.mail = OnlineSendChecks::BeispielMailadresse(); }) << false
            << u"Bitte geben Sie eine gültige Mail-Adresse ein!"_s << int(T::Adresse);
        QTest::newRow("example address, test")
            << with([](auto &in) { in.mail = OnlineSendChecks::BeispielMailadresse(); }) << true
            << u"Bitte geben Sie Ihre eigene Mail-Adresse ein!"_s << int(T::Seite1Direkt);
        QTest::newRow("employer address without @") << with([](auto &in) { in.firmaMail = u"jobs.korn.example"_s; })
                                                    << false << u"Die angegebene Email-Adresse ist nicht gültig"_s
                                                    << int(T::None);
        // The address has an @ and a dot, but the dot belongs to "anna.gross"; one is needed after
        // the @.
        QTest::newRow("dot only before @") << with([](auto &in) { in.mail = u"anna.gross@example"_s; }) << true
                                           << u"Ihre Email-Adresse ist nicht gültig: Bitte überprüfen!"_s
                                           << int(T::Seite1Direkt);
        QTest::newRow("ja without server") << with([](auto &in) { in.smtp = S::Ja; }) << false
                                           << u"Zum erfolgreichen Versand muß ein SMTP-Server"_s << int(T::None);
        QTest::newRow("ja without server, test") << with([](auto &in) { in.smtp = S::Ja; }) << true
                                                 << u"Zum erfolgreichen Versand muß ein SMTP-Server"_s << int(T::None);
        QTest::newRow("no option") << with([](auto &in) { in.smtp = S::None; }) << false
                                   << u"Zum erfolgreichen Versand muß ein SMTP-Server"_s << int(T::None);
        // With the relay in place, undecided counts like "nein". The same choice without a relay
        // is refused further down.
        QTest::newRow("weiß nicht passes") << with([](auto &in) { in.smtp = S::WeissNicht; }) << false << QString()
                                           << int(T::None);
        QTest::newRow("ja with server") << with([](auto &in) { in.smtp = S::Ja; in.smtpServer = u"smtp.x.de"_s; })
                                        << false << QString() << int(T::None);
        // Without a relay "nein" and "weiß nicht" have no server: said before any question.
        QTest::newRow("nein without relay") << with([](auto &in) { in.relay = false; }) << false
                                            << u"Zum erfolgreichen Versand muß ein SMTP-Server"_s << int(T::None);
        QTest::newRow("weiß nicht without relay, test")
            << with([](auto &in) { in.smtp = S::WeissNicht; in.relay = false; }) << true
            << u"Zum erfolgreichen Versand muß ein SMTP-Server"_s << int(T::None);
        // An empty mail never goes out, to the employer or as a test; Yes leads to the text page.
        QTest::newRow("no subject") << with([](auto &in) { in.subject.clear(); }) << false
                                    << u"Der Betreff der Mail fehlt.\r\nWollen Sie"_s << int(T::Text);
        // Two spaces count as no subject.
        QTest::newRow("blank subject, test") << with([](auto &in) { in.subject = u"  "_s; }) << true
                                             << u"Der Betreff der Mail fehlt."_s << int(T::Text);
        // Line breaks alone count as no text.
        QTest::newRow("no text") << with([](auto &in) { in.body = u"\r\n\r\n"_s; }) << false
                                 << u"Der Text der Mail fehlt.\r\nWollen Sie"_s << int(T::Text);
        QTest::newRow("no text, test") << with([](auto &in) { in.body.clear(); }) << true << u"Der Text der Mail fehlt."_s
                                       << int(T::Text);
        // Text and sender are both missing; the address checks come first, so the sender is named.
        QTest::newRow("address before text") << with([](auto &in) { in.body.clear(); in.name.clear(); }) << false
                                             << u"Der Absender fehlt."_s << int(T::Adresse);
        // The user's own server makes the relay irrelevant, so its absence is no problem.
        QTest::newRow("ja with server without relay")
            << with([](auto &in) { in.smtp = S::Ja; in.smtpServer = u"smtp.x.de"_s; in.relay = false; }) << false
            << QString() << int(T::None);
    }
    void checks()
    {
        QFETCH(OnlineSendInput, in);
        QFETCH(bool, test);
        QFETCH(QString, says);
        QFETCH(int, onYes);
        const std::optional<OnlineSendProblem> problem = OnlineSendChecks::ersterFehler(in, test);
        if (says.isEmpty()) {
            // The conditional keeps the failure text from reading an empty optional.
            QVERIFY2(!problem, problem ? qPrintable(problem->prompt.text) : "");
            return;
        }
        // This has to come before the lines below, which dereference problem: QVERIFY leaves the
        // function when it fails.
        QVERIFY(problem);
        // Comparing only the start lets a row hold just the opening of a longer message.
        QVERIFY2(problem->prompt.text.startsWith(says), qPrintable(problem->prompt.text));
        QCOMPARE(int(problem->onYes), onYes);
        // The hint offers 'nein' only where a relay stands behind it.
        if (says.startsWith(u"Zum erfolgreichen Versand"_s))
            QCOMPARE(problem->prompt.text.contains(u"'nein' wählen"_s), in.relay);
    }

    void addressForm_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("shortest") << u"a@b.c"_s << true;
        QTest::newRow("no @") << u"ab.c"_s << false;
        QTest::newRow("dot before @ only") << u"a.b@c"_s << false;
        // "a@" and 199 x make 201 characters, so the dot is the 202nd. The address is refused
        // although a dot follows the @.
        QTest::newRow("dot beyond 201") << (u"a@"_s + QString(199, u'x') + u".de"_s) << false;
    }
    void addressForm()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(OnlineSendChecks::adresseGueltig(address), valid);
    }

    // The no-attachment question and the confirmation: the application send always asks them,
    // the test send only while no attempt failed.
    void questions()
    {
        OnlineSendInput in = complete();
        in.attachments = 0;
        // Two prompts: the question about the missing attachment, then the confirmation.
        QCOMPARE(OnlineSendChecks::rueckfragen(in, false).size(), 2);
        QCOMPARE(OnlineSendChecks::rueckfragen(in, true).size(), 2);
        QVERIFY(OnlineSendChecks::rueckfragen(in, true).last().text.contains(u"zur Kontrolle an sie selbst"_s));
        in.failures = 1;
        QCOMPARE(OnlineSendChecks::rueckfragen(in, false).size(), 2);
        // One failed attempt silences both questions of the test send, while the application above
        // still asks its two.
        QCOMPARE(OnlineSendChecks::rueckfragen(in, true).size(), 0);
        // Failures go back to 0 and one attachment is present, so only the confirmation is left
        // and first() below is that prompt.
        in.failures = 0;
        in.attachments = 1;
        const QList<Prompt> asked = OnlineSendChecks::rueckfragen(in, false);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().buttons, Prompt::Buttons::OkCancel);
        QCOMPARE(asked.first().title, u"Online-Bewerbung"_s);
    }
};

// The checks need no widgets, so a QCoreApplication is enough and the test runs without a display.
// The moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestOnlineSendChecks)
#include "tst_onlinesendchecks.moc"
