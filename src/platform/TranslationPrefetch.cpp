#include "platform/TranslationPrefetch.h"

#include "platform/TranslationBackend.h"
#include "platform/WebTranslation.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QUrl>

#include <atomic>

namespace kd {

namespace {

// As long as the generators waited for one text before.
constexpr int kSecondsPerText = 3;

} // namespace

// What the worker shares with its owner. The owner is cleared, under the lock, before it goes:
// the worker posts to it only while holding the lock, so it never posts to a destroyed owner,
// and what it posted before is dropped with the owner.
struct TranslationPrefetch::Shared
{
    QMutex mutex;
    TranslationPrefetch *owner = nullptr;
    std::atomic_bool cancelled = false;

    template <class Call>
    void post(Call call)
    {
        const QMutexLocker lock(&mutex);
        if (TranslationPrefetch *to = owner)
            QMetaObject::invokeMethod(to, [to, call] { call(to); }, Qt::QueuedConnection);
    }
};

TranslationPrefetch::TranslationPrefetch(WebTranslation *web, QObject *parent)
    : QObject(parent)
    , m_web(web)
{
}

TranslationPrefetch::~TranslationPrefetch()
{
    detach();
}

bool TranslationPrefetch::start(const std::function<void()> &run, bool dryRun)
{
    // A run that is not dry is shown whatever happens; it collects only when it can fetch.
    if (m_running || !m_web || !m_web->enabled()) {
        if (run && !dryRun)
            run();
        return false;
    }
    QStringList wanted;
    {
        const WebTranslation::Collection collection(*m_web, dryRun);
        if (run)
            run();
        wanted = collection.wanted();
    }
    return fetch(wanted);
}

bool TranslationPrefetch::fetch(const QStringList &texts)
{
    if (m_running || !m_web || texts.isEmpty())
        return false;
    m_texts = texts;
    ++m_generation;
    m_results.clear();
    m_done = 0;
    m_cancelled = false;
    m_failed = false;

    // On the GUI thread: the question whether texts may leave the computer, and the address.
    QList<QUrl> addresses;
    for (const QString &text : texts) {
        const std::optional<QUrl> address =
            m_web->prepare(text, QStringLiteral("DE"), QStringLiteral("EN"), kSecondsPerText);
        if (!address) {
            // A refusal needs no word and no notice; an unusable address was told and fails the
            // run's texts, as a page that does not answer does.
            m_failed = m_web->consent() != WebTranslation::Consent::Refused;
            break;
        }
        addresses.append(*address);
    }
    if (addresses.size() < texts.size()) {
        deliver();
        return false;
    }

    m_running = true;
    m_shared = std::make_shared<Shared>();
    m_shared->owner = this;
    const std::shared_ptr<TranslationBackend> backend = m_web->backend();
    // What an earlier fetch posted before it was let go is told apart by its number.
    QThreadPool::globalInstance()->start([shared = m_shared, backend, addresses, generation = m_generation] {
        for (qsizetype i = 0; i < addresses.size() && !shared->cancelled; ++i) {
            const std::optional<QString> text = backend->fetchElementText(
                addresses[i], WebTranslation::resultElementId(), QDeadlineTimer(kSecondsPerText * 1000));
            const QString translation = text.value_or(QString());
            shared->post([generation, i, translation](TranslationPrefetch *owner) {
                owner->arrived(generation, int(i), translation);
            });
            // One text that does not arrive ends the fetch: the page is not waited for again.
            if (translation.isEmpty())
                break;
        }
        shared->post([generation](TranslationPrefetch *owner) { owner->done(generation); });
    });
    Q_EMIT progress(0);
    return true;
}

void TranslationPrefetch::arrived(int generation, int index, const QString &translation)
{
    if (!m_running || generation != m_generation || index < 0 || index >= m_texts.size())
        return;
    ++m_done;
    if (translation.isEmpty())
        m_failed = true;
    else
        m_results.insert(m_texts[index], translation);
    Q_EMIT progress(int(qint64(m_done) * 100 / m_texts.size()));
}

void TranslationPrefetch::done(int generation)
{
    if (!m_running || generation != m_generation)
        return;
    detach();
    m_running = false;
    deliver();
    Q_EMIT finished();
}

void TranslationPrefetch::cancel()
{
    if (!m_running)
        return;
    detach();
    m_running = false;
    m_cancelled = true;
    m_failed = false;
    deliver();
    Q_EMIT finished();
}

void TranslationPrefetch::deliver()
{
    for (const QString &text : std::as_const(m_texts)) {
        if (const auto it = m_results.constFind(text); it != m_results.constEnd())
            m_web->deliver(text, *it);
        else if (m_failed)
            m_web->markFailed(text);
    }
}

void TranslationPrefetch::detach()
{
    if (!m_shared)
        return;
    m_shared->cancelled = true;
    {
        const QMutexLocker lock(&m_shared->mutex);
        m_shared->owner = nullptr;
    }
    m_shared.reset();
}

} // namespace kd
