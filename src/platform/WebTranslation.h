#pragma once

#include "record/Prompt.h"

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace kd {

class TranslationBackend;

// Translates a piece of text through the web translation page at `UebersetzungsSeitenAdresse`.
// An empty address switches translation off without a word. The first translation of a run asks
// the user whether the text may leave the computer; the answer holds until changed.
class WebTranslation
{
public:
    enum class Consent { NotAsked, Given, Refused };

    // The element of the page that holds the translation.
    static QString resultElementId() { return QStringLiteral("result_box"); }

    WebTranslation(std::unique_ptr<TranslationBackend> backend, const QString &uebersetzungsSeitenAdresse,
                   AskFunction ask);
    ~WebTranslation();

    void setAddress(const QString &uebersetzungsSeitenAdresse) { m_address = uebersetzungsSeitenAdresse; }
    QString address() const { return m_address; }

    // The user's answer to the question whether texts may be sent; keep it in the settings to
    // ask only once, or leave it to be asked once per run.
    Consent consent() const { return m_consent; }
    void setConsent(Consent consent) { m_consent = consent; }

    // Translates `text` from `sourceLanguage` into `targetLanguage` ("DE", "EN"), waiting at most
    // `timeoutSeconds` (0 to 59). Returns -1 when the page gave a translation that is not empty
    // and differs from the text, else 0. `translation` receives what the page showed (empty when
    // nothing came); it is left alone when the text is empty, the languages are equal or
    // translation is switched off. Failures other than an unreachable page are shown unless
    // `keineFehlermeldungFlag` is -1.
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

    std::unique_ptr<TranslationBackend> m_backend;
    QString m_address;
    AskFunction m_ask;
    Consent m_consent = Consent::NotAsked;
};

} // namespace kd
