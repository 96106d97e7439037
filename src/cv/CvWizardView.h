#pragma once

#include "cv/CvGeneratorState.h"

namespace kd {

class PreviewTarget;

// What the CV wizard shows beside the preview, as the generator needs it: the visible page and
// the current slot of each slot page.
struct CvWizardPage
{
    WizardPage page = WizardPage::None;
    int AktuelleSchuleNr = 1;
    int AktuellesStudiumNr = 1;
    int AktuelleAusbildungNr = 1;
    int AktuelleStelleNr = 1;
    int AktuelleWeiterbildungNr = 1;
};

// The CV wizard `Leben_Assi` as the CV's preview sees it.
class CvWizardView
{
public:
    virtual ~CvWizardView() = default;
    virtual CvWizardPage wizardPage() const = 0;
    virtual PreviewTarget *previewTarget() = 0;
    // 1 while the wizard loads and until its first activation: previews write nothing.
    virtual int ErstellungAussetzenFlag() const = 0;
    // While the first preview of a large record waits for the opened window to show, a preview
    // asked for is kept for then (the last one asked for counts) and not made now.
    virtual bool previewWaits() const = 0;
    virtual void previewLater(const QString &TXTPoint, const QString &TXTSelstartWort) = 0;
};

} // namespace kd
