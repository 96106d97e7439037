#include "letter/LetterPreviews.h"

#include "letter/DruckenSchreiben.h"
#include "letter/LetterGeneratorInput.h"
#include "letter/LetterWizardView.h"
#include "record/DateForms.h"
#include "richtext/FontTextMeasurer.h"
#include "session/AppContext.h"
#include "session/WindowNames.h"

#include <QDir>

namespace kd {

void LetterPreviews::letterPreview(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    ProgramState &s = m_ctx.state;
    LetterGeneratorState input;
    readProgramState(input, s, QDate::currentDate());
    input.VorschauFlag = 1;
    FontTextMeasurer measurer;
    const DateForms forms;
    DruckenSchreiben generator(s.record, input, measurer, forms);
    QDir().mkpath(m_ctx.paths().tempOrdner());
    generator.setPreviewFile(m_ctx.paths().tempDocument(Paths::TempDocument::TXTSchreiben));
    // The letter wizard gives the generator its preview pane; without it the preview file is
    // written and nothing is shown.
    auto *wizard = dynamic_cast<LetterWizardView *>(m_ctx.windows.find(WindowNames::Schreiben_Assi));
    if (wizard) {
        input.ErstellungAussetzenFlag = wizard->ErstellungAussetzenFlag();
        input.SichtbareSeite = wizard->visiblePage();
        generator.setPreviewTarget(wizard->previewTarget());
    }
    generator.klassisch1(TXTPoint, TXTSelstartWort);
    if (keepRunValues(input, s)) {
        Prompt prompt;
        prompt.text = changedRatingHint();
        m_ctx.asker.ask(prompt);
    }
}

} // namespace kd
