#pragma once

#include "cv/CvGeneratorState.h"
#include "richtext/LineWriter.h"
#include "richtext/RtfOutput.h"
#include "richtext/RunCache.h"
#include "record/Bewerbungsdaten.h"
#include "session/GeneratorError.h"

#include <QString>

namespace kd {

class DocumentOutputWindow;
class PreviewTarget;
class BlockTranslation;
class DateForms;
class TextMeasurer;
class ThirdPageWriter;
struct CvRun;

// The CV generator. Every call of KlassischMit writes the whole CV again from the record:
// for the wizard's preview in two passes (the first stops behind the edited item and gives the
// caret position), or once as the final text into an output the caller has opened.
class DruckenLeben
{
public:
    DruckenLeben(const Bewerbungsdaten &record, CvGeneratorState &state, TextMeasurer &measurer);

    // Where the preview is written (the temporary folder's "TXTLeben.tmp").
    void setPreviewFile(const QString &path) { m_previewFile = path; }
    // The wizard's preview pane; null while the wizard is not loaded.
    void setPreviewTarget(PreviewTarget *target) { m_target = target; }
    void setThirdPageWriter(ThirdPageWriter *writer) { m_thirdPage = writer; }
    // The date forms of an English CV (their clock reads two-digit years); a default one is used
    // when none is set.
    void setDateForms(const DateForms *forms) { m_dateForms = forms; }
    // Translates key points and hobbies of an English CV; without it they stay German.
    void setTranslation(BlockTranslation *translation) { m_translation = translation; }
    // Where the final text goes, with the folder proposed for saving it (`DatenOrdner`).
    void setOutputWindow(DocumentOutputWindow *window, const QString &proposedFolder)
    {
        m_outputWindow = window;
        m_proposedFolder = proposedFolder;
    }

    // Opens the final output: the file is written when KlassischMit runs in final mode
    // (VorschauFlag 0) after the header has been written here.
    void beginFinalOutput(const QString &path, const QString &header);

    // TXTPoint: an anchor code ("L1001", ...), empty, or "0" for the final run.
    // TXTSelstartWort: empty (caret behind the anchor), "0" (caret at the top) or a word of the
    // text (caret behind it). Why not when a run was under way or the output file could not be
    // written; a preview is then not shown.
    GeneratorDone KlassischMit(const QString &TXTPoint, const QString &TXTSelstartWort);

    // 1-based position of the first exact occurrence of the word in the preview's plain text,
    // or the text's length + 1; "Wehrdienst:" falls back to "Ersatzdienst:". 0 while the
    // wizard is not loaded.
    static int SelStartSub(const QString &TXTSelstartWort, const QString &plainText, int LebenAssiOffenFlag);

    // The caret position for the preview from the pass results (base: plain-text length of
    // the first pass; plainText: the complete preview).
    int caretPosition(const QString &TXTSelstartWort, int base, const QString &plainText) const;

    int VorschauDurchgang() const { return m_VorschauDurchgang; }
    // The text of the last pass.
    const RtfOutput &output() const { return m_out; }
    static QString previewHeader(const QString &DokumentSchrift);
    // The final text's header with the colour-table entries of separator lines (1) and shading (3).
    static QString finalHeader(const QString &entry1, const QString &entry3,
                               const QString &DokumentSchrift = QStringLiteral("arial"));
    // `NamenDateiStamm`: first name, "_", surname, with every character that cannot stand in a
    // file name on any of the systems a CV is shared with, and ".", " ", "-", replaced by "_".
    static QString NamenDateiStamm(const QString &Vorname, const QString &NName);
    // The proposed file name: "Lebenslauf_" + stem, or "Mein_Lebenslauf" without a name.
    static QString proposedName(const QString &Vorname, const QString &NName);
    // True while a run is writing; a call made meanwhile is refused.
    bool running() const { return m_running; }

private:
    GeneratorDone generate(const QString &TXTPoint, const QString &TXTSelstartWort);
    void writePass(CvRun &run);
    bool KlassischMitStellenSub(CvRun &run);
    bool KlassischMitWeiterbildungWehrdienstHobbysSub(CvRun &run);
    void KlassischMitFortsetzungSub(const Bewerbungsdaten &record, const QString &path);
    void writeThirdPage(CvRun &run);

    const Bewerbungsdaten &m_record;
    CvGeneratorState &m_state;
    TextMeasurer &m_measurer;
    PreviewTarget *m_target = nullptr;
    ThirdPageWriter *m_thirdPage = nullptr;
    const DateForms *m_dateForms = nullptr;
    BlockTranslation *m_translation = nullptr;
    DocumentOutputWindow *m_outputWindow = nullptr;
    QString m_proposedFolder;
    bool m_running = false;

    QString m_previewFile;
    QString m_finalFile;
    RtfOutput m_out;
    // What a run broke and declined, kept for the next (two runs a keystroke in the preview).
    LineLayouts m_layouts;
    RunCache<QString> m_places;
    int m_VorschauDurchgang = 1;
    // The empty lines above the place and date of the pass written last, [from, to): a CV that
    // spills onto a second page is set on one with fewer, where that holds it.
    struct PlaceGap
    {
        qsizetype from = -1;
        qsizetype to = -1;
        int lines = 0;
    } m_placeGap;
    void keepToOnePage();
};

} // namespace kd
