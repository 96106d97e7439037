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
    // A page that does not answer costs one wait per run, not one per block: the other blocks
    // of the run keep their German text at once, and the user is told once.
    void silentPageIsWaitedForOncePerRun()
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
        translator.page->silent = true;
        t.beginRun();
        QCOMPARE(t.Uebersetzung(u"Eins"_s, 10), u"Eins"_s);
        QCOMPARE(t.Uebersetzung(u"Zwei"_s, 20), u"Zwei"_s);
        QCOMPARE(t.Uebersetzung(u"Drei"_s, 30), u"Drei"_s);
        QCOMPARE(translator.page->sent, QStringList{u"Eins"_s});
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().text, BlockTranslation::failureText(u"Lebenslauf"_s));

        // The next run tries again; a page that answers now fills the cache.
        translator.page->silent = false;
        t.beginRun();
        QCOMPARE(t.Uebersetzung(u"Zwei"_s, 20), u"EN[Zwei]"_s);
        QCOMPARE(cache[1], u"EN[Zwei]"_s);
        QCOMPARE(sources[1], u"Zwei"_s);
        // A hit asks the page nothing; an edited text is translated again.
        QCOMPARE(t.Uebersetzung(u"Zwei"_s, 20), u"EN[Zwei]"_s);
        QCOMPARE(t.Uebersetzung(u"Zwei!"_s, 20), u"EN[Zwei!]"_s);
        QCOMPARE(translator.page->sent, (QStringList{u"Eins"_s, u"Zwei"_s, u"Zwei!"_s}));
    }
};

QTEST_GUILESS_MAIN(TestBlockTranslation)
#include "tst_blocktranslation.moc"
