#pragma once

#include "letter/LetterGeneratorState.h"
#include "record/Bewerbungsdaten.h"
#include "richtext/RtfOutput.h"
#include "session/GeneratorError.h"

#include <QString>

namespace kd {

class BlockTranslation;
class DateForms;
class DocumentOutputWindow;
class PreviewTarget;
class TextMeasurer;
struct LetterRun;

// The letter generator. Every call of klassisch1 writes the whole letter again from the record:
// for the wizard's preview in two passes (the first stops behind the edited item and gives the
// caret position), or once as the final text into an output the caller has opened.
class DruckenSchreiben
{
public:
    DruckenSchreiben(const Bewerbungsdaten &record, LetterGeneratorState &state, TextMeasurer &measurer,
                     const DateForms &forms);

    // Where the preview is written (the temporary folder's "TXTSchreiben.tmp").
    void setPreviewFile(const QString &path) { m_previewFile = path; }
    // The wizard's preview pane; null while the wizard is not loaded.
    void setPreviewTarget(PreviewTarget *target) { m_target = target; }
    // Translates the German paragraphs of an English letter; without it they stay German.
    void setTranslation(BlockTranslation *translation) { m_translation = translation; }
    // Where the final text goes, with the folder proposed for saving it (`DatenOrdner`).
    void setOutputWindow(DocumentOutputWindow *window, const QString &proposedFolder)
    {
        m_outputWindow = window;
        m_proposedFolder = proposedFolder;
    }

    // Opens the final output: the file is written when klassisch1 runs in final mode
    // (VorschauFlag 0) after the header has been written here.
    void beginFinalOutput(const QString &path, const QString &header);

    // TXTPoint: an anchor code ("S1010", ...) or empty. TXTSelstartWort: empty (caret behind the
    // anchor), "0" (caret at the top), a heading word ("Werdegang:", ...) or a word of the text
    // (caret behind it). Why not when a run was under way or the output file could not be
    // written; a preview is then not shown.
    GeneratorDone klassisch1(const QString &TXTPoint, const QString &TXTSelstartWort);

    // The heading words of the main window's steps become anchor codes or caret words; after it
    // exactly one holds: a code and no word, the word "0", or neither.
    static void mapHeadingWord(QString &TXTPoint, QString &TXTSelstartWort);
    // 1-based position of the first exact occurrence of the word in the preview's plain text, or
    // the text's length + 1; 0 while the wizard is not loaded.
    static int SelStartSub(const QString &TXTSelstartWort, const QString &plainText, int SchreibenAssiOffenFlag);
    // The caret position for the preview from the first pass's base and the complete preview.
    int caretPosition(const QString &TXTSelstartWort, int base, const QString &plainText) const;

    // `FirmenDateiStamm`: the company's name as it may stand in a file name.
    static QString FirmenDateiStamm(const QString &Firmenname);
    // The proposed file name: "Anschreiben_" + stem, or "Anschreiben" without a company.
    static QString proposedName(const QString &Firmenname);

    // The final letter's RTF body for `record` in `state`, written in memory: what the wizard's
    // style buttons compare. English paragraphs that need the web translation stay German.
    static QString finalText(const Bewerbungsdaten &record, const LetterGeneratorState &state, TextMeasurer &measurer,
                             const DateForms &forms);

    int VorschauDurchgang() const { return m_VorschauDurchgang; }
    // The text of the last pass.
    const RtfOutput &output() const { return m_out; }
    // True while a run is writing; a call made meanwhile is refused.
    bool running() const { return m_running; }

private:
    GeneratorDone generate(const QString &TXTPoint, const QString &TXTSelstartWort);
    // The record as the letter reads it: its jobs in letter order, the answers the wizard shows.
    static Bewerbungsdaten letterView(const Bewerbungsdaten &record, const LetterGeneratorState &state);
    static void writePass(LetterRun &run);

    const Bewerbungsdaten &m_record;
    LetterGeneratorState &m_state;
    TextMeasurer &m_measurer;
    const DateForms &m_dateForms;
    PreviewTarget *m_target = nullptr;
    BlockTranslation *m_translation = nullptr;
    DocumentOutputWindow *m_outputWindow = nullptr;
    QString m_proposedFolder;
    bool m_running = false;

    QString m_previewFile;
    QString m_finalFile;
    RtfOutput m_out;
    int m_VorschauDurchgang = 1;
};

} // namespace kd
