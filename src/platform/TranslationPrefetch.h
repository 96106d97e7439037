#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace kd {

class WebTranslation;

// Fetches German texts' English translations on a worker thread, one after another, so that the
// GUI thread never waits for the translation page. The consent question and the checks of the
// address happen on the GUI thread before anything is sent. When the fetch ends (or is
// cancelled) the results are left in the web translation, where the block caches of the next
// generator run take them, and `finished` follows. As before, the first text that does not
// arrive ends the fetch: the rest stay German and the run tells the user once. A cancelled fetch
// keeps the German texts without a word.
//
// Owned by the window that waits for it: destroying it cancels the fetch, and the worker, which
// may still be waiting for the page, delivers nothing afterwards.
class TranslationPrefetch : public QObject
{
    Q_OBJECT

public:
    explicit TranslationPrefetch(WebTranslation *web, QObject *parent = nullptr);
    ~TranslationPrefetch() override;

    // Runs `run` in a collection (a dry run unless `dryRun` is false) and fetches the texts it
    // lacked. False when nothing is fetched (nothing lacked, translation off or refused, the
    // address unusable, or a fetch already running): the caller goes on at once. True:
    // `finished` follows. A run that is not dry (a preview) runs in every case.
    bool start(const std::function<void()> &run, bool dryRun = true);
    // Fetches these texts (German into English); the same contract as start.
    bool fetch(const QStringList &texts);
    // Stops waiting: the texts not yet in stay German, `finished` is emitted now.
    void cancel();

    bool isRunning() const { return m_running; }
    bool wasCancelled() const { return m_cancelled; }
    // The translations of the last fetch by German text.
    const QHash<QString, QString> &results() const { return m_results; }

Q_SIGNALS:
    // 0 to 100 as texts arrive.
    void progress(int percent);
    void finished();

private:
    struct Shared;

    void arrived(int generation, int index, const QString &translation);
    void done(int generation);
    void deliver();
    void detach();

    WebTranslation *m_web;
    QStringList m_texts;
    QHash<QString, QString> m_results;
    std::shared_ptr<Shared> m_shared;
    int m_done = 0;
    int m_generation = 0;
    bool m_running = false;
    bool m_cancelled = false;
    bool m_failed = false;
};

} // namespace kd
