#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace kd {

struct AppContext;

// The output selector `Textausgabe` of the main window: five entries, one per output document.
// Choosing one closes the data-entry wizards, records the document to output and opens the
// output window (the envelope entry opens the envelope window).
namespace OutputSelector {

enum class Entry { Lebenslauf, Anschreiben, DritteSeite, Deckblatt, Adresse };

// The entry's control on the main window ("AusgabeLebenslaufButton" ...).
QString control(Entry entry);
QList<Entry> entries();
// Captions as designed and in the English interface.
QString caption(Entry entry);
QString englishCaption(Entry entry);

// Runs the entry's steps. Stops when the output window refuses to close (its save question
// was cancelled), so that it is never shown twice; returns whether the selection went through.
bool select(AppContext &ctx, Entry entry);

// The highlight: the chosen entry orange with white text, the others dark blue with white
// text; `none` gives every entry the dark blue.
void highlight(AppContext &ctx, Entry chosen);
void highlightNone(AppContext &ctx);
inline QColor chosenColour() { return QColor(0xC8, 0x5A, 0x00); }
inline QColor otherColour() { return QColor(0x10, 0x24, 0x6A); }

// The windows an entry closes before it opens its own, in their order.
QStringList closes(Entry entry);

// "Das Ausgabefeld ist inaktiv ..." when the panel is clicked while no output window shows.
void panelClicked(AppContext &ctx);

} // namespace OutputSelector

} // namespace kd
