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
