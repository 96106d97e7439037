/*
 * Checks a web translation from the call to the answer, against a local HTTP server. A typical
 * test sets the page on a ServerThread, builds a Translator on its address and calls
 * InternetUebersetzung, then looks at the returned code, the output text, the prompts and the
 * requests the server saw. The failure tests demand the result 0 and no prompt. decodePage is
 * tested on its own, with bytes and a content type and no network.
 */
#include "platform/HttpTranslationBackend.h"
#include "platform/WebTranslation.h"

#include "LocalHttpServer.h"

#include <QTcpServer>
#include <QTest>
#include <QThread>

using namespace kd;
using namespace Qt::StringLiterals;
using kd::test::LocalHttpServer;

namespace {

// The translation blocks its calling thread until the page is in, as it does in the program, so
// the local server runs on a thread of its own.
class ServerThread
{
public:
    ServerThread()
    {
        m_thread.start();
        // The move has to come before the first run, because a blocking call to an object of the
        // calling thread would deadlock. The server is created inside run so that it belongs to
        // the thread whose event loop serves it.
        m_context.moveToThread(&m_thread);
        run([this] {
            m_server = new LocalHttpServer;
            m_started = m_server->start();
        });
    }
    ~ServerThread()
    {
        QThread *home = QThread::currentThread();
        // The server is deleted in its own thread. An object can only be moved away by the thread
        // it lives in, so the context is sent home from there too and is later destroyed in the
        // calling thread. The event loop must still run for this, so quit comes after.
        run([this, home] {
            delete m_server;
            m_context.moveToThread(home);
        });
        m_thread.quit();
        // Destroying a QThread that still runs aborts the program, so its end is awaited.
        m_thread.wait();
    }

    bool started() const { return m_started; }
    QString base() const { return u"http://127.0.0.1:%1"_s.arg(m_port()); }

    void respond(const QString &path, const LocalHttpServer::Response &response)
    {
        run([&] { m_server->setResponse(path, response); });
    }
    QList<LocalHttpServer::Request> requests()
    {
        QList<LocalHttpServer::Request> result;
        run([&] { result = m_server->requests(); });
        return result;
    }
    int answered()
    {
        int result = 0;
        run([&] { result = m_server->answered(); });
        return result;
    }

private:
    // Runs the function on the server thread and returns only when it has finished, so references
    // to the caller's variables stay valid and members written there, such as m_started, can be
    // read afterwards. The function passed in must not call run itself, as that would deadlock.
    template<typename F>
    void run(F function)
    {
        QMetaObject::invokeMethod(&m_context, function, Qt::BlockingQueuedConnection);
    }
    quint16 m_port() const
    {
        quint16 port = 0;
        const_cast<ServerThread *>(this)->run([&] { port = m_server->port(); });
        return port;
    }

    QThread m_thread;
    QObject m_context;
    LocalHttpServer *m_server = nullptr;
    bool m_started = false;
};

LocalHttpServer::Response page(const QByteArray &body, const QByteArray &contentType = "text/html; charset=utf-8",
                               int status = 200, int delayMs = 0)
{
    return LocalHttpServer::Response{status, body, contentType, delayMs};
}

struct Translator
{
    // The callback stores each prompt through this, so a Translator must stay where it was built.
    // prompts is declared before translation and therefore exists before the callback can run.
    explicit Translator(const QString &address)
        : translation(std::make_unique<HttpTranslationBackend>(), address, [this](const Prompt &prompt) {
            prompts.append(prompt);
            return Prompt::Answer::Ok;
        })
    {
        translation.setConsent(WebTranslation::Consent::Given);
    }

    QList<Prompt> prompts;
    WebTranslation translation;
};

} // namespace

