#pragma once

#include "record/Expected.h"
#include "record/ReadError.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace kd {

// Tells which document an application text on disk is from phrases it contains. The one list
// of phrases serves every command that opens a text without knowing its kind.
namespace TextKindMarkers {

// The `TextArt` of the raw file content (one character per byte, RTF control words
// included): 1 CV, 2 cover letter, 3 third page, 4 cover sheet, 0 unknown. Every phrase
// found sets its kind, so a later phrase of the list decides over an earlier one.
int recognise(QByteArrayView content);
// The kind of the file at path as recognise() tells it, or why the file cannot be read (no
// access, no regular file, more than maxBytes: a file too large is not read at all).
Expected<int, ReadError> recogniseFile(const QString &path, qint64 maxBytes);
// The kind word of a design side file: "Lebenslauf" 1, "Schreiben" 2, "DritteSeite" 3,
// "Deckblatt" 4, anything else 0.
int kindOfWord(const QString &word);

struct Marker
{
    QString phrase;
    bool headOnly; // searched only in the first 50 characters
    int kind;
};
const QList<Marker> &markers();

} // namespace TextKindMarkers

} // namespace kd
