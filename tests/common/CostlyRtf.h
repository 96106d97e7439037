#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// RTF texts of the shapes that cost the reader and the layout the most time per byte, for the
// reader's tests, its benchmark and the worst inputs of its fuzz target.
namespace kd::test {

// `count` repetitions of `piece` (numbered where it holds "%1") in a document.
inline QByteArray repeatedRtf(int count, const QByteArray &piece)
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n";
    rtf.reserve(rtf.size() + qsizetype(count) * (piece.size() + 6));
    for (int i = 0; i < count; ++i)
        rtf += QByteArray(piece).replace("%1", QByteArray::number(i));
    return rtf + "\\pard Ende\\par}";
}

// A table row of 64 columns, the most a table may have, numbered "%1" in every cell.
inline QByteArray wideGridRow()
{
    QByteArray row = "\\trowd";
    for (int c = 1; c <= 64; ++c)
        row += "\\cellx" + QByteArray::number(c * 150);
    row += "\\intbl";
    for (int c = 0; c < 64; ++c)
        row += " %1\\cell";
    return row + "\\row\r\n";
}

// Runs of `fonts` fonts (each in the font table) in `sizes` point sizes each, from 1 pt up in
// steps of half a point: every pair of font and size in `rounds` runs, the rounds one after the
// other, so that each run changes the format.
inline QByteArray fontsAndSizes(int fonts, int sizes, int rounds)
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl";
    for (int f = 0; f < fonts; ++f)
        rtf += "{\\f" + QByteArray::number(f) + " Schrift " + QByteArray::number(f) + ";}";
    rtf += "}\r\n";
    for (int round = 0; round < rounds; ++round) {
        for (int f = 0; f < fonts; ++f) {
            for (int size = 2; size < sizes + 2; ++size)
                rtf += "{\\f" + QByteArray::number(f) + "\\fs" + QByteArray::number(size) + " abc }";
            rtf += "\r\n";
        }
    }
    return rtf + "\\pard Ende\\par}";
}

// `count` paragraphs of one list as word processors write them, with bullets or numbered.
inline QByteArray listParagraphs(int count, bool numbered)
{
    return repeatedRtf(count, numbered ? "\\pard{\\pntext %1.\\tab}{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}\\fi-360\\li720 "
                                         "Punkt %1\\par\r\n"
                                       : "\\pard{\\pntext \\'95\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb \\'95}}\\fi-360\\li720 "
                                         "Punkt %1\\par\r\n");
}

// A colour table of `entries` entries before a short text.
inline QByteArray colourTable(int entries)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;"
           + QByteArray("\\red12\\green34\\blue56;").repeated(entries) + "}\r\n\\pard Ende\\par}";
}

// A destination the reader skips, `bytes` long or so, of words, nested groups, escaped braces
// and binary data, before a short text.
inline QByteArray ignoredDestination(qsizetype bytes)
{
    const QByteArray piece = "wort {\\b fett {\\i tief}} \\{ \\} \\'7d \\bin4 }}{{ \\u8364? ";
    return "{\\rtf1\\ansi{\\*\\unbekannt " + piece.repeated(bytes / piece.size()) + "}\r\n\\pard Ende\\par}";
}

// `count` cells of one table row that never ends, then a paragraph.
inline QByteArray cellsWithoutRows(int count)
{
    return "{\\rtf1\\ansi\\trowd\\cellx1000\\intbl " + QByteArray("x\\cell ").repeated(count) + "\\pard Ende\\par}";
}

// A text of every costly shape at a sixth of the reader's budget or so: paragraphs, a list,
// runs in more fonts than the layout keeps, a table, pictures of one pixel and paragraphs full
// of tabs. `onePixelPng` is a PNG of one pixel in hexadecimal.
inline QByteArray mixedShapes(const QByteArray &onePixelPng)
{
    QByteArray body;
    for (int i = 0; i < 6000; ++i)
        body += "\\pard Absatz " + QByteArray::number(i) + "\\par\r\n";
    for (int i = 0; i < 3000; ++i)
        body += "\\pard{\\pntext \\'95\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb \\'95}}\\fi-360\\li720 Punkt "
                + QByteArray::number(i) + "\\par\r\n";
    for (int round = 0; round < 5; ++round) {
        body += "\\pard ";
        for (int size = 2; size < 102; ++size)
            body += "{\\fs" + QByteArray::number(size) + " abc }";
        body += "\\par\r\n";
    }
    for (int i = 0; i < 1000; ++i)
        body += "\\trowd\\cellx2000\\cellx4000\\intbl " + QByteArray::number(i) + "\\cell b\\cell\\row\r\n";
    body += "\\pard ";
    for (int i = 0; i < 3000; ++i)
        body += "{\\pict\\pngblip " + onePixelPng + "}";
    body += "\\par\r\n";
    for (int i = 0; i < 2; ++i)
        body += "\\pard " + QByteArray("a\\tab ").repeated(255) + "b\\par\r\n";
    return repeatedRtf(1, body);
}