class TestHttpTranslationBackend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void translatesThroughThePage()
    {
        ServerThread server;
        QVERIFY(server.started());
        server.respond(u"/"_s, page("<html><body><span id=\"result_box\">Greetings &amp; Co/100%</span></body></html>"));

        Translator t(server.base() + u"/"_s);
        QString out;
        // The result is -1 on success and 0 in the failure tests below.
        QCOMPARE(t.translation.InternetUebersetzung(u"Grüße & Co/100%"_s, u"DE"_s, u"EN"_s, out), qint16(-1));
        QCOMPARE(out, u"Greetings & Co/100%"_s);
        QVERIFY(t.prompts.isEmpty());

        const QList<LocalHttpServer::Request> requests = server.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].method, QByteArray("GET"));
        // The text travels percent-encoded in the query; the fragment never leaves the computer.
        QCOMPARE(requests[0].target, QByteArray("/?sl=DE&tl=EN&text=Gr%C3%BC%C3%9Fe%20%26%20Co%2F100%25"));
    }

    // A page that does not come ends the wait at the time-out: the request went out, and the
    // call returned empty before the server answered (30 s later, long after the one second).
    void slowPageEndsAtTheTimeOut()
    {
        ServerThread server;
        QVERIFY(server.started());
        server.respond(u"/"_s, page("<div id=\"result_box\">late</div>", "text/html", 200, 30000));

        Translator t(server.base());
        QString out;
        QCOMPARE(t.translation.InternetUebersetzung(u"Hallo"_s, u"DE"_s, u"EN"_s, out, 1), qint16(0));
        // Asked right after the call: the answer is due after 30000 ms, so a count of 0 shows that
        // the call did not wait for it.
        QCOMPARE(server.answered(), 0);
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(out, QString());
        QVERIFY(t.prompts.isEmpty());
    }

    void quietFailures_data()
    {
        QTest::addColumn<LocalHttpServer::Response>("response");
        QTest::addColumn<bool>("requested");
        QTest::newRow("not found") << page("<div id=\"result_box\">x</div>", "text/html", 404) << true;
        QTest::newRow("server error") << page("<div id=\"result_box\">x</div>", "text/html", 500) << true;
        QTest::newRow("no result element") << page("<html><body>Wartung</body></html>") << true;
        // The element is complete and the status is 200; the body, more than 1024 bytes over the
        // limit, is what makes this row fail to translate.
        QTest::newRow("page too large")
            << page("<div id=\"result_box\">" + QByteArray(HttpTranslationBackend::MaximumPageBytes + 1024, 'x') + "</div>")
            << true;
    }
    void quietFailures()
    {
        QFETCH(LocalHttpServer::Response, response);
        ServerThread server;
        QVERIFY(server.started());
        server.respond(u"/"_s, response);

        Translator t(server.base());
        QString out;
        QCOMPARE(t.translation.InternetUebersetzung(u"Hallo"_s, u"DE"_s, u"EN"_s, out), qint16(0));
        QCOMPARE(out, QString());
        QVERIFY(t.prompts.isEmpty());
        QCOMPARE(server.requests().size(), 1);
    }

    void nobodyListening()
    {
        // Port 0 lets the system pick a free port. Once the probe is closed it no longer listens
        // there, so the address is well formed but has no server behind it.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();

        Translator t(u"http://127.0.0.1:%1"_s.arg(port));
        QString out;
        QCOMPARE(t.translation.InternetUebersetzung(u"Hallo"_s, u"DE"_s, u"EN"_s, out), qint16(0));
        QCOMPARE(out, QString());
        QVERIFY(t.prompts.isEmpty());
    }

    void emptyAddressSendsNothing()
    {
        ServerThread server;
        QVERIFY(server.started());
        server.respond(u"/"_s, page("<div id=\"result_box\">Hello</div>"));
        Translator t{QString()};
        QString out;
        QCOMPARE(t.translation.InternetUebersetzung(u"Hallo"_s, u"DE"_s, u"EN"_s, out), qint16(0));
        QVERIFY(server.requests().isEmpty());
        QVERIFY(t.prompts.isEmpty());
    }

    void decodePage_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("expected");
        // The literal is split before the e because e is a hex digit and would be read as part of
        // the escape before it.
        QTest::newRow("UTF-8 by header") << QByteArray("Gr\xc3\xbc\xc3\x9f" "e") << QByteArray("text/html; charset=UTF-8")
                                         << u"Grüße"_s;
        QTest::newRow("Windows-1252 by header") << QByteArray("Gr\xfc\xdf" "e \x80") << QByteArray("text/html; charset=windows-1252")
                                                << u"Grüße €"_s;
        // In Windows-1252 the bytes 84 and 93 are quotation marks; in ISO-8859-1 they would be
        // control characters. The charset name is also quoted here.
        QTest::newRow("Latin-1 read as Windows-1252") << QByteArray("\x84x\x93") << QByteArray("text/html;charset=\"ISO-8859-1\"")
                                                      << u"„x“"_s;
        QTest::newRow("UTF-8 by default") << QByteArray("Gr\xc3\xbc\xc3\x9f" "e") << QByteArray("text/html") << u"Grüße"_s;
        // With no content type given, C3 A4 still becomes ä. The markup stays in the result, as
        // decodePage only decodes.
        QTest::newRow("meta declaration") << QByteArray("<meta charset=\"utf-8\">\xc3\xa4") << QByteArray() << u"<meta charset=\"utf-8\">ä"_s;
        QTest::newRow("unknown charset falls back") << QByteArray("\xc3\xa4") << QByteArray("text/html; charset=x-nonsense")
                                                    << u"ä"_s;
    }
    void decodePage()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, expected);
        QCOMPARE(HttpTranslationBackend::decodePage(body, contentType), expected);
    }
};

QTEST_GUILESS_MAIN(TestHttpTranslationBackend)
#include "tst_httptranslationbackend.moc"
