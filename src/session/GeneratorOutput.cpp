/*
 * Runs a generator's text passes and then brings the result to its file and, for a wizard, to the
 * preview pane. The caller first runs the passes, which fill the shared RtfOutput, and then
 * finishes with that same output. The budget ties the two steps together: the passes set the limit
 * and stop early beyond it, and finishing checks the output again before it writes.
 */
#include "session/GeneratorOutput.h"

#include "richtext/RtfOutput.h"
#include "session/PreviewTarget.h"

namespace kd::GeneratorOutput {

int writePasses(const Passes &passes, const std::function<QString(const QString &font)> &header, bool measured,
                const std::function<void()> &pass)
{
    int firstPass = 0;
    passes.VorschauDurchgang = 1;
    passes.out.limitToBudget(passes.preview && passes.wizard);
    while (true) {
        if (passes.preview) {
            // Without this the wizard's second pass would be appended to the text of the first.
            passes.out.clear();
            passes.DokumentSchrift = QStringLiteral("arial");
            passes.out.write(header(passes.DokumentSchrift));
        }
        pass();
        if (passes.wizard && passes.VorschauDurchgang == 1) {
            // Beyond the budget already where the edited item ends: finish() refuses it.
            if (passes.out.overBudget()) {
                // Set to 0 as after a complete wizard run; the output is left over budget for
                // finish() to see, and the length returned is 0.
                passes.VorschauDurchgang = 0;
                return firstPass;
            }
            // The first pass only measures where the edited item ends.
            if (measured)
                firstPass = int(passes.wizard->passLength(passes.out.bytes()));
            // The next round runs as the second pass, which no longer meets the condition above
            // and so ends the loop.
            passes.VorschauDurchgang = 0;
            continue;
        }
        return firstPass;
    }
}

GeneratorDone finish(const Run &run, const std::function<void(const QString &path)> &written,
                     const std::function<int(const QString &plainText)> &caretFor)
{
    GeneratorDone done;
    if (run.out.overBudget()) {
        // Neither written nor read: the reader would refuse it after a long wait.
        done = Unexpected<GeneratorError>{GeneratorError::of(GeneratorError::Code::OverBudget, run.document)};
    } else if (const FileWritten file =
                   run.out.writeTo(run.path, run.preview ? RtfOutput::Kind::Preview : RtfOutput::Kind::Document);
               !file) {
        done = Unexpected<GeneratorError>{GeneratorError::notWritten(run.document, file.error())};
    } else if (written) {
        // Runs before the wizard is shown the file, so what it adds to the file is already there.
        written(run.path);
    }

    if (run.wizard) {
        if (!done)
            run.wizard->previewFailed(generatorErrorText(done.error()));
        else
            run.wizard->showPreview(run.path, run.out.bytes(), caretFor);
    }
    return done;
}

} // namespace kd::GeneratorOutput
