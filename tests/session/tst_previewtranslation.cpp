#include "FakePlatform.h"
#include "FakeTranslator.h"

#include "platform/BlockTranslation.h"
#include "session/PreviewTranslation.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <array>

using namespace kd;
using namespace Qt::StringLiterals;

// A live preview over a page that answers only when let through.
class TestPreviewTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each keystroke shows its preview at once, the lacking texts in German; when they are in,
    // the latest preview is shown again in English, and no text is asked for twice.
    void previewIsShownAtOnceAndAgainWhenTheTextsAreIn()
    {
        QTemporaryDir dir;
        PlatformServices platform = test::fakePlatform(dir.path());
        auto page = std::make_shared<GatedTranslationPage>();
        FakeTranslator translator(page);
        platform.translation = std::move(translator.web);
        std::array<QString, 4> cache;
        std::array<QString, 4> sources;
        BlockTranslation translation(cache, sources, platform.translation.get(), nullptr, u"Lebenslauf"_s);

        QStringList shown;
        const auto preview = [&](const QString &text) {
            return [&, text] {
                translation.beginRun();
                shown << translation.Uebersetzung(text, 10) + u"|" + translation.Uebersetzung(u"Hobby"_s, 20);
            };
        };
        {
            PreviewTranslation previews(platform);
            previews.show(preview(u"Schach"_s), preview(u"Schach"_s));
            QCOMPARE(shown, QStringList{u"Schach|Hobby"_s});
            QVERIFY(page->asked.tryAcquire(1, 10000));
            QVERIFY(previews.fetching());

            // A keystroke while the page waits: shown at once, no wait.
            previews.show(preview(u"Schachspiel"_s), preview(u"Schachspiel"_s));
            QCOMPARE(shown.size(), 2);
            QCOMPARE(shown.last(), u"Schachspiel|Hobby"_s);

            page->answer(2);
            // The refresh shows the latest preview with what came; its new text is fetched next.
            QTRY_COMPARE(shown.size(), 3);
            QCOMPARE(shown.last(), u"Schachspiel|EN[Hobby]"_s);
            QVERIFY(page->asked.tryAcquire(2, 10000));
            page->answer();
            QTRY_COMPARE(shown.size(), 4);
            QCOMPARE(shown.last(), u"EN[Schachspiel]|EN[Hobby]"_s);
            QTRY_VERIFY(!previews.fetching());
        }
        page->answer(100);
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(page->asked.available(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPreviewTranslation)
#include "tst_previewtranslation.moc"
