#include "session/GeneratorOutput.h"

#include "record/FileErrorText.h"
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
            passes.out.clear();
            passes.DokumentSchrift = QStringLiteral("arial");
            passes.out.write(header(passes.DokumentSchrift));
        }
        pass();
        if (passes.wizard && passes.VorschauDurchgang == 1) {
            // Beyond the budget already where the edited item ends: finish() refuses it.
            if (passes.out.overBudget()) {
                passes.VorschauDurchgang = 0;
                return firstPass;
            }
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
    if (run.out.overBudget()) {
        // Neither written nor read: the reader would refuse it after a long wait.
        const QString reason = overBudgetText();
        if (error)
            *error = reason;
        if (run.wizard)
            run.wizard->previewFailed(reason);
        return false;
    }
    const FileWritten file = run.out.writeTo(run.path, run.preview ? RtfOutput::Kind::Preview : RtfOutput::Kind::Document);
    const bool ok = file.has_value();
    const QString writeError = ok ? QString() : writeFailureText(file.error(), run.document);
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

QString overBudgetText()
{
    return QStringLiteral("Der Text ist zu umfangreich, um ohne lange Wartezeit dargestellt zu werden: Er entspräche "
                          "mehr als etwa %1 Seiten gewöhnlichen Textes.")
        .arg(RtfOutput::budgetPages());
}

QString writeFailureText(const WriteError &error, const QString &document)
{
    if (error.code == WriteError::Code::NoName)
        return QStringLiteral("Kein Ausgabepfad für %1 festgelegt.").arg(document);
    return QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden: %2").arg(error.path, fileErrorText(error));
}

} // namespace kd::GeneratorOutput
