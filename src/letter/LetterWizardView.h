#pragma once

#include "letter/LetterGeneratorState.h"

namespace kd {

class PreviewTarget;

// The letter wizard `Schreiben_Assi` as the letter's preview sees it: its preview pane, the page
// beside it and whether its load still holds previews back.
class LetterWizardView
{
public:
    virtual ~LetterWizardView() = default;
    virtual PreviewTarget *previewTarget() = 0;
    virtual LetterWizardPage visiblePage() const = 0;
    // 1 while the wizard fills its pages: previews write nothing.
    virtual int ErstellungAussetzenFlag() const = 0;
};

} // namespace kd
