#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <utility>

namespace kd {

// What a generator run worked out for a text, kept for the next run: a preview writes its
// document twice at every keystroke, and a keystroke changes one box, so nearly every text
// comes again. What the last run asked for is kept, the rest is dropped at each run's start.
// The key holds everything the value depends on.
template <typename Value>
class RunCache
{
public:
    void beginRun()
    {
        m_previous = std::move(m_current);
        m_current.clear();
    }
    void clear()
    {
        m_previous.clear();
        m_current.clear();
    }
    std::optional<Value> find(const QString &key)
    {
        const Key k{key};
        if (const auto it = m_current.constFind(k); it != m_current.cend())
            return *it;
        const auto it = m_previous.find(k);
        if (it == m_previous.end())
            return std::nullopt;
        Value value = std::move(*it);
        m_previous.erase(it);
        m_current.insert(k, value);
        return value;
    }
    void insert(const QString &key, const Value &value) { m_current.insert(Key{key}, value); }

private:
    // Hashed by its length and its ends: a long text (a box of thousands of characters) costs
    // its comparison on a hit, not a hash over all of it at every look-up.
    struct Key
    {
        QString text;
        friend bool operator==(const Key &a, const Key &b) { return a.text == b.text; }
        friend size_t qHash(const Key &k, size_t seed = 0)
        {
            constexpr qsizetype Ends = 48;
            const QStringView t(k.text);
            if (t.size() <= 2 * Ends)
                return qHash(t, seed);
            return qHashMulti(seed, t.size(), t.first(Ends), t.last(Ends), t.mid(t.size() / 2, Ends));
        }
    };
    QHash<Key, Value> m_previous;
    QHash<Key, Value> m_current;
};

// The key of texts whose parts are told apart: each part with its length before it, so that no
// two lists of parts give the same key.
inline void appendKeyPart(QString &key, QStringView part)
{
    key += QChar(char16_t(part.size() & 0xffff));
    key += QChar(char16_t(quint32(part.size()) >> 16));
    key += part;
}

} // namespace kd
