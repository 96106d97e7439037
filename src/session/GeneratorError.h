#pragma once

#include "record/Expected.h"
#include "record/ReadError.h"

#include <QString>

namespace kd {

// Why a generator handed no document over or showed no preview, as a code and the document it
// names; the window that reports it chooses the words (generatorErrorText holds the usual ones).
struct GeneratorError
{
    enum class Code {
        NotNow,     // refused without words: a spell check runs, or a run is under way
        Busy,       // a call came while a run of the document was under way
        OverBudget, // the wizard's preview is beyond the reader's budget: neither written nor read
        NotWritten, // the document's file could not be written: `write` says why
        NoCv,       // the third page was to go into a CV that is not open
    };

    static GeneratorError of(Code code, int document);
    static GeneratorError notWritten(int document, const WriteError &write);

    Code code = Code::NotNow;
    int document = 0; // DocumentKind
    WriteError write;
};

// Done, or why not.
using GeneratorDone = Expected<void, GeneratorError>;

// The program's words for it, in German, as the output window and the wizards show them:
// nothing for NotNow, "Der Lebenslauf wird gerade erstellt.", "Kein Ausgabepfad für den
// Lebenslauf festgelegt." where no file was set, else "Die Datei "…" konnte nicht geschrieben
// werden: " and the file's reason, …
QString generatorErrorText(const GeneratorError &error);
// The same for a run's result: empty where it was done.
QString generatorErrorText(const GeneratorDone &done);

} // namespace kd
