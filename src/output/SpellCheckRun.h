#pragma once

#include "output/PersonalWordList.h"
#include "output/SpellCheck.h"

namespace kd {

class SpellingDictionary;

// One spell check through a text, a few words at a time, so that the window can hand control
// back to the event loop between steps and while a word waits for the user. The text is passed
// when it changed (a replacement, a design change that reloaded it): the walk goes on from the
// position it had reached in the new text. Steps in between go on with the text they have.
class SpellCheckRun
{
public:
    enum class Step {
        Found,    // current() is a misspelt word; answer with replaced() or passed()
        More,     // the budget ran out; call advance() again
        Finished, // every word was checked
    };

    SpellCheckRun(SpellingDictionary &dictionary, PersonalWordList list);

    Step advance(const QString &text, int budget);
    // A step over the text of the last call; the text must have been passed once.
    Step advance(int budget);
    const SpellWord &current() const { return m_current; }
    // The current word was replaced by `replacementLength` characters, or passed over.
    void replaced(int replacementLength);
    void passed();

    // The share of the words checked so far, 0 to 100; 100 once the walk finished.
    int percent() const;
    bool finished() const { return m_finished; }

private:
    bool isMisspelt(const SpellWord &word) const;
    void moveOn(int position);

    SpellingDictionary &m_dictionary;
    PersonalWordList m_list;
    QString m_text;
    QList<SpellWord> m_words;
    int m_index = 0;    // next word of m_words to check
    int m_position = 0; // text position the walk has reached
    bool m_started = false;
    bool m_waiting = false;
    bool m_finished = false;
    SpellWord m_current;
};

} // namespace kd
