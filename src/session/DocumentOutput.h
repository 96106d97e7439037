#pragma once

#include "session/GeneratorError.h"

#include <QString>

namespace kd {

class WindowRegistry;
struct ApplicationState;

// The four documents the output window shows, numbered as `TextArt` / `AusgabeTextArt`.
namespace DocumentKind {
inline constexpr int None = 0;
inline constexpr int Lebenslauf = 1;
inline constexpr int Anschreiben = 2;
inline constexpr int DritteSeite = 3;
inline constexpr int Deckblatt = 4;
} // namespace DocumentKind

// Before the output window shows a text that is none of the four documents (a cost list, a
// follow-up letter): no document is current any more, so saving that text files it under none
// of them, and the last saved documents keep their places in the recent list.
void forgetCurrentDocument(ApplicationState &app);

// The output window (`TextausgabeForm`) as the generators see it: a generator's final run loads
// its document into the window's editor with a proposed file name and folder, a generator window
// that is shown lets the output window appear instead of itself, and a translation reports its
// progress on the window's second progress bar.
class DocumentOutputWindow
{
public:
    virtual ~DocumentOutputWindow() = default;
    // Loads the RTF file into the editor (`Toc1`) and fills the name box
    // (`TextLadenSpeichernNameBox`, without extension) and the folder box
    // (`TextLadenSpeichernPfadBox`); an empty name leaves the boxes as they are.
    virtual void loadDocument(const QString &rtfPath, const QString &proposedName, const QString &proposedFolder) = 0;
    // Puts a remembered save name and folder into the name and folder boxes.
    virtual void setSaveName(const QString &name, const QString &folder) = 0;
    // Makes the output window visible for the document whose current-document flag is set.
    virtual void showOutput() = 0;
    // `ProgressBar1`: visible, at this value.
    virtual void setProgress(int value) = 0;
};

// The final run behind a generator window's `OK`: writes the document and hands it to the
// output window. Why not when nothing was handed over.
class DocumentGenerator
{
public:
    virtual ~DocumentGenerator() = default;
    virtual GeneratorDone OK() = 0;
    // Whether the run may translate texts: its dry run (under a dry `WebTranslation::Collection`)
    // then only finds the texts it lacks and writes nothing. Others are never run dry.
    virtual bool translates() const { return false; }
};

// The output window reached through the window registry, loaded on first use, for generators
// that outlive it. Every call does nothing when the window cannot be loaded.
class OutputWindowLink : public DocumentOutputWindow
{
public:
    explicit OutputWindowLink(WindowRegistry &windows) : m_windows(windows) {}

    void loadDocument(const QString &rtfPath, const QString &proposedName, const QString &proposedFolder) override;
    void setSaveName(const QString &name, const QString &folder) override;
    void showOutput() override;
    void setProgress(int value) override;

private:
    DocumentOutputWindow *window() const;

    WindowRegistry &m_windows;
};

} // namespace kd
