#pragma once

#include "letter/LetterGeneratorWindow.h"
#include "richtext/FontTextMeasurer.h"
#include "session/DocumentOutput.h"
#include "session/PlainWindow.h"

namespace kd {

struct AppContext;

// The letter generator's window `DruckenSchreiben` in the window registry: never seen. Its load
// and unload are the generator window's; showing it lets the output window show the letter; its
// `OK` is the letter's final run.
class DruckenSchreibenWindow : public PlainWindow, public DocumentGenerator
{
public:
    DruckenSchreibenWindow(AppContext &ctx, DocumentOutputWindow &output);

    static QString name() { return QStringLiteral("DruckenSchreiben"); }

    void closing() override;
    // Unlike the other generator windows it stays shown until the letter output hides it again.
    void showWindow() override;
    void showModal() override { showWindow(); }

    bool OK(QString *error) override;

    LetterGeneratorWindow &generatorWindow() { return m_window; }

protected:
    void pressed(const QString &control) override;

private:
    LetterGeneratorWindow::Services services(AppContext &ctx, DocumentOutputWindow &output);

    FontTextMeasurer m_measurer;
    LetterGeneratorWindow m_window;
};

} // namespace kd
