#pragma once

#include "cv/CvGeneratorState.h"
#include "cv/RtfOutput.h"
#include "record/Bewerbungsdaten.h"

#include <QString>

namespace kd {

class CvEnglishDates;
class CvPreviewTarget;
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
    void setPreviewTarget(CvPreviewTarget *target) { m_target = target; }
    void setThirdPageWriter(ThirdPageWriter *writer) { m_thirdPage = writer; }
    void setEnglishDates(CvEnglishDates *dates) { m_dates = dates; }

    // Opens the final output: the file is written when KlassischMit runs in final mode
    // (VorschauFlag 0) after the header has been written here.
    void beginFinalOutput(const QString &path, const QString &header);

    // TXTPoint: an anchor code ("L1001", ...), empty, or "0" for the final run.
    // TXTSelstartWort: empty (caret behind the anchor), "0" (caret at the top) or a word of the
    // text (caret behind it). Returns false, with the reason in error, when the output file
    // could not be written; a preview is then not shown.
    bool KlassischMit(const QString &TXTPoint, const QString &TXTSelstartWort, QString *error = nullptr);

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

private:
    bool generate(const QString &TXTPoint, const QString &TXTSelstartWort, QString *error);
    void writePass(CvRun &run);
    bool KlassischMitStellenSub(CvRun &run);
    bool KlassischMitWeiterbildungWehrdienstHobbysSub(CvRun &run);
    void KlassischMitFortsetzungSub();
    void writeThirdPage(CvRun &run);

    const Bewerbungsdaten &m_record;
    CvGeneratorState &m_state;
    TextMeasurer &m_measurer;
    CvPreviewTarget *m_target = nullptr;
    ThirdPageWriter *m_thirdPage = nullptr;
    CvEnglishDates *m_dates = nullptr;

    QString m_previewFile;
    QString m_finalFile;
    RtfOutput m_out;
    int m_VorschauDurchgang = 1;
};

} // namespace kd
