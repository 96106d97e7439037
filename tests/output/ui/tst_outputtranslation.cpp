#include "OutputProgram.h"

#include "FakeTranslator.h"
#include "richtext/ui/RichTextEditor.h"

#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// The sample CV in the output window, with translations over a gated page.
struct Fixture
{
    Fixture()
        : page(std::make_shared<GatedTranslationPage>())
        , translator(page)
    {
        p.platform.translation = std::move(translator.web);
        const QString muster = p.paths().datenOrdner() + u"muster.kvf";
        if (QFile::copy(dataPath(u"frame/muster.kvf"_s), muster)) {
            p.open(muster);
            p.chooseCv();
        }
        window = p.output();
    }
    ~Fixture()
    {
        page->answer(1000);
        QThreadPool::globalInstance()->waitForDone();
        OutputProgram::settle();
    }
    void chooseEnglish()
    {
        window->pressControl(u"SpracheEinUndAusblendenCommand_0"_s);
        window->pressControl(u"SpracheImage_1"_s);
    }
    QString text() const { return window->editor()->plainText(); }
    bool shown(const QString &name) const { return !window->findChild<QWidget *>(name)->isHidden(); }

    std::shared_ptr<GatedTranslationPage> page;
    FakeTranslator translator;
    OutputProgram p;
    TextausgabeForm *window = nullptr;
};

} // namespace

class TestOutputTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The English CV waits for its translations without holding the window: the progress bar
    // and "Abbrechen" show, the German CV stays, a queued timer fires; when the texts are in
    // the English CV is made with them. The next run takes them from the cache.
    void englishCvWaitsForItsTranslations()
    {
        Fixture f;
        QVERIFY(f.window);
        f.chooseEnglish();
        QVERIFY(f.page->asked.tryAcquire(1, 10000));
        QVERIFY(f.shown(u"ProgressBar1"_s));
        QVERIFY(f.shown(u"UebersetzungAbbrechen"_s));
        QVERIFY(f.text().contains(u"Persönliche Daten", Qt::CaseInsensitive));
        bool fired = false;
        QTimer::singleShot(0, f.window, [&fired] { fired = true; });
        QTRY_VERIFY(fired);

        // Another choice meanwhile is not lost: the fetch starts again for it.
        f.window->pressControl(u"SpracheImage_2"_s);
        QCOMPARE(f.p.state.app.outputLanguage.AmerikanischFlag, qint16(-1));
        f.page->answer(1000);
        QTRY_VERIFY(f.text().contains(u"EN["));
        QVERIFY(f.text().contains(u"Personal data"));
        QVERIFY(!f.shown(u"UebersetzungAbbrechen"_s));
        QVERIFY(!f.shown(u"ProgressBar1"_s));
        const QString english = f.text();
        QVERIFY(f.p.asker.asked.isEmpty());

        QThreadPool::globalInstance()->waitForDone();
        const int asked = f.page->asked.available();
        f.window->pressControl(u"OK"_s);
        QCOMPARE(f.text(), english);
        QCOMPARE(f.page->asked.available(), asked);
    }

    // "Abbrechen" ends the wait: the English CV is made at once with the German texts it lacks,
    // without a notice.
    void cancelMakesTheCvWithGermanTexts()
    {
        Fixture f;
        QVERIFY(f.window);
        f.chooseEnglish();
        QVERIFY(f.page->asked.tryAcquire(1, 10000));
        qobject_cast<QPushButton *>(f.window->findChild<QWidget *>(u"UebersetzungAbbrechen"_s))->click();
        QVERIFY(f.text().contains(u"Personal data"));
        QVERIFY(!f.text().contains(u"EN["));
        QVERIFY(!f.shown(u"UebersetzungAbbrechen"_s));
        QVERIFY(f.p.asker.asked.isEmpty());
    }

    // The window closed while the page waits: it goes, nothing is generated for it afterwards.
    void closedDuringTheFetch()
    {
        Fixture f;
        QVERIFY(f.window);
        f.chooseEnglish();
        QVERIFY(f.page->asked.tryAcquire(1, 10000));
        f.p.asker.answers << Prompt::Answer::No; // the save question, should it come
        f.window->pressControl(u"Abbrechen"_s);
        OutputProgram::settle();
        QVERIFY(!f.p.output());
        f.page->answer(1000);
        QThreadPool::globalInstance()->waitForDone();
        OutputProgram::settle();
        QVERIFY(!f.p.output());
        QVERIFY(!f.p.windows.find(WindowNames::DruckenLeben));
    }
};

QTEST_MAIN(TestOutputTranslation)
#include "tst_outputtranslation.moc"
