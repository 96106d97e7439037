#pragma once

class QPaintEngine;

namespace kd {

// Qt's PDF engine embeds each font of a PDF at the PDF's end: it asks the font for the glyph of
// every character of the Basic Multilingual Plane (its map back from glyphs to text) and for the
// outline of every glyph it draws. Both answers are the same for every PDF of a run; they are kept
// here once per font and run, and the PDF's fonts read them from here.
class PdfFontCache
{
public:
    // Hands the fonts `engine` has gathered so far the kept answers, building those missing.
    // Call it just before the engine ends; an engine other than Qt's PDF engine is left alone.
    static void serveFonts(QPaintEngine *engine);
};

} // namespace kd
