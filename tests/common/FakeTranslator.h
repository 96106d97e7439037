#pragma once

#include "platform/BlockTranslation.h"
#include "platform/TranslationBackend.h"
#include "platform/TranslationPrefetch.h"
#include "platform/WebTranslation.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QSignalSpy>
#include <QUrlQuery>

#include <functional>

#include <memory>

// A web translation over a fake page: it answers "EN[<text>]" for every text, or nothing when
// told to stay silent (a time-out), and counts what was sent. The page is asked on the fetch's
// worker thread; read `sent` once the fetch has finished.
class FakeTranslationPage : public kd::TranslationBackend
{
public:
    std::optional<QString> fetchElementText(const QUrl &address, const QString &, QDeadlineTimer) override
    {
        const QString text = QUrlQuery(address).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded);
        sent << text;
        if (silent)
            return std::nullopt;
        return u"EN[" + text + u"]";
    }
    QStringList sent;
    bool silent = false;
};

// A page that answers "EN[<text>]" only when the test lets one answer through (`answer`), so a
// test can look at the window while a fetch waits. `asked` counts the texts that reached it.
// A test lets every waiting text through before it ends.
class GatedTranslationPage : public kd::TranslationBackend
{
public:
    std::optional<QString> fetchElementText(const QUrl &address, const QString &, QDeadlineTimer) override
    {
        const QString text = QUrlQuery(address).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded);
        asked.release();
        gate.acquire();
        return u"EN[" + text + u"]";
    }
    void answer(int count = 1) { gate.release(count); }
    QSemaphore asked;
    QSemaphore gate;
};

struct FakeTranslator
{
    FakeTranslator()
    {
        auto owned = std::make_shared<FakeTranslationPage>();
        page = owned.get();
        make(owned);
    }
    // Over a gated page instead: `gated` holds it, `page` is null.
    explicit FakeTranslator(std::shared_ptr<GatedTranslationPage> page)
        : gated(page)
    {
        make(std::move(page));
    }

    void make(std::shared_ptr<kd::TranslationBackend> backend)
    {
        web = std::make_unique<kd::WebTranslation>(std::move(backend), QStringLiteral("https://uebersetzer.example"),
                                                   [this](const kd::Prompt &prompt) {
                                                       prompts << prompt;
                                                       return kd::Prompt::Answer::Ok;
                                                   });
        web->setConsent(kd::WebTranslation::Consent::Given);
    }

    // What the output window does before a final run: a dry run of `run` finds the texts it
    // lacks, and they are fetched (waiting here, as only a test may). Then run it for real.
    bool prefetch(const std::function<void()> &run)
    {
        kd::TranslationPrefetch fetch(web.get());
        QSignalSpy finished(&fetch, &kd::TranslationPrefetch::finished);
        if (!fetch.start(run))
            return false;
        return finished.wait(kd::test::hangLimit(10000));
    }

    FakeTranslationPage *page = nullptr;
    std::shared_ptr<GatedTranslationPage> gated;
    std::unique_ptr<kd::WebTranslation> web;
    QList<kd::Prompt> prompts;
};
