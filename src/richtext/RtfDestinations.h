#pragma once

#include "richtext/RichDocument.h"
#include "richtext/RtfPictures.h"
#include "richtext/RtfShapes.h"
#include "richtext/RtfSink.h"
#include "richtext/RtfWords.h"

#include <QByteArrayView>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <vector>

// The destinations: groups whose text is no part of the body (font and colour tables, fields'
// instructions, pictures, drawings, line objects, list markers, the background) and the formats
// built from what they set (Destinations).
namespace kd::rtf {

// A field ({\\field}): its instruction, and how many of its result's characters were read.
struct FieldRecord
{
    QString instruction;
    int inserted = 0;

    FieldKind kind() const;
};

// The font table ({\\fonttbl}): each "\\fN" entry's name up to its ";".
struct FontTable
{
    QStringList fonts; // by number, empty where none was given
    int number = -1;   // the entry being read
    QString name;

    void entry(int param);
    void text(QChar c);
    // The group of an entry closes: an entry without its closing ";" keeps its name.
    void close();
};

// The colour table ({\\colortbl}): its entries, each "\\redR\\greenG\\blueB;" or just ";" (auto).
struct ColorTable
{
    QList<QColor> colors;
    int red = 0, green = 0, blue = 0;
    bool seen = false; // a component of the entry being read was given

    void start();
    void text(QChar c);
    // The table's group closes: its last entry may lack its ";".
    void close();
    QColor at(int index) const;
};

// Which of the document's texts a sink writes.
enum class Part { Body, Header, Footer };

// What the destinations ask of the reading around them.
class DestinationHost
{
public:
    // A field's value in place of its result goes in where `g` writes, in the state `state`.
    virtual void insertText(Group &g, const QString &text, const CharState &state) = 0;
    // A picture goes in where `g` writes.
    virtual void insertPicture(Group &g, const PictState &pict) = 0;
    // The picture's bytes decoded, their pixels charged; a null image where they do not decode,
    // or where the document refuses them and the reading ends.
    virtual QImage decodePicture(const QByteArray &data) = 0;
    // A drawing's line in the body, anchored at the sink's place: to its paragraph or its page.
    virtual void anchorLine(Sink &s, const LineObject &line, bool toParagraph) = 0;
    // Takes the cost of a line, drawn on its page at every paint, from the budget.
    virtual void chargeLine() = 0;
    // The page as the document gets it.
    virtual PageSetup page() const = 0;
    virtual Part partOf(const Sink &s) const = 0;

protected:
    ~DestinationHost() = default;
};

// Reads the destinations' control words and text, and finishes what a group opened when it
// closes; keeps the font and colour tables, the fields, the picture, drawing and line being read,
// the background and the lines for the document.
class Destinations
{
public:
    // `counting`: no document is built, pictures and drawings are only reported to the host.
    Destinations(DestinationHost &host, bool counting)
        : m_host(host)
        , m_counting(counting)
    {
    }

    // A control word of the destinations ("\\fonttbl", "\\pict", "\\field", "\\shp" ...) in the
    // group `g`; any other word is left alone.
    void controlWord(Group &g, Word w, int param, int on);
    // A character of a destination's text (`g` writes to no sink's body).
    void text(Group &g, QChar c);
    // The bytes of a "\\binN" in the group `g`.
    void binary(const Group &g, QByteArrayView data);
    // A font table's "\\fN".
    void fontEntry(int param) { m_fontTable.entry(param); }
    // A character of the field `field`'s result was read.
    void fieldTextRead(int field) { ++m_fields[size_t(field)].inserted; }
    // The group `closed` closed into `parent`: what it opened is finished.
    void groupClosed(const Group &closed, Group &parent);

    int defaultFont() const { return m_deff; }
    QColor color(int index) const { return m_colorTable.at(index); }
    // The colour table holds as many entries as a text keeps: what follows in it changes nothing.
    bool colorTableFull() const { return m_colorTable.colors.size() >= MaxColors; }
    QString fontFamily(const CharState &c) const;
    QTextCharFormat charFormat(const CharState &c) const;
    QTextBlockFormat blockFormat(const ParaState &p) const;

    // A read of changes: the default font and the tables are those of the trail read.
    void takeTables(const RtfReader::Trail &before);
    // The text's end: the document gets the tables, the background and the lines.
    void finish(RichDocument &doc) const;

private:
    void insertPicture(Group &g);
    void insertFieldPlaceholder(int field, Group &g);
    void finishShape(Sink &s, Group &g);

    DestinationHost &m_host;
    bool m_counting = false;
    int m_deff = 0;
    FontTable m_fontTable;
    ColorTable m_colorTable;
    std::vector<FieldRecord> m_fields;
    PictState m_pict;
    Watermark m_watermark;
    LineObject m_line;
    QList<LineObject> m_lines;
    QString m_marker;
    int m_pnKind = 0;
    ShapeState m_shape;
    QString m_shapeName;
    QString m_shapeValue;
};

} // namespace kd::rtf
