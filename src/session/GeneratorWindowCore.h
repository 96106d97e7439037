#pragma once

#include "record/Prompt.h"
#include "session/GeneratorTempFiles.h"
#include "session/ProgramState.h"

#include <QString>

namespace kd {

class DocumentOutputWindow;
class Paths;
class TextMeasurer;
class WebTranslation;

// What every generator window is given: where files go, how text is measured, the output window
// it hands its document to, and how it asks and translates.
struct GeneratorServices
{
    GeneratorServices(const Paths &p, TextMeasurer &m, DocumentOutputWindow &o)
        : paths(p)
        , measurer(m)
        , output(o)
    {
    }
    const Paths &paths;
    TextMeasurer &measurer;
    DocumentOutputWindow &output;
    AskFunction ask;
    WebTranslation *translation = nullptr;
};

// The part of a generator window's life that needs no other window: its activation, which makes
// its document the output window's current one, and its unload, which ends that mark, the
// output window's change count and the spell check's run, and deletes the temporary files its
// tools made. A generator adds its own steps in unloadOwn().
class GeneratorWindowCore
{
public:
    using ActiveFlag = qint16 ApplicationState::OutputHandOver::*;

    GeneratorWindowCore(ProgramState &state, const Paths &paths, DocumentOutputWindow &output, ActiveFlag active);
    virtual ~GeneratorWindowCore() = default;
    GeneratorWindowCore(const GeneratorWindowCore &) = delete;
    GeneratorWindowCore &operator=(const GeneratorWindowCore &) = delete;

    // Lets the output window serve this generator's document.
    void activate();
    void unload();
    // A temporary file the window's own tools made (such as an editor's ".BU" backup); only such
    // files inside the temporary folder are deleted by the unload.
    bool noteTempFile(const QString &path) { return m_tempFiles.note(path); }

protected:
    virtual void unloadOwn() {}

    ProgramState &m_state;

private:
    DocumentOutputWindow &m_output;
    GeneratorTempFiles m_tempFiles;
    ActiveFlag m_active;
};

} // namespace kd
