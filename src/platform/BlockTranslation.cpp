/*
 * Answers each request for a block's English text from three places in turn: the caller's cache
 * slots, the table for texts without a slot, and what the web translation has already received. A
 * text found in none of them is put on the web translation's list, or its failure is reported, and
 * the German text is returned.
 */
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

QString BlockTranslation::failureText(const QString &documentName)
{
    return QStringLiteral("Die Übersetzung ist nicht rechtzeitig eingetroffen.") + u"\r\n"
           + QStringLiteral("Die betroffenen Texte stehen deutsch im %1; bitte prüfen und ggf. selbst übersetzen.")
                 .arg(documentName);
}

int BlockTranslation::index(int block) const
{
    // The shorter span sets the limit. With 5 slots, block 30 gives slot 2, while 35, 0 and 60
    // give -1.
    const auto slots = qsizetype(qMin(m_cache.size(), m_sources.size()));
    return block >= 10 && block % 10 == 0 && block / 10 <= slots ? block / 10 - 1 : -1;
}

bool BlockTranslation::dryRun() const
{
    return m_web && m_web->dryRun();
}

// Needs a web translation; the only caller has checked it by then. The failure count outlives
// beginRun(), so a later run without new failures stays silent.
void BlockTranslation::tellFailure()
{
    // A refused consent is the user's own choice and needs no word.
    if (m_failureTold || m_failuresTold == m_web->failures() || !m_ask
        || m_web->consent() == WebTranslation::Consent::Refused)
        return;
    m_failureTold = true;
    m_failuresTold = m_web->failures();
    Prompt prompt;
    prompt.title = QStringLiteral("Hinweis:");
    prompt.text = failureText();
    prompt.icon = Prompt::Icon::Information;
    m_ask(prompt);
}

QString BlockTranslation::Uebersetzung(const QString &nm, int block)
{
    if (m_interfaceEnglish || nm.isEmpty())
        return nm;
    const int i = index(block);
    // The source must match too: an edited German text misses here, and its new translation
    // overwrites the slot.
    if (i >= 0 && !m_cache[i].isEmpty() && m_sources[i] == nm)
        return m_cache[i];
    if (i < 0) {
        if (const auto it = m_withoutSlot.constFind(nm); it != m_withoutSlot.constEnd())
            return *it;
    }
    // Translation switched off (no page address): the German text, without a word.
    if (!m_web || m_web->address().trimmed().isEmpty())
        return nm;
    if (const std::optional<QString> english = m_web->arrived(nm)) {
        if (i >= 0) {
            m_cache[i] = *english;
            m_sources[i] = nm;
        } else {
            m_withoutSlot.insert(nm, *english);
        }
        return *english;
    }
    // Nothing arrived: the German text stays, and nothing is kept, so the next run asks again.
    if (m_web->failed(nm))
        tellFailure();
    else
        m_web->want(nm);
    return nm;
}

void BlockTranslation::clear()
{
    std::fill(m_cache.begin(), m_cache.end(), QString());
    std::fill(m_sources.begin(), m_sources.end(), QString());
    m_withoutSlot.clear();
}

} // namespace kd
