#pragma once

#include "profile/ThirdPageState.h"
#include "record/Bewerbungsdaten.h"
#include "richtext/RtfOutput.h"
#include "session/GeneratorError.h"

#include <QString>

namespace kd {

class BlockTranslation;
class DocumentOutputWindow;
class PreviewTarget;
class TextMeasurer;
struct ThirdPageRun;

// The third-page generator (`klassisch`). Every call writes the whole page again from the
// record: for a preview in two passes (the first stops behind the edited item and gives the
// caret position), as the final German or English text into the output that beginFinalOutput
// opened, or as the English part of the English CV into the CV's own output.
class DruckenDritteSeite
{
public:
    DruckenDritteSeite(const Bewerbungsdaten &record, ThirdPageGeneratorState &state, TextMeasurer &measurer);

    // Where the preview is written (the temporary folder's "TXTDritteSeite.tmp").
    void setPreviewFile(const QString &path) { m_previewFile = path; }
    // The wizard's preview pane; null while the wizard is not loaded.
    void setPreviewTarget(PreviewTarget *target) { m_target = target; }
    // Translates the entries and paragraphs of an English page; without it they stay German.
    void setTranslation(BlockTranslation *translation) { m_translation = translation; }
    // Where the final text goes, with the folder proposed for saving it (`DatenOrdner`).
    void setOutputWindow(DocumentOutputWindow *window, const QString &proposedFolder)
    {
        m_outputWindow = window;
        m_proposedFolder = proposedFolder;
    }

    // Opens the final output ("DritteSeiteTMP.rtf") with its header; the final runs write into it.
    void beginFinalOutput(const QString &path, const QString &header);

    // TXTPoint: an anchor code ("DS1010" .. "DS8040") or empty. TXTSelstartWort: empty (caret
    // behind the anchor), "0" (caret at the top) or a word of the text (caret behind it).
    // cvOutput: the English CV's open output, for ThirdPageMode::EmbeddedInCv only; the run
    // writes no header and no closing brace into it and leaves the CV's widths alone.
    // Why not when a run was under way, no CV was given to embed the page in or the output file
    // could not be written; a preview is then not shown.
    GeneratorDone klassisch(ThirdPageMode mode, const QString &TXTPoint, const QString &TXTSelstartWort,
                            RtfOutput *cvOutput = nullptr);

    // 1-based position of the first exact occurrence of the word in the preview's plain text,
    // or the text's length + 1; 0 while the wizard is not loaded.
    static int SelStartSub(const QString &TXTSelstartWort, const QString &plainText, int DritteSeiteAssiOffenFlag);
    // The caret position for the preview from the first pass's base and the complete preview.
    int caretPosition(const QString &TXTSelstartWort, int base, const QString &plainText) const;

    static QString previewHeader(const QString &DokumentSchrift);
    // The final header: colour 1 the lines entry, 2 the shading entry, 3 black.
    static QString finalHeader(const QString &lines, const QString &shading,
                               const QString &DokumentSchrift = QStringLiteral("arial"));
    // `FirmenDateiStamm` and `NamenDateiStamm`: the company's or the applicant's name as it may
    // stand in a file name.
    static QString FirmenDateiStamm(const QString &Firmenname);
    static QString NamenDateiStamm(const QString &Vorname, const QString &NName);
    // "DritteSeite_" + the company's stem, else + the name's stem; "Meine_DritteSeite" without both.
    static QString proposedName(const QString &Vorname, const QString &NName, const QString &Firmenname);

    int VorschauDurchgang() const { return m_VorschauDurchgang; }
    // The text of the last pass of a preview or final run.
    const RtfOutput &output() const { return m_out; }
    // True while a run is writing; a call made meanwhile is refused.
    bool running() const { return m_running; }

private:
    GeneratorDone generate(ThirdPageMode mode, const QString &TXTPoint, const QString &TXTSelstartWort,
                           RtfOutput *cvOutput);
    bool writePass(ThirdPageMode mode, RtfOutput &out, const QString &TXTPoint);

    const Bewerbungsdaten &m_record;
    ThirdPageGeneratorState &m_state;
    TextMeasurer &m_measurer;
    PreviewTarget *m_target = nullptr;
    BlockTranslation *m_translation = nullptr;
    DocumentOutputWindow *m_outputWindow = nullptr;
    QString m_proposedFolder;
    bool m_running = false;

    QString m_previewFile;
    QString m_finalFile;
    RtfOutput m_out;
    int m_VorschauDurchgang = 1;
    ThirdPageStyle m_style = ThirdPageStyle::Shading;
};

} // namespace kd
