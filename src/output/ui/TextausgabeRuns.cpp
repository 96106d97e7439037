// The output window's generator runs, with the translations fetched first.
#include "output/ui/TextausgabeRuns.h"

#include "output/OutputDocuments.h"
#include "platform/TranslationPrefetch.h"
#include "session/AppContext.h"

#include <QScopedValueRollback>

namespace kd {

namespace {

// Each document whose current-document flag is set, in the documents' order; a flag is read
// when its turn comes, after the runs before it.
template <class Call>
void forEachCurrentDocument(ApplicationState &a, Call call)
{
    for (int kind : {DocumentKind::Lebenslauf, DocumentKind::Anschreiben, DocumentKind::DritteSeite,
                     DocumentKind::Deckblatt}) {
        const qint16 *flag = OutputDocuments::currentFlag(a, kind);
        if (flag && *flag != 0)
            call(kind);
    }
}

} // namespace

void TextausgabeRuns::start()
{
    // A run still waiting for its translations is superseded: the latest choice is made.
    if (m_prefetch && m_prefetch->isRunning()) {
        const QScopedValueRollback superseded(m_superseded, true);
        m_prefetch->cancel();
    }
    if (WebTranslation *web = m_ctx.platform.translation.get()) {
        if (!m_prefetch) {
            m_prefetch = new TranslationPrefetch(web, this);
            connect(m_prefetch, &TranslationPrefetch::progress, this,
                    [this](int percent) { m_host.progress(qMax(1, percent)); });
            connect(m_prefetch, &TranslationPrefetch::finished, this, [this] { translationFinished(); });
        }
        // A dry run of the documents that translate finds the texts they lack; those are fetched
        // away from the window, which stays usable meanwhile.
        const bool waiting = m_prefetch->start([this] {
            forEachCurrentDocument(m_ctx.state.app, [this](int kind) {
                auto *generator = dynamic_cast<DocumentGenerator *>(
                    m_ctx.windows.load(OutputDocuments::generatorWindow(kind)));
                if (generator && generator->translates())
                    (void)generator->OK();
            });
        });
        if (waiting) {
            m_host.progress(1);
            m_host.waiting(true);
            return;
        }
    }
    runGenerators();
}

void TextausgabeRuns::translationFinished()
{
    m_host.waiting(false);
    if (!m_superseded)
        runGenerators();
}

void TextausgabeRuns::runGenerators()
{
    forEachCurrentDocument(m_ctx.state.app, [this](int kind) {
        ManagedWindow *window = m_ctx.windows.load(OutputDocuments::generatorWindow(kind));
        if (auto *generator = dynamic_cast<DocumentGenerator *>(window)) {
            if (const QString error = generatorErrorText(generator->OK()); !error.isEmpty()) {
                Prompt prompt;
                prompt.title = QStringLiteral("Fehler bei der Textausgabe");
                prompt.text = error;
                prompt.icon = Prompt::Icon::Exclamation;
                m_ctx.asker.ask(prompt);
            }
        } else if (window) {
            window->pressControl(QStringLiteral("OK"));
        }
    });
    m_host.done();
}

TextausgabeRuns::TextausgabeRuns(AppContext &ctx, Host host)
    : QObject(host.window)
    , m_ctx(ctx)
    , m_host(std::move(host))
{
}

TextausgabeRuns::~TextausgabeRuns() = default;

void TextausgabeRuns::cancelWait()
{
    if (m_prefetch)
        m_prefetch->cancel();
}

void TextausgabeRuns::end()
{
    if (m_prefetch) {
        disconnect(m_prefetch, nullptr, this, nullptr);
        m_prefetch->cancel();
    }
}

} // namespace kd
