#pragma once

#include "record/Prompt.h"
#include "session/GeneratorError.h"
#include "session/GeneratorTempFiles.h"
#include "session/ProgramState.h"

#include <QString>

namespace kd {

class BlockTranslation;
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

// The part of a generator window's life that needs no other window: its load, which marks the
// main window's caption for a text without data and proposes a final document's remembered
// save name again; its activation, which makes its document the output window's current one;
// its final run behind `OK`; and its unload, which ends that mark, the output window's change
// count and the spell check's run, forgets the generator's translations and deletes the
// temporary files its tools made. A generator adds its own steps in unloadOwn().
class GeneratorWindowCore
{
public:
    using ActiveFlag = qint16 ApplicationState::OutputHandOver::*;
    using SavedName = QString ApplicationState::OutputHandOver::*;

    // The generator's document as the other windows know it.
    struct Document
    {
        QString captionName;            // in the caption's mark for a text without data: "Lebenslauf"
        ActiveFlag active = nullptr;    // its current-document mark in the hand-over
        SavedName savedName = nullptr;  // the remembered save name and folder a load proposes, if any
        SavedName savedFolder = nullptr;
    };

    GeneratorWindowCore(ProgramState &state, const GeneratorServices &services, Document document);
    virtual ~GeneratorWindowCore() = default;
    GeneratorWindowCore(const GeneratorWindowCore &) = delete;
    GeneratorWindowCore &operator=(const GeneratorWindowCore &) = delete;

    virtual void load();
    // Lets the output window serve this generator's document.
    void activate();
    // The final document (`OK`), handed to the output window; why not when nothing was handed
    // over.
    virtual GeneratorDone OK() = 0;
    void unload();
    // A temporary file the window's own tools made (such as an editor's ".BU" backup); only such
    // files inside the temporary folder are deleted by the unload.
    bool noteTempFile(const QString &path) { return m_tempFiles.note(path); }
    // Whether the generator translates its document into English.
    bool translates() const { return m_translation != nullptr; }

protected:
    // The generator's translations, forgotten by the unload.
    void setTranslation(BlockTranslation *translation) { m_translation = translation; }
    // A preview run is under way: the load proposes no save name.
    virtual bool previewing() const { return false; }
    virtual void unloadOwn() {}

    ProgramState &m_state;

private:
    DocumentOutputWindow &m_output;
    GeneratorTempFiles m_tempFiles;
    Document m_document;
    BlockTranslation *m_translation = nullptr;
};

} // namespace kd
