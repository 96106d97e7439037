#include "session/GeneratorOutput.h"

#include "richtext/RtfOutput.h"
#include "session/PreviewTarget.h"

namespace kd::GeneratorOutput {

int writePasses(const Passes &passes, const std::function<QString(const QString &font)> &header, bool measured,
                const std::function<void()> &pass)
{
    int firstPass = 0;
    passes.VorschauDurchgang = 1;
    while (true) {
        if (passes.preview) {
            passes.out.clear();
            passes.DokumentSchrift = QStringLiteral("arial");
            passes.out.write(header(passes.DokumentSchrift));
        }
        pass();
        if (passes.wizard && passes.VorschauDurchgang == 1) {
            // The first pass only measures where the edited item ends.
            if (measured)
                firstPass = int(passes.wizard->passLength(passes.out.bytes()));
            passes.VorschauDurchgang = 0;
            continue;
        }
        return firstPass;
    }
}

bool finish(const Run &run, QString *error, const std::function<void(const QString &path)> &written,
            const std::function<int(const QString &plainText)> &caretFor)
{
    QString writeError;
    const bool ok = run.out.writeTo(run.path, run.document, &writeError,
                                    run.preview ? RtfOutput::Kind::Preview : RtfOutput::Kind::Document);
    if (!ok && error)
        *error = writeError;
    if (ok && written)
        written(run.path);

    if (run.wizard) {
        if (!ok) {
            run.wizard->previewFailed(writeError);
            return false;
        }
        run.wizard->showPreview(run.path, run.out.bytes(), caretFor);
    }
    return ok;
}

} // namespace kd::GeneratorOutput
