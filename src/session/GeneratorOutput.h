#pragma once

#include "session/GeneratorError.h"

#include <QString>

#include <functional>

namespace kd {

class PreviewTarget;
class RtfOutput;

// The end every generator's run shares: the text written to the preview or the document file,
// and a preview shown in the wizard that asked for it.
namespace GeneratorOutput {

// How a run writes its text: a document in one pass; a preview afresh in each pass, from its
// header in Arial; the wizard's preview in two, the first stopping behind the edited item.
struct Passes
{
    RtfOutput &out;
    QString &DokumentSchrift;
    // 1 in the first pass, 0 in the second.
    int &VorschauDurchgang;
    bool preview = false;
    // The wizard's pane when the preview goes there, else null.
    PreviewTarget *wizard = nullptr;
};

// Runs `pass` once, or twice for the wizard. Returns the plain-text length of the wizard's first
// pass when `measured` asks for it, else 0. The wizard's preview is limited to the reader's
// budget (RtfOutput::limitToBudget): a first pass beyond it is not counted, nor followed by a
// second.
int writePasses(const Passes &passes, const std::function<QString(const QString &font)> &header, bool measured,
                const std::function<void()> &pass);

struct Run
{
    const RtfOutput &out;
    QString path;
    // The document the run writes (DocumentKind), named when the file cannot be written.
    int document = 0;
    bool preview = false;
    // The wizard's pane when the preview goes there, else null.
    PreviewTarget *wizard = nullptr;
};

// Writes the file; `written` runs once it is written (what the document adds to its file, or
// where it hands it on). The wizard is then shown the preview with the caret `caretFor` gives,
// or told why it could not be written. NotWritten when the file could not be written; a
// wizard's preview beyond the reader's budget is neither written nor read (OverBudget), and the
// wizard is told why.
GeneratorDone finish(const Run &run, const std::function<void(const QString &path)> &written,
                     const std::function<int(const QString &plainText)> &caretFor);

} // namespace GeneratorOutput

} // namespace kd
