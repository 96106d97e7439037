#include "platform/BlockTranslation.h"

#include "platform/WebTranslation.h"

#include <algorithm>

namespace kd {

BlockTranslation::BlockTranslation(std::span<QString> cache, std::span<QString> sources, WebTranslation *web,
                                   AskFunction ask, const QString &documentName)
    : m_cache(cache)
    , m_sources(sources)
    , m_web(web)
    , m_ask(std::move(ask))
    , m_documentName(documentName)
{
}

void BlockTranslation::setProgress(std::function<void(int)> progress, int step, int restartAt)
{
    m_progress = std::move(progress);
    m_step = step;
    m_restartAt = restartAt;
}

QString BlockTranslation::failureText(const QString &documentName)
{
    return QStringLiteral("Die Übersetzung ist nicht rechtzeitig eingetroffen.") + u"\r\n"
           + QStringLiteral("Die betroffenen Texte stehen deutsch im %1; bitte prüfen und ggf. selbst übersetzen.")
                 .arg(documentName);
}

int BlockTranslation::index(int block) const
{
    const auto slots = qsizetype(qMin(m_cache.size(), m_sources.size()));
    return block >= 10 && block % 10 == 0 && block / 10 <= slots ? block / 10 - 1 : -1;
}

void BlockTranslation::advanceProgress()
{
    m_value += m_step;
    if (m_value >= m_restartAt)
        m_value = 1;
    if (m_progress)
        m_progress(m_value);
}

QString BlockTranslation::Uebersetzung(const QString &nm, int block)
{
    if (m_interfaceEnglish || nm.isEmpty())
        return nm;
    const int i = index(block);
    if (i >= 0 && !m_cache[i].isEmpty() && m_sources[i] == nm)
        return m_cache[i];
    // Translation switched off (no page address): the German text, without a word.
    // Once the page failed in this run, the run waits for it no longer: one time-out per run,
    // not one per block.
    if (!m_web || m_web->address().trimmed().isEmpty() || m_webFailedThisRun || m_failedThisRun.contains(nm))
        return nm;

    advanceProgress();
    QString ergebnis;
    m_web->InternetUebersetzung(nm, QStringLiteral("DE"), QStringLiteral("EN"), ergebnis, 3, 0);
    if (ergebnis.isEmpty()) {
        m_failedThisRun.insert(nm);
        m_webFailedThisRun = true;
        // Nothing arrived: the German text stays, and nothing is kept, so the next run asks
        // again. A refused consent is the user's own choice and needs no word.
        if (m_web->consent() != WebTranslation::Consent::Refused && !m_failureTold && m_ask) {
            m_failureTold = true;
            Prompt prompt;
            prompt.title = QStringLiteral("Hinweis:");
            prompt.text = failureText();
            prompt.icon = Prompt::Icon::Information;
            m_ask(prompt);
        }
        return nm;
    }
    if (i >= 0) {
        m_cache[i] = ergebnis;
        m_sources[i] = nm;
    }
    return ergebnis;
}

void BlockTranslation::clear()
{
    std::fill(m_cache.begin(), m_cache.end(), QString());
    std::fill(m_sources.begin(), m_sources.end(), QString());
}

} // namespace kd
