#pragma once

#include <QString>

namespace kd {

struct ApplicationState;
struct LetzteDateien;

// What the output window keeps per document (`TextArt` 1 CV .. 4 cover sheet): its words, its
// generator window and its flags. Every handler tests the current-document flags in the order
// CV, letter, third page, cover sheet.
namespace OutputDocuments {

// The kind whose current-document flag is set, the first in that order; 0 when none is.
int currentKind(const ApplicationState &a);
// "Lebenslauf", "Schreiben", "DritteSeite", "Deckblatt"; empty for any other kind.
QString kindWord(int kind);
// The window's title label: "Textausgabe Lebenslauf" ...
QString caption(int kind);
// "Möchten Sie den Lebenslauf speichern?" ...; for a text of no document kind, `otherText`
// (e.g. "den Nachfrage-Brief"), else "den Text".
QString saveQuestion(int kind, const QString &otherText = {});
QString generatorWindow(int kind);

// The document's flags; null for a kind outside 1 to 4.
qint16 *currentFlag(ApplicationState &a, int kind);
qint16 *dataChangedFlag(ApplicationState &a, int kind);
qint16 *savedFlag(ApplicationState &a, int kind);

// Sets the document's pair of the per-user recent-files list.
void setRecentText(LetzteDateien &list, int kind, const QString &folder, const QString &name);

} // namespace OutputDocuments

} // namespace kd
