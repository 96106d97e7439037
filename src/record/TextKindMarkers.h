#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace kd {

// Tells which document an application text on disk is from phrases it contains. The one list
// of phrases serves every command that opens a text without knowing its kind.
class TextKindMarkers
{
public:
    // The `TextArt` of the raw file content (one character per byte, RTF control words
    // included): 1 CV, 2 cover letter, 3 third page, 4 cover sheet, 0 unknown. Every phrase
    // found sets its kind, so a later phrase of the list decides over an earlier one.
    static int recognise(QByteArrayView content);
    // The kind word of a design side file: "Lebenslauf" 1, "Schreiben" 2, "DritteSeite" 3,
    // "Deckblatt" 4, anything else 0.
    static int kindOfWord(const QString &word);

    struct Marker
    {
        QString phrase;
        bool headOnly; // searched only in the first 50 characters
        int kind;
    };
    static const QList<Marker> &markers();
};

} // namespace kd