// `count` empty paragraphs, each in the next of the faces that `fonts` fonts in `sizes` sizes
// (from 1 pt up in steps of half a point) make, or the same as items of a bulleted list, each mark
// in its face; then a paragraph "Ende".
inline QByteArray emptyParagraphsInFaces(int count, int fonts, int sizes, bool listItems)
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl";
    for (int f = 0; f < fonts; ++f)
        rtf += "{\\f" + QByteArray::number(f) + " Schrift " + QByteArray::number(f) + ";}";
    rtf += "}\r\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray face = "\\f" + QByteArray::number(i % fonts) + "\\fs" + QByteArray::number(2 + i / fonts % sizes);
        if (listItems)
            rtf += "\\pard{\\pntext" + face + " \\'95\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb \\'95}}\\fi-360\\li720" + face
                   + "\\par\r\n";
        else
            rtf += "{" + face + "\\par}\r\n";
    }
    return rtf + "\\pard\\plain Ende\\par}";
}

// `pairs` pairs of words, one of Latin and one of Hebrew letters, in paragraphs of `perParagraph`
// pairs each (0: all in one).
inline QByteArray bidirectionalWords(int pairs, int perParagraph)
{
    QByteArray body;
    for (int i = 0; i < pairs; ++i) {
        body += "abcd \\u1488?\\u1489?\\u1490?\\u1491? ";
        if (perParagraph > 0 && (i + 1) % perParagraph == 0)
            body += "\\par\r\n";
    }
    return repeatedRtf(1, body);
}

// `words` words of Hebrew letters alternating with digits ("א1ב2ג3ד4"), 20 to a paragraph:
// each digit amid the letters is an item of the layout's own.
inline QByteArray hebrewWithDigits(int words)
{
    QByteArray body;
    for (int i = 1; i <= words; ++i) {
        body += "\\u1488?1\\u1489?2\\u1490?3\\u1491?4 ";
        if (i % 20 == 0)
            body += "\\par\r\n";
    }
    return repeatedRtf(1, body);
}

// `chains` chains of a heading and a subheading that keep with the next paragraph ("\\keepn")
// and a paragraph of text; without `keeps`, the same paragraphs keeping with nothing; with
// `table`, after a table of one cell.
inline QByteArray keepChains(int chains, bool keeps = true, bool table = false)
{
    const QByteArray keep = keeps ? "\\keepn" : "";
    QByteArray rtf = repeatedRtf(chains, "\\pard" + keep + "\\b Abschnitt %1\\b0\\par\r\n\\pard" + keep
                                             + " Unterabschnitt\\par\r\n\\pard Ein Absatz Text.\\par\r\n");
    if (table)
        rtf.insert(rtf.indexOf("\\pard"), "\\trowd\\cellx3000\\intbl Zelle\\cell\\row\r\n");
    return rtf;
}

// Words in one paragraph, `bytes` of them or so, hidden ("\\v") or not; then a visible "Ende".
inline QByteArray wordsOfSize(qsizetype bytes, bool hidden)
{
    const QByteArray word = "Wort ";
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n{" + QByteArray(hidden ? "\\v " : "")
           + word.repeated(bytes / word.size()) + "}\\par\r\n\\pard Ende\\par}";
}

// Paragraphs of words (`characters` in each, `count` of them) under `format`, e.g. a huge font or
// indents wider than the page.
inline QByteArray formattedWords(const QByteArray &format, int count, int characters)
{
    return repeatedRtf(count, "\\pard" + format + " " + QByteArray("Wort ").repeated(characters / 5) + "\\par\r\n");
}

// `runs` runs of one letter and a space each, their format changing from each to the next, in
// one table cell or one paragraph.
inline QByteArray runsInOnePlace(int runs, bool cell)
{
    const QByteArray text = QByteArray("{\\b a }{\\i b }").repeated(runs / 2);
    return repeatedRtf(1, cell ? QByteArray("\\trowd\\cellx9000\\intbl " + text + "\\cell\\row\r\n")
                               : QByteArray("\\pard " + text + "\\par\r\n"));
}

// Every character of the Basic Multilingual Plane but the surrogates and control characters,
// in words of 16 and paragraphs of 1 024.
// `letters` letters in words of five, each letter carrying `marks` combining accents, in
// paragraphs of 2 000 letters.
inline QByteArray combiningMarks(int letters, int marks)
{
    QByteArray letter = "e";
    for (int m = 0; m < marks; ++m)
        letter += "\\u" + QByteArray::number(0x300 + m % 0x70) + "?";
    QByteArray body;
    for (int i = 1; i <= letters; ++i) {
        body += letter;
        if (i % 5 == 0)
            body += ' ';
        if (i % 2000 == 0)
            body += "\\par\r\n";
    }
    return repeatedRtf(1, body);
}

inline QByteArray everyBmpCharacter()
{
    QByteArray body;
    int n = 0;
    for (int c = 0x20; c <= 0xffff; ++c) {
        if (c >= 0xd800 && c <= 0xdfff)
            continue;
        body += "\\u" + QByteArray::number(c > 0x7fff ? c - 0x10000 : c) + "?";
        if (++n % 16 == 0)
            body += ' ';
        if (n % 1024 == 0)
            body += "\\par\r\n";
    }
    return repeatedRtf(1, body);
}

// A white PNG: a few kilobytes that decode to width x height pixels.
inline QByteArray whitePng(int width, int height)
{
    QImage white(width, height, QImage::Format_Grayscale8);
    white.fill(255);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    white.save(&buffer, "PNG");
    return png;
}

} // namespace kd::test
