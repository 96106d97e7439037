#pragma once

#include "richtext/RichDocument.h"
#include "richtext/RtfPictures.h"

#include <QColor>
#include <QString>

namespace kd::rtf {

// A word processor's drawing object ({\\shp}): the pictures and lines among them are read.
struct ShapeState
{
    bool open = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    enum Base { Page, Margin, Paragraph };
    Base baseX = Margin;
    Base baseY = Paragraph;
    int type = -1;
    bool behind = false;
    bool washedOut = false;
    bool flipH = false, flipV = false;
    bool visibleLine = true;
    QColor lineColor = Qt::black;
    int lineWidth = 15; // twips
    PictState pict;
    bool byCharacter = false; // posrelh 3
    bool vertical = false;    // a posrelv was given

    bool isLine() const { return type == 20; }
    bool isPicture() const { return !pict.data.isEmpty() && !pict.kind.isEmpty(); }

    // Takes a word of the drawing's place ("\\shpleft" .. "\\shpfblwtxt").
    void controlWord(Word w, int param, int on);
    void setProperty(const QString &name, const QString &value);
    // LibreOffice writes the drawings it keeps on the page as placed by the character, without a
    // vertical relation, at their page positions: read so, they stand where they stood.
    void placeLikeLibreOffice()
    {
        if (byCharacter && !vertical)
            baseX = baseY = Page;
    }
};

// Takes a word of the program's own line objects ("\\kdpage" .. "\\kdcolor").
void lineWord(LineObject &line, Word w, int param);

} // namespace kd::rtf
