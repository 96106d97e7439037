#pragma once

#include "record/AtomicFile.h"
#include "record/DesignDatei.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kd {

struct AppContext;
class WorkHolder;

// Opening an earlier text inside the output window (`TextOeffnenSub`) and showing a saved text
// again (`Command3`). Nothing changes before the user chose a file, and the application data
// are replaced only after the question about unsaved data.
namespace TextOpen {

struct Opened
{
    enum class Outcome {
        Cancelled,       // no file chosen, or the question about unsaved data cancelled
        Opened,          // a text of a known kind: the boxes and state name it; show it (Command3)
        ShownAsItIs,     // an RTF text of no known kind: shown as a text of no document
        HandedToDesktop, // no known kind and no RTF: given to the desktop's word processor
        Refused,         // no known kind and no document: nothing opened
    };
    Outcome outcome = Outcome::Cancelled;
    int kind = 0;
    QString folder; // the boxes' new values
    QString name;
};

// The open dialog, the kind by the marker phrases and the side file, the data file named
// there, loaded once the ledger's work was saved or asked about (`asked`, the output window's
// text, had its question already). Sets `AltesTextformatFlag` for a text without side file.
Opened TextOeffnenSub(AppContext &ctx, const WorkHolder *asked = nullptr);

// The text `folder` + `name` + ".rtf" as the editor should show it: a text of the older format
// converted in memory (its message shown), or why it cannot be read.
FileBytes readText(AppContext &ctx, const QString &folder, const QString &name);

// Values 3 to 11 of the text's side file into the program's design; false when it has none.
bool applySideFile(AppContext &ctx, const QString &folder, const QString &name);

} // namespace TextOpen

} // namespace kd
