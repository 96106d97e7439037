#include "cv/CvPreviews.h"

#include "cv/CvGeneratorInput.h"
#include "cv/DruckenLeben.h"
#include "richtext/FontTextMeasurer.h"
#include "session/AppContext.h"

namespace kd {

void CvPreviews::cvPreview(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    const ProgramState &s = m_ctx.state;
    CvGeneratorState input;
    readProgramState(input, s);
    input.VorschauFlag = 1;
    input.LebenAssiOffenFlag = s.LebenAssiOffenFlag;
    input.AssistentStatusLeben = s.LebenslaufSchritt;
    FontTextMeasurer measurer;
    DruckenLeben generator(s.record, input, measurer);
    generator.setPreviewFile(m_ctx.paths().tempDocument(Paths::TempDocument::TXTLeben));
    // The CV wizard gives the generator its preview pane; without it the preview file is
    // written and nothing is shown.
    generator.KlassischMit(TXTPoint, TXTSelstartWort);
}

} // namespace kd
