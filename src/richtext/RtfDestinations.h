#pragma once

#include "richtext/RichDocument.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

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

} // namespace kd::rtf
