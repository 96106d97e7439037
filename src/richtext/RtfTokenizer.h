#pragma once

#include <QByteArrayView>

#include <string_view>

namespace kd::rtf {

// One piece of RTF as the bytes give it, before any meaning: a group's start or end, a control
// word with its parameter, a control symbol, or a byte of text (a "\'hh" escape gives its byte).
struct Token
{
    enum class Kind { GroupStart, GroupEnd, Word, Symbol, Text, Nothing };

    Kind kind = Kind::Nothing;
    std::string_view name; // Word: its letters, over-long ones cut so that they match no word
    bool hasParam = false; // Word
    int param = 0;         // Word
    char symbol = 0;       // Symbol
    unsigned char byte = 0; // Text
};

// Reads a text's bytes as tokens from a position on; the reader may jump (a stop of a trail),
// take binary data ("\binN") or end the reading.
class Tokenizer
{
public:
    explicit Tokenizer(QByteArrayView in)
        : m_in(in)
    {
    }

    bool atEnd() const { return m_pos >= m_in.size(); }
    // The next token; line ends between tokens, and the end of the input, give Nothing.
    Token next();
    qsizetype position() const { return m_pos; }
    void seek(qsizetype position) { m_pos = position; }
    // The `count` bytes behind the position, as many as there are, which the reading jumps over.
    QByteArrayView take(qsizetype count);
    // Jumps over the rest of the group the position is in, its nested groups and binary data
    // ("\binN") included, up to the brace that closes it (or the end).
    void skipGroup();
    // Nothing more is read.
    void stop() { m_pos = m_in.size(); }

private:
    QByteArrayView m_in;
    qsizetype m_pos = 0;
};

} // namespace kd::rtf
