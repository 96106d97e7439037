/*
 * Walks through a text's words in steps, asking the dictionary first and the personal list after
 * it. advance() stops at a misspelt word and returns Found until replaced() or passed() moves the
 * walk on; a finished run stays finished.
 */
#include "output/SpellCheckRun.h"

#include "platform/SpellingDictionary.h"

namespace kd {

SpellCheckRun::SpellCheckRun(SpellingDictionary &dictionary, PersonalWordList list)
    : m_dictionary(dictionary)
    , m_list(std::move(list))
{
}

bool SpellCheckRun::isMisspelt(const SpellWord &word) const
{
    if (SpellCheck::passesWithoutLookup(word.word) || m_dictionary.isCorrect(word.lookup))
        return false;
    return !m_list.contains(word.word);
}

void SpellCheckRun::moveOn(int position)
{
    m_position = position;
    ++m_index;
    m_waiting = false;
}

SpellCheckRun::Step SpellCheckRun::advance(const QString &text, int budget)
{
    if (m_finished)
        return Step::Finished;
    if (m_waiting)
        return Step::Found;
    if (!m_started || text != m_text) {
        m_started = true;
        m_text = text;
        m_words = SpellCheck::words(text);
        m_index = 0;
        // Words that start before the reached position are skipped: when "Hauss da" becomes "Haus
        // da", replaced(4) sets position 4, and the walk goes on with "da" at 5.
        while (m_index < m_words.size() && m_words.at(m_index).start < m_position)
            ++m_index;
    }
    return advance(budget);
}

SpellCheckRun::Step SpellCheckRun::advance(int budget)
{
    if (m_finished)
        return Step::Finished;
    if (m_waiting)
        return Step::Found;
    for (int n = 0; n < budget && m_index < m_words.size(); ++n) {
        const SpellWord &word = m_words.at(m_index);
        if (isMisspelt(word)) {
            m_current = word;
            m_waiting = true;
            return Step::Found;
        }
        moveOn(word.start + word.length);
    }
    if (m_index < m_words.size())
        return Step::More;
    m_finished = true;
    return Step::Finished;
}

void SpellCheckRun::replaced(int replacementLength)
{
    // Without a waiting word the call does nothing, so a second answer cannot skip a word.
    if (m_waiting)
        moveOn(m_current.start + replacementLength);
}

void SpellCheckRun::passed()
{
    if (m_waiting)
        moveOn(m_current.start + m_current.length);
}

int SpellCheckRun::percent() const
{
    if (m_finished || m_words.isEmpty())
        return m_finished ? 100 : 0;
    // The wider type keeps m_index * 100 from overflowing an int.
    return int(qint64(m_index) * 100 / m_words.size());
}

} // namespace kd
