#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

namespace kd {

// The output window's state that outlives the window or that other code reads: the per-document
// saved marks, the text's own unsaved state and the names of the shown text. Flags hold -1 for
// yes and 0 for no. It belongs to the one application: a new application starts it afresh.
struct OutputState
{
    // Set when the document's text was saved from the output window; then `TextPfadUndName`
    // names that save (folder and name, no extension).
    qint16 LebenslaufGespeichertFlag = 0;
    qint16 AnschreibenGespeichertFlag = 0;
    qint16 DritteSeiteGespeichertFlag = 0;
    qint16 DeckblattGespeichertFlag = 0;

    // The shown text was edited by hand, or its design changed, and not saved. Separate from
    // the application data's `DatenGeaendertFlag`.
    qint16 TextGeaendertFlag = 0;
    qint16 DesignNichtGespeichertFlag = 0;
    qint16 TextausgabeAktiviertFlag = 0; // -1 once the window was activated since its load
    qint16 TextAenderungZaehler = 0;     // changes the editor reported since the window loaded
    qint16 FarbSchemaAusgabe = 0;        // the colour scheme last chosen in the window
    qint16 StandardtextprogrammHinweisFlag = 0; // -1 once the word-processor hint was confirmed

    // The name and folder boxes as they stood when an opened text was first shown.
    QString GeoeffneterTextOrdner;
    QString GeoeffneterTextName;

    // Files this program wrote for the application's texts (absolute paths), each with the text
    // it holds (`TextFiles::textKey`: application, document and language): saving that text
    // over it again needs no question; another text (the English letter over the German one, the
    // letter of another application) or any other file does.
    QHash<QString, QString> geschriebeneDateien;

    // Where each document (CV, letter, third page, cover sheet) was saved last in this
    // application: folder and name, no extension. `TextPfadUndName` names only the last save of
    // any document.
    std::array<QString, 4> savedTexts;

    bool operator==(const OutputState &) const = default;
};

} // namespace kd
