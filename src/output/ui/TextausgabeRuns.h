#pragma once

#include <QObject>

#include <functional>

namespace kd {

struct AppContext;
class TranslationPrefetch;

// The output window's generator runs behind `OK`: each current document's generator makes its
// text again. An English document's missing translations are fetched first, away from the
// window, which stays usable meanwhile; a newer `OK` supersedes a run still waiting.
class TextausgabeRuns : public QObject
{
    Q_OBJECT

public:
    struct Host
    {
        QObject *window = nullptr; // the owner: the runs end with the window
        std::function<void(int percent)> progress;
        std::function<void(bool waiting)> waiting; // waiting for translations, or no longer
        std::function<void()> done;                // the runs are over
    };

    TextausgabeRuns(AppContext &ctx, Host host);
    ~TextausgabeRuns() override;

    // `OK`: the runs start, or wait for their translations first.
    void start();
    // The wait's cancel key: the runs go on with the German texts.
    void cancelWait();
    // The window closes: a run still waiting generates nothing.
    void end();

private:
    void translationFinished();
    // The final runs of the current documents, with every translation at hand.
    void runGenerators();

    AppContext &m_ctx;
    Host m_host;
    TranslationPrefetch *m_prefetch = nullptr;
    bool m_superseded = false;
};

} // namespace kd
