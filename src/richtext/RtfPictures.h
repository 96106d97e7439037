#pragma once

#include "richtext/RtfWords.h"

#include <QByteArray>

namespace kd::rtf {

// A picture's bytes and sizes as its group gives them ({\\pict}); it is placed when the group closes.
struct PictState
{
    // Takes one hexadecimal digit of the picture's bytes; anything else is no part of them.
    void hexDigit(char16_t u);
    // Takes a word of the picture's kind and size.
    void controlWord(Word w, int param);

    QByteArray kind;
    QByteArray data;
    int nibble = -1;
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
};

} // namespace kd::rtf
