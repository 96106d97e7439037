#include "platform/WebTranslation.h"

#include "platform/TranslationBackend.h"

#include <QDeadlineTimer>

namespace kd {

WebTranslation::WebTranslation(std::shared_ptr<TranslationBackend> backend, const QString &uebersetzungsSeitenAdresse,
                               AskFunction ask)
    : m_backend(std::move(backend))
    , m_address(uebersetzungsSeitenAdresse)
    , m_ask(std::move(ask))
{
}

WebTranslation::~WebTranslation() = default;

WebTranslation::Collection::Collection(WebTranslation &web, bool dryRun)
    : m_web(web)
{
    m_web.m_collecting = true;
    m_web.m_dryRun = dryRun;
    m_web.m_wanted.clear();
    if (dryRun) {
        m_web.m_arrived.clear();
        m_web.m_failed.clear();
    }
}

WebTranslation::Collection::~Collection()
{
    m_web.m_collecting = false;
    m_web.m_dryRun = false;
}

bool WebTranslation::enabled() const
{
    return m_backend && !m_address.trimmed().isEmpty() && m_consent != Consent::Refused;
}

void WebTranslation::want(const QString &text)
{
    if (m_collecting && !text.isEmpty() && !m_wanted.contains(text))
        m_wanted.append(text);
}

void WebTranslation::deliver(const QString &text, const QString &translation)
{
    m_failed.remove(text);
    m_arrived.insert(text, translation);
}

void WebTranslation::markFailed(const QString &text)
{
    m_failed.insert(text);
    ++m_failures;
}

std::optional<QString> WebTranslation::arrived(const QString &text) const
{
    const auto it = m_arrived.constFind(text);
    if (it == m_arrived.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QUrl> WebTranslation::requestAddress(const QString &pageAddress, const QString &text,
                                                   const QString &sourceLanguage, const QString &targetLanguage)
{
    QString base = pageAddress.trimmed();
    while (base.endsWith(u'/'))
        base.chop(1);
    const QUrl page(base, QUrl::StrictMode);
    const QString scheme = page.scheme();
    if (!page.isValid() || (scheme != u"http" && scheme != u"https") || page.host().isEmpty()
        || page.hasQuery() || page.hasFragment() || !page.userInfo().isEmpty())
        return std::nullopt;

    const QByteArray sl = QUrl::toPercentEncoding(sourceLanguage);
    const QByteArray tl = QUrl::toPercentEncoding(targetLanguage);
    const QByteArray encodedText = QUrl::toPercentEncoding(text);
    const QByteArray encoded = page.toEncoded() + "/?sl=" + sl + "&tl=" + tl + "&text=" + encodedText
                               + "#" + tl + "%7C" + sl + "%7C" + encodedText;
    const QUrl address = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    if (!address.isValid())
        return std::nullopt;
    return address;
}

bool WebTranslation::askConsent(const QUrl &address)
{
    if (m_consent == Consent::NotAsked) {
        Prompt prompt;
        prompt.title = QStringLiteral("Übersetzung");
        prompt.text = QStringLiteral("Zur Übersetzung wird der Text über das Internet an die Übersetzungsseite")
                      + QStringLiteral("\r\n") + address.host() + QStringLiteral("\r\n")
                      + QStringLiteral("gesendet und verlässt damit diesen Computer.") + QStringLiteral("\r\n\r\n")
                      + QStringLiteral("Sollen Texte zur Übersetzung gesendet werden?");
        prompt.buttons = Prompt::Buttons::YesNo;
        prompt.icon = Prompt::Icon::Question;
        // Without anyone to ask, nothing is sent.
        const bool yes = m_ask && m_ask(prompt) == Prompt::Answer::Yes;
        m_consent = yes ? Consent::Given : Consent::Refused;
    }
    return m_consent == Consent::Given;
}

void WebTranslation::showFailure(const QString &description, qint16 keineFehlermeldungFlag) const
{
    if (keineFehlermeldungFlag == -1 || !m_ask)
        return;
    Prompt prompt;
    prompt.title = QStringLiteral("Fehler");
    prompt.text = description;
    prompt.buttons = Prompt::Buttons::Ok;
    prompt.icon = Prompt::Icon::Stop;
    m_ask(prompt);
}

std::optional<QUrl> WebTranslation::prepare(const QString &text, const QString &sourceLanguage,
                                            const QString &targetLanguage, int timeoutSeconds,
                                            qint16 keineFehlermeldungFlag)
{
    if (text.isEmpty() || sourceLanguage == targetLanguage)
        return std::nullopt;
    if (m_address.trimmed().isEmpty() || !m_backend)
        return std::nullopt;

    if (timeoutSeconds < 0 || timeoutSeconds > 59) {
        showFailure(QStringLiteral("Die Wartezeit für die Übersetzung muss zwischen 0 und 59 Sekunden liegen."),
                    keineFehlermeldungFlag);
        return std::nullopt;
    }
    const std::optional<QUrl> address = requestAddress(m_address, text, sourceLanguage, targetLanguage);
    if (!address) {
        showFailure(QStringLiteral("Die Adresse der Übersetzungsseite ist ungültig:") + QStringLiteral("\r\n")
                        + m_address,
                    keineFehlermeldungFlag);
        return std::nullopt;
    }
    if (!askConsent(*address))
        return std::nullopt;
    return address;
}

qint16 WebTranslation::InternetUebersetzung(const QString &text, const QString &sourceLanguage,
                                            const QString &targetLanguage, QString &translation, int timeoutSeconds,
                                            qint16 keineFehlermeldungFlag)
{
    const std::optional<QUrl> address =
        prepare(text, sourceLanguage, targetLanguage, timeoutSeconds, keineFehlermeldungFlag);
    if (!address)
        return 0;
    // Measured on the monotonic clock, so a change of the time of day cannot stretch or cut it.
    const QDeadlineTimer deadline(qint64(timeoutSeconds) * 1000, Qt::PreciseTimer);
    translation = m_backend->fetchElementText(*address, resultElementId(), deadline).value_or(QString());
    return (!translation.isEmpty() && translation != text) ? -1 : 0;
}

} // namespace kd
