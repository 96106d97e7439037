#include "cv/CvPreviews.h"

#include "cv/CvGeneratorInput.h"
#include "cv/CvWizardView.h"
#include "cv/DruckenLeben.h"
#include "cv/DruckenLebenWindow.h"
#include "record/FieldTable.h"
#include "session/AppContext.h"
#include "session/WindowNames.h"

namespace kd {

CvPreviews::CvPreviews(AppContext &ctx)
    : m_ctx(ctx)
    , m_translation(ctx.platform)
{
}

bool CvPreviews::largeRecord(const Bewerbungsdaten &record)
{
    qsizetype characters = 0;
    for (const FieldInfo &field : fieldTable()) {
        if (field.kind == FieldKind::Text && field.text)
            characters += (record.*field.text).size();
    }
    return characters > LargeRecordCharacters;
}

void CvPreviews::cvPreview(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    if (auto *wizard = dynamic_cast<CvWizardView *>(m_ctx.windows.find(WindowNames::Leben_Assi));
        wizard && wizard->previewWaits()) {
        wizard->previewLater(TXTPoint, TXTSelstartWort);
        return;
    }
    m_translation.show([this, TXTPoint, TXTSelstartWort] { run(TXTPoint, TXTSelstartWort, false); },
                       [this, TXTPoint, TXTSelstartWort] { run(TXTPoint, TXTSelstartWort, true); });
}

void CvPreviews::run(const QString &TXTPoint, const QString &TXTSelstartWort, bool refresh)
{
    const ProgramState &s = m_ctx.state;
    auto *window = refresh ? m_ctx.windows.find<DruckenLebenWindow>(WindowNames::DruckenLeben)
                           : m_ctx.windows.load<DruckenLebenWindow>(WindowNames::DruckenLeben);
    if (!window)
        return;
    auto *wizard = dynamic_cast<CvWizardView *>(m_ctx.windows.find(WindowNames::Leben_Assi));
    CvGeneratorWindow &generatorWindow = window->generatorWindow();
    CvGeneratorState &input = generatorWindow.generatorState();
    readProgramState(input, s);
    input.VorschauFlag = 1;
    input.EingabeFormLaedtFlag = s.app.EingabeFormLaedtFlag;
    input.LebenAssiOffenFlag = s.LebenAssiOffenFlag();
    input.AssistentStatusLeben = s.wizards.LebenslaufSchritt;
    input.ErstellungAussetzenFlag = wizard ? wizard->ErstellungAussetzenFlag() : 0;
    const CvWizardPage page = wizard ? wizard->wizardPage() : CvWizardPage();
    input.SichtbareSeite = page.page;
    input.AktuelleSchuleNr = page.AktuelleSchuleNr;
    input.AktuellesStudiumNr = page.AktuellesStudiumNr;
    input.AktuelleAusbildungNr = page.AktuelleAusbildungNr;
    input.AktuelleStelleNr = page.AktuelleStelleNr;
    input.AktuelleWeiterbildungNr = page.AktuelleWeiterbildungNr;
    DruckenLeben &generator = generatorWindow.generator();
    // The pane is given for this call only: the generator window may outlive the wizard.
    generator.setPreviewTarget(wizard ? wizard->previewTarget() : nullptr);
    generator.KlassischMit(TXTPoint, TXTSelstartWort);
    generator.setPreviewTarget(nullptr);
}

} // namespace kd
