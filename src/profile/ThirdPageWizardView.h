#pragma once

#include <QString>

namespace kd {

class PreviewTarget;

// The third-page wizard `DritteSeite` as the third page's preview sees it: its preview pane
// and its title box, which gives the title while the record has none.
class ThirdPageWizardView
{
public:
    virtual ~ThirdPageWizardView() = default;
    virtual PreviewTarget *previewTarget() = 0;
    virtual QString titleBoxText() const = 0;
};

} // namespace kd
