#pragma once

#include "record/Prompt.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

namespace kd {

class TranslationBackend;

// Translates a piece of text through the web translation page at `UebersetzungsSeitenAdresse`.
// An empty address switches translation off without a word. The first translation of a run asks
// the user whether the text may leave the computer; the answer holds until changed.
//
// The generators never wait for the page: their block caches (`BlockTranslation`) note the texts
// they lack while a collection is open, a `TranslationPrefetch` fetches them on a worker thread
// and leaves the results here, and the generator's next run takes them into its cache.
class WebTranslation
{
public:
    enum class Consent { NotAsked, Given, Refused };

    // While one lives, the block caches note the texts they lack (and keep their German text).
    // A dry run is a final run's first step: it tells the generators to write nothing and hand
    // nothing over, and it forgets what earlier fetches brought or failed, so the final run asks
    // the page again. A preview's collection keeps them: a preview never asks twice for a text.
    class Collection
    {
    public:
        Collection(WebTranslation &web, bool dryRun);
        ~Collection();
        Collection(const Collection &) = delete;
        Collection &operator=(const Collection &) = delete;
        // The lacking texts in the order they were met, each once.
        QStringList wanted() const { return m_web.m_wanted; }

    private:
        WebTranslation &m_web;
    };

    // The element of the page that holds the translation.
    static QString resultElementId() { return QStringLiteral("result_box"); }

    WebTranslation(std::shared_ptr<TranslationBackend> backend, const QString &uebersetzungsSeitenAdresse,
                   AskFunction ask);
    ~WebTranslation();
    WebTranslation(const WebTranslation &) = delete;
    WebTranslation &operator=(const WebTranslation &) = delete;

    void setAddress(const QString &uebersetzungsSeitenAdresse) { m_address = uebersetzungsSeitenAdresse; }
    QString address() const { return m_address; }

    // The user's answer to the question whether texts may be sent; keep it in the settings to
    // ask only once, or leave it to be asked once per run.
    Consent consent() const { return m_consent; }
    void setConsent(Consent consent) { m_consent = consent; }

    // Whether a text could be sent at all: an address, a backend and no refusal of the user.
    bool enabled() const;

    // The block caches' side of a collection: a lacking text is noted only while one is open.
    bool collecting() const { return m_collecting; }
    bool dryRun() const { return m_collecting && m_dryRun; }
    void want(const QString &text);
    // What the fetches brought for a German text; a text that failed stays German and is told
    // once per failed fetch (the count of failures tells a new one from one already told).
    std::optional<QString> arrived(const QString &text) const;
    bool failed(const QString &text) const { return m_failed.contains(text); }
    int failures() const { return m_failures; }
    void deliver(const QString &text, const QString &translation);
    void markFailed(const QString &text);

    // The checks and the consent question before anything is sent, on the GUI thread: the
    // address to load for the text, or nothing (with the failure shown unless
    // `keineFehlermeldungFlag` is -1) when nothing may or can be sent.
    std::optional<QUrl> prepare(const QString &text, const QString &sourceLanguage, const QString &targetLanguage,
                                int timeoutSeconds = 3, qint16 keineFehlermeldungFlag = 0);
    // The backend, shared with the fetches running on worker threads, which may outlive this.
    std::shared_ptr<TranslationBackend> backend() const { return m_backend; }

    // Translates `text` from `sourceLanguage` into `targetLanguage` ("DE", "EN"), waiting at most
    // `timeoutSeconds` (0 to 59). Returns -1 when the page gave a translation that is not empty
    // and differs from the text, else 0. `translation` receives what the page showed (empty when
    // nothing came); it is left alone when the text is empty, the languages are equal or
    // translation is switched off. Failures other than an unreachable page are shown unless
    // `keineFehlermeldungFlag` is -1.
    // It waits for the page: never call it on the GUI thread (see `TranslationPrefetch`).
    qint16 InternetUebersetzung(const QString &text, const QString &sourceLanguage, const QString &targetLanguage,
                                QString &translation, int timeoutSeconds = 3, qint16 keineFehlermeldungFlag = 0);

    // The address that is loaded for a text: the page address, "/?sl=", "&tl=" and the text under
    // "text" in the query (percent-encoded), with the fragment "<tl>|<sl>|<text>" that the page
    // may read instead. Nothing when the page address is not a plain http(s) address.
    static std::optional<QUrl> requestAddress(const QString &pageAddress, const QString &text,
                                              const QString &sourceLanguage, const QString &targetLanguage);

private:
    bool askConsent(const QUrl &address);
    void showFailure(const QString &description, qint16 keineFehlermeldungFlag) const;

    std::shared_ptr<TranslationBackend> m_backend;
    QString m_address;
    AskFunction m_ask;
    Consent m_consent = Consent::NotAsked;
    bool m_collecting = false;
    bool m_dryRun = false;
    QStringList m_wanted;
    QHash<QString, QString> m_arrived;
    QSet<QString> m_failed;
    int m_failures = 0;
};

} // namespace kd
