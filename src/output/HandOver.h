#pragma once

#include <QString>

namespace kd {

// The hand-over decision of the output window's first activation: what the window shows for
// the current document, from three flags (-1 set, 0 not set; any other value counts as set):
// O a finished text was opened from disk (`TextGeoeffnetFlag`), D the document's data were
// changed (its data-changed flag), S the document was saved in this window (its saved flag).
namespace HandOver {

enum class Action {
    KeepOpened, // load the opened text (name without its extension) and show its design
    KeepSaved,  // load the text saved last (the saved path has no extension)
    New,        // generate the text anew
    NewAndAsk,  // generate anew and offer the opened or saved text in the choice panel
};

Action decide(int opened, int dataChanged, int saved);

struct Boxes
{
    QString folder; // up to and including the last "/"
    QString name;
};
// An opened text's full path: the name loses its extension (".rtf", ".doc", ".docx" ...).
Boxes splitOpened(const QString &TextPfadUndName);
// A saved text's path without extension: the name is the whole rest.
Boxes splitSaved(const QString &TextPfadUndName);

} // namespace HandOver

} // namespace kd
