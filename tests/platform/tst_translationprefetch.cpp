#include "FakeTranslator.h"

#include "platform/BlockTranslation.h"
#include "platform/TranslationPrefetch.h"

#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <array>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// A fetch over a gated page, with the block cache of a CV.
struct Fixture
{
    Fixture()
        : page(std::make_shared<GatedTranslationPage>())
        , translator(page)
        , translation(cache, sources, translator.web.get(),
                      [this](const Prompt &p) {
                          told << p;
                          return Prompt::Answer::Ok;
                      },
                      u"Lebenslauf"_s)
    {
    }
    ~Fixture()
    {
        // Whatever still waits is let through; the workers end before the page goes.
        page->answer(100);
        QThreadPool::globalInstance()->waitForDone();
    }
    QStringList run()
    {
        translation.beginRun();
        return {translation.Uebersetzung(u"Eins"_s, 10), translation.Uebersetzung(u"Zwei"_s, 20),
                translation.Uebersetzung(u"Drei"_s, 30)};
    }
    // Waits until the worker has put the next text to the page.
    bool pageAsked() { return page->asked.tryAcquire(1, 10000); }

    std::shared_ptr<GatedTranslationPage> page;
    FakeTranslator translator;
    std::array<QString, 4> cache;
    std::array<QString, 4> sources;
    QList<Prompt> told;
    BlockTranslation translation;
};

} // namespace

class TestTranslationPrefetch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // While the page keeps the first text, the GUI thread goes on (a queued timer fires), the
    // progress follows the texts, and the run after the fetch holds the English texts.
    void guiThreadGoesOnWhileThePageWaits()
    {
        Fixture f;
        TranslationPrefetch fetch(f.translator.web.get());
        QSignalSpy progress(&fetch, &TranslationPrefetch::progress);
        QSignalSpy finished(&fetch, &TranslationPrefetch::finished);
        QVERIFY(fetch.start([&f] { f.run(); }));
        QVERIFY(fetch.isRunning());
        QVERIFY(f.pageAsked());

        bool fired = false;
        QTimer::singleShot(0, &fetch, [&fired] { fired = true; });
        QTRY_VERIFY(fired);
        QVERIFY(fetch.isRunning());
        QCOMPARE(finished.size(), 0);

        f.page->answer();
        QTRY_COMPARE(progress.size(), 2);
        QCOMPARE(progress.at(0).at(0).toInt(), 0);
        QCOMPARE(progress.at(1).at(0).toInt(), 33);
        f.page->answer(2);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(progress.last().at(0).toInt(), 100);
        QVERIFY(!fetch.wasCancelled());
        QCOMPARE(f.run(), (QStringList{u"EN[Eins]"_s, u"EN[Zwei]"_s, u"EN[Drei]"_s}));
        QVERIFY(f.told.isEmpty());

        // A second run finds everything in the cache and sends nothing.
        const int asked = f.page->asked.available();
        QVERIFY(!fetch.start([&f] { f.run(); }));
        QCOMPARE(f.page->asked.available(), asked);
    }

    // Cancelling ends the wait at once: the run keeps the German texts it lacks, without a
    // notice, and what the page sends later is dropped.
    void cancelKeepsTheGermanTexts()
    {
        Fixture f;
        TranslationPrefetch fetch(f.translator.web.get());
        QSignalSpy finished(&fetch, &TranslationPrefetch::finished);
        QVERIFY(fetch.start([&f] { f.run(); }));
        QVERIFY(f.pageAsked());
        f.page->answer();
        QVERIFY(f.pageAsked());
        QTRY_COMPARE(fetch.results().size(), 1);

        fetch.cancel();
        QCOMPARE(finished.size(), 1);
        QVERIFY(fetch.wasCancelled());
        QVERIFY(!fetch.isRunning());
        QCOMPARE(f.run(), (QStringList{u"EN[Eins]"_s, u"Zwei"_s, u"Drei"_s}));
        QVERIFY(f.told.isEmpty());

        f.page->answer(2);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(fetch.results().size(), 1);
    }

    // A fetch cancelled and started again at once (a later choice in the output window): what
    // the first one's worker had already sent back is not taken for the second one's texts.
    void aCancelledFetchPostsNothingIntoTheNext()
    {
        Fixture f;
        TranslationPrefetch fetch(f.translator.web.get());
        QSignalSpy finished(&fetch, &TranslationPrefetch::finished);
        QVERIFY(fetch.fetch({u"Eins"_s, u"Zwei"_s}));
        QVERIFY(f.pageAsked());
        f.page->answer();
        QVERIFY(f.pageAsked()); // "Eins" is back, waiting in the event queue
        fetch.cancel();
        QVERIFY(fetch.fetch({u"Drei"_s}));
        QCoreApplication::processEvents();
        QVERIFY(fetch.results().isEmpty());
        f.page->answer();
        QVERIFY(f.pageAsked());
        f.page->answer();
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(fetch.results().size(), 1);
        QCOMPARE(fetch.results().value(u"Drei"_s), u"EN[Drei]"_s);
    }

    // The window that owned the fetch goes while the page still waits: nothing is delivered to
    // it, and the worker ends on its own.
    void ownerGoneDuringTheFetch()
    {
        Fixture f;
        auto fetch = std::make_unique<TranslationPrefetch>(f.translator.web.get());
        int finished = 0;
        connect(fetch.get(), &TranslationPrefetch::finished, this, [&finished] { ++finished; });
        QVERIFY(fetch->start([&f] { f.run(); }));
        QVERIFY(f.pageAsked());
        fetch.reset();
        f.page->answer(3);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(finished, 0);
        QCOMPARE(f.run(), (QStringList{u"Eins"_s, u"Zwei"_s, u"Drei"_s}));
    }

    // The question whether texts may leave the computer comes on the GUI thread before anything
    // is sent; a refusal sends nothing and tells nothing.
    void consentIsAskedBeforeSending_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("sends");
        QTest::newRow("yes") << int(Prompt::Answer::Yes) << true;
        QTest::newRow("no") << int(Prompt::Answer::No) << false;
    }
    void consentIsAskedBeforeSending()
    {
        QFETCH(int, answer);
        QFETCH(bool, sends);
        auto page = std::make_shared<FakeTranslationPage>();
        QList<Prompt> asked;
        WebTranslation web(page, u"https://uebersetzer.example"_s, [&](const Prompt &p) {
            asked << p;
            return Prompt::Answer(answer);
        });
        TranslationPrefetch fetch(&web);
        QSignalSpy finished(&fetch, &TranslationPrefetch::finished);
        QCOMPARE(fetch.fetch({u"Hallo"_s, u"Welt"_s}), sends);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().buttons, Prompt::Buttons::YesNo);
        if (sends)
            QVERIFY(finished.wait(test::hangLimit(10000)));
        QCOMPARE(page->sent, sends ? (QStringList{u"Hallo"_s, u"Welt"_s}) : QStringList());
        QCOMPARE(fetch.results().value(u"Welt"_s), sends ? u"EN[Welt]"_s : QString());
        QVERIFY(!web.failed(u"Hallo"_s));
    }
};

QTEST_GUILESS_MAIN(TestTranslationPrefetch)
#include "tst_translationprefetch.moc"
