#include "FakeTranslator.h"

#include "platform/BlockTranslation.h"

#include <QTest>

#include <array>

using namespace kd;
using namespace Qt::StringLiterals;

// The generators' block cache over the web translation.
class TestBlockTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A run never asks the page: in a collection it notes what it lacks and keeps the German
    // text; the next run takes the fetched translations into the cache, and the one after asks
    // for nothing. An edited text is wanted again; a text without a slot is kept by its text.
    void lackingTextsAreCollectedAndCached()
    {
        FakeTranslator translator;
        std::array<QString, 4> cache;
        std::array<QString, 4> sources;
        BlockTranslation t(cache, sources, translator.web.get(), nullptr, u"Lebenslauf"_s);
        const auto run = [&t] {
            t.beginRun();
            return QStringList{t.Uebersetzung(u"Eins"_s, 10), t.Uebersetzung(u"Zwei"_s, 20),
                               t.Uebersetzung(u"Ohne Platz"_s, 990)};
        };

        QCOMPARE(run(), (QStringList{u"Eins"_s, u"Zwei"_s, u"Ohne Platz"_s}));
        QVERIFY(translator.page->sent.isEmpty());
        QVERIFY(translator.prefetch(run));
        QCOMPARE(translator.page->sent, (QStringList{u"Eins"_s, u"Zwei"_s, u"Ohne Platz"_s}));
        QCOMPARE(run(), (QStringList{u"EN[Eins]"_s, u"EN[Zwei]"_s, u"EN[Ohne Platz]"_s}));
        QCOMPARE(cache[1], u"EN[Zwei]"_s);
        QCOMPARE(sources[1], u"Zwei"_s);

        // A second run finds everything in the cache: nothing to fetch.
        QVERIFY(!translator.prefetch(run));
        QCOMPARE(translator.page->sent.size(), 3);

        // An edited text is wanted again.
        {
            const WebTranslation::Collection collection(*translator.web, true);
            QCOMPARE(t.Uebersetzung(u"Zwei!"_s, 20), u"Zwei!"_s);
            QCOMPARE(t.Uebersetzung(u"Zwei"_s, 20), u"EN[Zwei]"_s);
            QCOMPARE(collection.wanted(), QStringList{u"Zwei!"_s});
        }

        // The unload forgets every translation, the ones without a slot too.
        t.clear();
        QVERIFY(translator.prefetch(run));
        QCOMPARE(translator.page->sent.size(), 6);
    }

    // A page that does not answer costs one text per fetch: the others stay German at once, the
    // user is told once, and the next final run asks again.
    void silentPageIsAskedOncePerFetch()
    {
        FakeTranslator translator;
        std::array<QString, 4> cache;
        std::array<QString, 4> sources;
        QList<Prompt> told;
        BlockTranslation t(cache, sources, translator.web.get(),
                           [&told](const Prompt &p) {
                               told << p;
                               return Prompt::Answer::Ok;
                           },
                           u"Lebenslauf"_s);
        const auto run = [&t] {
            t.beginRun();
            return QStringList{t.Uebersetzung(u"Eins"_s, 10), t.Uebersetzung(u"Zwei"_s, 20),
                               t.Uebersetzung(u"Drei"_s, 30)};
        };
        translator.page->silent = true;
        QVERIFY(translator.prefetch(run));
        QCOMPARE(translator.page->sent, QStringList{u"Eins"_s});
        QVERIFY(told.isEmpty());
        QCOMPARE(run(), (QStringList{u"Eins"_s, u"Zwei"_s, u"Drei"_s}));
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().text, u"Die Übersetzung ist nicht rechtzeitig eingetroffen.\r\nDie betroffenen Texte stehen deutsch "
                                     u"im Lebenslauf; bitte prüfen und ggf. selbst übersetzen."_s);
        QCOMPARE(told.first().title, u"Hinweis:"_s);
        // The same failure is not told twice (a preview after the final run).
        run();
        QCOMPARE(told.size(), 1);
        QVERIFY(cache[0].isEmpty());

        // The next fetch asks again; a page that answers now fills the cache.
        translator.page->silent = false;
        QVERIFY(translator.prefetch(run));
        QCOMPARE(run(), (QStringList{u"EN[Eins]"_s, u"EN[Zwei]"_s, u"EN[Drei]"_s}));
        QCOMPARE(told.size(), 1);
    }

    // Without a page address, or with the English interface, nothing is wanted or sent.
    void nothingToTranslate()
    {
        FakeTranslator translator;
        std::array<QString, 4> cache;
        std::array<QString, 4> sources;
        BlockTranslation t(cache, sources, translator.web.get(), nullptr, u"Lebenslauf"_s);
        const auto run = [&t] { (void)t.Uebersetzung(u"Eins"_s, 10); };
        t.setInterfaceEnglish(true);
        QVERIFY(!translator.prefetch(run));
        t.setInterfaceEnglish(false);
        translator.web->setAddress(QString());
        QVERIFY(!translator.prefetch(run));
        translator.web->setAddress(u"https://uebersetzer.example"_s);
        translator.web->setConsent(WebTranslation::Consent::Refused);
        QVERIFY(!translator.prefetch(run));
        QVERIFY(translator.page->sent.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBlockTranslation)
#include "tst_blocktranslation.moc"
