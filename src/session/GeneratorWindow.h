#pragma once

#include "record/Prompt.h"
#include "session/DocumentOutput.h"
#include "session/GeneratorWindowCore.h"
#include "session/PlainWindow.h"

#include <QString>
#include <QStringList>

namespace kd {

struct AppContext;
class Paths;
class TextMeasurer;
class WebTranslation;

// A generator's window in the window registry, never seen: its load loads the generator, hides
// the main window's feedback panel and closes the windows of its list; showing it hands over to
// the output window; its `OK` (pressed or called) is the generator's final run; its unload runs
// the generator's own unload and then what concerns the other windows (the spell check closes,
// the main window's output entry is released).
class GeneratorWindow : public PlainWindow, public DocumentGenerator
{
public:
    struct Kind
    {
        QString name;
        QStringList controls;
        QString outputButton;       // the main window's output entry of this document
        QStringList closesOnLoad;   // windows its load closes
        bool showsLanguagePanel = false; // its unload shows the main window's language panel again
        bool englishLoadClosesNothing = false; // a load for an English document (`AusgabeSprache`) closes nothing
    };

    GeneratorWindow(AppContext &ctx, Kind kind);

    void closing() override;
    // The window hides itself at once and lets the output window show its document.
    void showWindow() override;
    void showModal() override { showWindow(); }

    GeneratorDone OK() override { return m_core->OK(); }
    bool translates() const override { return m_core->translates(); }
    // A temporary file the window's tools made; only such files inside the temporary folder are
    // deleted by the unload.
    bool noteTempFile(const QString &path) { return m_core->noteTempFile(path); }

protected:
    // The load; a derived window calls it from its constructor with its generator, built.
    void load(GeneratorWindowCore &core);
    void pressed(const QString &control) override;

    // What every generator is given: the folders, the measurer, the output window, the questions
    // and the web translation. A generator's Services add what it needs beyond that.
    template<typename Services>
    Services services(TextMeasurer &measurer, DocumentOutputWindow &output) const
    {
        Services s(paths(), measurer, output);
        s.ask = ask();
        s.translation = webTranslation();
        return s;
    }

    AppContext &m_ctx;

private:
    const Paths &paths() const;
    AskFunction ask() const;
    WebTranslation *webTranslation() const;

    Kind m_kind;
    GeneratorWindowCore *m_core = nullptr;
};

} // namespace kd
