/*
 * Tests translation through a web page without any network. Each Fixture gives WebTranslation a
 * fake backend, which records calls and returns a prepared page text, and a callback that records
 * prompts and plays back prepared answers. A test sets the consent or queues an answer, calls
 * InternetUebersetzung, and then checks the result (-1 for a translation, 0 for none), the output
 * text and what was asked or sent. The last tests call the static requestAddress and check how
 * text and language codes are encoded.
 */
#include "platform/TranslationBackend.h"
#include "platform/WebTranslation.h"

#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// Gives the same answer to every call until a test changes it, and returns at once, so no test has
// to wait.
class FakeBackend : public TranslationBackend
{
public:
    struct Call
    {
        QUrl address;
        QString elementId;
        qint64 remainingMs;
    };

    std::optional<QString> fetchElementText(const QUrl &address, const QString &elementId,
                                            QDeadlineTimer deadline) override
    {
        // The remaining time is read now and stored as a number, because the deadline itself would
        // go on running down until the test looks at it.
        calls.append({address, elementId, deadline.remainingTime()});
        return answer;
    }

    // No value stands for a page that did not load, an empty string for a page that shows nothing.
    // Without a setting it is the former.
    std::optional<QString> answer;
    QList<Call> calls;
};

// The callback captures this, so a Fixture has to stay where it was built and must not be moved.
struct Fixture
{
    explicit Fixture(const QString &address = u"https://uebersetzer.example"_s)
    {
        auto owned = std::make_unique<FakeBackend>();
        // Taken before the move below, which leaves owned empty. The pointer is good for as long
        // as translation keeps the backend.
        backend = owned.get();
        translation = std::make_unique<WebTranslation>(std::move(owned), address, [this](const Prompt &prompt) {
            prompts.append(prompt);
            // Ok is the answer when none is queued, so tests that only expect a message need not
            // prepare one.
            return answers.isEmpty() ? Prompt::Answer::Ok : answers.takeFirst();
        });
    }

    FakeBackend *backend = nullptr;
    std::unique_ptr<WebTranslation> translation;
    QList<Prompt> prompts;
    QList<Prompt::Answer> answers;
};

} // namespace

class TestWebTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingIsSent_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::newRow("empty text") << u"https://uebersetzer.example"_s << QString() << u"DE"_s << u"EN"_s;
        QTest::newRow("same languages") << u"https://uebersetzer.example"_s << u"Hallo"_s << u"DE"_s << u"DE"_s;
        QTest::newRow("no address") << QString() << u"Hallo"_s << u"DE"_s << u"EN"_s;
        // Blanks count as no address and end quietly. A malformed address is treated differently
        // and brings up a message, see failuresAreShownUnlessSuppressed.
        QTest::newRow("blank address") << u"  "_s << u"Hallo"_s << u"DE"_s << u"EN"_s;
    }
    void nothingIsSent()
    {
        QFETCH(QString, address);
        QFETCH(QString, text);
        QFETCH(QString, source);
        QFETCH(QString, target);
        // Consent is left unset on purpose: with nothing to send, not even the question may
        // appear, which the empty list of prompts shows.
        Fixture f(address);
        f.backend->answer = u"Hello"_s;
        // The earlier content shows that out is left untouched, not cleared, when nothing is sent.
        QString out = u"vorher"_s;
        QCOMPARE(f.translation->InternetUebersetzung(text, source, target, out), qint16(0));
        QCOMPARE(out, u"vorher"_s);
        QVERIFY(f.backend->calls.isEmpty());
        QVERIFY(f.prompts.isEmpty());
    }

    void results_data()
    {
        QTest::addColumn<std::optional<QString>>("page");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("out");
        QTest::newRow("translated") << std::optional<QString>(u"Hello world"_s) << -1 << u"Hello world"_s;
        // Text that comes back equal to the input is still handed out, but it does not count as a
        // translation, so the result is 0.
        QTest::newRow("page shows the text unchanged") << std::optional<QString>(u"Hallo Welt"_s) << 0 << u"Hallo Welt"_s;
        QTest::newRow("page shows nothing") << std::optional<QString>(QString()) << 0 << QString();
        QTest::newRow("page did not load") << std::optional<QString>() << 0 << QString();
    }
    void results()
    {
        QFETCH(std::optional<QString>, page);
        QFETCH(int, result);
        QFETCH(QString, out);
        Fixture f;
        // With consent given beforehand, any prompt recorded here would be an unexpected one.
        f.translation->setConsent(WebTranslation::Consent::Given);
        f.backend->answer = page;
        QString translation;
        QCOMPARE(f.translation->InternetUebersetzung(u"Hallo Welt"_s, u"DE"_s, u"EN"_s, translation), qint16(result));
        QCOMPARE(translation, out);
        QCOMPARE(f.backend->calls.size(), 1);
        QCOMPARE(f.backend->calls[0].elementId, u"result_box"_s);
        QVERIFY(f.prompts.isEmpty());
    }

    void firstUseAsksOnce()
    {
        Fixture f;
        f.backend->answer = u"Hello"_s;
        // Only one answer is queued. A second question would get Ok and show up as a second
        // prompt, which the count after the second call rules out.
        f.answers = {Prompt::Answer::Yes};
        QString out;
        QCOMPARE(f.translation->InternetUebersetzung(u"Hallo"_s, u"DE"_s, u"EN"_s, out), qint16(-1));
        QCOMPARE(f.prompts.size(), 1);
        QCOMPARE(f.prompts[0].buttons, Prompt::Buttons::YesNo);
        QVERIFY(f.prompts[0].text.contains(u"uebersetzer.example"));
        QVERIFY(f.prompts[0].text.contains(u"verlässt damit diesen Computer"));
        QCOMPARE(f.translation->consent(), WebTranslation::Consent::Given);

        out.clear();
        QCOMPARE(f.translation->InternetUebersetzung(u"Welt"_s, u"DE"_s, u"EN"_s, out), qint16(-1));
        QCOMPARE(f.prompts.size(), 1);
        QCOMPARE(f.backend->calls.size(), 2);
    }

    void refusalSendsNothing()
    {
        Fixture f;
        f.backend->answer = u"Hello"_s;
        f.answers = {Prompt::Answer::No};
        QString out;
        QCOMPARE(f.translation->InternetUebersetzung(u"Hallo"_s, u"DE"_s, u"EN"_s, out), qint16(0));
        // The refusal is remembered: the second call returns 0 with no further question and
        // without reaching the backend.
        QCOMPARE(f.translation->InternetUebersetzung(u"Welt"_s, u"DE"_s, u"EN"_s, out), qint16(0));
        QCOMPARE(f.prompts.size(), 1);
        QVERIFY(f.backend->calls.isEmpty());
        QCOMPARE(f.translation->consent(), WebTranslation::Consent::Refused);
    }

    void failuresAreShownUnlessSuppressed_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("timeout");
        // Just outside the range on the upper side, as -1 is on the lower; 0 itself is valid, as
        // deadlineIsTheTimeOut shows.
        QTest::newRow("time-out above 59") << u"https://uebersetzer.example"_s << 60;
        QTest::newRow("negative time-out") << u"https://uebersetzer.example"_s << -1;
        QTest::newRow("file address") << u"file:///etc"_s << 3;
        QTest::newRow("no scheme") << u"uebersetzer.example"_s << 3;
        QTest::newRow("address with query") << u"https://uebersetzer.example/?x=1"_s << 3;
        QTest::newRow("address with user") << u"https://a:b@uebersetzer.example"_s << 3;
    }
    void failuresAreShownUnlessSuppressed()
    {
        QFETCH(QString, address);
        QFETCH(int, timeout);
        // The flag decides only about the message: 0 shows it and -1 suppresses it, while the
        // result and the unused backend are the same. Each flag gets a new Fixture, so the prompts
        // are counted from zero.
        for (const qint16 flag : {qint16(0), qint16(-1)}) {
            Fixture f(address);
            // Without this the single prompt counted below could be the question for consent
            // instead of the failure.
            f.translation->setConsent(WebTranslation::Consent::Given);
            f.backend->answer = u"Hello"_s;
            QString out;
            QCOMPARE(f.translation->InternetUebersetzung(u"Hallo"_s, u"DE"_s, u"EN"_s, out, timeout, flag), qint16(0));
            QVERIFY(f.backend->calls.isEmpty());
            QCOMPARE(f.prompts.size(), flag == -1 ? 0 : 1);
            if (flag == 0)
                QCOMPARE(f.prompts[0].icon, Prompt::Icon::Stop);
        }
    }

    void deadlineIsTheTimeOut()
    {
        Fixture f;
        f.translation->setConsent(WebTranslation::Consent::Given);
        QString out;
        f.translation->InternetUebersetzung(u"Hallo"_s, u"DE"_s, u"EN"_s, out, 3);
        f.translation->InternetUebersetzung(u"Hallo"_s, u"DE"_s, u"EN"_s, out, 0);
        QCOMPARE(f.backend->calls.size(), 2);
        // The time-out is in seconds, so 3 gives at most 3000 ms; the lower bound leaves one
        // second for the call itself. A time-out of 0 still reaches the backend, with a deadline
        // that has already passed.
        QVERIFY(f.backend->calls[0].remainingMs > 2000 && f.backend->calls[0].remainingMs <= 3000);
        QCOMPARE(f.backend->calls[1].remainingMs, 0);
    }

    void requestAddress_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        // The query names the source language first, the fragment the target first: EN, DE and the
        // text, joined by encoded bars (%7C).
        QTest::newRow("plain") << u"https://uebersetzer.example"_s << u"Hallo"_s
                               << QByteArray("https://uebersetzer.example/?sl=DE&tl=EN&text=Hallo#EN%7CDE%7CHallo");
        // The slash already there is not doubled, whereas the plain address above gets one added.
        QTest::newRow("trailing slash and path") << u"http://127.0.0.1:8080/t/"_s << u"a b"_s
                                                 << QByteArray("http://127.0.0.1:8080/t/?sl=DE&tl=EN&text=a%20b#EN%7CDE%7Ca%20b");
        // Encoding goes by UTF-8 bytes, so "ü" becomes %C3%BC. A space is %20 and a plus sign %2B,
        // which keeps the two apart.
        QTest::newRow("delimiters are encoded")
            << u"https://uebersetzer.example"_s << u"Grüße & Co/100%#x+y|z=1?"_s
            << QByteArray("https://uebersetzer.example/?sl=DE&tl=EN&text=Gr%C3%BC%C3%9Fe%20%26%20Co%2F100%25%23x%2By%7Cz%3D1%3F"
                          "#EN%7CDE%7CGr%C3%BC%C3%9Fe%20%26%20Co%2F100%25%23x%2By%7Cz%3D1%3F");
        QTest::newRow("line breaks") << u"https://uebersetzer.example"_s << u"a\r\nb"_s
                                     << QByteArray("https://uebersetzer.example/?sl=DE&tl=EN&text=a%0D%0Ab#EN%7CDE%7Ca%0D%0Ab");
    }
    void requestAddress()
    {
        QFETCH(QString, page);
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        const std::optional<QUrl> url = WebTranslation::requestAddress(page, text, u"DE"_s, u"EN"_s);
        QVERIFY(url);
        QCOMPARE(url->toEncoded(), expected);
        // Decoding must give back the exact input, so the encoding has lost nothing, line breaks
        // included.
        QCOMPARE(queryText(*url), text);
    }

    void languageCodesCannotChangeTheAddress()
    {
        // Left as they are, "&" would begin a second text parameter and "#" would end the query
        // early. Encoded, "DE&text=y" stays one value, DE%26text%3Dy.
        const std::optional<QUrl> url =
            WebTranslation::requestAddress(u"https://uebersetzer.example"_s, u"x"_s, u"DE&text=y"_s, u"EN#"_s);
        QVERIFY(url);
        QCOMPARE(url->query(QUrl::FullyEncoded), u"sl=DE%26text%3Dy&tl=EN%23&text=x"_s);
    }

private:
    // Splits the query while it is still encoded: an "&" inside the text is %26 at that point and
    // cannot be taken for a separator. It stands outside the private slots, so Qt Test does not
    // run it as a test.
    static QString queryText(const QUrl &url)
    {
        const QStringList items = url.query(QUrl::FullyEncoded).split(u'&');
        for (const QString &item : items) {
            // The prefix "text=" has five characters, hence the mid(5) below.
            if (item.startsWith(u"text="))
                return QUrl::fromPercentEncoding(item.mid(5).toUtf8());
        }
        return {};
    }
};

QTEST_GUILESS_MAIN(TestWebTranslation)
#include "tst_webtranslation.moc"
